/*
 * Loads the real game scene and checks that its audio is wired up: clips and sets are filled, the
 * ambience plays, effects do not fade with distance, and starting or ending a run changes the
 * music. The fixture takes the manager, the controller and the music source from the loaded scene
 * instead of building its own. Unlike the tests with made-up tones, these judge the sound by its
 * energy or by the clip the source holds.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "app/Game.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "menus/NMenuManager.h"

namespace soundtest {
namespace {

using G = GameAudioController;

// The game scene as the game loads it, with every clip synthesised at build time.
class MainSceneSoundsTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Component types must be registered before the scene that names them is loaded; the two
        // frames then let the loaded objects start, which is when the pool of sources appears.
        app::RegisterAllComponents();
        engine::SceneManager::LoadSceneNow("main");
        Frames(2);
        manager = AudioManager::Manager.Get();
        clips = G::Instance.Get();
        music = AudioManager::MusicSource();
        // A fatal failure during set-up keeps the test body from running, so the tests may use
        // these pointers directly.
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(clips, nullptr);
        ASSERT_NE(music, nullptr);
    }
};

TEST_F(MainSceneSoundsTest, EveryClipAndSetIsPlacedAndTheAmbiencePlaysOnTheCamera) {
    G* sounds = G::Instance.Get();
    ASSERT_NE(sounds, nullptr);
    // Pointers to members let one loop check all these fields and name the clip when its length is
    // zero. A new clip field has to be added here by hand to be covered.
    const G::Clip G::*singles[] = {
        &G::MenuForward, &G::MenuBack, &G::MenuBongoTry, &G::FacebookOpen, &G::ShopUpgrade, &G::MenuAchievement,
        &G::MenuMultiplierPower, &G::Countdown, &G::CountdownGo, &G::ScoreTally, &G::ScoreTallyEnd,
        &G::StandardUIClick, &G::UIUnlock, &G::BackUIClick, &G::HighScore, &G::HighScoreSting, &G::Star,
        &G::GameOverTimer, &G::RideNormal, &G::RideFreewheel, &G::RidePower, &G::Flying, &G::WoodRamp,
        &G::WaterSplash, &G::MegaRamp, &G::GliderOpen, &G::GliderClose, &G::HelicopterRope, &G::HelmetLost,
        &G::CarSkid, &G::MagnetOn, &G::MagnetOff, &G::PowerupPickup, &G::PickupLetter, &G::DeathRocketStart,
        &G::HelmetEquip, &G::DeathRocketHitGround, &G::CardFlip, &G::SpellPoof, &G::Whoosh, &G::FlipPop,
        &G::MainMusic, &G::AmbientNoise, &G::AdCoin};
    for (auto field : singles) {
        ASSERT_NE(sounds->*field, nullptr);
        EXPECT_GT((sounds->*field)->Length(), 0.0f) << (sounds->*field)->Name();
    }
    const G::ClipSet G::*sets[] = {&G::MoneyChings, &G::Jumps, &G::Slides, &G::Lands, &G::SkidLands, &G::Dodges,
                                   &G::Grinds, &G::BusHits, &G::DefaultHits, &G::SignHits, &G::WoodHits,
                                   &G::MaleMegaRamps, &G::FemaleMegaRamps, &G::Springs, &G::BusMovings,
                                   &G::BusStationarys};
    for (auto field : sets) {
        // Sets are required to have at least one entry, and no entry may be null.
        ASSERT_FALSE((sounds->*field).empty());
        for (const auto& clip : sounds->*field) EXPECT_NE(clip, nullptr);
    }
    EXPECT_NE(sounds->Countdown, sounds->CountdownGo);

    engine::AudioSource* musicSource = AudioManager::MusicSource();
    ASSERT_NE(musicSource, nullptr);
    EXPECT_EQ(musicSource->Clip(), sounds->AmbientNoise);
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_TRUE(musicSource->Loop());
    EXPECT_GT(Energy(Hear()), 1e-6);
}

TEST_F(MainSceneSoundsTest, EffectsMusicAndAmbienceAreHeardWhereverTheyStand) {
    ASSERT_EQ(manager->PoolSize(), 10);
    for (auto* source : manager->gameObject()->GetComponents<engine::AudioSource>()) {
        EXPECT_FLOAT_EQ(source->SpatialBlend(), 0.0f);
    }
    EXPECT_FLOAT_EQ(music->SpatialBlend(), 0.0f);
    // Far from the listener, an effect is as loud as beside it.
    manager->transform()->SetPosition({0.0f, 0.0f, 500.0f});
    // The music is muted so that the energy measured below comes from the jump effect alone.
    music->SetMute(true);
    // The same seed is set before both jumps, so both pick the same clip and their energies can be
    // compared.
    engine::Random::InitState(1);
    G::PlayJump();
    EXPECT_EQ(PlayingPoolSources(), 1);
    const double far = Energy(Hear(0.1f));
    manager->StopAll();
    manager->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    engine::Random::InitState(1);
    G::PlayJump();
    const double nearby = Energy(Hear(0.1f));
    EXPECT_GT(far, 1e-6);
    // A loose bound: distance fading over 500 units would push the far energy well below a fifth
    // of the near one.
    EXPECT_GT(far, 0.2 * nearby);
}

TEST_F(MainSceneSoundsTest, ARunPlaysTheRunMusicAndItsEndTheAmbience) {
    engine::AudioSource* musicSource = AudioManager::MusicSource();
    ASSERT_NE(musicSource, nullptr);
    NMenuManager::Manager->PlayGame();
    // The clip must change within the PlayGame call itself, as no frame runs before this check;
    // the same holds for EndGame below.
    EXPECT_EQ(musicSource->Clip(), G::Instance->MainMusic);
    Frames(30);
    NMenuManager::Manager->EndGame();
    EXPECT_EQ(musicSource->Clip(), G::Instance->AmbientNoise);
    EXPECT_TRUE(musicSource->IsPlaying());
}

}  // namespace
}  // namespace soundtest
