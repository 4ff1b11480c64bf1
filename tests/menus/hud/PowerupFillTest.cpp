/*
 * Checks the row of timed power-up slots in the HUD. ActivatePowerup gives a power-up the first
 * free slot, or restarts the slot that already times it, and the slot's clip then runs for the
 * power-up's time while the game is in play. When a clip ends the slot is freed and the others
 * close up, except for the helmet, which first pulses for five seconds. The number of slots in use
 * and the list of active ones are static, so PowerupFill::Reset clears them for the whole row.
 */
#include <gtest/gtest.h>

#include "menus/hud/HudFixture.h"

namespace hudtest {
namespace {

class PowerupSlots : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The timers move only while the state is Playing, so each test needs a run under way
        // before it starts a power-up.
        StartRun(40);
    }
    MenuPlay::PowerupFill& Slot(int i) { return hud->PowerupFills[static_cast<std::size_t>(i)]; }
    // The slot that times this power-up, or none.
    const MenuPlay::PowerupFill* Timing(PowerUpType type) const {
        // Inactive slots are skipped because a slot may still carry the type it timed last.
        for (const auto& fill : hud->PowerupFills) {
            if (fill.Active && fill.GetPowerupType() == type) return &fill;
        }
        return nullptr;
    }
    glm::vec3 At(const MenuPlay::PowerupFill& fill) const { return fill.Holder->transform()->LocalPosition(); }
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(0.01f))); }
};

TEST_F(PowerupSlots, APlaceInTheRowStepsAwayFromTheFirstByTheOffset) {
    MenuPlay::PowerupFill fill;
    EXPECT_TRUE(Near(fill.Place(0), glm::vec3(0.166f, 0.171f, 1.0f)));
    // Each place is 0.3 further along x: 0.166 + 2 * 0.3 = 0.766. The height and depth stay the
    // same.
    EXPECT_TRUE(Near(fill.Place(2), glm::vec3(0.766f, 0.171f, 1.0f)));
}

TEST_F(PowerupSlots, SlotsTakeTheRowInTheOrderTheirPowerupsStart) {
    hud->ActivatePowerup(PowerUpType::Magnet, 10.0f);
    hud->ActivatePowerup(PowerUpType::DoubleJump, 10.0f);
    hud->ActivatePowerup(PowerUpType::ScoreMultiplier, 10.0f);
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(Slot(i).Holder.Get()));
        // In a fresh row slot i stands at place i. This holds only until a slot ends, after which
        // slot and place may differ.
        EXPECT_TRUE(Near(At(Slot(i)), Slot(i).Place(i)));
    }
    EXPECT_TRUE(Shown(Slot(0).Magnet.Get()));
    EXPECT_FALSE(Shown(Slot(0).DoubleJump.Get()));
    EXPECT_TRUE(Shown(Slot(1).DoubleJump.Get()));
    EXPECT_TRUE(Shown(Slot(2).ScoreMutliplier.Get()));
    EXPECT_FALSE(Shown(Slot(3).Holder.Get()));
}

TEST_F(PowerupSlots, APowerupStartedAgainRestartsItsOwnSlot) {
    hud->ActivatePowerup(PowerUpType::Magnet, 1.0f);
    Frames(50);
    hud->ActivatePowerup(PowerUpType::Magnet, 1.0f);
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 1);
    // That makes 100 frames since the first start, when a one-second clip would be over, but only
    // 50 since the restart. The 15 frames that follow take the second clip past its end as well.
    Frames(50);  // past the first second, inside the second one
    EXPECT_NE(Timing(PowerUpType::Magnet), nullptr);
    Frames(15);
    EXPECT_EQ(Timing(PowerUpType::Magnet), nullptr) << "the clip lasts the power-up's time";
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 0);
    EXPECT_FALSE(Shown(Slot(0).Holder.Get()));
}

TEST_F(PowerupSlots, WhenTheFirstEndsTheOthersCloseUpAndANewOneTakesTheNextPlace) {
    hud->ActivatePowerup(PowerUpType::Magnet, 1.0f);
    hud->ActivatePowerup(PowerUpType::DoubleJump, 10.0f);
    hud->ActivatePowerup(PowerUpType::ScoreMultiplier, 10.0f);
    Frames(63);
    ASSERT_EQ(Timing(PowerUpType::Magnet), nullptr);
    Frames(30);  // the 0.4 s slide
    // The slots keep their index in the list and only their places move: slot 1 slides to place 0
    // and slot 2 to place 1.
    EXPECT_TRUE(Near(At(Slot(1)), Slot(1).Place(0)));
    EXPECT_TRUE(Near(At(Slot(2)), Slot(2).Place(1)));
    hud->ActivatePowerup(PowerUpType::Helmet, 10.0f);
    EXPECT_EQ(Timing(PowerUpType::Helmet), &Slot(0)) << "the first free slot of the list";
    // The Helmet reuses slot 0, which the Magnet left, but two others are still active, so it
    // stands at place 2.
    EXPECT_TRUE(Near(At(Slot(0)), Slot(0).Place(2))) << "the place after the others";
}

