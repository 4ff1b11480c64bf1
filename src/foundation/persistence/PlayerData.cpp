/*
 * Supplies the storage helpers on which the saved properties are built. A guarded bool is an int
 * under the scrambled key, while a guarded int also has a check text under the plain key. The
 * selections and first-use flags are shared static state, which EnsureFirstUse prepares before use
 * and ResetCaches marks as unread again. The setters here change the store without flushing it;
 * SaveAll does that.
 */
#include "foundation/persistence/PlayerData.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "foundation/persistence/KeyScrambler.h"
#include "foundation/util/SaturatingAdd.h"

using engine::Prefs;

bool PlayerData::GetBoolSecure(std::string_view key) { return GetBoolSecure(key, false); }

bool PlayerData::GetBoolSecure(std::string_view key, bool defaultValue) {
    // Only a stored 1 reads as true. The default applies just to a missing key, so a stored 0
    // stays false even when the default is true.
    return Prefs::GetInt(KeyScrambler::ScrambleStringFlip(key), defaultValue ? 1 : 0) == 1;
}

void PlayerData::SetBoolSecure(std::string_view key, bool flag) {
    Prefs::SetInt(KeyScrambler::ScrambleStringFlip(key), flag ? 1 : 0);
}

int PlayerData::GetIntSecure(std::string_view key) { return GetIntSecure(key, 0); }

int PlayerData::GetIntSecure(std::string_view key, int defaultValue) {
    const std::string scrambledKey = KeyScrambler::ScrambleStringFlip(key);
    // A value that is missing fails its check even when the check copy happens to fit 0.
    if (!Prefs::HasKey(scrambledKey)) return defaultValue;
    const int value = Prefs::GetInt(scrambledKey, 0);
    const std::string check = Prefs::GetString(key, "");
    // A stored 10 is accepted only if the text under the plain key is "14", the scrambled form of
    // "10". Any other text yields the default.
    return check == KeyScrambler::ScrambleStringFlip(std::to_string(value)) ? value : defaultValue;
}

void PlayerData::SetIntSecure(std::string_view key, int value) {
    // Both entries must be written together, or the next read fails its check and returns the
    // default.
    Prefs::SetInt(KeyScrambler::ScrambleStringFlip(key), value);
    Prefs::SetString(key, KeyScrambler::ScrambleStringFlip(std::to_string(value)));
}

void PlayerData::SaveAll() { Prefs::Save(); }

void PlayerData::ResetCaches() {
    // Clearing this flag makes the next EnsureFirstUse load the first-use flags and counters from
    // the store again.
    firstUseDone_ = false;
    CharacterSelected_ = CharacterCostumeSelected_ = BikeSelected_ = GliderSelected_ = -1;
    LoadedTutorial = false;
    compTut = false;
    LocalHelmet = LocalSuperBoost = LocalDeathRocket = false;
    LocalMagnet = LocalMult = LocalJetpack = false;
    LocalNumDiffConsumablesUsed = LocalNumDiffPowerupsUsed = 0;
    TimeUpdatedFriends = 0;
    TimeBeforeNextFriendCheck = 0;
}

void PlayerData::EnsureFirstUse() {
    if (firstUseDone_) return;
    // The getters called below read the store directly and do not come back here, so the load
    // cannot recurse.
    firstUseDone_ = true;
    LoadedTutorial = false;
    compTut = false;
    LocalHelmet = HelmetUsed();
    LocalSuperBoost = SuperBoostUsed();
    LocalDeathRocket = DeathRocketUsed();
    LocalNumDiffConsumablesUsed = NumDiffConsumablesUsed();
    LocalMagnet = PickedUpMagnet();
    LocalMult = PickedUpScoreMultiplier();
    LocalJetpack = PickedUpJetpack();
    LocalNumDiffPowerupsUsed = NumDiffPowerupsUsed();
    CharacterSelected_ = CharacterCostumeSelected_ = BikeSelected_ = GliderSelected_ = -1;
}

int PlayerData::CachedSelection(int& cache, std::string_view key) {
    EnsureFirstUse();
    // -1 marks an unread cache, so a stored -1 is simply read again on each call.
    if (cache == -1) cache = Prefs::GetInt(key, 0);
    return cache;
}

void PlayerData::SetCachedSelection(int& cache, std::string_view key, int value) {
    // Must run before the cache is assigned, since its first run resets all four selections to -1.
    EnsureFirstUse();
    Prefs::SetInt(key, value);
    cache = value;
}

// Each kind counts once per installation: the in-memory flag starts from the saved one.
void PlayerData::MarkFirstUse(bool& counted, std::string_view flagKey, bool isPowerup) {
    // Loads the saved flag into counted before the test. Without it, a kind counted in an earlier
    // launch would be counted again.
    EnsureFirstUse();
    if (counted) return;
    if (isPowerup) {
        SetNumDiffPowerupsUsed(SaturatingAdd(NumDiffPowerupsUsed(), 1));
    } else {
        SetNumDiffConsumablesUsed(SaturatingAdd(NumDiffConsumablesUsed(), 1));
    }
    counted = true;
    SetBoolSecure(flagKey, true);
}
