// The frame side of ParticleSystem: the active systems, their stepping and their drawing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Never destroyed: systems released during program exit may still leave it.
std::vector<ParticleSystem*>& activeSystems = *new std::vector<ParticleSystem*>();
// Each Install raises this number. A hook holding an older number returns at once, so installing
// again never makes the systems step twice in one frame.
std::uint64_t installGeneration = 0;
// The slot value of a system that is not in the list; no real index gets this high.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

// The sprites are white, so the particle's colour tints them; only their alpha has a shape.
// Drawn once, on first use by a window, and kept.
std::shared_ptr<Texture2D> MakeSprite(ParticleSprite sprite) {
    constexpr int kSize = 32;
    return Texture2D::Generate(kSize, kSize, [sprite](int x, int y) {
        // Pixel centres are mapped into (-1, 1): x = 0 gives -0.96875 and x = 31 gives 0.96875, so
        // the shape is symmetric about the middle of the texture.
        const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float v = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
        const float r = std::sqrt(u * u + v * v);
        float a = 0.0f;
        if (sprite == ParticleSprite::Soft) {
            // The clamp must come before the squaring. In a corner 1 - r * r is about -0.88, and
            // squaring that would make the corner visible again. At r = 0.5 the alpha is 0.75
            // squared, about 0.56.
            a = std::clamp(1.0f - r * r, 0.0f, 1.0f);
            a *= a;
        } else {
            // Four rays thinning to their tips around a soft bright core.
            const float rays = std::max(std::clamp(1.0f - std::abs(u) * 6.0f / (1.0f - std::abs(v) + 0.05f), 0.0f, 1.0f),
                                        std::clamp(1.0f - std::abs(v) * 6.0f / (1.0f - std::abs(u) + 0.05f), 0.0f, 1.0f));
            // The core reaches zero at r = 1 / 1.8, about 0.56. The clamp also keeps the square
            // root below from seeing a negative number.
            const float core = std::clamp(1.0f - r * 1.8f, 0.0f, 1.0f);
            // Near the centre the rays and the core add up to more than 1, hence the outer clamp.
            a = std::clamp(rays * (1.0f - r * 0.7f) + core * std::sqrt(core), 0.0f, 1.0f);
        }
        return glm::vec4(1.0f, 1.0f, 1.0f, a);
    });
}

const Texture2D* SpriteTexture(ParticleSprite sprite) {
    // A square needs no texture, and returning here means that squares alone never cause the two
    // sprites to be generated.
    if (sprite == ParticleSprite::Square) return nullptr;
    // The first request for either shape builds both textures. The static pointers own them, so
    // the raw pointers returned stay valid between frames.
    static const std::shared_ptr<Texture2D> soft = MakeSprite(ParticleSprite::Soft);
    static const std::shared_ptr<Texture2D> star = MakeSprite(ParticleSprite::Star);
    return sprite == ParticleSprite::Soft ? soft.get() : star.get();
}
}  // namespace

// The names are matched exactly, case included. An unknown one is reported through ctx.Fail, and
// out is not assigned on that path.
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

void FieldTraits<ParticleSprite>::Read(ParticleSprite& out, const nlohmann::json& j, const FieldContext& ctx) {
    std::string name;
    FieldTraits<std::string>::Read(name, j, ctx);
    if (name == "square") {
        out = ParticleSprite::Square;
    } else if (name == "soft") {
        out = ParticleSprite::Soft;
    } else if (name == "star") {
        out = ParticleSprite::Star;
    } else {
        ctx.Fail("unknown sprite '" + name + "' (square, soft or star)");
    }
}

// Deactivating takes the system off the list, stops it and drops its particles, so nothing is left
// over when it comes back. Activating lists it and starts it only if playOnAwake_ is set.
void ParticleSystem::OnActiveChanged(bool active) {
    if (!active) {
        Leave();
        playing_ = false;
        Clear();
        return;
    }
    // A system that already has a slot is not added again; a second entry would step and draw it
    // twice.
    if (slot_ == kNoSlot) {
        slot_ = activeSystems.size();
        activeSystems.push_back(this);
    }
    if (playOnAwake_) Play();
}

void ParticleSystem::OnDestroyComponent() { Leave(); }

// Removes in constant time by moving the last system into the freed slot: with A, B, C listed,
// removing A leaves C, B. The order of the list is therefore not stable. Calling it for a system
// that is not listed does nothing.
void ParticleSystem::Leave() {
    if (slot_ == kNoSlot) return;
    ParticleSystem* last = activeSystems.back();
    activeSystems[slot_] = last;
    last->slot_ = slot_;
    activeSystems.pop_back();
    // This has to come last: when the leaving system is itself the last entry, the line that sets
    // last->slot_ writes to this same object.
    slot_ = kNoSlot;
}

void ParticleSystem::Install() {
    const std::uint64_t mine = ++installGeneration;
    Engine::AddHook(FramePhase::AfterLate, [mine]() {
        if (mine != installGeneration) return;
        SimulateAll(Time::DeltaTime());
        // Headless runs still simulate, so particle state advances, but nothing is submitted for
        // drawing.
        if (Application::IsHeadless()) return;
        for (std::size_t i = 0; i < activeSystems.size(); ++i) activeSystems[i]->Submit();
    });
}

void ParticleSystem::SimulateAll(float dt) {
    // Goes by index and reads the size again on each pass, so the loop survives the list growing
    // while a system is being stepped; iterators might not.
    for (std::size_t i = 0; i < activeSystems.size(); ++i) activeSystems[i]->Simulate(dt);
}

void ParticleSystem::Submit() {
    if (!enabled_ || count_ == 0) return;
    for (std::size_t i = 0; i < count_; ++i) {
        const int index = static_cast<int>(i);
        // Written by index, so billboards_ must already have room for count_ entries.
        billboards_[i] = {ParticleWorldPosition(index), ParticleSize(index), ParticleColor(index)};
    }
    SubmitBillboards(billboards_.data(), count_, SpriteTexture(sprite_));
}

}  // namespace engine
