#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

// Scrolls its renderer's main texture along v, such as running water or a sign's lights.
class ScrollTexture : public engine::Behaviour {
public:
    void Update() override;

    float scrollSpeed = 50.0f;
    // Kept within [0, 1) so it never loses precision.
    float offset = 0.0f;
    engine::Ref<engine::MeshRenderer> meshRenderer;
};
