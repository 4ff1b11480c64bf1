/*
 * Drives the play HUD through HudTest's menu manager and checks its readouts, boost buttons, pause
 * button and resume countdown. A test first sets what the player owns, then calls StartRun, then
 * changes GameData or clicks a button and looks at the HUD. Some readouts follow GameData by
 * themselves after a frame, while others wait for a call on the manager. GameData, PlayerData and
 * the mission counts are static state that the HUD and the tests share, so the order of setting
 * and starting matters.
 */
#include <gtest/gtest.h>

#include "menus/ZKMsgBox.h"
#include "menus/WiredMsgBox.h"
#include "menus/hud/HudFixture.h"
#include "services/ZKConsentForm.h"

namespace hudtest {
namespace {

struct ScoreCase {
    const char* name;
    float score;
    const char* shown;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure, not the raw
// bytes of the struct.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class ScoreReadout : public HudTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreReadout, ShowsTheNearestWholeNumberWithThousandsSeparators) {
    StartRun();
    GameData::ScoreThisRun = GetParam().score;
    // The score is read from GameData as frames pass, so no refresh call is needed, unlike the
    // coins.
    Frames(1);
    EXPECT_EQ(TextOf(hud->ScoreText), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreReadout,
                         ::testing::Values(ScoreCase{"Zero", 0.0f, "0"}, ScoreCase{"BelowAThousand", 999.4f, "999"},
                                           ScoreCase{"RoundsUp", 1234.6f, "1,235"},
                                           ScoreCase{"Millions", 1234567.0f, "1,234,567"}),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

TEST_F(HudTest, CoinsAndMultiplierShowWhatTheRunHolds) {
    StartRun();
    GameData::CoinsCollectedOnRun = 12345;
    EXPECT_EQ(TextOf(hud->CoinText), "0") << "only a pick-up refreshes the coins";
    manager->UpdateCoinDisplay();
    EXPECT_EQ(TextOf(hud->CoinText), "12,345");

    GameData::SetScoreMultiplier(3);
    manager->UpdateMultiplier();
    // The expected text is built from the getter and not from the 3 set above, so the test holds
    // whatever the getter makes of that value.
    EXPECT_EQ(TextOf(hud->ScoreMultiplierText), "x" + std::to_string(GameData::ScoreMultiplier()));
}

TEST_F(HudTest, TheScoreBarStretchesWithItsTextAndItsLeftCapFollows) {
    StartRun();
    auto widthOf = [&](float score) {
        GameData::ScoreThisRun = score;
        Frames(2);  // the bar follows the text the frame after
        const MenuPlay::ScalingScoreBar& bar = hud->ScalingScore;
        const float characters = static_cast<float>(bar.Score->Text().size());
        // The centre piece is scaled by the number of characters, commas included, plus a fixed
        // 1.66. A score of 5 gives 1 + 1.66 = 2.66, and 5,000,000 has nine characters and gives
        // 10.66.
        EXPECT_FLOAT_EQ(bar.BarCenter->transform()->LocalScale().x, characters + 1.66f);
        const float width = bar.BarCenter->LocalRect().width * bar.BarCenter->transform()->LossyScale().x;
        // The left cap sits one full width to the left of the centre piece's position, so the bar
        // grows leftwards from a fixed right end. The width is taken in world units, with the
        // scale of the parents included, because Position is too.
        EXPECT_NEAR(bar.BarLeft->transform()->Position().x, bar.BarCenter->transform()->Position().x - width, 1e-3f);
        return width;
    };
    const float small = widthOf(5.0f);
    const float large = widthOf(5000000.0f);
    EXPECT_GT(large, small);
    // The text stays inside its bar: the bar reaches past the text's far end.
    const engine::UIText& text = *hud->ScalingScore.Score;
    // The text's far end is its position less its estimated width, since the text also runs
    // leftwards. This uses the long score left by the last widthOf call, the harder case to fit.
    const float textLeft = text.transform()->Position().x - text.EstimateBounds(text.Text()).x;
    EXPECT_LT(hud->ScalingScore.BarLeft->transform()->Position().x, textLeft);
}

// What the player owns at the start, and what the two buttons should then show. The first button
// takes the super boost if there is one, otherwise the rocket. The second is used only when both
// are owned, and then holds the rocket.
struct BoostCase {
    const char* name;
    int boosts, rockets;
    bool tutorialDone;
    bool firstShown;
    bool firstIsBoost;
    const char* firstAmount;
    bool secondShown;
};
void PrintTo(const BoostCase& c, std::ostream* os) { *os << c.name; }

class StartOfRun : public HudTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(StartOfRun, ShowsTheBoostsThePlayerOwnsInPlaceOfThePauseButton) {
    const BoostCase& c = GetParam();
    PlayerData::SetCompletedTutorial(c.tutorialDone);
    // The quantities are set before StartRun because the buttons are laid out from them when the
    // run starts.
    GameData::SetSuperBoostQuantity(c.boosts);
    GameData::SetDeathRocketQuantity(c.rockets);
    StartRun();
    // Long enough for the pop-in to finish, so the scale checked below has settled at 1.
    Frames(40);
    EXPECT_FALSE(Shown(hud->PauseButton.Get()));
    EXPECT_EQ(Shown(hud->Powerup1.PowerupButtonObject.Get()), c.firstShown);
    EXPECT_EQ(Shown(hud->Powerup2.PowerupButtonObject.Get()), c.secondShown);
    EXPECT_EQ(hud->PowerupsActive(), c.firstShown);
    // With no first button its icons and amount have nothing to show, so the remaining checks
    // would be meaningless.
    if (!c.firstShown) return;
    EXPECT_EQ(Shown(hud->Powerup1.SuperBoost.Get()), c.firstIsBoost);
    EXPECT_EQ(Shown(hud->Powerup1.DeathRocket.Get()), !c.firstIsBoost);
    EXPECT_EQ(TextOf(hud->Powerup1.PowerupAmount), c.firstAmount);
    EXPECT_FLOAT_EQ(hud->Powerup1.PowerupButtonObject->transform()->LocalScale().x, 1.0f) << "popped in";
    if (c.secondShown) {
        EXPECT_TRUE(Shown(hud->Powerup2.DeathRocket.Get()));
        EXPECT_EQ(TextOf(hud->Powerup2.PowerupAmount), std::to_string(c.rockets));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartOfRun,
    ::testing::Values(BoostCase{"BoostsOnly", 2, 0, true, true, true, "2", false},
                      BoostCase{"RocketsOnly", 0, 3, true, true, false, "3", false},
                      BoostCase{"Both", 2, 3, true, true, true, "2", true},
                      BoostCase{"Neither", 0, 0, true, false, false, "", false},
                      BoostCase{"DuringTheTutorial", 2, 3, false, false, false, "", false}),
    [](const ::testing::TestParamInfo<BoostCase>& info) { return info.param.name; });

TEST_F(HudTest, EachBoostButtonUsesOneAndArmsItsBoostOnce) {
    GameData::SetSuperBoostQuantity(2);
    GameData::SetDeathRocketQuantity(1);
    StartRun();
    hud->Powerup1.PowerupButton->Click();
    // The second click must change nothing: 2 boosts become 1 and not 0, and the mission is
    // reported once.
    hud->Powerup1.PowerupButton->Click();  // the boost already runs
    EXPECT_EQ(GameData::SuperBoostQuantity(), 1);
    EXPECT_TRUE(GameData::IsSuperBoosting);
    EXPECT_TRUE(GameData::SpawnBoostTiles);
    EXPECT_EQ(Mission::ReportCount(MissionType::PurchaseAndUseSuperBoost), 1);
    EXPECT_EQ(TextOf(hud->Powerup1.PowerupAmount), "1");
    EXPECT_TRUE(Shown(hud->Powerup1.PowerupButtonObject.Get())) << "the button stays";

    hud->Powerup2.PowerupButton->Click();
    hud->Powerup2.PowerupButton->Click();
    EXPECT_EQ(GameData::DeathRocketQuantity(), 0);
    EXPECT_TRUE(GameData::ShouldDeathRocket);
    EXPECT_EQ(Mission::ReportCount(MissionType::PurchaseAndUseDeathRocket), 1);
    // Using the last rocket leaves the button's amount at 0, and a further click does not take it
    // below that.
    EXPECT_EQ(TextOf(hud->Powerup2.PowerupAmount), "0");
}

TEST_F(HudTest, AtThirtyMetresThePauseButtonComesAndTheBoostsGo) {
    GameData::SetSuperBoostQuantity(1);
    StartRun();
    GameData::DistanceThisRun = 30;
    // The distance is set by hand, so the call that goes with reaching it is made by hand too. The
    // pause button shows at once, but the boosts count as active until their shrinking ends,
    // within 32 frames.
    manager->OnHideStartingConsumables();
    EXPECT_TRUE(Shown(hud->PauseButton.Get()));
    EXPECT_TRUE(hud->PowerupsActive()) << "shrinking away";
    Frames(32);
    EXPECT_FALSE(hud->PowerupsActive());

    hud->PauseButton->Click();
    EXPECT_EQ(manager->TopMenu(), pause);
}

TEST_F(HudTest, TheResumeCountdownHidesThePauseButtonUntilItEnds) {
    GameData::SetSuperBoostQuantity(1);
    StartRun(25);
    ASSERT_TRUE(Shown(hud->PauseButton.Get()));
    GameData::IsPaused = true;
    // The pause screen is pushed as a real pause would do it, so that ResumeGame has a screen to
    // leave and the HUD comes back on top.
    manager->PushMenu(pause);
    manager->ResumeGame();
    ASSERT_EQ(manager->TopMenu(), hud);
    EXPECT_EQ(GameData::GameState, GameState::Resuming);
    EXPECT_FALSE(Shown(hud->PauseButton.Get()));
    EXPECT_TRUE(Shown(hud->ResumeLabel.Get()));
    EXPECT_EQ(TextOf(hud->ResumeCountdownLabel), "3");
    // The countdown is sampled at 43, 85 and 130 frames in all. The label reads 2, then 1, and by
    // the last sample play has resumed, so each number stays up for roughly 43 frames.
    Frames(43);
    EXPECT_EQ(TextOf(hud->ResumeCountdownLabel), "2");
    Frames(42);
    EXPECT_EQ(TextOf(hud->ResumeCountdownLabel), "1");
    Frames(45);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_TRUE(Shown(hud->PauseButton.Get()));
    EXPECT_FALSE(Shown(hud->ResumeLabel.Get()));
    EXPECT_FALSE(Shown(hud->ResumeCountdownLabel.Get()));
    // The boost was still owned when the run paused, but the end of the countdown brings back only
    // the pause button.
    EXPECT_FALSE(hud->PowerupsActive());
}

TEST_F(HudTest, AResumeEarlyInTheTutorialBringsNoButtonBack) {
    PlayerData::SetCompletedTutorial(false);
    GameData::SetSuperBoostQuantity(1);
    StartRun(10);
    manager->SetPlayResumeCountdown();
    // The same 130 frames that carry a full countdown to its end in the test above. Play resumes,
    // yet the pause button stays away until the run reaches 30 metres.
    Frames(130);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_FALSE(Shown(hud->PauseButton.Get()));
    EXPECT_FALSE(hud->PowerupsActive());
    GameData::DistanceThisRun = 30;
    manager->OnHideStartingConsumables();
    EXPECT_TRUE(Shown(hud->PauseButton.Get()));
}

TEST_F(HudTest, AMessageBoxDuringARunPausesItOnce) {
    testsupport::WiredMsgBox();
    StartRun(40);
    Frames(1);
    ASSERT_EQ(manager->TopMenu(), hud);
    // The stack's height before the box is kept, so the last check can tell one pushed pause
    // screen from several.
    const std::size_t below = manager->StackSize();
    ZKMsgBox::Show("Are You Sure? ", "A message");
    Frames(2);
    EXPECT_EQ(manager->TopMenu(), pause);
    GameData::GameState = GameState::Pause;  // what the pause screen does when it shows
    Frames(3);
    // The box is still up during these three frames, and a HUD that asked for a pause on each of
    // them would have made the stack taller.
    EXPECT_EQ(manager->StackSize(), below + 1);
}

TEST_F(HudTest, ThePauseButtonIsRefusedOnceTheRunIsNotPlaying) {
    StartRun(40);
    // The state is changed without pushing a screen, so the HUD stays on top and its button can
    // still be clicked. The refusal must therefore come from the state alone.
    for (GameState state : {GameState::Death, GameState::Resuming, GameState::Pause}) {
        GameData::GameState = state;
        hud->PauseButton->Click();
        EXPECT_EQ(manager->TopMenu(), hud);
    }
}

TEST_F(HudTest, TheBackKeyPausesTheRunUnlessTheConsentFormShows) {
    StartRun(40);
    ZKConsentForm::showing = true;
    hud->OnBackButtonPressed();
    // The flag is static, so it is put back before the checks. The first press is swallowed while
    // it is set, and the second one pauses.
    ZKConsentForm::showing = false;
    EXPECT_EQ(manager->TopMenu(), hud);
    hud->OnBackButtonPressed();
    EXPECT_EQ(manager->TopMenu(), pause);
}

}  // namespace
}  // namespace hudtest
