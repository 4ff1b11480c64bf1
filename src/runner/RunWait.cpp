/*
 * Counts frame time until the requested seconds are reached; zero or negative seconds end at once
 * and leave abandoned untouched.
 */
#include "runner/RunWait.h"

#include "engine/time/Time.h"
#include "foundation/state/GameData.h"

engine::Routine RunWait(float seconds, bool& abandoned) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        if (!RunStands(GameData::GameState)) elapsed += engine::Time::DeltaTime();
        if (!RunIsOn(GameData::GameState)) {
            abandoned = true;
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}
