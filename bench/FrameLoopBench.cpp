/*
 * Measures a whole engine frame with 1000 objects whose only work is a small turn in Update. The
 * frame time equals the fixed step.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;
    void Update() override {
        // 1.44 degrees a frame. One subtraction is enough to wrap, as the step is far below 360:
        // 359 becomes 360.44, then 0.44.
        angle += 90.0f * 0.016f;
        if (angle > 360.0f) angle -= 360.0f;
        transform()->SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
};

void BM_FrameWith1000Behaviours(benchmark::State& state) {
    engine::Engine::ResetForTests();
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = 1.0 / 60.0;
    engine::Engine::Init(options);
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    // An untimed frame first, so that first-frame work stays out of the measurement.
    engine::Engine::Frame(1.0 / 60.0);
    for (auto _ : state) engine::Engine::Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_FrameWith1000Behaviours);

}  // namespace
