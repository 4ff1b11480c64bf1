#pragma once

// Registers the progression component types that scene files and templates may name.
void RegisterProgressionComponents();
