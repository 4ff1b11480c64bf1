/*
 * Checks that BotTap presses a button at its place on screen and refuses one that is covered,
 * hidden or switched off. The buttons append their names to one shared string when clicked, so a
 * test can tell which of them fired and how often. Tap only queues the press; frames have to pass
 * before the click arrives.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UiFixture.h"
#include "runner/BotTap.h"

namespace {

class BotTapTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root->SetManualHeight(1133);
        root->SetLayoutSize({640, 960});
    }
    engine::UIButton* Button(const char* name, glm::vec2 at, int depth, engine::Transform* parent = nullptr) {
        GameObject* o = Child(name, parent);
        o->transform()->SetLocalPosition({at, 0});
        auto* sprite = o->AddComponent<engine::UISprite>();
        sprite->SetSize({190, 90});
        sprite->SetDepth(depth);
        auto* button = o->AddComponent<engine::UIButton>();
        button->Clicked().Add([this, name] { clicks += name; });
        return button;
    }
    std::string clicks;
};

TEST_F(BotTapTest, TapsAButtonInsideAMovedAndScaledPanelOnEveryWindowShape) {
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1920, 1080)}) {
        engine::Screen::SetSize(size.x, size.y);
        clicks.clear();
        GameObject* panel = Child("Panel");
        panel->transform()->SetLocalPosition({120, -300, 0});
        panel->transform()->SetLocalScale(glm::vec3(0.6f));
        // With the panel's 0.6 scale this lands at (120 + 24, -300 + 48) = (144, -252), and its
        // neighbour at (300, -252). Each is 114 wide there, so a tap that ignored the panel's
        // position or scale would miss.
        engine::UIButton* resume = Button("resume", {40, 80}, 2, panel->transform());
        Button("beside", {300, 80}, 2, panel->transform());
        Frames(1);
        ASSERT_TRUE(BotTap::Tap(*resume));
        EXPECT_TRUE(BotTap::Pending());
        Frames(3);
        EXPECT_FALSE(BotTap::Pending());
        EXPECT_EQ(clicks, "resume") << size.x << "x" << size.y;
        // Removed, with a frame to take effect, so the next window shape starts without the old
        // buttons.
        engine::Destroy(panel);
        Frames(1);
    }
}

TEST_F(BotTapTest, RefusesAButtonThatAPlayerCouldNotTap) {
    engine::UIButton* covered = Button("covered", {0, 0}, 1);
    // Same place and size but a greater depth, so this one would receive the press meant for the
    // button below.
    Button("cover", {0, 0}, 5);
    engine::UIButton* hidden = Button("hidden", {0, 300}, 1);
    hidden->gameObject()->SetActive(false);
    engine::UIButton* off = Button("off", {0, -300}, 1);
    off->SetInteractable(false);
    Frames(1);
    EXPECT_FALSE(BotTap::Tap(*covered));
    EXPECT_FALSE(BotTap::Tap(*hidden));
    EXPECT_FALSE(BotTap::Tap(*off));
    EXPECT_FALSE(BotTap::ScreenPoint(*hidden->Widget()).has_value());
    // Gives a wrongly accepted tap the time to turn into a click.
    Frames(3);
    EXPECT_EQ(clicks, "");
}

}  // namespace
