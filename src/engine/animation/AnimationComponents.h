#pragma once

namespace engine {

// Registers for scene and template files:
// "Animation": "clips" [resource paths of clip files], "playAutomatically", "clip" (the
//   default clip's name or path), "enabled".
// "ParticleSystem": "emissionRate", "lifetime", "startSpeed", "startSize", "startColor" and
//   "endColor" [r,g,b,a], "gravity" [x,y,z], "shape" ("cone" | "sphere"), "angle", "radius",
//   "maxParticles", "simulationSpace" ("local" | "world"), "playOnAwake", "enabled".
// It also hooks their stepping into the frame (Animation::Install, ParticleSystem::Install).
void RegisterAnimationComponents();

}  // namespace engine
