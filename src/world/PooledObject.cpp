#include "world/PooledObject.h"

#include "engine/core/GameObject.h"

void PooledObject::Awake() {
    if (!m_CachedSceneObject) m_CachedSceneObject = gameObject();
    if (!m_CachedTransform) m_CachedTransform = transform();
    // Parts switched off in the template belong to the instance too.
    m_MeshRenderers.clear();
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        m_MeshRenderers.emplace_back(renderer);
    }
}
