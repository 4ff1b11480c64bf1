#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "world/ResourcePaths.h"
#include "world/TemplateAsset.h"
#include "world/ZKManagedSceneObject.h"
#include "world/enCellDir.h"

class stCell;

// The dumper truck: a scripted obstacle placed at the start of a cell that waits for the runner
// to enter that cell, then drives ahead along seven nodes (four cells on, a short diagonal, a
// cell's length sideways) throwing trash behind it that lands in a puff of dust.
class KXTrashDumperManager : public engine::Behaviour {
public:
    static constexpr int NodeCount = 7;

    // One thrown prop on its arc.
    struct TrashObstacle {
        engine::Ref<engine::ParticleSystem> DustParticles;
        ZKManagedSceneObject ObstacleMesh;
        float YRotationSpin = 180.0f;
        float Speed = 1.0f;
        std::array<glm::vec3, 3> BezierControlPoints{};
        float time = 0.0f;
    };

    static inline engine::Ref<KXTrashDumperManager> m_Instance;

    KXTrashDumperManager();
    KXTrashDumperManager(const KXTrashDumperManager& other);

    void Awake() override;
    void OnDestroy() override;

    // Each does nothing without a manager in the scene.
    static void CreateDumper(stCell* cell);
    static void OnUpdate();
    static void Release();

    glm::vec3 PositionForNode(int index) const;
    glm::vec3 RotationForNode(int index) const;
    glm::vec3 ReOrient(const glm::vec3& v) const;
    glm::vec3 RotReOrient(const glm::vec3& v) const;
    bool HasTruck() const { return m_DumperSceneObject.GetSlot() != nullptr; }

    TemplateAsset DumperTemplate{ResourcePaths::DumperTruck};
    std::vector<TemplateAsset> TrashItemTemplates{TemplateAsset(ResourcePaths::DumperTrash[0]),
                                                  TemplateAsset(ResourcePaths::DumperTrash[1]),
                                                  TemplateAsset(ResourcePaths::DumperTrash[2])};
    engine::Ref<engine::ParticleSystem> DustParticles;
    ZKManagedSceneObject m_DumperSceneObject;
    bool m_HasHitPlayerCell = false;
    stCell* m_StartCell = nullptr;
    int m_CurrentNode = 1;
    std::vector<glm::vec3> PositionNodes;
    std::vector<glm::vec3> RotationNodes;
    float Speed = 6.6f;
    glm::vec3 m_AnimationPosition{0.0f};
    glm::vec3 m_AnimationRotation{0.0f};
    bool m_CanSpawnObstacle = true;
    std::vector<TrashObstacle> m_ObstacleObjects;

private:
    void Build(stCell* cell);
    void Step();
    void Drive(float dt);
    void UpdateTrash(TrashObstacle& trash, float dt);
    void _Release();
    engine::Routine SpawnObstacle();

    enCellDir startDirection_ = enCellDir::North;
    std::vector<const engine::GameObject*> trashTemplates_;
};
