/*
 * Ties the audio components and their fields to the text names by which scene files refer to them.
 * RegisterGameAudioComponents is the entry point; it registers the two smaller components itself
 * and leaves the long clip table of the controller to RegisterClips. All of it goes into the one
 * shared ComponentRegistry, so it has to run before a scene that uses these names is loaded.
 */
#include "foundation/audio/GameAudioRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/ButtonSoundController.h"
#include "foundation/audio/GameAudioController.h"

namespace {

// Kept apart from the entry point because of the table's length; the unnamed namespace makes it
// callable from this source file alone.
void RegisterClips() {
    using G = GameAudioController;
    // Each string is the key that scene data uses, so renaming one cuts existing scenes off from
    // that field, while renaming the C++ member alone is harmless as long as the string stays.
    // Single clips such as MainMusic and lists such as Jumps go through the same Field call.
    // CurrentGrind and m_CurrentRideState have no entry, because the riding code sets them during
    // play. The two Message entries at the end bind methods, not data, to names.
    engine::ComponentRegistry::Get()
        .Register<G>("GameAudioController")
        .Field("MenuForward", &G::MenuForward)
        .Field("MenuBack", &G::MenuBack)
        .Field("MenuBongoTry", &G::MenuBongoTry)
        .Field("FacebookOpen", &G::FacebookOpen)
        .Field("ShopUpgrade", &G::ShopUpgrade)
        .Field("MenuAchievement", &G::MenuAchievement)
        .Field("MenuMultiplierPower", &G::MenuMultiplierPower)
        .Field("Countdown", &G::Countdown)
        .Field("CountdownGo", &G::CountdownGo)
        .Field("ScoreTally", &G::ScoreTally)
        .Field("ScoreTallyEnd", &G::ScoreTallyEnd)
        .Field("StandardUIClick", &G::StandardUIClick)
        .Field("UIUnlock", &G::UIUnlock)
        .Field("BackUIClick", &G::BackUIClick)
        .Field("HighScore", &G::HighScore)
        .Field("HighScoreSting", &G::HighScoreSting)
        .Field("Star", &G::Star)
        .Field("GameOverTimer", &G::GameOverTimer)
        .Field("RideNormal", &G::RideNormal)
        .Field("RideFreewheel", &G::RideFreewheel)
        .Field("RidePower", &G::RidePower)
        .Field("Flying", &G::Flying)
        .Field("WoodRamp", &G::WoodRamp)
        .Field("WaterSplash", &G::WaterSplash)
        .Field("MegaRamp", &G::MegaRamp)
        .Field("GliderOpen", &G::GliderOpen)
        .Field("GliderClose", &G::GliderClose)
        .Field("HelicopterRope", &G::HelicopterRope)
        .Field("HelmetLost", &G::HelmetLost)
        .Field("CarSkid", &G::CarSkid)
        .Field("MagnetOn", &G::MagnetOn)
        .Field("MagnetOff", &G::MagnetOff)
        .Field("PowerupPickup", &G::PowerupPickup)
        .Field("PickupLetter", &G::PickupLetter)
        .Field("DeathRocketStart", &G::DeathRocketStart)
        .Field("HelmetEquip", &G::HelmetEquip)
        .Field("DeathRocketHitGround", &G::DeathRocketHitGround)
        .Field("CardFlip", &G::CardFlip)
        .Field("SpellPoof", &G::SpellPoof)
        .Field("Whoosh", &G::Whoosh)
        .Field("FlipPop", &G::FlipPop)
        .Field("MainMusic", &G::MainMusic)
        .Field("AmbientNoise", &G::AmbientNoise)
        .Field("AdCoin", &G::AdCoin)
        .Field("MoneyChings", &G::MoneyChings)
        .Field("Jumps", &G::Jumps)
        .Field("Slides", &G::Slides)
        .Field("Lands", &G::Lands)
        .Field("SkidLands", &G::SkidLands)
        .Field("Dodges", &G::Dodges)
        .Field("Grinds", &G::Grinds)
        .Field("BusHits", &G::BusHits)
        .Field("DefaultHits", &G::DefaultHits)
        .Field("SignHits", &G::SignHits)
        .Field("WoodHits", &G::WoodHits)
        .Field("MaleMegaRamps", &G::MaleMegaRamps)
        .Field("FemaleMegaRamps", &G::FemaleMegaRamps)
        .Field("Springs", &G::Springs)
        .Field("BusMovings", &G::BusMovings)
        .Field("BusStationarys", &G::BusStationarys)
        .Message("MuteForVideo", &G::MuteForVideo)
        .Message("ResumeFromVideo", &G::ResumeFromVideo);
}

}  // namespace

// The registry is taken by reference, so these registrations and those in RegisterClips land in
// the same object.
void RegisterGameAudioComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<AudioManager>("AudioManager").Field("MAX_AUDIO_SOURCES", &AudioManager::MAX_AUDIO_SOURCES);
    // Exposes the button's type and its UI item, so each button in a scene can carry its own
    // settings.
    registry.Register<ButtonSoundController>("ButtonSoundController")
        .Field("ButtonType", &ButtonSoundController::ButtonType)
        .Field("uiItem", &ButtonSoundController::uiItem);
    RegisterClips();
}
