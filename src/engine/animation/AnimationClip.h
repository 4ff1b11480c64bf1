#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// What a clip does when its time runs past its length: stop at the end (Once), start over
// (Loop), run back and forth (PingPong), or hold the last pose and keep playing (ClampForever).
enum class WrapMode { Once, Loop, PingPong, ClampForever };
// "once", "loop", "pingpong" (or "ping-pong"), "clampforever" (or "clamp"); any case.
std::optional<WrapMode> WrapModeFromName(std::string_view name);

enum class AnimatedProperty { Position, Rotation, Scale };

struct VectorKey {
    float time;
    glm::vec3 value;
};
struct RotationKey {
    float time;
    glm::quat value;
};

// One local property (position, rotation or scale) of one transform of the animated tree, by
// a path of names from the animated object ("" is the object itself, "a/b" a descendant).
// Keys are kept in time order; before the first key the curve holds the first value, after the
// last the last. Positions and scales interpolate linearly, rotations by the shorter arc
// between neighbouring keys (so a full turn needs keys in between).
struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<VectorKey> vectorKeys;
    std::vector<RotationKey> rotationKeys;

    glm::vec3 SampleVector(float time) const;
    glm::quat SampleRotation(float time) const;
};

// A named set of curves with a length and a wrap mode, from a clip file or built in code.
//
// Clip files are JSON under resources/, for example "Animations/run.json":
//   {"name": "run", "length": 0.8, "wrap": "loop",
//    "curves": [{"path": "legL", "property": "rotation",
//                "keys": [[0, [0, 0, 0]], [0.4, [30, 0, 0]], [0.8, [0, 0, 0]]]}]}
// "name" defaults to the file's name, "length" to the last key's time, "wrap" to "once".
// "property" is "position", "rotation" or "scale"; each key is [time, [x, y, z]], rotations as
// Euler angles in degrees (applied Z, X, then Y as transforms do).
class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 0.0f, WrapMode wrap = WrapMode::Once);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    // Negative or NaN lengths are taken as 0.
    void SetLength(float seconds);
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap) { wrap_ = wrap; }

    // Replaces the curve of that path and property. Rotation keys given as vectors are Euler
    // degrees. Keys may come in any order.
    void SetCurve(const std::string& path, AnimatedProperty property, std::vector<VectorKey> keys);
    void SetRotationCurve(const std::string& path, std::vector<RotationKey> keys);
    const std::vector<AnimationCurve>& Curves() const { return curves_; }

    // Reads a clip file's content; a fault throws LoadError naming `source` and what is wrong.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, const std::string& source);
    // A clip by resource path ("Animations/run"), loaded once and shared while anything holds it.
    // None when there is no such file; a bad file throws LoadError.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);
    static void ClearCache();

private:
    AnimationCurve& CurveFor(const std::string& path, AnimatedProperty property);

    std::string name_;
    float length_ = 0.0f;
    WrapMode wrap_ = WrapMode::Once;
    std::vector<AnimationCurve> curves_;
};

}  // namespace engine
