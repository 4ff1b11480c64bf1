#pragma once

#include <glm/glm.hpp>

#include "engine/gui/GuiRect.h"

namespace engine::detail {

// Engine-internal: what the GUI covers and holds, kept from the last drawn GUI frame so that
// input read before this frame's GUI runs (touches at the poll, the game's Update) knows whom a
// touch belongs to. A frame's record stands for the next frame too (that is what the player sees
// while touching) and lapses after that, so the GUI going quiet frees the pointer.
class GuiCapture {
public:
    // A GUI frame starts: its own record begins empty.
    static void BeginFrame();
    // A window, area or control drawn at this screen rectangle takes touches that begin on it.
    static void Cover(const GuiRect& screen);
    static void NoteTextInput();
    // The GUI frame ends: its record replaces the last one.
    static void EndFrame(bool controlHeld);

    // Whether the last record still stands (drawn this frame or the one before).
    static bool Fresh();
    static bool Covers(const glm::vec2& guiPoint);
    static bool ControlHeld();
    static bool TextInput();
    static void Reset();
};

}  // namespace engine::detail
