/*
 * Tests sprite animation, atlas loading, panels and anchors by building small UI hierarchies and
 * running engine frames. The animator fixture puts a three-frame run clip and an idle image in one
 * atlas, and its tests follow playback through the name of the sprite being shown. The atlas test
 * goes through real files in a temporary directory. The panel and anchor tests check what becomes
 * of child objects, material colours and positions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimator.h"

using namespace engine;

namespace {

class AnimatorTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The 64 by 16 texture holds four 16-pixel cells side by side: run0 to run2 at x = 0, 16
        // and 32, and idle at 48.
        atlas = std::make_shared<UIAtlas>(std::make_shared<Texture2D>(64, 16));
        for (int i = 0; i < 3; ++i) atlas->AddSprite("run" + std::to_string(i), Rect{i * 16.0f, 0, 16, 16});
        atlas->AddSprite("idle", Rect{48, 0, 16, 16});
        GameObject* o = Child("runner");
        sprite = o->AddComponent<UISprite>();
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName("idle");
        animator = o->AddComponent<UISpriteAnimator>();
        UISpriteClip run;
        run.name = "run";
        // The clip lists no frames, so they come from the atlas sprites whose names start with
        // this prefix. The idle sprite does not match and stays out of the clip.
        run.namePrefix = "run";
        // At 60 engine frames a second, each sprite frame lasts 6 of them.
        run.framesPerSecond = 10.0f;
        animator->clips.push_back(run);
    }
    std::shared_ptr<UIAtlas> atlas;
    UISprite* sprite = nullptr;
    UISpriteAnimator* animator = nullptr;
};

TEST_F(AnimatorTest, APlayOnceStepsThroughItsFramesAndFinishesOnce) {
    animator->clips[0].loop = false;
    int finished = 0;
    animator->Finished().Add([&](UISpriteAnimator* a, const UISpriteClip* clip) {
        EXPECT_EQ(a, animator);
        EXPECT_EQ(clip->name, "run");
        ++finished;
    });
    Frames(1);
    EXPECT_EQ(sprite->SpriteName(), "run0");
    Frames(6);  // 0.1 s in
    EXPECT_EQ(sprite->SpriteName(), "run1");
    Frames(6);
    EXPECT_EQ(sprite->SpriteName(), "run2");
    EXPECT_EQ(finished, 0);
    // One frame more than the 6 needed, as slack for rounding in the summed frame times.
    Frames(7);  // the last frame's tenth of a second is over
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animator->IsPlaying());
    Frames(60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sprite->SpriteName(), "run2");
    // Play without a name restarts the finished clip. Its three sprite frames need 18 engine
    // frames, so 30 are enough for a second finish.
    animator->Play();
    Frames(30);
    EXPECT_EQ(finished, 2);
}

TEST_F(AnimatorTest, ALoopWrapsAroundAndNeverFinishes) {
    int finished = 0;
    animator->Finished().Add([&](UISpriteAnimator*, const UISpriteClip*) { ++finished; });
    // After the first frame, 24 more at 6 per step make four steps: run1, run2, run0, run1.
    Frames(1 + 18 + 6);  // 0.4 s: the fourth step is the first frame again
    EXPECT_EQ(sprite->SpriteName(), "run1");
    Frames(120);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, NamedClipsPlayPauseResumeAndJumpToAFrame) {
    UISpriteClip idle;
    idle.name = "idle";
    idle.frames = {"idle"};
    idle.loop = false;
    animator->clips.push_back(idle);
    std::vector<std::string> finished;
    animator->Finished().Add([&](UISpriteAnimator*, const UISpriteClip* clip) { finished.push_back(clip->name); });
    Frames(1);
    EXPECT_EQ(animator->CurrentClip()->name, "run");  // the first clip plays on start
    animator->Pause();
    // Unpaused, this would be five steps, so run0 still showing proves that the time was not
    // counted.
    Frames(30);
    EXPECT_EQ(sprite->SpriteName(), "run0");
    EXPECT_TRUE(animator->IsPaused());
    animator->Resume();
    Frames(7);
    EXPECT_EQ(sprite->SpriteName(), "run1");
    animator->SetFrame(2);
    EXPECT_EQ(sprite->SpriteName(), "run2");
    // An index past the end is clamped to the last frame, here 2.
    animator->SetFrame(99);
    EXPECT_EQ(animator->Frame(), 2);
    animator->Play("idle");
    EXPECT_EQ(sprite->SpriteName(), "idle");
    Frames(10);
    // Only idle is reported: leaving the looping run clip for another one does not count as
    // finishing it.
    EXPECT_EQ(finished, std::vector<std::string>{"idle"});
    animator->Play("jump");  // no such clip: nothing changes
    EXPECT_EQ(animator->CurrentClip()->name, "idle");
    EXPECT_TRUE(Log::Contains("no sprite clip 'jump'"));
}

using AtlasTest = uitest::UiTest;

TEST_F(AtlasTest, AnAtlasFileNamesRegionsCountedFromTheImagesTop) {
    // The process id keeps test processes running at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("vellora-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Texture2D image(64, 32, glm::vec4(1.0f));
    ASSERT_TRUE(image.SavePng((dir / "sheet.png").string()));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load. The "bad" entry has two numbers where a region needs four, and must be skipped without
    // losing "coin".
    std::ofstream(dir / "sheet.json") << R"({"texture": "sheet", "sprites": {"coin": [16, 0, 16, 8], "bad": [1, 2]}})";
    Resources::SetRoots({dir});
    auto atlas = UIAtlas::Load("sheet");
    // Removed before the assertions below, since a failing ASSERT returns from the test at once
    // and would leave the directory behind.
    std::filesystem::remove_all(dir);
    ASSERT_NE(atlas, nullptr);
    const AtlasSprite* coin = atlas->Find("coin");
    ASSERT_NE(coin, nullptr);
    // Texture coordinates count from the bottom while the file counts from the top. In the 64 by
    // 32 image, x from 16 to 32 gives u from 0.25 to 0.5, and the top 8 rows give v from 1 - 8/32
    // = 0.75 to 1.
    EXPECT_EQ(coin->uvMin, glm::vec2(0.25f, 0.75f));
    EXPECT_EQ(coin->uvMax, glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(atlas->Find("bad"), nullptr);
    EXPECT_TRUE(Log::Contains("sprite 'bad'"));
    EXPECT_EQ(UIAtlas::Load("missing"), nullptr);
}

using PanelTest = uitest::UiTest;

class ShopPanel : public UIPanel {};

TEST_F(PanelTest, PanelsAreFoundByTypeEvenWhenHidden) {
    GameObject* shop = Child("shop");
    auto* panel = shop->AddComponent<ShopPanel>();
    GameObject* row = Child("row", shop->transform());
    GameObject* icon = Child("icon", row->transform());
    // Switches off each object's own flag, which is why ActiveSelf is false on the children too.
    // Deactivating just the shop would leave theirs set.
    panel->SetActiveRecursively(false);
    EXPECT_FALSE(shop->ActiveSelf());
    EXPECT_FALSE(row->ActiveSelf());
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(UIPanel::Find<ShopPanel>(), panel);
    panel->SetActiveRecursively(true);
    EXPECT_TRUE(icon->ActiveInHierarchy());
}

TEST_F(PanelTest, AnAlphaTweenOnAPanelFadesEverythingBelowIt) {
    GameObject* shop = Child("shop");
    shop->AddComponent<UIPanel>();
    auto* sprite = Child("icon", shop->transform())->AddComponent<UISprite>();
    sprite->SetColor({1, 0, 0, 1});
    Tween::Alpha(shop, 0.0f, {.duration = 1.0f});
    Frames(30);
    EXPECT_NEAR(sprite->GetMaterial()->Color().a, 0.5f, 0.02f);
    // The fade shows only in the material's colour. The sprite keeps its own colour, so the
    // panel's alpha can change without losing it.
    EXPECT_EQ(sprite->Color(), glm::vec4(1, 0, 0, 1));
    Frames(40);
    EXPECT_FLOAT_EQ(sprite->GetMaterial()->Color().a, 0.0f);
}

using AnchorTest = uitest::UiTest;

TEST_F(AnchorTest, AnAnchorHoldsItsCornerOnAnyScreenShape) {
    auto* anchor = Child("pause")->AddComponent<UIAnchor>();
    anchor->SetSide(UIPivot::TopRight);
    anchor->SetOffset({-40, -40});
    Frames(1);
    // The UI is 540 by 960 units with its origin in the centre, so the top-right corner is (270,
    // 480) and the offset brings it to (230, 440).
    EXPECT_EQ(anchor->transform()->LocalPosition(), glm::vec3(230, 440, 0));
    Screen::SetSize(1280, 720);
    Frames(1);
    // The UI height stays 960 units and the width follows the screen's shape: 1280 * 960 / 720 =
    // 1706.67, half of which less 40 is 813.33.
    EXPECT_NEAR(anchor->transform()->LocalPosition().x, 1280.0f * 960.0f / 720.0f / 2.0f - 40.0f, 1e-3f);
    EXPECT_NEAR(anchor->transform()->LocalPosition().y, 440.0f, 1e-3f);
}

}  // namespace
