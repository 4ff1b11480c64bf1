#pragma once

#include <functional>
#include <string>

#include "engine/clock/Clock.h"

// The advertising side of the results screen, for the screen to call: whether a run brings the
// pre-advert overlay (three runs of every four, consent permitting), the two-minute cooldown of
// the 1000-coin video shared by every results screen, and the video offers. The screen keeps one
// of these for its lifetime and owns the overlay, the labels and the buttons.
class MenuDeathAdverts {
public:
    static constexpr float kPreAdvertSeconds = 5.0f;
    static constexpr std::chrono::minutes kThousandCoinsCooldown{2};
    static constexpr int kRunsPerCycle = 3;

    // The advert step, once per run: true when the screen shows its pre-advert overlay now.
    bool ProcessAds();
    // The consent state allows the pre-advert: the region lookup is done, and the player has
    // answered the form or is outside the region.
    static bool ConsentAllowsPreAdvert();
    int Runs() const { return runs; }

    // The per-frame refresh: the text both cooldown labels show ("hh:mm:ss", or empty once the
    // cooldown is over). Builds a new text only when the shown second changes.
    const std::string& UpdateTimeTillResetText();
    bool CanClickThousand() const { return canClickThousand; }

    // Starts the 1000-coin video when the cooldown is over and a video is available.
    void ThousandCoinsOnClick();
    // Asks whether to watch a video for a free gem; a yes shows it.
    void GemOnClick();
    // Asks whether to watch a video to double the run's coins; setButtonActive(true) unless
    // the answer is yes.
    void DoubleCoinOnClick(std::function<void(bool)> setButtonActive);
    // As DoubleCoinOnClick, the answer ignored.
    void FreeStuffButton_OnClick();

    // The moment from which the 1000-coin video may be asked for again; over at the start.
    static engine::Clock::TimePoint VideoResetTime();
    static void ResetForTests();

private:
    void AskDoubleCoins(std::function<void(bool)> setButtonActive);

    static inline std::optional<engine::Clock::TimePoint> videoResetTime_;
    int runs = 0;
    bool canClickThousand = false;
    long long shownSeconds_ = -1;
    std::string labelText_;
};
