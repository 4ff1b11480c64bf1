#pragma once

#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "menus/hud/HudRecords.h"
#include "menus/hud/PowerupFill.h"
#include "menus/hud/ScalingScoreBar.h"
#include "runner/PlayerState.h"
#include "world/PowerUpType.h"

class GamePlayer;

// The in-run HUD: score, coins and multiplier read-outs, the pause button (or, over the first
// metres, the start-of-run boost buttons), the resume countdown, the power-up timer slots, the
// drop-down notifications and tutorial prompts, and the glider bar with its prompts. The runner
// and the run controller reach it through the menu manager's forwarders.
//
// Sections: read-outs and pause (MenuPlay.cpp), boost buttons and countdown
// (hud/MenuPlayBoosts.cpp), notifications and tutorial prompts (hud/MenuPlayNotifications.cpp),
// glider bar and prompts (hud/MenuPlayGlider.cpp), power-up slots (hud/PowerupFill.cpp).
class MenuPlay : public IMenu {
public:
    using Powerup = hud::Powerup;
    using ScalingScoreBar = hud::ScalingScoreBar;
    using PowerupFill = hud::PowerupFill;
    using Notification = hud::Notification;

    static constexpr float POSITION_TWEEN_TIME = 0.5f;
    static constexpr float ACHIEVEMENT_HOLD_TIME = 3.0f;
    static constexpr bool ALLOWING_NIL_FACEBOOK_SCORES = false;

    VELLORA_FIELDS(MenuPlay);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, MaxBoostText);
    VELLORA_FIELD(float, currentGliderBarY);
    VELLORA_FIELD(float, GLIDER_BAR_MAX_Y, 1.5f);
    VELLORA_FIELD(float, initGliderY, -1.445f);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, FireEffect);
    VELLORA_FIELD(float, gliderBarY);
    VELLORA_FIELD(float, timeTick);
    VELLORA_FIELD(float, endTutorialTime, 2.0f);
    VELLORA_FIELD(bool, startedShowGlide, false);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, tutorial);
    VELLORA_FIELD(engine::Ref<engine::UIText>, tutorialText);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TutorialLeftArrow);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TutorialRightArrow);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TutorialDownArrow);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TutorialUpArrow);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, FingerTap);
    VELLORA_FIELD(int, numberPowerupActive);
    VELLORA_FIELD(ScalingScoreBar, ScalingScore);
    VELLORA_FIELD(ScalingScoreBar, CoinScore);
    VELLORA_FIELD(std::vector<PowerupFill>, PowerupFills);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, NotificationObject);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NotificationTitle);
    VELLORA_FIELD(bool, currentlyShowingNotification, false);
    VELLORA_FIELD(glm::vec3, NotificationDropDownPos, 0.0f, -0.12f, 0.2f);
    VELLORA_FIELD(glm::vec3, OrigNotificationPos, 0.0f, 0.3f, 0.2f);
    std::deque<Notification> notificationQueue;
    VELLORA_FIELD(engine::Ref<engine::UIText>, WordBlack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, WordWhite);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, GliderBarObject);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, GliderBarFill);
    VELLORA_FIELD(engine::Ref<engine::UIText>, GliderBarLabel);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, PauseButton);
    VELLORA_FIELD(engine::Ref<engine::UIText>, ResumeLabel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, ResumeCountdownLabel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, ScoreText);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CoinText);
    VELLORA_FIELD(engine::Ref<engine::UIText>, ScoreMultiplierText);
    engine::Ref<GamePlayer> m_PlayerObject;
    engine::Ref<engine::UIText> SuperBoostAmount;
    engine::Ref<engine::UIText> DeathRocketAmount;
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TapGliderCenter);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TapGliderSide);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TiltGliderCenter);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TiltGliderSide);
    VELLORA_FIELD(Powerup, Powerup1);
    VELLORA_FIELD(Powerup, Powerup2);
    VELLORA_FIELD(glm::vec3, BottomRightButton1Pos, -0.22f, 0.09f, 1.0f);
    VELLORA_FIELD(glm::vec3, BottomRightButton2Pos, -0.22f, 0.35f, 1.0f);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The screen.
    void Show() override;
    void OnBackButtonPressed() override;
    void PauseButtonOnClick();
    void UpdateCoinDisplay();
    void UpdateMultiplier();

    // Boost buttons and the resume countdown.
    void ShowPause();
    void ShowPowerups();
    void HidePauseButton();
    bool PowerupsActive() const;
    void SuperBoostButtonOnClick();
    void DeathRocketButtonOnClick();
    // The 3-2-1 countdown that hands a paused run back to the player.
    engine::Routine WaitForPauseResume();

    // Power-up timer slots.
    void ActivatePowerup(PowerUpType type, float length);
    void DeactivatePowerup(PowerUpType type);
    void UpdatePowerups();

    // Notifications and tutorial prompts.
    void ShowNotification(const std::string& title, const std::string& description);
    void DisplayLetterNotification();
    void UpdateTutorial();

    // Glider bar and glide prompts.
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    // A tap adds to the glide power while the glider bar shows during an unpaused run.
    void TapGlider(PlayerState currentState);
    void ShowGliderMeter();
    void HideGliderMeter();
    void ShowHillTutorial();
    void HideHillTutorial();
    void ShowGliderTutorial();
    void HideGliderTutorial();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void Reset();

    bool GliderMeterShowing() const;

private:
    static constexpr float kBoostTweenSeconds = 0.5f;
    static constexpr float kCountdownStepSeconds = 0.7f;
    static constexpr float kCountdownTweenSeconds = 0.6f;
    static constexpr float kCountdownStartScale = 3.0f;
    static constexpr float kDropSeconds = 0.4f;
    static constexpr float kBannerHoldSeconds = 3.0f;
    static constexpr float kBannerGapSeconds = 0.8f;
    static constexpr float kTiltPromptSeconds = 3.0f;
    static constexpr float kTiltPromptShrinkSeconds = 0.3f;

    void ShowPowerupButtons();
    void MakeBoostButton(Powerup& button, bool superBoost, int amount);
    engine::Routine HidePowerupButtons();
    void ShowDropDown();
    engine::Routine DropDown();
    engine::Routine HideTiltPrompt();
    bool ConsentFormShowing() const;

    engine::RoutineHandle hideBoosts_{};
    engine::RoutineHandle dropDown_{};
    engine::RoutineHandle tiltPrompt_{};
};
