#pragma once

#include <glm/glm.hpp>

namespace engine {

// Queues a world-space line for this frame: every camera draws the queued lines over its scene
// (depth tested). The queue empties after each frame; dropped when headless.
void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color);

}  // namespace engine
