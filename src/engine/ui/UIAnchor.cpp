/*
 * Turns a side of the root's virtual screen plus an offset into a local position under the
 * object's parent. The setters only clear placed_, so the next Update runs a full Apply. After
 * that, Update shifts the object only when the root's size differs from placedFor_.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace engine {

void UIAnchor::SetSide(UIPivot side) {
    side_ = side;
    placed_ = false;
}

void UIAnchor::SetSideName(const std::string& name) {
    if (auto side = PivotFromName(name)) SetSide(*side);
}

void UIAnchor::SetOffset(glm::vec2 offset) {
    offset_ = offset;
    placed_ = false;
}

// The anchored point, in the parent's space, for a screen of this size.
glm::vec3 UIAnchor::AnchorPoint(const UIRoot& root, glm::vec2 screen) const {
    // Measured from the screen's middle: on an 800 x 600 screen TopRight gives (0.5, 0.5) * size =
    // (400, 300), then the offset is added.
    const glm::vec2 point = (PivotShare(side_) - glm::vec2(0.5f)) * screen + offset_;
    const glm::vec3 world = root.transform()->TransformPoint(glm::vec3(point, 0.0f));
    return transform()->Parent()->InverseTransformPoint(world);
}

void UIAnchor::Apply() {
    const UIRoot* root = UIRoot::Of(transform()->Parent());
    if (!root) return;
    placedFor_ = root->VirtualSize();
    placed_ = true;
    glm::vec3 local = AnchorPoint(*root, placedFor_);
    // The anchor decides x and y; the object keeps its own z.
    local.z = transform()->LocalPosition().z;
    if (local != transform()->LocalPosition()) transform()->SetLocalPosition(local);
}

void UIAnchor::Update() {
    if (!placed_) return Apply();
    const UIRoot* root = UIRoot::Of(transform()->Parent());
    if (!root) return;
    const glm::vec2 screen = root->VirtualSize();
    if (screen == placedFor_) return;
    glm::vec3 shift = AnchorPoint(*root, screen) - AnchorPoint(*root, placedFor_);
    shift.z = 0.0f;
    placedFor_ = screen;
    transform()->SetLocalPosition(transform()->LocalPosition() + shift);
}

}  // namespace engine
