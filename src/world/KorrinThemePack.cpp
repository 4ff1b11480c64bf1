/*
 * Turns a JSON sky resource into render settings. The field reader only stores the path; the
 * resource is asked for when Apply runs, so a bad path shows up there. ApplySky calls a setter
 * only when its key holds a usable value, so one bad key is skipped without a log line and the
 * others still take effect.
 */
#include "world/KorrinThemePack.h"

#include <exception>

#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"

namespace {

bool ReadColor(const nlohmann::json& sky, const char* key, glm::vec4& out) {
    const auto it = sky.find(key);
    if (it == sky.end() || !it->is_array() || it->size() < 3 || it->size() > 4) return false;
    // Every part is checked before any is written, so a rejected colour leaves out untouched.
    for (const auto& part : *it) {
        if (!part.is_number()) return false;
    }
    // A missing fourth part becomes 1: [0.2, 0.4, 0.6] is read as (0.2, 0.4, 0.6, 1.0).
    for (std::size_t i = 0; i < 4; ++i) out[static_cast<int>(i)] = i < it->size() ? (*it)[i].get<float>() : 1.0f;
    return true;
}

bool ReadNumber(const nlohmann::json& sky, const char* key, float& out) {
    const auto it = sky.find(key);
    if (it == sky.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

void ApplySky(const nlohmann::json& sky) {
    using engine::RenderSettings;
    // Shared by the calls below without a starting value; it is used only after ReadColor returns
    // true, which means all four parts were set.
    glm::vec4 c;
    if (ReadColor(sky, "top", c)) RenderSettings::SetSkyTopColor(c);
    if (ReadColor(sky, "horizon", c)) RenderSettings::SetSkyHorizonColor(c);
    if (ReadColor(sky, "bottom", c)) RenderSettings::SetSkyBottomColor(c);
    if (ReadColor(sky, "ambient", c)) RenderSettings::SetAmbientLight(c);
    if (ReadColor(sky, "fogColor", c)) RenderSettings::SetFogColor(c);
    if (sky.contains("fog") && sky["fog"].is_boolean()) RenderSettings::SetFog(sky["fog"].get<bool>());
    float d = 0.0f;
    if (ReadNumber(sky, "fogStart", d)) RenderSettings::SetFogStartDistance(d);
    if (ReadNumber(sky, "fogEnd", d)) RenderSettings::SetFogEndDistance(d);
}

}  // namespace

bool ThemeSky::Apply() const {
    if (path_.empty()) return false;
    try {
        const auto sky = engine::Resources::LoadJson(path_);
        if (!sky || !sky->is_object()) {
            ZKDebug::LogError("No sky at path: " + path_);
            return false;
        }
        ApplySky(*sky);
    } catch (const std::exception& e) {
        ZKDebug::LogError("The sky at " + path_ + " cannot be used: " + e.what());
        return false;
    }
    return true;
}

void engine::FieldTraits<ThemeSky>::Read(ThemeSky& out, const nlohmann::json& j, const engine::FieldContext& ctx) {
    // Null clears the path, and Apply then returns false without logging an error.
    if (j.is_null()) {
        out.SetPath({});
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the path of a sky");
    out.SetPath(j.get<std::string>());
}
