#pragma once

namespace engine {

// Registers the colliders for scene and template files, each with "isTrigger" and "enabled":
// "BoxCollider": "center" [x,y,z], "size" [x,y,z].
// "SphereCollider": "center", "radius".
// "CapsuleCollider": "center", "radius", "height", "direction" (0 = X, 1 = Y, 2 = Z).
// "MeshCollider": its triangles come from the object's MeshRenderer.
// It also hooks mouse-down picking into the frame (Physics::InstallMousePicking).
void RegisterPhysicsComponents();

}  // namespace engine
