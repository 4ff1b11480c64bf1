#pragma once

#include <map>
#include <memory>

namespace engine {
class GameObject;
class Material;
class Texture2D;
}  // namespace engine

// Plain, unlit looks for editor models: every renderer below an object can be given a material
// that shows its texture with one of three looks (opaque, semi-transparent, alpha-blended), one
// material per texture and look, so models sharing a texture share it. Materials stay for the
// life of the program.
class REMaterialManager {
public:
    static REMaterialManager& Instance();

    // None without a texture.
    std::shared_ptr<engine::Material> GetBasicMaterial(const std::shared_ptr<engine::Texture2D>& tex);
    std::shared_ptr<engine::Material> GetSemiAlphaMaterial(const std::shared_ptr<engine::Texture2D>& tex);
    std::shared_ptr<engine::Material> GetBasicAlphaMaterial(const std::shared_ptr<engine::Texture2D>& tex);

    // Every renderer on and below `obj` (inactive ones too) that has a material gets the look's
    // material for its main texture: basic, or with `alpha` the alpha-blended one, or with
    // `alpha` and `semi` the semi-transparent one.
    void SetAllChildRenderersBasic(engine::GameObject* obj, bool alpha = false, bool semi = false);

private:
    using MaterialList = std::map<std::shared_ptr<engine::Texture2D>, std::shared_ptr<engine::Material>>;
    enum class Look { Basic, SemiAlpha, Alpha };
    std::shared_ptr<engine::Material> Get(MaterialList& list, Look look, const std::shared_ptr<engine::Texture2D>& tex);

    MaterialList m_MaterialList;
    MaterialList m_SemiAlphaMaterialList;
    MaterialList m_AlphaMaterialList;
};
