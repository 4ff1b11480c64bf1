#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "progression/SlotsFixture.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/TimeZone.h"

namespace progressiontest {

// A clean engine with an empty store, the class-wide progression and game state as a fresh
// launch has them, a menu manager without screens (so its requests can be watched), a seeded
// generator and a fake clock in a fixed zone.
class ProgressionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        Mission::Reset();
        Achievements::Reset();
        Mission::ClearReports();
        Achievements::ClearReports();
        engine::Random::InitState(20240611u);
        engine::Clock::SetFake(engine::Clock::FromLocal(2024, 5, 14, 12, 0, 0));
        menus = engine::GameObject::Create("MenuManager")->AddComponent<NMenuManager>();
    }
    void TearDown() override {
        engine::Clock::ClearFake();
        engine::Prefs::OpenInMemory();
        PlayerData::ResetCaches();
        Mission::Reset();
        Achievements::Reset();
        EngineTest::TearDown();
    }

    // Switches to a store kept in a file, so a relaunch can read back what was flushed.
    void UseFileStore() {
        ASSERT_TRUE(engine::Prefs::Open(folder_.Path() / engine::Prefs::kFileName));
        PlayerData::ResetCaches();
    }
    // What the next launch sees: the store closed without a flush and opened again, and the
    // class-wide state as a new process has it.
    void Relaunch() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(folder_.Path() / engine::Prefs::kFileName));
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        Mission::Reset();
        Achievements::Reset();
    }
    std::filesystem::path StoreFile() const { return folder_.Path() / engine::Prefs::kFileName; }

    // The mission in a slot: 0 is A, 1 is B, 2 is C.
    static Mission& InSlot(int position) {
        const int index = position == 0 ? Mission::CurrentMissionA
                          : position == 1 ? Mission::CurrentMissionB
                                          : Mission::CurrentMissionC;
        return *Mission::OneStarMissions()[static_cast<std::size_t>(index)];
    }
    static Achievements& Achievement(int index) {
        return *Achievements::AchievementsArray()[static_cast<std::size_t>(index)];
    }

    // Whether a notification reached the menu manager since the last call.
    bool NotifiedSinceLastAsked() {
        const bool sent = menus->UnshownRequest() == "SendNotification";
        menus->UpdateCoinDisplay();  // any other request, to tell the next notification apart
        return sent;
    }

    void AdvanceClock(std::chrono::seconds by) { engine::Clock::AdvanceFake(by); }

    testsupport::TimeZone zone_{testsupport::TimeZone::kCentralEurope};
    NMenuManager* menus = nullptr;

private:
    testsupport::TempFolder folder_{"vellora-progression"};
};

}  // namespace progressiontest
