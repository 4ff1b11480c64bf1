/*
 * Keeps the run's read-outs, pause request and power-up timers going. Show first puts the display
 * back to rest, whatever the last run left behind, and then picks the boost buttons or the pause
 * button from the state of the run. Update moves the timer slots and the score on each frame, and
 * the pause button, the back key and a message box lead into PauseButtonOnClick. Start hands each
 * slot this menu, and ActivatePowerup later fills the slots by type.
 */
#include "menus/MenuPlay.h"

#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/hud/HudParts.h"
#include "runner/GamePlayer.h"
#include "services/ZKConsentForm.h"

using hud::SetActive;

namespace {

void ShowNumber(engine::UIText* text, long long value) {
    // A missing label is passed over, so callers can hand in Get() unchecked. The 32 characters
    // are ample: the longest value takes 19 digits, 6 commas and a sign.
    if (text == nullptr) return;
    std::array<char, 32> buffer;
    text->SetText(ZKUtility::NumberWithCommas(value, buffer));
}

}  // namespace

void MenuPlay::Start() {
    if (engine::UIButton* pause = PauseButton.Get()) pause->Clicked().Add(this, [this] { PauseButtonOnClick(); });
    m_PlayerObject = engine::World::Get().FindObjectOfType<GamePlayer>();
    for (PowerupFill& fill : PowerupFills) fill.Setup(this);
}

void MenuPlay::OnDestroy() {
    // The row is shared by every slot; none of these may stay in it once the scene is gone.
    PowerupFill::Reset();
}

void MenuPlay::Show() {
    IMenu::Show();
    if (engine::GameObject* banner = NotificationObject.Get()) {
        // Stopped before the banner is moved, or a running tween would pull it away from
        // OrigNotificationPos again.
        engine::Tween::StopAll(banner);
        banner->transform()->SetLocalPosition(OrigNotificationPos);
    }
    notificationQueue.clear();
    currentlyShowingNotification = false;
    // A banner still on its way would run on beside the next one.
    if (dropDown_) StopRoutine(dropDown_);
    dropDown_ = {};
    for (const auto* prompt : {&TapGliderCenter, &TapGliderSide, &TiltGliderSide, &TiltGliderCenter}) SetActive(*prompt, false);
    UpdateCoinDisplay();
    UpdateGliderDisplay(PlayerState::Running, 0.0f);
    HideGliderMeter();
    UpdateMultiplier();
    if (GameData::GameState == GameState::Playing) {
        if (GameData::DistanceThisRun < 20) {
            ShowPowerups();
        } else {
            ShowPause();
        }
        // Comes after the choice above to have the last word: until the tutorial is completed both
        // boost buttons are hidden, even at a distance below 20.
        if (!PlayerData::CompletedTutorial()) {
            SetActive(Powerup1.PowerupButtonObject, false);
            SetActive(Powerup2.PowerupButtonObject, false);
        }
    }
    SetActive(ResumeLabel.Get(), false);
    SetActive(ResumeCountdownLabel.Get(), false);
}

void MenuPlay::Update() {
    UpdatePowerups();
    ScalingScore.ScaleIt();
    CoinScore.ScaleIt();
    ShowNumber(ScoreText.Get(), std::llround(GameData::ScoreThisRun));
    // A message box that comes up during a run pauses it.
    if (ZKMsgBox::IsShowingDialog()) PauseButtonOnClick();
    UpdateTutorial();
}

void MenuPlay::UpdateCoinDisplay() { ShowNumber(CoinText.Get(), GameData::CoinsCollectedOnRun); }

void MenuPlay::UpdateMultiplier() {
    if (engine::UIText* text = ScoreMultiplierText.Get()) text->SetText("x" + std::to_string(GameData::ScoreMultiplier()));
}

void MenuPlay::PauseButtonOnClick() {
    const GamePlayer* player = m_PlayerObject.Get();
    // Update calls this on each frame that a dialog shows, so these tests turn away calls made
    // outside play or after the runner's death. With no player found, the game state alone
    // decides.
    if (player != nullptr && player->currentPlayerState == PlayerState::Dead) return;
    if (GameData::GameState != GameState::Playing) return;
    if (NMenuManager* manager = NMenuManager::Manager.Get()) manager->DisplayPauseMenu();
}

void MenuPlay::OnBackButtonPressed() {
    if (!ConsentFormShowing()) PauseButtonOnClick();
}

bool MenuPlay::ConsentFormShowing() const { return ZKConsentForm::showing; }

void MenuPlay::ActivatePowerup(PowerUpType type, float length) {
    // A type that already holds a slot restarts there with the new length, so a second pick-up
    // does not take a second slot.
    bool restarted = false;
    for (PowerupFill& fill : PowerupFills) {
        if (fill.Active && fill.GetPowerupType() == type) {
            fill.ResetAnim(length);
            restarted = true;
        }
    }
    if (restarted) return;
    // With every slot taken the power-up runs on without one.
    for (PowerupFill& fill : PowerupFills) {
        if (!fill.Active) {
            fill.StartAnimation(length, type);
            return;
        }
    }
}

void MenuPlay::DeactivatePowerup(PowerUpType type) {
    for (PowerupFill& fill : PowerupFills) {
        if (fill.Active && fill.GetPowerupType() == type) fill.EndAnim();
    }
}

void MenuPlay::UpdatePowerups() {
    for (PowerupFill& fill : PowerupFills) fill.UpdateFill();
}
