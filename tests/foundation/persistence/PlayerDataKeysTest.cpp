// Each saved property under its exact key, kind and default.
#include <chrono>
#include <climits>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/clock/Clock.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/KeyScrambler.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/SavedProgressFixture.h"

namespace {

using engine::Prefs;
using foundationtest::SavedProgressTest;

// Ties a storage key and its default to the accessors that use it, so one loop can test many
// properties. The key is stored apart from the accessor name because the two often differ.
struct IntProperty {
    const char* key;
    int fallback;
    std::function<int()> get;
    std::function<void(int)> set;
};

// Name is pasted into both accessor calls: INT_PROPERTY(Glider, "GliderLevel", 0) reads
// PlayerData::Glider() and writes through PlayerData::SetGlider(v). A property therefore needs a
// getter and setter that follow this naming to be listed.
#define INT_PROPERTY(Name, key, fallback) \
    IntProperty { key, fallback, [] { return PlayerData::Name(); }, [](int v) { PlayerData::Set##Name(v); } }

// Helmet is the one entry here whose default is not 0, so a fresh store reads 6 for it.
const IntProperty kPlainInts[] = {
    INT_PROPERTY(SavedNumberOfRuns, "SAVEDNUMBEROFRUNS", 0),
    INT_PROPERTY(FacebookLiked, "liktK", 0),
    INT_PROPERTY(SignedInToFacebook, "SignInFB", 0),
    INT_PROPERTY(RunsDone, "RunsDone", 0),
    INT_PROPERTY(TwitterLiked, "likfK", 0),
    INT_PROPERTY(NumTimesPlayed, "TimesPlayed", 0),
    INT_PROPERTY(AskedToRate, "Rated", 0),
    INT_PROPERTY(Tutorial, "Tutorial", 0),
    INT_PROPERTY(Coins, "Coins", 0),
    INT_PROPERTY(FurthestDistance, "FurthestDistance", 0),
    INT_PROPERTY(MostCoins, "MostCoins", 0),
    INT_PROPERTY(TotalDistance, "TotalDistance", 0),
    INT_PROPERTY(TotalCoins, "TotalCoins", 0),
    INT_PROPERTY(Magnet, "Magnet", 0),
    INT_PROPERTY(Glider, "GliderLevel", 0),
    INT_PROPERTY(DoubleJump, "DoubleJump", 0),
    INT_PROPERTY(ScoreDoubler, "ScoreDoubler", 0),
    INT_PROPERTY(CharacterSelected, "CharacterSelected", 0),
    INT_PROPERTY(CharacterCostumeSelected, "CharacterCostumeSelected", 0),
    INT_PROPERTY(BikeSelected, "BikeSelected", 0),
    INT_PROPERTY(GliderSelected, "GliderSelected", 0),
    INT_PROPERTY(Helmet, "Helmet", 6),
    INT_PROPERTY(DeathRocket, "DeathRocket", 0),
    INT_PROPERTY(SuperBoost, "SuperBoost", 0),
};

// These ints go through the guarded accessors, so they take up two entries in the store. Gems
// starts at 10, the others at 0.
const IntProperty kGuardedInts[] = {
    INT_PROPERTY(CoinDoubler, "dblCoins", 0),
    INT_PROPERTY(Gems, "GemValue", 10),
    INT_PROPERTY(NumDiffConsumablesUsed, "NumDiffConsumablesUsed", 0),
    INT_PROPERTY(NumDiffPowerupsUsed, "NumDiffPowerupsUsed", 0),
    INT_PROPERTY(CoinSkinPack, "CoinSkinPack", 0),
};

struct BoolProperty {
    const char* key;
    bool fallback;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// Works like INT_PROPERTY for flags: the PlayedBefore entry calls PlayedBefore() and
// SetPlayedBefore(v) but is stored under "FirstPlay".
#define BOOL_PROPERTY(Name, key, fallback) \
    BoolProperty { key, fallback, [] { return PlayerData::Name(); }, [](bool v) { PlayerData::Set##Name(v); } }

// The first-use flags only ever turn on, so they are written true here.
const BoolProperty kGuardedBools[] = {
    BOOL_PROPERTY(CompletedTutorial, "CompTut", false),
    BOOL_PROPERTY(FirstTime, "FirstTime", false),
    BOOL_PROPERTY(BeenOnHill, "BeenOnHill", false),
    BOOL_PROPERTY(Glided, "Glided", false),
    BOOL_PROPERTY(Revived, "Revived", false),
    BOOL_PROPERTY(HelmetUsed, "HelmetUsed", false),
    BOOL_PROPERTY(SuperBoostUsed, "SuperBoostUsed", false),
    BOOL_PROPERTY(DeathRocketUsed, "DeathRocketUsed", false),
    BOOL_PROPERTY(PickedUpMagnet, "PickedUpMagnet", false),
    BOOL_PROPERTY(PickedUpScoreMultiplier, "PickedUpScoreMultiplier", false),
    BOOL_PROPERTY(PickedUpJetpack, "PickedUpJetpack", false),
    BOOL_PROPERTY(ShowingNewMissionTag, "ShowingNewMissionTag", true),
    BOOL_PROPERTY(ShowingNewDailyMissionTag, "ShowingNewDailyMissionTag", true),
    BOOL_PROPERTY(PlayedBefore, "FirstPlay", false),
};

class PlayerDataKeysTest : public SavedProgressTest {};

TEST_F(PlayerDataKeysTest, PlainIntsUseTheirKeyAndDefault) {
    for (const auto& p : kPlainInts) {
        SCOPED_TRACE(p.key);
        // The default is read before anything is written under this key, so it comes from the
        // getter itself. The value 31 used next differs from every default in the table.
        EXPECT_EQ(p.get(), p.fallback);
        p.set(31);
        // The fallback of -1 makes a missing key show up as -1, so a setter writing under another
        // key cannot pass.
        EXPECT_EQ(Prefs::GetInt(p.key, -1), 31);
        EXPECT_EQ(p.get(), 31);
    }
}

TEST_F(PlayerDataKeysTest, GuardedIntsUseTheirKeyAndDefault) {
    for (const auto& p : kGuardedInts) {
        SCOPED_TRACE(p.key);
        EXPECT_EQ(p.get(), p.fallback);
        p.set(31);
        EXPECT_EQ(PlayerData::GetIntSecure(p.key, -1), 31);
        // The value itself sits as an ordinary int under the scrambled key, while the plain key
        // holds the copy it is checked against.
        EXPECT_EQ(Prefs::GetInt(KeyScrambler::ScrambleStringFlip(p.key), -1), 31);
        EXPECT_EQ(p.get(), 31);
        // A hand-made plain value is not taken.
        Prefs::SetInt(p.key, 500);
        // Writing 500 over the check copy makes the two entries disagree, and the getter then
        // returns the default instead of 31 or 500. For Gems that means 10.
        EXPECT_EQ(p.get(), p.fallback);
    }
}

TEST_F(PlayerDataKeysTest, GuardedBoolsUseTheirKeyAndDefault) {
    for (const auto& p : kGuardedBools) {
        SCOPED_TRACE(p.key);
        EXPECT_EQ(p.get(), p.fallback);
        // The opposite of the default is written so that the change is visible: most flags go to
        // true, the two tag flags to false.
        p.set(!p.fallback);
        // Passing the property's default as the fallback means a missing entry would return that
        // default and fail the comparison.
        EXPECT_EQ(PlayerData::GetBoolSecure(p.key, p.fallback), !p.fallback);
        EXPECT_EQ(p.get(), !p.fallback);
        // Unlike a guarded int, a guarded flag leaves nothing under its plain key.
        EXPECT_FALSE(Prefs::HasKey(p.key));
    }
}

TEST_F(PlayerDataKeysTest, OptionsAreFloatsWithTheirDefaults) {
    EXPECT_FLOAT_EQ(PlayerData::Sensitivity(), 0.5f);
    EXPECT_FLOAT_EQ(PlayerData::Music(), 1.0f);
    EXPECT_FLOAT_EQ(PlayerData::Sound(), 1.0f);
    PlayerData::SetSensitivity(0.25f);
    PlayerData::SetMusic(0.0f);
    PlayerData::SetSound(0.75f);
    // -1 lies outside the values written here, so Music's stored 0.0 can be told apart from a
    // missing key.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Sensitivity", -1.0f), 0.25f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Sound", -1.0f), 0.75f);
}

TEST_F(PlayerDataKeysTest, TheBestScoreKeepsItsWholePartTowardZero) {
    // A float handed to the setter and the int expected in the store.
    struct Case {
        float written;
        int stored;
    };
    // Truncation drops the fraction, so -3.7 becomes -3 where rounding down would give -4. Floats
    // beyond the int range are clamped to its ends and NaN becomes 0; these need handling before
    // the conversion, because casting such a float to int is undefined in C++.
    for (const Case c : {Case{1234.9f, 1234}, Case{-3.7f, -3}, Case{0.99f, 0}, Case{5e12f, INT_MAX},
                         Case{-5e12f, INT_MIN}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        PlayerData::SetBestScore(c.written);
        // The fallback is 1, which no case expects, so a missing entry cannot pass for a stored 0.
        EXPECT_EQ(Prefs::GetInt("BestScore", 1), c.stored) << c.written;
        // The expected value is converted to float as well, because INT_MAX has no exact float
        // form and becomes 2147483648.
        EXPECT_FLOAT_EQ(PlayerData::BestScore(), static_cast<float>(c.stored)) << c.written;
    }
}

TEST_F(PlayerDataKeysTest, TimerKeysEndInABlank) {
    engine::Clock::SetFake(engine::Clock::FromUtc(2020, 5, 1));
    PlayerData::GemVideoWatched();
    // With no friend check recorded yet, the gate counts from the epoch, so it is open at this
    // date and the call stores both of its keys.
    engine::Clock::AdvanceFake(std::chrono::seconds(3600));
    EXPECT_TRUE(PlayerData::TimeForFriendUpdate());
    // This fixture does not restore the clock in a teardown, so the test does it itself before the
    // remaining checks.
    engine::Clock::ClearFake();
    EXPECT_TRUE(Prefs::HasKey("TimeClickedVideo "));
    EXPECT_TRUE(Prefs::HasKey("TimeUpdatedFriends "));
    EXPECT_TRUE(Prefs::HasKey("TimeBeforeNextFriendCheck"));
    // The names without the blank must be absent; trimming the keys would orphan the times already
    // saved.
    EXPECT_FALSE(Prefs::HasKey("TimeClickedVideo"));
    EXPECT_FALSE(Prefs::HasKey("TimeUpdatedFriends"));
}

TEST_F(PlayerDataKeysTest, FriendRunsAreKeptPerFriendAndTheIdIsOnlyData) {
    PlayerData::SaveFacebookFriendRuns("1234", 4);
    // The id is simply appended to the key prefix, so quotes and semicolons in it must come back
    // as ordinary key text and leave other entries alone.
    PlayerData::SaveFacebookFriendRuns("x'; DROP TABLE prefs; --", 9);
    // Read after the second write, so 4 also shows that the other friend's entry did not disturb
    // this one.
    EXPECT_EQ(Prefs::GetInt("FacebookFriend1234", -1), 4);
    EXPECT_EQ(PlayerData::LoadFacebookFriendRuns("1234"), 4);
    EXPECT_EQ(PlayerData::LoadFacebookFriendRuns("x'; DROP TABLE prefs; --"), 9);
    // A friend with no saved runs reads as 0.
    EXPECT_EQ(PlayerData::LoadFacebookFriendRuns("5678"), 0);
}

TEST_F(PlayerDataKeysTest, WritingTheCoinSkinPackIsLogged) {
    PlayerData::SetCoinSkinPack(2);
    // Only this word is looked for, so the rest of the log text may change freely.
    EXPECT_TRUE(engine::Log::Contains("Accessed"));
}

}  // namespace
