// Mouse-down picking: the part of Physics that reaches into the camera and the input.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
std::uint64_t pickingGeneration = 0;
}  // namespace

GameObject* Physics::PickFromRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                 int layerMask) {
    RaycastHit hit;
    if (!Raycast(origin, direction, maxDistance, layerMask, &hit)) return nullptr;
    Ref<GameObject> picked(hit.gameObject());
    // By index and through the handle: a callback may add components or destroy the object.
    for (std::size_t i = 0; picked && i < picked->Components().size(); ++i) {
        Component* c = picked->Components()[i].get();
        Behaviour* b = c->AsBehaviour();
        if (b && b->IsActiveAndEnabled()) Guard::Run("OnMouseDown", b, [b] { b->OnMouseDown(); });
    }
    return picked.Get();
}

GameObject* Physics::PickFromScreen(const glm::vec2& screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    return PickFromRay(ray.origin, ray.direction, camera->FarClipPlane(), static_cast<int>(camera->CullingMask()));
}

void Physics::InstallMousePicking() {
    const std::uint64_t mine = ++pickingGeneration;
    Engine::AddHook(FramePhase::AfterUpdate, [mine]() {
        // A press the UI took (a button over the scene) is not also a press on what lies behind.
        if (mine == pickingGeneration && Input::GetMouseButtonDown(0) && !Input::IsTouchClaimed(0)) {
            PickFromScreen(Input::MousePosition());
        }
    });
}

}  // namespace engine
