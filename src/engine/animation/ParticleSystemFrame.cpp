// The frame side of ParticleSystem: the active systems, their stepping and their drawing.
#include <cstdint>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Never destroyed: systems released during program exit may still leave it.
std::vector<ParticleSystem*>& activeSystems = *new std::vector<ParticleSystem*>();
std::uint64_t installGeneration = 0;
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}  // namespace

void FieldTraits<ParticleShape>::Read(ParticleShape& out, const nlohmann::json& j, const FieldContext& ctx) {
    std::string name;
    FieldTraits<std::string>::Read(name, j, ctx);
    if (name == "cone") {
        out = ParticleShape::Cone;
    } else if (name == "sphere") {
        out = ParticleShape::Sphere;
    } else {
        ctx.Fail("unknown shape '" + name + "' (cone or sphere)");
    }
}

void FieldTraits<SimulationSpace>::Read(SimulationSpace& out, const nlohmann::json& j, const FieldContext& ctx) {
    std::string name;
    FieldTraits<std::string>::Read(name, j, ctx);
    if (name == "local") {
        out = SimulationSpace::Local;
    } else if (name == "world") {
        out = SimulationSpace::World;
    } else {
        ctx.Fail("unknown simulation space '" + name + "' (local or world)");
    }
}

void ParticleSystem::OnActiveChanged(bool active) {
    if (!active) {
        Leave();
        playing_ = false;
        Clear();
        return;
    }
    if (slot_ == kNoSlot) {
        slot_ = activeSystems.size();
        activeSystems.push_back(this);
    }
    if (playOnAwake_) Play();
}

void ParticleSystem::OnDestroyComponent() { Leave(); }

void ParticleSystem::Leave() {
    if (slot_ == kNoSlot) return;
    ParticleSystem* last = activeSystems.back();
    activeSystems[slot_] = last;
    last->slot_ = slot_;
    activeSystems.pop_back();
    slot_ = kNoSlot;
}

void ParticleSystem::Install() {
    const std::uint64_t mine = ++installGeneration;
    Engine::AddHook(FramePhase::AfterLate, [mine]() {
        if (mine != installGeneration) return;
        SimulateAll(Time::DeltaTime());
        if (Application::IsHeadless()) return;
        for (std::size_t i = 0; i < activeSystems.size(); ++i) activeSystems[i]->Submit();
    });
}

void ParticleSystem::SimulateAll(float dt) {
    for (std::size_t i = 0; i < activeSystems.size(); ++i) activeSystems[i]->Simulate(dt);
}

void ParticleSystem::Submit() {
    if (!enabled_ || count_ == 0) return;
    for (std::size_t i = 0; i < count_; ++i) {
        const int index = static_cast<int>(i);
        billboards_[i] = {ParticleWorldPosition(index), startSize_, ParticleColor(index)};
    }
    SubmitBillboards(billboards_.data(), count_, nullptr);
}

}  // namespace engine
