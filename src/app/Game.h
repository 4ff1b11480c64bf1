#pragma once

#include <string>

#include "app/CommandLine.h"

namespace app {

// Registers every component type scene and template files may name.
void RegisterAllComponents();

// Sets up the engine from the launch options, runs the first scene and returns the exit code.
// What the player must be told goes through engine::PlayerNotice, set up before.
int RunGame(const LaunchOptions& options);

// Ends a launch that cannot go on: the message on stderr (unless the log holds it already) and,
// in a windowed game, in a message box, since a game started from a menu has no terminal to
// read. Returns the exit status.
int StopWithMessage(const std::string& message, bool logged);
// What the player must be told outside the game's screens goes to the desktop's message box in
// a windowed game, and to the log alone otherwise.
void TellPlayersThroughMessageBoxes(bool windowed);

}  // namespace app
