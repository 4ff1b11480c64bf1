// A windowed game that cannot show its window, or write the screenshot it was asked for, says
// so and fails instead of running on unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using apptest::GameProcess;

struct WindowCase {
    const char* name;
    const char* display;  // empty: none
};

class NoWindowTest : public ::testing::TestWithParam<WindowCase> {
protected:
    testsupport::TempFolder folder_{"vellora-window"};
};

TEST_P(NoWindowTest, TheGameSaysSoSuggestsHeadlessAndFails) {
    GameProcess game({"--frames", "30", "--data-dir", (folder_.Path() / "data").string()}, folder_.Path(),
                     {{"DISPLAY", GetParam().display}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
    EXPECT_TRUE(game.ExitedWith(1)) << "status " << game.Wait() << "\n" << game.Err();
    EXPECT_NE(game.Err().find("no window could be made"), std::string::npos) << game.Err();
    EXPECT_NE(game.Err().find("--headless"), std::string::npos) << game.Err();
}

// Without a display SDL falls back to a driver that draws where no one sees.
INSTANTIATE_TEST_SUITE_P(Windows, NoWindowTest,
                         ::testing::Values(WindowCase{"NoDisplay", ""}, WindowCase{"DisplayThatIsNotThere", ":4711"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    testsupport::TempFolder folder("vellora-shot");
    GameProcess game({"--frames", "3", "--data-dir", (folder.Path() / "data").string(), "--screenshot",
                      (folder.Path() / "no-such-folder" / "shot.png").string()},
                     folder.Path());
    EXPECT_TRUE(game.ExitedWith(1)) << "status " << game.Wait() << "\n" << game.Err();
    EXPECT_NE(game.Err().find("could not be written"), std::string::npos) << game.Err();
}

}  // namespace
