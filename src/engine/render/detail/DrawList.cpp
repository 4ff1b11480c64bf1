/*
 * Picks and orders the renderers for one camera. Build culls by layer and by bounding sphere,
 * records the sort keys of what remains, then sorts; it starts from an empty list, so the result
 * holds for the last camera given.
 */
#include "engine/render/detail/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine::detail {

namespace {
// Queues from AlphaTest on are sorted as transparent surfaces.
constexpr int kFirstBackToFrontQueue = 2500;
}  // namespace

// A point is inside when its clip x, y and z lie between -w and w, which gives two planes per
// axis. A sphere just outside a corner can still pass, which costs a needless draw but loses
// nothing visible.
bool SphereInView(const glm::mat4& m, const glm::vec3& c, float radius) {
    // The six planes of the view volume, straight from the rows of the matrix.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    const glm::vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (const glm::vec4& p : planes) {
        const float len = glm::length(glm::vec3(p));
        // A plane without a direction cannot be tested and would divide by zero.
        if (len <= 0.0f) continue;
        // Dividing by the length gives a true distance: with radius 2, a centre 3 units outside is
        // rejected and one 1 unit outside is kept.
        if ((glm::dot(glm::vec3(p), c) + p.w) / len < -radius) return false;
    }
    return true;
}

void DrawList::Build(const Camera& camera) {
    items_.clear();
    const glm::mat4 viewProjection = camera.ViewProjectionMatrix();
    const glm::mat4 view = camera.WorldToCameraMatrix();
    const glm::vec3 eye = camera.transform() ? camera.transform()->Position() : glm::vec3(0.0f);
    const bool byDepth = camera.EffectiveSortMode() == TransparencySortMode::Orthographic;
    unsigned sequence = 0;
    for (MeshRenderer* r : MeshRenderer::All()) {
        ++sequence;
        if (!r->IsDrawable() || !camera.SeesLayer(r->gameObject()->Layer())) continue;
        const Bounds b = r->WorldBounds();
        if (!SphereInView(viewProjection, b.center, glm::length(b.extents))) continue;
        const Material* m = r->SharedMaterial().get();
        // Depth along the view axis ignores sideways offset; the straight-line distance does not.
        const float distance = byDepth ? (view * glm::vec4(b.center, 1.0f)).z : glm::distance(eye, b.center);
        items_.push_back({r, m, m ? m->GetRenderQueue() : RenderQueue::Geometry, r->SortingOrder(), distance, sequence});
    }
    // std::sort with a total order: a stable sort would take a buffer from the heap every frame.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        if (a.queue >= kFirstBackToFrontQueue) {
            if (a.distance != b.distance) return a.distance > b.distance;
        } else {
            // The address serves just to bring equal materials together, saving state changes; the
            // order between materials means nothing.
            if (a.material != b.material) return a.material < b.material;
            if (a.distance != b.distance) return a.distance < b.distance;
        }
        return a.sequence < b.sequence;
    });
}

}  // namespace engine::detail
