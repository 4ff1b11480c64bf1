#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

// A texture loaded by resource path the first time it is wanted. At the lowest quality level it
// prefers a half-size variant stored beside it under the same path + "-sd", and says so through
// SizeMultiplier (2), so whoever draws it can scale it back up.
class SmartTexture2D {
public:
    static constexpr const char* SDSuffix = "-sd";

    SmartTexture2D() = default;
    explicit SmartTexture2D(std::string texturePath) : m_TexturePath(std::move(texturePath)) {}

    // Loads on first read; a path that holds no texture leaves it none and is tried again on
    // the next read.
    const std::shared_ptr<engine::Texture2D>& Texture();
    void LoadTexture();
    // Lets the texture go (the store frees it once nothing else holds it).
    void Unload();

    const std::string& TexturePath() const { return m_TexturePath; }
    float SizeMultiplier = 1.0f;

    // Loads minus unloads over every instance; a load that found nothing counts too.
    static int LoadedTextures() { return m_LoadedTextures; }
    static void ResetCountForTests() { m_LoadedTextures = 0; }

private:
    static inline int m_LoadedTextures = 0;
    std::shared_ptr<engine::Texture2D> m_BaseTex;
    std::string m_TexturePath;
};
