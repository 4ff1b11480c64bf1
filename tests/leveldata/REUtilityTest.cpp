/*
 * Pins the JSON helpers behind the level records: members are appended to a string in a fixed text
 * form, and reading is strict for vectors but lenient for flags and numbers.
 */
#include <gtest/gtest.h>

#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/REUtility.h"

namespace {

using P = REUtility::JSONParsing;

// The helper appends the bare pair without a separator, so the caller puts the commas between
// members and the braces around them. Flags and vectors are quoted, while numbers are not.
TEST(REUtilityTest, WritesEachKindOfMemberInItsForm) {
    std::string text;
    P::AppendKeyValueJSONPair("Name", "Say \"hi\"", text);
    text += ',';
    P::AppendKeyValueJSONPair("Position", glm::vec3(0.0f, 0.5f, 12.25f), text);
    text += ',';
    P::AppendKeyValueJSONPair("Curved", true, text);
    text += ',';
    P::AppendKeyValueJSONPair("MaxPolyCount", -3, text);
    text += ',';
    P::AppendKeyValueJSONPair("speed", 0.375f, text);
    text += ',';
    P::AppendKeyValueJSONPair("scale", 100.0f, text);
    text += ',';
    P::AppendKeyValueJSONPair("tiny", 0.00001f, text);
    EXPECT_EQ(text, R"("Name":"Say \"hi\"","Position":"0.00,0.50,12.25","Curved":"True","MaxPolyCount":-3,)"
                    R"("speed":0.375,"scale":100,"tiny":1E-05)");
    // What is written reads back as written.
    const JSONNode node = JSONNode::Parse("{" + text + "}");
    EXPECT_EQ(node["Name"].Value(), "Say \"hi\"");
    // The default of 9 differs from the written vector, so getting it back would show that the
    // member was not found.
    EXPECT_EQ(P::SafeParse(&node, "Position", glm::vec3(9.0f)), glm::vec3(0.0f, 0.5f, 12.25f));
}

// At least three numbers are needed. Spaces and exponents are accepted and a fourth component is
// dropped, but an empty one throws.
TEST(REUtilityTest, VectorsReadStrictly) {
    EXPECT_EQ(P::JSONToVec3("1,2,3,4"), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(P::JSONToVec3(" -1.5 ,0, 2e1"), glm::vec3(-1.5f, 0.0f, 20.0f));
    for (const char* bad : {"1,2", "", "a,b,c", "1,,3"}) EXPECT_THROW(P::JSONToVec3(bad), LevelDataError) << bad;
}

// Unreadable text counts as present: "x1" gives 0, not the default 7, and an empty flag is false
// even when the default is true.
TEST(REUtilityTest, SafeParseIsLenientAndTakesTheDefaultOnlyWhenTheMemberIsMissing) {
    const JSONNode node = JSONNode::Parse(R"({"yes":"yes","blank":"","count":"12","junk":"x1","f":"0.5","v":"1,2"})");
    EXPECT_TRUE(P::SafeParse(&node, "yes", false));
    EXPECT_FALSE(P::SafeParse(&node, "blank", true));
    EXPECT_TRUE(P::SafeParse(&node, "missing", true));
    EXPECT_EQ(P::SafeParse(&node, "count", 7), 12);
    EXPECT_EQ(P::SafeParse(&node, "junk", 7), 0);
    EXPECT_EQ(P::SafeParse(&node, "missing", 7), 7);
    EXPECT_FLOAT_EQ(P::SafeParse(&node, "f", 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(P::SafeParse(&node, "junk", 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(P::SafeParse(nullptr, "f", 2.0f), 2.0f);
    // Indexing a missing key still gives a node whose address can be passed, and that node reads
    // as having no members.
    EXPECT_FLOAT_EQ(P::SafeParse(&node["absent"], "f", 2.0f), 2.0f);
    EXPECT_EQ(P::SafeParse(&node, "missing", glm::vec3(4.0f)), glm::vec3(4.0f));
    // Vectors are the exception: a malformed one throws instead of becoming zero or the default.
    EXPECT_THROW(P::SafeParse(&node, "v", glm::vec3(4.0f)), LevelDataError);
}

}  // namespace
