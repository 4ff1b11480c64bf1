/*
 * Ties each collider type to the name and property setters that scene data uses, then installs
 * mouse picking. A shared helper registers a type with the two properties common to them and hands
 * back the builder, so each chain adds only what is particular to its shape.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
template <class T>
ComponentRegistry::Builder<T> RegisterCollider(const std::string& name) {
    auto builder = ComponentRegistry::Get().Register<T>(name);
    // `template` is needed because the builder's type depends on T: without it the `<` would parse
    // as less-than.
    builder.template Setter<bool>("isTrigger", &T::SetIsTrigger).template Setter<bool>("enabled", &T::SetEnabled);
    return builder;
}
}  // namespace

void RegisterPhysicsComponents() {
    RegisterCollider<BoxCollider>("BoxCollider").Setter("center", &BoxCollider::SetCenter).Setter("size", &BoxCollider::SetSize);
    RegisterCollider<SphereCollider>("SphereCollider")
        .Setter("center", &SphereCollider::SetCenter)
        .Setter("radius", &SphereCollider::SetRadius);
    RegisterCollider<CapsuleCollider>("CapsuleCollider")
        .Setter("center", &CapsuleCollider::SetCenter)
        .Setter("radius", &CapsuleCollider::SetRadius)
        .Setter("height", &CapsuleCollider::SetHeight)
        .Setter("direction", &CapsuleCollider::SetDirection);
    RegisterCollider<MeshCollider>("MeshCollider");
    // Calling this again does not pick twice: each install raises a generation number, and hooks
    // holding an older one do nothing.
    Physics::InstallMousePicking();
}

}  // namespace engine
