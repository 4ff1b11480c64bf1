/*
 * Looks up the object and transform through the weak collider handle on each call, so both read as
 * null once the collider is gone.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    const Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    GameObject* o = gameObject();
    return o ? o->transform() : nullptr;
}

}  // namespace engine
