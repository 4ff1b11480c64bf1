/*
 * Checks the HUD's glider bar, reached through the menu manager: taps on a hill charge a power
 * between 0 and 1, an update each frame drains it and turns it into a bar height and a glide
 * length, and in flight the bar falls with the time left. The player state passed to each call and
 * the global game state decide which of these happens. The rest covers the tap and tilt prompts,
 * whose large form is for a player's first time.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "menus/hud/HudFixture.h"
#include "world/stCell.h"

namespace hudtest {
namespace {

class GliderBar : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        StartRun(40);
        // Power is global and may be left over from another test. The bar is shown after StartRun
        // because showing the HUD hides it.
        GameData::GliderPower = 0.0f;
        manager->ShowGliderDisplay();
    }
    void TearDown() override {
        // A test may have pointed this at a cell on its own stack, which is already gone here, so
        // it is cleared before the base class tears down.
        GameData::PlayerCurrentCell = nullptr;
        HudTest::TearDown();
    }
    float MarkerY() const { return hud->FireEffect->transform()->LocalPosition().y; }
};

TEST_F(GliderBar, SixteenTapsFillTheBarAndMoreAddNothing) {
    for (int i = 0; i < 16; ++i) manager->TapGlider(PlayerState::OnHill);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 1.0f);
    manager->UpdateGliderDisplay(PlayerState::OnHill, 0.0f);
    EXPECT_TRUE(Shown(hud->MaxBoostText.Get()));
    // The update has drained a little, so this tap tops the power up again and must stop at
    // exactly 1.
    manager->TapGlider(PlayerState::OnHill);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 1.0f);
}

TEST_F(GliderBar, TapsCountOnlyOnALiveHillWithTheBarShowing) {
    manager->TapGlider(PlayerState::Flying);
    GameData::IsPaused = true;
    manager->TapGlider(PlayerState::OnHill);
    // Each refusal is tried alone: the pause is lifted first, so only the hidden bar can reject
    // the last tap.
    GameData::IsPaused = false;
    manager->HideGliderMeter();
    manager->TapGlider(PlayerState::OnHill);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 0.0f);
}

TEST_F(GliderBar, TheMarkerRidesAtTheHeightOfThePower) {
    GameData::GliderPower = 0.5f;
    manager->UpdateGliderDisplay(PlayerState::OnHill, 0.0f);
    // The power has drained by one frame's worth before the bar reads it.
    EXPECT_NEAR(hud->gliderBarY, 0.75f, 0.01f);
    // The bar is 1.5 high at full power, so 0.5 gives 0.75, and the marker sits at -1.445 + 0.75 =
    // -0.695.
    EXPECT_NEAR(MarkerY(), -0.695f, 0.01f);
    EXPECT_FALSE(Shown(hud->MaxBoostText.Get()));
    EXPECT_NEAR(hud->timeTick, PlayerData::GliderLengths[0] * GameData::GliderPower + GameData::BaseGlider, 1e-4f);
}

TEST_F(GliderBar, PowerDrainsOnTheHillAndIsGoneOnTheStreet) {
    GameData::GliderPower = 0.5f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        manager->UpdateGliderDisplay(PlayerState::OnHill, 0.0f);
    }
    // The drain is 0.1 a second on the hill; any power left when running on the street is dropped
    // at once.
    EXPECT_NEAR(GameData::GliderPower, 0.4f, 0.01f);
    manager->UpdateGliderDisplay(PlayerState::Running, 0.0f);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 0.0f);
}

TEST_F(GliderBar, DuringAGlideTheBarFallsWithTheTimeLeft) {
    hud->currentGliderBarY = 1.5f;
    hud->timeTick = 6.0f;
    manager->UpdateGliderDisplay(PlayerState::Flying, 3.0f);
    // The starting height is scaled by time left over glide length: 1.5 * 3 / 6 = 0.75. A length
    // of 0 has to skip the division.
    EXPECT_FLOAT_EQ(hud->gliderBarY, 0.75f);
    hud->timeTick = 0.0f;
    manager->UpdateGliderDisplay(PlayerState::Flying, 3.0f);
    EXPECT_FLOAT_EQ(hud->gliderBarY, 0.75f) << "no glide length: the bar stays";
}

TEST_F(GliderBar, OutsideALiveRunTheBarOnlyPlacesItsMarker) {
    GameData::GliderPower = 0.5f;
    hud->gliderBarY = 0.3f;
    // On a live run the Running state would clear the power, so the unchanged 0.5 shows that the
    // game state is checked first.
    GameData::GameState = GameState::Pause;
    manager->UpdateGliderDisplay(PlayerState::Running, 0.0f);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 0.5f);
    EXPECT_NEAR(MarkerY(), -1.445f + 0.3f, 1e-4f);
}

TEST_F(GliderBar, TheHillPromptIsLargeTheFirstTime) {
    PlayerData::SetBeenOnHill(false);
    manager->ShowTapGlider();
    EXPECT_TRUE(Shown(hud->TapGliderCenter.Get()));
    EXPECT_FALSE(Shown(hud->TapGliderSide.Get()));
    PlayerData::SetBeenOnHill(true);
    manager->ShowTapGlider();
    EXPECT_FALSE(Shown(hud->TapGliderCenter.Get()));
    EXPECT_TRUE(Shown(hud->TapGliderSide.Get()));
    manager->HideTapGlider();
    EXPECT_FALSE(Shown(hud->TapGliderSide.Get()));
}

TEST_F(GliderBar, AFirstGlidersTiltPromptWaitsOutABrokenBridgeThenShrinks) {
    PlayerData::SetGlided(false);
    stCell bridge;
    bridge.CellType = enCellType::Broken_Bridge;
    GameData::PlayerCurrentCell = &bridge;
    manager->ShowTiltGlider();
    engine::GameObject* prompt = hud->TiltGliderCenter.Get();
    EXPECT_TRUE(Shown(prompt));
    EXPECT_FLOAT_EQ(prompt->transform()->LocalScale().x, 0.8f);
    // Four seconds over the bridge leave the prompt at its starting scale of 0.8; once the cell
    // changes, half a second is enough to shrink it away.
    Frames(240);
    EXPECT_FLOAT_EQ(prompt->transform()->LocalScale().x, 0.8f) << "held over the bridge";
    // Asked every frame of the flight, it is set up only once.
    manager->ShowTiltGlider();
    bridge.CellType = enCellType::StartTile;
    Frames(30);
    EXPECT_NEAR(prompt->transform()->LocalScale().x, 0.0f, 1e-3f);

    // Hiding clears startedShowGlide, which lets the next call set the prompt up afresh and pick
    // the side version.
    manager->HiderTiltGlider();
    EXPECT_FALSE(hud->startedShowGlide);
    PlayerData::SetGlided(true);
    manager->ShowTiltGlider();
    EXPECT_FALSE(Shown(prompt));
    EXPECT_TRUE(Shown(hud->TiltGliderSide.Get()));
}

TEST_F(GliderBar, ShowingTheHudHidesTheBarAndEveryPrompt) {
    manager->ShowTapGlider();
    manager->ShowDeathRocketTilt();
    EXPECT_TRUE(Shown(hud->TiltGliderSide.Get()));
    hud->Show();
    for (auto* prompt : {hud->TapGliderCenter.Get(), hud->TapGliderSide.Get(), hud->TiltGliderCenter.Get(),
                         hud->TiltGliderSide.Get(), hud->GliderBarObject.Get()}) {
        EXPECT_FALSE(Shown(prompt)) << prompt->Name();
    }
}

}  // namespace
}  // namespace hudtest
