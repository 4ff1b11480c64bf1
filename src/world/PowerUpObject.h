#pragma once

#include "world/PowerUpType.h"
#include "world/ZKManagedSceneObject.h"

// A pickup placed on a cell: its pooled instance and its kind.
class PowerUpObject {
public:
    PowerUpObject(ZKManagedSceneObject _mesh, PowerUpType _type) : mesh(std::move(_mesh)), type(_type) {}

    // Hands the instance back to its pool; nothing when it has none.
    void Release();

    ZKManagedSceneObject mesh;
    PowerUpType type;
};
