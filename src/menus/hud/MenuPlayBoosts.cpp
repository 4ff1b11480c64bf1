// The HUD's start-of-run boost buttons, the pause button's comings and goings and the resume
// countdown.
#include <string>

#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/MenuPlay.h"
#include "menus/hud/HudParts.h"
#include "progression/Mission.h"
#include "world/csKorrin.h"

using hud::SetActive;

namespace {

// Starts from zero scale so that the button grows in from nothing, whatever size an earlier hide
// left it at.
void PopIn(const engine::Ref<engine::GameObject>& object, float seconds) {
    engine::GameObject* o = object.Get();
    if (o == nullptr) return;
    o->SetActive(true);
    o->transform()->SetLocalScale(glm::vec3(0.0f));
    ZKUtility::TweenScaleEaseInOut(o, seconds, glm::vec3(1.0f));
}

void ShowAmount(const engine::Ref<engine::UIText>& text, int amount) {
    if (engine::UIText* t = text.Get()) t->SetText(std::to_string(amount));
}

}  // namespace

void MenuPlay::ShowPowerups() {
    SetActive(PauseButton.Get(), false);
    ShowPowerupButtons();
}

// Fills the buttons from the first one on, so a lone consumable takes Powerup1, and Powerup2
// appears only when both are owned. With 0 boosts and 3 rockets the first button shows the rocket
// with amount 3; with 2 and 3 the boost comes first and the rocket second.
void MenuPlay::ShowPowerupButtons() {
    SetActive(Powerup1.PowerupButtonObject, false);
    SetActive(Powerup2.PowerupButtonObject, false);
    // Amount texts of an earlier run's buttons would point at a button that now shows the other
    // consumable.
    SuperBoostAmount.Reset();
    DeathRocketAmount.Reset();
    const int boosts = GameData::SuperBoostQuantity();
    const int rockets = GameData::DeathRocketQuantity();
    if (boosts > 0) {
        MakeBoostButton(Powerup1, true, boosts);
        // Remembers which button's text shows the boosts, so the click handler can refresh the
        // count without knowing the button.
        SuperBoostAmount = Powerup1.PowerupAmount;
        if (rockets > 0) {
            MakeBoostButton(Powerup2, false, rockets);
            DeathRocketAmount = Powerup2.PowerupAmount;
        }
    } else if (rockets > 0) {
        MakeBoostButton(Powerup1, false, rockets);
        DeathRocketAmount = Powerup1.PowerupAmount;
    }
    if (boosts > 0 || rockets > 0) PopIn(Powerup1.PowerupButtonObject, kBoostTweenSeconds);
    if (boosts > 0 && rockets > 0) PopIn(Powerup2.PowerupButtonObject, kBoostTweenSeconds);
}

void MenuPlay::MakeBoostButton(Powerup& button, bool superBoost, int amount) {
    SetActive(button.SuperBoost.Get(), superBoost);
    SetActive(button.DeathRocket.Get(), !superBoost);
    if (engine::UIButton* b = button.PowerupButton.Get()) {
        // The button may have carried the other consumable in an earlier run. Handlers left on it
        // would let one tap spend both.
        b->onClick.clear();
        b->Clicked().Clear();
        if (superBoost) {
            b->Clicked().Add(this, [this] { SuperBoostButtonOnClick(); });
        } else {
            b->Clicked().Add(this, [this] { DeathRocketButtonOnClick(); });
        }
    }
    ShowAmount(button.PowerupAmount, amount);
}

void MenuPlay::ShowPause() {
    engine::UIButton* pause = PauseButton.Get();
    if (pause == nullptr) return;
    // Its own flag, not the hierarchy's: the runner asks every frame, also while a screen above
    // hides the HUD, and the buttons are already on their way out then.
    if (pause->gameObject()->ActiveSelf()) return;
    pause->gameObject()->SetActive(true);
    // A hide still waiting from an earlier call would switch the buttons off at its own time, so
    // only the newest one is kept.
    if (hideBoosts_) StopRoutine(hideBoosts_);
    hideBoosts_ = StartRoutine(HidePowerupButtons());
}

