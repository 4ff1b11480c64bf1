// The cost of one game frame while the bot plays a headless run, and the heap allocations a
// frame makes once the run is under way (counted as HeapCount.h says).
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "HeapCount.h"
#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/state/GameData.h"
#include "runner/Bot.h"
#include "runner/BotReport.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Frames the bot plays before measuring: five minutes, so that besides the pools (sized at the
// scene's start) the things a launch does only once are behind it too: the first routines of
// each kind, the missing screens logged once, a new installation's first power-up kinds saved.
constexpr int kWarmUpFrames = 5 * 60 * 60;

// The game as a headless launch sets it up, in its game scene, with the bot playing.
void StartGame() {
    engine::Engine::ResetForTests();
    engine::Log::SetEchoToStderr(false);
    engine::Resources::UseDefaultRoots();
    engine::Prefs::OpenInMemory();
    app::RegisterAllComponents();
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = kFrame;
    options.seeded = true;
    options.seed = 1;
    engine::Engine::Init(options);
    engine::RenderSystem::Init(engine::RenderOptions{});
    engine::Input::Init();
    engine::AudioDevice::Init();
    engine::SceneManager::LoadSceneNow("main");
    BotReport::Clear();
    engine::GameObject* bot = engine::GameObject::Create("Bot");
    bot->AddComponent<Bot>();
    engine::DontDestroyOnLoad(bot);
    for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Frame(kFrame);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void BM_BotRunFrame(benchmark::State& state) {
    StartGame();
    std::vector<double> micros;
    std::vector<double> allocs;
    micros.reserve(1 << 20);
    allocs.reserve(1 << 20);
    int framesPlaying = 0;
    for (auto _ : state) {
        const bool wasPlaying = GameData::GameState == GameState::Playing;
        const long long before = bench::HeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Frame(kFrame);
        const auto end = std::chrono::steady_clock::now();
        const long long made = bench::HeapAllocations() - before;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // Steady running: a frame of a run under way from its start to its end, not the frame
        // a run starts in (which builds the runner), a crash or the menus.
        if (wasPlaying && GameData::GameState == GameState::Playing) {
            allocs.push_back(static_cast<double>(made));
            ++framesPlaying;
        }
    }
    double allocTotal = 0.0;
    for (double a : allocs) allocTotal += a;
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["allocs_per_frame"] = allocs.empty() ? 0.0 : allocTotal / static_cast<double>(allocs.size());
    state.counters["allocs_median"] = Percentile(allocs, 0.5);
    state.counters["allocs_p99"] = Percentile(allocs, 0.99);
    state.counters["playing_frames"] = framesPlaying;
    engine::Engine::Shutdown();
    engine::Engine::ResetForTests();
    engine::Prefs::Close();
}
BENCHMARK(BM_BotRunFrame)->Iterations(60 * 60 * 5)->Unit(benchmark::kMicrosecond);

}  // namespace
