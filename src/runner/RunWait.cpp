#include "runner/RunWait.h"

#include "engine/time/Time.h"
#include "foundation/state/GameData.h"

engine::Routine RunWait(float seconds, bool& abandoned) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        if (GameData::GameState != GameState::Pause) elapsed += engine::Time::DeltaTime();
        if (GameData::GameState != GameState::Playing && GameData::GameState != GameState::Pause) {
            abandoned = true;
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}
