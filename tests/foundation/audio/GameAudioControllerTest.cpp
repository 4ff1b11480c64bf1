/*
 * Asks for game sounds by what happened in the game and checks that the right clip, or one clip of
 * the right set, is what sounds. Clips are replaced by tones of distinct frequencies, so one short
 * listen shows both that the expected clip plays and that the others do not. Effects go through
 * the static functions of the controller, which reach the clips of its current instance and play
 * them through the audio manager. Each measurement ends with StopAll, so that the next one starts
 * from silence.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"

namespace soundtest {
namespace {

using G = GameAudioController;

// Ties a play function to the clip field it must use. The field is a pointer to member, so the
// table can be constant and is applied to whichever controller instance the running test has
// built.
struct Meaning {
    const char* event;
    void (*play)();
    engine::AudioClipPtr G::*clip;
};

// Every one-off effect asked for by its meaning, with the clip it must sound.
const Meaning kMeanings[] = {
    {"magnet on", &G::PlayMagnetOn, &G::MagnetOn},
    {"magnet off", &G::PlayMagnetOff, &G::MagnetOff},
    {"helmet equip", &G::PlayHelmetEquip, &G::HelmetEquip},
    {"power-up pickup", &G::PlayPowerupPickup, &G::PowerupPickup},
    {"mystery card pickup", &G::PlayMysteryCardPickup, &G::SpellPoof},
    {"letter pickup", &G::PlayPickupLetter, &G::PickupLetter},
    {"card whoosh", &G::PlayCardWhoosh, &G::Whoosh},
    {"card flip pop", &G::PlayCardFlipPop, &G::FlipPop},
    {"card flip", &G::PlayCardFlip, &G::CardFlip},
    {"death rocket start", &G::PlayDeathRocketStart, &G::DeathRocketStart},
    {"death rocket land", &G::PlayDeathRocketLand, &G::DeathRocketHitGround},
    {"score tally", &G::PlayScoreTally, &G::ScoreTally},
    {"score tally end", &G::PlayScoreTallyEnd, &G::ScoreTallyEnd},
    {"high score", &G::PlayHighScore, &G::HighScore},
    {"high score sting", &G::PlayHighScoreSting, &G::HighScoreSting},
    {"star", &G::PlayStar, &G::Star},
    {"unlock", &G::PlayUIUnlock, &G::UIUnlock},
    {"standard click", &G::PlayStandardUIClick, &G::StandardUIClick},
    {"back click", &G::PlayBackUIClick, &G::BackUIClick},
    {"mission forward", &G::PlayMissionForward, &G::MenuForward},
    {"mission back", &G::PlayMissionBack, &G::MenuBack},
    {"shop upgrade", &G::PlayShopUpgrade, &G::ShopUpgrade},
    {"popup open", &G::PlayFacebookPopupOpen, &G::FacebookOpen},
    {"countdown step", &G::PlayCountdown, &G::Countdown},
    {"countdown go", &G::PlayCountdownGo, &G::CountdownGo},
    {"mega ramp", &G::PlayMegaRamp, &G::MegaRamp},
    {"glider open", &G::PlayGliderOpen, &G::GliderOpen},
    {"glider close", &G::PlayGliderClose, &G::GliderClose},
    {"car skid", &G::PlayCarSkid, &G::CarSkid},
    {"helmet lost", &G::PlayHelmetLost, &G::HelmetLost},
    {"game over timer", &G::PlayGameOverTimer, &G::GameOverTimer},
};

// Gives each table row its own tone: row 0 is 300 Hz, row 10 is 750 Hz and the last, row 30, is
// 1650 Hz.
float HertzOf(std::size_t row) { return 300.0f + 45.0f * static_cast<float>(row); }

class GameSoundsTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        BuildScene();
        GameAudioController::PauseMusic();
    }
    // One tone clip per set member, so the mix tells them apart.
    static G::ClipSet Set(float hertz, int count) {
        G::ClipSet set;
        // Members lie 23 Hz apart, so Set(400, 3) holds 400, 423 and 446 Hz. Sets used together
        // need base frequencies far enough apart that their tones do not meet.
        for (int i = 0; i < count; ++i) set.push_back(Tone(hertz + 23.0f * static_cast<float>(i), 2.0f));
        return set;
    }
    // True when at least one member sounds, since a random pick may be any of them; an empty set
    // gives false.
    static bool HeardAnyOf(const std::vector<float>& mix, const G::ClipSet& set) {
        for (const auto& clip : set) {
            if (Heard(mix, ToneHertz(clip))) return true;
        }
        return false;
    }
    // Reads the frequency back from the clip's name after skipping five characters, so it works
    // only for clips named the way Tone names them. Another name could make substr or stof throw.
    static float ToneHertz(const engine::AudioClipPtr& clip) { return std::stof(clip->Name().substr(5)); }
};

TEST_F(GameSoundsTest, EachEffectAskedForByItsMeaningSoundsItsOwnClip) {
    // All clips are assigned before anything is played, so that a function wired to the wrong
    // field is heard as another row's tone instead of passing as silence.
    for (std::size_t row = 0; row < std::size(kMeanings); ++row) clips->*kMeanings[row].clip = Tone(HertzOf(row));
    for (std::size_t row = 0; row < std::size(kMeanings); ++row) {
        SCOPED_TRACE(kMeanings[row].event);
        kMeanings[row].play();
        const auto mix = Hear(0.15f);
        for (std::size_t other = 0; other < std::size(kMeanings); ++other) {
            // Compares each effect with all rows: its own tone must be present and the 30 others
            // absent.
            EXPECT_EQ(Heard(mix, HertzOf(other)), other == row) << "clip of " << kMeanings[other].event;
        }
        manager->StopAll();
    }
}

TEST_F(GameSoundsTest, EffectsFromASetPickOneOfItsClips) {
    clips->Jumps = Set(400.0f, 3);
    clips->Lands = Set(600.0f, 2);
    clips->SkidLands = Set(800.0f, 2);
    clips->FemaleMegaRamps = Set(1000.0f, 1);
    clips->MaleMegaRamps = Set(1200.0f, 1);
    struct Case {
        const char* event;
        void (*play)();
        const G::ClipSet* heard;
    } cases[] = {
        {"jump", [] { G::PlayJump(); }, &clips->Jumps},
        {"landing after 0.99 s", [] { G::PlayLand(0.99f); }, &clips->Lands},
        {"landing after 1 s", [] { G::PlayLand(1.0f); }, &clips->SkidLands},
        {"mega ramp start", [] { G::PlayMegaRampStart(); }, &clips->FemaleMegaRamps},
    };
    const G::ClipSet* all[] = {&clips->Jumps, &clips->Lands, &clips->SkidLands, &clips->FemaleMegaRamps,
                               &clips->MaleMegaRamps};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        c.play();
        const auto mix = Hear(0.15f);
        // Requires the expected set and forbids the other four, so the mega ramp start must pick a
        // female clip and no male one.
        for (const G::ClipSet* set : all) EXPECT_EQ(HeardAnyOf(mix, *set), set == c.heard);
        manager->StopAll();
    }
}

TEST_F(GameSoundsTest, ObstacleHitsAndIdleLoopsFollowTheObstaclesSound) {
    using Hit = KXObstacleDefinition::HitSound;
    using Idle = KXObstacleDefinition::IdleSound;
    clips->DefaultHits = Set(400.0f, 2);
    clips->BusHits = Set(600.0f, 2);
    clips->WoodHits = Set(800.0f, 2);
    clips->SignHits = Set(1000.0f, 2);
    const std::pair<Hit, const G::ClipSet*> hits[] = {
        {Hit::DEFAULT, &clips->DefaultHits}, {Hit::HIT_BUS, &clips->BusHits},
        {Hit::HIT_WOOD, &clips->WoodHits}, {Hit::HIT_SIGN, &clips->SignHits}, {static_cast<Hit>(9), nullptr}};
    for (const auto& [hit, set] : hits) {
        G::PlayObstacleHit(hit);
        const auto mix = Hear(0.15f);
        for (const G::ClipSet* s : {&clips->DefaultHits, &clips->BusHits, &clips->WoodHits, &clips->SignHits}) {
            EXPECT_EQ(HeardAnyOf(mix, *s), s == set) << "hit sound " << static_cast<int>(hit);
        }
        manager->StopAll();
    }
    clips->BusStationarys = Set(300.0f, 2);
    clips->BusMovings = Set(500.0f, 2);
    const auto stationary = G::GetIdleSound(Idle::BUS_STATIONARY);
    // The pick within the set is random, so either member is accepted.
    EXPECT_TRUE(stationary == clips->BusStationarys[0] || stationary == clips->BusStationarys[1]);
    const auto moving = G::GetIdleSound(Idle::BUS_MOVING);
    EXPECT_TRUE(moving == clips->BusMovings[0] || moving == clips->BusMovings[1]);
    EXPECT_EQ(G::GetIdleSound(Idle::DEFAULT), nullptr);
}

TEST_F(GameSoundsTest, TheCoinChimesOnceOrAtARisingPitch) {
    clips->MoneyChings = {Tone(500.0f)};
    // A second without pickups makes the next rising coin open a new series at pitch 1.
    Frames(60);
    G::PlayCoin(false);
    // A plain coin takes a pool source at its normal pitch; rising coins go to the pitch source.
    EXPECT_TRUE(PoolPlays(clips->MoneyChings[0]));
    G::PlayCoin(true);
    G::PlayCoin(true);
    // The second rising coin is step 2, one semitone up, so its tone is about 500 * 1.0595 = 530
    // Hz, while the plain coin still sounds at 500 Hz.
    EXPECT_NEAR(manager->PitchSource()->Pitch(), AudioManager::GetSoundTone(2), 1e-5);
    const auto mix = Hear(0.15f);
    EXPECT_TRUE(Heard(mix, 500.0f));
    EXPECT_TRUE(Heard(mix, 500.0f * AudioManager::GetSoundTone(2)));
}

TEST_F(GameSoundsTest, EmptySetsAndMissingClipsAreSilentNotFatal) {
    clips->MenuForward = nullptr;
    G::PlayJump();
    G::PlayLand(2.0f);
    G::PlayCoin(true);
    G::PlayMissionForward();
    G::PlayObstacleHit(KXObstacleDefinition::HitSound::HIT_BUS);
    EXPECT_EQ(G::GetIdleSound(KXObstacleDefinition::IdleSound::BUS_MOVING), nullptr);
    EXPECT_EQ(PlayingPoolSources(), 0);
}

TEST_F(GameSoundsTest, WithoutTheGameSoundsObjectEveryOperationIsSilent) {
    const auto ambience = music->Clip();
    // The ambience clip is read beforehand and compared afterwards, as proof that asking for the
    // main music without a controller leaves the music source alone. The clips pointer must not be
    // used after this.
    engine::Destroy(clips->gameObject());
    Frames(1);
    G::PlayJump();
    G::PlayCountdown();
    G::PlayMainMusic();
    G::PlayRiding(true, PlayerState::MegaRamp);
    EXPECT_EQ(PlayingPoolSources(), 0);
    EXPECT_EQ(music->Clip(), ambience);
}

}  // namespace
}  // namespace soundtest
