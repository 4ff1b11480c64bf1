/*
 * Checks which objects the player makes around a run: when the character model is kept or rebuilt,
 * how the hoverboard holder is shown and put away, and that a run works without supplied models.
 * The tests first build a scene, lay a track and start a run, because the comparisons are with
 * what that run selected and created. A rebuild is recognised by its pointer: a different object
 * means a new model.
 */
#include <gtest/gtest.h>

#include "runner/GamePlayerFixture.h"

namespace playertest {
namespace {

TEST_F(PlayerTest, TheMenuModelStaysWhileTheSelectionsAreThoseOfTheLastRun) {
    BuildScene();
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    player->CreateCharacterModel(true);
    engine::GameObject* menuModel = player->PlayerObject();
    ASSERT_NE(menuModel, nullptr);
    EXPECT_TRUE(player->createdMenuPlayer);
    // The menu call also turns the player, to 60 degrees about the vertical axis.
    EXPECT_NEAR(player->PlayerTransform->EulerAngles().y, 60.0f, 1e-3f);

    player->CreateCharacterModel(true);
    EXPECT_EQ(player->PlayerObject(), menuModel);

    // Adding one makes the selection differ from the last run's whatever bike was selected before.
    PlayerData::SetBikeSelected(PlayerData::BikeSelected() + 1);
    player->CreateCharacterModel(true);
    EXPECT_NE(player->PlayerObject(), menuModel);
    engine::GameObject* changed = player->PlayerObject();
    // While a selection differs from the last run's, every menu call builds again.
    player->CreateCharacterModel(true);
    EXPECT_NE(player->PlayerObject(), changed);

    // Taken afresh, as the call above has just replaced the model that `changed` points to.
    engine::GameObject* before = player->PlayerObject();
    player->CreateCharacterModel(false);
    EXPECT_NE(player->PlayerObject(), before);
    EXPECT_FALSE(player->createdMenuPlayer);
}

TEST_F(PlayerTest, TheBoardHolderIsMadeOnceAndPutAwayOnlyWhenThere) {
    BuildScene();
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    // The run makes the holder with its objects, put away until the board comes out.
    engine::GameObject* holder = player->BoardHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(holder->transform()->Parent(), player->PlayerTransform.Get());
    player->HideHoverboard();
    EXPECT_FALSE(holder->ActiveSelf()) << "nothing to put away";

    player->SetupHoverboardHolder();
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(player->BoardHolder(), holder);
    player->SetupHoverboardHolder();
    EXPECT_EQ(player->BoardHolder(), holder);
    // A single child shows that the second setup reused the holder instead of hanging another
    // beside it.
    EXPECT_EQ(player->PlayerTransform->ChildCount(), 1);
    EXPECT_NEAR(holder->transform()->LocalPosition().y, 0.1f, 1e-6f);
    EXPECT_EQ(player->HoverboardObject()->transform()->Parent(), holder->transform());

    player->HideHoverboard();
    // Putting the board away also undoes the 0.1 lift that the setup gave the holder.
    EXPECT_EQ(holder->transform()->LocalPosition(), glm::vec3(0.0f));
}

TEST_F(PlayerTest, ARunWithoutItsModelsStillRunsOnAStandIn) {
    BuildScene();
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    ASSERT_NE(player->PlayerObject(), nullptr);
    ASSERT_NE(player->HoverboardObject(), nullptr);
    EXPECT_FALSE(player->HoverboardObject()->ActiveSelf());
    PlaceAt(0.5f);
    Frames(10);
    EXPECT_GT(GameData::PlayerTimer, 0.5f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
}

}  // namespace
}  // namespace playertest
