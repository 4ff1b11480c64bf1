#pragma once

#include <functional>
#include <string_view>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"

class GamePlayer;

// The revival offer pushed over the HUD after a crash, before the run ends. A clock of three
// seconds runs while the player decides. A player never revived before gets one free revival and
// a clock that only stops; after that each offer asks for gems (1, then twice as many for each
// revival already bought in the run) and the clock running out declines. Declining ends the run;
// a revival hands the runner back its run. A message box or the not-enough-gems popup over the
// offer stands the clock and hides the offer meanwhile.
class MenuResurrection : public IMenu {
    VELLORA_FIELDS(MenuResurrection);
    VELLORA_FIELD(engine::Ref<engine::UIText>, GemsCostTextFront);
    VELLORA_FIELD(engine::Ref<engine::UIText>, GemsCostTextBack);
    // The clock face: a filled sprite whose share shows the time left.
    VELLORA_FIELD(engine::Ref<engine::UISprite>, CountdownTimerSprite);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CountdownHand);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ScaleParent);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, BackgroundLarge);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, BackgroundSmall);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Countdown);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentGems);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonSaveMe);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonTutorial);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonVideo);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, TapToSkip);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, GemButton);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TutorialButton);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, VideoButton);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CurrentGemsObject);

    static constexpr float TIME_ALLOWED = 3.0f;
    // The gem price of the offer on screen.
    static inline int resurrectionCost = 1;

    void Start() override;
    void Update() override;
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void ButtonSaveMeOnClick();
    void ButtonTutorialOnClick();
    void ButtonVideoOnClick();
    void TapToSkipOnClick();
    // Declines: the run ends.
    void BackButtonOnClick();
    // The advert layer's report that a video was watched through for the zone.
    void VideoWatched(std::string_view zone);

    engine::Routine AnimatedShow();
    engine::Routine CountdownMenu();
    engine::Routine JustCountdownClock();
    engine::Routine WaitOnGemsPurchased();
    engine::Routine FreeRevive();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    engine::Routine ResumeGame();

    bool IsShowing() const { return m_Showing; }
    bool IsAnimating() const { return m_Animating; }
    bool CanPlayAudio() const { return canPlayAudio; }
    float TimeInCountdown() const { return timeInCountdown; }
    bool WaitingForVideo() const { return waitingForVideo_; }

private:
    // One step of either clock: time runs on and the face and hand show what is left.
    void DrawClock();
    bool NotEnoughGemsShowing() const;
    // Whether a rewarded video can be shown now.
    static bool VideoAvailable();
    GamePlayer* Player() const;

    bool canPlayAudio = false;
    float timeInCountdown = 0.0f;
    bool m_Animating = false;
    bool m_Showing = false;
    // A video was asked for and its reward would revive.
    bool waitingForVideo_ = false;
    int gemsBeforeVideo_ = 0;
    engine::Ref<GamePlayer> m_GamePlayer;
};
