#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "runner/PlayerState.h"
#include "world/KXObstacleDefinition.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// Chooses and plays the clips of the runner's models: the character, the hoverboard under it
// and the death rocket. It keeps an animation state of its own, so the per-frame clip keeper
// knows which clip ought to run and goes back to the run clip once a one-off clip has ended.
// Every clip exists on foot and on the board; the class-wide onHoverboard picks the set. A clip
// missing under its name is played under the name with "_d1" appended; missing under both it is
// logged once and skipped. One per run.
class PlayerAnimation {
public:
    enum class AnimationState : int {
        RUNNING = 0, RAMP_RUNNING = 1, JUMPING = 2, DOUBLE_JUMPING = 3, FALLING = 4, SLIDING = 5, HIT_LARGE = 6,
        HIT_MOVING = 7, HIT_JUMP = 8, HIT_DUCK = 9, STUMBLE_LEFT = 10, STUMBLE_RIGHT = 11, HELMET_HIT = 12,
        RAMP_JUMP = 13, FLYING = 14, HELICOPTER = 15, HELICOPTER_START = 16, RIDE_DEATH_ROCKET = 17, GRINDING = 18,
        END_HOVERBOARD = 19,
    };

    static constexpr const char* RAMP_RUN = "Hb_Fast";
    static constexpr const char* RAMP_START = "Hb_Ride2Fast";
    static constexpr const char* HIT_MOVING = "Running_HitMoving";
    static constexpr const char* HIT_JUMP = "Running_HitJump";
    static constexpr const char* HIT_DUCK = "Running_HitDuck";
    static constexpr const char* HELMET_HIT = "Running_Stumble";
    static constexpr const char* HIT_BANANA = "Running_HitLarge";
    static constexpr const char* CHOPPER_START = "Chopper_grab  0-69";
    static constexpr const char* CHOPPER_FLY = "Chopper_idle  70-191";
    static constexpr const char* MEGA_RAMP_LAUNCH = "Hb_Fast";
    static constexpr const char* MEGA_RAMP_FLY = "Hb_Fast";
    static constexpr const char* MEGA_RAMP_DROP = "Hb_Fast";
    static constexpr const char* MEGA_RAMP_RIDE = "Hb_Fast";
    static constexpr const char* RIDE_DEATH_ROCKET = "Running_DeathRocketLoop";
    static constexpr const char* START_DEATH_ROCKET = "Running_DeathRocketStart";
    static constexpr const char* END_DEATH_ROCKET = "Running_DeathRocketEnd";
    static constexpr const char* END_HOVERBOARD = "Hb_Expire";
    static constexpr const char* HOVER_CLOSE = "Hb_Fast_Ride_Close_Wings";
    // The board-set form of "Hb_Fast".
    static constexpr const char* RAMP_RUN_BOARD = "Hb_Fast_d1";
    static constexpr const char* FallbackSuffix = "_d1";

    // The runner rides the hoverboard: clip names come from the board set. Cleared by each new
    // PlayerAnimation.
    static inline bool onHoverboard = false;

    // The on-foot or board name of each clip, by onHoverboard.
    static const char* RUN() { return onHoverboard ? "Hb_Ride_d1" : "Running_Run"; }
    static const char* MOVE_LEFT() { return onHoverboard ? "Hb_Turn_left" : "Running_MoveLeft"; }
    static const char* MOVE_RIGHT() { return onHoverboard ? "Hb_Turn_Right" : "Running_MoveRight"; }
    static const char* JUMP1() { return onHoverboard ? "Hb_Jump_01_d1" : "Running_Jump"; }
    static const char* JUMP2() { return onHoverboard ? "Hb_Jump_02_d1" : "Running_Flip"; }
    static const char* JUMP3() { return onHoverboard ? "Hb_Jump_03" : "Running_Jump"; }
    static const char* DOUBLE_JUMP() { return onHoverboard ? "Hb_Double_Jump" : "Running_DoubleJump"; }
    static const char* JUMP_DROP() { return onHoverboard ? "Hb_Jump_Drop_d1" : "Running_JumpDrop"; }
    static const char* JUMP_LAND() { return onHoverboard ? "Hb_Jump_Land_d1" : "Running_JumpLand"; }
    static const char* SLIDE() { return onHoverboard ? "Hb_Duck" : "Running_Duck"; }
    static const char* HIT_LARGE() { return onHoverboard ? "Hb_Stumble_d1" : "Running_HitLarge"; }
    static const char* STUMBLE_LEFT() { return onHoverboard ? "Hb_Stumble_d1" : "Running_Stumble"; }
    static const char* STUMBLE_RIGHT() { return onHoverboard ? "Hb_Stumble_d1" : "Running_Stumble"; }
    static const char* RAMP_JUMP() { return onHoverboard ? "Hb_Jump_03" : "Running_Flip"; }
    static const char* SWIM() { return onHoverboard ? "Hb_Swim_d1" : "Running_Swim"; }
    static const char* GRIND_RIGHT_START() { return onHoverboard ? "Hb_Grind_Start_d1" : "Running_GrindStart"; }
    static const char* GRIND_RIGHT() { return onHoverboard ? "Hb_Grind_Idle_d1" : "Running_GrindIdle"; }

