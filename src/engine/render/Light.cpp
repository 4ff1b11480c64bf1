/*
 * Keeps the active lights in a shared list, which they join on activation and leave on
 * deactivation or destruction. The light in use is found by walking that list in order and taking
 * the first enabled one.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/detail/ActiveList.h"

namespace engine {

namespace {
using Lights = detail::ActiveList<Light>;
}

// activePlace_ is not copied, so the copy starts at -1, outside the list.
Light::Light(const Light& o) : Component(o), color_(o.color_), intensity_(o.intensity_), enabled_(o.enabled_) {}

Light::~Light() { Unregister(); }

Light* Light::Main() {
    for (Light* l : Lights::Items()) {
        if (l->enabled_) return l;
    }
    return nullptr;
}

glm::vec3 Light::Direction() const {
    const Transform* t = transform();
    return t ? glm::normalize(t->Forward()) : glm::vec3(0, 0, 1);
}

void Light::OnActiveChanged(bool active) {
    if (active) {
        Lights::Join(this);
    } else {
        Unregister();
    }
}

void Light::OnDestroyComponent() { Unregister(); }

void Light::Unregister() { Lights::Leave(this); }

}  // namespace engine
