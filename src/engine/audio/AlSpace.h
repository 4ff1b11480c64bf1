#pragma once

#include <glm/glm.hpp>

namespace engine::al_space {

// The world is left-handed (+Z forward, +X right) and the sound library right-handed, so Z
// flips on the way in; without it left and right would swap.
inline glm::vec3 FromWorld(const glm::vec3& v) { return {v.x, v.y, -v.z}; }

}  // namespace engine::al_space
