// The frame side of Animation: advancing clips, fading, the queue and the blended pose.
#include <cmath>
#include <cstdint>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Never destroyed: animations released during program exit may still leave it.
std::vector<Animation*>& enabledAnimations = *new std::vector<Animation*>();
// Number of the latest Install. Each hook remembers its own number and does nothing once a newer
// one exists, so installing twice does not step animations twice a frame.
std::uint64_t installGeneration = 0;
}  // namespace

// Leaves the list of enabled animations, which holds plain pointers and would otherwise keep a
// dangling one.
Animation::~Animation() { OnDisable(); }

void Animation::OnEnable() {
    // activeSlot_ is this animation's index in the list, or npos when it is not in it, so enabling
    // twice adds it once.
    if (activeSlot_ == npos) {
        activeSlot_ = enabledAnimations.size();
        enabledAnimations.push_back(this);
    }
    Resolve();
    if (playAutomatically_ && !IsPlaying() && !states_.empty()) Play();
}

// Removes in constant time by moving the last entry into the freed slot: disabling A in [A, B, C]
// leaves [C, B], with C's slot now 0. The own slot is cleared last, because when this is the last
// entry the line before has just written to it.
void Animation::OnDisable() {
    if (activeSlot_ == npos) return;
    Animation* last = enabledAnimations.back();
    enabledAnimations[activeSlot_] = last;
    last->activeSlot_ = activeSlot_;
    enabledAnimations.pop_back();
    activeSlot_ = npos;
}

void Animation::Install() {
    const std::uint64_t mine = ++installGeneration;
    Engine::AddHook(FramePhase::AfterUpdate, [mine]() {
        if (mine == installGeneration) StepAll(Time::DeltaTime());
    });
}

void Animation::StepAll(float dt) {
    for (std::size_t i = 0; i < enabledAnimations.size(); ++i) enabledAnimations[i]->Step(dt);
}

// Fills state.channels_ so that entry k is the index of the channel that curve k drives. Clips
// that animate the same path and property share a channel, which is what lets them blend. Channels
// are only appended here, so the indices other states hold stay valid.
void Animation::Bind(AnimationState& state) {
    state.channels_.clear();
    for (const AnimationCurve& curve : state.Clip().Curves()) {
        // An index equal to the size stands for "not found", and is also where the new channel
        // lands.
        std::size_t found = channels_.size();
        for (std::size_t i = 0; i < channels_.size(); ++i) {
            if (channels_[i].path == curve.path && channels_[i].property == curve.property) found = i;
        }
        if (found == channels_.size()) channels_.push_back(Channel{curve.path, curve.property, {}, false});
        state.channels_.push_back(found);
    }
}

// Finds the transforms the curves name; a missing one is logged once and skipped.
void Animation::Resolve() {
    Transform* root = transform();
    if (!root) return;
    for (Channel& ch : channels_) {
        // Channels that already have a target are skipped, so calling this again only looks for
        // what is still missing.
        if (ch.target) continue;
        Transform* t = ch.path.empty() ? root : root->Find(ch.path);
        if (t) {
            ch.target.Reset(t);
        } else if (!ch.warned) {
            ch.warned = true;
            Log::Warning("Animation on '" + gameObject()->Path() + "': nothing at '" + ch.path + "' to animate");
        }
    }
}

// One frame: advance the times, fade the weights, start a queued clip, write the pose, then halt
// what finished. Halting comes last because it clears weight and time, and the final pose would
// otherwise not be shown.
void Animation::Step(float dt) {
    // An unusable time step counts as 0, so the pose is still written.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    bool currentEnded = false;
    float overshootSeconds = 0.0f;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        if (!s.enabled_) continue;
        float overshoot = 0.0f;
        // Advance stands first in the condition so that it runs for each enabled state; only the
        // current one's end can release the queue. The end of a loop's pass counts too, so a
        // queued clip can follow a looping one.
        if (s.Advance(dt, overshoot) && i == current_) {
            currentEnded = true;
            // Turns clip time into frame seconds: 0.1 past the end at speed 2 is 0.05 seconds.
            overshootSeconds = s.speed_ != 0.0f ? overshoot / std::fabs(s.speed_) : 0.0f;
        }
    }
    Fade(dt);
    if (currentEnded && !queue_.empty()) StartQueued(overshootSeconds);
    Apply();
    for (auto& s : states_) {
        if (s->enabled_ && s->finished_) s->Halt();
    }
}

