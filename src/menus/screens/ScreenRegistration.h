#pragma once

// Registers the screens of the run (pause, revival offer, not-enough-gems) that scene files name.
void RegisterScreenComponents();
