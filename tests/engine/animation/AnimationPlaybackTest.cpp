/*
 * Plays clips on a game object through its Animation component, steps frames, and checks the
 * resulting pose, clip time, weights and playing flags. Most clips come from Slide, which moves x
 * evenly with time, so the x read back tells which moment of the clip was applied. A clip has to
 * be added to the component before it can be played by name. Frames last 1/8 s, so expected times
 * can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Degrees of turn from a to b (atan2 keeps small angles precise, unlike acos of a dot product).
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const glm::quat d = glm::inverse(a) * b;
    // At a turn of 90 degrees both arguments are about 0.707, atan2 gives 45 degrees, and doubling
    // it gives 90.
    return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::fabs(d.w)));
}

// Gives each test a fresh object with an Animation that has no clips yet; the tests add their own.
class AnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Animation::Install();
        object = GameObject::Create("runner");
        anim = object->AddComponent<Animation>();
    }
    void TearDown() override {
        AnimationClip::ClearCache();
        EngineTest::TearDown();
    }
    // x goes from 0 to `to` over `length` seconds.
    static std::shared_ptr<AnimationClip> Slide(const std::string& name, float length, WrapMode wrap, float to = 10.0f,
                                                const std::string& path = "") {
        // With the defaults and a length of 1, x is 10 times the clip time, so 0.25 s reads as
        // 2.5. An empty path animates the object itself, any other path a descendant found by
        // name.
        auto clip = std::make_shared<AnimationClip>(name, length, wrap);
        clip->SetCurve(path, AnimatedProperty::Position, {{0.0f, {0, 0, 0}}, {length, {to, 0, 0}}});
        return clip;
    }
    // In steps of 1/8 s, exact in binary.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 8.0f)), 0.125); }
    float X() const { return object->transform()->LocalPosition().x; }

    // Set anew in SetUp for each test; nothing here deletes them.
    GameObject* object = nullptr;
    Animation* anim = nullptr;
};

// Plays a one-second slide for the given seconds, then expects this x and this playing flag.
struct WrapCase {
    const char* name;
    WrapMode wrap;
    float seconds;
    float x;
    bool playing;
};

class WrapModes : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModes, SampleTheClipAsTheModeSays) {
    const WrapCase& c = GetParam();
    anim->AddClip(Slide("slide", 1.0f, c.wrap));
    ASSERT_TRUE(anim->Play("slide"));
    Seconds(c.seconds);
    EXPECT_NEAR(X(), c.x, 1e-4f);
    EXPECT_EQ(anim->IsPlaying("slide"), c.playing);
    // With a single clip, the question without a name must have the same answer as the one with
    // it.
    EXPECT_EQ(anim->IsPlaying(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Animation, WrapModes,
                         ::testing::Values(WrapCase{"OnceMidway", WrapMode::Once, 0.25f, 2.5f, true},
                                           WrapCase{"OnceEndsOnItsLastPose", WrapMode::Once, 1.25f, 10.0f, false},
                                           WrapCase{"LoopStartsOver", WrapMode::Loop, 1.25f, 2.5f, true},
                                           WrapCase{"LoopManyPasses", WrapMode::Loop, 7.5f, 5.0f, true},
                                           WrapCase{"PingPongComesBack", WrapMode::PingPong, 1.25f, 7.5f, true},
                                           WrapCase{"PingPongSecondPass", WrapMode::PingPong, 2.25f, 2.5f, true},
                                           WrapCase{"ClampForeverHolds", WrapMode::ClampForever, 3.0f, 10.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, LoopingTimeStaysWithinOnePass) {
    anim->AddClip(Slide("slide", 1.0f, WrapMode::Loop));
    anim->Play("slide");
    Seconds(20.5f);
    // Time() reports the place within the pass, 0.5, not the 20.5 s played in total.
    EXPECT_NEAR(anim->GetState("slide")->Time(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, SpeedScalesAndReversesTime) {
    anim->AddClip(Slide("slide", 1.0f, WrapMode::Once));
    // The state exists as soon as the clip is added, so its speed can be set before the first
    // Play. The same pointer is used through later plays and stops.
    AnimationState* s = anim->GetState("slide");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->Length(), 1.0f);
    s->SetSpeed(2.0f);
    anim->Play("slide");
    Seconds(0.25f);
    // Two frames of 0.125 s at speed 2 advance the clip by 0.5 s, so x is 5.
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_NEAR(s->Time(), 0.5f, 1e-4f);
    s->SetSpeed(-1.0f);
    Seconds(0.25f);
    // From 0.5, a quarter second backwards leads to 0.25.
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    // Back past the start, a once clip ends there.
    Seconds(0.5f);
    // Half a second back from 0.25 would be -0.25, so the time is held at the start and the clip
    // ends there, on its first pose.
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    EXPECT_FALSE(anim->IsPlaying());
    // The time scale slows clips too.
    s->SetSpeed(1.0f);
    anim->Play("slide");
    Time::SetTimeScale(0.5f);
    Seconds(0.5f);
    // Four frames of 0.125 s at half time scale make 0.25 s of clip time.
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
}

TEST_F(AnimationTest, RewindAndSetTimeMoveTheClipAndStopRewindsIt) {
    anim->AddClip(Slide("slide", 1.0f, WrapMode::Once));
    anim->Play("slide");
    Seconds(0.5f);
    anim->Rewind("slide");
    // Rewind sets the time back but does not stop the clip, so the next quarter second plays from
    // the start.
    EXPECT_FLOAT_EQ(anim->GetState("slide")->Time(), 0.0f);
    EXPECT_TRUE(anim->IsPlaying("slide"));
    Seconds(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    anim->GetState("slide")->SetTime(0.75f);
    // No frame passes after SetTime, so Sample is needed to put the new time into the pose.
    anim->Sample();
    EXPECT_NEAR(X(), 7.5f, 1e-4f);
    // Playing what already plays does not restart it.
    anim->Play("slide");
    EXPECT_NEAR(anim->GetState("slide")->Time(), 0.75f, 1e-4f);
    // Unlike Rewind, Stop also ends playing. The pose is not reset with the time: x stays at 7.5
    // below although the time is 0.
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(anim->GetState("slide")->Time(), 0.0f);
    Seconds(0.25f);
    EXPECT_NEAR(X(), 7.5f, 1e-4f) << "a stopped clip leaves the pose alone";
}

TEST_F(AnimationTest, PlayStopsTheOthersAndStopByNameStopsOne) {
    anim->AddClip(Slide("a", 1.0f, WrapMode::Loop));
    // Moves the opposite way from "a", so the sign of x tells which clip is applied. If both still
    // ran at equal weight, x would be 0 and not -5.
    anim->AddClip(Slide("b", 1.0f, WrapMode::Loop, -10.0f));
    anim->Play("a");
    anim->Play("b");
    EXPECT_FALSE(anim->IsPlaying("a"));
    Seconds(0.5f);
    EXPECT_NEAR(X(), -5.0f, 1e-4f);
    anim->Stop("b");
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationTest, QueuedClipsFollowWhenTheCurrentOneEnds) {
    anim->AddClip(Slide("jump", 0.5f, WrapMode::Once));
    auto land = std::make_shared<AnimationClip>("land", 1.0f, WrapMode::Once);
    // Moves y instead of x, which tells this clip's pose from those of the two slides.
    land->SetCurve("", AnimatedProperty::Position, {{0.0f, {0, 0, 0}}, {1.0f, {0, 4, 0}}});
    anim->AddClip(land);
    anim->AddClip(Slide("run", 1.0f, WrapMode::Loop));
    ASSERT_TRUE(anim->Play("jump"));
    ASSERT_TRUE(anim->PlayQueued("land"));
    ASSERT_TRUE(anim->PlayQueued("run"));
    Seconds(0.25f);
    EXPECT_TRUE(anim->IsPlaying("jump"));
    EXPECT_FALSE(anim->IsPlaying("land"));
    Seconds(0.5f);
    EXPECT_FALSE(anim->IsPlaying("jump"));
    ASSERT_TRUE(anim->IsPlaying("land"));
    // 0.75 s have passed in all; less the 0.5 s of jump, land is at 0.25, where y is a quarter of
    // 4.
    EXPECT_NEAR(anim->GetState("land")->Time(), 0.25f, 1e-4f);
    EXPECT_NEAR(object->transform()->LocalPosition().y, 1.0f, 1e-4f);
    Seconds(1.0f);
    EXPECT_TRUE(anim->IsPlaying("run"));
    // Of 1.75 s in all, jump took 0.5 and land 1, which leaves run at 0.25.
    EXPECT_NEAR(X(), 2.5f, 1e-4f);

    // Behind a loop, at the end of the pass under way; Play empties the queue.
    anim->PlayQueued("jump");
    Seconds(0.5f);
    // The run clip was at 0.25 and is now at 0.75, so its pass is not over and jump has to wait.
    // The next quarter second completes the pass.
    EXPECT_TRUE(anim->IsPlaying("run"));
    Seconds(0.25f);
    EXPECT_TRUE(anim->IsPlaying("jump"));
    anim->PlayQueued("land");
    // Stops jump and drops land from the queue. The two seconds that follow hold two full passes
    // of run, at the end of which a clip still queued would have started.
    anim->Play("run");
    Seconds(2.0f);
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_FALSE(anim->IsPlaying("land"));

    // Nothing playing: a queued clip starts at once.
    anim->Stop();
    ASSERT_TRUE(anim->PlayQueued("land"));
    EXPECT_TRUE(anim->IsPlaying("land"));
}

TEST_F(AnimationTest, CrossFadeBlendsThePosesByWeightHalfWay) {
    // Created before anything plays, so that the path "arm" in the clips leads to a child.
    GameObject* arm = GameObject::Create("arm", object->transform());
    auto rest = std::make_shared<AnimationClip>("rest", 1.0f, WrapMode::Loop);
    // A curve with one key has the same value at all times, so in this test only the weights can
    // change the pose.
    rest->SetCurve("", AnimatedProperty::Position, {{0.0f, {0, 0, 0}}});
    rest->SetCurve("arm", AnimatedProperty::Rotation, {{0.0f, {0, 0, 0}}});
    rest->SetCurve("arm", AnimatedProperty::Scale, {{0.0f, {1, 1, 1}}});
    auto reach = std::make_shared<AnimationClip>("reach", 1.0f, WrapMode::Loop);
    reach->SetCurve("", AnimatedProperty::Position, {{0.0f, {2, 0, -4}}});
    reach->SetCurve("arm", AnimatedProperty::Rotation, {{0.0f, {0, 90, 0}}});
    reach->SetCurve("arm", AnimatedProperty::Scale, {{0.0f, {3, 1, 1}}});
    anim->AddClip(rest);
    anim->AddClip(reach);
    anim->Play("rest");
    Seconds(0.25f);
    ASSERT_TRUE(anim->CrossFade("reach", 1.0f));
    Seconds(0.5f);
    // Half of the one-second fade is over, so both weights are 0.5. The blend lies midway: x
    // between 0 and 2 is 1, z between 0 and -4 is -2, the turn is 45 of 90 degrees and the scale
    // between 1 and 3 is 2.
    EXPECT_NEAR(anim->GetState("rest")->Weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(anim->GetState("reach")->Weight(), 0.5f, 1e-4f);
    const glm::vec3 p = object->transform()->LocalPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.z, -2.0f, 1e-4f);
    EXPECT_LT(AngleBetween(arm->transform()->LocalRotation(), Transform::Euler({0, 45, 0})), 0.01f);
    EXPECT_NEAR(arm->transform()->LocalScale().x, 2.0f, 1e-4f);
    Seconds(0.5f);
    // When the fade is complete the old clip has stopped and the new one alone sets the pose.
    EXPECT_FALSE(anim->IsPlaying("rest"));
    EXPECT_NEAR(anim->GetState("reach")->Weight(), 1.0f, 1e-4f);
    EXPECT_NEAR(object->transform()->LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_LT(AngleBetween(arm->transform()->LocalRotation(), Transform::Euler({0, 90, 0})), 0.01f);
}

TEST_F(AnimationTest, MissingClipsAndPathsAreLoggedOnce) {
    // The path leads to no child, so the clip plays without moving anything.
    anim->AddClip(Slide("slide", 1.0f, WrapMode::Loop, 10.0f, "no/such"));
    for (int i = 0; i < 3; ++i) {
        // Three different calls ask for the same missing clip, three times over, and share a
        // single log line.
        EXPECT_FALSE(anim->Play("nope"));
        EXPECT_FALSE(anim->CrossFade("nope", 0.2f));
        EXPECT_FALSE(anim->PlayQueued("nope"));
        EXPECT_TRUE(anim->Play("slide"));
        Frames(1);
    }
    // A copy taken after the loop, so both counts look at the same entries.
    const auto lines = Log::Recent();
    const auto count = [&](const char* text) {
        return std::count_if(lines.begin(), lines.end(), [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("'nope'"), 1);
    EXPECT_EQ(count("no/such"), 1);
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(AnimationTest, SceneFilesLoadClipsAndPlayTheDefault) {
    RegisterAnimationComponents();
    auto& registry = ComponentRegistry::Get();
    FieldContext ctx;
    ctx.file = "scenes/test.json";
    auto made = registry.Create("Animation");
    ASSERT_TRUE(made);
    // A missing clip in the list is logged and passed over; it does not keep the next one from
    // loading.
    registry.SetField(*made, "clips", nlohmann::json::array({"test/animation/none", "test/animation/wave"}), ctx);
    // Names the clip that starts by itself; no Play call follows in this test.
    registry.SetField(*made, "clip", "test/animation/wave", ctx);
    EXPECT_TRUE(Log::Contains("test/animation/none"));
    // A broken clip file throws where a missing one only logs. The component stays usable: the
    // copy made from it below still plays "wave".
    EXPECT_THROW(registry.SetField(*made, "clips", nlohmann::json::array({"test/animation/broken"}), ctx), LoadError);

    auto templ = GameObject::CreateTemplate("waver");
    // The names "arm" and "hand" have to match the path in the clip file, or its curves would find
    // nothing to move.
    GameObject* arm = templ->AddTemplateChild("arm");
    arm->transform()->SetParent(templ->transform());
    arm->AddTemplateChild("hand")->transform()->SetParent(arm->transform());
    templ->AddExisting(made);
    GameObject* copy = Instantiate(templ.get());
    Animation* a = copy->GetComponent<Animation>();
    ASSERT_NE(a, nullptr);
    // Already playing when Instantiate returns, before any frame has run.
    EXPECT_TRUE(a->IsPlaying("wave"));
    Seconds(1.0f);
    EXPECT_NEAR(copy->transform()->LocalPosition().x, 2.0f, 1e-4f);
    Transform* hand = copy->transform()->Find("arm/hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_LT(AngleBetween(hand->LocalRotation(), Transform::Euler({0, 45, 0})), 0.01f);
    EXPECT_EQ(templ->transform()->LocalPosition().x, 0.0f) << "the copy animates its own tree";
}

TEST_F(AnimationTest, InactiveAnimationsDoNotStep) {
    anim->AddClip(Slide("slide", 1.0f, WrapMode::Loop));
    anim->Play("slide");
    object->SetActive(false);
    Seconds(0.5f);
    object->SetActive(true);
    Seconds(0.25f);
    // The half second spent inactive does not count; otherwise x would be 7.5. The clip goes on by
    // itself once the object is active again, without another Play.
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    // Disabling just the component freezes the clip in the same way, and the object keeps the pose
    // it had.
    anim->SetEnabled(false);
    Seconds(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
}

}  // namespace
