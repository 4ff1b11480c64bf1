// A headless game asked to stop by a signal ends its frame, saves as a quit does, prints the
// bot's report and exits with success.
#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <string>

#include "app/GameProcess.h"
#include "engine/prefs/Prefs.h"
#include "support/TempFolder.h"

namespace {

using apptest::GameProcess;

struct SignalCase {
    const char* name;
    int signal;
};

class QuitSignalTest : public ::testing::TestWithParam<SignalCase> {
protected:
    void TearDown() override { engine::Prefs::Close(); }
    testsupport::TempFolder folder_{"vellora-signal"};
};

TEST_P(QuitSignalTest, TheGameStopsAsAQuitDoes) {
    const auto data = folder_.Path() / "data";
    GameProcess game({"--headless", "--bot", "--seed", "3", "--data-dir", data.string()}, folder_.Path());
    ASSERT_TRUE(game.WaitForLog("Tutorial segments length")) << game.Err();
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the bot plays a few runs
    game.Signal(GetParam().signal);

    ASSERT_TRUE(game.ExitedWith(0)) << "status " << game.Wait() << "\n" << game.Err();
    const std::string report = game.Out();
    std::smatch total;
    ASSERT_TRUE(std::regex_search(report, total, std::regex("bot total: (\\d+) runs"))) << report;
    const int finished = std::stoi(total[1]);
    const int underWay = report.find("(unfinished)") != std::string::npos ? 1 : 0;
    // Every run the bot started is counted in the saved progress, the one under way too.
    ASSERT_TRUE(engine::Prefs::Open(data / engine::Prefs::kFileName));
    EXPECT_EQ(engine::Prefs::GetInt("RunsDone"), finished + underWay) << report;
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM}, SignalCase{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
