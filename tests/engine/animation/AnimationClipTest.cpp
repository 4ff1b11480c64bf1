/*
 * Checks clips as plain data, with no object playing them: curves are set in memory, parsed from
 * JSON text or loaded from test files, then sampled directly at chosen times. Loading by path goes
 * through a static cache, which the fixture empties after each test. Refused input is expected to
 * throw a LoadError, and the tests look for the file and the fault inside its message instead of
 * comparing the whole text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AnimationClipTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The cache is static, so a clip left in it could reach the next test instead of being
        // loaded afresh.
        AnimationClip::ClearCache();
        EngineTest::TearDown();
    }
};

// Degrees of turn from a to b (atan2 keeps small angles precise, unlike acos of a dot product).
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions a * d equals b, so d is the turn between them: its vector part has the
    // length sin(angle / 2) and its w is cos(angle / 2).
    const glm::quat d = glm::inverse(a) * b;
    // q and -q are the same rotation, so the sign of w is dropped and the result stays within 0 to
    // 180 degrees.
    return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::fabs(d.w)));
}

TEST_F(AnimationClipTest, VectorKeysInterpolateLinearlyAndHoldOutsideTheirRange) {
    AnimationClip clip("c", 3.0f);
    // Given out of order on purpose.
    clip.SetCurve("", AnimatedProperty::Position, {{2.0f, {10, 0, -2}}, {0.0f, {0, 0, 0}}, {1.0f, {2, 4, 0}}});
    const AnimationCurve& c = clip.Curves().at(0);
    // At 0.25 the value is a quarter of the way to (2, 4, 0), so (0.5, 1, 0); at 1.5 it is midway
    // between (2, 4, 0) and (10, 0, -2), so (6, 2, -1). Times -1 and 9 give the first and last
    // keys. The expected values hold only if the keys get sorted by time.
    const struct {
        float t;
        glm::vec3 expected;
    } cases[] = {{-1.0f, {0, 0, 0}}, {0.0f, {0, 0, 0}}, {0.25f, {0.5f, 1, 0}}, {1.0f, {2, 4, 0}},
                 {1.5f, {6, 2, -1}}, {2.0f, {10, 0, -2}}, {9.0f, {10, 0, -2}}};
    for (const auto& k : cases) {
        const glm::vec3 v = c.SampleVector(k.t);
        EXPECT_NEAR(v.x, k.expected.x, 1e-5f) << k.t;
        EXPECT_NEAR(v.y, k.expected.y, 1e-5f) << k.t;
        EXPECT_NEAR(v.z, k.expected.z, 1e-5f) << k.t;
    }
}

TEST_F(AnimationClipTest, RotationKeysSlerpAlongTheShorterArc) {
    AnimationClip clip("turn", 1.0f);
    clip.SetCurve("", AnimatedProperty::Rotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 120, 0}}});
    const AnimationCurve& c = clip.Curves().at(0);
    // The quarter point matters: blending the quaternions linearly and normalizing would also give
    // 60 degrees at the middle, but only about 27.8 here instead of 30.
    EXPECT_LT(AngleBetween(c.SampleRotation(0.25f), Transform::Euler({0, 30, 0})), 0.01f);
    EXPECT_LT(AngleBetween(c.SampleRotation(0.5f), Transform::Euler({0, 60, 0})), 0.01f);
    // 350 degrees the long way is 10 the short way.
    clip.SetCurve("", AnimatedProperty::Rotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 350, 0}}});
    // The curve is fetched again because SetCurve has replaced the one c was taken from. Midway
    // along the short arc is -5 degrees; the long way would give 175.
    EXPECT_LT(AngleBetween(clip.Curves().at(0).SampleRotation(0.5f), Transform::Euler({0, -5, 0})), 0.01f);
    EXPECT_EQ(clip.Curves().size(), 1u) << "a curve of the same path and property is replaced";
}

TEST_F(AnimationClipTest, ClipFilesLoadOnceAndAreShared) {
    auto clip = AnimationClip::Load("test/animation/wave");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "wave");
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
    EXPECT_EQ(clip->Wrap(), WrapMode::PingPong);
    // Fatal on purpose, since the next line indexes the list unchecked.
    ASSERT_EQ(clip->Curves().size(), 3u);
    const AnimationCurve& hand = clip->Curves()[1];
    EXPECT_EQ(hand.path, "arm/hand");
    EXPECT_EQ(hand.property, AnimatedProperty::Rotation);
    EXPECT_LT(AngleBetween(hand.SampleRotation(1.0f), Transform::Euler({0, 45, 0})), 0.01f);
    // Compares pointers, so an equal but separately loaded clip would fail.
    EXPECT_EQ(AnimationClip::Load("test/animation/wave"), clip);
    // A missing file gives null, while a file with bad content throws, so callers have to handle
    // both.
    EXPECT_EQ(AnimationClip::Load("test/animation/none"), nullptr);
    try {
        AnimationClip::Load("test/animation/broken");
        FAIL() << "a bad clip file loads";
    } catch (const LoadError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("broken.json"), std::string::npos) << what;
        EXPECT_NE(what.find("colour"), std::string::npos) << what;
    }
}

// One refused input: name becomes part of the test's name, json is the clip text, and fault is a
// piece of text the error must contain.
struct BadClip {
    const char* name;
    const char* json;
    const char* fault;
};

class BadClipFiles : public AnimationClipTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadClipFiles, AreRefusedWithTheFault) {
    const BadClip& c = GetParam();
    try {
        // Each json text is well formed, so parse succeeds and the LoadError has to come from
        // FromJson.
        AnimationClip::FromJson(nlohmann::json::parse(c.json), "clips/x.json");
        FAIL() << "accepted";
    } catch (const LoadError& e) {
        const std::string what = e.what();
        // rfind limited to position 0 can match only at the start, so the message must open with
        // the path.
        EXPECT_EQ(what.rfind("clips/x.json", 0), 0u) << what;
        EXPECT_NE(what.find(c.fault), std::string::npos) << what;
    }
}

// A key is a time followed by three numbers, so [0, [1, 1]] is one short, and the error counts
// curves and keys from 0. The misspelt "lenght" shows that an unknown key is refused, not ignored.
// The lambda supplies the test names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Animation, BadClipFiles,
    ::testing::Values(BadClip{"NotAnObject", "[1, 2]", "JSON object"},
                      BadClip{"UnknownKey", R"({"lenght": 1})", "lenght"},
                      BadClip{"UnknownWrap", R"({"wrap": "bounce"})", "bounce"},
                      BadClip{"NegativeLength", R"({"length": -1})", "negative"},
                      BadClip{"ShortKey", R"({"curves": [{"property": "scale", "keys": [[0, [1, 1]]]}]})", "curve 0 key 0"},
                      BadClip{"TextInKey", R"({"curves": [{"property": "scale", "keys": [[0, [1, "a", 1]]]}]})", "number"},
                      BadClip{"NoProperty", R"({"curves": [{"path": "a", "keys": []}]})", "property"},
                      BadClip{"KeysNotAList", R"({"curves": [{"property": "position", "keys": 3}]})", "keys"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationClipTest, DefaultsComeFromTheFileAndItsKeys) {
    auto clip = AnimationClip::FromJson(
        nlohmann::json::parse(R"({"curves": [{"property": "position", "keys": [[0, [0, 0, 0]], [1.5, [1, 0, 0]]]}]})"),
        "clips/jump.json");
    // With no name, length or wrap in the JSON, the name is the file name without folder and
    // extension, the length is the time of the last key, and the mode is Once.
    EXPECT_EQ(clip->Name(), "jump");
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_EQ(clip->Wrap(), WrapMode::Once);
    EXPECT_EQ(WrapModeFromName("Ping-Pong"), WrapMode::PingPong);
    EXPECT_EQ(WrapModeFromName("clamp"), WrapMode::ClampForever);
    // The result tests false for a name that gives no mode, so callers can tell that apart from a
    // real one.
    EXPECT_FALSE(WrapModeFromName("default"));
}

}  // namespace
