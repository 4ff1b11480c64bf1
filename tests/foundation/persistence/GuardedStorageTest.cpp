/*
 * Checks how guarded values are laid out in the preferences store and when they are refused. An
 * int is written twice, as a number under the scrambled key and as scrambled text under the plain
 * key, and it is believed only if both are there and agree. Otherwise the caller's default comes
 * back until the next write renews the pair. Bools have no second copy. The tests write through
 * PlayerData and then read or edit the raw entries through Prefs.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "foundation/persistence/KeyScrambler.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/SavedProgressFixture.h"

namespace {

using engine::Prefs;
using foundationtest::SavedProgressTest;

// Gives the stored form of a key or of a check text; both use the same scrambling.
std::string S(const std::string& text) { return KeyScrambler::ScrambleStringFlip(text); }

class GuardedStorageTest : public SavedProgressTest {};

TEST_F(GuardedStorageTest, AnIntNeverWrittenReadsAsTheDefault) {
    EXPECT_EQ(PlayerData::GetIntSecure("Never"), 0);
    EXPECT_EQ(PlayerData::GetIntSecure("Never", 10), 10);
    EXPECT_EQ(PlayerData::Gems(), 10);
}

TEST_F(GuardedStorageTest, IntsReadBackAsWrittenIncludingZeroAndNegatives) {
    for (const int value : {0, -5, 1, 123456, INT_MAX, INT_MIN}) {
        PlayerData::SetIntSecure("Value", value);
        // The default of 77 is not among the values, so a refused pair can't pass for a correct
        // read.
        EXPECT_EQ(PlayerData::GetIntSecure("Value", 77), value) << value;
    }
}

TEST_F(GuardedStorageTest, AnIntLivesUnderTheScrambledKeyWithItsCheckUnderThePlainKey) {
    PlayerData::SetIntSecure("GemValue", 42);
    EXPECT_EQ(Prefs::GetInt(S("GemValue"), -1), 42);
    EXPECT_EQ(Prefs::GetString("GemValue"), S("42"));
}

struct Tampering {
    const char* what;
    // A plain function pointer, so the edits below must be lambdas without captures.
    void (*edit)();
};

class GuardedTamperingTest : public SavedProgressTest, public ::testing::WithParamInterface<Tampering> {};

TEST_P(GuardedTamperingTest, AHandEditedIntReadsAsTheDefaultUntilWrittenAgain) {
    PlayerData::SetGems(25);
    GetParam().edit();
    // The same broken pair gives 10 here and 0 on the next line, because the default belongs to
    // the caller and is not stored.
    EXPECT_EQ(PlayerData::Gems(), 10);
    EXPECT_EQ(PlayerData::GetIntSecure("GemValue"), 0);
    PlayerData::SetGems(26);
    EXPECT_EQ(PlayerData::Gems(), 26);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, GuardedTamperingTest,
    ::testing::Values(Tampering{"value raised", [] { Prefs::SetInt(S("GemValue"), 9999); }},
                      Tampering{"check text replaced", [] { Prefs::SetString("GemValue", S("9999")); }},
                      Tampering{"plain key made the value", [] { Prefs::SetInt("GemValue", 9999); }},
                      Tampering{"check text removed", [] { Prefs::DeleteKey("GemValue"); }},
                      Tampering{"value removed", [] { Prefs::DeleteKey(S("GemValue")); }}),
    [](const ::testing::TestParamInfo<Tampering>& info) {
        // Test names may not contain spaces, so the description is turned into one with
        // underscores.
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

// The check copy of 0 is the scrambled "0"; without a value beside it the pair is not whole.
TEST_F(GuardedStorageTest, ACheckCopyWithoutItsValueIsNotReadAsZero) {
    PlayerData::SetIntSecure("Tokens", 0);
    // A missing number read as 0 would agree with the check text that remains, so the value's
    // absence has to be noticed by itself.
    Prefs::DeleteKey(S("Tokens"));
    EXPECT_EQ(PlayerData::GetIntSecure("Tokens", 7), 7);
}

TEST_F(GuardedStorageTest, BoolsUseTheScrambledKeyAloneAndOnlyOneMeansTrue) {
    EXPECT_FALSE(PlayerData::GetBoolSecure("Flag"));
    EXPECT_TRUE(PlayerData::GetBoolSecure("Flag", true));
    PlayerData::SetBoolSecure("Flag", true);
    EXPECT_TRUE(PlayerData::GetBoolSecure("Flag"));
    EXPECT_FALSE(Prefs::HasKey("Flag"));
    // The entry exists, so the default of true no longer applies, and 2 is not 1, so the flag
    // reads false.
    Prefs::SetInt(S("Flag"), 2);
    EXPECT_FALSE(PlayerData::GetBoolSecure("Flag", true));
    PlayerData::SetBoolSecure("Flag", false);
    EXPECT_FALSE(PlayerData::GetBoolSecure("Flag", true));
}

}  // namespace
