/*
 * Finds out what lies ahead in each lane and how far off it is. For each lane Look first feels for
 * something beside the runner, then casts a ray forward for the nearest obstacle, then probes
 * downwards for missing street in front of that obstacle; the nearer of the two is stored in
 * lanes_, which At reads. Lanes lie along x and ahead is +z. The hit buffers are members so that
 * their storage is reused from look to look.
 */
#include "runner/BotSight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/state/GameConstants.h"
#include "runner/GamePlayer.h"
#include "runner/PlayerMovement.h"

namespace {

const glm::vec3 kForward(0.0f, 0.0f, 1.0f);
const glm::vec3 kDown(0.0f, -1.0f, 0.0f);
// How far above and below the runner's feet the street is felt for.
constexpr float kProbeAbove = 3.0f;
constexpr float kProbeDepth = 12.0f;

// Objects with these tags are looked past, so whatever stands behind them is reported instead.
bool Harmless(const engine::GameObject& object) {
    return object.CompareTag("HarmlessObstacle") || object.CompareTag("Spring");
}

}  // namespace

BotSight::BotSight() {
    hits_.reserve(32);
    touching_.reserve(32);
}

int BotSight::LaneOf(float x) {
    // A position of 0.6 times TiltRange rounds to 1 and gives lane 2, and 0.4 times gives the
    // middle lane 1. The clamp keeps a runner beyond the outer lanes in lane 0 or 2.
    const int lane = static_cast<int>(std::lround(x / GameConstants::TiltRange)) + 1;
    return std::clamp(lane, 0, LaneCount - 1);
}

float BotSight::LaneX(int lane) { return static_cast<float>(lane - 1) * GameConstants::TiltRange; }

void BotSight::Look(const glm::vec3& feet, float groundY, int runnerLane) {
    for (int lane = 0; lane < LaneCount; ++lane) {
        const glm::vec3 origin(LaneX(lane), feet.y + GamePlayer::PLAYER_RAY_OFFSET.y, feet.z);
        // A blocked neighbour lane is stored as a wall at -1 and not looked down any further. The
        // runner's own lane is left out of this test.
        if (lane != runnerLane && Beside(origin)) {
            lanes_[static_cast<std::size_t>(lane)] = {Threat::Wall, -1.0f};
            continue;
        }
        Lane seen = LookDown(origin, groundY);
        const float drop = DropAhead(glm::vec3(origin.x, feet.y, feet.z), seen.distance);
        if (drop < seen.distance) seen = {Threat::Drop, drop};
        lanes_[static_cast<std::size_t>(lane)] = seen;
    }
}

// Returns the distance of the first probe that fails, not the exact edge: a gap from 3.5 to 6 is
// reported at 5. With an obstacle at 6 only the probes at 1.5, 3 and 5 are made. Stopping at the
// first probe beyond it needs GroundProbes to stay in rising order.
float BotSight::DropAhead(const glm::vec3& feet, float before) const {
    for (const float ahead : GroundProbes) {
        if (ahead >= before) break;
        engine::RaycastHit ground;
        const glm::vec3 from = feet + glm::vec3(0.0f, kProbeAbove, ahead);
        if (!engine::Physics::Raycast(from, kDown, kProbeAbove + kProbeDepth, PlayerMovement::BreakableLayerMask, &ground)) {
            return ahead;
        }
        engine::GameObject* object = ground.gameObject();
        if (object != nullptr && object->CompareTag("Water")) return ahead;
    }
    return std::numeric_limits<float>::infinity();
}

BotSight::Lane BotSight::LookDown(const glm::vec3& origin, float groundY) {
    const std::size_t count =
        engine::Physics::RaycastAll(origin, kForward, LookAhead, GamePlayer::m_ForwardCollisionMask, hits_);
    // The first hit that counts decides the lane, so this relies on the hits being ordered from
    // near to far.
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
        } else if (collider->Bounds().Max().y - groundY <= JumpableHeight) {
            seen.threat = Threat::Jump;
        } else {
            seen.threat = RampBefore(origin, hit.distance) ? Threat::Ramp : Threat::Wall;
        }
        return seen;
    }
    return {};
}

bool BotSight::Beside(const glm::vec3& origin) {
    constexpr float radius = 0.4f;
    // Sphere centres at -1, -0.2, 0.6 and so on lie one diameter apart, so neighbouring spheres
    // touch and leave no stretch between them unfelt.
    for (float along = -1.0f; along <= BesideLength; along += 2.0f * radius) {
        const glm::vec3 at = origin + glm::vec3(0.0f, radius, along);
        const std::size_t count = engine::Physics::OverlapSphere(at, radius, GamePlayer::m_ForwardCollisionMask, touching_);
        for (std::size_t i = 0; i < count; ++i) {
            engine::Collider* collider = touching_[i];
            if (!collider->IsTrigger() && !Harmless(*collider->gameObject())) return true;
        }
    }
    return false;
}

bool BotSight::RampBefore(const glm::vec3& origin, float distance) {
    // Taking the ray offset off again brings the ray down to 0.02 above the feet, where it can
    // meet the low end of a ramp.
    const glm::vec3 low(origin.x, origin.y - GamePlayer::PLAYER_RAY_OFFSET.y + 0.02f, origin.z);
    engine::RaycastHit ramp;
    if (!engine::Physics::Raycast(low, kForward, distance, 1 << GamePlayer::RAMP_LAYER, &ramp)) return false;
    return ramp.distance < distance;
}
