#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "editor/REMain.h"
#include "foundation/state/GameConstants.h"
#include "world/csKorrin.h"

using engine::Input;
using engine::KeyCode;

void csKorrin::KeepScreenAwake() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep); }

void csKorrin::ReadEditorKey() {
    // Shift+P opens the level editor; the rest of this frame still runs before the switch.
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    if (!shift || !Input::GetKeyDown(KeyCode::P)) return;
    REMain::IsInTestingMode = false;
    engine::SceneManager::LoadScene("Editor");
}

void csKorrin::ReadTestSpeedKeys() {
    // The editor's test runs: comma slows the test speed and full stop quickens it, by 0.2 a
    // second within the run's own speed range.
    const float step = 0.2f * engine::Time::DeltaTime();
    if (Input::GetKey(KeyCode::Comma)) REMain::TestingSpeed = std::max(REMain::TestingSpeed - step, GameConstants::MinSpeed);
    if (Input::GetKey(KeyCode::Period)) REMain::TestingSpeed = std::min(REMain::TestingSpeed + step, GameConstants::MaxSpeed);
}
