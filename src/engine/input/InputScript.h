#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

// A script of timed touches and keys, one command a line; times are seconds from when the script
// starts playing, lines need not be in order, '#' starts a comment. Positions are pixels with y up
// from the bottom of the screen.
//
//   0.50 swipe 270 600 270 300 0.1   finger down at (270,600), moves to (270,300) over 0.1 s, up
//   1.00 tap 270 480                 finger down and up at once (seen as Began, then Ended)
//   1.20 hold 100 100 0.5            finger down for half a second, not moving
//   2.00 key down Space              key pressed (held until "key up")
//   2.50 key up Space
//   3.00 key press P                 pressed and released (down this frame, up the next)
//   4.00 tilt -0.6                   sideways tilt (acceleration x) from now on
//   5.00 type New Segment            text typed (for text fields; words joined by one blank)
//   5.50 scroll -3                   mouse wheel steps (positive away from the user)
//
// A command is given effect by the first input poll at or after its time.
struct InputScriptCommand {
    enum class Kind { Swipe, Tap, Hold, KeyDown, KeyUp, KeyPress, Tilt, Type, Scroll };
    double time = 0.0;
    Kind kind = Kind::Tap;
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    double duration = 0.0;
    KeyCode key = KeyCode::None;
    float tilt = 0.0f;
    float wheel = 0.0f;
    std::string text;
    int line = 0;
};

struct InputScriptParse {
    std::vector<InputScriptCommand> commands;  // sorted by time, ties in line order
    std::string error;                         // "line N: ..." when the script is bad; then no commands
};

InputScriptParse ParseInputScript(std::string_view text);

}  // namespace engine
