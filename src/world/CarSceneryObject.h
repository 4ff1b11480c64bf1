#pragma once

#include "world/ZKManagedSceneObject.h"

// One scenery car crossing its cell: its pooled model and its progress across, 0 to 1.
class CarSceneryObject {
public:
    ZKManagedSceneObject Mesh;
    float Speed = 1.0f;
    float Rotation = 0.0f;
    float Timer = 0.0f;
};
