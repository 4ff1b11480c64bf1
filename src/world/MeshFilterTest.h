#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

// Swaps its object's mesh once a second through a list, for trying models out in a scene.
class MeshFilterTest : public engine::Behaviour {
public:
    void Update() override;

    engine::Ref<engine::GameObject> m_baseSceneObject;
    std::vector<std::shared_ptr<engine::Mesh>> m_MeshArray;
    int m_MeshArrayIndex = 0;
    float m_Timer = 0.0f;
};
