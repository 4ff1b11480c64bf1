/*
 * Drives a scroll pager with scripted touches and checks its layout, taps, drags, snapping and
 * direct moves. The fixture builds a camera, a drag region and four items, and records the pager's
 * two events in the nearest and selected lists. Tests play an input script for a number of frames,
 * then compare the row's x position and those lists. Item i is centred when the row stands at -2.8
 * * i, so moving to later items makes the position more negative.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "menus/widgets/ZKScrollPage.h"
#include "support/EngineFixture.h"

namespace menutest {
namespace {

// Four items in a pager under an orthographic main camera that shows 100 pixels a world unit,
// with the screen's middle (270, 480) on the world's origin; the drag region spans the row.
class ScrollPageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::Input::Init();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the visible height: 9.6 units over 960 pixels gives 100
        // pixels a unit. The pixel positions in the scripts rely on this.
        camera->SetOrthographicSize(4.8f);
        engine::GameObject* region = engine::GameObject::Create("Region");
        region->transform()->SetPosition({0.0f, 0.0f, 2.0f});
        auto* box = region->AddComponent<engine::BoxCollider>();
        // Three units high and centred, so it covers screen heights from 330 to 630. Touches at
        // height 900 are therefore off the region.
        box->SetSize({30.0f, 3.0f, 0.1f});
        pager = engine::GameObject::Create("Pager")->AddComponent<ZKScrollPage>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* item = engine::GameObject::Create("Item" + std::to_string(i), pager->transform());
            item->AddComponent<engine::BoxCollider>();
            pager->selectableObjects.emplace_back(item->transform());
        }
        pager->draggableRegion = box;
        pager->nearestObjectChanged().Add([this](engine::Transform*, int index) { nearest.push_back(index); });
        pager->objectSelected().Add([this](engine::Transform* item, int index) {
            selected.push_back(index);
            EXPECT_EQ(item, pager->selectableObjects[static_cast<std::size_t>(index)].Get());
        });
        // Past the pause that follows enabling.
        Frames(15);
    }
    void TearDown() override {
        engine::Input::Shutdown();
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    void Play(const std::string& script, float seconds) {
        ASSERT_TRUE(engine::Input::LoadScript(script));
        // Assumes 60 frames a second, so 0.3 s becomes 18 frames. The time has to cover the whole
        // script plus any glide after it.
        Frames(static_cast<int>(seconds * 60.0f));
    }
    float LayerX() const { return pager->transform()->LocalPosition().x; }

    ZKScrollPage* pager = nullptr;
    std::vector<int> nearest;
    std::vector<int> selected;
};

TEST_F(ScrollPageTest, ItemsAreLaidOutAlongTheRowByTheirSpacing) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(pager->selectableObjects[static_cast<std::size_t>(i)]->LocalPosition().x, 2.8f * i);
    }
    // The row may be pulled 2 units beyond either end. The last item is centred at -8.4, which
    // puts the far limit at -10.4.
    EXPECT_FLOAT_EQ(pager->minScrollPoint, 2.0f);
    EXPECT_FLOAT_EQ(pager->maxScrollPoint, -8.4f - 2.0f);
}

TEST_F(ScrollPageTest, ATapWithoutADragSelectsTheItemUnderTheFinger) {
    // Brings item 1 to the middle of the screen, right where the tap lands.
    pager->MoveToIndex(1, false);
    Play("0.05 tap 270 480\n", 0.3f);
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_FLOAT_EQ(LayerX(), -2.8f) << "a tap does not move the row";
}

TEST_F(ScrollPageTest, ATapOffTheItemsOrOffTheRegionSelectsNothing) {
    // The first tap is 1.4 units right of the middle, halfway between items 0 and 1 and on
    // neither. The second is 4.2 units from the row, outside the drag region.
    Play("0.05 tap 410 480\n0.40 tap 270 900\n", 0.7f);
    EXPECT_TRUE(selected.empty());
}

struct DragCase {
    const char* name;
    int toX;           // where the finger ends, from 270
    int nearestIndex;  // the item the row snaps to
};
// Lets a failing case be printed by its name instead of as raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
class ScrollPageDrag : public ScrollPageTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollPageDrag, ARowLetGoGlidesToTheNearestItemAndStopsExactlyOnIt) {
    const DragCase& c = GetParam();
    Play("0.05 swipe 270 480 " + std::to_string(c.toX) + " 480 0.1\n", 1.2f);
    EXPECT_FLOAT_EQ(LayerX(), -2.8f * c.nearestIndex);
    EXPECT_FALSE(pager->autoScrollActive);
    EXPECT_TRUE(selected.empty()) << "a drag is no tap";
    // The row starts on item 0, so coming back to it is no change and nothing may be reported. For
    // other items the last report is the one compared, which allows for reports on the way.
    const std::vector<int> reported = c.nearestIndex == 0 ? std::vector<int>{} : std::vector<int>{c.nearestIndex};
    EXPECT_EQ(nearest.empty() ? std::vector<int>{} : std::vector<int>{nearest.back()}, reported);
}

// Half the spacing, 1.4 units, is the turning point. Ending at 170 drags the row 1 unit and it
// returns to item 0. Ending at 70 drags it 2 units, to -2.0, which is 0.8 from item 1 and 2.0 from
// item 0. Ending at 400 pulls the other way, where there is no item.
INSTANTIATE_TEST_SUITE_P(Drags, ScrollPageDrag,
                         ::testing::Values(DragCase{"ShortDragComesBack", 170, 0}, DragCase{"PastHalfwayGoesOn", 70, 1},
                                           DragCase{"PastTheFirstItemComesBack", 400, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScrollPageTest, PastAnEndTheRowFollowsTheFingerAtHalfSpeed) {
    // The finger moves one unit to the right, the wrong way from the first item.
    ASSERT_TRUE(engine::Input::LoadScript("0.05 swipe 270 480 370 480 0.5\n"));
    float furthest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // Sampled while the finger is down, so the glide back is left out. The finger travels 100
        // pixels, or 1 unit, and half of that is the expected 0.5.
        if (pager->touchActive) furthest = std::max(furthest, LayerX());
    }
    EXPECT_NEAR(furthest, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(LayerX(), 0.0f) << "let go, it glides back to the first item";
}

TEST_F(ScrollPageTest, AFingerHeldStillForASecondBecomesADragAndSnapsBackWithoutSelecting) {
    // The finger rests on item 0 for longer than a second. A shorter touch there would be a tap
    // and select it.
    Play("0.05 hold 270 480 1.1\n", 1.6f);
    EXPECT_TRUE(pager->touchHasScrolled);
    EXPECT_TRUE(selected.empty());
    EXPECT_FLOAT_EQ(LayerX(), 0.0f);
    EXPECT_FALSE(pager->autoScrollActive) << "a fling of speed 0 ends at once";
}

TEST_F(ScrollPageTest, ATouchBegunOffTheRegionIsIgnoredUntilItLifts) {
    // The swipe ends level with the row, inside the region, yet the touch stays refused because
    // what counts is where it began.
    Play("0.05 swipe 270 900 0 480 0.2\n", 0.6f);
    EXPECT_FLOAT_EQ(LayerX(), 0.0f);
    EXPECT_FALSE(pager->touchAccepted);
}

TEST_F(ScrollPageTest, TwoItemsEquallyNearGoToTheLowerIndex) {
    // At -1.4 items 0 and 1 are both 1.4 units from the middle. At -1.5 the distances are 1.5 and
    // 1.3, so item 1 wins.
    pager->transform()->SetLocalPosition({-1.4f, 0.0f, 0.0f});
    EXPECT_EQ(pager->FindClosestObjectIndex(), 0);
    pager->transform()->SetLocalPosition({-1.5f, 0.0f, 0.0f});
    EXPECT_EQ(pager->FindClosestObjectIndex(), 1);
}

TEST_F(ScrollPageTest, MoveToIndexCentresAtOnceOrGlidesAndReportsOnceThePauseAfterEnablingIsOver) {
    // Switching the object off and on starts the pause after enabling again, which SetUp had
    // already waited out.
    pager->gameObject()->SetActive(false);
    pager->gameObject()->SetActive(true);
    pager->MoveToIndex(2, false);
    EXPECT_FLOAT_EQ(LayerX(), -5.6f);
    // Six frames are 0.1 s, inside the pause; the ten after them bring it to about 0.27 s. The row
    // itself moved at once, and only the report waits.
    Frames(6);
    EXPECT_TRUE(nearest.empty()) << "the pager rests for 0.2 s after enabling";
    Frames(10);
    EXPECT_EQ(nearest, std::vector<int>{2});

    pager->MoveToIndex(0, true);
    Frames(3);
    EXPECT_GT(LayerX(), -5.6f);
    EXPECT_LT(LayerX(), 0.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(LayerX(), 0.0f);
    EXPECT_EQ(nearest.back(), 0);

    // Valid indexes are 0 to 3, so these lie beyond both ends, one as a jump and one as a glide.
    pager->MoveToIndex(7, false);
    pager->MoveToIndex(-1, true);
    Frames(40);
    EXPECT_FLOAT_EQ(LayerX(), 0.0f) << "an index outside the row moves nothing";
}

TEST_F(ScrollPageTest, AnEmptyRowDoesNothing) {
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<ZKScrollPage>();
    empty->MoveToIndex(0, true);
    // The swipe starts at 0.3 s, after the 0.2 s pause, so the pause cannot be what keeps the
    // empty pager still.
    ASSERT_TRUE(engine::Input::LoadScript("0.3 swipe 270 480 100 480 0.1\n"));
    Frames(60);
    EXPECT_FLOAT_EQ(empty->transform()->LocalPosition().x, 0.0f);
}

}  // namespace
}  // namespace menutest
