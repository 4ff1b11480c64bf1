/*
 * Builds a small game scene whose parts write down the calls made to them, for tests of the run
 * controller. The recording subclasses append short texts to one shared list, so a test can
 * compare both which calls came and in what order. Class-wide game state is reset before each
 * test; the test then calls BuildScene, which leaves the list empty, and may add named cells to
 * the track afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIText.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/screens/MenuMissionsComplete.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "support/EngineFixture.h"
#include "world/GameCoinManager.h"
#include "world/KXSegmentManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace worldtest {

// What the run controller's parts were asked to do, in order.
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object across the whole program, so every source
    // file that includes this header shares the list. It outlives a test, which is why SetUp
    // clears it.
    static std::vector<std::string> calls;
    return calls;
}

// The base version is not called, so this call adds no real cells and the track keeps what the
// test put there.
class RecordingKorrin : public csKorrin {
public:
    void CreateNewCellsIfNeeded(bool force) override { Calls().push_back(force ? "stream forced" : "stream"); }
};

// The frame update and the rocket muting are recorded and go no further, while building the model
// is recorded and then really done.
class RecordingPlayer : public GamePlayer {
public:
    void OnUpdate() override { Calls().push_back("runner"); }
    void CreateCharacterModel(bool fromMenu) override {
        Calls().push_back(fromMenu ? "model for the menus" : "model for a run");
        GamePlayer::CreateCharacterModel(fromMenu);
    }
    void MuteRocket(bool mute) override { Calls().push_back(mute ? "rocket muted" : "rocket unmuted"); }
};

class RecordingCoins : public GameCoinManager {
public:
    void OnUpdate() override {
        // Recorded before the base update, so this entry comes ahead of anything that update
        // causes to be recorded.
        Calls().push_back("coins");
        GameCoinManager::OnUpdate();
    }
};

class RecordingCell : public stCell {
public:
    // The answer is returned as the result of the obstacle check; the default null reports no hit.
    // The cell does not own the transform.
    RecordingCell(std::string name, engine::Transform* answer = nullptr)
        : stCell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr), name_(std::move(name)), answer_(answer) {}
    void OnUpdate() override { Calls().push_back("cell " + name_); }
    void Mute(bool mute) override { Calls().push_back((mute ? "mute " : "unmute ") + name_); }
    void Pause(bool paused) override { Calls().push_back((paused ? "pause " : "resume ") + name_); }
    engine::Transform* CheckIfCollideWithAnObstacle(const glm::vec3&) override {
        Calls().push_back("asked " + name_);
        return answer_;
    }
    void Release() override {
        Calls().push_back("release " + name_);
        // The base release still runs, so the cell's own clean-up is not lost by recording it.
        stCell::Release();
    }

private:
    std::string name_;
    engine::Transform* answer_;
};

// A game scene with the run controller, a runner, the coin pool and a menu manager whose
// missions-complete screen counts its bar set-ups; the class-wide game state as a launch has it.
class RunTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        Mission::Reset();
        Achievements::Reset();
        Mission::ClearReports();
        Achievements::ClearReports();
        // These are static and would otherwise carry the values of the previous test into this
        // one.
        KXSegmentManager::timeSinceGlider = 0.0f;
        KXSegmentManager::timeSinceTransition = 0.0f;
        KXSegmentManager::TimeBetweenGlides = 120.0f;
        engine::Application::ClearQuit();
        engine::Screen::Reset();
        GameAudioController::ResumeMusic();
        Calls().clear();
    }
    void TearDown() override {
        // Dropped again here so that cached player data does not reach a later test that uses
        // another fixture.
        PlayerData::ResetCaches();
        EngineTest::TearDown();
    }

    // Builds the scene and runs its first frame, so every start-up has run.
    void BuildScene(bool tutorialDone = true) {
        // Set before any object exists, so start-up code that reads the flag in the first frame
        // sees the test's choice.
        PlayerData::SetCompletedTutorial(tutorialDone);
        PlayerData::ResetCaches();
        engine::GameObject* screens = engine::GameObject::Create("MissionsComplete");
        missionsComplete = screens->AddComponent<MenuMissionsComplete>();
        // The rank progress text shows when the run controller sets the rank bar.
        missionsComplete->ProgressToNext = engine::GameObject::Create("Progress", screens->transform())->AddComponent<engine::UIText>();
        menus = engine::GameObject::Create("MenuManager")->AddComponent<NMenuManager>();
        player = engine::GameObject::Create("Runner")->AddComponent<RecordingPlayer>();
        coins = engine::GameObject::Create("Coins")->AddComponent<RecordingCoins>();
        korrin = engine::GameObject::Create("Korrin")->AddComponent<RecordingKorrin>();
        // The references have to be in place before the first frame below, because the start-ups
        // run in it.
        korrin->m_GamePlayer = player;
        korrin->m_CoinManager = coins;
        Frames(1);
        // The first frame records calls of its own, such as the runner's update; dropping them
        // lets a test start from an empty list.
        Calls().clear();
    }

    // Puts named cells at the end of the live track.
    void AddCells(std::initializer_list<const char*> names) {
        // Needs BuildScene first, since korrin is null until then. The track owns the cells, and
        // they keep the order of the names.
        for (const char* name : names) korrin->m_cells.push_back(std::make_unique<RecordingCell>(name));
    }

    // These point at components owned by their scene objects and are null until BuildScene has
    // run.
    MenuMissionsComplete* missionsComplete = nullptr;
    NMenuManager* menus = nullptr;
    RecordingPlayer* player = nullptr;
    RecordingCoins* coins = nullptr;
    RecordingKorrin* korrin = nullptr;
};

}  // namespace worldtest
