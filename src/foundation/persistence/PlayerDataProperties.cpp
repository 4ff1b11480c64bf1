// The saved properties of PlayerData, each with its key, storage, default and flush.
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/PlayerData.h"

using engine::Prefs;

namespace {

// A guarded bool whose setter flushes the store at once.
void SetBoolSecureAndSave(std::string_view key, bool value) {
    // The flush covers whatever is pending in the store, not just this key.
    PlayerData::SetBoolSecure(key, value);
    Prefs::Save();
}

// The whole part of a score, toward zero, kept inside the range of the stored int.
int WholeScore(float value) {
    // NaN fails every comparison below and converting it to int is undefined, so it is handled
    // first.
    if (std::isnan(value)) return 0;
    const float whole = std::trunc(value);
    // The int maximum 2147483647 becomes 2147483648 as a float, which no longer fits an int. The
    // test therefore uses >= so that this value is capped instead of cast.
    if (whole >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    // The int minimum is a power of two and converts to float exactly, so this bound is not
    // rounded.
    if (whole <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

}  // namespace

// A plain preference: one int under its own key, with no check copy. The setter does not flush, so
// a new value waits for the next save.
int PlayerData::SavedNumberOfRuns() { return Prefs::GetInt(SAVED_NUMBER_OF_RUNS, 0); }
void PlayerData::SetSavedNumberOfRuns(int value) { Prefs::SetInt(SAVED_NUMBER_OF_RUNS, value); }

int PlayerData::FacebookLiked() { return Prefs::GetInt(FacebookLikeKey, 0); }
void PlayerData::SetFacebookLiked(int value) { Prefs::SetInt(FacebookLikeKey, value); }

int PlayerData::SignedInToFacebook() { return Prefs::GetInt(FacebookSignedInKey, 0); }
void PlayerData::SetSignedInToFacebook(int value) { Prefs::SetInt(FacebookSignedInKey, value); }

bool PlayerData::CompletedTutorial() {
    // Has to precede the LoadedTutorial test, because its first run clears that flag and compTut.
    EnsureFirstUse();
    if (!LoadedTutorial) {
        compTut = GetBoolSecure("CompTut", false);
        // Set even when the stored flag is false, so a false result is cached as well.
        LoadedTutorial = true;
    }
    return compTut;
}
void PlayerData::SetCompletedTutorial(bool value) {
    EnsureFirstUse();
    SetBoolSecure("CompTut", value);
    // LoadedTutorial is left alone. If it is still false, the next read goes to the store once and
    // finds the value just written.
    compTut = value;
}

// Reads false until something stores true, including on a new installation.
bool PlayerData::FirstTime() { return GetBoolSecure("FirstTime", false); }
void PlayerData::SetFirstTime(bool value) { SetBoolSecure("FirstTime", value); }

int PlayerData::RunsDone() { return Prefs::GetInt("RunsDone", 0); }
void PlayerData::SetRunsDone(int value) { Prefs::SetInt("RunsDone", value); }

int PlayerData::TwitterLiked() { return Prefs::GetInt(TwitterLikeKey, 0); }
void PlayerData::SetTwitterLiked(int value) { Prefs::SetInt(TwitterLikeKey, value); }

bool PlayerData::BeenOnHill() { return GetBoolSecure("BeenOnHill", false); }
// Flushed at once, unlike SetFirstTime or SetRevived, which leave their value pending.
void PlayerData::SetBeenOnHill(bool value) { SetBoolSecureAndSave("BeenOnHill", value); }

bool PlayerData::Glided() { return GetBoolSecure("Glided", false); }
void PlayerData::SetGlided(bool value) { SetBoolSecureAndSave("Glided", value); }

// A missing value and one whose check text does not match both read as 0.
int PlayerData::CoinDoubler() { return GetIntSecure(DoubleCoinsKey, 0); }
void PlayerData::SetCoinDoubler(int value) {
    SetIntSecure(DoubleCoinsKey, value);
    // Flushes the value and its check text in the same save.
    Prefs::Save();
}

int PlayerData::NumTimesPlayed() { return Prefs::GetInt("TimesPlayed", 0); }
void PlayerData::SetNumTimesPlayed(int value) {
    Prefs::SetInt("TimesPlayed", value);
    // Each update is flushed, along with any other pending writes.
    Prefs::Save();
}

int PlayerData::AskedToRate() { return Prefs::GetInt("Rated", 0); }
void PlayerData::SetAskedToRate(int value) { Prefs::SetInt("Rated", value); }

bool PlayerData::Revived() { return GetBoolSecure("Revived", false); }
void PlayerData::SetRevived(bool value) { SetBoolSecure("Revived", value); }

// The default applies only while the key is missing; a stored 0 is returned as 0. The value is not
// limited to a range here or in the setter.
float PlayerData::Sensitivity() { return Prefs::GetFloat("Sensitivity", DefaultSensitivity); }
void PlayerData::SetSensitivity(float value) { Prefs::SetFloat("Sensitivity", value); }

float PlayerData::Music() { return Prefs::GetFloat("Music", DefaultMusicLevel); }
void PlayerData::SetMusic(float value) { Prefs::SetFloat("Music", value); }

float PlayerData::Sound() { return Prefs::GetFloat("Sound", DefaultSoundLevel); }
void PlayerData::SetSound(float value) { Prefs::SetFloat("Sound", value); }

// An int separate from the guarded "CompTut" flag; setting one does not change the other.
int PlayerData::Tutorial() { return Prefs::GetInt("Tutorial", 0); }
void PlayerData::SetTutorial(int value) { Prefs::SetInt("Tutorial", value); }

// Coins are a plain int, whereas gems below go through the guarded storage.
int PlayerData::Coins() { return Prefs::GetInt("Coins", 0); }
void PlayerData::SetCoins(int value) { Prefs::SetInt("Coins", value); }

// The default of 10 is both the starting amount of a new player and the result when the check text
// does not match. A stored 0 with a matching check stays 0.
int PlayerData::Gems() { return GetIntSecure("GemValue", 10); }
void PlayerData::SetGems(int value) { SetIntSecure("GemValue", value); }

int PlayerData::FurthestDistance() { return Prefs::GetInt("FurthestDistance", 0); }
void PlayerData::SetFurthestDistance(int value) { Prefs::SetInt("FurthestDistance", value); }

int PlayerData::MostCoins() { return Prefs::GetInt("MostCoins", 0); }
void PlayerData::SetMostCoins(int value) { Prefs::SetInt("MostCoins", value); }

int PlayerData::TotalDistance() { return Prefs::GetInt("TotalDistance", 0); }
void PlayerData::SetTotalDistance(int value) { Prefs::SetInt("TotalDistance", value); }

// A float holds whole numbers exactly only up to 16777216, so a larger stored score may come back
// rounded: 16777217 reads as 16777216.
float PlayerData::BestScore() { return static_cast<float>(Prefs::GetInt("BestScore", 0)); }
// A score of 1234.9 is stored as 1234, and NaN as 0. The new value replaces the old one without
// comparison, so the caller decides whether it is a best score.
void PlayerData::SetBestScore(float value) { Prefs::SetInt("BestScore", WholeScore(value)); }

int PlayerData::TotalCoins() { return Prefs::GetInt("TotalCoins", 0); }
void PlayerData::SetTotalCoins(int value) { Prefs::SetInt("TotalCoins", value); }

// Reads the store, not LocalHelmet, which MarkFirstUse uses to decide whether to count.
bool PlayerData::HelmetUsed() { return GetBoolSecure("HelmetUsed", false); }
void PlayerData::SetHelmetUsed(bool value) {
    // Passing false is ignored, so the flag cannot be cleared here. The last argument picks the
    // counter: false for consumables, true for power-ups.
    if (value) MarkFirstUse(LocalHelmet, "HelmetUsed", false);
}

int PlayerData::NumDiffConsumablesUsed() { return GetIntSecure("NumDiffConsumablesUsed", 0); }
void PlayerData::SetNumDiffConsumablesUsed(int value) {
    SetIntSecure("NumDiffConsumablesUsed", value);
    // Keeps the in-memory copy equal to the stored count. MarkFirstUse also goes through this
    // setter, so both change together.
    LocalNumDiffConsumablesUsed = value;
}

bool PlayerData::SuperBoostUsed() { return GetBoolSecure("SuperBoostUsed", false); }
void PlayerData::SetSuperBoostUsed(bool value) {
    // Only the first true raises the consumables counter; later calls find LocalSuperBoost set and
    // return.
    if (value) MarkFirstUse(LocalSuperBoost, "SuperBoostUsed", false);
}

bool PlayerData::DeathRocketUsed() { return GetBoolSecure("DeathRocketUsed", false); }
void PlayerData::SetDeathRocketUsed(bool value) {
    if (value) MarkFirstUse(LocalDeathRocket, "DeathRocketUsed", false);
}

bool PlayerData::PickedUpMagnet() { return GetBoolSecure("PickedUpMagnet", false); }
void PlayerData::SetPickedUpMagnet(bool value) {
    // The true at the end sends this kind to the power-ups counter.
    if (value) MarkFirstUse(LocalMagnet, "PickedUpMagnet", true);
}

int PlayerData::NumDiffPowerupsUsed() { return GetIntSecure("NumDiffPowerupsUsed", 0); }
void PlayerData::SetNumDiffPowerupsUsed(int value) {
    SetIntSecure("NumDiffPowerupsUsed", value);
    // The copy is updated here because EnsureFirstUse loads it only once between resets.
    LocalNumDiffPowerupsUsed = value;
}

bool PlayerData::PickedUpScoreMultiplier() { return GetBoolSecure("PickedUpScoreMultiplier", false); }
void PlayerData::SetPickedUpScoreMultiplier(bool value) {
    if (value) MarkFirstUse(LocalMult, "PickedUpScoreMultiplier", true);
}

bool PlayerData::PickedUpJetpack() { return GetBoolSecure("PickedUpJetpack", false); }
void PlayerData::SetPickedUpJetpack(bool value) {
    // Neither the flag nor the raised counter is flushed by this call.
    if (value) MarkFirstUse(LocalJetpack, "PickedUpJetpack", true);
}

// A missing level reads as 0, for which MagnetPrices gives 1000 as the price of the first upgrade.
// The setter does not limit the level, so callers must keep it within the tables they index.
int PlayerData::Magnet() { return Prefs::GetInt("Magnet", 0); }
void PlayerData::SetMagnet(int value) { Prefs::SetInt("Magnet", value); }

// The upgrade level, stored apart from the chosen glider under "GliderSelected".
int PlayerData::Glider() { return Prefs::GetInt("GliderLevel", 0); }
void PlayerData::SetGlider(int value) { Prefs::SetInt("GliderLevel", value); }

int PlayerData::DoubleJump() { return Prefs::GetInt("DoubleJump", 0); }
void PlayerData::SetDoubleJump(int value) { Prefs::SetInt("DoubleJump", value); }

int PlayerData::ScoreDoubler() { return Prefs::GetInt("ScoreDoubler", 0); }
void PlayerData::SetScoreDoubler(int value) { Prefs::SetInt("ScoreDoubler", value); }

// The first read takes the stored value, or 0 when there is none; later reads come from memory.
// Code that writes this key directly in the store would go unnoticed until ResetCaches.
int PlayerData::CharacterSelected() { return CachedSelection(CharacterSelected_, "CharacterSelected"); }
void PlayerData::SetCharacterSelected(int value) { SetCachedSelection(CharacterSelected_, "CharacterSelected", value); }

int PlayerData::CharacterCostumeSelected() {
    return CachedSelection(CharacterCostumeSelected_, "CharacterCostumeSelected");
}
void PlayerData::SetCharacterCostumeSelected(int value) {
    // Updates the store and the cache together but does not flush.
    SetCachedSelection(CharacterCostumeSelected_, "CharacterCostumeSelected", value);
}

// HoverboardData compares this value with CharacterId, so it is a board's id and not its position
// on the bar.
int PlayerData::BikeSelected() { return CachedSelection(BikeSelected_, "BikeSelected"); }
void PlayerData::SetBikeSelected(int value) { SetCachedSelection(BikeSelected_, "BikeSelected", value); }

int PlayerData::GliderSelected() { return CachedSelection(GliderSelected_, "GliderSelected"); }
void PlayerData::SetGliderSelected(int value) { SetCachedSelection(GliderSelected_, "GliderSelected", value); }

// A player with no stored count starts with 6, while the death rocket and super boost counts below
// start at 0.
int PlayerData::Helmet() { return Prefs::GetInt("Helmet", 6); }
void PlayerData::SetHelmet(int value) { Prefs::SetInt("Helmet", value); }

int PlayerData::DeathRocket() { return Prefs::GetInt("DeathRocket", 0); }
void PlayerData::SetDeathRocket(int value) { Prefs::SetInt("DeathRocket", value); }

int PlayerData::SuperBoost() { return Prefs::GetInt("SuperBoost", 0); }
void PlayerData::SetSuperBoost(int value) { Prefs::SetInt("SuperBoost", value); }

int PlayerData::CoinSkinPack() { return GetIntSecure("CoinSkinPack", 0); }
void PlayerData::SetCoinSkinPack(int value) {
    engine::Log::Info("Accessed");
    // Must come before the save, so that the new value and its check text are part of the flush.
    SetIntSecure("CoinSkinPack", value);
    Prefs::Save();
}

// Defaults to true, so the tag counts as showing until false is stored.
bool PlayerData::ShowingNewMissionTag() { return GetBoolSecure("ShowingNewMissionTag", true); }
void PlayerData::SetShowingNewMissionTag(bool value) { SetBoolSecureAndSave("ShowingNewMissionTag", value); }

bool PlayerData::ShowingNewDailyMissionTag() { return GetBoolSecure("ShowingNewDailyMissionTag", true); }
void PlayerData::SetShowingNewDailyMissionTag(bool value) {
    SetBoolSecureAndSave("ShowingNewDailyMissionTag", value);
}

// The key is "FirstPlay", but a stored true means the game has been played before. Renaming the
// key would make existing saves read as false.
bool PlayerData::PlayedBefore() { return GetBoolSecure("FirstPlay", false); }
void PlayerData::SetPlayedBefore(bool value) { SetBoolSecureAndSave("FirstPlay", value); }
