/*
 * Checks how a powerup's record, its preview model and its tile's unsaved flag stay in step when
 * the type, spawn chance or lane changes. The fixture selects the powerup, which the key test
 * needs, and clears the flag at the end of its setup. Type changes are made on the record and not
 * on the editor object, so the tests cover the path from record to model.
 */
#include <string>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/REPowerupInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "leveldata/REPowerupData.h"
#include "leveldata/RETileData.h"

namespace editortest {
namespace {

class REPowerupInstanceTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        StartEditor();
        tile = TileOf(enCellType::Run);
        tile->Data()->CreateNewPowerup();
        editor->AddToWorkspace(tile);
        powerup = tile->EditorPowerups().at(0);
        editor->SetSelectedHeirarchyObject(powerup);
        Frames(1);
        tile->Data()->SetIsDirty(false);
    }
    REPowerupData& Record() { return *powerup->Data(); }
    std::shared_ptr<RETileInstance> tile;
    std::shared_ptr<REPowerupInstance> powerup;
};

TEST_F(REPowerupInstanceTest, EachTypeShowsItsPreviewModel) {
    struct Case {
        PowerUpType type;
        const char* model;
    };
    const Case cases[] = {
        {PowerUpType::Random, "MysteryBox"},          {PowerUpType::CoinMultiplier, "MysteryBox"},
        {PowerUpType::Helmet, "MysteryBox"},          {PowerUpType::ChristmasPresent, "MysteryBox"},
        {PowerUpType::MonthlyCollectable, "ScoreMultiplier"}, {PowerUpType::MysteryBox, "ScoreMultiplier"},
        {PowerUpType::DoubleJump, "ScoreMultiplier"}, {PowerUpType::Magnet, "Magnet"},
    };
    for (const Case& c : cases) {
        // No frame is run before the checks, so the new model must be in place as soon as the
        // setter returns.
        Record().SetPowType(c.type);
        ASSERT_NE(powerup->PowerupMesh(), nullptr);
        EXPECT_NE(powerup->PowerupMesh()->Name().find(c.model), std::string::npos)
            << static_cast<int>(c.type) << ": " << powerup->PowerupMesh()->Name();
    }
    EXPECT_TRUE(tile->Data()->IsDirty());
}

TEST_F(REPowerupInstanceTest, TheSpawnChanceFieldTakesNumbersAsTypedAndKeepsTheChanceOtherwise) {
    Record().SetSpawnChance(30.0f);
    EXPECT_EQ(powerup->SpawnChanceText(), "30");
    struct Case {
        const char* text;
        float chance;
    };
    // Order matters: "abc" and the empty text are expected to leave the 50 set by the row before
    // them.
    const Case cases[] = {{"5", 5.0f}, {"50", 50.0f}, {"abc", 50.0f}, {"", 50.0f}, {"12.5", 12.5f}};
    for (const Case& c : cases) {
        powerup->ApplySpawnChanceText(c.text);
        EXPECT_FLOAT_EQ(Record().SpawnChance(), c.chance) << '"' << c.text << '"';
    }
}

TEST_F(REPowerupInstanceTest, AChangeOutsideTheSceneMakesNoModelButMarksTheTile) {
    // The frame lets the tile's models go first; a model found afterwards could then only come
    // from the type change.
    tile->_RemoveFromScene();
    Frames(1);
    Record().SetPowType(PowerUpType::Magnet);
    EXPECT_EQ(powerup->PowerupMesh(), nullptr);
    EXPECT_TRUE(tile->Data()->IsDirty());
}

TEST_F(REPowerupInstanceTest, TheRightBracketStepsTowardTheRightLane) {
    Record().SetPosition({-1.5f, 0.0f, 3.0f});
    // From -1.5 the presses give 0, then 1.5, and the third stays at 1.5 because there is no lane
    // further right.
    for (float want : {0.0f, 1.5f, 1.5f}) {
        Play("0 key down RightBracket\n0.02 key up RightBracket\n", 4);
        EXPECT_FLOAT_EQ(Record().Position().x, want);
    }
    EXPECT_EQ(powerup->PowerupMesh()->transform()->LocalPosition(), Record().Position());
}

}  // namespace
}  // namespace editortest
