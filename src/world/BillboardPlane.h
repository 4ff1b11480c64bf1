#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A flat picture that always faces the main camera.
class BillboardPlane : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> CameraTransform;
    engine::Transform* m_Transform = nullptr;
    // Planes face up along their normal: stood up about x, or else turned about z.
    bool rotated = true;
};
