#pragma once

#include <array>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
}

// What the bot sees of the three lanes ahead of the runner: in each, the nearest thing the
// runner's own feet-level collision test would run into, or the nearest stretch without street
// under it (water, a gap), and what it takes to get past it. It looks with physics rays as the
// runner does, so it sees the track as the game builds it.
class BotSight {
public:
    // Ramp: a ramp up onto a wall, which carries the runner over it; Wall: only another lane
    // gets past it; Drop: no street to land on.
    enum class Threat { None, Jump, Slide, Ramp, Wall, Drop };
    // The distance is from the runner's front; in the other lanes it is below 0 for what stands
    // beside the runner now.
    struct Lane {
        Threat threat = Threat::None;
        float distance = std::numeric_limits<float>::infinity();
    };

    static constexpr float LookAhead = 45.0f;
    // How far along the runner the other lanes are felt for what stands beside it.
    static constexpr float BesideLength = 3.0f;
    // The highest obstacle top (above the feet) a jump clears.
    static constexpr float JumpableHeight = 0.9f;
    static constexpr int LaneCount = 3;

    BotSight();

    // Where the street is felt for ahead of the runner: closely near it, so a jump can be made
    // at the edge of a gap, and further apart beyond.
    static constexpr std::array<float, 7> GroundProbes{1.5f, 3.0f, 5.0f, 8.0f, 12.0f, 16.0f, 20.0f};

    // Looks down every lane from the runner's feet; `groundY` is the street under the runner,
    // which obstacle heights are measured from; `lane` is the runner's.
    void Look(const glm::vec3& feet, float groundY, int lane);
    const Lane& At(int lane) const { return lanes_[static_cast<std::size_t>(lane)]; }
    // The lane nearest a sideways position, and a lane's centre.
    static int LaneOf(float x);
    static float LaneX(int lane);

private:
    Lane LookDown(const glm::vec3& origin, float groundY);
    // Whether something the runner would run into stands in the lane beside it now.
    bool Beside(const glm::vec3& feet);
    // The nearest point ahead on the lane with water or nothing under it, within `before`.
    float DropAhead(const glm::vec3& feet, float before) const;
    // The nearest ramp on the lane that comes before `distance`, if any.
    bool RampBefore(const glm::vec3& origin, float distance);

    std::array<Lane, LaneCount> lanes_{};
    std::vector<engine::RaycastHit> hits_;
    std::vector<engine::Collider*> touching_;
};
