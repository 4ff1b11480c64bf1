#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Ref.h"

namespace engine {

// Clips loaded for a scene file's "clips" field.
struct AnimationClipList {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<std::string> paths;
};
// A list of clip resource paths; a missing clip is logged and left out, a bad clip file fails
// the load.
template <>
struct FieldTraits<AnimationClipList> {
    static void Read(AnimationClipList& out, const nlohmann::json& j, const FieldContext& ctx);
};

// Plays named clips on its object and the object's descendants. Every frame (after Update, in
// scaled time) the playing clips advance and their weight-blended pose is set on the animated
// transforms; a transform no playing clip animates is left as it is. Stopped clips leave the
// pose where it was.
//
// Play(name) plays one clip alone at full weight (from where its time is: 0 unless set, and
// without a restart if it is already playing) and stops the others. CrossFade(name, t) fades it
// in and all others out, linearly over t seconds; faded-out clips stop. PlayQueued(name) plays
// the clip as soon as the clip last started reaches the end of its length (for looping clips,
// the end of the pass under way), or at once when nothing plays. Play, CrossFade and Stop()
// empty the queue. Asking for a clip it does not have returns false and is logged once per name.
class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation& other);
    ~Animation() override;

    // Adds a clip under its own name or `name`, replacing a clip of the same name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name = {});
    bool RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The clip states in the order the clips were added (0 .. GetClipCount() - 1); none outside.
    AnimationState* GetStateAt(int index) {
        return index >= 0 && index < GetClipCount() ? states_[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // The clip's state, or none.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // The default clip (by name, or by the resource path it was loaded from; the first clip
    // added unless set), played by Play() and, when PlayAutomatically(), on enable.
    const std::string& Clip() const { return defaultClip_; }
    void SetClip(const std::string& name) { defaultClip_ = name; }
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    bool Play();
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float fadeTime = 0.3f);
    bool PlayQueued(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Advances every playing clip by `dt` seconds and sets the pose.
    void Step(float dt);
    // Sets the pose of the playing clips at their present times.
    void Sample();

    // Hooks the stepping of every enabled Animation into the frame. Call again after the
    // engine's hooks are cleared.
    static void Install();
    static void StepAll(float dt);

    void OnEnable() override;
    void OnDisable() override;

    // Scene file fields.
    void SetClipList(const AnimationClipList& list);

private:
    struct Channel {
        std::string path;
        AnimatedProperty property;
        Ref<Transform> target;
        bool warned = false;
        float weight = 0.0f;
        glm::vec3 sum{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t IndexOf(std::string_view name) const;
    AnimationState* Require(std::string_view name);
    void Bind(AnimationState& state);
    void Resolve();
    void Fade(float dt);
    void StartQueued(float overshootSeconds);
    void Apply();

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::string> sourcePaths_;
    std::vector<Channel> channels_;
    std::deque<std::size_t> queue_;
    std::size_t current_ = npos;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    std::set<std::string, std::less<>> warnedMissing_;
    std::size_t activeSlot_ = npos;
};

}  // namespace engine
