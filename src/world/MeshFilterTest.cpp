/*
 * Counts frame time and, once a second has passed, shows the mesh at the current index and steps
 * on, wrapping at the end.
 */
#include "world/MeshFilterTest.h"

#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

void MeshFilterTest::Update() {
    m_Timer += engine::Time::DeltaTime();
    if (m_Timer < 1.0f) return;
    m_Timer = 0.0f;
    if (m_MeshArray.empty()) return;
    // The index and list are public and may have changed since the last swap, so the range is
    // checked again.
    if (m_MeshArrayIndex < 0 || m_MeshArrayIndex >= static_cast<int>(m_MeshArray.size())) m_MeshArrayIndex = 0;
    engine::GameObject* base = m_baseSceneObject.Get();
    if (engine::MeshRenderer* renderer = base ? base->GetComponent<engine::MeshRenderer>() : nullptr) {
        renderer->SetMesh(m_MeshArray[static_cast<std::size_t>(m_MeshArrayIndex)]);
    }
    if (++m_MeshArrayIndex >= static_cast<int>(m_MeshArray.size())) m_MeshArrayIndex = 0;
}
