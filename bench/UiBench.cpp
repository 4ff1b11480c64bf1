#include <benchmark/benchmark.h>

#include <string>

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

// A busy menu screen: a panel of 200 sprites, 40 texts (one changing every frame), 20 buttons
// and 50 tweens kept running, with a finger held down on the screen.
void BM_UiFrameOfAMenuScreen(benchmark::State& state) {
    using namespace engine;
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
    UIText* counter = nullptr;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = GameObject::Create("text", panel->transform());
        counter = o->AddComponent<UIText>();
        counter->SetText("Score " + std::to_string(i * 1000));
    }
    Engine::Frame(1.0 / 60.0);
    int score = 0;
    const std::string labels[] = {"Score 1", "Score 22", "Score 333"};
    for (auto _ : state) {
        counter->SetText(labels[++score % 3]);
        Engine::Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * 240);
    Tween::Clear();
    Input::Shutdown();
    Engine::ResetForTests();
}
BENCHMARK(BM_UiFrameOfAMenuScreen);

}  // namespace
