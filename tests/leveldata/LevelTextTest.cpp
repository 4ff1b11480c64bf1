/*
 * Checks how level values turn into text and back: numbers, vectors, flags, quoted strings,
 * enumerations and the JSON tree that carries them. Writing must give the same text under a comma
 * locale, so some tests install one. Reading comes in a strict form that reports failure and a
 * lenient form that falls back to a default. The JSON tests keep values as text until a typed read
 * asks for them, and bound how deeply a document may nest.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>
#include <string>
#include <utility>

#include "foundation/util/CommaLocale.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"

namespace {

TEST(LevelTextTest, NumberFormsAreFixedWhateverTheLocale) {
    // A comma locale must not leak into the files, neither through C's formatting nor C++'s.
    const CommaLocale comma;
    // C and C++ formatting take their locale from separate places, so both are checked before the
    // results can mean anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "no comma locale on this machine: run scripts/install-deps";
    std::ostringstream localeCheck;
    localeCheck.imbue(std::locale());
    localeCheck << 1234.5;
    ASSERT_EQ(localeCheck.str(), "1.234,5");
    // The fixed form has two decimals and drops the sign of a negative zero. The general form
    // keeps at most seven significant digits: 1234567 is written out, while 12345678 needs eight
    // and becomes 1.234568E+07.
    struct {
        float v;
        const char* fixed;
        const char* general;
    } cases[] = {{12.0f, "12.00", "12"},       {0.5f, "0.50", "0.5"},         {-2.25f, "-2.25", "-2.25"},
                 {0.375f, "0.38", "0.375"},    {100.0f, "100.00", "100"},     {0.00001f, "0.00", "1E-05"},
                 {12345678.0f, "12345678.00", "1.234568E+07"}, {-0.0f, "0.00", "0"}, {1234567.0f, "1234567.00", "1234567"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelText::FixedTwo(c.v), c.fixed) << c.v;
        EXPECT_EQ(LevelText::General(c.v), c.general) << c.v;
    }
    EXPECT_EQ(LevelText::Vector({0.0f, 0.5f, 12.25f}), "0.00,0.50,12.25");
}

// Blanks around a number are accepted, but the remaining text must be one complete number. That
// rules out a half-finished exponent such as "1e", and also "0x10", "nan" and "inf", which the C
// library's strtof would take.
TEST(LevelTextTest, StrictReadsAcceptTheFormAndNothingElse) {
    float f = -1;
    for (const char* good : {"1", " 2.5 ", "-3", "+4", ".5", "5.", "1E-05", "2e3", "-1.5e+2"}) {
        EXPECT_TRUE(LevelText::ParseFloat(good, f)) << good;
    }
    for (const char* bad : {"", " ", "abc", "1,5", "1.2.3", "e5", "1e", "--1", "0x10", "nan", "inf", "1 2"}) {
        EXPECT_FALSE(LevelText::ParseFloat(bad, f)) << bad;
    }
    int i = 0;
    EXPECT_TRUE(LevelText::ParseInt(" 42 ", i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(LevelText::ParseInt("4.2", i));
    // Too large for a 32-bit int: the read fails instead of wrapping round.
    EXPECT_FALSE(LevelText::ParseInt("99999999999", i));
    bool b = false;
    EXPECT_TRUE(LevelText::ParseFlag(" TRUE ", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(LevelText::ParseFlag("False", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(LevelText::ParseFlag("yes", b));
}

// The lenient flag takes "yes" as true, which ParseFlag refuses; the empty text and "false" in
// capitals are false. An unreadable number becomes 0.
TEST(LevelTextTest, LenientReadsDefault) {
    EXPECT_TRUE(LevelText::LenientFlag("yes"));
    EXPECT_FALSE(LevelText::LenientFlag(""));
    EXPECT_FALSE(LevelText::LenientFlag("FALSE"));
    EXPECT_EQ(LevelText::LenientFloat("x"), 0.0f);
    EXPECT_EQ(LevelText::LenientInt("7"), 7);
}

// Fewer than three numbers, or a part that is no number, fails the read. A fourth number is
// ignored, and blanks around the parts do no harm.
TEST(LevelTextTest, VectorsNeedThreeNumbers) {
    glm::vec3 v;
    EXPECT_FALSE(LevelText::ParseVector("1,2", v));
    EXPECT_FALSE(LevelText::ParseVector("1,x,3", v));
    EXPECT_FALSE(LevelText::ParseVector("", v));
    ASSERT_TRUE(LevelText::ParseVector("1,2,3,4", v));
    EXPECT_EQ(v, glm::vec3(1, 2, 3));
    ASSERT_TRUE(LevelText::ParseVector("0.00, -0.50 ,12.25", v));
    EXPECT_EQ(v, glm::vec3(0, -0.5f, 12.25f));
}

TEST(LevelTextTest, QuotedTextsReadBackAsWritten) {
    // Covers a quote, a backslash, a line break and a control character. The \x01 stands last
    // because a hex escape would swallow hex digits that follow it.
    const std::string name = "Bus \"lane\" \\ 2\n\x01";
    const std::string json = "{\"Name\":" + LevelText::Quote(name) + "}";
    EXPECT_EQ(JSONNode::Parse(json)["Name"].Value(), name);
    EXPECT_EQ(LevelText::Quote("plain"), "\"plain\"");
}

// Names are case-sensitive, while a number may have blanks around it and must belong to the
// enumeration. Writing is more tolerant: a value without a name, such as 40, comes out as its
// number.
TEST(LevelTextTest, EnumerationsByExactNameOrNumberWithinRange) {
    EXPECT_EQ(ParseLevelEnum<enCellType>("Run"), enCellType::Run);
    EXPECT_EQ(ParseLevelEnum<enCellType>(" 1 "), enCellType::Run);
    EXPECT_EQ(ParseLevelEnum<enCellType>("run"), std::nullopt);
    EXPECT_EQ(ParseLevelEnum<enCellType>("29"), std::nullopt);
    EXPECT_EQ(ParseLevelEnum<enCellType>("-1"), std::nullopt);
    EXPECT_EQ(ParseLevelEnum<KXObstacleType>("BENDY_BUS_2_FIVE"), KXObstacleType::BENDY_BUS_2_FIVE);
    EXPECT_EQ(ParseLevelEnum<SegmentSpawnLoc>("Tutorial"), SegmentSpawnLoc::Tutorial);
    EXPECT_EQ(LevelEnumName(PowerUpType::CoinMultiplier), "CoinMultiplier");
    EXPECT_EQ(LevelEnumName(static_cast<PowerUpType>(40)), "40");
}

TEST(JSONNodeTest, KeepsValuesAsTextAndMissingKeysEmpty) {
    const JSONNode root = JSONNode::Parse(
        R"({"Version":1,"f":1E-05,"q":"0.375","b":true,"n":null,"list":["a",2,{"k":"v"}],"Tiles":[]})");
    EXPECT_EQ(root["Version"].Value(), "1");
    EXPECT_EQ(root["f"].Value(), "1E-05");
    EXPECT_EQ(root["q"].Value(), "0.375");
    EXPECT_EQ(root["b"].Value(), "true");
    EXPECT_EQ(root["n"].Value(), "");
    EXPECT_FALSE(root["missing"].Exists());
    // A missing key yields a node that can be indexed further, so a chain of lookups needs no
    // checks in between.
    EXPECT_EQ(root["missing"]["deeper"][3].Value(), "");
    ASSERT_EQ(root["list"].Count(), 3u);
    EXPECT_EQ(root["list"][1].AsInt(), 2);
    EXPECT_EQ(root["list"][2]["k"].Value(), "v");
    EXPECT_TRUE(root["Tiles"].IsArray());
    EXPECT_EQ(root["Tiles"].Count(), 0u);
    // Text that ends inside an object is an error, unlike a missing key.
    EXPECT_THROW(JSONNode::Parse("{\"a\":"), JSONNode::ParseError);
    // A bare number keeps the file's decimal point whatever the machine's locale.
    const CommaLocale comma;
    EXPECT_EQ(JSONNode::Parse(R"({"scale":2.5,"tiny":-1.25E-05})")["scale"].Value(), "2.5");
    EXPECT_FLOAT_EQ(JSONNode::Parse(R"({"speed":0.375})")["speed"].AsFloat(), 0.375f);
    EXPECT_THROW(JSONNode::Parse(""), JSONNode::ParseError);
}

// Nested lists and objects, `depth` deep, around one value.
std::string Nested(std::size_t depth, const std::string& open, const std::string& close) {
    // The opening text is a parameter so that an object level can include its key: depth 2 with
    // "[" and "]" gives "[[1]]".
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += "1";
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JSONNodeTest, NestingUpToTheBoundReadsAndDeeperIsRefusedByName) {
    const JSONNode deepest = JSONNode::Parse(Nested(JSONNode::MaxDepth, "[", "]"));
    const JSONNode* node = &deepest;
    // Steps down one list per level to the value. The typed zero selects the index form; a bare 0
    // is also a null pointer constant and could match the key form.
    for (std::size_t i = 0; i < JSONNode::MaxDepth; ++i) node = &(*node)[std::size_t{0}];
    EXPECT_EQ(node->Value(), "1");
    // A million levels once ran the tree's destructor out of stack.
    for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"k\":", "}"}}) {
        // One level too many tests the exact bound; a million shows that the refusal comes before
        // the depth can exhaust the stack.
        for (std::size_t depth : {JSONNode::MaxDepth + 1, std::size_t{1000000}}) {
            try {
                JSONNode::Parse(Nested(depth, open, close));
                ADD_FAILURE() << depth << " levels of " << open << " were read";
            } catch (const JSONNode::ParseError& e) {
                // The message is matched with the number 64, so a change of MaxDepth needs a
                // change here too.
                EXPECT_NE(std::string(e.what()).find("nested deeper than 64"), std::string::npos) << e.what();
            }
        }
    }
}

}  // namespace
