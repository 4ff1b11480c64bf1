#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "world/csKorrin.h"

using engine::Input;
using engine::KeyCode;

void csKorrin::KeepScreenAwake() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep); }

void csKorrin::ReadEditorKey() {
    // Shift+P opens the level editor; the rest of this frame still runs before the switch.
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    if (!shift || !Input::GetKeyDown(KeyCode::P)) return;
    engine::SceneManager::LoadScene("Editor");
}

void csKorrin::ReadTestSpeedKeys() {}
