#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "support/EngineFixture.h"
#include "world/KXSegmentManager.h"

namespace worldtest {

// The segment chooser with lists the test fills itself, and the run state as a launch has it.
class ChooserTest : public testsupport::EngineTest {
protected:
    using M = KXSegmentManager;

    void SetUp() override {
        EngineTest::SetUp();
        GameData::RestoreLaunchDefaults();
        GameData::GameState = GameState::Playing;
        GameData::CurrentSubTheme = enCellSubTheme::Default;
        M::ClearLists();
        M::timeSinceGlider = 0.0f;
        M::timeSinceTransition = 0.0f;
        M::TimeBetweenGlides = 120.0f;
        M::transitionedFromPark = false;
        engine::Random::InitState(7);
    }
    void TearDown() override {
        M::ClearLists();
        GameData::TileSpawnList.clear();
        EngineTest::TearDown();
    }

    // A segment of `length` tiles named "<name> 1", "<name> 2" ..., added to the list.
    std::shared_ptr<M::KXSegment> Add(M::SegmentList& list, const std::string& name, float minSpeed = 0.0f,
                                      float maxSpeed = 0.0f, float lock = 0.0f, int length = 1) {
        auto segment = std::make_shared<M::KXSegment>();
        segment->Name = name;
        segment->MinSpawnDistance = minSpeed;
        segment->MaxSpawnDistance = maxSpeed;
        segment->TimeUntilNextAllowed = lock;
        for (int i = 1; i <= length; ++i) {
            auto tile = std::make_shared<ZKTile>();
            tile->Name = name + " " + std::to_string(i);
            segment->Definitions.push_back(tile);
        }
        list.push_back(segment);
        // Sorted here rather than on the next choice, which would also draw a new glider gap.
        M::SortSegments();
        return segment;
    }

    // The segment the next choice queues (by the name its first tile was stamped with).
    std::string Next() {
        GameData::TileSpawnList.clear();
        M::AddSegments(1);
        if (GameData::TileSpawnList.empty()) return "<nothing>";
        const ZKTile* first = GameData::TileSpawnList.front();
        return first == &ZKTile::StraightEmpty() ? "<straight>" : first->Segment;
    }

    static std::size_t LogLinesWith(const std::string& fragment) {
        std::size_t n = 0;
        for (const auto& line : engine::Log::Recent()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
};

}  // namespace worldtest