// Shrinks both buttons, waits as long as the tween lasts and only then deactivates them; switching
// them off at once would cut the shrinking short.
engine::Routine MenuPlay::HidePowerupButtons() {
    ZKUtility::TweenScaleEaseInOut(Powerup1.PowerupButtonObject.Get(), kBoostTweenSeconds, glm::vec3(0.0f));
    ZKUtility::TweenScaleEaseInOut(Powerup2.PowerupButtonObject.Get(), kBoostTweenSeconds, glm::vec3(0.0f));
    co_await engine::WaitSeconds{kBoostTweenSeconds};
    SetActive(Powerup1.PowerupButtonObject, false);
    SetActive(Powerup2.PowerupButtonObject, false);
}

void MenuPlay::HidePauseButton() { SetActive(PauseButton.Get(), false); }

// Asks the hierarchy, so buttons under a hidden parent count as not active, unlike the test in
// ShowPause.
bool MenuPlay::PowerupsActive() const {
    const engine::GameObject* first = Powerup1.PowerupButtonObject.Get();
    const engine::GameObject* second = Powerup2.PowerupButtonObject.Get();
    return (first != nullptr && first->ActiveInHierarchy()) || (second != nullptr && second->ActiveInHierarchy());
}

// Ignores taps while a boost is under way, so a quick second tap can't spend another one. The
// count is read back after the change, so the label shows what was stored.
void MenuPlay::SuperBoostButtonOnClick() {
    const int boosts = GameData::SuperBoostQuantity();
    if (boosts <= 0 || GameData::IsSuperBoosting) return;
    Mission::AddProgressToMissions(MissionType::PurchaseAndUseSuperBoost, 1.0f);
    GameData::SetSuperBoostQuantity(boosts - 1);
    GameData::IsSuperBoosting = true;
    GameData::SpawnBoostTiles = true;
    ShowAmount(SuperBoostAmount, GameData::SuperBoostQuantity());
}

// Works as the boost click does, with ShouldDeathRocket as the flag that blocks a second spend.
void MenuPlay::DeathRocketButtonOnClick() {
    const int rockets = GameData::DeathRocketQuantity();
    if (rockets <= 0 || GameData::ShouldDeathRocket) return;
    Mission::AddProgressToMissions(MissionType::PurchaseAndUseDeathRocket, 1.0f);
    GameData::SetDeathRocketQuantity(rockets - 1);
    GameData::ShouldDeathRocket = true;
    ShowAmount(DeathRocketAmount, GameData::DeathRocketQuantity());
}

// Keeps the state at Resuming through the three countdown steps and sets Playing only after the
// last wait, before the audio is resumed.
engine::Routine MenuPlay::WaitForPauseResume() {
    GameData::GameState = GameState::Resuming;
    SetActive(PauseButton.Get(), false);
    SetActive(ResumeLabel.Get(), true);
    SetActive(ResumeCountdownLabel.Get(), true);
    for (const char* digit : {"3", "2", "1"}) {
        // Looked up anew for each digit, because the label may have gone during the wait.
        if (engine::UIText* label = ResumeCountdownLabel.Get()) {
            label->SetText(digit);
            label->transform()->SetLocalScale(glm::vec3(kCountdownStartScale));
            ZKUtility::TweenScaleEaseInOut(label->gameObject(), kCountdownTweenSeconds, glm::vec3(1.0f));
        }
        GameAudioController::PlayCountdown();
        co_await engine::WaitSeconds{kCountdownStepSeconds};
    }
    GameAudioController::PlayCountdownGo();
    SetActive(ResumeLabel.Get(), false);
    SetActive(ResumeCountdownLabel.Get(), false);
    // From a distance of 20 on the pause button returns, which also sends the boost buttons away.
    // Below that the boosts are offered again, but only once the tutorial is done; otherwise
    // neither is shown.
    if (GameData::DistanceThisRun >= 20) {
        ShowPause();
    } else if (PlayerData::CompletedTutorial()) {
        ShowPowerups();
    }
    GameData::GameState = GameState::Playing;
    if (AudioManager* audio = AudioManager::Manager.Get()) audio->ResumeAll();
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->PauseObstacleAudio(false);
}
