/*
 * Emits, moves and ages particles on the CPU, and works out their position, size and colour for
 * drawing. Live particles fill the front of a fixed array, from 0 to count_, and the rest is spare
 * room. Play and Simulate decide how many to emit, Emit enforces the capacity and SpawnOne fills
 * the next slot. Positions and velocities are stored in the current simulation space, so code that
 * reads them must look at space_ first.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Moves on with each system built, copies included, so systems start with different random
// sequences.
std::uint32_t nextSeed = 0x9E3779B9u;

struct Frame {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

Frame EmitterFrame(const Transform* t) {
    return t ? Frame{t->Position(), t->Rotation()} : Frame{};
}

// Setters pass the current value as fallback, so a negative, infinite or NaN input changes
// nothing.
float NonNegative(float v, float fallback) { return v >= 0.0f && std::isfinite(v) ? v : fallback; }

}  // namespace

ParticleSystem::ParticleSystem() : rng_(nextSeed += 0x6D2B79F5u) { SetMaxParticles(1000); }

// Copies the settings but not the live particles, the playing state or the random sequence. The
// list is kept by hand: a new setting must be added here or copies will have its default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      emissionRate_(other.emissionRate_),
      lifetime_(other.lifetime_),
      startSpeed_(other.startSpeed_),
      startSize_(other.startSize_),
      endSizeScale_(other.endSizeScale_),
      speedSpread_(other.speedSpread_),
      loop_(other.loop_),
      duration_(other.duration_),
      burst_(other.burst_),
      sprite_(other.sprite_),
      startColor_(other.startColor_),
      endColor_(other.endColor_),
      gravity_(other.gravity_),
      shape_(other.shape_),
      angle_(other.angle_),
      radius_(other.radius_),
      offset_(other.offset_),
      space_(other.space_),
      playOnAwake_(other.playOnAwake_),
      enabled_(other.enabled_),
      rng_(nextSeed += 0x6D2B79F5u) {
    SetMaxParticles(other.MaxParticles());
}

ParticleSystem::~ParticleSystem() { Leave(); }

void ParticleSystem::SetEmissionRate(float perSecond) { emissionRate_ = NonNegative(perSecond, emissionRate_); }
void ParticleSystem::SetStartLifetime(float seconds) { lifetime_ = NonNegative(seconds, lifetime_); }
void ParticleSystem::SetStartSpeed(float speed) {
    if (std::isfinite(speed)) startSpeed_ = speed;
}
void ParticleSystem::SetStartSize(float size) { startSize_ = NonNegative(size, startSize_); }
void ParticleSystem::SetEndSizeScale(float scale) { endSizeScale_ = NonNegative(scale, endSizeScale_); }
void ParticleSystem::SetSpeedSpread(float spread) {
    if (std::isfinite(spread)) speedSpread_ = std::clamp(spread, 0.0f, 1.0f);
}
void ParticleSystem::SetDuration(float seconds) { duration_ = NonNegative(seconds, duration_); }
void ParticleSystem::SetShapeOffset(const glm::vec3& offset) {
    if (std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(offset.z)) offset_ = offset;
}
void ParticleSystem::SetGravity(const glm::vec3& acceleration) {
    if (std::isfinite(acceleration.x) && std::isfinite(acceleration.y) && std::isfinite(acceleration.z)) {
        gravity_ = acceleration;
    }
}
void ParticleSystem::SetShapeAngle(float degrees) {
    if (std::isfinite(degrees)) angle_ = std::clamp(degrees, 0.0f, 90.0f);
}
void ParticleSystem::SetShapeRadius(float radius) { radius_ = NonNegative(radius, radius_); }

void ParticleSystem::SetMaxParticles(int count) {
    const std::size_t n = static_cast<std::size_t>(std::max(0, count));
    // The live count is cut before the arrays shrink, so it never exceeds their size. Both arrays
    // keep the same length.
    count_ = std::min(count_, n);
    particles_.resize(n);
    billboards_.resize(n);
}

void ParticleSystem::SetSimulationSpace(engine::SimulationSpace space) {
    // Converting particles that are already in the asked space would displace them.
    if (space == space_) return;
    // Live particles keep their place in the world.
    const Frame f = EmitterFrame(transform());
    for (std::size_t i = 0; i < count_; ++i) {
        Particle& p = particles_[i];
        if (space == engine::SimulationSpace::World) {
            p.position = f.position + f.rotation * p.position;
            // Velocities are turned but not shifted, being directions. With an unturned emitter at
            // x = 10, a local position of x = 1 becomes 11 while its velocity stays the same.
            p.velocity = f.rotation * p.velocity;
        } else {
            p.position = glm::inverse(f.rotation) * (p.position - f.position);
            p.velocity = glm::inverse(f.rotation) * p.velocity;
        }
    }
    space_ = space;
}

// xorshift32: small, fast and the same on every machine.
float ParticleSystem::Random01() {
    // The state must not be 0, since these shifts would keep it 0 for ever; SetRandomSeed replaces
    // 0 by 1.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and never
    // rounds up to 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    pending_ = 0.0f;
    // The burst joins particles still alive from before. While disabled, Emit drops it, though the
    // system still counts as playing.
    Emit(burst_);
}

void ParticleSystem::Emit(int count) {
    if (!enabled_) return;
    for (int i = 0; i < count && count_ < particles_.size(); ++i) SpawnOne();
}

// Needs a free slot, which Emit checks. The number and order of random draws decide what a seed
// produces, so adding or moving one changes every later particle.
void ParticleSystem::SpawnOne() {
    const float phi = glm::two_pi<float>() * Random01();
    glm::vec3 dir;
    glm::vec3 offset;
    if (shape_ == ParticleShape::Cone) {
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead
        // of crowding them at the axis. At 90 degrees it runs from 1 down to 0, a half sphere.
        const float cosTheta = 1.0f - Random01() * (1.0f - std::cos(glm::radians(angle_)));
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        dir = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
        // The root spreads starts evenly over the disc: a draw of 0.25 gives half the radius,
        // which encloses a quarter of the area. Sharing phi with the direction makes particles fly
        // outwards from the axis.
        const float rho = radius_ * std::sqrt(Random01());
        offset = {rho * std::cos(phi), rho * std::sin(phi), 0.0f};
    } else {
        // An even height between -1 and 1 gives even directions over the sphere.
        const float z = 2.0f * Random01() - 1.0f;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {ring * std::cos(phi), ring * std::sin(phi), z};
        // The cube root does the same for volume: a draw of 0.125 gives half the radius.
        offset = dir * (radius_ * std::cbrt(Random01()));
    }
    offset += offset_;
    // Speed 5 with spread 0.4 and a draw of 0.5 gives 4. Without spread no number is drawn.
    const float speed = speedSpread_ > 0.0f ? startSpeed_ * (1.0f - speedSpread_ * Random01()) : startSpeed_;
    Particle& p = particles_[count_++];
    p.age = 0.0f;
    p.lifetime = lifetime_;
    p.position = offset;
    p.velocity = dir * speed;
    // In world space the emitter's place is applied once, at birth, so later movement of the
    // object does not drag the particle along.
    if (space_ == engine::SimulationSpace::World) {
        const Frame f = EmitterFrame(transform());
        p.position = f.position + f.rotation * offset;
        p.velocity = f.rotation * p.velocity;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!enabled_ || !std::isfinite(dt) || dt <= 0.0f) return;
    // Gravity is a world direction, so in local space it is turned into the emitter's axes as they
    // are this step.
    const glm::vec3 pull =
        space_ == engine::SimulationSpace::World ? gravity_ : glm::inverse(EmitterFrame(transform()).rotation) * gravity_;
    for (std::size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and i stays put, so that one is still aged and
            // moved in this step. The order of particles is therefore not kept.
            p = particles_[--count_];
            continue;
        }
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    // A system that does not loop emits for its duration and no longer.
    float emitting = dt;
    if (!loop_) {
        // With a duration of 5, 4.9 seconds played and a step of 0.25, only 0.1 seconds emit.
        // Clearing playing_ below does not cancel that last share.
        emitting = std::min(dt, std::max(0.0f, duration_ - playTime_));
        playTime_ += dt;
        if (playTime_ >= duration_) playing_ = false;
    }
    // Fractions carry over: at 10 a second and steps of 0.016, each adds 0.16, and the seventh
    // reaches 1.12, emits one and keeps 0.12.
    pending_ += emissionRate_ * emitting;
    const float whole = std::floor(pending_);
    pending_ -= whole;
    // Emission follows the movement above, so new particles start at age 0 and first move in the
    // next step. The cap keeps the conversion to int in range.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(particles_.size()))));
}

// The index must lie below ParticleCount(); GetParticle does not check it.
glm::vec3 ParticleSystem::ParticleWorldPosition(int index) const {
    const glm::vec3 p = GetParticle(index).position;
    if (space_ == engine::SimulationSpace::World) return p;
    const Frame f = EmitterFrame(transform());
    return f.position + f.rotation * p;
}

float ParticleSystem::ParticleSize(int index) const {
    const Particle& p = GetParticle(index);
    // A lifetime of 0 counts as fully aged, which avoids dividing by it. Halfway through life,
    // start size 2 with end scale 0.5 gives 1.5.
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return startSize_ * glm::mix(1.0f, endSizeScale_, t);
}

glm::vec4 ParticleSystem::ParticleColor(int index) const {
    const Particle& p = GetParticle(index);
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    // Alpha is blended along with the colour.
    return glm::mix(startColor_, endColor_, t);
}

}  // namespace engine
