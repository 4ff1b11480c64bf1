#include "runner/BotSight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/state/GameConstants.h"
#include "runner/GamePlayer.h"

namespace {

const glm::vec3 kForward(0.0f, 0.0f, 1.0f);

bool Harmless(const engine::GameObject& object) {
    return object.CompareTag("HarmlessObstacle") || object.CompareTag("Spring");
}

}  // namespace

BotSight::BotSight() { hits_.reserve(32); }

int BotSight::LaneOf(float x) {
    const int lane = static_cast<int>(std::lround(x / GameConstants::TiltRange)) + 1;
    return std::clamp(lane, 0, LaneCount - 1);
}

float BotSight::LaneX(int lane) { return static_cast<float>(lane - 1) * GameConstants::TiltRange; }

void BotSight::Look(const glm::vec3& feet) {
    for (int lane = 0; lane < LaneCount; ++lane) {
        const glm::vec3 origin(LaneX(lane), feet.y + GamePlayer::PLAYER_RAY_OFFSET.y, feet.z);
        lanes_[static_cast<std::size_t>(lane)] = LookDown(origin);
    }
}

BotSight::Lane BotSight::LookDown(const glm::vec3& origin) {
    const std::size_t count =
        engine::Physics::RaycastAll(origin, kForward, LookAhead, GamePlayer::m_ForwardCollisionMask, hits_);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits_[i];
        engine::Collider* collider = hit.collider.Get();
        engine::GameObject* object = collider != nullptr ? collider->gameObject() : nullptr;
        if (object == nullptr || collider->IsTrigger() || Harmless(*object)) continue;
        engine::Transform* parent = object->transform()->Parent();
        const bool pipe = parent != nullptr && parent->gameObject()->CompareTag("Pipe");
        Lane seen;
        seen.distance = hit.distance;
        if (pipe || object->Layer() == GamePlayer::SLIDABLE_LAYER) {
            seen.threat = Threat::Slide;
        } else if (collider->Bounds().Max().y - (origin.y - GamePlayer::PLAYER_RAY_OFFSET.y) <= JumpableHeight) {
            seen.threat = Threat::Jump;
        } else {
            // A ramp in front of a wall carries the runner up onto it.
            seen.threat = RampBefore(origin, hit.distance) ? Threat::None : Threat::Wall;
        }
        return seen;
    }
    return {};
}

bool BotSight::RampBefore(const glm::vec3& origin, float distance) {
    const glm::vec3 low(origin.x, origin.y - GamePlayer::PLAYER_RAY_OFFSET.y + 0.02f, origin.z);
    engine::RaycastHit ramp;
    if (!engine::Physics::Raycast(low, kForward, distance, 1 << GamePlayer::RAMP_LAYER, &ramp)) return false;
    return ramp.distance < distance;
}
