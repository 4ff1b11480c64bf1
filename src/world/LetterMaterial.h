#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// On the daily word's letter pickup: the face that shows the letter. The daily task puts the
// current letter's picture on this face's material.
class LetterMaterial : public engine::Behaviour {
public:
    // The letter's material: the named face's own, so every letter on the track shows its own
    // picture. None when the face is not set.
    engine::Material* Material() const;

    // Set in the template: the object whose renderer draws the letter.
    engine::Ref<engine::MeshRenderer> letterMat;
};
