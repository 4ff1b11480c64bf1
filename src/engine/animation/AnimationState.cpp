/*
 * Keeps the time of one playing clip. Advance moves it by a step, folds or stops it at the ends
 * according to the wrap mode and reports when a pass ended. SampleTime then maps it to the point
 * in the clip where the pose is read, without changing anything. Halt returns the state to rest,
 * keeping its speed and wrap mode.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// `value` brought into [0, period).
float Wrap(float value, float period) {
    // fmod keeps the sign, so -0.1 in a period of 0.8 first stays -0.1 and then becomes 0.7. A
    // tiny negative value can round up to the period itself, which the last line turns into 0.
    float r = std::fmod(value, period);
    if (r < 0.0f) r += period;
    return r >= period ? 0.0f : r;
}
}  // namespace

// The clip must not be null. wrap_ reads the member clip_, since the parameter has been moved from
// by then.
AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)), wrap_(clip_->Wrap()) {}

void AnimationState::SetTime(float seconds) {
    if (std::isfinite(seconds)) time_ = seconds;
}

void AnimationState::SetSpeed(float speed) {
    if (std::isfinite(speed)) speed_ = speed;
}

void AnimationState::SetWeight(float weight) {
    // The upper bound also makes infinity finite, so weights can be added and divided.
    if (!std::isnan(weight)) weight_ = std::clamp(weight, 0.0f, 1e6f);
}

float AnimationState::SampleTime() const {
    const float length = Length();
    if (!(length > 0.0f)) return 0.0f;
    switch (wrap_) {
        case engine::WrapMode::Loop:
            return Wrap(time_, length);
        case engine::WrapMode::PingPong: {
            const float p = Wrap(time_, 2.0f * length);
            // The second half runs backwards: with length 0.8, time 1.0 gives 0.6.
            return p > length ? 2.0f * length - p : p;
        }
        case engine::WrapMode::Once:
        case engine::WrapMode::ClampForever:
            break;
    }
    return std::clamp(time_, 0.0f, length);
}

bool AnimationState::Advance(float dt, float& overshoot) {
    overshoot = 0.0f;
    const float length = Length();
    const float step = dt * speed_;
    time_ += step;
    if (!(length > 0.0f)) {
        // Nothing to play: every step ends a pass.
        time_ = 0.0f;
        overshoot = std::fabs(step);
        finished_ = wrap_ == engine::WrapMode::Once;
        return true;
    }
    const bool looping = wrap_ == engine::WrapMode::Loop || wrap_ == engine::WrapMode::PingPong;
    const float end = wrap_ == engine::WrapMode::PingPong ? 2.0f * length : length;
    if (time_ >= end) {
        overshoot = time_ - end;
        // A held clip rests at its length, so each further forward step reports an end again.
        time_ = looping ? Wrap(time_, end) : length;
    } else if (time_ < 0.0f && step < 0.0f) {
        // Needs a backward step: a negative time set from outside runs up to 0 without reporting
        // an end.
        overshoot = -time_;
        time_ = looping ? Wrap(time_, end) : 0.0f;
    } else {
        return false;
    }
    if (wrap_ == engine::WrapMode::Once) finished_ = true;
    return true;
}

void AnimationState::Halt() {
    enabled_ = false;
    finished_ = false;
    time_ = 0.0f;
    weight_ = 0.0f;
    fadeTarget_ = 0.0f;
    fadeRate_ = 0.0f;
}

}  // namespace engine