    // The hoverboard starts hidden and the sparks stopped.
    PlayerAnimation(engine::GameObject* character, engine::GameObject* hoverboard, engine::GameObject* deathRocket,
                    engine::ParticleSystem* grindSparks);
    PlayerAnimation(const PlayerAnimation&) = delete;
    PlayerAnimation& operator=(const PlayerAnimation&) = delete;

    // The clip keeper, once a frame.
    void CheckRightAnimationPlaying(bool onGround, PlayerState state);
    void UpdateAnimationSpeeds(float multiplier);
    void PlayRun(bool forceReset);
    void PlayPlayerAnimation(std::string_view clip, bool crossFade);

    void ChangeLane(bool left, bool onGround);
    void Jump(bool doubleJump);
    void Slide();
    void Stumble(bool left);
    void HelmetHit();
    void JumpDrop(float velocity, bool dead, float clearance);
    void CheckSlide();
    void PlayDeathAnim(KXObstacleDefinition::AnimationType type);
    void StartHoverboard();
    void StopHoverboard();
    void RampJump();
    void JumpLand();
    void StartHelicopter();
    void ContinueHelicopter() { m_playerAnimationState = AnimationState::HELICOPTER; }
    void StopHelicopter() { m_playerAnimationState = AnimationState::RUNNING; }
    void StopGlide();
    void StartDeathRocket();
    void StopDeathRocket();

    // Whether the clip plays on the character (under its name only).
    bool IsPlaying(std::string_view clip) const;
    // Expires with this object, for routines that call back into it after a wait.
    std::weak_ptr<int> Lifetime() const { return lifetime_; }

    bool startedGrind = false;
    AnimationState m_playerAnimationState = AnimationState::RUNNING;
    engine::Ref<engine::GameObject> m_PlayerObject;
    engine::Ref<engine::GameObject> m_PlayerHoverBoard;
    engine::Ref<engine::GameObject> m_PlayerDeathRocketObject;
    PlayerState currentPlayerState = PlayerState::Running;
    engine::Ref<engine::ParticleSystem> GrindSparks;
    engine::Ref<engine::Transform> grindSparkTransform;
    engine::Ref<engine::Transform> playerTransform;
    bool rampStarted = false;

private:
    engine::Animation* CharacterClips() const;
    engine::Animation* BoardClips() const;
    engine::Animation* RocketClips() const;
    // Plays the clip, or its "_d1" form, on one clip player; a clip missing under both names
    // is logged once per clip player.
    void PlayOn(engine::Animation* clips, std::string_view clip, bool crossFade);
    void RewindOn(engine::Animation* clips, std::string_view clip);
    bool AnyPlaying(std::initializer_list<std::string_view> clips) const;
    void KeepGrinding(bool onGround);
    void KeepRunning(bool onGround);
    void StartGrind();
    void UpdateSparks(bool grinding, bool onGround);

    struct MissingLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.first != b.first ? a.first < b.first : std::string_view(a.second) < std::string_view(b.second);
        }
    };
    std::set<std::pair<const engine::Animation*, std::string>, MissingLess> missing_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};
