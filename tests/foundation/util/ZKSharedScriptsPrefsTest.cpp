/*
 * Checks the older preferences layer by writing through it and looking at the engine's store
 * beneath, or the other way round. Ints and texts are stored twice: the plain value under the
 * scrambled key, and a scrambled copy under the plain key. A read compares the two and gives the
 * caller's default when they do not agree. Bools, floats and int arrays are laid out differently,
 * and the tests fix those layouts because values already saved depend on them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "foundation/persistence/KeyScrambler.h"
#include "foundation/util/ZKSharedScriptsPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Prefs;
using OldPrefs = ZKSharedScripts::Prefs;

// Short form of the scrambling used for both keys and check copies, so the expected store contents
// can be written out below.
std::string S(const std::string& text) { return KeyScrambler::ScrambleStringFlip(text); }

class OlderPrefsTest : public testsupport::EngineTest {};

TEST_F(OlderPrefsTest, IntsAndTextsLiveUnderTheScrambledKeyWithACheckCopy) {
    OldPrefs::SetInt("Coins", 120);
    EXPECT_EQ(Prefs::GetInt(S("Coins"), -1), 120);
    EXPECT_EQ(Prefs::GetString("Coins"), S("120"));
    OldPrefs::SetString("Name", "Ada \"Quick\"");
    EXPECT_EQ(Prefs::GetString(S("Name")), "Ada \"Quick\"");
    EXPECT_EQ(Prefs::GetString("Name"), S("Ada \"Quick\""));
    OldPrefs::SetBool("Sound", true);
    EXPECT_EQ(Prefs::GetInt(S("Sound"), -1), 1);
    // A bool is stored as 0 or 1 under the scrambled key and gets no check copy, so the plain key
    // stays free.
    EXPECT_FALSE(Prefs::HasKey("Sound"));
    OldPrefs::SetFloat("Volume", 0.25f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.25f);
}

TEST_F(OlderPrefsTest, ValuesReadBackAsWritten) {
    for (const int value : {0, -5, 1, INT_MAX, INT_MIN}) {
        OldPrefs::SetInt("Value", value);
        // The default of 77 is not among the values, so a read that fell back to it would be
        // noticed. INT_MIN and INT_MAX cover both ends of the range.
        EXPECT_EQ(OldPrefs::GetInt("Value", 77), value);
    }
    for (const char* text : {"", "x", "tiles, segments & \"names\""}) {
        OldPrefs::SetString("Text", text);
        // A stored empty text comes back as empty and not as the default, which is kept for keys
        // that fail or were never written.
        EXPECT_EQ(OldPrefs::GetString("Text", "default"), text);
    }
    OldPrefs::SetBool("Flag", false);
    EXPECT_FALSE(OldPrefs::GetBool("Flag", true));
    OldPrefs::SetBool("Flag", true);
    EXPECT_TRUE(OldPrefs::GetBool("Flag", false));
    EXPECT_FLOAT_EQ(OldPrefs::GetFloat("NoFloat", 2.5f), 2.5f);
}

TEST_F(OlderPrefsTest, KeysNeverWrittenReadAsTheirDefaults) {
    EXPECT_EQ(OldPrefs::GetIntSecure("Never", 10), 10);
    EXPECT_EQ(OldPrefs::GetInt("Never"), 0);
    EXPECT_EQ(OldPrefs::GetString("Never", "fallback"), "fallback");
    EXPECT_EQ(OldPrefs::GetString("Never"), "");
    EXPECT_TRUE(OldPrefs::GetBoolSecure("Never", true));
    EXPECT_FALSE(OldPrefs::GetBoolSecure("Never"));
}

TEST_F(OlderPrefsTest, AValueEditedByHandReadsAsTheDefault) {
    OldPrefs::SetInt("Gems", 5);
    // Changes the value but not its check copy, which still stands for 5. The two disagree, so the
    // read below gives -1 and neither 5 nor 500.
    Prefs::SetInt(S("Gems"), 500);
    EXPECT_EQ(OldPrefs::GetInt("Gems", -1), -1);
    OldPrefs::SetString("Word", "LUMEN");
    Prefs::SetString(S("Word"), "LUMENS");
    EXPECT_EQ(OldPrefs::GetString("Word", "none"), "none");
    OldPrefs::SetString("Word", "LUMEN");
    Prefs::DeleteKey("Word");
    EXPECT_EQ(OldPrefs::GetString("Word", "none"), "none") << "a missing check copy fails the check";
}

TEST_F(OlderPrefsTest, DatesRoundTripAndBadOnesGiveTheDefault) {
    const engine::DateTime when{2024, 2, 29, 23, 5, 9};
    OldPrefs::SetDateTimeSecure("Seen", when);
    const engine::DateTime back = OldPrefs::GetDateTimeSecure("Seen");
    EXPECT_EQ(OldPrefs::FormatDateTime(back), "2024-02-29 23:05:09");
    // The date written above sets neither of these two fields, so they have to be worked out.
    // Weekdays count from Sunday as 0, and 29 February is day 31 + 29 = 60.
    EXPECT_EQ(back.dayOfWeek, 4);  // a Thursday
    EXPECT_EQ(back.dayOfYear, 60);

    // With no default given, a key never written reads as the first day of year 1.
    const engine::DateTime earliest = OldPrefs::GetDateTimeSecure("Never");
    EXPECT_EQ(OldPrefs::FormatDateTime(earliest), "0001-01-01 00:00:00");
    const engine::DateTime fallback{2000, 1, 1, 12, 0, 0};
    // No 29 February in 2023, no month 13, no date at all, and an hour past 23. Each gives the
    // whole fallback instead of rolling over to a nearby valid date.
    for (const char* text : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "yesterday", "2024-01-01 24:00:00"}) {
        OldPrefs::SetStringSecure("Seen", text);
        EXPECT_EQ(OldPrefs::FormatDateTime(OldPrefs::GetDateTimeSecure("Seen", fallback)), "2000-01-01 12:00:00") << text;
    }
}

TEST_F(OlderPrefsTest, IntArraysKeepTheirTrailingCommaAndOrder) {
    OldPrefs::SaveIntArray("Slots", std::vector<int>{4, 0, 12});
    // Each number is followed by a comma, the last one too, and the text lies under the plain key
    // without scrambling.
    EXPECT_EQ(Prefs::GetString("Slots"), "4,0,12,");
    EXPECT_EQ(OldPrefs::LoadIntArray("Slots"), (std::vector<int>{4, 0, 12}));
    EXPECT_TRUE(OldPrefs::LoadIntArray("Never").empty());
    OldPrefs::SaveIntArray("Slots", nullptr);
    EXPECT_EQ(Prefs::GetString("Slots"), "4,0,12,") << "a missing array writes nothing";
    // Loading is looser than saving: the empty piece between two commas is skipped, and the last
    // number needs no comma after it.
    Prefs::SetString("Slots", "-3,,7");
    EXPECT_EQ(OldPrefs::LoadIntArray("Slots"), (std::vector<int>{-3, 7}));
    // A letter, a fraction and a number too large for an int. One bad piece makes the whole load
    // throw, even when the pieces before it were readable.
    for (const char* bad : {"1,x,", "1,2.5,", "99999999999,"}) {
        Prefs::SetString("Slots", bad);
        EXPECT_THROW(OldPrefs::LoadIntArray("Slots"), ZKSharedScripts::IntArrayFormatError) << bad;
    }
}

TEST_F(OlderPrefsTest, OnlySaveFlushesTheStore) {
    testsupport::TempFolder folder("vellora-oldprefs");
    const auto file = folder.Path() / Prefs::kFileName;
    ASSERT_TRUE(Prefs::Open(file));
    OldPrefs::SetInt("Kept", 1);
    OldPrefs::Save();
    // These two writes come after Save and before Close. Since closing does not flush them, they
    // are gone when the file is opened again, while "Kept" is still there.
    OldPrefs::SetInt("Lost", 2);
    OldPrefs::SaveIntArray("LostArray", std::vector<int>{1});
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(OldPrefs::GetInt("Kept", -1), 1);
    EXPECT_EQ(OldPrefs::GetInt("Lost", -1), -1);
    EXPECT_FALSE(OldPrefs::HasKey("LostArray"));
    OldPrefs::DeleteAll();
    EXPECT_FALSE(OldPrefs::HasKey("Kept"));
    Prefs::Close();
    // The store is shared by the whole process, so it goes back to memory and later tests do not
    // write to this test's file.
    Prefs::OpenInMemory();
}

}  // namespace
