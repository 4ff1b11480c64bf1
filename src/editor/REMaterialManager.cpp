/*
 * Swaps the materials of a model for flat ones that keep its textures. SetAllChildRenderersBasic
 * walks the renderers, takes the main texture from each one's current material and asks the getter
 * of the wanted look for a replacement. The getters share Get, which looks the texture up in that
 * look's own list and builds a material on the first request. Since the new material carries the
 * same main texture, a model can be switched to another look later by a second call.
 */
#include "editor/REMaterialManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

REMaterialManager& REMaterialManager::Instance() {
    static REMaterialManager instance;
    return instance;
}

// The list is keyed by texture alone, so `list` and `look` must belong together; a wrong pair
// would hand out materials of another look. The three public getters keep that pairing.
std::shared_ptr<engine::Material> REMaterialManager::Get(MaterialList& list, Look look,
                                                         const std::shared_ptr<engine::Texture2D>& tex) {
    // Returning early also keeps a null key out of the list.
    if (!tex) return nullptr;
    if (const auto found = list.find(tex); found != list.end()) return found->second;
    auto material = std::make_shared<engine::Material>();
    material->SetUnlit(true);
    switch (look) {
        case Look::Basic: material->SetName("Mobile/Unlit (Supports Lightmap)"); break;
        case Look::SemiAlpha:
            // Drawn before the other see-through surfaces, as cut-outs are.
            material->SetName("Editor/REUnlitAlpha");
            material->SetTransparent(true);
            material->SetRenderQueue(engine::RenderQueue::AlphaTest);
            break;
        case Look::Alpha:
            material->SetName("Mobile/Particles/Alpha Blended");
            material->SetTransparent(true);
            material->SetDoubleSided(true);
            break;
    }
    material->SetMainTexture(tex);
    // Stored once fully set up. The map shares ownership of texture and material, so both outlive
    // the models that use them.
    list.emplace(tex, material);
    return material;
}

std::shared_ptr<engine::Material> REMaterialManager::GetBasicMaterial(const std::shared_ptr<engine::Texture2D>& tex) {
    return Get(m_MaterialList, Look::Basic, tex);
}

std::shared_ptr<engine::Material> REMaterialManager::GetSemiAlphaMaterial(
    const std::shared_ptr<engine::Texture2D>& tex) {
    return Get(m_SemiAlphaMaterialList, Look::SemiAlpha, tex);
}

std::shared_ptr<engine::Material> REMaterialManager::GetBasicAlphaMaterial(
    const std::shared_ptr<engine::Texture2D>& tex) {
    return Get(m_AlphaMaterialList, Look::Alpha, tex);
}

void REMaterialManager::SetAllChildRenderersBasic(engine::GameObject* obj, bool alpha, bool semi) {
    if (!obj) return;
    for (engine::MeshRenderer* renderer : obj->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const std::shared_ptr<engine::Material>& material = renderer->SharedMaterial();
        if (!material) continue;
        // The texture is copied out before the renderer's material is replaced, so it does not
        // depend on the old material staying alive.
        const std::shared_ptr<engine::Texture2D> tex = material->MainTexture();
        if (!alpha) {
            renderer->SetSharedMaterial(GetBasicMaterial(tex));
        } else if (semi) {
            renderer->SetSharedMaterial(GetSemiAlphaMaterial(tex));
        } else {
            renderer->SetSharedMaterial(GetBasicAlphaMaterial(tex));
        }
    }
}
