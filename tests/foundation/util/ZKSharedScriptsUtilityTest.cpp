/*
 * Checks the older utility class, mostly by comparing its answers with those of the current
 * ZKUtility and KeyScrambler for the same input. Its own URL escaping is checked against fixed
 * texts. The one test that needs a scene confirms that its tweens, unlike the current ones, do not
 * move or scale anything.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/util/ZKSharedScriptsUtility.h"
#include "support/EngineFixture.h"

namespace {

using Old = ZKSharedScripts::Utility;

struct EscapeCase {
    const char* url;
    const char* escaped;
};

TEST(OlderUtility, EscapesAUrlPieceByPieceKeepingItsSlashes) {
    // Each piece between slashes is escaped by itself, so the slashes survive, and so do the empty
    // pieces that a leading, double or trailing slash makes. Within a piece, "a&b=c" becomes
    // "a%26b%3Dc".
    const EscapeCase cases[] = {
        {"http://example.org/my levels/a&b=c?d#e", "http://example.org/my%20levels/a%26b%3Dc%3Fd%23e"},
        {"levels/first one/", "levels/first%20one/"},
        {"https://example.org/x y", "https%3A//example.org/x%20y"},
        {"/lead//double", "/lead//double"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Old::URLEscape(c.url), c.escaped) << c.url;
}

TEST(OlderUtility, SharesTheCurrentUtilitiesAnswers) {
    EXPECT_EQ(Old::NumberWithCommas(1234567), ZKUtility::NumberWithCommas(1234567));
    EXPECT_EQ(Old::ShortenName("Johanna Smith", 9), ZKUtility::ShortenName("Johanna Smith", 9));
    EXPECT_EQ(Old::RoundUp(2.1f), 3);
    // A half is not rounded up here: 2.5 gives 2.
    EXPECT_EQ(Old::RoundFloatToInt(2.5f), 2);
    // Goes down to a multiple of the second number, so 57 gives 50 although 60 is nearer.
    EXPECT_EQ(Old::RoundToNumber(57, 10), 50);
    EXPECT_EQ(Old::WordWrap("one two three", 7), ZKUtility::WordWrap("one two three", 7));
    EXPECT_EQ(Old::ScrambleStringFlip("MusicMuted"), KeyScrambler::ScrambleStringFlip("MusicMuted"));
    EXPECT_EQ(Old::ScrambleString("abc"), KeyScrambler::ScrambleString("abc"));
    EXPECT_EQ(Old::Quaternion90DegreesY, ZKUtility::Quaternion90DegreesY);
    EXPECT_EQ(Old::Quaternion180DegreesY, ZKUtility::Quaternion180DegreesY);
    EXPECT_EQ(Old::Quaternion270DegreesY, ZKUtility::Quaternion270DegreesY);
    EXPECT_FALSE(Old::IsIOSDeviceLowEnd());
    EXPECT_FALSE(Old::IsIOSDeviceRetina5Inch());
}

class OlderUtilityScene : public testsupport::EngineTest {};

TEST_F(OlderUtilityScene, ItsTweensLeaveTheObjectWhereItIs) {
    engine::GameObject* object = engine::GameObject::Create("Panel");
    Old::TweenPositionEaseInOut(object, 0.5f, {10.0f, 0.0f, 0.0f});
    Old::TweenScaleEaseInOut(object, 0.5f, {3.0f, 3.0f, 3.0f});
    // Runs past the half second both calls ask for, so an object that was only slow to start would
    // not pass unnoticed.
    Frames(60);
    EXPECT_EQ(object->transform()->Position(), glm::vec3(0.0f));
    EXPECT_EQ(object->transform()->LocalScale(), glm::vec3(1.0f));
}

}  // namespace
