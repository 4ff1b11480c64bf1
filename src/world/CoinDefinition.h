#pragma once

#include <vector>

#include <glm/vec3.hpp>

// A coin that would move along nodes like an obstacle. Kept with the coin records; nothing
// reads it yet.
struct CoinDefinition {
    std::vector<glm::vec3> PositionNodes;
    int NodeWrapMode = 1;
    float MovementSpeed = 0.0f;
    float ActivationDistance = 0.0f;
};
