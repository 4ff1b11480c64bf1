/*
 * Checks how csKorrin moves the main camera to a pose, by a timed move, at once or at the end of
 * the frame, and then its helpers for cells, ranges, reminders and scales. The camera tests call
 * the controller directly, run a counted number of frames at 60 a second and compare the camera's
 * transform with the pose. Of two moves, the later one has to win, whichever way each was started.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "world/DressingFixture.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace dressingtest {
namespace {

// The main camera at the origin looking down +z, and a run controller whose start-up is off.
class CameraPoseTest : public DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->AddComponent<engine::Camera>();
        camera = object->transform();
        korrin = engine::GameObject::Create("Korrin")->AddComponent<csKorrin>();
        // Switched off before any frame runs; the pose methods still work when called directly.
        korrin->SetEnabled(false);
    }
    static CutsceneCameraTransform Pose(glm::vec3 position, glm::vec3 angles) {
        CutsceneCameraTransform pose;
        pose.CamPosition = position;
        pose.CamRotation = angles;
        return pose;
    }
    static float AngleBetween(const glm::quat& a, const glm::quat& b) {
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // a 10 degree turn gives cos 5. The absolute value is needed because q and -q are the same
        // rotation, and the cap because rounding can lift the product just above 1, where acos
        // gives NaN.
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
    }

    engine::Transform* camera = nullptr;
    csKorrin* korrin = nullptr;
};

TEST_F(CameraPoseTest, AMoveEasesOutAndEndsExactlyOnThePose) {
    const CutsceneCameraTransform pose = Pose({0.0f, 4.0f, -8.0f}, {20.0f, 0.0f, 0.0f});
    korrin->ApplyCameraTransform(pose);
    Frames(15);  // a quarter of a second: half the move's time
    // The camera started at the origin, so this ratio of lengths is the share of the way covered.
    // A move at even speed would be at 0.5 here, below the bound of 0.6. The 20 further frames
    // make 35, past the 30 that the move takes.
    const float share = glm::length(camera->Position()) / glm::length(pose.CamPosition);
    EXPECT_GT(share, 0.6f) << "most of the way in the first half";
    EXPECT_LT(share, 1.0f);
    Frames(20);
    EXPECT_NEAR(glm::distance(camera->Position(), pose.CamPosition), 0.0f, 1e-5f);
    EXPECT_LT(AngleBetween(camera->Rotation(), engine::Transform::Euler(pose.CamRotation)), 1e-2f);
}

TEST_F(CameraPoseTest, ATurnGoesTheShortWayRound) {
    // 350 degrees of yaw is 10 degrees the other way.
    korrin->ApplyCameraTransform(Pose({0.0f, 0.0f, 0.0f}, {0.0f, 350.0f, 0.0f}), 1.0f);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Measured from the starting rotation on each frame, since the end pose alone can't tell
        // the two ways apart: the long way would pass through 180 degrees.
        ASSERT_LE(AngleBetween(camera->Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 10.001f) << "frame " << i;
    }
    EXPECT_LT(AngleBetween(camera->Rotation(), engine::Transform::Euler({0.0f, -10.0f, 0.0f})), 1e-2f);
}

TEST_F(CameraPoseTest, ANewMoveEndsTheOneUnderWay) {
    const CutsceneCameraTransform far = Pose({20.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    const CutsceneCameraTransform here = Pose({0.0f, 2.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    korrin->ApplyCameraTransform(far, 1.0f);
    Frames(6);
    korrin->ApplyInstantCameraTransform(here, false);
    // The first move had 54 of its 60 frames left, so 90 frames would show it if it were still
    // running.
    Frames(90);
    EXPECT_EQ(camera->Position(), here.CamPosition) << "the old tween no longer pulls it away";
    EXPECT_LT(AngleBetween(camera->Rotation(), engine::Transform::Euler(here.CamRotation)), 1e-2f);

    // A move put off to the end of the frame also gives way to a newer one.
    korrin->ApplyInstantCameraTransform(far, true);
    // The camera already stands at this pose, so if the put-off move still took effect, it would
    // show as a jump to x = 20.
    korrin->ApplyCameraTransform(here, 0.1f);
    Frames(30);
    EXPECT_EQ(camera->Position(), here.CamPosition);
}

TEST_F(CameraPoseTest, AnInstantMoveNowOrAtTheEndOfTheFrame) {
    const CutsceneCameraTransform pose = Pose({1.0f, 2.0f, 3.0f}, {0.0f, 45.0f, 0.0f});
    korrin->ApplyInstantCameraTransform(pose, true);
    EXPECT_EQ(camera->Position(), glm::vec3(0.0f)) << "not before the frame ends";
    Frames(1);
    EXPECT_NEAR(glm::distance(camera->Position(), pose.CamPosition), 0.0f, 1e-5f);

    // No frame runs before the check: with false, the pose is set within the call.
    korrin->ApplyInstantCameraTransform(Pose({0.0f, 0.0f, 7.0f}, {0.0f, 0.0f, 0.0f}), false);
    EXPECT_EQ(camera->Position(), glm::vec3(0.0f, 0.0f, 7.0f));
}

// Helpers.

TEST(csKorrinHelpers, ConvertRangeMapsLinearlyWithoutClamping) {
    // The share of the source range is carried over to the target: 5 is half of 0 to 10, giving
    // 150, and 20 is twice the range, giving 300. A source range that runs downwards works too:
    // (2.5 - 10) / (0 - 10) is 0.75.
    EXPECT_FLOAT_EQ(csKorrin::ConvertRange(0.0f, 10.0f, 100.0f, 200.0f, 5.0f), 150.0f);
    EXPECT_FLOAT_EQ(csKorrin::ConvertRange(0.0f, 10.0f, 100.0f, 200.0f, 20.0f), 300.0f);
    EXPECT_FLOAT_EQ(csKorrin::ConvertRange(10.0f, 0.0f, 0.0f, 1.0f, 2.5f), 0.75f);
}

struct CornerCase {
    enCellDir direction;
    bool hasWest;
    bool hasSouth;
    float rotation;
    bool left;
};

class CornerRotationTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerRotationTest, FollowsTheDirectionAndTheNeighbours) {
    stCell other({0.0f, 0.0f, 0.0f}, enCellDir::North, enCellType::Run, nullptr);
    stCell cell({0.0f, 0.0f, 0.0f}, GetParam().direction, enCellType::Run, nullptr);
    cell.NeighbourW = GetParam().hasWest ? &other : nullptr;
    cell.NeighbourS = GetParam().hasSouth ? &other : nullptr;
    // Starts as the opposite of the expected value, so the check fails if the call leaves it
    // unwritten.
    bool left = !GetParam().left;
    EXPECT_EQ(csKorrin::GetCornerCellRotation(&cell, left), GetParam().rotation);
    EXPECT_EQ(left, GetParam().left);
    cell.NeighbourW = cell.NeighbourS = nullptr;
}

// North and South rows vary the west neighbour: 270 with one, 90 without. East and West rows vary
// the south one: 180 with it, 0 without. Opposite directions share the angle but have opposite
// values of left. None gives 0 and false even with both neighbours.
INSTANTIATE_TEST_SUITE_P(
    Cells, CornerRotationTest,
    ::testing::Values(CornerCase{enCellDir::North, false, false, 90.0f, false},
                      CornerCase{enCellDir::North, true, false, 270.0f, true},
                      CornerCase{enCellDir::East, false, true, 180.0f, false},
                      CornerCase{enCellDir::East, false, false, 0.0f, true},
                      CornerCase{enCellDir::West, false, true, 180.0f, true},
                      CornerCase{enCellDir::West, false, false, 0.0f, false},
                      CornerCase{enCellDir::South, true, false, 270.0f, false},
                      CornerCase{enCellDir::South, false, false, 90.0f, true},
                      CornerCase{enCellDir::None, true, true, 0.0f, false}));

TEST(csKorrinHelpers, LinkCellsChainsEachOntoTheOneBefore) {
    stCell start({0.0f, 0.0f, 0.0f}, enCellDir::East, enCellType::Run, nullptr);
    stCell a({0.0f, 0.0f, 0.0f}, enCellDir::East, enCellType::Run, nullptr);
    stCell b({0.0f, 0.0f, 0.0f}, enCellDir::East, enCellType::Run, nullptr);
    stCell* cells[] = {&a, &b};
    csKorrin::LinkCells(cells, &start, enCellDir::East);
    EXPECT_EQ(start.NeighbourE, &a);
    EXPECT_EQ(a.NeighbourW, &start);
    EXPECT_EQ(a.NeighbourE, &b);
    EXPECT_EQ(b.Previous(), &a);
    EXPECT_TRUE(csKorrin::IsStraightCell(&b));
    EXPECT_FALSE(csKorrin::IsStraightCell(&start));
}

TEST_F(CameraPoseTest, RemindersAreDueAtTheirHoursAndTimesCountFromNow) {
    const auto now = engine::Clock::FromUtc(2024, 3, 1, 12, 0, 0);
    // With the clock held still, the due times can be compared exactly.
    engine::Clock::SetFake(now);
    EXPECT_EQ(korrin->SetTimedNotification(0, 24.0f, "", korrin->notifs[0]), now + std::chrono::hours(24));
    EXPECT_EQ(korrin->SetRepeatingNotification(3, 240.0f, 240.0f, "", korrin->notifs[3]), now + std::chrono::hours(240));
    EXPECT_EQ(csKorrin::SecondsFromNow(now + std::chrono::seconds(90)), 90);
    EXPECT_EQ(csKorrin::SecondsFromNow(now - std::chrono::seconds(5)), -5);
    EXPECT_DOUBLE_EQ(csKorrin::GetTime(), static_cast<double>(engine::Clock::UnixSeconds()));
    korrin->SetUpNotifications();  // only works the times out: nothing to show them here
    engine::Clock::ClearFake();
}

TEST_F(CameraPoseTest, TheWidestXScaleOfAPooledObjectAndItsChildren) {
    auto original = engine::GameObject::CreateTemplate("Bus");
    original->transform()->SetLocalScale({1.5f, 1.0f, 1.0f});
    original->AddTemplateChild("Trailer")->transform()->SetLocalScale({2.5f, 1.0f, 1.0f});
    ZKManagedSceneObject bus = PoolingManager::Create(original.get());
    // The bus has 1.5 and its trailer 2.5. The result is the larger local scale, not the product
    // of 3.75 that nesting would give.
    EXPECT_FLOAT_EQ(csKorrin::GetApproxXScale(bus), 2.5f);
    EXPECT_FLOAT_EQ(csKorrin::GetApproxXScale(ZKManagedSceneObject()), 0.0f);
    const engine::Rect r = csKorrin::screenRect(0.5f, 0.25f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(r.x, engine::Screen::Width() * 0.5f);
    EXPECT_FLOAT_EQ(r.height, engine::Screen::Height() * 0.5f);
}

}  // namespace
}  // namespace dressingtest
