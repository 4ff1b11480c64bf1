/*
 * Loads a texture on demand, trying the smaller variant first at quality level 0, and counts loads
 * against unloads.
 */
#include "foundation/util/SmartTexture2D.h"

#include "engine/render/Screen.h"

const std::shared_ptr<engine::Texture2D>& SmartTexture2D::Texture() {
    if (!m_BaseTex) LoadTexture();
    return m_BaseTex;
}

void SmartTexture2D::LoadTexture() {
    std::shared_ptr<engine::Texture2D> texture;
    if (engine::Screen::QualityLevel() == 0) texture = engine::Texture2D::Load(m_TexturePath + SDSuffix);
    if (texture) {
        SizeMultiplier = 2.0f;
    } else {
        // Reached at other quality levels, and when the variant was not found.
        texture = engine::Texture2D::Load(m_TexturePath);
    }
    m_BaseTex = std::move(texture);
    ++m_LoadedTextures;
}

void SmartTexture2D::Unload() {
    // Keeps a repeated Unload from lowering the count twice.
    if (!m_BaseTex) return;
    --m_LoadedTextures;
    m_BaseTex.reset();
}
