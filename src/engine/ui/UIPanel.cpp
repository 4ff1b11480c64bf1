#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void UIPanel::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

UIPanel::Inherited UIPanel::Above(const Transform* from) {
    Inherited p;
    for (const Transform* t = from; t; t = t->Parent()) {
        if (const UIPanel* panel = t->gameObject()->GetComponent<UIPanel>()) {
            p.alpha *= panel->Alpha();
            p.depth += panel->Depth();
        }
    }
    return p;
}

void UIPanel::SetActiveRecursively(GameObject* object, bool active) {
    if (!object) return;
    // Children first when hiding and last when showing, so each object's own callbacks see a
    // settled hierarchy.
    if (active) object->SetActive(true);
    // A copy: callbacks run by SetActive may add or remove children.
    const std::vector<Transform*> children = object->transform()->Children();
    for (Transform* child : children) SetActiveRecursively(child->gameObject(), active);
    if (!active) object->SetActive(false);
}

}  // namespace engine
