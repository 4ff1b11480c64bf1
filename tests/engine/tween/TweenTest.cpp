/*
 * Drives tweens through whole engine frames and checks the values they leave on a transform or
 * colour target, along with their handles, completions and cancellation. Tweens live in shared
 * static state, so the fixture clears them before and after each test and gives each a fresh
 * object to move. A typical test starts a tween, advances simulated time by a number of frames,
 * then compares the value with the expected point on the curve.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A colour target standing in for a sprite.
class Swatch : public Component, public ITweenColorTarget {
public:
    glm::vec4 TweenColor() const override { return color; }
    void SetTweenColor(const glm::vec4& c) override { color = c; }
    glm::vec4 color{1.0f, 0.5f, 0.25f, 1.0f};
};

class TweenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tween::Clear();
        object = GameObject::Create("moving");
    }
    void TearDown() override {
        Tween::Clear();
        EngineTest::TearDown();
    }
    // 60 frames a second, so a 1 s tween is half done after 30 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Reads the local position, the same value that Tween::Position writes.
    glm::vec3 Pos() const { return object->transform()->LocalPosition(); }

    GameObject* object = nullptr;
};

TEST_F(TweenTest, PositionRunsFromTheCurrentValueThroughTheMiddleToTheEnd) {
    object->transform()->SetLocalPosition({10, 0, 0});
    Tween::Position(object, {20, 4, 0}, {.duration = 1.0f});
    Seconds(0.5f);
    EXPECT_NEAR(Pos().x, 15.0f, 1e-3f);
    EXPECT_NEAR(Pos().y, 2.0f, 1e-3f);
    // With the first half second this makes 1.1 s, a little past the end, so rounding in the
    // summed frame times cannot leave the tween unfinished. The end value can then be compared
    // exactly.
    Seconds(0.6f);
    EXPECT_EQ(Pos(), glm::vec3(20, 4, 0));
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, EasingShapesTheMiddleOfATween) {
    Tween::Scale(object, {0, 0, 0}, {2, 2, 2}, {.duration = 1.0f, .method = TweenMethod::EaseOut});
    Seconds(0.5f);
    // The scale runs from 0 to 2, so the eased fraction is simply doubled: about 2 * 0.7071 =
    // 1.414 at half time, where a linear tween would give 1.
    EXPECT_NEAR(object->transform()->LocalScale().x, 2.0f * Ease(TweenMethod::EaseOut, 0.5f), 1e-3f);
}

TEST_F(TweenTest, RotationTurnsAlongTheShortArc) {
    const glm::quat end = Transform::Euler({0, 90, 0});
    Tween::Rotation(object, glm::quat(1, 0, 0, 0), end, {.duration = 1.0f});
    Seconds(0.5f);
    EXPECT_NEAR(object->transform()->LocalEulerAngles().y, 45.0f, 0.1f);
    Seconds(0.6f);
    // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1 and
    // only its size matters.
    EXPECT_NEAR(std::abs(glm::dot(object->transform()->LocalRotation(), end)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, CompletionFiresOnceAfterTheEndValueIsSet) {
    int calls = 0;
    glm::vec3 seen{0.0f};
    Tween::Position(object, {5, 0, 0}, {.duration = 0.2f, .onFinished = [&] {
                                             ++calls;
                                             // Recording the position inside the callback proves
                                             // the order: the end value must already be written
                                             // when the completion runs.
                                             seen = Pos();
                                         }});
    Seconds(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, glm::vec3(5, 0, 0));
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyCancelsTheRunningOne) {
    int firstFinished = 0;
    const TweenHandle first =
        Tween::Position(object, {100, 0, 0}, {.duration = 1.0f, .onFinished = [&] { ++firstFinished; }});
    Tween::Scale(object, {3, 3, 3}, {.duration = 1.0f});
    Seconds(0.5f);
    const TweenHandle second = Tween::Position(object, {0, 10, 0}, {.duration = 0.5f});
    // No frame has passed since the second call, so the cancellation has to happen inside
    // Tween::Position itself.
    EXPECT_FALSE(Tween::IsRunning(first));
    EXPECT_TRUE(Tween::IsRunning(second));
    // The scale tween is a different property and keeps going.
    EXPECT_TRUE(Tween::IsTweening(object, TweenProperty::Scale));
    // Long enough for both survivors: the new position tween needs 0.5 s and the scale tween has
    // 0.5 s left. The cancelled tween would have pulled x towards 100, so x near 0 shows it no
    // longer writes.
    Seconds(1.0f);
    EXPECT_EQ(firstFinished, 0);
    EXPECT_NEAR(Pos().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Pos().y, 10.0f, 1e-4f);
    EXPECT_EQ(object->transform()->LocalScale(), glm::vec3(3.0f));
}

TEST_F(TweenTest, StopLeavesTheValueWhereItIsWithoutCompletion) {
    bool finished = false;
    const TweenHandle h = Tween::Position(object, {10, 0, 0}, {.duration = 1.0f, .onFinished = [&] { finished = true; }});
    Seconds(0.5f);
    Tween::Stop(h);
    // The value is sampled after Stop, so the test does not depend on exactly where the tween had
    // got to.
    const glm::vec3 stoppedAt = Pos();
    Seconds(1.0f);
    EXPECT_EQ(Pos(), stoppedAt);
    EXPECT_FALSE(finished);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
    Tween::Position(object, {10, 0, 0}, {.duration = 1.0f, .delay = 0.5f});
    Seconds(0.25f);
    EXPECT_EQ(Pos(), glm::vec3(0.0f));
    // Moved by something else while waiting: the tween starts from here.
    object->transform()->SetLocalPosition({4, 0, 0});
    // The first 0.25 s uses up the rest of the delay and the next 0.5 s is half of the tween.
    // Starting from 4, halfway to 10 is 7; a start read when the tween was created would give 5.
    Seconds(0.25f + 0.5f);
    EXPECT_NEAR(Pos().x, 7.0f, 1e-2f);
}

TEST_F(TweenTest, ScaledTweensStopWithTheClockAndUnscaledOnesDoNot) {
    GameObject* menu = GameObject::Create("menu");
    Tween::Position(object, {10, 0, 0}, {.duration = 1.0f});
    Tween::Position(menu, {10, 0, 0}, {.duration = 1.0f, .ignoreTimeScale = true});
    Time::SetTimeScale(0.0f);
    Seconds(0.5f);
    // The clock was stopped before the first frame, so the scaled tween never advanced and the
    // comparison can be exact.
    EXPECT_EQ(Pos().x, 0.0f);
    EXPECT_NEAR(menu->transform()->LocalPosition().x, 5.0f, 1e-2f);
}

TEST_F(TweenTest, AlphaKeepsTheColourAndColourSharesItsSlot) {
    auto* swatch = object->AddComponent<Swatch>();
    const TweenHandle fade = Tween::Alpha(object, 0.0f, {.duration = 1.0f});
    Seconds(0.5f);
    EXPECT_NEAR(swatch->color.a, 0.5f, 1e-2f);
    // Half the fade has run, yet red, green and blue still hold the swatch's initial values: Alpha
    // must write back the colour it read with only the last component changed.
    EXPECT_EQ(glm::vec3(swatch->color), glm::vec3(1.0f, 0.5f, 0.25f));
    Tween::Color(object, {0, 0, 1, 1}, {.duration = 1.0f});
    // Alpha and Color share one slot, so starting the colour tween ends the fade at once.
    // Otherwise both would write the alpha each frame.
    EXPECT_FALSE(Tween::IsRunning(fade));
    Seconds(1.1f);
    EXPECT_EQ(swatch->color, glm::vec4(0, 0, 1, 1));
}

TEST_F(TweenTest, ColourNeedsATarget) {
    // This object has no component that implements ITweenColorTarget, so the returned handle tests
    // as false.
    EXPECT_FALSE(Tween::Color(object, {1, 1, 1, 1}));
}

TEST_F(TweenTest, TweensOfDestroyedObjectsOrTargetsAreDroppedSilently) {
    bool finished = false;
    Tween::Position(object, {10, 0, 0}, {.duration = 0.5f, .onFinished = [&] { finished = true; }});
    GameObject* other = GameObject::Create("other");
    auto* swatch = other->AddComponent<Swatch>();
    Tween::Alpha(other, 0.0f, {.duration = 0.5f});
    Destroy(object);
    // The two cases differ: above, the whole object goes, while here only the colour component
    // goes and its object lives on.
    Destroy(swatch);
    Seconds(1.0f);
    EXPECT_FALSE(finished);
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, TweensOfInactiveObjectsWaitUntilActiveAgain) {
    Tween::Position(object, {10, 0, 0}, {.duration = 1.0f});
    Seconds(0.5f);
    object->SetActive(false);
    // Four times what the tween has left. If time counted while the object was inactive, x would
    // be 10 on waking instead of 5.
    Seconds(2.0f);
    EXPECT_NEAR(Pos().x, 5.0f, 1e-2f);
    object->SetActive(true);
    Seconds(0.5f);
    EXPECT_NEAR(Pos().x, 10.0f, 1e-4f);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenOfTheSameProperty) {
    int legs = 0;
    Tween::Position(object, {10, 0, 0}, {.duration = 0.5f, .onFinished = [&] {
                                              ++legs;
                                              // This starts a tween in the slot of the one now
                                              // completing. Tidying up the finished tween must not
                                              // remove its successor, or the second leg would
                                              // never count.
                                              Tween::Position(object, {10, 10, 0}, {.duration = 0.5f, .onFinished = [&] { ++legs; }});
                                          }});
    Seconds(1.2f);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(Pos(), glm::vec3(10, 10, 0));
}

TEST_F(TweenTest, CompletionIsSkippedWhenItsOwnerIsGone) {
    GameObject* listener = GameObject::Create("listener");
    auto* owner = listener->AddComponent<Swatch>();
    bool called = false;
    // The owner sits on another object than the one being moved, so destroying it drops only the
    // callback and the position still reaches its end.
    Tween::Position(object, {1, 0, 0}, {.duration = 0.2f, .onFinished = [&] { called = true; }, .callbackOwner = owner});
    Destroy(listener);
    Seconds(0.5f);
    EXPECT_FALSE(called);
    EXPECT_EQ(Pos(), glm::vec3(1, 0, 0));
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheNextFrame) {
    int calls = 0;
    Tween::Position(object, {3, 0, 0}, {.duration = 0.0f, .onFinished = [&] { ++calls; }});
    // A single frame must deliver both the end value and the completion, as there is no time to
    // interpolate over.
    Frames(1);
    EXPECT_EQ(Pos(), glm::vec3(3, 0, 0));
    EXPECT_EQ(calls, 1);
}

}  // namespace
