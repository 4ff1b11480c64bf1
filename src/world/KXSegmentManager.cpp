#include "world/KXSegmentManager.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "runner/GamePlayer.h"

void KXSegmentManager::KXSegment::LockSegmentForTime(float t) {
    CanUseSegment = false;
    lockedAt_ = engine::Time::CurrentTime();
    unlockAt_ = lockedAt_ + static_cast<double>(t);
}

bool KXSegmentManager::KXSegment::Usable() {
    if (!CanUseSegment) {
        // A lock counts game time, pauses included; a clock that went back (a new launch of the
        // scene's time) ends it too, so no segment stays locked for good.
        const double now = engine::Time::CurrentTime();
        if (now >= unlockAt_ || now < lockedAt_) CanUseSegment = true;
    }
    return CanUseSegment;
}

void KXSegmentManager::Update() {
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) return;
    const float dt = engine::Time::DeltaTime();
    if (GameData::CanUpdateGlider && GamePlayer::GamePlayerPlayerState() != PlayerState::Flying) timeSinceGlider += dt;
    timeSinceTransition += dt;
}

void KXSegmentManager::ResetData() {
    TimeBetweenGlides = engine::Random::Range(StartMinGlideTime, StartMaxGlideTime);
    timeSinceGlider = 0.0f;
    timeSinceTransition = 0.0f;
    GameData::CanUpdateGlider = true;
}

int KXSegmentManager::SpeedBand(float speed) {
    for (std::size_t i = 0; i < spawnSpeeds.size(); ++i) {
        if (speed <= spawnSpeeds[i]) return static_cast<int>(i);
    }
    return 0;
}

void KXSegmentManager::AddSegments(int numSegments) {
    if (!HasSortedLists) {
        TimeBetweenGlides = engine::Random::Range(StartMinGlideTime, StartMaxGlideTime);
        SortSegments();
    }
    const int band = SpeedBand(GameData::PlayerSpawnSpeed);
    for (; numSegments >= 1; --numSegments) {
        // Each pass may change the timers and flags, so a locked draw can end under another rule;
        // the last pass takes any usable segment, so the choice always ends.
        constexpr int passes = 8;
        KXSegment* segment = nullptr;
        for (int pass = 0; pass < passes && !segment; ++pass) {
            Bucket* bucket = PickList(band);
            if (!bucket) break;
            segment = Draw(*bucket, pass + 1 == passes);
        }
        if (segment) {
            Queue(*segment);
        } else {
            // No level data at all: the track goes on empty rather than ending under the runner.
            GameData::TileSpawnList.push_back(&ZKTile::StraightEmpty());
        }
    }
}

void KXSegmentManager::Queue(KXSegment& segment) {
    for (const std::shared_ptr<ZKTile>& tile : segment.Definitions) {
        tile->MinSpawn = segment.MinSpawnDistance;
        tile->MaxSpawn = segment.MaxSpawnDistance;
        tile->Segment = segment.Name;
        GameData::TileSpawnList.push_back(tile.get());
    }
    if (segment.TimeUntilNextAllowed > 0.0f) segment.LockSegmentForTime(segment.TimeUntilNextAllowed);
}
