/*
 * Stores a material's settings by property name in three separate maps: colours, texture slots and
 * floats. Getters only look up and return a default for an unknown name, while setters create the
 * entry on first use. A texture, its offset and its scale share one slot per name.
 */
#include "engine/render/Material.h"

namespace engine {

glm::vec4 Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? glm::vec4(1.0f) : it->second;
}

void Material::SetColor(std::string_view name, const glm::vec4& color) {
    // The map's comparator lets find() take the string_view as it is, so a std::string is built
    // only for a new name.
    auto it = colors_.find(name);
    if (it == colors_.end()) {
        colors_.emplace(std::string(name), color);
    } else {
        it->second = color;
    }
}

const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

Material::TextureSlot& Material::Slot(std::string_view name) {
    auto it = textures_.find(name);
    // A new slot has no texture, offset 0 and scale 1, so an offset or scale can be set before its
    // texture.
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    return it->second;
}

const std::shared_ptr<Texture2D>& Material::GetTexture(std::string_view name) const {
    // The getter returns a reference, so the missing case needs an object that outlives the call.
    static const std::shared_ptr<Texture2D> none;
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->texture : none;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) { Slot(name).texture = std::move(texture); }

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->offset : glm::vec2(0.0f);
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) { Slot(name).offset = offset; }

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->scale : glm::vec2(1.0f);
}

void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) { Slot(name).scale = scale; }

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        floats_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool Material::HasProperty(std::string_view name) const {
    return colors_.count(name) || textures_.count(name) || floats_.count(name);
}

void Material::SetTransparent(bool transparent) {
    transparent_ = transparent;
    // Once SetRenderQueue() has been called, only the blend flag changes here, even if the queue
    // it set was the default 2000.
    if (queueSetByHand_) return;
    renderQueue_ = transparent ? RenderQueue::Transparent : RenderQueue::Geometry;
}

}  // namespace engine
