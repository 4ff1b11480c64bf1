#pragma once

#include <array>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"

// What the bot sees of the three lanes ahead of the runner: in each, the nearest thing the
// runner's own feet-level collision test would run into, and what it takes to get past it.
// It looks with the physics rays the runner uses, so it sees the track as the game builds it.
class BotSight {
public:
    enum class Threat { None, Jump, Slide, Wall };
    struct Lane {
        Threat threat = Threat::None;
        float distance = std::numeric_limits<float>::infinity();
    };

    static constexpr float LookAhead = 45.0f;
    // The highest obstacle top (above the feet) a jump clears.
    static constexpr float JumpableHeight = 0.9f;
    static constexpr int LaneCount = 3;

    BotSight();

    // Looks down every lane from the runner's feet.
    void Look(const glm::vec3& feet);
    const Lane& At(int lane) const { return lanes_[static_cast<std::size_t>(lane)]; }
    // The lane nearest a sideways position, and a lane's centre.
    static int LaneOf(float x);
    static float LaneX(int lane);

private:
    Lane LookDown(const glm::vec3& origin);
    // The nearest ramp on the lane that comes before `distance`, if any.
    bool RampBefore(const glm::vec3& origin, float distance);

    std::array<Lane, LaneCount> lanes_{};
    std::vector<engine::RaycastHit> hits_;
};
