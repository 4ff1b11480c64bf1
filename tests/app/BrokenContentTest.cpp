// Content the game scene cannot do without, broken in a resource folder laid over the shipped
// one: the game ends with the fault's one message and a failure, instead of running on in an
// empty street or on the loading screen.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameProcess.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerNotice.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"

namespace {

namespace fs = apptest::fs;
using apptest::GameProcess;

struct BrokenCase {
    const char* name;
    const char* file;     // under the laid-over resource folder
    const char* content;
    const char* message;  // the one message the fault writes
};

void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override { Write(resources_.Path() / GetParam().file, GetParam().content); }

    testsupport::TempFolder folder_{"vellora-broken"};
    testsupport::TempFolder resources_{"vellora-broken-resources"};
};

TEST_P(BrokenContentTest, TheGameStopsWithTheFaultsMessageAndAFailure) {
    GameProcess game({"--headless", "--frames", "600", "--data-dir", (folder_.Path() / "data").string()},
                     folder_.Path(), {{"VELLORA_RESOURCES", resources_.Path().string()}});
    EXPECT_TRUE(game.ExitedWith(1)) << "status " << game.Wait() << "\n" << game.Err();
    EXPECT_EQ(apptest::CountOf(game.Err(), GetParam().message), 1) << game.Err();
}

// The same fault in-process, where what the player is shown can be seen: a windowed game hands
// it to the message box.
TEST_P(BrokenContentTest, ThePlayerIsShownTheMessage) {
    std::vector<std::string> shown;
    engine::PlayerNotice::SetPresenter([&](const std::string& text) { shown.push_back(text); });
    setenv("VELLORA_RESOURCES", resources_.Path().string().c_str(), 1);
    engine::Resources::ClearCache();
    engine::AudioClip::ClearCache();  // what an earlier game in this process loaded
    app::LaunchOptions options;
    options.headless = true;
    options.frames = 600;
    options.dataDir = (folder_.Path() / "data").string();
    const int status = app::RunGame(options);
    // A headless game takes the stop signals; this process gives them back.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    unsetenv("VELLORA_RESOURCES");
    engine::Engine::ResetForTests();
    engine::Resources::UseDefaultRoots();
    engine::Resources::ClearCache();
    engine::AudioClip::ClearCache();

    EXPECT_EQ(status, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(GetParam().message), std::string::npos) << shown[0];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenContentTest,
    ::testing::Values(
        BrokenCase{"LevelData", "JSON/LevelData/ServerData_tiles.json", "{bad", "the level data cannot be used"},
        BrokenCase{"NoTrack", "JSON/LevelData/ServerData_segments.json", "{\"Segments\":[]}", "no segment has a tile"},
        BrokenCase{"Sound", "Sounds/CarSkid.wav", "RIFFjunk", "CarSkid.wav: cannot play it"},
        BrokenCase{"SceneObjectName", "scenes/main.json", "{\"objects\": [{\"name\": 3}]}", "'name' must be a text"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
