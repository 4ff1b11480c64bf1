#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Touches, mouse, keys and tilt, refreshed once a frame before time advances. Windowed runs read
// SDL's touch, mouse and key events (the left mouse button is finger 0) and pass window events on
// (close quits through Application::Quit, focus and minimise reach the behaviours); every run can
// also play a script of touches and keys (see InputScript.h). A touch that begins and ends between
// two polls is still seen: Began in one frame and Ended in the next; keys likewise.
class Input {
public:
    // Call after RenderSystem::Init; hooks the poll into the frame. Clears all input state.
    static void Init();
    static void Shutdown();

    // Plays a script from now on (replacing one already playing); false, with the error in
    // `error` when given, when the text is not a valid script.
    static bool LoadScript(std::string_view text, std::string* error = nullptr);
    static bool LoadScriptFile(const std::string& path, std::string* error = nullptr);
    static bool ScriptFinished();

    static int TouchCount();
    // A touch of this frame; out of range gives a default Touch.
    static Touch GetTouch(int index);
    static bool TouchSupported() { return true; }

    // A UI control that a touch began on takes it, so no game gesture (a swipe) reads it.
    // The claim ends with the touch.
    static void ClaimTouch(int fingerId);
    static bool IsTouchClaimed(int fingerId);
    // A layer drawn over the game and its UI (the immediate-mode GUI) says which screen points
    // (pixels, y up) it covers; a touch that begins there is claimed for it during the poll,
    // before anything reads the frame's touches. None: nothing is drawn over the game.
    static void SetOverlayHitTest(std::function<bool(const glm::vec2&)> covers);

    // The mouse (or the last touch) in pixels, y up from the bottom; buttons 0 left, 1 right,
    // 2 middle.
    static glm::vec2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel steps this frame (positive away from the user).
    static float MouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // Text typed this frame (for the editor's text fields).
    static const std::string& InputString();

    // Tilt: x is sideways (-1 left .. 1 right). Desktop: the arrow keys tilt while held; headless
    // it is zero unless a script tilts.
    static glm::vec3 Acceleration();

    // Reads the window's events and the script, then works out this frame's state. The frame
    // hook calls it; tests may call it directly with the time it should see.
    static void Poll(double now);
};

}  // namespace engine
