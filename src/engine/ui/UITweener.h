#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DeclaredFields.h"
#include "engine/core/Event.h"
#include "engine/tween/Easing.h"

namespace engine {

class ITweenColorTarget;

enum class UITweenStyle { Once, Loop, PingPong };

// A tween kept as a component, so a scene file can set it up and code can play it again: while
// enabled it moves its share of the way from 0 to 1 over `duration` seconds after `delay`, eased
// by its method, once (then it disables itself and raises Finished), looping, or back and forth.
// Subclasses say what a share of the way means (a position, a scale, an alpha...). A disabled
// tween waits for Play; a scene file may start it disabled.
class UITweener : public Behaviour {
    VELLORA_FIELDS(UITweener);
    VELLORA_FIELD(float, duration, 1.0f);
    VELLORA_FIELD(float, delay, 0.0f);
    VELLORA_FIELD(bool, ignoreTimeScale, false);

    UITweener() = default;
    UITweener(const UITweener& other);

    TweenMethod Method() const { return method_; }
    void SetMethod(TweenMethod method) { method_ = method; }
    // "linear", "easeIn", "easeOut", "easeInOut", "bounceIn", "bounceOut".
    void SetMethodName(const std::string& name);
    UITweenStyle Style() const { return style_; }
    void SetStyle(UITweenStyle style) { style_ = style; }
    // "once", "loop", "pingPong".
    void SetStyleName(const std::string& name);

    // The share of the way, 0 (from) to 1 (to), before easing.
    float Factor() const { return factor_; }
    bool Forward() const { return forward_; }
    // Plays on from where it is, towards `to` (forward) or back towards `from`.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!forward_); }
    // Back to the start of its way (from, or to when playing in reverse), the delay to wait again.
    void ResetToBeginning();
    // From the start again: ResetToBeginning, then PlayForward.
    void Replay();
    // Shows the value at this share of the way now.
    void Sample(float factor, bool finished);
    Event<UITweener*>& Finished() { return finished_; }

    // Starts (or restarts) a tween of type T on the object from its beginning, adding it if need
    // be, after `configure(tween)` has set its ends; a duration of 0 or less shows the end at once
    // and leaves the tween disabled.
    template <class T, class Configure>
    static T* Begin(GameObject* object, float seconds, Configure&& configure);
    template <class T>
    static T* Begin(GameObject* object, float seconds) {
        return Begin<T>(object, seconds, [](T&) {});
    }

    void Start() override;
    void Update() override;

protected:
    // The eased share of the way to show.
    virtual void OnUpdate(float eased, bool finished) = 0;

private:
    TweenMethod method_ = TweenMethod::Linear;
    UITweenStyle style_ = UITweenStyle::Once;
    float factor_ = 0.0f;
    float delayLeft_ = 0.0f;
    bool delayStarted_ = false;
    bool forward_ = true;
    Event<UITweener*> finished_;
};

// Local position.
class UITweenPosition : public UITweener {
    VELLORA_FIELDS(UITweenPosition, UITweener);
    VELLORA_FIELD(glm::vec3, from);
    VELLORA_FIELD(glm::vec3, to);

protected:
    void OnUpdate(float eased, bool finished) override;
};

// Local scale.
class UITweenScale : public UITweener {
    VELLORA_FIELDS(UITweenScale, UITweener);
    VELLORA_FIELD(glm::vec3, from, 1.0f, 1.0f, 1.0f);
    VELLORA_FIELD(glm::vec3, to, 1.0f, 1.0f, 1.0f);

protected:
    void OnUpdate(float eased, bool finished) override;
};

// Local rotation as Euler angles in degrees, blended angle by angle, so a turn of 360 degrees
// (a clock hand going round) is a whole turn rather than none.
class UITweenRotation : public UITweener {
    VELLORA_FIELDS(UITweenRotation, UITweener);
    VELLORA_FIELD(glm::vec3, from);
    VELLORA_FIELD(glm::vec3, to);

protected:
    void OnUpdate(float eased, bool finished) override;
};

// The alpha of the first colour target on the object (a sprite, a text, a panel).
class UITweenAlpha : public UITweener {
    VELLORA_FIELDS(UITweenAlpha, UITweener);
    VELLORA_FIELD(float, from, 1.0f);
    VELLORA_FIELD(float, to, 1.0f);

protected:
    void OnUpdate(float eased, bool finished) override;
};

// The colour of the first colour target on the object.
class UITweenColor : public UITweener {
    VELLORA_FIELDS(UITweenColor, UITweener);
    VELLORA_FIELD(glm::vec4, from, 1.0f, 1.0f, 1.0f, 1.0f);
    VELLORA_FIELD(glm::vec4, to, 1.0f, 1.0f, 1.0f, 1.0f);

protected:
    void OnUpdate(float eased, bool finished) override;
};

template <class T, class Configure>
T* UITweener::Begin(GameObject* object, float seconds, Configure&& configure) {
    if (!object) return nullptr;
    T* tween = object->GetComponent<T>();
    if (!tween) tween = object->AddComponent<T>();
    tween->duration = seconds;
    tween->forward_ = true;
    tween->style_ = UITweenStyle::Once;
    configure(*tween);
    tween->ResetToBeginning();
    if (seconds <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    } else {
        tween->SetEnabled(true);
    }
    return tween;
}

}  // namespace engine
