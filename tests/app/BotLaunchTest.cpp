#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Ten minutes of bot play, headless, on the save in the folder (a fresh one the first time);
// what it prints.
std::string PlayTenMinutes(const fs::path& folder, std::string* errors) {
    const fs::path out = folder / "out.txt";
    const fs::path err = folder / "err.txt";
    const std::string command = "'" VELLORA_TEST_BINARY_DIR "/src/app/vellora' --headless --bot --seed 1 --frames 36000 --data-dir '" +
                                (folder / "data").string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    std::stringstream text, log;
    text << std::ifstream(out).rdbuf();
    log << std::ifstream(err).rdbuf();
    *errors = log.str();
    EXPECT_EQ(status, 0) << log.str();
    return text.str();
}

TEST(BotFlagTest, TheBotIsAskedForByAFlagWithoutValue) {
    EXPECT_FALSE(app::ParseCommandLine({"--headless"}).options.bot);
    const app::ParseResult parsed = app::ParseCommandLine({"--headless", "--bot", "--seed", "1"});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.options.bot);
    EXPECT_FALSE(app::ParseCommandLine({"--bot=yes"}).error.empty());
    EXPECT_NE(app::UsageText().find("--bot"), std::string::npos);
}

TEST(BotLaunchTest, ASeededTenMinuteRunPlaysTheSameTwice) {
    ASSERT_TRUE(fs::exists(VELLORA_TEST_BINARY_DIR "/src/app/vellora")) << "build the game first";
    testsupport::TempFolder first("vellora-bot"), second("vellora-bot");
    // The two games play side by side; each keeps its saved progress in a folder of its own.
    std::string firstLog, secondLog;
    auto other = std::async(std::launch::async, [&] { return PlayTenMinutes(second.Path(), &secondLog); });
    const std::string a = PlayTenMinutes(first.Path(), &firstLog);
    const std::string b = other.get();

    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("bot total: "), std::string::npos) << a;
    static const std::regex firstRun("bot run 1: score (\\d+),");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(a, m, firstRun)) << "no run was finished:\n" << a;
    EXPECT_GT(std::stoll(m[1].str()), 0) << "the first run scored nothing:\n" << a;
    // The bot tires as a player does, so ten minutes hold several runs and the screens between.
    static const std::regex total("bot total: (\\d+) runs");
    ASSERT_TRUE(std::regex_search(a, m, total)) << a;
    EXPECT_GE(std::stoi(m[1].str()), 2) << a;
}

// The meta-game line the bot prints at exit and the three missions after it.
struct Progress {
    int rank = 0;
    int stars = 0;
    int multiplier = 0;
    int missionsAtGoal = 0;
};

Progress ReadProgress(const std::string& text) {
    Progress p;
    std::smatch m;
    static const std::regex line("bot progress: rank (\\d+), stars (\\d+), multiplier (\\d+)\n"
                                 "(\"[^\"\n]+\" \\d+/\\d+\n){3}");
    EXPECT_TRUE(std::regex_search(text, m, line)) << text;
    if (m.empty()) return p;
    p.rank = std::stoi(m[1]);
    p.stars = std::stoi(m[2]);
    p.multiplier = std::stoi(m[3]);
    static const std::regex mission("\" (\\d+)/(\\d+)\n");
    const std::string missions = m.str();
    for (auto it = std::sregex_iterator(missions.begin(), missions.end(), mission); it != std::sregex_iterator(); ++it) {
        if ((*it)[1] == (*it)[2]) ++p.missionsAtGoal;
    }
    return p;
}

TEST(BotLaunchTest, TwoSessionsOnOneSaveMoveTheRanksAndMissionsOn) {
    ASSERT_TRUE(fs::exists(VELLORA_TEST_BINARY_DIR "/src/app/vellora")) << "build the game first";
    testsupport::TempFolder folder("vellora-bot");
    std::string log;
    const Progress first = ReadProgress(PlayTenMinutes(folder.Path(), &log));
    const Progress second = ReadProgress(PlayTenMinutes(folder.Path(), &log));
    EXPECT_GE(first.rank, 1);
    EXPECT_TRUE(second.rank > first.rank || (second.rank == first.rank && second.stars >= first.stars))
        << "rank " << first.rank << " stars " << first.stars << ", then rank " << second.rank << " stars "
        << second.stars;
    EXPECT_GE(second.multiplier, first.multiplier);
    // A star or a rank gained, or a mission waiting at its goal, is a mission completed.
    EXPECT_TRUE(second.rank > 1 || second.stars > 0 || first.missionsAtGoal + second.missionsAtGoal > 0);
}

}  // namespace
