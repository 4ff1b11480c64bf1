// Reading and writing values in one open store: kinds, defaults, deletes.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using engine::Prefs;

// These tests do not open a store themselves; they count on the base fixture to leave an empty one
// open.
class PrefsValuesTest : public testsupport::EngineTest {};

enum class Kind { Int, Float, Text };

struct KindCase {
    const char* name;
    Kind kind;
};

class PrefsKindTest : public PrefsValuesTest, public ::testing::WithParamInterface<KindCase> {};

// The tests below repeat these three values as their expected results, so they must change
// together. 2.5 has an exact binary form, so comparing it for equality is sound.
void Write(Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int: Prefs::SetInt(key, 42); break;
        case Kind::Float: Prefs::SetFloat(key, 2.5f); break;
        case Kind::Text: Prefs::SetString(key, "hello"); break;
    }
}

// A key answers only for the kind it holds; the other getters give their defaults.
TEST_P(PrefsKindTest, KeyAnswersOnlyForItsKind) {
    const Kind kind = GetParam().kind;
    EXPECT_FALSE(Prefs::HasKey("k"));
    Write(kind, "k");
    EXPECT_TRUE(Prefs::HasKey("k"));
    // The fallbacks differ both from what Write stores and from the built-in defaults, so each
    // result shows where it came from. For Float the three getters give -7, 2.5 and "none".
    EXPECT_EQ(Prefs::GetInt("k", -7), kind == Kind::Int ? 42 : -7);
    EXPECT_EQ(Prefs::GetFloat("k", -7.5f), kind == Kind::Float ? 2.5f : -7.5f);
    EXPECT_EQ(Prefs::GetString("k", "none"), kind == Kind::Text ? "hello" : "none");
}

// Writing another kind replaces the value, it does not sit beside it.
TEST_P(PrefsKindTest, WritingAnotherKindReplacesTheValue) {
    const Kind first = GetParam().kind;
    for (Kind second : {Kind::Int, Kind::Float, Kind::Text}) {
        if (second == first) continue;
        // Each kind is followed by the two others, six pairs over the whole suite. Emptying the
        // store first keeps the previous pair's value from standing in for this one.
        Prefs::DeleteAll();
        Write(first, "k");
        Write(second, "k");
        EXPECT_EQ(Prefs::GetInt("k", -1), second == Kind::Int ? 42 : -1);
        EXPECT_EQ(Prefs::GetFloat("k", -1.0f), second == Kind::Float ? 2.5f : -1.0f);
        EXPECT_EQ(Prefs::GetString("k", "-"), second == Kind::Text ? "hello" : "-");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsKindTest,
                         ::testing::Values(KindCase{"Int", Kind::Int}, KindCase{"Float", Kind::Float},
                                           KindCase{"Text", Kind::Text}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a second argument a missing key gives zero or an empty string; with one it gives the
// caller's value.
TEST_F(PrefsValuesTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
    EXPECT_EQ(Prefs::GetString("missing", "x"), "x");
}

TEST_F(PrefsValuesTest, DeleteKeyRemovesOnlyThatKey) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "two");
    Prefs::DeleteKey("a");
    // Deleting a key that does not exist must pass quietly and leave the others alone.
    Prefs::DeleteKey("never-there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    EXPECT_EQ(Prefs::GetString("b"), "two");
}

TEST_F(PrefsValuesTest, DeleteAllEmptiesTheStoreAndItFillsAgain) {
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("b", 2.0f);
    // Saving first means DeleteAll has to remove values that were already saved, not just pending
    // ones.
    Prefs::Save();
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::SetInt("a", 3);
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    // The second Save must not bring back a key that was deleted before it.
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsValuesTest, ClosedStoreGivesDefaults) {
    Prefs::SetInt("a", 1);
    // After Close the earlier value must not be readable any more, and reads fall back on the
    // caller's default instead of failing.
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", 5), 5);
    Prefs::Save();  // nothing to save into: must not crash
}

}  // namespace
