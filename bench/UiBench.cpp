#include <benchmark/benchmark.h>

#include <string>

#include "HeapCount.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"

namespace {

using namespace engine;

// A busy menu screen: a panel of 200 sprites, 40 texts, 20 buttons and 50 tweens kept running,
// with a finger held down on the screen. Returns the last text.
UIText* BuildMenuScreen() {
    Engine::ResetForTests();
    EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = 1.0 / 60.0;
    Engine::Init(options);
    Input::Init();
    Input::LoadScript("0 hold 270 480 100000\n");
    GameObject* rootObject = GameObject::Create("UI Root");
    rootObject->SetLayer(UIRoot::kDefaultLayer);
    rootObject->AddComponent<UIRoot>();
    GameObject* panel = GameObject::Create("Panel", rootObject->transform());
    panel->AddComponent<UIPanel>();
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::Create("sprite", panel->transform());
        o->transform()->SetLocalPosition({static_cast<float>(i % 10) * 50.0f - 250.0f, static_cast<float>(i / 10) * 40.0f - 400.0f, 0});
        o->AddComponent<UISprite>()->SetSize({44, 34});
        if (i < 20) o->AddComponent<UIButton>();
        if (i < 50) Tween::Scale(o, {1.2f, 1.2f, 1}, {.duration = 1000.0f});
    }
    UIText* last = nullptr;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = GameObject::Create("text", panel->transform());
        last = o->AddComponent<UIText>();
        last->SetText("Score " + std::to_string(i * 1000));
    }
    // The first frames wake and start everything and size the pools.
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0 / 60.0);
    return last;
}

void TearDownMenuScreen() {
    Tween::Clear();
    Input::Shutdown();
    Engine::ResetForTests();
}

// The menu screen with one text changing every frame (a score counting up).
void BM_UiFrameOfAMenuScreen(benchmark::State& state) {
    UIText* counter = BuildMenuScreen();
    int score = 0;
    const std::string labels[] = {"Score 1", "Score 22", "Score 333"};
    const long long before = bench::HeapAllocations();
    for (auto _ : state) {
        counter->SetText(labels[++score % 3]);
        Engine::Frame(1.0 / 60.0);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 240);
    TearDownMenuScreen();
}
BENCHMARK(BM_UiFrameOfAMenuScreen);

// The same screen left alone: tweens run and the finger stays down, nothing else changes. Such a
// frame should make no heap allocation at all.
void BM_UiIdleMenuFrame(benchmark::State& state) {
    BuildMenuScreen();
    const long long before = bench::HeapAllocations();
    for (auto _ : state) Engine::Frame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
    TearDownMenuScreen();
}
BENCHMARK(BM_UiIdleMenuFrame);

}  // namespace
