#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenColorTarget.h"

namespace engine {

class Component;
class GameObject;

// What a tween drives. Alpha and colour share one slot: both write the target's colour, so a
// new tween of either cancels a running one of the other.
enum class TweenProperty { Position, Rotation, Scale, Color };

struct TweenSettings {
    float duration = 0.25f;
    float delay = 0.0f;
    TweenMethod method = TweenMethod::Linear;
    // Real time, for menus that move while the game is paused (time scale 0).
    bool ignoreTimeScale = false;
    // Raised once, after the end value is set. Not raised for a tween that is stopped,
    // cancelled by a newer one, or whose object is destroyed.
    std::function<void()> onFinished{};
    // When set, onFinished is skipped once this component is destroyed.
    const Component* callbackOwner = nullptr;
};

struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(TweenHandle a, TweenHandle b) { return a.id == b.id; }
};

// Tweens of an object's local position, rotation and scale and of a colour target's colour or
// alpha. The start value is read when the delay is over, unless given. A new tween of the same
// property on the same target cancels the running one. Tweens of objects outside the active
// hierarchy wait; tweens of destroyed objects are dropped. Driven once a frame after LateUpdate.
class Tween {
public:
    static TweenHandle Position(GameObject* object, const glm::vec3& to, TweenSettings settings = {});
    static TweenHandle Position(GameObject* object, const glm::vec3& from, const glm::vec3& to,
                                TweenSettings settings = {});
    static TweenHandle Rotation(GameObject* object, const glm::quat& to, TweenSettings settings = {});
    static TweenHandle Rotation(GameObject* object, const glm::quat& from, const glm::quat& to,
                                TweenSettings settings = {});
    static TweenHandle Scale(GameObject* object, const glm::vec3& to, TweenSettings settings = {});
    static TweenHandle Scale(GameObject* object, const glm::vec3& from, const glm::vec3& to,
                             TweenSettings settings = {});
    // On the object's first component that is an ITweenColorTarget; none when it has none.
    static TweenHandle Alpha(GameObject* object, float to, TweenSettings settings = {});
    static TweenHandle Color(GameObject* object, const glm::vec4& to, TweenSettings settings = {});
    // On a given target that lives as long as `owner` (such as a material adapter).
    static TweenHandle Alpha(GameObject* owner, ITweenColorTarget* target, float to, TweenSettings settings = {});
    static TweenHandle Color(GameObject* owner, ITweenColorTarget* target, const glm::vec4& to,
                             TweenSettings settings = {});

    // Stops where it is, without the completion callback.
    static void Stop(TweenHandle handle);
    static void StopAll(const GameObject* object);
    static bool IsRunning(TweenHandle handle);
    static bool IsTweening(const GameObject* object, TweenProperty property);
    static std::size_t RunningCount();

    // Advances every tween; the frame hook calls it with the frame's scaled and real steps.
    static void Advance(float deltaTime, float unscaledDeltaTime);
    // Hooks Advance into the frame after LateUpdate, unless it is hooked in already. Starting a
    // tween does it by itself.
    static void EnsureInstalled();
    static void Install() { EnsureInstalled(); }
    static void Clear();
    // Keeps room for this many tweens so starting them during play allocates no storage.
    static void Reserve(std::size_t count);
};

}  // namespace engine
