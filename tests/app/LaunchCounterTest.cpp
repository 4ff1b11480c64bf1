/*
 * Launches the built game twice on one data folder and reads the saved launch count after each
 * run. The game writes the count in its own process; the test then opens the same prefs file and
 * closes it again before the next launch.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

// Runs the built game headless for a couple of seconds with its saved progress in a folder of
// its own, the way a player's launches follow each other.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        binary_ = VELLORA_TEST_BINARY_DIR "/src/app/vellora";
        ASSERT_TRUE(fs::exists(binary_)) << "build the game first: " << binary_;
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("vellora-launch-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        engine::Prefs::Close();
        fs::remove_all(folder_);
    }

    void Launch() {
        const fs::path log = folder_ / "launch.log";
        const std::string command = "'" + binary_.string() + "' --headless --frames 120 --data-dir '" +
                                    (folder_ / "data").string() + "' > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        // A fatal failure leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(status, 0) << text.str();
    }

    int TimesPlayed() {
        EXPECT_TRUE(engine::Prefs::Open(folder_ / "data" / engine::Prefs::kFileName));
        // The default of -1 tells a count that was never saved from a saved 0.
        const int times = engine::Prefs::GetInt("TimesPlayed", -1);
        engine::Prefs::Close();
        return times;
    }

    fs::path binary_;
    fs::path folder_;
};

TEST_F(LaunchTest, EachLaunchCountsOnceInTheSavedProgress) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(TimesPlayed(), 1);
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(TimesPlayed(), 2);
}

}  // namespace
