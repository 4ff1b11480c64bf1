#pragma once

#include <string>
#include <vector>

// The bot's tally of its runs: each finished run's score, coins and distance, and the run under
// way when the game stopped. Kept class-wide so it outlives the scene for the exit report.
class BotReport {
public:
    struct Run {
        long long score = 0;
        long long coins = 0;
        long long distance = 0;
    };

    static void Clear();
    // The run under way now reads these values.
    static void Track(const Run& now);
    // The run under way has ended with the values last tracked.
    static void Finish();
    static const std::vector<Run>& Finished() { return finished_; }
    static bool RunUnderWay() { return underWay_; }

    // One line per finished run, one for a run cut short by the end of the game, and a total
    // line over the finished runs.
    static std::string Text();
    // The meta-game as it stands: one line with the rank (numbered from 1), the stars towards
    // the next and the rank multiplier, then each slot mission's text and progress of its goal.
    static std::string ProgressText();

private:
    static std::vector<Run> finished_;
    static Run current_;
    static bool underWay_;
};
