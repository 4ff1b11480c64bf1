/*
 * Gathers the figures of each bot run in class-wide state and writes them out as text. Track
 * overwrites the current run's figures, and Finish moves the last ones tracked into the finished
 * list, so a run must be tracked before it can be counted. The two text methods only read.
 */
#include "runner/BotReport.h"

#include "progression/Mission.h"

std::vector<BotReport::Run> BotReport::finished_;
BotReport::Run BotReport::current_;
bool BotReport::underWay_ = false;

namespace {

std::string Figures(const BotReport::Run& run) {
    return "score " + std::to_string(run.score) + ", coins " + std::to_string(run.coins) + ", distance " +
           std::to_string(run.distance);
}

}  // namespace

void BotReport::Clear() {
    finished_.clear();
    current_ = Run();
    underWay_ = false;
}

void BotReport::Track(const Run& now) {
    current_ = now;
    underWay_ = true;
}

void BotReport::Finish() {
    // The bot calls this on every frame in the menus; without this test each call would add an
    // empty run.
    if (!underWay_) return;
    finished_.push_back(current_);
    current_ = Run();
    underWay_ = false;
}

std::string BotReport::Text() {
    std::string text;
    Run total;
    for (std::size_t i = 0; i < finished_.size(); ++i) {
        text += "bot run " + std::to_string(i + 1) + ": " + Figures(finished_[i]) + "\n";
        total.score += finished_[i].score;
        total.coins += finished_[i].coins;
        total.distance += finished_[i].distance;
    }
    // An unfinished run is listed but left out of the total. After runs scoring 300 and 500, a
    // third at 200 shows as run 3, while the total says 2 runs and 800.
    if (underWay_) text += "bot run " + std::to_string(finished_.size() + 1) + " (unfinished): " + Figures(current_) + "\n";
    text += "bot total: " + std::to_string(finished_.size()) + " runs, " + Figures(total) + "\n";
    return text;
}

std::string BotReport::ProgressText() {
    // The rank counts from 0 and is shown from 1.
    std::string text = "bot progress: rank " + std::to_string(Mission::CurrentRank + 1) + ", stars " +
                       std::to_string(Mission::StarsInRank) + ", multiplier " + std::to_string(Mission::CurrentMultiplier) +
                       "\n";
    for (const int slot : {Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC}) {
        // Checked before the slot is used as an index; an empty slot still gets its own line.
        if (slot < 0 || slot >= Mission::kMissionCount) {
            text += "(no mission)\n";
            continue;
        }
        const Mission& mission = *Mission::OneStarMissions()[static_cast<std::size_t>(slot)];
        text += "\"" + Mission::GenerateDescriptionFromMission(mission) + "\" " +
                std::to_string(static_cast<long long>(mission.Progress())) + "/" + std::to_string(mission.Goal()) + "\n";
    }
    return text;
}
