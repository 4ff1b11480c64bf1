#include "world/LetterMaterial.h"

#include "engine/render/MeshRenderer.h"

engine::Material* LetterMaterial::letterMat() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->GetMaterial() : nullptr;
}
