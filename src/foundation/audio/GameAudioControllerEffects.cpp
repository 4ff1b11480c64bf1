/*
 * Gives the rest of the game static calls for its sound effects, so callers need neither the
 * controller nor the mixer. Most calls hand a pointer to a clip field, or to a list of clips, to
 * the shared helpers Once, OnceIfPresent and OnceFromSet. The calls that work without a helper
 * fetch the live controller and the AudioManager themselves and do nothing when a needed one is
 * missing. Looping and stopping go by clip, so a start and its stop must name the same field.
 */
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"

using G = GameAudioController;

void G::PlayCoin(bool raisePitch) {
    G* self = Instance.Get();
    AudioManager* pool = AudioManager::Manager.Get();
    if (!self || !pool) return;
    // Calling front() on an empty list is undefined, so an empty list gives a default clip
    // instead. The first entry is used every time; variety comes from the pitch, not from the
    // list.
    const Clip& chime = self->MoneyChings.empty() ? Clip() : self->MoneyChings.front();
    if (raisePitch) {
        pool->PlaySoundWithIncreasingPitch(chime);
    } else {
        pool->PlaySound(chime);
    }
}

void G::PlayMagnetOn() { Once(&G::MagnetOn); }
void G::PlayMagnetOff() { Once(&G::MagnetOff); }
void G::PlayHelmetEquip() { Once(&G::HelmetEquip); }
void G::PlayPowerupPickup() { Once(&G::PowerupPickup); }
void G::PlayMysteryCardPickup() { Once(&G::SpellPoof); }
void G::PlayPickupLetter() { Once(&G::PickupLetter); }
void G::PlayCardWhoosh() { Once(&G::Whoosh); }
void G::PlayCardFlipPop() { Once(&G::FlipPop); }
void G::PlayCardFlip() { Once(&G::CardFlip); }
void G::PlayDeathRocketStart() { Once(&G::DeathRocketStart); }
void G::PlayDeathRocketLand() { Once(&G::DeathRocketHitGround); }
void G::PlayScoreTally() { Once(&G::ScoreTally); }
void G::PlayScoreTallyEnd() { Once(&G::ScoreTallyEnd); }
void G::PlayHighScore() { Once(&G::HighScore); }
void G::PlayHighScoreSting() { Once(&G::HighScoreSting); }
void G::PlayStar() { Once(&G::Star); }
void G::PlayUIUnlock() { Once(&G::UIUnlock); }
void G::PlayStandardUIClick() { Once(&G::StandardUIClick); }
void G::PlayBackUIClick() { Once(&G::BackUIClick); }
void G::PlayMissionForward() { OnceIfPresent(&G::MenuForward); }
void G::PlayMissionBack() { OnceIfPresent(&G::MenuBack); }
void G::PlayShopUpgrade() { OnceIfPresent(&G::ShopUpgrade); }
void G::PlayFacebookPopupOpen() { OnceIfPresent(&G::FacebookOpen); }
void G::PlayCountdown() { Once(&G::Countdown); }
void G::PlayCountdownGo() { Once(&G::CountdownGo); }
void G::PlayMegaRamp() { Once(&G::MegaRamp); }
void G::PlayGliderOpen() { Once(&G::GliderOpen); }
void G::PlayGliderClose() { Once(&G::GliderClose); }
void G::PlayCarSkid() { Once(&G::CarSkid); }
void G::PlayHelmetLost() { Once(&G::HelmetLost); }

// Loops until StopGameOverTimer is called, so each start needs a matching stop.
void G::PlayGameOverTimer() {
    G* self = Instance.Get();
    if (AudioManager* pool = AudioManager::Manager.Get(); self && pool) pool->PlaySoundLooping(self->GameOverTimer);
}

// The loop is found by its clip, so GameOverTimer must still hold the clip that PlayGameOverTimer
// started.
void G::StopGameOverTimer() {
    G* self = Instance.Get();
    if (AudioManager* pool = AudioManager::Manager.Get(); self && pool) pool->StopSound(self->GameOverTimer);
}

void G::StopScoreTally() {
    G* self = Instance.Get();
    if (AudioManager* pool = AudioManager::Manager.Get(); self && pool) pool->StopSound(self->ScoreTally);
}

void G::PlayJump() { OnceFromSet(&G::Jumps); }
void G::PlaySlide() { OnceFromSet(&G::Slides); }
void G::PlayDodge() { OnceFromSet(&G::Dodges); }
void G::PlaySpring() { OnceFromSet(&G::Springs); }
// The same launch cry whatever the character.
void G::PlayMegaRampStart() { OnceFromSet(&G::FemaleMegaRamps); }
void G::PlayHitBus() { OnceFromSet(&G::BusHits); }
void G::PlayHitSign() { OnceFromSet(&G::SignHits); }
void G::PlayHitDefault() { OnceFromSet(&G::DefaultHits); }
void G::PlayHitWood() { OnceFromSet(&G::WoodHits); }

// The limit itself counts as long: a timeInAir equal to TIME_BEFORE_SKID already picks from
// SkidLands, anything shorter from Lands.
void G::PlayLand(float timeInAir) { OnceFromSet(timeInAir >= TIME_BEFORE_SKID ? &G::SkidLands : &G::Lands); }

void G::PlayObstacleHit(KXObstacleDefinition::HitSound hitSound) {
    using Hit = KXObstacleDefinition::HitSound;
    // There is no default case, so a hit sound outside these four values is silent. A new enum
    // value needs its own case here.
    switch (hitSound) {
        case Hit::DEFAULT: OnceFromSet(&G::DefaultHits); break;
        case Hit::HIT_BUS: OnceFromSet(&G::BusHits); break;
        case Hit::HIT_WOOD: OnceFromSet(&G::WoodHits); break;
        case Hit::HIT_SIGN: OnceFromSet(&G::SignHits); break;
    }
}

// Hands the clip back instead of playing it, so the caller decides when and where it sounds. The
// result is null without a controller or for an idle type other than the two bus ones, and callers
// must expect that.
G::Clip G::GetIdleSound(KXObstacleDefinition::IdleSound idleType) {
    G* self = Instance.Get();
    if (!self) return nullptr;
    using Idle = KXObstacleDefinition::IdleSound;
    if (idleType == Idle::BUS_STATIONARY) return RandomClip(self->BusStationarys);
    if (idleType == Idle::BUS_MOVING) return RandomClip(self->BusMovings);
    return nullptr;
}
