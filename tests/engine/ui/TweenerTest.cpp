/*
 * Drives tweens loaded from a small scene file, and tweens begun from code, frame by frame, and
 * compares the transform or sprite they change with the value expected at that moment. The fixture
 * writes the scene into a temporary folder, points the resource roots there and loads it, so each
 * test starts with fresh objects that it finds by name. Timing is counted in frames of 1/60 s,
 * with tolerances wide enough for a frame or two of offset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Tweens set up in a scene file: a banner that drops in once, a badge that pulses back and forth,
// and a panel that waits until a button replays it.
class TweenerTest : public uitest::UiTest {
protected:
    testsupport::TempFolder folder{"vellora-tweener"};
    void SetUp() override {
        // The base set-up comes first because it registers the UI component types that the scene
        // file names.
        UiTest::SetUp();
        std::filesystem::create_directories(folder.Path() / "scenes");
        Resources::SetRoots({folder.Path()});
        std::ofstream(folder.Path() / "scenes" / "tweens.json") << R"({"objects": [
            {"name": "Banner", "components": [{"type": "UITweenPosition", "from": [0, 300, 0], "to": [0, 100, 0],
                                                "duration": 1, "delay": 0.5}]},
            {"name": "Badge", "components": [{"type": "UISprite"},
                {"type": "UITweenAlpha", "from": 1, "to": 0, "duration": 0.5, "style": "pingPong", "method": "easeInOut"}]},
            {"name": "Panel", "components": [{"type": "UITweenScale", "from": [0, 0, 1], "to": [1, 1, 1],
                                               "duration": 0.25, "enabled": false}]},
            {"name": "Again", "components": [{"type": "UIButton",
                "onClick": [{"target": "Panel", "component": "UITweenScale", "method": "Replay"}]}]}]})";
        SceneManager::LoadSceneNow("tweens");
    }
    void TearDown() override {
        UiTest::TearDown();
        // The roots are global, so they are put back before another test looks for resources.
        Resources::UseDefaultRoots();
    }
    template <class T>
    T* At(const char* name) {
        return World::Get().Find(name)->GetComponent<T>();
    }
    glm::vec3 Position(const char* name) { return World::Get().Find(name)->transform()->LocalPosition(); }
};

TEST_F(TweenerTest, AOnceTweenWaitsItsDelayRunsItsCourseAndFinishesOnce) {
    auto* banner = At<UITweenPosition>("Banner");
    int finished = 0;
    banner->Finished().Add([&](UITweener* t) {
        EXPECT_EQ(t, banner);
        ++finished;
    });
    // The from value already shows during the delay, before any movement.
    Frames(1);
    EXPECT_EQ(Position("Banner"), glm::vec3(0, 300, 0));
    Frames(30);  // the delay is over
    // The move covers 200 units in 60 frames, about 3.3 a frame, so a tolerance of 8 allows for a
    // little over two frames.
    EXPECT_NEAR(Position("Banner").y, 300.0f, 8.0f);
    Frames(30);  // half way
    EXPECT_NEAR(Position("Banner").y, 200.0f, 8.0f);
    // Delay and duration need 90 frames in all and 101 have run by now, so the end value must be
    // exact and the tween must have disabled itself.
    Frames(40);
    EXPECT_EQ(Position("Banner"), glm::vec3(0, 100, 0));
    EXPECT_FALSE(banner->Enabled());
    // Another second passes to show that Finished() is not raised again.
    Frames(60);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenerTest, APingPongGoesBackAndForthAndNeverFinishes) {
    auto* badge = At<UITweenAlpha>("Badge");
    auto* sprite = At<UISprite>("Badge");
    int finished = 0;
    badge->Finished().Add([&](UITweener*) { ++finished; });
    Frames(31);  // 0.5 s: at the far end
    EXPECT_NEAR(sprite->Alpha(), 0.0f, 0.02f);
    Frames(30);  // and back
    EXPECT_NEAR(sprite->Alpha(), 1.0f, 0.02f);
    Frames(300);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(badge->Enabled());
}

TEST_F(TweenerTest, ADisabledTweenWaitsAndAClickReplaysItFromTheStart) {
    auto* panel = At<UITweenScale>("Panel");
    Frames(30);
    EXPECT_FALSE(panel->Enabled());
    At<UIButton>("Again")->Click();
    // Eight frames are about 0.13 s of the 0.25 s duration, roughly half way, hence the loose
    // bounds of 0.2 and 0.8.
    Frames(8);
    const float partWay = World::Get().Find("Panel")->transform()->LocalScale().x;
    EXPECT_GT(partWay, 0.2f);
    EXPECT_LT(partWay, 0.8f);
    Frames(20);
    EXPECT_EQ(World::Get().Find("Panel")->transform()->LocalScale(), glm::vec3(1, 1, 1));
    At<UIButton>("Again")->Click();
    // No frame runs between the click and this check, so Replay itself has to put the from value
    // back on the transform.
    EXPECT_EQ(World::Get().Find("Panel")->transform()->LocalScale(), glm::vec3(0, 0, 1));
}

TEST_F(TweenerTest, BeginRestartsATweenAndAZeroDurationShowsTheEndAtOnce) {
    GameObject* icon = World::Get().Find("Badge");
    // The callback sets the end points before the tween is first applied. With a duration of 0 the
    // end value is on the sprite when Begin returns, without a frame, and the tween is already
    // disabled.
    auto* alpha = UITweener::Begin<UITweenAlpha>(icon, 0.0f, [](UITweenAlpha& t) {
        t.from = 1.0f;
        t.to = 0.25f;
    });
    EXPECT_FLOAT_EQ(At<UISprite>("Badge")->Alpha(), 0.25f);
    EXPECT_FALSE(alpha->Enabled());
    GameObject* fresh = GameObject::Create("Fresh");
    auto* move = UITweener::Begin<UITweenPosition>(fresh, 0.5f, [](UITweenPosition& t) { t.to = {10, 0, 0}; });
    EXPECT_TRUE(move->Enabled());
    EXPECT_EQ(fresh->transform()->LocalPosition(), glm::vec3(0, 0, 0));
    // 15 frames are half of the 0.5 s duration, so x is about 5 on the way from 0 to 10.
    Frames(15);
    EXPECT_NEAR(fresh->transform()->LocalPosition().x, 5.0f, 0.5f);
    // Begun again part way, it starts over from its beginning.
    UITweener::Begin<UITweenPosition>(fresh, 0.5f);
    EXPECT_EQ(fresh->transform()->LocalPosition(), glm::vec3(0, 0, 0));
    Frames(40);
    EXPECT_EQ(fresh->transform()->LocalPosition(), glm::vec3(10, 0, 0));
}

}  // namespace
