#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// Marks the face of the daily-word letter pickup whose picture shows the letter: the material
// is this object's renderer's own, so changing it leaves every other pickup as it was.
class LetterMaterial : public engine::Component {
public:
    // None when the object has no renderer.
    engine::Material* letterMat();
};
