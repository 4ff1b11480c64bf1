/*
 * Resets the engine's global state around each test and starts it headless at a fixed 60 steps a
 * second; Frames then moves it on by hand.
 */
#include "support/EngineFixture.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"

namespace testsupport {

void EngineTest::SetUp() {
    engine::Engine::ResetForTests();
    engine::Resources::UseDefaultRoots();
    engine::Resources::ClearCache();
    // Comes before Init, so the in-memory store is in place when start-up runs.
    engine::Prefs::OpenInMemory();
    engine::Log::ClearRecent();
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = 1.0 / 60.0;
    engine::Engine::Init(options);
}

void EngineTest::TearDown() {
    engine::Engine::ResetForTests();
    engine::Resources::ClearCache();
}

void EngineTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) engine::Engine::Frame(dt);
}

}  // namespace testsupport
