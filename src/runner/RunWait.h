#pragma once

#include "engine/routine/Routine.h"

// A wait of the run's timed routines: only frame time while the run does not stand counts,
// the first frame's time counts in the frame the wait starts, and the wait gives up (setting
// `abandoned`) as soon as no run is on (see RunIsOn), so leaving a run drops every
// routine in flight without its closing step.
engine::Routine RunWait(float seconds, bool& abandoned);
