/*
 * Copies the UI camera's orthographic size to the camera on this object, and does nothing while
 * either camera is missing.
 */
#include "menus/widgets/MenuModelCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"

void MenuModelCamera::Follow() {
    engine::Camera* own = gameObject()->GetComponent<engine::Camera>();
    const engine::UIRoot* root = engine::UIRoot::Of(transform());
    const engine::Camera* ui = root != nullptr ? root->UiCamera() : nullptr;
    if (own == nullptr || ui == nullptr) return;
    own->SetOrthographic(true);
    own->SetOrthographicSize(ui->OrthographicSize());
    // One above the UI camera's depth, so this camera draws later.
    own->SetDepth(ui->Depth() + 1.0f);
}
