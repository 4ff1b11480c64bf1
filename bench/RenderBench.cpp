/*
 * Holds two separate benchmarks: building one camera's draw list from 2000 boxes, and polling
 * input while a script plays. Each sets up its scene or script before the timed loop and resets
 * the engine before and after.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/DrawList.h"

namespace {

// Sorting and culling a street's worth of renderers for one camera, as every frame does.
void BM_DrawListOf2000Renderers(benchmark::State& state) {
    engine::Engine::ResetForTests();
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 3, -8});
    auto box = engine::Mesh::Box();
    auto solid = std::make_shared<engine::Material>();
    auto glass = std::make_shared<engine::Material>();
    glass->SetTransparent(true);
    for (int i = 0; i < 2000; ++i) {
        auto* r = engine::GameObject::Create("r")->AddComponent<engine::MeshRenderer>();
        r->SetMesh(box);
        // One box in four is transparent, 500 in all, so the list has both kinds to sort.
        r->SetSharedMaterial(i % 4 == 0 ? glass : solid);
        // z runs from -20 to 979.5 in steps of 0.5. The camera stands at z -8, so the first 24
        // boxes have their centres at a lower z than it.
        r->transform()->SetPosition({static_cast<float>(i % 3 - 1) * 2.5f, 0.0f, static_cast<float>(i) * 0.5f - 20.0f});
    }
    // Lives outside the loop, so the same list is rebuilt each time and its construction is not
    // timed.
    engine::detail::DrawList list;
    for (auto _ : state) {
        list.Build(*camera);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_DrawListOf2000Renderers);

void BM_InputPollWithScript(benchmark::State& state) {
    engine::Engine::ResetForTests();
    engine::Input::Init();
    // The three entries all start at time 0, so a hold, a swipe and a key overlap from the first
    // poll.
    engine::Input::LoadScript("0 hold 100 100 100000\n0 swipe 10 10 500 900 100000\n0 key down Space");
    double now = 0.0;
    for (auto _ : state) {
        engine::Input::Poll(now);
        // Time is simulated, 1/60 s a poll, so the script advances equally however fast the loop
        // runs. A length of 100000 s spans 6 million polls.
        now += 1.0 / 60.0;
        benchmark::DoNotOptimize(engine::Input::TouchCount());
    }
    engine::Input::Shutdown();
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_InputPollWithScript);

}  // namespace
