// Two copies of the game on one data directory would each save over the other's progress: the
// second one refuses to start.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "app/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using apptest::GameProcess;

// Four runs share one temporary folder. Whether a copy may start depends only on whether a live
// process still holds the same data directory.
TEST(SecondCopyTest, ASecondCopyOnTheSameDataDirectorySaysSoAndFails) {
    testsupport::TempFolder folder("vellora-copies");
    const std::string data = (folder.Path() / "data").string();
    GameProcess first({"--headless", "--data-dir", data}, folder.Path());
    // This wait fixes the order: the first copy has got well into its start before the second is
    // launched, so the second is the one that meets a taken directory.
    ASSERT_TRUE(first.WaitForLog("Tutorial segments length")) << first.Err();

    GameProcess second({"--headless", "--frames", "30", "--data-dir", data}, folder.Path());
    EXPECT_TRUE(second.ExitedWith(1)) << "status " << second.Wait() << "\n" << second.Err();
    EXPECT_NE(second.Err().find("another copy of the game is running with the data directory " + data),
              std::string::npos)
        << second.Err();

    // The first copy is still running here, so a clean exit shows that the refusal belongs to the
    // directory and not to a second process as such.
    GameProcess elsewhere({"--headless", "--frames", "30", "--data-dir", (folder.Path() / "other").string()},
                          folder.Path());
    EXPECT_TRUE(elsewhere.ExitedWith(0)) << elsewhere.Err();

    // The first copy was given no frame limit, so it has to be told to stop. Its exit is awaited
    // before the last copy starts, or that one could still find the directory taken.
    first.Signal(SIGTERM);
    EXPECT_TRUE(first.ExitedWith(0)) << "the first copy went on undisturbed\n" << first.Err();
    GameProcess after({"--headless", "--frames", "30", "--data-dir", data}, folder.Path());
    EXPECT_TRUE(after.ExitedWith(0)) << "once the first copy is gone the directory is free\n" << after.Err();
}

}  // namespace
