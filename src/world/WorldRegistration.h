#pragma once

// Registers the track and world component types that scene files may name.
void RegisterWorldComponents();
