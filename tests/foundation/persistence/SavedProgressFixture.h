#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/prefs/Prefs.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "support/EngineFixture.h"

namespace foundationtest {

// A clean engine with an empty in-memory store, and the class-wide game state as a fresh
// launch has it.
class SavedProgressTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        Mission::Reset();
        Achievements::Reset();
        Mission::ClearReports();
        Achievements::ClearReports();
    }
    void TearDown() override {
        engine::Prefs::OpenInMemory();
        PlayerData::ResetCaches();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
        EngineTest::TearDown();
    }

    // Switches to a store kept in a file of a fresh folder, so flushes can be told apart from
    // writes that only live in memory.
    void UseFileStore() {
        static int made = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("vellora-saved-progress-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(engine::Prefs::Open(folder_ / engine::Prefs::kFileName));
        PlayerData::ResetCaches();
    }

    // What the next launch sees: the store closed without a flush and opened again.
    void Relaunch() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(folder_ / engine::Prefs::kFileName));
        PlayerData::ResetCaches();
    }

private:
    std::filesystem::path folder_;
};

}  // namespace foundationtest
