#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "runner/PlayerState.h"
#include "world/KXObstacleDefinition.h"

// The game's sounds by meaning. It holds every clip, placed on it in the scene, and offers one
// class-wide operation per sound event, so the runner, the track, the screens and the missions
// never handle clips: effects go through the audio manager's pool, music and the street
// ambience to the main camera's audio source. Without the object in the scene every operation
// is silent.
class GameAudioController : public engine::Behaviour {
public:
    enum class RideState : int { NONE = 0, NORMAL = 1, MEGA_HILL = 2, MEGA_RAMP = 3, FLYING = 4, GRINDING = 5, INAIR = 6 };
    using Clip = engine::AudioClipPtr;
    using ClipSet = std::vector<engine::AudioClipPtr>;

    static inline engine::Ref<GameAudioController> Instance;
    // Air time from which a landing sounds as a skid.
    static constexpr float TIME_BEFORE_SKID = 1.0f;

    // Effects.
    static void PlayCoin(bool raisePitch);
    static void PlayMagnetOn();
    static void PlayMagnetOff();
    static void PlayHelmetEquip();
    static void PlayPowerupPickup();
    static void PlayMysteryCardPickup();
    static void PlayPickupLetter();
    static void PlayCardWhoosh();
    static void PlayCardFlipPop();
    static void PlayCardFlip();
    static void PlayDeathRocketStart();
    static void PlayDeathRocketLand();
    static void PlayGameOverTimer();
    static void StopGameOverTimer();
    static void PlayScoreTally();
    static void PlayScoreTallyEnd();
    static void StopScoreTally();
    static void PlayHighScore();
    static void PlayHighScoreSting();
    static void PlayStar();
    static void PlayUIUnlock();
    static void PlayStandardUIClick();
    static void PlayBackUIClick();
    static void PlayMissionForward();
    static void PlayMissionBack();
    static void PlayShopUpgrade();
    static void PlayFacebookPopupOpen();
    // The counting steps of the resume countdown, then its last step.
    static void PlayCountdown();
    static void PlayCountdownGo();
    static void PlayMenuForward() {}
    static void PlayMenuBack() {}
    static void PlayMaleDeath() {}
    static void PlayFemaleDeath() {}
    static void PlayHelicopterRope() {}
    static void PlayJump();
    static void PlaySlide();
    static void PlayLand(float timeInAir);
    static void PlayDodge();
    static void PlaySpring();
    static void PlayMegaRampStart();
    static void PlayMegaRamp();
    static void PlayGliderOpen();
    static void PlayGliderClose();
    static void PlayCarSkid();
    static void PlayHelmetLost();
    static void PlayObstacleHit(KXObstacleDefinition::HitSound hitSound);
    static void PlayHitBus();
    static void PlayHitSign();
    static void PlayHitDefault();
    static void PlayHitWood();
    // A new random grind loop becomes the current one and loops.
    static void PlayGrind();
    // A random clip of the set for a bus's idle loop; none for other obstacles.
    static Clip GetIdleSound(KXObstacleDefinition::IdleSound idleType);

    // Music and the street ambience on the main camera's audio source.
    // The run music, left running when it already plays.
    static void PlayMainMusic();
    // The street ambience, started again every time.
    static void PlayAmbientStreet();
    static void PauseMusic();
    static void ResumeMusic();
    // The music's volume, unless the player muted music.
    static void SetVolume(float vol);
    // Whether the menus last asked for the music to be paused.
    static bool MusicPaused() { return musicPaused_; }

    // The riding loop that follows the runner; called once per frame.
    static void PlayRiding(bool onGround, PlayerState state);

    // Every riding loop off and the ride state back to NONE.
    void ResetSounds();
    // Sent as messages while a video advert plays and after it; the text is not used.
    void MuteForVideo(std::string_view gg);
    void ResumeFromVideo(std::string_view gg);

    RideState CurrentRideState() const { return m_CurrentRideState; }
    const Clip& CurrentGrindClip() const { return CurrentGrind; }

    void Awake() override;

    // Single clips, set in the scene.
    Clip MenuForward, MenuBack, MenuBongoTry, FacebookOpen, ShopUpgrade, MenuAchievement, MenuMultiplierPower;
    Clip Countdown, CountdownGo, ScoreTally, ScoreTallyEnd, StandardUIClick, UIUnlock, BackUIClick;
    Clip HighScore, HighScoreSting, Star, GameOverTimer;
    Clip RideNormal, RideFreewheel, RidePower, Flying, WoodRamp, WaterSplash, MegaRamp, GliderOpen, GliderClose;
    Clip HelicopterRope, HelmetLost, CarSkid, MagnetOn, MagnetOff, PowerupPickup, PickupLetter;
    Clip DeathRocketStart, HelmetEquip, DeathRocketHitGround, CardFlip, SpellPoof, Whoosh, FlipPop;
    Clip MainMusic, AmbientNoise, AdCoin;
    // Clip sets, one clip picked at random each time.
    ClipSet MoneyChings, Jumps, Slides, Lands, SkidLands, Dodges, Grinds, BusHits, DefaultHits, SignHits, WoodHits;
    ClipSet MaleMegaRamps, FemaleMegaRamps, Springs, BusMovings, BusStationarys;

private:
    using ClipField = Clip GameAudioController::*;

    static void Once(ClipField field);
    static void OnceFromSet(ClipSet GameAudioController::*set);
    // Plays once only when the object and the clip exist.
    static void OnceIfPresent(ClipField field);
    static const Clip& RandomClip(const ClipSet& set);
    static RideState TargetRideState(bool onGround, PlayerState state);
    void EnterRideState(RideState target);
    void StopClips(std::initializer_list<ClipField> fields);

    RideState m_CurrentRideState = RideState::NONE;
    Clip CurrentGrind;
    static inline bool musicPaused_ = false;
};
