/*
 * Stores an animation clip's curves, samples them at a given time, and loads clips from JSON
 * through a shared cache. The setters sort the keys and the samplers rely on that order for their
 * binary search. Rotations are held as unit quaternions in their own key list, whichever setter
 * they came through, and other properties use vector keys.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/core/FieldTraits.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Keyed by the path as the caller gave it, so two spellings of one file make two entries. The
// transparent comparison allows lookup by string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;

// The sort must be stable: two keys at the same time form a step, and their given order tells
// which value comes before it and which after.
template <class Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The last key at or before `time` and the fraction of the way to the next one.
template <class Key>
std::size_t Locate(const std::vector<Key>& keys, float time, float& fraction) {
    fraction = 0.0f;
    // Times at or before the first key give that key, and so does NaN, since the comparison is
    // negated. An empty list also returns 0, so callers must rule it out before indexing.
    if (keys.size() < 2 || !(time > keys.front().time)) return 0;
    if (time >= keys.back().time) return keys.size() - 1;
    // Finds the first key later than time; the one before it starts the span. With keys at 1 and
    // 3, time 1.5 gives index 0 and fraction 0.25. With keys at 0, 1, 1 and 2, time 1 gives index
    // 2, the second of the equal pair.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    fraction = span > 0.0f ? (time - keys[i].time) / span : 1.0f;
    return i;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Ignores case and returns nullopt for an unknown name, leaving the fallback to the caller.
std::optional<WrapMode> WrapModeFromName(std::string_view name) {
    const std::string n = Lower(name);
    if (n == "once") return WrapMode::Once;
    if (n == "loop") return WrapMode::Loop;
    if (n == "pingpong" || n == "ping-pong") return WrapMode::PingPong;
    if (n == "clampforever" || n == "clamp") return WrapMode::ClampForever;
    return std::nullopt;
}

glm::vec3 AnimationCurve::SampleVector(float time) const {
    if (vectorKeys.empty()) return glm::vec3(0.0f);
    float f = 0.0f;
    const std::size_t i = Locate(vectorKeys, time, f);
    // On the last key there is no next one to blend with, so its value is held; a zero fraction
    // needs no blending either.
    if (i + 1 >= vectorKeys.size() || f <= 0.0f) return vectorKeys[i].value;
    return glm::mix(vectorKeys[i].value, vectorKeys[i + 1].value, f);
}

glm::quat AnimationCurve::SampleRotation(float time) const {
    if (rotationKeys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    float f = 0.0f;
    const std::size_t i = Locate(rotationKeys, time, f);
    if (i + 1 >= rotationKeys.size() || f <= 0.0f) return rotationKeys[i].value;
    // glm::slerp takes the shorter arc.
    return glm::slerp(rotationKeys[i].value, rotationKeys[i + 1].value, f);
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap) : name_(std::move(name)), wrap_(wrap) {
    SetLength(length);
}

// Negative lengths and NaN both fail the comparison and become 0, so length_ is never below zero.
void AnimationClip::SetLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }

// Keeps one curve for each pair of path and property, adding it on first use. The reference is
// good until the next curve is added, since the vector may then move its contents.
AnimationCurve& AnimationClip::CurveFor(const std::string& path, AnimatedProperty property) {
    for (AnimationCurve& c : curves_) {
        if (c.path == path && c.property == property) return c;
    }
    curves_.push_back(AnimationCurve{path, property, {}, {}});
    return curves_.back();
}

void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, std::vector<VectorKey> keys) {
    // Rotation keys arrive as Euler angles and are converted here, so the sampler can blend
    // quaternions. Sorting is left to SetRotationCurve.
    if (property == AnimatedProperty::Rotation) {
        std::vector<RotationKey> rotations;
        rotations.reserve(keys.size());
        for (const VectorKey& k : keys) rotations.push_back({k.time, Transform::Euler(k.value)});
        SetRotationCurve(path, std::move(rotations));
        return;
    }
    SortKeys(keys);
    AnimationCurve& curve = CurveFor(path, property);
    curve.vectorKeys = std::move(keys);
    curve.rotationKeys.clear();
}

void AnimationClip::SetRotationCurve(const std::string& path, std::vector<RotationKey> keys) {
    SortKeys(keys);
    // slerp expects unit quaternions, so each key is normalised once here and not at every sample.
    for (RotationKey& k : keys) k.value = glm::normalize(k.value);
    AnimationCurve& curve = CurveFor(path, AnimatedProperty::Rotation);
    curve.rotationKeys = std::move(keys);
    curve.vectorKeys.clear();
}

// Returns null when there is no JSON for the path. That result is not cached, so a later call
// looks again; a file that fails to parse by throwing is not cached either.
std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    static const bool hooked = [] {
        // Registered once, on the first cache miss. A use count of 1 means the cache is the sole
        // owner, so clips still in use survive an unload.
        Resources::AddUnloadHook([] { std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }); });
        return true;
    }();
    (void)hooked;
    auto json = Resources::LoadJson(path);
    if (!json) return nullptr;
    const auto file = Resources::FindFile(path, {".json", ""});
    std::shared_ptr<AnimationClip> clip = FromJson(*json, file ? file->string() : std::string(path));
    cache.emplace(std::string(path), clip);
    return clip;
}

// Clips held elsewhere stay alive, but the next Load of the same path reads a separate copy.
void AnimationClip::ClearCache() { cache.clear(); }

}  // namespace engine
