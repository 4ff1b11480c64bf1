/*
 * Drains SDL's event queue into InputState, turning SDL's key codes, mouse buttons and positions
 * into the engine's own on the way. The render module sees an event first, then OnEvent sorts it
 * by type and hands window events on to OnWindowEvent. Mouse and finger positions start in
 * different units but both arrive in screen pixels with y up. One paused flag, kept between calls,
 * is shared by the window and the app lifecycle events, so behaviours hear of a pause or resume
 * only when the state changes.
 */
#include "engine/input/detail/SdlEvents.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine::detail {

namespace {

// Letters, digits and F1 to F12 are mapped by their distance from the first of the run: SDLK_c is
// 2 past SDLK_a, so it becomes KeyCode::A + 2. This needs KeyCode to keep those three runs
// unbroken and in the same order. Keys without a mapping become KeyCode::None.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_RGUI: return KeyCode::RightCommand;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        default: return KeyCode::None;
    }
}

// Window coordinates (y down, maybe in points on dense screens) to screen pixels with y up.
glm::vec2 ToScreen(float x, float y) {
    // The sizes start at 0 so that a window without a usable size gets a scale of 1 instead of a
    // division by zero. With an 800x600 window on a 1600x1200 screen, (100, 50) becomes (200, 1200
    // - 100) = (200, 1100).
    int w = 0, h = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(RenderSystem::NativeWindow()), &w, &h);
    const float sx = w > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(Screen::Height()) / static_cast<float>(h) : 1.0f;
    return {x * sx, static_cast<float>(Screen::Height()) - y * sy};
}

// The numbers are those InputState's button queries take, 0 to 2; -1 for other buttons lies
// outside that range.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void OnWindowEvent(InputState& state, const SDL_WindowEvent& e, bool& paused) {
    World& world = World::Get();
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Nothing may stay held while the window cannot hear its release.
            state.ReleaseAllKeys();
            state.CancelAllFingers();
            // Sent after the keys and fingers are let go, so input is already released when
            // behaviours hear of the loss.
            world.BroadcastApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: world.BroadcastApplicationFocus(true); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The assignment sets the flag and passes its new value in one go. A minimize followed
            // by a move to the background therefore broadcasts one pause, not two.
            if (!paused) world.BroadcastApplicationPause(paused = true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // A window shown for the first time also lands here; with paused still false, nothing
            // is sent.
            if (paused) world.BroadcastApplicationPause(paused = false);
            break;
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        default: break;
    }
}

void OnEvent(InputState& state, const SDL_Event& e, bool& paused) {
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: OnWindowEvent(state, e.window, paused); break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!paused) World::Get().BroadcastApplicationPause(paused = true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (paused) World::Get().BroadcastApplicationPause(paused = false);
            break;
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held; only the first counts as a press.
            if (!e.key.repeat) state.KeyDown(FromSdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP: state.KeyUp(FromSdl(e.key.keysym.sym)); break;
        case SDL_TEXTINPUT: state.Text(e.text.text); break;
        case SDL_MOUSEMOTION:
            // Touch screens also send mouse events; the finger events already tell us.
            if (e.motion.which != SDL_TOUCH_MOUSEID) state.MouseMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The position goes in before the button, so a press is never paired with where the
            // mouse was before this event.
            state.MouseMove(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            state.MouseButton(ButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        // The precise value keeps the fractions of a step that smooth wheels and touchpads send.
        case SDL_MOUSEWHEEL: state.MouseWheel(e.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window with y down, so they scale
            // straight to the screen without ToScreen. On a 1920x1080 screen, (0.25, 0.25) becomes
            // (480, 810).
            const glm::vec2 pos(e.tfinger.x * static_cast<float>(Screen::Width()),
                                (1.0f - e.tfinger.y) * static_cast<float>(Screen::Height()));
            const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) state.FingerDown(FingerSource::Screen, id, pos);
            if (e.type == SDL_FINGERMOTION) state.FingerMove(FingerSource::Screen, id, pos);
            if (e.type == SDL_FINGERUP) state.FingerUp(FingerSource::Screen, id, pos);
            break;
        }
        default: break;
    }
}

}  // namespace

void PumpSdlEvents(InputState& state) {
    // Static because a pause and its resume usually arrive in different calls.
    static bool paused = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        RenderSystem::HandleNativeEvent(&e);
        OnEvent(state, e, paused);
    }
}

}  // namespace engine::detail
