#pragma once

class MenuPause;
class MissionRankPanel;
class MenuResurrection;
class MenuMysteryCard;

// The bot's hand on the run's screens. It answers the revival offer with the offer's own
// buttons (the free revival when there is one, one bought revival a run while the gems last,
// else a tap on the clock, which declines), once a run pauses and resumes from the pause
// screen, and opens the mystery card offered after a run, each a tap through the input system
// after a moment's look, as a player would. An advert between runs it closes with the
// advert's own close button; a video it watches out.
class BotScreens {
public:
    // How long the bot looks at a screen before it taps.
    static constexpr float LookSeconds = 0.8f;
    // How far into a run the bot takes its one pause, and how long it stays paused.
    static constexpr int PauseDistance = 250;
    static constexpr float PausedSeconds = 1.0f;

    // True while a screen of the run holds the bot, which then does not steer.
    bool Update();
    // A run starts: its pause is still to come.
    void NewRun() { pausedThisRun_ = false; }
    // Once a run, far enough in and on the ground, presses the back key, which pauses the run
    // from the HUD.
    void PauseOnce(bool runnerOnFoot);

private:
    // True while an advert is up; an interstitial is closed once looked at.
    bool WatchAdvert();
    // True while a message box is up; it is turned down once looked at.
    bool TurnDownMessage();
    void AnswerOffer(const MenuResurrection& offer);
    void Resume(const MenuPause& pause);
    void OpenCard(const MenuMysteryCard& cards);
    // The frame's time counts towards the look; true (and the look starts again) once it is over.
    bool Looked(float seconds);
    // The mission screen's rows and rank bar have finished cashing in.
    static bool Settled(const MissionRankPanel& panel);

    float looked_ = 0.0f;
    bool pausedThisRun_ = false;
};
