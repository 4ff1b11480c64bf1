#include "world/KXSegmentManager.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "runner/GamePlayer.h"

void KXSegmentManager::AddSegments(int /*numSegments*/) {}

void KXSegmentManager::SortSegments() { HasSortedLists = true; }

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
