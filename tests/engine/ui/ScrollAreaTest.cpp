/*
 * Checks a vertical scroll area driven by setters, finger swipes and the mouse wheel. The fixture
 * builds a view with a content object under it, and scrolling shows as that object's local y
 * rising with the offset. Swipe takes start, end, duration and a number of frames to run, so a
 * test can stop in the middle of a drag or go on past the release. The remaining tests cover
 * buttons and clipping inside the view, the scroll event and measuring the content from its
 * widgets.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A vertical list: a 300x400 view over 1000 units of content, so it scrolls 600 units. The
// screen is 960 pixels high and the root 960 units, so a pixel is a unit.
class ScrollAreaTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base must be called by hand, and before
        // anything is added with Child.
        UiTest::SetUp();
        GameObject* areaObject = Child("list");
        area = areaObject->AddComponent<UIScrollArea>();
        area->SetViewSize({300, 400});
        content = Child("content", areaObject->transform());
        area->SetContent(content->transform());
        // The content has no widgets yet, so its length is given rather than measured. The range
        // is 1000 - 400 = 600.
        area->SetContentLength(1000);
    }
    // Equals the offset while the list sits at the root's origin: scrolling further down lifts the
    // content.
    float ContentY() const { return content->transform()->LocalPosition().y; }

    UIScrollArea* area = nullptr;
    GameObject* content = nullptr;
};

TEST_F(ScrollAreaTest, LengthsAndValueDescribeTheRange) {
    EXPECT_FLOAT_EQ(area->VisibleLength(), 400.0f);
    EXPECT_FLOAT_EQ(area->ContentLength(), 1000.0f);
    EXPECT_FLOAT_EQ(area->MaxOffset(), 600.0f);
    area->SetValue(0.5f);
    EXPECT_FLOAT_EQ(area->Offset(), 300.0f);
    EXPECT_FLOAT_EQ(ContentY(), 300.0f);
    // Offsets are held to 0..600, so 5000 becomes 600, a value of 1, and -10 becomes 0.
    area->SetOffset(5000.0f);
    EXPECT_FLOAT_EQ(area->Value(), 1.0f);
    area->SetOffset(-10.0f);
    EXPECT_FLOAT_EQ(area->Offset(), 0.0f);
    // Content shorter than the view cannot move at all.
    area->SetContentLength(100.0f);
    // 100 - 400 is negative and is held at 0; the value then reads 0 although there is no range to
    // divide by.
    EXPECT_FLOAT_EQ(area->MaxOffset(), 0.0f);
    EXPECT_FLOAT_EQ(area->Value(), 0.0f);
}

TEST_F(ScrollAreaTest, DraggingMovesTheContentWithTheFinger) {
    // 200 pixels up over one second; half way through the content has followed 100.
    Swipe(Screen({0, -150}), Screen({0, 50}), 1.0f, 31);
    EXPECT_TRUE(area->IsDragging());
    // The finger covers about 3.3 units a frame, so the tolerance allows for a lag of two frames
    // or so.
    EXPECT_NEAR(area->Offset(), 100.0f, 8.0f);
    EXPECT_FLOAT_EQ(ContentY(), area->Offset());
}

TEST_F(ScrollAreaTest, DraggingPastEitherEndIsHeldAtTheEnd) {
    Swipe(Screen({0, 0}), Screen({0, 150}), 0.5f, 10);
    Swipe(Screen({0, -190}), Screen({0, 190}), 0.1f, 10);
    Swipe(Screen({0, -190}), Screen({0, 190}), 0.1f, 120);
    // The two long swipes ask for 380 units each, 760 together, more than the 600 there are.
    EXPECT_FLOAT_EQ(area->Offset(), 600.0f);
    EXPECT_FLOAT_EQ(area->Value(), 1.0f);
    // Speed is dropped at the end too, so no fling is left pushing against it.
    EXPECT_FLOAT_EQ(area->Velocity(), 0.0f);
    Swipe(Screen({0, 190}), Screen({0, -190}), 0.1f, 10);
    Swipe(Screen({0, 190}), Screen({0, -190}), 0.1f, 120);
    EXPECT_FLOAT_EQ(area->Offset(), 0.0f);
}

TEST_F(ScrollAreaTest, AQuickReleaseFlingsOnAndSlowsToAStop) {
    Swipe(Screen({0, -100}), Screen({0, 0}), 0.1f, 8);
    const float atRelease = area->Offset();
    EXPECT_FALSE(area->IsDragging());
    // The finger went 100 units in 0.1 seconds, about 1000 a second, so 100 is a loose lower
    // bound.
    EXPECT_GT(area->Velocity(), 100.0f);
    Frames(10);
    EXPECT_GT(area->Offset(), atRelease + 20.0f);
    Frames(600);
    EXPECT_FLOAT_EQ(area->Velocity(), 0.0f);
    EXPECT_LE(area->Offset(), area->MaxOffset());
    const float rest = area->Offset();
    Frames(10);
    // Having come to rest, the list must not creep on by small remainders.
    EXPECT_FLOAT_EQ(area->Offset(), rest);
}

TEST_F(ScrollAreaTest, ADragThatStartsOnAButtonInsideScrollsInsteadOfClicking) {
    GameObject* row = Child("row", content->transform());
    row->AddComponent<UISprite>()->SetSize({280, 80});
    auto* button = row->AddComponent<UIButton>();
    int clicks = 0;
    bool released = false;
    button->Clicked().Add([&] { ++clicks; });
    button->Released().Add([&] { released = true; });
    Swipe(Screen({0, 0}), Screen({0, 150}), 0.5f, 60);
    EXPECT_EQ(clicks, 0);
    // The button still hears that its press is over, so it is not left looking pressed, but no
    // click follows.
    EXPECT_TRUE(released);
    EXPECT_GT(area->Offset(), 100.0f);
    // A plain tap on the row, wherever the list has taken it, still clicks it.
    area->SetOffset(100.0f);
    // The row sits at the content's origin, which the offset of 100 has lifted to y 100.
    Tap(Screen({0, 100}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollAreaTest, WidgetsInsideAreClippedToTheView) {
    GameObject* row = Child("row", content->transform());
    auto* sprite = row->AddComponent<UISprite>();
    sprite->SetSize({280, 80});
    row->transform()->SetLocalPosition({0, -300, 0});  // below the view's bottom at -200
    Frames(1);
    ASSERT_TRUE(sprite->WorldClip().has_value());
    // The clip is x, y, width and height: the 300x400 view centred on the origin.
    EXPECT_EQ(*sprite->WorldClip(), glm::vec4(-150, -200, 300, 400));
    // The point is at the row's middle, so it is the clip alone that refuses it.
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({0, -300})));
    area->SetOffset(200.0f);
    // The offset of 200 lifts the row from -300 to -100, inside the view, and the hit test follows
    // without a frame in between.
    EXPECT_TRUE(sprite->ContainsScreenPoint(Screen({0, -100})));
}

TEST_F(ScrollAreaTest, ThePlayersScrollsRaiseOnScrollButAQuietSetDoesNot) {
    std::vector<float> seen;
    area->OnScroll().Add([&](UIScrollArea* a) { seen.push_back(a->Offset()); });
    area->SetValueWithoutEvent(0.5f);
    EXPECT_FLOAT_EQ(area->Offset(), 300.0f);
    EXPECT_TRUE(seen.empty());
    Swipe(Screen({0, -100}), Screen({0, 0}), 0.5f, 40);
    ASSERT_FALSE(seen.empty());
    // The last event must carry the final offset, or a listener would be left with an old
    // position.
    EXPECT_FLOAT_EQ(seen.back(), area->Offset());
    EXPECT_GT(area->Offset(), 300.0f);
}

TEST_F(ScrollAreaTest, TheWheelStepsTheAreaUnderThePointerOnly) {
    std::vector<float> seen;
    area->OnScroll().Add([&](UIScrollArea* a) { seen.push_back(a->Offset()); });
    area->SetWheelStep(50.0f);
    UISystem::DispatchWheel(Screen({0, 0}), -2.0f);  // towards the user: further down the list
    EXPECT_FLOAT_EQ(area->Offset(), 100.0f);
    UISystem::DispatchWheel(Screen({0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(area->Offset(), 50.0f);
    // Ten steps back ask for 50 - 500, which is held at 0. The move from 50 to 0 still raises an
    // event.
    UISystem::DispatchWheel(Screen({0, 0}), 10.0f);
    EXPECT_FLOAT_EQ(area->Offset(), 0.0f);
    EXPECT_EQ(seen, (std::vector<float>{100.0f, 50.0f, 0.0f}));
    // The offset is 0 here, so a wheel step that got through would move it to 100; staying at 0
    // shows that it was ignored.
    UISystem::DispatchWheel(Screen({0, 300}), -2.0f);  // above the view
    EXPECT_FLOAT_EQ(area->Offset(), 0.0f);
    // A popup's button over the list keeps the wheel from it.
    GameObject* cover = Child("cover");
    cover->AddComponent<UISprite>()->SetSize({400, 400});
    cover->GetComponent<UISprite>()->SetDepth(10);
    cover->AddComponent<UIButton>();
    Frames(1);
    UISystem::DispatchWheel(Screen({0, 0}), -2.0f);
    EXPECT_FLOAT_EQ(area->Offset(), 0.0f);
}

TEST_F(ScrollAreaTest, TheContentIsMeasuredFromItsWidgets) {
    // Five 80-unit rows from the view's top edge (y 200) down, 100 apart: the last ends at -280.
    for (int i = 0; i < 5; ++i) {
        GameObject* row = Child("row" + std::to_string(i), content->transform());
        row->transform()->SetLocalPosition({0, 160.0f - 100.0f * i, 0});
        row->AddComponent<UISprite>()->SetSize({280, 80});
    }
    GameObject* hidden = Child("hidden", content->transform());
    hidden->transform()->SetLocalPosition({0, -2000, 0});
    hidden->AddComponent<UISprite>();
    // Counted in, this sprite at y -2000 would stretch the content far past the rows.
    hidden->SetActive(false);
    // From the view's top at 200 down to -280 is 480 units, which replaces the 1000 given in SetUp
    // and leaves 480 - 400 = 80 to scroll.
    EXPECT_FLOAT_EQ(area->MeasureContent(), 480.0f);
    EXPECT_FLOAT_EQ(area->MaxOffset(), 80.0f);
    // Measured the same while scrolled.
    area->SetOffset(50.0f);
    // The rows now stand 50 higher. Without allowing for that the length would come out as 430.
    EXPECT_FLOAT_EQ(area->MeasureContent(), 480.0f);
    EXPECT_FLOAT_EQ(area->Offset(), 50.0f);
}

}  // namespace
