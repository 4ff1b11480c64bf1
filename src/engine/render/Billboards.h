#pragma once

#include <cstddef>

#include <glm/glm.hpp>

namespace engine {

class Texture2D;

struct Billboard {
    glm::vec3 position;
    float size;
    glm::vec4 color;
};

// Queues camera-facing quads (alpha blended, unlit, `size` world units across, centred on the
// position) for this frame's render; every camera draws them after its transparent surfaces.
// The items are copied, so the caller may reuse its array at once. A null texture draws plain
// coloured squares. Dropped when headless; the queue empties after each frame.
void SubmitBillboards(const Billboard* items, std::size_t count, const Texture2D* texture);

}  // namespace engine
