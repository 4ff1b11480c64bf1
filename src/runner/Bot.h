#pragma once

#include "engine/core/Component.h"
#include "runner/BotScreens.h"
#include "runner/BotSight.h"
#include "runner/Swipe.h"

class GamePlayer;
class NMenuManager;
class PlayerMovement;

// Plays the game without a player, for headless runs. From the menus it presses play. During a
// run it looks down the lanes ahead and swipes round walls and gaps, over low obstacles and
// under bars, taps the glider up on hills and does what each tutorial tile asks, raising the
// same swipes, taps and double taps the input manager raises for a finger. The run's screens
// it answers by tapping their buttons (see BotScreens); once a run ends it starts the next. It
// decides only from the game's own state, so a seeded run plays the same every time. Like a
// player it tires: each run it plays well up to a distance, then stops looking ahead and runs into
// what comes, so that a session holds several runs and the screens after them. Each run's
// figures go to the BotReport.
class Bot : public engine::Behaviour {
public:
    // Frames spent in the menus before pressing play, as a player would.
    static constexpr int MenuFrames = 30;
    // How far ahead, in seconds of running, each move is made.
    static constexpr float DodgeSeconds = 0.9f;
    static constexpr float JumpSeconds = 0.28f;
    static constexpr float SlideSeconds = 0.3f;

    // How far each run is played with care, taken in turn run after run.
    static constexpr int AttentiveMeters[] = {1200, 700, 1800, 1000};

    void Update() override;
    // A bot that never tires plays every run with care (benchmarks measure long runs).
    void SetTireless(bool tireless) { tireless_ = tireless; }
    bool Tired() const;
    // A run the last frame started after the bot looked is still counted as under way.
    static void NoteRunUnderWay();

private:
    void InMenus();
    // Taps what starts a run on the screen shown; false while nothing can be tapped yet.
    bool TapPlay(const NMenuManager& menus);
    void InRun(GamePlayer& player);
    void Steer(GamePlayer& player, PlayerMovement& movement);
    // On a tutorial tile, the move it teaches, once it asks for it.
    void FollowLesson();
    // Moves one lane aside from what is ahead, when a lane beside is better; false otherwise.
    bool Dodge(int lane, const BotSight::Lane& ahead);
    void Raise(Swipe::SwipeDirection direction);
    void DoubleTap();
    void TapForTheGlider();
    // Taps the HUD's start-of-run boost buttons, each once a run, when the player owns boosts.
    void UseStartingBoosts();
    float Speed(float z);

    BotSight sight_;
    BotScreens screens_;
    int menuFrames_ = 0;
    // The cell whose lesson was done, by id; -1 for none.
    int lessonCell_ = -1;
    float lastZ_ = 0.0f;
    float speed_ = 15.0f;
    // Frames before the next move of the same kind; a move takes a moment to show.
    int lateralWait_ = 0;
    int verticalWait_ = 0;
    bool tireless_ = false;
};
