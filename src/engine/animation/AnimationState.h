#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// One clip as an Animation plays it: its own time, speed, weight and wrap mode.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& Name() const { return name_; }
    const AnimationClip& Clip() const { return *clip_; }
    const std::shared_ptr<const AnimationClip>& SharedClip() const { return clip_; }

    // Seconds into the clip. Looping clips keep it within one pass (ping-pong within one there
    // and back), so it never grows without end.
    float Time() const { return time_; }
    void SetTime(float seconds);
    // Negative speeds play backwards.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    float Length() const { return clip_->Length(); }
    // Its share of the pose against the other playing clips (relative: two clips of weight 0.5
    // blend as evenly as two of weight 1).
    float Weight() const { return weight_; }
    void SetWeight(float weight);
    engine::WrapMode WrapMode() const { return wrap_; }
    void SetWrapMode(engine::WrapMode wrap) { wrap_ = wrap; }
    // Playing (fading in or out counts).
    bool Enabled() const { return enabled_; }

    // The time within the clip that the pose is taken at, after the wrap mode.
    float SampleTime() const;

private:
    friend class Animation;
    // Advances the time; true when the time reached the end of a pass (or the start, played
    // backwards). `overshoot` is how far past it, in seconds of this state's own time.
    bool Advance(float dt, float& overshoot);
    void Halt();

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    engine::WrapMode wrap_;
    bool enabled_ = false;
    // Cross-fades move the weight towards the target by `fadeRate` a second.
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;
    // Once clips that reached their end stop after their last pose is shown.
    bool finished_ = false;
    std::vector<std::size_t> channels_;
};

}  // namespace engine
