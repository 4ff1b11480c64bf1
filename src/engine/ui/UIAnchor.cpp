#include "engine/ui/UIAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace engine {

void UIAnchor::SetSideName(const std::string& name) {
    if (auto side = PivotFromName(name)) side_ = *side;
}

void UIAnchor::Apply() {
    const UIRoot* root = UIRoot::Of(transform()->Parent());
    if (!root) return;
    const glm::vec2 screen = root->VirtualSize();
    const glm::vec2 point = (PivotShare(side_) - glm::vec2(0.5f)) * screen + offset_;
    const glm::vec3 world = root->transform()->TransformPoint(glm::vec3(point, 0.0f));
    Transform* parent = transform()->Parent();
    glm::vec3 local = parent->InverseTransformPoint(world);
    local.z = transform()->LocalPosition().z;
    if (local != transform()->LocalPosition()) transform()->SetLocalPosition(local);
}

}  // namespace engine
