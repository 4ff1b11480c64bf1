/*
 * Loads sprite atlases from JSON and answers lookups by sprite name. Load tries the cache first,
 * then reads the file and hands it to Parse, which loads the texture and feeds each valid entry to
 * AddSprite. A bad file or texture yields null, while a bad sprite entry is logged and skipped so
 * the rest still load.
 */
#include "engine/ui/UIAtlas.h"

#include "engine/core/FieldTraits.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// Weak pointers let an atlas die with its last holder; its entry stays behind, expired, until the
// next successful Load of that path overwrites it.
std::map<std::string, std::weak_ptr<UIAtlas>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<UIAtlas>, std::less<>> cache;
    return cache;
}

bool FourNumbers(const nlohmann::json& j, glm::vec4& out) {
    if (!j.is_array() || j.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

std::shared_ptr<UIAtlas> Parse(const nlohmann::json& j, std::string_view path) {
    const std::string where = "ui: atlas '" + std::string(path) + "': ";
    if (!j.is_object() || !j.contains("texture") || !j["texture"].is_string()) {
        Log::Error(where + "needs a \"texture\" path");
        return nullptr;
    }
    auto texture = Texture2D::Load(j["texture"].get<std::string>());
    if (!texture) {
        Log::Error(where + "its texture is missing");
        return nullptr;
    }
    auto atlas = std::make_shared<UIAtlas>(texture);
    if (!j.contains("sprites")) return atlas;
    for (const auto& [name, entry] : j["sprites"].items()) {
        const bool withBorder = entry.is_object();
        glm::vec4 rect{0.0f}, border{0.0f};
        // An entry is either the bare rectangle or an object with "rect" and an optional "border";
        // an object without "rect" yields a null value here, which FourNumbers rejects.
        if (!FourNumbers(withBorder ? entry.value("rect", nlohmann::json()) : entry, rect)) {
            Log::Error(where + "sprite '" + name + "' needs [x, y, width, height]");
            continue;
        }
        if (withBorder && entry.contains("border") && !FourNumbers(entry["border"], border)) {
            Log::Error(where + "sprite '" + name + "' needs a border of [left, bottom, right, top]");
            continue;
        }
        // Negative border widths become 0.
        atlas->AddSprite(name, Rect{rect.x, rect.y, rect.z, rect.w}, glm::max(border, glm::vec4(0.0f)));
    }
    return atlas;
}
}  // namespace

std::shared_ptr<UIAtlas> UIAtlas::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    std::optional<nlohmann::json> j;
    try {
        j = Resources::LoadJson(path);
    } catch (const LoadError& e) {
        Log::Error(std::string("ui: ") + e.what());
        return nullptr;
    }
    if (!j) {
        Log::Error("ui: atlas '" + std::string(path) + "' not found");
        return nullptr;
    }
    auto atlas = Parse(*j, path);
    // Failures are not cached, so a later Load of the same path tries again.
    if (atlas) cache[std::string(path)] = atlas;
    return atlas;
}

UIAtlas::UIAtlas(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {}

void UIAtlas::AddSprite(const std::string& name, const Rect& pixels, const glm::vec4& border) {
    AtlasSprite s;
    s.name = name;
    s.pixels = pixels;
    s.border = border;
    const float w = static_cast<float>(texture_ ? texture_->Width() : 1);
    const float h = static_cast<float>(texture_ ? texture_->Height() : 1);
    // Texture rows count from the bottom; atlas rectangles from the top.
    s.uvMin = {pixels.x / w, 1.0f - (pixels.y + pixels.height) / h};
    // In a 256 x 256 texture the pixels (0, 0, 64, 64) give uvMin (0, 0.75) and uvMax (0.25, 1).
    s.uvMax = {(pixels.x + pixels.width) / w, 1.0f - pixels.y / h};
    // A repeated name overwrites the sprite in place, so a pointer from an earlier Find stays
    // valid but shows the new data.
    sprites_[name] = s;
}

const AtlasSprite* UIAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> UIAtlas::NamesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so names sharing a prefix sit together. The order is by character:
    // "run10" comes before "run2".
    for (auto it = sprites_.lower_bound(prefix); it != sprites_.end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    return names;
}

}  // namespace engine
