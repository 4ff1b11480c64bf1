#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweener.h"

// Fades the alpha of the sprite on its object, or of its text when it has no sprite.
class TweenSpriteAlpha : public engine::UITweener {
public:
    VELLORA_FIELDS(TweenSpriteAlpha, engine::UITweener);
    VELLORA_FIELD(float, from, 1.0f);
    VELLORA_FIELD(float, to, 1.0f);

    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::UIWidget> mWidget;
    engine::Ref<engine::UIPanel> mPanel;
    engine::Ref<engine::UISprite> spr;
    engine::Ref<engine::UIText> lbl;
    glm::vec4 c{1.0f};

    void Awake() override;

    float alpha() const { return c.a; }
    void SetAlpha(float value);

    // Starts (or restarts) the fade on go from its current alpha, or from alphaFrom; a duration
    // of 0 or less shows the end at once.
    static TweenSpriteAlpha* Begin(engine::GameObject* go, float duration, float alpha);
    static TweenSpriteAlpha* Begin(engine::GameObject* go, float duration, float alphaFrom, float alphaTo);

protected:
    void OnUpdate(float eased, bool finished) override;

private:
    void Cache();
    bool cached_ = false;
};
