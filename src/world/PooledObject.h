#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

// Put on a pooled template: each instance keeps its own object, its transform and the mesh
// renderers of its tree from the moment it is made, so whoever switches its looks need not
// search for them.
class PooledObject : public engine::Behaviour {
public:
    void Awake() override;

    engine::Ref<engine::GameObject> m_CachedSceneObject;
    engine::Ref<engine::Transform> m_CachedTransform;
    std::vector<engine::Ref<engine::MeshRenderer>> m_MeshRenderers;
};
