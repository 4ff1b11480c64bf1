#pragma once

#include "app/CommandLine.h"

namespace app {

// Registers every component type scene and template files may name.
void RegisterAllComponents();

// Sets up the engine from the launch options, runs the first scene and returns the exit code.
int RunGame(const LaunchOptions& options);

}  // namespace app
