#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

// A material whose main and light-map textures are loaded by resource path and shared with
// every other material that names the same path, counted so a texture goes when its last user
// lets it go.
class ZKSmartMaterial {
public:
    struct SmartTexture {
        std::shared_ptr<engine::Texture2D> Tex;
        int RefCount = 0;
    };
    static constexpr const char* LightMapProperty = "_LightMap";

    static inline bool UsingLightmaps = true;

    // The shared texture at the path, counted once more.
    static std::shared_ptr<engine::Texture2D> LoadTextureFromString(const std::string& path);
    // One user fewer; at none the texture is dropped.
    static void RemoveTextureByString(const std::string& path);
    static SmartTexture LoadNewTextureFromRes(const std::string& path);
    // The shared entries, for looking at; created on first use.
    static const std::map<std::string, SmartTexture>& CachedTextures() { return Cache(); }
    static void ClearCache() { m_CachedTextures.reset(); }

    void Load();
    void Unload();

    std::shared_ptr<engine::Material> Mat;
    std::string TexturePath;
    std::string LightmapTexturePath;
    std::string MatPath;
    int RefCount = 0;

private:
    static std::map<std::string, SmartTexture>& Cache();
    static inline std::unique_ptr<std::map<std::string, SmartTexture>> m_CachedTextures;
};
