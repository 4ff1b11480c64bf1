#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The main camera's follow behaviour. Each frame, after everything else has moved, it either
// glides to a pose set with SetLerp (a one-second move, during which the run counts as a cut
// scene) or rides behind its target at a damped distance and yaw and looks at it.
class csSmoothFollow : public engine::Behaviour {
public:
    static constexpr float kGlideSeconds = 1.0f;

    void Start() override;
    void LateUpdate() override;

    // Follow and look at this transform from now on.
    void SetNewTarget(engine::Transform* newTarget) { target = newTarget; }
    // Glides from the camera's pose now to this position and rotation (Euler degrees) over one
    // second, cancelling any other move of the camera under way.
    void SetLerp(const glm::vec3& position, const glm::vec3& eulerDegrees);
    void ForceToPosition(const glm::vec3& position);
    bool Lerping() const { return lerping; }

    engine::Ref<engine::Transform> target;
    float TargetDistance = 0.6f;
    float m_Distance = 0.6f;
    float height = 5.0f;
    float rotationDamping = 3.0f;
    float distanceDamping = 5.0f;
    float MaxDistance = 6.0f;

private:
    void Follow(engine::Transform& own, engine::Transform& followed);

    engine::Transform* m_Transform = nullptr;
    glm::vec3 m_TempPosition{0.0f};
    bool lerping = false;
    glm::vec3 lerpPos{0.0f};
    glm::quat lerpRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startLerpPos{0.0f};
    glm::quat startLerpRot{1.0f, 0.0f, 0.0f, 0.0f};
    float lerpTime = 0.0f;
};