TEST_F(PowerupSlots, WithEverySlotTakenANewPowerupGetsNone) {
    const PowerUpType types[] = {PowerUpType::Magnet, PowerUpType::DoubleJump, PowerUpType::ScoreMultiplier,
                                 PowerUpType::Helmet};
    // Four different types fill the four slots. A fifth is dropped without pushing out a running
    // one, and the count stays at 4.
    for (PowerUpType type : types) hud->ActivatePowerup(type, 10.0f);
    hud->ActivatePowerup(PowerUpType::CoinMultiplier, 10.0f);
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 4);
    EXPECT_EQ(Timing(PowerUpType::CoinMultiplier), nullptr);
}

TEST_F(PowerupSlots, TimersStandStillOutsidePlay) {
    hud->ActivatePowerup(PowerUpType::Magnet, 1.0f);
    GameData::GameState = GameState::Pause;
    // Twice the Magnet's time passes in the pause and it is still there. Afterwards 70 frames of
    // play are enough to end it.
    Frames(120);
    EXPECT_NE(Timing(PowerUpType::Magnet), nullptr);
    GameData::GameState = GameState::Playing;
    Frames(70);
    EXPECT_EQ(Timing(PowerUpType::Magnet), nullptr);
}

TEST_F(PowerupSlots, ASpentHoverboardPulsesForFiveSecondsOfPlayAndBarsAnotherMeanwhile) {
    hud->ActivatePowerup(PowerUpType::Helmet, 1.0f);
    Frames(65);
    const MenuPlay::PowerupFill* slot = Timing(PowerUpType::Helmet);
    // The clip has ended, but the slot remains active while it pulses, and CanUseHelmet stays
    // false for as long.
    ASSERT_NE(slot, nullptr) << "still in the row";
    EXPECT_TRUE(slot->Pulse);
    EXPECT_FALSE(GameData::CanUseHelmet);

    GameData::GameState = GameState::Pause;
    Frames(600);
    EXPECT_TRUE(slot->Active) << "a pause stops the count";
    GameData::GameState = GameState::Playing;
    Frames(200);
    // The lowest alpha over 60 frames is kept, as a single frame could fall on a bright moment of
    // the pulse.
    float lowest = 1.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lowest = std::min(lowest, slot->BackgroundSprite->Alpha());
    }
    EXPECT_LT(lowest, 0.5f) << "it pulses";
    // Play has now gone on for 320 frames since the pause, past the five seconds of the pulse, so
    // the slot must be free.
    Frames(60);
    EXPECT_FALSE(slot->Active);
    EXPECT_FALSE(Shown(slot->Holder.Get()));
    EXPECT_TRUE(GameData::CanUseHelmet);
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 0);
}

TEST_F(PowerupSlots, AHoverboardEndedEarlyPulsesToo) {
    hud->ActivatePowerup(PowerUpType::Helmet, 30.0f);
    hud->DeactivatePowerup(PowerUpType::Helmet);
    Frames(15);  // the rest of the clip runs out in a fifth of a second
    const MenuPlay::PowerupFill* slot = Timing(PowerUpType::Helmet);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->Pulse);
}

TEST_F(PowerupSlots, TheHoverboardCountShrinksFromAHundred) {
    GameData::SetHelmetQuantity(150);
    hud->ActivatePowerup(PowerUpType::Helmet, 10.0f);
    EXPECT_EQ(TextOf(Slot(0).HelmetAmount), "150");
    EXPECT_FLOAT_EQ(Slot(0).HelmetAmount->transform()->LocalScale().x, 0.7f);
    hud->DeactivatePowerup(PowerUpType::Helmet);
    // Covers the rest of the clip and the whole pulse, so that the next helmet finds slot 0 free
    // again.
    Frames(400);
    GameData::SetHelmetQuantity(7);
    hud->ActivatePowerup(PowerUpType::Helmet, 10.0f);
    EXPECT_EQ(TextOf(Slot(0).HelmetAmount), "7");
    EXPECT_FLOAT_EQ(Slot(0).HelmetAmount->transform()->LocalScale().x, 1.0f);
}

TEST_F(PowerupSlots, ANewRunClearsTheRowMidPulseAndLeavesTheHoverboardRuleAlone) {
    hud->ActivatePowerup(PowerUpType::Magnet, 0.5f);
    hud->ActivatePowerup(PowerUpType::Helmet, 1.0f);
    Frames(65);
    ASSERT_FALSE(GameData::CanUseHelmet);
    // The Magnet's clip is over and the Helmet is pulsing at this point, so Reset has to stop a
    // pulse and not just a clip.
    MenuPlay::PowerupFill::Reset();
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 0);
    EXPECT_TRUE(MenuPlay::PowerupFill::ActivePowerups.empty());
    // Reset empties the row but does not give the helmet back, unlike a pulse that runs to its
    // end.
    EXPECT_FALSE(GameData::CanUseHelmet);
    for (const auto& fill : hud->PowerupFills) {
        EXPECT_FALSE(fill.Active);
        EXPECT_FALSE(fill.Pulse);
        EXPECT_FALSE(Shown(fill.Holder.Get()));
        EXPECT_FALSE(fill.Animator->IsPlaying());
    }
    // A clip's end that arrives after all leaves the row as it is.
    Slot(0).AnimationCompleted(Slot(0).Animator.Get(), nullptr);
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 0);
    // Nothing left running takes a slot out of the next run's row.
    hud->ActivatePowerup(PowerUpType::DoubleJump, 10.0f);
    Frames(120);
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 1);
}

}  // namespace
}  // namespace hudtest
