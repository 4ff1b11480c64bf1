#pragma once

#include "engine/routine/Routine.h"

// A wait of the run's timed routines: only frame time while the game is not paused counts,
// the first frame's time counts in the frame the wait starts, and the wait gives up (setting
// `abandoned`) as soon as the game is neither playing nor paused, so leaving a run drops every
// routine in flight without its closing step.
engine::Routine RunWait(float seconds, bool& abandoned);
