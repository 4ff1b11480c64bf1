#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/persistence/PlayerData.h"
#include "runner/GamePlayer.h"
#include "world/ChooserFixture.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace worldtest {

// A run controller whose dressing only records which cell got what, so streaming can be seen
// on its own; onModel stands in for what placing a tile model does to the track.
class DressRecordingKorrin : public csKorrin {
public:
    void CreateCellModel(stCell* cell) override {
        dressed.push_back(cell->id);
        if (onModel) onModel(*this, cell);
    }
    void CreateCoins(stCell*) override {}
    void CreateObstacles(stCell* cell) override { obstacles.push_back(cell->id); }
    void CreatePowerups(stCell* cell) override { powerups.push_back(cell->id); }

    std::vector<int> dressed, obstacles, powerups;
    std::function<void(csKorrin&, stCell*)> onModel;
};

// The chooser's lists filled by the test, and a game scene with the run controller and a runner.
class StreamTest : public ChooserTest {
protected:
    void SetUp() override {
        ChooserTest::SetUp();
        PlayerData::ResetCaches();
        GameData::GameState = GameState::MainMenu;
    }
    void TearDown() override {
        GameData::PlayerCurrentCell = nullptr;
        PlayerData::ResetCaches();
        ChooserTest::TearDown();
    }

    // Builds the scene and runs its first frame, which builds the backdrop track.
    void Build(bool tutorialDone = true) {
        PlayerData::SetCompletedTutorial(tutorialDone);
        PlayerData::ResetCaches();
        player = engine::GameObject::Create("Runner")->AddComponent<GamePlayer>();
        korrin = engine::GameObject::Create("Korrin")->AddComponent<DressRecordingKorrin>();
        korrin->m_GamePlayer = player;
        Frames(1);
    }
    std::vector<std::unique_ptr<stCell>>& Cells() { return korrin->m_cells; }
    stCell* Cell(std::size_t i) { return korrin->m_cells.at(i).get(); }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& c : korrin->m_cells) ids.push_back(c->id);
        return ids;
    }

    GamePlayer* player = nullptr;
    DressRecordingKorrin* korrin = nullptr;
};

}  // namespace worldtest
