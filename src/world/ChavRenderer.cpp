// A pedestrian's transform and renderer.
#include "engine/render/MeshRenderer.h"
#include "world/Chav.h"

void Chav::Awake() { Cached(); }

engine::Transform* Chav::Cached() {
    if (!_Transform) {
        _Transform = transform();
        m_Renderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    }
    return _Transform;
}

void Chav::SetObjectActive() {
    if (engine::MeshRenderer* r = m_Renderer.Get()) r->SetEnabled(true);
}

void Chav::SetObjectInactive() {
    if (engine::MeshRenderer* r = m_Renderer.Get()) r->SetEnabled(false);
}
