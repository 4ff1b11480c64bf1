/*
 * Shows running power-ups as a row of slots, each timed by a sprite clip whose frame rate is set
 * so that it lasts as long as the power-up. Setup must hook the clip's end before StartAnimation
 * adds the slot to the row and plays it. When the clip ends, most types leave the row at once,
 * while a helmet first pulses for a while under UpdateFill. ActivePowerups holds the order of the
 * row, and UpdateFill moves a slot along when one before it has left.
 */
#include "menus/hud/PowerupFill.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/hud/HudParts.h"

namespace hud {

namespace {

// Enough places that taking a slot during a run never grows the row's storage.
constexpr std::size_t kRowCapacity = 8;

void SetAlpha(engine::UIWidget* widget, float alpha) {
    if (widget != nullptr) widget->SetAlpha(alpha);
}

// Mixes towards the same colour with another alpha, so the tint stays as it is and only the
// opacity moves.
void MoveAlphaToward(engine::UIWidget* widget, float alpha, float factor) {
    if (widget == nullptr) return;
    const glm::vec4 from = widget->Color();
    widget->SetColor(glm::mix(from, glm::vec4(glm::vec3(from), alpha), factor));
}

bool Playing() { return GameData::GameState == GameState::Playing; }

}  // namespace

void PowerupFill::Setup(const engine::Component* owner) {
    NumberActive = 0;
    ActivePowerups.reserve(kRowCapacity);
    SetActive(Holder, false);
    if (engine::UISpriteAnimator* animator = Animator.Get()) {
        animator->playOnStart = false;
        animator->Finished().Add(owner, [this](engine::UISpriteAnimator* a, const engine::UISpriteClip* c) {
            AnimationCompleted(a, c);
        });
    }
}

// Clears each slot in the row, not just this one, and empties the list only after the loop has
// finished walking it.
void PowerupFill::Reset() {
    NumberActive = 0;
    for (PowerupFill* fill : ActivePowerups) {
        fill->Active = fill->Pulse = fill->PulseUp = false;
        fill->PulseTime = 0.0f;
        // A clip left running would end later and take the slot out of a row it is no longer in.
        if (engine::UISpriteAnimator* animator = fill->Animator.Get()) animator->Stop();
        SetActive(fill->Holder, false);
    }
    ActivePowerups.clear();
}

// Expects a slot that is not in the row yet: it is added without a check, and LeaveRow removes
// just one entry. ResetAnim is the way to prolong a slot that is already showing.
void PowerupFill::StartAnimation(float length, PowerUpType type) {
    currentPowerupType = type;
    Active = true;
    ActivePowerups.push_back(this);
    // All icons go off before ShowIcon turns one on. A helmet icon left active would make
    // AnimationCompleted treat another power-up as a helmet.
    for (const auto* icon : {&Magnet, &DoubleJump, &ScoreMutliplier, &Helmet}) SetActive(*icon, false);
    SetActive(Holder, true);
    for (engine::UIWidget* widget : std::initializer_list<engine::UIWidget*>{
             BackgroundSprite.Get(), HelmetSprite.Get(), AmountHolderSprite.Get(), HelmetAmount.Get()}) {
        SetAlpha(widget, 1.0f);
    }
    Pulse = PulseUp = false;
    PulseTime = 0.0f;
    ShowIcon(type);
    // The count before this slot is also its index: with two slots showing it takes place 2, and
    // the count becomes 3.
    currentPos = NumberActive;
    if (engine::GameObject* holder = Holder.Get()) holder->transform()->SetLocalPosition(Place(NumberActive));
    NumberActive += 1;
    PlayFor(length);
}

void PowerupFill::ShowIcon(PowerUpType type) {
    switch (type) {
        case PowerUpType::Magnet: SetActive(Magnet, true); break;
        case PowerUpType::ScoreMultiplier: SetActive(ScoreMutliplier, true); break;
        case PowerUpType::DoubleJump: SetActive(DoubleJump, true); break;
        case PowerUpType::Helmet: {
            SetActive(Helmet, true);
            engine::UIText* amount = HelmetAmount.Get();
            if (amount == nullptr) break;
            const int count = GameData::HelmetQuantity();
            amount->SetText(ZKUtility::NumberWithCommas(count));
            amount->transform()->SetLocalScale(glm::vec3(count >= 100 ? kLargeCountScale : 1.0f));
            break;
        }
        default: break;
    }
}

// Restarts the clip with a new length and leaves the slot's place in the row alone.
void PowerupFill::ResetAnim(float length) { PlayFor(length); }

// Changes only the rate, so the rest of the clip plays out and the slot leaves through the usual
// AnimationCompleted path.
void PowerupFill::EndAnim() { SetClipRate(kEndFramesPerSecond); }

void PowerupFill::PlayFor(float length) {
    engine::UISpriteAnimator* animator = Animator.Get();
    if (animator == nullptr) return;
    animator->Stop();
    animator->Play();
    const engine::UISpriteClip* clip = animator->CurrentClip();
    const float frames = clip != nullptr ? static_cast<float>(std::max<std::size_t>(clip->frames.size(), 1)) : 1.0f;
    // A power-up with no time left runs its clip out at once rather than dividing by nothing.
    SetClipRate(length > 0.0f ? frames / length : kEndFramesPerSecond);
}

// CurrentClip gives a read-only pointer, so its distance from the start of clips yields the index
// of the entry to change. This relies on the pointer leading into that same array.
void PowerupFill::SetClipRate(float framesPerSecond) {
    engine::UISpriteAnimator* animator = Animator.Get();
    if (animator == nullptr) return;
    if (const engine::UISpriteClip* clip = animator->CurrentClip()) {
        animator->clips[static_cast<std::size_t>(clip - animator->clips.data())].framesPerSecond = framesPerSecond;
    }
}

// A helmet stays active and in the row while it pulses; UpdateFill takes it out later.
void PowerupFill::AnimationCompleted(engine::UISpriteAnimator* /*animation*/, const engine::UISpriteClip* /*clip*/) {
    const engine::GameObject* helmet = Helmet.Get();
    if (helmet != nullptr && helmet->ActiveSelf()) {
        Pulse = true;
        PulseUp = false;
        PulseTime = 0.0f;
        return;
    }
    LeaveRow();
    Active = false;
    SetActive(Holder, false);
}

void PowerupFill::LeaveRow() {
    const auto it = std::find(ActivePowerups.begin(), ActivePowerups.end(), this);
    // A slot that is not in the row (cleared by a new run) has already left it.
    if (it == ActivePowerups.end()) return;
    ActivePowerups.erase(it);
    NumberActive -= 1;
}

void PowerupFill::UpdateFill() {
    const float dt = engine::Time::DeltaTime();
    if (Active) {
        engine::UISpriteAnimator* animator = Animator.Get();
        if (Playing()) {
            if (animator != nullptr && animator->IsPaused()) animator->Resume();
            const auto it = std::find(ActivePowerups.begin(), ActivePowerups.end(), this);
            const int index = static_cast<int>(it - ActivePowerups.begin());
            // When the first of three slots leaves, the second finds itself at index 0 instead of
            // 1 and slides over. Comparing with currentPos starts the tween once per move rather
            // than on each frame.
            if (it != ActivePowerups.end() && index != currentPos) {
                currentPos = index;
                ZKUtility::TweenPositionEaseInOut(Holder.Get(), kCloseUpSeconds, Place(index));
            }
        } else if (animator != nullptr) {
            animator->Pause();
        }
    }
    if (!Pulse) return;
    // Held false for as long as the pulse lasts and set true again when it ends.
    GameData::CanUseHelmet = false;
    if (PulseTime >= kPulseSeconds) {
        GameData::CanUseHelmet = true;
        Pulse = false;
        PulseTime = 0.0f;
        LeaveRow();
        Active = false;
        SetActive(Holder, false);
        return;
    }
    // Only playing time counts towards the pulse's end, so a pause doesn't use it up.
    if (Playing()) PulseTime += dt;
    PulseStep(dt);
}

// Each step covers a fraction of the distance left: with a factor of 0.2, alpha falls from 1 to
// 0.8 and then 0.64. The target is approached rather than reached, so the direction turns at
// thresholds, which must lie short of the targets. The background's alpha decides the turn for all
// four widgets.
void PowerupFill::PulseStep(float dt) {
    const float target = PulseUp ? kPulseBright : 0.0f;
    const float factor = std::clamp(dt * kPulseRate, 0.0f, 1.0f);
    for (engine::UIWidget* widget : std::initializer_list<engine::UIWidget*>{
             BackgroundSprite.Get(), HelmetSprite.Get(), AmountHolderSprite.Get(), HelmetAmount.Get()}) {
        MoveAlphaToward(widget, target, factor);
    }
    const engine::UISprite* background = BackgroundSprite.Get();
    if (background == nullptr) return;
    if (PulseUp && background->Alpha() >= kPulseTurnDown) PulseUp = false;
    else if (!PulseUp && background->Alpha() <= kPulseTurnUp) PulseUp = true;
}

}  // namespace hud
