#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/ZKManagedSceneObject.h"
#include "world/enCellDir.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

// A pedestrian on a cell: walks against the run and, once smashed, flies off shrinking. Its
// object comes from the pools; its shadow blob is pooled too.
class Chav : public engine::Behaviour {
public:
    static constexpr float Speed = 1.0f;
    static constexpr float SmashSpeed = 7.0f;
    static constexpr float InitialSmashYSpeed = 2.0f;
    static constexpr float SmashYGravity = 2.0f;
    static constexpr float LaneOffset = 0.27f;

    void Awake() override;

    glm::vec3 Position() const { return _Position; }
    void SetPosition(const glm::vec3& p);
    // Puts the figure in play on a cell at p, facing the cell's direction, at slot 0 to 4 (fifths
    // of the cell from its start).
    void OnStart(const glm::vec3& p, enCellDir direction, int slot);
    void OnUpdate(float /*deltaTime*/) {}
    void UpdateWalkingPosition(float t);
    void UpdateSmashedPosition(float t);
    void UpdateSmashedSize(float t);
    void SetInactiveAfterSmash();
    void SetShadowAtChavPosition();
    void SetShadowOffscreen();
    void SetObjectActive();
    void SetObjectInactive();

    bool ChavActive = false;
    float m_SmashTime = 0.0f;
    float m_SmashScale = 1.0f;
    glm::vec3 m_CurrentScale{0.0f};
    int index = 0;
    float SmashYSpeed = InitialSmashYSpeed;
    glm::vec3 _Position{0.0f};
    engine::Transform* _Transform = nullptr;
    enCellDir Direction = enCellDir::North;
    bool Smashed = false;
    bool AttackAnimationApplied = false;
    float RandomSmashDirection = 0.0f;
    const engine::GameObject* ShadowTemplate = nullptr;
    ZKManagedSceneObject m_ShadowObject;
    engine::Transform* m_ShadowTransform = nullptr;
    // The first renderer of the figure, and every one: a figure is built of many parts, and
    // switching it off or on switches them all.
    engine::Ref<engine::MeshRenderer> m_Renderer;
    std::vector<engine::Ref<engine::MeshRenderer>> m_Renderers;

private:
    engine::Transform* Cached();
    void ShowParts(bool shown);
};
