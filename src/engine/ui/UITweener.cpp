/*
 * Moves a factor between 0 and 1 each frame and has subclasses turn it into a position, scale,
 * rotation or colour. Update waits out the delay, steps the factor and applies the style at the
 * ends; Sample then clamps and eases it and calls OnUpdate. The factor itself stays linear, so
 * easing never affects the timing.
 */
#include "engine/ui/UITweener.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenColorTarget.h"

namespace engine {

// Copies the settings but not the progress: the copy starts at factor 0, going forward, its delay
// still to wait and with no Finished listeners.
UITweener::UITweener(const UITweener& other)
    : Behaviour(other),
      duration(other.duration),
      delay(other.delay),
      ignoreTimeScale(other.ignoreTimeScale),
      method_(other.method_),
      style_(other.style_) {}

void UITweener::SetMethodName(const std::string& name) {
    static const std::pair<const char*, TweenMethod> names[] = {
        {"linear", TweenMethod::Linear},       {"easeIn", TweenMethod::EaseIn},     {"easeOut", TweenMethod::EaseOut},
        {"easeInOut", TweenMethod::EaseInOut}, {"bounceIn", TweenMethod::BounceIn}, {"bounceOut", TweenMethod::BounceOut}};
    for (const auto& [n, method] : names) {
        if (name == n) return SetMethod(method);
    }
    Log::Warning("ui: no tween method '" + name + "'");
}

void UITweener::SetStyleName(const std::string& name) {
    if (name == "once") return SetStyle(UITweenStyle::Once);
    if (name == "loop") return SetStyle(UITweenStyle::Loop);
    if (name == "pingPong") return SetStyle(UITweenStyle::PingPong);
    Log::Warning("ui: no tween style '" + name + "'");
}

void UITweener::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

// Shows the starting value at once, so the object already holds it while the delay runs.
void UITweener::ResetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    delayStarted_ = false;
    Sample(factor_, false);
}

void UITweener::Replay() {
    forward_ = true;
    ResetToBeginning();
    Play(true);
}

void UITweener::Sample(float factor, bool finished) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    OnUpdate(Ease(method_, factor), finished);
}

void UITweener::Start() { Sample(factor_, false); }

void UITweener::Update() {
    const float dt = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!delayStarted_) {
        delayStarted_ = true;
        delayLeft_ = delay;
    }
    // The frame that uses up the delay also moves the tween, by its whole dt.
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
    }
    // A duration of 0 or less covers the whole way in one update instead of dividing by zero.
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    factor_ += forward_ ? step : -step;
    if (style_ == UITweenStyle::Loop) {
        // Wraps in both directions: 1.25 becomes 0.25, and in reverse -0.25 becomes 0.75.
        factor_ -= std::floor(factor_);
    } else if (style_ == UITweenStyle::PingPong && (factor_ > 1.0f || factor_ < 0.0f)) {
        // Bounce off the end and come back by the overshoot.
        factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
        forward_ = !forward_;
    }
    if (style_ == UITweenStyle::Once && (forward_ ? factor_ >= 1.0f : factor_ <= 0.0f)) {
        factor_ = forward_ ? 1.0f : 0.0f;
        Sample(factor_, true);
        // Disabled before Finished is raised, so a listener that calls Play or Replay is not
        // switched off again afterwards.
        SetEnabled(false);
        delayStarted_ = false;
        finished_.Invoke(this);
        return;
    }
    Sample(factor_, false);
}

void UITweenPosition::OnUpdate(float eased, bool) { transform()->SetLocalPosition(from + (to - from) * eased); }

void UITweenScale::OnUpdate(float eased, bool) { transform()->SetLocalScale(from + (to - from) * eased); }

void UITweenRotation::OnUpdate(float eased, bool) { transform()->SetLocalRotation(Transform::Euler(from + (to - from) * eased)); }

void UITweenAlpha::OnUpdate(float eased, bool) {
    if (auto* target = GetComponent<ITweenColorTarget>()) {
        // Starts from the target's current colour, so only the alpha changes and red, green and
        // blue keep what other code set.
        glm::vec4 c = target->TweenColor();
        c.a = from + (to - from) * eased;
        target->SetTweenColor(c);
    }
}

void UITweenColor::OnUpdate(float eased, bool) {
    if (auto* target = GetComponent<ITweenColorTarget>()) target->SetTweenColor(from + (to - from) * eased);
}

}  // namespace engine
