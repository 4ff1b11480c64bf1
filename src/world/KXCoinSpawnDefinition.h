#pragma once

#include <glm/vec3.hpp>

// Where an obstacle could put out coins, and how. Kept with the obstacle records; nothing reads
// it yet.
struct KXCoinSpawnDefinition {
    bool Curved = false;
    bool Diagonal = false;
    glm::vec3 StartLocation{0.0f};
    float SpawnChance = 100.0f;
};
