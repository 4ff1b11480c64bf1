#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "runner/InputManager.h"

using engine::Input;
using engine::KeyCode;
using Direction = Swipe::SwipeDirection;

// The keyboard stands in for the finger on a desktop: an arrow key is a swipe that way, the
// space bar a tap, and a second press within the double-tap time a double tap as well. Keys
// typed into a GUI text field are the field's.
void InputManager::UpdateKeys() {
    if (engine::Gui::WantTextInput()) return;
    static constexpr struct {
        KeyCode key;
        Direction direction;
    } kArrows[] = {{KeyCode::UpArrow, Direction::Up},
                   {KeyCode::DownArrow, Direction::Down},
                   {KeyCode::LeftArrow, Direction::Left},
                   {KeyCode::RightArrow, Direction::Right}};
    for (const auto& arrow : kArrows) {
        if (Input::GetKeyDown(arrow.key)) OnTouchSwipe(arrow.direction);
    }
    if (!Input::GetKeyDown(KeyCode::Space)) return;
    const double now = engine::Time::UnscaledTime();
    engine::Touch touch;
    touch.phase = engine::TouchPhase::Ended;
    touch.position = glm::vec2(engine::Screen::Width(), engine::Screen::Height()) * 0.5f;
    const bool second = now < keyTapTime_ + SwipeController::doubleTapTime;
    touch.tapCount = second ? 2 : 1;
    OnTouchTap(touch);
    if (second) OnTouchDoubleTap(touch);
    keyTapTime_ = now;
}
