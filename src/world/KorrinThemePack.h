#pragma once

#include <array>
#include <string>

#include <glm/vec4.hpp>

#include "world/HolderFields.h"
#include "world/ResourcePaths.h"

// A theme's sky, read from a JSON text resource by path: the gradient colours, the ambient
// light and the fog, each optional (what a file leaves out keeps the look there is).
class ThemeSky {
public:
    ThemeSky() = default;
    explicit ThemeSky(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    // Applies the sky to the scene's render settings; a missing or unreadable file logs one
    // error line and changes nothing.
    bool Apply() const;

private:
    std::string path_;
};

template <>
struct engine::FieldTraits<ThemeSky> {
    static void Read(ThemeSky& out, const nlohmann::json& j, const engine::FieldContext& ctx);
};

// The theme's look that the track applies whenever it is (re)built.
class KorrinThemePack {
public:
    ThemeSky SkyboxMaterial{ResourcePaths::NewYorkSky};

    static constexpr std::array<HolderField<KorrinThemePack, ThemeSky>, 1> Fields{{
        {"SkyboxMaterial", &KorrinThemePack::SkyboxMaterial},
    }};
};

template <>
struct engine::FieldTraits<KorrinThemePack> {
    static void Read(KorrinThemePack& out, const nlohmann::json& j, const engine::FieldContext& ctx) {
        ReadHolderFields<KorrinThemePack, ThemeSky>(out, KorrinThemePack::Fields, j, ctx);
    }
};
