/*
 * Times 10,000 downward rays against a street of 300 boxes, once with a mask of all layers and
 * once with layer 8 alone. The street is built before timing starts and stays unchanged.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr int kBoxes = 300;
constexpr int kRays = 10000;

// A street of three lanes, a box every 3 units: ground-finding rays from above, as the runner casts.
void BuildStreet() {
    for (int i = 0; i < kBoxes; ++i) {
        engine::GameObject* o = engine::GameObject::Create("block");
        // Three boxes make a row: 0, 1 and 2 get x -2.5, 0 and 2.5 at z 0, and box 299 ends the
        // street at x 2.5, z 297.
        o->transform()->SetPosition({static_cast<float>(i % 3 - 1) * 2.5f, 0.0f, static_cast<float>(i / 3) * 3.0f});
        // Every fourth box, 75 of the 300, is on layer 8, the one the second mask selects.
        o->SetLayer(i % 4 == 0 ? 8 : 0);
        o->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.0f, 2.5f});
    }
}

void StartEngine() {
    engine::Engine::ResetForTests();
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = 1.0 / 60.0;
    engine::Engine::Init(options);
}

void BM_DownwardRaysOnAStreetOf300Boxes(benchmark::State& state) {
    StartEngine();
    BuildStreet();
    const int mask = static_cast<int>(state.range(0));
    int hits = 0;
    for (auto _ : state) {
        for (int r = 0; r < kRays; ++r) {
            // x takes seven values from -3.6 to 3.6, so rays fall both on lanes and between them:
            // 0 is mid-lane, while 1.2 lies between the edges at 1.0 and 1.5. As 7 and 1000 share
            // no factor, positions repeat only after 7000 rays.
            const float x = static_cast<float>(r % 7) * 1.2f - 3.6f;
            const float z = static_cast<float>(r % 1000) * 0.3f;
            engine::RaycastHit hit;
            hits += engine::Physics::Raycast({x, 10.0f, z}, {0.0f, -1.0f, 0.0f}, 20.0f, mask, &hit) ? 1 : 0;
        }
    }
    // Uses the total, so the compiler cannot drop the casts as unneeded.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_DownwardRaysOnAStreetOf300Boxes)->Arg(engine::Physics::AllLayers)->Arg(1 << 8)->Unit(benchmark::kMillisecond);

}  // namespace
