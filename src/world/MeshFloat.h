#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Bobs its object gently up and down under its parent, starting two seconds after it shows.
class MeshFloat : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Transform* m_MeshTransform = nullptr;
    glm::vec3 m_Position{0.0f};
    float m_ActiveTime = 0.0f;
    float yOffset = 0.0f;
};
