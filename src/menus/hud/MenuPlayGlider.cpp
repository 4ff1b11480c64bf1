// The HUD's glider bar, charged by taps on the hill and emptied by the glide, and the prompts to
// tap and to tilt.
#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/MenuPlay.h"
#include "menus/hud/HudParts.h"
#include "world/stCell.h"

using hud::SetActive;

namespace {

// Power each tap adds (16 taps from empty to full) and loses each second.
constexpr float kTapPower = 0.0625f;
constexpr float kDrainPerSecond = 0.1f;

bool Live() { return GameData::GameState == GameState::Playing && !GameData::IsPaused; }

float GlideLength(int level) {
    // A saved level past the table's end glides as far as the last level does.
    const int last = static_cast<int>(PlayerData::GliderLengths.size()) - 1;
    return PlayerData::GliderLengths[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

bool BrokenBridge(const stCell* cell) { return cell != nullptr && cell->CellType == enCellType::Broken_Bridge; }

}  // namespace

void MenuPlay::UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
    if (engine::UIText* label = GliderBarLabel.Get()) label->SetText("TAP TO GET MORE GLIDE!");
    const bool live = Live();
    if (currentState == PlayerState::Flying) {
        if (live) {
            SetActive(MaxBoostText, false);
            // A glide of no length leaves the bar where it is rather than dividing by nothing.
            if (timeTick > 0.0f) gliderBarY = currentGliderBarY / timeTick * timeRemaining;
        }
    } else {
        if (live) {
            if (GameData::GliderPower < 1.0f) GameData::GliderPower += engine::Time::DeltaTime() * -kDrainPerSecond;
            gliderBarY = GLIDER_BAR_MAX_Y * GameData::GliderPower;
            if (GameData::GliderPower <= 0.0f) {
                SetActive(MaxBoostText, false);
                gliderBarY = 0.0f;
                GameData::GliderPower = 0.0f;
            } else if (GameData::GliderPower >= 1.0f) {
                SetActive(MaxBoostText, true);
                gliderBarY = GLIDER_BAR_MAX_Y;
                GameData::GliderPower = 1.0f;
            } else {
                SetActive(MaxBoostText, false);
            }
            timeTick = GlideLength(GameData::GliderLevel) * GameData::GliderPower + GameData::BaseGlider;
            currentGliderBarY = gliderBarY;
        }
        // Power is kept only off the flat street; the bar follows on the next call.
        if (currentState == PlayerState::Running && live) GameData::GliderPower = 0.0f;
    }
    if (engine::GameObject* marker = FireEffect.Get()) {
        glm::vec3 at = marker->transform()->LocalPosition();
        at.y = initGliderY + gliderBarY;
        marker->transform()->SetLocalPosition(at);
    }
}

void MenuPlay::TapGlider(PlayerState currentState) {
    if (currentState == PlayerState::Flying || !GliderMeterShowing() || !Live()) return;
    if (GameData::GliderPower < 1.0f) GameData::GliderPower += kTapPower;
}

bool MenuPlay::GliderMeterShowing() const {
    const engine::GameObject* bar = GliderBarObject.Get();
    return bar != nullptr && bar->ActiveInHierarchy();
}

void MenuPlay::ShowGliderMeter() {
    if (!GliderMeterShowing()) SetActive(GliderBarObject, true);
}

void MenuPlay::HideGliderMeter() { SetActive(GliderBarObject, false); }

void MenuPlay::ShowHillTutorial() {
    const bool beenOnHill = PlayerData::BeenOnHill();
    SetActive(TapGliderSide, beenOnHill);
    SetActive(TapGliderCenter, !beenOnHill);
}

void MenuPlay::HideHillTutorial() {
    SetActive(TapGliderCenter, false);
    SetActive(TapGliderSide, false);
}

void MenuPlay::ShowGliderTutorial() {
    if (startedShowGlide) return;
    if (PlayerData::Glided()) {
        SetActive(TiltGliderCenter, false);
        SetActive(TiltGliderSide, true);
    } else {
        if (engine::GameObject* prompt = TiltGliderCenter.Get()) {
            prompt->transform()->SetLocalScale(glm::vec3(0.8f));
            prompt->SetActive(true);
        }
        SetActive(TiltGliderSide, false);
        if (tiltPrompt_) StopRoutine(tiltPrompt_);
        tiltPrompt_ = StartRoutine(HideTiltPrompt());
    }
    startedShowGlide = true;
}

engine::Routine MenuPlay::HideTiltPrompt() {
    float shown = 0.0f;
    for (;;) {
        const GameState state = GameData::GameState;
        if (state != GameState::Playing && state != GameState::Pause) co_return;
        if (state != GameState::Pause) shown += engine::Time::DeltaTime();
        if (shown >= kTiltPromptSeconds) {
            // The prompt stays while a broken bridge is near: that is where tilting matters most.
            const stCell* cell = GameData::PlayerCurrentCell;
            if (!BrokenBridge(cell) && !(cell != nullptr && BrokenBridge(cell->GetNextCell()))) break;
        }
        co_await engine::NextFrame{};
    }
    ZKUtility::TweenScaleEaseInOut(TiltGliderCenter.Get(), kTiltPromptShrinkSeconds, glm::vec3(0.0f));
}

void MenuPlay::HideGliderTutorial() {
    startedShowGlide = false;
    SetActive(TiltGliderCenter, false);
    SetActive(TiltGliderSide, false);
}

void MenuPlay::ShowDeathRocketTilt() {
    SetActive(TiltGliderCenter, false);
    SetActive(TiltGliderSide, true);
}

void MenuPlay::HideDeathRocketTilt() {
    SetActive(TiltGliderCenter, false);
    SetActive(TiltGliderSide, false);
}

void MenuPlay::Reset() { startedShowGlide = false; }
