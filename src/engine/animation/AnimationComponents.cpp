/*
 * Ties the keys that scene and template files use to the setters of two components, then hooks
 * both components into the frame. Values from a file go through the same setters as values set
 * from code, so the range checks there apply to both. The keys are part of the file format:
 * renaming one breaks the files that use it, while a setter can be renamed freely.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
    auto& registry = ComponentRegistry::Get();
    registry.Register<Animation>("Animation")
        .Setter("clips", &Animation::SetClipList)
        .Setter("playAutomatically", &Animation::SetPlayAutomatically)
        .Setter("clip", &Animation::SetClip);
    // Some keys are shorter than their setters' names: "lifetime" reaches SetStartLifetime,
    // "burst" SetBurstCount and "angle" SetShapeAngle.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Setter("emissionRate", &ParticleSystem::SetEmissionRate)
        .Setter("lifetime", &ParticleSystem::SetStartLifetime)
        .Setter("startSpeed", &ParticleSystem::SetStartSpeed)
        .Setter("startSize", &ParticleSystem::SetStartSize)
        .Setter("endSizeScale", &ParticleSystem::SetEndSizeScale)
        .Setter("speedSpread", &ParticleSystem::SetSpeedSpread)
        .Setter("loop", &ParticleSystem::SetLoop)
        .Setter("duration", &ParticleSystem::SetDuration)
        .Setter("burst", &ParticleSystem::SetBurstCount)
        .Setter("sprite", &ParticleSystem::SetSprite)
        .Setter("offset", &ParticleSystem::SetShapeOffset)
        .Setter("startColor", &ParticleSystem::SetStartColor)
        .Setter("endColor", &ParticleSystem::SetEndColor)
        .Setter("gravity", &ParticleSystem::SetGravity)
        .Setter("shape", &ParticleSystem::SetShape)
        .Setter("angle", &ParticleSystem::SetShapeAngle)
        .Setter("radius", &ParticleSystem::SetShapeRadius)
        .Setter("maxParticles", &ParticleSystem::SetMaxParticles)
        .Setter("simulationSpace", &ParticleSystem::SetSimulationSpace)
        .Setter("playOnAwake", &ParticleSystem::SetPlayOnAwake)
        .Setter("enabled", &ParticleSystem::SetEnabled);
    // Registering only makes the components loadable; without these hooks they would not advance
    // with the frame.
    Animation::Install();
    ParticleSystem::Install();
}

}  // namespace engine
