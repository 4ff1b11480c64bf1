/*
 * Answers whether a point lies in a listed zone by testing the zones until one matches. Zones
 * enter the shared list in Start and leave it through the scene unload hook.
 */
#include "world/NoJumpZone.h"

#include <algorithm>

#include "engine/core/World.h"

bool NoJumpZone::IsInNoJumpZone(const glm::vec3& position) {
    for (const auto& ref : _JumpZones) {
        const NoJumpZone* zone = ref.Get();
        if (zone && zone->IsVectorInZone(position)) return true;
    }
    return false;
}

void NoJumpZone::Start() {
    // A repeated Start must not list the zone twice.
    if (registered_) return;
    registered_ = true;
    cachedObject_ = gameObject();
    cachedTransform_ = transform();
    HookSceneUnload();
    _JumpZones.emplace_back(this);
}

void NoJumpZone::ReserveZones(std::size_t count) {
    HookSceneUnload();
    _JumpZones.reserve(count);
}

void NoJumpZone::HookSceneUnload() {
    // Shared by all zones, so the hook is added once however many start.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::World::Get().AddUnloadHook(&NoJumpZone::ForgetScene);
}

bool NoJumpZone::IsVectorInZone(const glm::vec3& position) const {
    const engine::GameObject* object = cachedObject_.Get();
    if (!object || !object->ActiveInHierarchy() || !cachedTransform_) return false;
    const glm::vec3 d = position - cachedTransform_->Position();
    // Comparing squares avoids a root: with Radius 2, a point 1.9 away gives 3.61 < 4.
    return glm::dot(d, d) < Radius * Radius;
}

void NoJumpZone::ForgetScene(int sceneId) {
    std::erase_if(_JumpZones, [sceneId](const engine::Ref<NoJumpZone>& ref) {
        const NoJumpZone* zone = ref.Get();
        // References whose zone is already gone are dropped too, whichever scene is unloading.
        return !zone || !zone->gameObject() || zone->gameObject()->SceneId() == sceneId;
    });
}
