#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "world/KXObstacleType.h"

// One obstacle of a tile as the tiles file describes it: its kind, the nodes it moves and turns
// through, and the death animation and sounds a hit on it plays. Built by the tile loader and
// shared, read-only, by every obstacle placed from the same tile.
class KXObstacleDefinition {
public:
    enum class AnimationType : int { HIT_LARGE = 0, HIT_MOVING = 1, HIT_DUCK = 2, HIT_JUMP = 3, DEFAULT = 4, HIT_BANANA = 5, SWIM = 6 };
    enum class HitSound : int { DEFAULT = 0, HIT_BUS = 1, HIT_WOOD = 2, HIT_SIGN = 3 };
    enum class IdleSound : int { DEFAULT = 0, BUS_STATIONARY = 1, BUS_MOVING = 2 };

    // Wrap modes of the node motion, numbered as the animation wrap modes are.
    static constexpr int WrapOnce = 1;
    static constexpr int WrapLoop = 2;
    static constexpr int WrapPingPong = 4;

    KXObstacleType Type = KXObstacleType::BUS;
    // Relative to the cell, for a cell facing North; node 0 is where the obstacle stands.
    std::vector<glm::vec3> PositionNodes;
    // Euler angles in degrees; may be empty.
    std::vector<glm::vec3> RotationNodes;
    int NodeWrapMode = WrapOnce;
    float MovementSpeed = 0.0f;
    float RotationSpeed = 1.0f;
    float MovementActivationDistance = 0.0f;
    float RotationActivationDistance = 0.0f;
    // Coins that ride on the obstacle, relative to it.
    std::vector<glm::vec3> CoinLocations;
    // DEFAULT leaves the template's own death animation and sounds in force.
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
};
