// Reading clip files (the format is described in AnimationClip.h).
#include <cmath>
#include <filesystem>

#include "engine/animation/AnimationClip.h"
#include "engine/core/FieldTraits.h"

namespace engine {

namespace {

// Holds the source name by reference, so it must not outlive that string. Each check that fails
// ends in Fail, which gives messages one shape, such as "Animations/run.json: curve 0 key 2:
// expected a number".
struct Reader {
    const std::string& source;

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw LoadError(source + ": " + (where.empty() ? "" : where + ": ") + what);
    }
    // Refusing unknown keys turns a misspelling into an error. Otherwise "lenght" would pass
    // unnoticed and the clip would take its length from the last key.
    void OnlyKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed, const std::string& where) const {
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) Fail(where, "unknown key '" + key + "'");
        }
    }
    float Number(const nlohmann::json& j, const std::string& where) const {
        if (!j.is_number()) Fail(where, "expected a number");
        const float v = j.get<float>();
        // JSON can hold numbers too large for a float, such as 1e39, which arrive as infinity.
        // Stopping them here keeps key times, values and the length finite.
        if (!std::isfinite(v)) Fail(where, "the number is out of range");
        return v;
    }
    std::string Text(const nlohmann::json& j, const std::string& where) const {
        if (!j.is_string()) Fail(where, "expected a text");
        return j.get<std::string>();
    }
    VectorKey Key(const nlohmann::json& j, const std::string& where) const {
        // The tests run left to right, so j[1] is touched only once j is known to be an array of
        // two. Indexing a const JSON array past its end is undefined.
        if (!j.is_array() || j.size() != 2 || !j[1].is_array() || j[1].size() != 3) {
            Fail(where, "a key is [time, [x, y, z]]");
        }
        return {Number(j[0], where), {Number(j[1][0], where), Number(j[1][1], where), Number(j[1][2], where)}};
    }
    AnimatedProperty Property(const nlohmann::json& j, const std::string& where) const {
        const std::string name = Text(j, where + ": property");
        if (name == "position") return AnimatedProperty::Position;
        if (name == "rotation") return AnimatedProperty::Rotation;
        if (name == "scale") return AnimatedProperty::Scale;
        // Fail never returns, so no value is needed after it.
        Fail(where, "unknown property '" + name + "' (position, rotation or scale)");
    }
};

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& source) {
    const Reader r{source};
    if (!json.is_object()) r.Fail("", "a clip must be a JSON object");
    r.OnlyKeys(json, {"name", "length", "wrap", "curves"}, "");
    // Without a name, the source's file name serves with folder and extension removed:
    // "Animations/run.json" gives "run".
    const std::string name =
        json.contains("name") ? r.Text(json["name"], "name") : std::filesystem::path(source).stem().string();
    WrapMode wrap = WrapMode::Once;
    if (json.contains("wrap")) {
        const std::string text = r.Text(json["wrap"], "wrap");
        const auto mode = WrapModeFromName(text);
        if (!mode) r.Fail("wrap", "unknown wrap mode '" + text + "'");
        wrap = *mode;
    }
    // The length starts at 0 because its default is known only after the curves have been read.
    auto clip = std::make_shared<AnimationClip>(name, 0.0f, wrap);
    float lastKey = 0.0f;
    if (json.contains("curves")) {
        const auto& curves = json["curves"];
        if (!curves.is_array()) r.Fail("curves", "expected a list");
        for (std::size_t c = 0; c < curves.size(); ++c) {
            const std::string where = "curve " + std::to_string(c);
            const auto& curve = curves[c];
            if (!curve.is_object()) r.Fail(where, "a curve must be a JSON object");
            r.OnlyKeys(curve, {"path", "property", "keys"}, where);
            const std::string path = curve.contains("path") ? r.Text(curve["path"], where + ": path") : "";
            if (!curve.contains("property")) r.Fail(where, "a curve needs a \"property\"");
            const AnimatedProperty property = r.Property(curve["property"], where);
            // The list must be there but may be empty. A curve without keys adds nothing to the
            // pose when the clip is played.
            if (!curve.contains("keys") || !curve["keys"].is_array()) r.Fail(where, "a curve needs a list of \"keys\"");
            std::vector<VectorKey> keys;
            for (std::size_t k = 0; k < curve["keys"].size(); ++k) {
                keys.push_back(r.Key(curve["keys"][k], where + " key " + std::to_string(k)));
                // Keys may be listed in any order, so the latest time is sought over all of them:
                // 0.8 followed by 0.4 still gives 0.8. Starting from 0 means a clip without keys
                // gets length 0.
                lastKey = std::max(lastKey, keys.back().time);
            }
            // Rotations go in as Euler degrees, which SetCurve accepts. A later curve with the
            // same path and property replaces the earlier one.
            clip->SetCurve(path, property, std::move(keys));
        }
    }
    if (json.contains("length")) {
        const float length = r.Number(json["length"], "length");
        // SetLength would quietly turn a negative length into 0; in a file it is reported instead.
        // A given length may be shorter or longer than the last key's time.
        if (length < 0.0f) r.Fail("length", "a length cannot be negative");
        clip->SetLength(length);
    } else {
        clip->SetLength(lastKey);
    }
    return clip;
}

}  // namespace engine
