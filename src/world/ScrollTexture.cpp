/*
 * Advances a wrapped texture offset by speed times frame time and writes it to the material's v
 * offset.
 */
#include "world/ScrollTexture.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/time/Time.h"

void ScrollTexture::Update() {
    offset = std::fmod(offset + engine::Time::DeltaTime() * scrollSpeed, 1.0f);
    // fmod keeps the sign of its first operand, so scrolling backwards can give -0.25, which
    // becomes 0.75 here.
    if (offset < 0.0f) offset += 1.0f;
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) renderer = GetComponent<engine::MeshRenderer>();
    if (renderer) {
        if (engine::Material* material = renderer->GetMaterial()) material->SetTextureOffset("_MainTex", {0.0f, offset});
    }
}
