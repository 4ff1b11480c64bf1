#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Material;
class MeshRenderer;
}  // namespace engine

namespace engine::detail {

struct DrawItem {
    MeshRenderer* renderer;
    const Material* material;  // null: the default white material
    int queue;
    int order;
    float distance;
    unsigned sequence;  // the renderer's place in the drawn set, so ties keep one order
};

// What one camera draws, in order: by render queue, then sorting order, then opaque surfaces
// front to back (grouped by material) and transparent ones back to front. Renderers on layers
// the camera does not see, or wholly outside its view, are left out. The list keeps its memory
// from frame to frame.
class DrawList {
public:
    void Build(const Camera& camera);
    const std::vector<DrawItem>& Items() const { return items_; }

private:
    std::vector<DrawItem> items_;
};

// Whether a sphere is at least partly inside the view volume of this view-projection matrix.
bool SphereInView(const glm::mat4& viewProjection, const glm::vec3& center, float radius);

}  // namespace engine::detail
