#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/render/Billboards.h"

namespace engine {

// Where new particles start and which way they fly: a cone opening along the object's forward
// axis (+Z) from a disc of the shape's radius, or every way out of a ball of that radius.
enum class ParticleShape { Cone, Sphere };
// World: particles fly on by themselves once emitted. Local: they move and turn with the object
// (its scale is not applied).
enum class SimulationSpace { Local, World };
// What each particle looks like: a plain square, a soft round puff, or a four-pointed star.
enum class ParticleSprite { Square, Soft, Star };

// Scene files name these: "cone" / "sphere", "local" / "world".
template <>
struct FieldTraits<ParticleShape> {
    static void Read(ParticleShape& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldTraits<SimulationSpace> {
    static void Read(SimulationSpace& out, const nlohmann::json& j, const FieldContext& ctx);
};
// "square" / "soft" / "star".
template <>
struct FieldTraits<ParticleSprite> {
    static void Read(ParticleSprite& out, const nlohmann::json& j, const FieldContext& ctx);
};

// A simple CPU particle system at its object's transform. Play() emits BurstCount() particles at
// once, then EmissionRate() a second, for ever when Loop(), else for Duration() seconds. Each
// particle lives StartLifetime() seconds, starts at StartSpeed() (less up to SpeedSpread() of
// it, at random) and StartSize(), grows to EndSizeScale() times that size, is pulled by
// Gravity() (a world acceleration) and fades from StartColor() to EndColor(). Storage for
// MaxParticles() is made up front, so frames allocate nothing; emits beyond it are dropped.
// Simulated after LateUpdate in scaled time and drawn as camera-facing Sprite()s (not when
// headless). A disabled system freezes and is not drawn; leaving the active hierarchy stops and
// clears it; PlayOnAwake() systems start each time they enter it.
class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position;  // in the simulation space
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    float EmissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond);
    float StartLifetime() const { return lifetime_; }
    void SetStartLifetime(float seconds);
    float StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed);
    float StartSize() const { return startSize_; }
    void SetStartSize(float size);
    float EndSizeScale() const { return endSizeScale_; }
    void SetEndSizeScale(float scale);
    // The part of the start speed a particle may lose at random, 0-1.
    float SpeedSpread() const { return speedSpread_; }
    void SetSpeedSpread(float spread);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // How long a Play() of a system that does not loop emits, in seconds.
    float Duration() const { return duration_; }
    void SetDuration(float seconds);
    int BurstCount() const { return burst_; }
    void SetBurstCount(int count) { burst_ = count > 0 ? count : 0; }
    ParticleSprite Sprite() const { return sprite_; }
    void SetSprite(ParticleSprite sprite) { sprite_ = sprite; }
    glm::vec4 StartColor() const { return startColor_; }
    void SetStartColor(const glm::vec4& color) { startColor_ = color; }
    glm::vec4 EndColor() const { return endColor_; }
    void SetEndColor(const glm::vec4& color) { endColor_ = color; }
    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& acceleration);
    ParticleShape Shape() const { return shape_; }
    void SetShape(ParticleShape shape) { shape_ = shape; }
    // The cone's half angle in degrees, 0-90.
    float ShapeAngle() const { return angle_; }
    void SetShapeAngle(float degrees);
    float ShapeRadius() const { return radius_; }
    void SetShapeRadius(float radius);
    // Where the shape sits in the object's own axes.
    glm::vec3 ShapeOffset() const { return offset_; }
    void SetShapeOffset(const glm::vec3& offset);
    int MaxParticles() const { return static_cast<int>(particles_.size()); }
    // Live particles beyond the new count are dropped.
    void SetMaxParticles(int count);
    engine::SimulationSpace SimulationSpace() const { return space_; }
    void SetSimulationSpace(engine::SimulationSpace space);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Each system has its own random sequence, so particles never disturb the game's.
    void SetRandomSeed(std::uint32_t seed) { rng_ = seed ? seed : 1u; }

    // Starts emitting from the beginning: the burst now, then the rate (again from the start of
    // the duration when already playing).
    void Play();
    // Ends emission; live particles run out their lives.
    void Stop() { playing_ = false; }
    // Emits `count` particles now, playing or not (not while disabled).
    void Emit(int count);
    void Clear() { count_ = 0; }
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(count_); }
    const Particle& GetParticle(int index) const { return particles_[static_cast<std::size_t>(index)]; }
    glm::vec3 ParticleWorldPosition(int index) const;
    glm::vec4 ParticleColor(int index) const;
    float ParticleSize(int index) const;

    // Ages, moves and emits for `dt` seconds.
    void Simulate(float dt);

    // Hooks simulation and drawing of every active system into the frame (after LateUpdate).
    // Call again after the engine's hooks are cleared.
    static void Install();
    static void SimulateAll(float dt);

    void OnActiveChanged(bool active) override;
    void OnDestroyComponent() override;

private:
    float Random01();
    void SpawnOne();
    void Submit();
    void Leave();

    float emissionRate_ = 10.0f;
    float lifetime_ = 5.0f;
    float startSpeed_ = 5.0f;
    float startSize_ = 1.0f;
    float endSizeScale_ = 1.0f;
    float speedSpread_ = 0.0f;
    bool loop_ = true;
    float duration_ = 5.0f;
    float playTime_ = 0.0f;
    int burst_ = 0;
    ParticleSprite sprite_ = ParticleSprite::Square;
    glm::vec4 startColor_{1.0f};
    glm::vec4 endColor_{1.0f};
    glm::vec3 gravity_{0.0f};
    ParticleShape shape_ = ParticleShape::Cone;
    float angle_ = 25.0f;
    float radius_ = 1.0f;
    glm::vec3 offset_{0.0f};
    engine::SimulationSpace space_ = engine::SimulationSpace::Local;
    bool playOnAwake_ = true;
    bool enabled_ = true;
    bool playing_ = false;
    float pending_ = 0.0f;
    std::uint32_t rng_;
    std::vector<Particle> particles_;
    std::vector<Billboard> billboards_;
    std::size_t count_ = 0;
    std::size_t slot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
