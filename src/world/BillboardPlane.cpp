#include "world/BillboardPlane.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void BillboardPlane::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) CameraTransform = camera->transform();
    m_Transform = transform();
}

void BillboardPlane::Update() {
    if (!m_Transform) return;
    // The main camera may be replaced; a camera that is gone is looked for again.
    engine::Transform* cameraTransform = CameraTransform.Get();
    if (!cameraTransform) {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        CameraTransform = camera->transform();
        cameraTransform = camera->transform();
    }
    m_Transform->LookAt(cameraTransform->Position());
    m_Transform->Rotate(rotated ? glm::vec3(90.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 90.0f), false);
}
