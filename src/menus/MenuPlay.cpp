#include "menus/MenuPlay.h"

#include "foundation/state/GameData.h"
#include "world/csKorrin.h"

void MenuPlay::PowerupFill::Reset() { activeCount_ = 0; }

void MenuPlay::Reset() { gliderMeterShowing_ = false; }
void MenuPlay::ShowNotification(const std::string&, const std::string&) {}
void MenuPlay::DisplayLetterNotification() {}
void MenuPlay::HidePauseButton() {}
void MenuPlay::ShowPause() {}
void MenuPlay::UpdateCoinDisplay() {}
void MenuPlay::UpdateMultiplier() {}
void MenuPlay::UpdateGliderDisplay(PlayerState, float) {}
void MenuPlay::ShowGliderMeter() { gliderMeterShowing_ = true; }
void MenuPlay::HideGliderMeter() { gliderMeterShowing_ = false; }
void MenuPlay::ShowHillTutorial() {}
void MenuPlay::HideHillTutorial() {}
void MenuPlay::ShowGliderTutorial() {}
void MenuPlay::HideGliderTutorial() {}
void MenuPlay::ShowDeathRocketTilt() {}
void MenuPlay::HideDeathRocketTilt() {}
void MenuPlay::ActivatePowerup(PowerUpType, float) {}
void MenuPlay::DeactivatePowerup(PowerUpType) {}

void MenuPlay::TapGlider(PlayerState currentState) {
    if (!gliderMeterShowing_ || currentState == PlayerState::Flying) return;
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) return;
    if (GameData::GliderPower < 1.0f) GameData::GliderPower += 0.0625f;
}

engine::Routine MenuPlay::WaitForPauseResume() {
    GameData::GameState = GameState::Resuming;
    for (int digit = 3; digit >= 1; --digit) co_await engine::WaitSeconds{0.7f};
    GameData::GameState = GameState::Playing;
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->PauseObstacleAudio(false);
}
