/*
 * Shares textures between materials through one map keyed by path, whose entries count their
 * users. Load takes a count only where the material has no texture yet, and Unload empties the
 * material and gives counts back, so the two belong in pairs.
 */
#include "world/ZKSmartMaterial.h"

#include "foundation/util/ZKDebug.h"

std::map<std::string, ZKSmartMaterial::SmartTexture>& ZKSmartMaterial::Cache() {
    if (!m_CachedTextures) m_CachedTextures = std::make_unique<std::map<std::string, SmartTexture>>();
    return *m_CachedTextures;
}

ZKSmartMaterial::SmartTexture ZKSmartMaterial::LoadNewTextureFromRes(const std::string& path) {
    SmartTexture entry;
    entry.Tex = engine::Texture2D::Load(path);
    if (!entry.Tex) ZKDebug::LogError("ZKSmartMaterial: Problem loading texture from path: " + path);
    return entry;
}

std::shared_ptr<engine::Texture2D> ZKSmartMaterial::LoadTextureFromString(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    // A path that fails to load gets an entry too, with a null texture, and is not read again
    // while that entry lasts.
    if (it == cache.end()) it = cache.emplace(path, LoadNewTextureFromRes(path)).first;
    ++it->second.RefCount;
    return it->second.Tex;
}

void ZKSmartMaterial::RemoveTextureByString(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it == cache.end()) return;
    // With two users the count goes from 2 to 1 and the entry stays; the second removal reaches 0
    // and erases it.
    if (--it->second.RefCount <= 0) cache.erase(it);
}

void ZKSmartMaterial::Load() {
    if (!Mat) return;
    if (!Mat->MainTexture()) Mat->SetMainTexture(LoadTextureFromString(TexturePath));
    if (!LightmapTexturePath.empty() && !Mat->GetTexture(LightMapProperty) && UsingLightmaps) {
        Mat->SetTexture(LightMapProperty, LoadTextureFromString(LightmapTexturePath));
    }
}

void ZKSmartMaterial::Unload() {
    if (!Mat) {
        ZKDebug::LogError("Problem Unloading texture: " + TexturePath);
        return;
    }
    RemoveTextureByString(TexturePath);
    Mat->SetMainTexture(nullptr);
    if (!LightmapTexturePath.empty()) {
        Mat->SetTexture(LightMapProperty, nullptr);
        RemoveTextureByString(LightmapTexturePath);
    }
}
