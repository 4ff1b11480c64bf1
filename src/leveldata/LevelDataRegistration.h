#pragma once

// Registers the level loaders' component types that scene files may name.
void RegisterLevelDataComponents();
