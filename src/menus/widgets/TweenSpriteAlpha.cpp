/*
 * Turns the tweener's eased progress into an alpha and writes it to a sprite or text. Cache finds
 * the target once and keeps its colour in c; SetAlpha then changes only the alpha of that copy and
 * writes the whole colour back. A colour set elsewhere after caching is therefore overwritten by
 * the next fade step.
 */
#include "menus/widgets/TweenSpriteAlpha.h"

#include "engine/core/GameObject.h"

void TweenSpriteAlpha::Awake() { Cache(); }

void TweenSpriteAlpha::Cache() {
    if (cached_) return;
    cached_ = true;
    if (auto* sprite = GetComponent<engine::UISprite>()) {
        spr = sprite;
        c = sprite->Color();
    } else if (auto* label = GetComponent<engine::UIText>()) {
        lbl = label;
        c = label->Color();
    }
}

void TweenSpriteAlpha::SetAlpha(float value) {
    c.a = value;
    if (engine::UISprite* sprite = spr.Get()) sprite->SetColor(c);
    if (engine::UIText* label = lbl.Get()) label->SetColor(c);
}

// Fading from 1 to 0, an eased value of 0.25 gives 0.75.
void TweenSpriteAlpha::OnUpdate(float eased, bool /*finished*/) { SetAlpha(from + (to - from) * eased); }

TweenSpriteAlpha* TweenSpriteAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    if (go == nullptr) return nullptr;
    auto* existing = go->GetComponent<TweenSpriteAlpha>();
    float current = 1.0f;
    if (existing) {
        // An existing tween reports its last alpha, so a restart in mid-fade continues without a
        // jump.
        current = existing->alpha();
    } else if (auto* sprite = go->GetComponent<engine::UISprite>()) {
        current = sprite->Alpha();
    } else if (auto* label = go->GetComponent<engine::UIText>()) {
        current = label->Alpha();
    }
    return Begin(go, duration, current, alpha);
}

TweenSpriteAlpha* TweenSpriteAlpha::Begin(engine::GameObject* go, float duration, float alphaFrom, float alphaTo) {
    if (go == nullptr) return nullptr;
    // The ends are set before the generic begin, which samples the end at once for a zero duration.
    auto* tween = go->GetComponent<TweenSpriteAlpha>();
    if (tween == nullptr) tween = go->AddComponent<TweenSpriteAlpha>();
    // Fills spr, lbl and c before a fade step can need them; it does nothing if Awake has already
    // done so.
    tween->Cache();
    tween->from = alphaFrom;
    tween->to = alphaTo;
    return engine::UITweener::Begin<TweenSpriteAlpha>(go, duration);
}
