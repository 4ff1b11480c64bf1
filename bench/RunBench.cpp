// The cost of one game frame while the bot plays a headless run, in time and in instructions
// (counted as FrameWork.h says), and the heap allocations a frame makes once the run is under
// way (counted as HeapCount.h says). On a machine without the processor's counter:
//   VELLORA_BENCH_CALLGRIND_OUT=/tmp/cg valgrind --tool=callgrind --instr-atstart=no
//     --callgrind-out-file=/tmp/cg bench/vellora_bench --benchmark_filter=BotRunFrame
// (one command line).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameWork.h"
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
    // Measures steady running: the bot does not tire and end its runs.
    bot->AddComponent<Bot>()->SetTireless(true);
    engine::DontDestroyOnLoad(bot);
    for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Frame(kFrame);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// With VELLORA_BENCH_FRAMES=FILE, each measured frame's index, microseconds and instructions
// (-1: not counted) go to FILE, one frame a line, to find the slow frames and look at them.
void WriteFrames(const std::vector<double>& micros, const std::vector<double>& instructions) {
    const char* path = std::getenv("VELLORA_BENCH_FRAMES");
    FILE* f = path ? std::fopen(path, "w") : nullptr;
    if (!f) return;
    for (std::size_t i = 0; i < micros.size(); ++i) {
        std::fprintf(f, "%zu %.3f %.0f\n", i, micros[i], i < instructions.size() ? instructions[i] : -1.0);
    }
    std::fclose(f);
}

void BM_BotRunFrame(benchmark::State& state) {
    StartGame();
    std::vector<double> micros;
    std::vector<double> allocs;
    std::vector<double> instructions;
    micros.reserve(1 << 20);
    allocs.reserve(1 << 20);
    instructions.reserve(1 << 20);
    bench::FrameWork work;
    int framesPlaying = 0;
    for (auto _ : state) {
        const bool wasPlaying = GameData::GameState == GameState::Playing;
        const long long before = bench::HeapAllocations();
        work.Begin();
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Frame(kFrame);
        const auto end = std::chrono::steady_clock::now();
        const long long executed = work.End();
        const long long made = bench::HeapAllocations() - before;
        if (executed >= 0) instructions.push_back(static_cast<double>(executed));
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // Steady running: a frame of a run under way from its start to its end, not the frame
        // a run starts in (which builds the runner), a crash or the menus.
        if (wasPlaying && GameData::GameState == GameState::Playing) {
            allocs.push_back(static_cast<double>(made));
            ++framesPlaying;
        }
    }
    WriteFrames(micros, instructions);
    double allocTotal = 0.0;
    for (double a : allocs) allocTotal += a;
    const double median = Percentile(micros, 0.5);
    const double p99 = Percentile(micros, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["p99_over_median"] = median > 0.0 ? p99 / median : 0.0;
    // The same figures in instructions, which the machine's load does not change.
    if (!instructions.empty()) {
        const double instrMedian = Percentile(instructions, 0.5);
        const double instrP99 = Percentile(instructions, 0.99);
        state.counters["instr_median"] = instrMedian;
        state.counters["instr_p99"] = instrP99;
        state.counters["instr_p99_over_median"] = instrMedian > 0.0 ? instrP99 / instrMedian : 0.0;
    }
    state.SetLabel(std::string("instructions: ") + work.SourceName());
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
