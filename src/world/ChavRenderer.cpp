// A pedestrian's transform and renderer.
#include "engine/render/MeshRenderer.h"
#include "world/Chav.h"

void Chav::Awake() { Cached(); }

// Looks the parts up on first use, so it works even before Awake. A set _Transform marks the
// search as done, which keeps renderers from being listed twice.
engine::Transform* Chav::Cached() {
    if (!_Transform) {
        _Transform = transform();
        m_Renderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
        for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            m_Renderers.emplace_back(r);
        }
    }
    return _Transform;
}

void Chav::SetObjectActive() { ShowParts(true); }

void Chav::SetObjectInactive() { ShowParts(false); }

void Chav::ShowParts(bool shown) {
    // Reads the list Cached fills, so Cached must have run first.
    for (const auto& ref : m_Renderers) {
        if (engine::MeshRenderer* r = ref.Get()) r->SetEnabled(shown);
    }
}
