/*
 * Measures one animation step for 200 objects, each a body with two child legs. The two clips are
 * built once and added to every object, which plays "run" alone or, when the argument is 1, "run"
 * and "sprint" blended. Only StepAll is timed: objects are built before the loop, and the engine
 * is reset before and after.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kObjects = 200;

// A runner's cycle: the body bobs, both legs swing.
std::shared_ptr<engine::AnimationClip> RunCycle(const char* name, float swing) {
    auto clip = std::make_shared<engine::AnimationClip>(name, 0.8f, engine::WrapMode::Loop);
    clip->SetCurve("", engine::AnimatedProperty::Position,
                   {{0.0f, {0, 0, 0}}, {0.2f, {0, 0.1f, 0}}, {0.4f, {0, 0, 0}}, {0.6f, {0, 0.1f, 0}}, {0.8f, {0, 0, 0}}});
    // The last key repeats the first, so the loop closes without a jump. The legs mirror each
    // other: at 0.4 s legL is at -swing and legR at +swing.
    clip->SetCurve("legL", engine::AnimatedProperty::Rotation, {{0.0f, {swing, 0, 0}}, {0.4f, {-swing, 0, 0}}, {0.8f, {swing, 0, 0}}});
    clip->SetCurve("legR", engine::AnimatedProperty::Rotation, {{0.0f, {-swing, 0, 0}}, {0.4f, {swing, 0, 0}}, {0.8f, {-swing, 0, 0}}});
    return clip;
}

void BM_AnimatedObjectsStepping(benchmark::State& state) {
    engine::Engine::ResetForTests();
    engine::EngineOptions options;
    options.headless = true;
    engine::Engine::Init(options);
    const auto run = RunCycle("run", 30.0f);
    const auto sprint = RunCycle("sprint", 45.0f);
    const bool fading = state.range(0) != 0;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* o = engine::GameObject::Create("runner");
        engine::GameObject::Create("legL", o->transform());
        engine::GameObject::Create("legR", o->transform());
        auto* a = o->AddComponent<engine::Animation>();
        a->AddClip(run);
        a->AddClip(sprint);
        a->Play("run");
        // Start times lie 4 ms apart, from 0 to 0.796 s, so the objects spread over the whole 0.8
        // s cycle instead of all sampling the same moment.
        a->GetState("run")->SetTime(0.004f * static_cast<float>(i));
        // In the middle of a very long cross-fade, so two clips blend on every channel.
        if (fading) {
            // A fade of 1e6 seconds takes 60 million steps of 1/60 s. The equal weights are set
            // after this call, so the steps start from an even split.
            a->CrossFade("sprint", 1e6f);
            a->GetState("run")->SetWeight(0.5f);
            a->GetState("sprint")->SetWeight(0.5f);
        }
    }
    for (auto _ : state) engine::Animation::StepAll(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_AnimatedObjectsStepping)->ArgName("crossFading")->Arg(0)->Arg(1);

}  // namespace
