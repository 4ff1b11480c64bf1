#include "menus/hud/ScalingScoreBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hud {

void ScalingScoreBar::ScaleIt() {
    engine::UISprite* center = BarCenter.Get();
    const engine::UIText* score = Score.Get();
    if (center == nullptr || score == nullptr) return;
    engine::Transform* middle = center->transform();
    glm::vec3 scale = middle->LocalScale();
    scale.x = static_cast<float>(score->Text().size()) + kCapRoom;
    middle->SetLocalScale(scale);
    engine::UISprite* left = BarLeft.Get();
    if (left == nullptr) return;
    // Twice the middle's half width from its origin: the caps meet the middle's far end when the
    // middle is pivoted on its near (right) end.
    const float extent = center->LocalRect().width * 0.5f * middle->LossyScale().x;
    glm::vec3 at = left->transform()->Position();
    at.x = middle->Position().x - 2.0f * extent;
    left->transform()->SetPosition(at);
}

}  // namespace hud
