// What reaches the file, and only after Save.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PrefsFileTest.h"

namespace {

using engine::Prefs;
using prefstest::PrefsFileTest;

TEST_F(PrefsFileTest, OpenMakesTheMissingFolders) {
    const auto nested = folder_.Path() / "a" / "b" / Prefs::kFileName;
    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_TRUE(Prefs::IsOpen());
    // File reports the path that was passed in, not the fixture's default one.
    EXPECT_EQ(Prefs::File(), nested);
    EXPECT_TRUE(std::filesystem::exists(nested));
}

TEST_F(PrefsFileTest, SavedValuesSurviveAndUnsavedOnesAreLost) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("coins", 120);
    Prefs::SetFloat("volume", 0.75f);
    Prefs::SetString("name", "Ada");
    Prefs::Save();
    Prefs::SetInt("coins", 999);
    Prefs::SetInt("unsaved", 1);
    EXPECT_EQ(Prefs::GetInt("coins"), 999);  // reads see the write before any Save
    // Reopen closes without saving, so the 999 and the "unsaved" key exist only in memory and go
    // with it.
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 120);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

// Covers three fates of a saved key in the next Save: deleted, deleted but written again with
// another type, and left alone. The last operation on a key before the Save decides.
TEST_F(PrefsFileTest, DeletesReachTheFileOnSave) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("gone", 1);
    Prefs::SetInt("back", 1);
    Prefs::SetInt("kept", 1);
    Prefs::Save();
    Prefs::DeleteKey("gone");
    Prefs::DeleteKey("back");
    Prefs::SetString("back", "again");  // deleted and written again before the Save
    Prefs::Save();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetString("back"), "again");
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

TEST_F(PrefsFileTest, DeleteAllReachesTheFileOnlyOnSave) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::Save();
    Prefs::DeleteAll();
    // DeleteAll was not followed by a Save, so the file still holds both values and "a" comes back
    // as 1.
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    Prefs::DeleteAll();
    // After a DeleteAll, single writes and deletes must still be kept in order: "c" is set and
    // removed, "d" is set and stays. After the Save only "d" is left of the four keys.
    Prefs::SetInt("c", 3);
    Prefs::DeleteKey("c");
    Prefs::SetInt("d", 4);
    Prefs::Save();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetInt("d"), 4);
}

TEST_F(PrefsFileTest, OpeningAnotherFileDropsTheUnsavedWritesOfTheFirst) {
    const auto other = folder_.Path() / "other.sqlite";
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("saved", 1);
    Prefs::Save();
    Prefs::SetInt("pending", 1);
    // Opens the second file with no Close in between. The pending write must neither follow into
    // the new store nor be saved into the old one on the way.
    ASSERT_TRUE(Prefs::Open(other));
    EXPECT_FALSE(Prefs::HasKey("saved"));
    Prefs::SetInt("mine", 2);
    Prefs::Save();
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("saved"), 1);
    EXPECT_FALSE(Prefs::HasKey("pending"));
    // "mine" was saved while the other file was open, so finding it here would mean that the two
    // stores share contents.
    EXPECT_FALSE(Prefs::HasKey("mine"));
}

TEST_F(PrefsFileTest, NumbersComeBackBitForBit) {
    // The list holds values that a detour through text or a careless comparison could alter: a
    // negative zero, the smallest subnormal (1e-45f), both infinities and a NaN. 16777217 is 2^24
    // + 1, which a float cannot hold, so the literal is already 16777216 and must come back as
    // that.
    const std::vector<float> values = {
        0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::bit_cast<float>(std::uint32_t{0x7fc01234}),  // a NaN with a payload
        3.14159274f, 16777217.0f};
    ASSERT_TRUE(Prefs::Open(file_));
    // Zero is saved first so that the later -0.0f meets a stored value that compares equal to it.
    // A store that skipped writes by comparing with == would keep the old sign.
    Prefs::SetFloat("zero", 0.0f);
    Prefs::Save();
    for (std::size_t i = 0; i < values.size(); ++i) Prefs::SetFloat("f" + std::to_string(i), values[i]);
    Prefs::SetFloat("zero", -0.0f);  // equal to 0 but not the same number
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetInt("max", std::numeric_limits<int>::max());
    Prefs::Save();
    Reopen();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The fallback 12345.0f is not in the list, so a missing key cannot pass for a stored
        // value.
        const float back = Prefs::GetFloat("f" + std::to_string(i), 12345.0f);
        // Compares bit patterns, because a NaN is unequal even to itself and -0.0f equals 0.0f
        // under ==.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(values[i])) << "value " << i;
    }
    // The fallback is positive, so a lost key fails here just as a lost sign does.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("zero", 1.0f)));
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
}

// Keys and texts are data, whatever they look like: they never become part of the SQL.
TEST_F(PrefsFileTest, KeysAndTextsAreStoredAsTheyStand) {
    // Covers quotes, SQL parameter marks, format signs, multi-byte UTF-8, control characters and a
    // text of 100000 bytes.
    const std::vector<std::string> texts = {
        "'; DROP TABLE prefs; --", "\"double\" and 'single' quotes", "back\\slash %s %d ?1 :name @x $y",
        "gr\xc3\xbc\xc3\x9f \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8f\x83", "", "line\nbreak\ttab",
        std::string(100000, 'z')};
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("'; DROP TABLE x; --", 7);
    Prefs::SetInt("') OR 1=1; --", 8);
    // Each text is both key and value, so one round trip tests both columns.
    for (const auto& text : texts) Prefs::SetString(text, text);
    Prefs::Save();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("'; DROP TABLE x; --"), 7);
    EXPECT_EQ(Prefs::GetInt("') OR 1=1; --"), 8);
    EXPECT_FALSE(Prefs::HasKey("x"));
    // The fallback "missing" differs from each text, so a lost key shows up; the message is cut to
    // 40 bytes because one text is very long.
    for (const auto& text : texts) EXPECT_EQ(Prefs::GetString(text, "missing"), text) << text.substr(0, 40);
    // Deleting goes by the key as well, so the awkward key must match exactly one entry and leave
    // its neighbour with the value 8.
    Prefs::DeleteKey("'; DROP TABLE x; --");
    Prefs::Save();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("'; DROP TABLE x; --"));
    EXPECT_EQ(Prefs::GetInt("') OR 1=1; --"), 8);
}

}  // namespace
