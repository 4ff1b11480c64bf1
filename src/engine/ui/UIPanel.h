#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/tween/TweenColorTarget.h"

namespace engine {

// A group of widgets shown, hidden and faded together: its alpha multiplies every widget below
// it, and alpha tweens on the panel fade the whole group. Its depth is the base of the depths
// below it, so a popup's panel set above a screen's draws (and takes taps) above all of it.
// Menu screens derive from it so they can be found by type even while hidden.
class UIPanel : public Behaviour, public ITweenColorTarget {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // What the panels at and above a transform hand down: their alphas multiplied, their depths
    // added.
    struct Inherited {
        float alpha = 1.0f;
        int depth = 0;
    };
    static Inherited Above(const Transform* from);

    // Shows or hides the panel's object and every object below it, each by its own flag, so
    // nothing below stays hidden when the panel is shown again.
    void SetActiveRecursively(bool active) { SetActiveRecursively(gameObject(), active); }
    static void SetActiveRecursively(GameObject* object, bool active);

    // The first panel of this type in the scene, shown or hidden.
    template <class T>
    static T* Find() {
        return World::Get().FindObjectOfType<T>(true);
    }

    glm::vec4 TweenColor() const override { return {1.0f, 1.0f, 1.0f, alpha_}; }
    void SetTweenColor(const glm::vec4& color) override { SetAlpha(color.a); }

private:
    float alpha_ = 1.0f;
    int depth_ = 0;
};

}  // namespace engine
