#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimator.h"
#include "engine/ui/UIText.h"
#include "world/PowerUpType.h"

namespace engine {
class Component;
}

namespace hud {

// One power-up timer slot of the HUD: the power-up's icon over a ring clip that runs for exactly
// the power-up's time, so the clip's progress is the timer. Slots stand in a row in the order they
// took effect and close up when one ends; the hoverboard's slot pulses for a while after its time
// is up, and the hoverboard cannot be called again until it stops.
class PowerupFill {
    VELLORA_FIELDS(PowerupFill);
    // The row, shared by every slot of the HUD.
    static inline int NumberActive = 0;
    static inline std::vector<PowerupFill*> ActivePowerups;

    // How long a spent hoverboard slot pulses, and the pulse's speed and bounds.
    static constexpr float kPulseSeconds = 5.0f;
    static constexpr float kPulseRate = 3.0f;
    static constexpr float kPulseBright = 0.8f;
    static constexpr float kPulseTurnDown = 0.7f;
    static constexpr float kPulseTurnUp = 0.1f;
    // The rate that runs a clip out at once when its power-up ends early.
    static constexpr float kEndFramesPerSecond = 100.0f;
    static constexpr float kCloseUpSeconds = 0.4f;
    static constexpr float kLargeCountScale = 0.7f;

    VELLORA_FIELD(int, Pos);
    VELLORA_FIELD(engine::Ref<engine::UISpriteAnimator>, Animator);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, BackgroundSprite);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, HelmetSprite);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, AmountHolderSprite);
    VELLORA_FIELD(engine::Ref<engine::UIText>, HelmetAmount);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Holder);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Magnet);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, DoubleJump);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ScoreMutliplier);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Helmet);
    VELLORA_FIELD(bool, Active, false);
    VELLORA_FIELD(bool, Pulse, false);
    VELLORA_FIELD(bool, PulseUp, false);
    VELLORA_FIELD(int, currentPos);
    VELLORA_FIELD(glm::vec3, leftOffset, -0.3f, 0.0f, 0.0f);
    VELLORA_FIELD(glm::vec3, startPos, 0.166f, 0.171f, 1.0f);
    VELLORA_FIELD(PowerUpType, currentPowerupType, PowerUpType::CoinMultiplier);
    VELLORA_FIELD(float, PulseTime, 0.0f);

    // When the HUD starts; the clip's end is heard for as long as `owner` lives.
    void Setup(const engine::Component* owner);
    // Empties the row at the start of a run, pulses and all.
    static void Reset();

    void StartAnimation(float length, PowerUpType type);
    void ResetAnim(float length);
    void EndAnim();
    void AnimationCompleted(engine::UISpriteAnimator* animation, const engine::UISpriteClip* clip);
    // The slot's step of each HUD frame.
    void UpdateFill();
    PowerUpType GetPowerupType() const { return currentPowerupType; }

    // Where the slot of this index in the row stands.
    glm::vec3 Place(int index) const { return startPos - leftOffset * static_cast<float>(index); }

private:
    // Plays the timer clip from its first frame so that it lasts `length` seconds.
    void PlayFor(float length);
    void SetClipRate(float framesPerSecond);
    void LeaveRow();
    void PulseStep(float dt);
    void ShowIcon(PowerUpType type);
};

}  // namespace hud
