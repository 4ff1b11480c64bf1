/*
 * Follows the letterMat reference to its renderer's material, or gives null.
 */
#include "world/LetterMaterial.h"

engine::Material* LetterMaterial::Material() const {
    engine::MeshRenderer* face = letterMat.Get();
    return face ? face->GetMaterial() : nullptr;
}
