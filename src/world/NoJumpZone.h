#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A ball on an obstacle inside which the runner may not jump. Every zone that has started is
// in one class-wide list; the list forgets the zones of a scene when that scene unloads.
class NoJumpZone : public engine::Behaviour {
public:
    // Whether any registered zone whose object is active holds the position.
    static bool IsInNoJumpZone(const glm::vec3& position);
    static const std::vector<engine::Ref<NoJumpZone>>& JumpZones() { return _JumpZones; }
    static void ClearZones() { _JumpZones.clear(); }
    // Room for this many zones, so the zones of pooled obstacles register without making any.
    static void ReserveZones(std::size_t count);

    void Start() override;
    // Strictly inside this zone's ball.
    bool IsVectorInZone(const glm::vec3& position) const;

    float Radius = 1.0f;

private:
    static void ForgetScene(int sceneId);
    static void HookSceneUnload();

    static inline std::vector<engine::Ref<NoJumpZone>> _JumpZones;
    engine::Ref<engine::GameObject> cachedObject_;
    engine::Transform* cachedTransform_ = nullptr;
    bool registered_ = false;
};