void Animation::Fade(float dt) {
    for (auto& s : states_) {
        if (!s->enabled_ || s->fadeRate_ <= 0.0f) continue;
        const float delta = s->fadeRate_ * dt;
        // min and max land exactly on the target, which makes the equality test below reliable.
        // With weight 0.9, target 1, rate 4 and a step of 0.05, the sum of 1.1 is cut to 1.
        s->weight_ = s->weight_ < s->fadeTarget_ ? std::min(s->fadeTarget_, s->weight_ + delta)
                                                  : std::max(s->fadeTarget_, s->weight_ - delta);
        if (s->weight_ != s->fadeTarget_) continue;
        s->fadeRate_ = 0.0f;
        if (s->fadeTarget_ <= 0.0f) s->Halt();
    }
}

// The queued clip takes over where the one before it ended, carrying the time past its end.
void Animation::StartQueued(float overshootSeconds) {
    const std::size_t next = queue_.front();
    queue_.pop_front();
    // The queued clip starts at full weight with no cross-fade, so the others stop at once,
    // including any still fading.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (i != next) states_[i]->Halt();
    }
    AnimationState& s = *states_[next];
    // Clears leftovers of an earlier run, also when the queue repeats the clip that just ended.
    s.Halt();
    s.enabled_ = true;
    s.weight_ = 1.0f;
    s.fadeTarget_ = 1.0f;
    const float carried = overshootSeconds * s.speed_;
    // A negative carry counts back from the end: 0.05 seconds at speed -1 in a clip of length 0.8
    // starts at 0.75.
    s.time_ = carried >= 0.0f ? carried : s.Length() + carried;
    current_ = next;
    Resolve();
}

void Animation::Sample() { Apply(); }

// Gathers a weighted sum per channel and divides by the weight that reached it. With weights 1 and
// 3 and x values 0 and 2, the sum is 6 and the result 1.5. A clip without a curve for a channel
// has no say in it.
void Animation::Apply() {
    for (Channel& ch : channels_) {
        ch.weight = 0.0f;
        ch.sum = glm::vec3(0.0f);
    }
    for (auto& state : states_) {
        AnimationState& s = *state;
        if (!s.enabled_ || !(s.weight_ > 0.0f)) continue;
        const auto& curves = s.Clip().Curves();
        // The clip's curves were changed after it was added.
        if (s.channels_.size() != curves.size()) Bind(s);
        const float t = s.SampleTime();
        const float w = s.weight_;
        for (std::size_t k = 0; k < curves.size(); ++k) {
            const AnimationCurve& curve = curves[k];
            Channel& ch = channels_[s.channels_[k]];
            if (curve.property == AnimatedProperty::Rotation) {
                if (curve.rotationKeys.empty()) continue;
                // With weights 1 and then 3, the second rotation is blended in by 3/4. With three
                // or more clips the result can depend on the order of the states.
                const glm::quat q = curve.SampleRotation(t);
                // Blending one clip at a time by its share of the weight so far is an exact
                // slerp for two clips.
                ch.rotation = ch.weight > 0.0f ? glm::slerp(ch.rotation, q, w / (ch.weight + w)) : q;
            } else {
                if (curve.vectorKeys.empty()) continue;
                ch.sum += curve.SampleVector(t) * w;
            }
            ch.weight += w;
        }
    }
    for (Channel& ch : channels_) {
        // A channel that received no weight leaves its transform as it is, which also keeps the
        // divisions below away from zero.
        Transform* t = ch.weight > 0.0f ? ch.target.Get() : nullptr;
        if (!t) continue;
        switch (ch.property) {
            case AnimatedProperty::Position:
                t->SetLocalPosition(ch.sum / ch.weight);
                break;
            case AnimatedProperty::Rotation:
                t->SetLocalRotation(ch.rotation);
                break;
            case AnimatedProperty::Scale:
                t->SetLocalScale(ch.sum / ch.weight);
                break;
        }
    }
}

}  // namespace engine
