/*
 * Tests what the menu manager does around a run: pausing on lost focus, the countdown back,
 * starting and ending runs, paying, the white cover and the glider bar. Most tests set
 * GameData::GameState by hand, since the manager's answer depends on it, then call one manager
 * method and read the stack, GameData or PlayerData. Timed steps move on only through Frames, at
 * 60 frames a second. Tests that need the run's display create a MenuPlay and assign it first, as
 * the fixture provides none.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/tween/TweenColorTarget.h"
#include "menus/MenuFixture.h"
#include "menus/MenuPlay.h"
#include "menus/WiredMsgBox.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace menutest {
namespace {

TEST_F(MenuTest, LosingFocusDuringARunPausesIt) {
    GameData::GameState = GameState::Playing;
    manager->OnApplicationFocus(false);
    EXPECT_TRUE(GameData::IsPaused);
    EXPECT_EQ(manager->TopMenu(), pause);

    // Regaining focus only clears the flag: the pause screen stays for the player to resume.
    manager->OnApplicationFocus(true);
    EXPECT_FALSE(GameData::IsPaused);
    EXPECT_EQ(manager->TopMenu(), pause);
}

struct FocusCase {
    const char* name;
    GameState state;
    // Names the fixture screen whose panel is open, or null for none. A member pointer is needed
    // because the cases are built before any fixture object exists.
    RecordingMenu* MenuTest::*openPanel;
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }


class FocusLoss : public MenuTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusLoss, LeavesTheGameAloneOutsideAnUnansweredRun) {
    GameData::GameState = GetParam().state;
    // The panel is switched on directly and nothing is pushed, so its visibility alone has to keep
    // the pause away.
    if (GetParam().openPanel) (this->*GetParam().openPanel)->Panel->SetActive(true);
    manager->OnApplicationFocus(false);
    EXPECT_FALSE(GameData::IsPaused);
    EXPECT_NE(manager->TopMenu(), pause);
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusLoss,
                         ::testing::Values(FocusCase{"InTheMenus", GameState::MainMenu, nullptr},
                                           FocusCase{"Dead", GameState::Death, nullptr},
                                           FocusCase{"ReviveOffered", GameState::Playing, &MenuTest::revive},
                                           FocusCase{"GemsWanted", GameState::Playing, &MenuTest::notEnoughGems}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

TEST_F(MenuTest, LosingFocusWhileAMessageBoxShowsLeavesTheRunToTheBox) {
    testsupport::WiredMsgBox();
    ZKMsgBox::Show("Are You Sure? ", "?", ZKMsgBoxType::YES_NO, nullptr, ZKIconType::NONE);
    // Lets the box come up before the run state is set, so it is already showing when focus is
    // lost.
    Frames(1);
    GameData::GameState = GameState::Playing;
    manager->OnApplicationFocus(false);
    EXPECT_FALSE(GameData::IsPaused);
    EXPECT_NE(manager->TopMenu(), pause);
}

TEST_F(MenuTest, ResumingAPausedRunCountsDownBackToPlaying) {
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<MenuPlay>();
    manager->m_MenuPlay = hud;
    // The display lies under the pause screen, so that resuming has something to return to.
    manager->PushMenu(hud);
    GameData::GameState = GameState::Playing;
    manager->OnApplicationFocus(false);
    ASSERT_EQ(manager->TopMenu(), pause);

    manager->ResumeGame();

    EXPECT_EQ(manager->TopMenu(), hud);
    // The pause screen goes at once, but the game isn't playing again until the countdown ends.
    EXPECT_EQ(GameData::GameState, GameState::Resuming);
    Frames(120);  // 2 s: the countdown takes 2.1 s
    EXPECT_EQ(GameData::GameState, GameState::Resuming);
    // Makes 132 frames in all, or 2.2 s, just past the 2.1 s countdown.
    Frames(12);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
}

TEST_F(MenuTest, ResumeWithoutAPauseDoesNothing) {
    // The screen is opened by hand and no run was paused, so there is nothing to resume and it
    // stays on top.
    manager->PushMenu(pause);
    manager->ResumeGame();
    EXPECT_EQ(manager->TopMenu(), pause);
}

TEST_F(MenuTest, LoadGameDataCopiesTheSavedOptions) {
    PlayerData::SetSensitivity(0.8f);
    PlayerData::SetSound(0.25f);
    PlayerData::SetMusic(0.0f);
    PlayerData::SetCoins(1234);
    manager->LoadGameData();
    EXPECT_FLOAT_EQ(GameData::OptionSensitivity, 0.8f);
    EXPECT_FLOAT_EQ(GameData::OptionSoundVolume, 0.25f);
    EXPECT_FLOAT_EQ(GameData::OptionMusicVolume, 0.0f);
    EXPECT_EQ(GameData::CoinsToSpend(), 1234);

    // Changing the option touches only the working copy. It reaches PlayerData when SaveGameData
    // is called.
    GameData::OptionSensitivity = 0.3f;
    manager->SaveGameData();
    EXPECT_FLOAT_EQ(PlayerData::Sensitivity(), 0.3f);
}

TEST_F(MenuTest, PlayAndEndGoThroughTheRunController) {
    auto* korrin = engine::GameObject::Create("Korrin")->AddComponent<csKorrin>();
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<MenuPlay>();
    manager->m_MenuPlay = hud;
    // Gives the run controller and the display their first frame before a run is asked of them.
    Frames(1);

    manager->PlayGame();
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(manager->TopMenu(), hud);
    EXPECT_EQ(PlayerData::RunsDone(), 1);

    manager->EndGame();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    // Stops the test before front() is called on an empty list. Ending a run must leave the track
    // laid out from its start tile again.
    ASSERT_FALSE(korrin->m_cells.empty());
    EXPECT_EQ(korrin->m_cells.front()->CellType, enCellType::StartTile);

    manager->RestartGame();
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    // A restart counts as a run of its own, so the total goes from 1 to 2.
    EXPECT_EQ(PlayerData::RunsDone(), 2);
}

TEST_F(MenuTest, ARunsEndWithNothingInViewGoesBackToTheMainMenuBelow) {
    GameData::GameState = GameState::Death;
    intro->Hide();  // the screen the run started from, hidden under the run
    manager->BackToMenusAfterRun();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    // The hidden intro is still on the stack at the call, yet only the main menu remains
    // afterwards: the old entries are dropped, not covered.
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{mainMenu}));
    EXPECT_TRUE(mainMenu->IsPanelShowing());

    // A screen in view after the run is left to lead on.
    GameData::GameState = GameState::Death;
    manager->PushMenu(results);
    manager->BackToMenusAfterRun();
    // With the results in view the call changes nothing, so the state stays Death and the stack
    // keeps its top.
    EXPECT_EQ(GameData::GameState, GameState::Death);
    EXPECT_EQ(manager->TopMenu(), results);
    EXPECT_TRUE(manager->IsAfterRunScreen(results));
    EXPECT_FALSE(manager->IsAfterRunScreen(mainMenu));
}

struct SpendCase {
    const char* name;
    int balance;
    int price;
    bool paid;
    // The balance expected afterwards, both in the saved data and in the working copy. The coin
    // and the gem test share these cases.
    int left;
};
void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.name; }


class Spending : public MenuTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(Spending, CoinsArePaidOnlyFromACoveringBalance) {
    const SpendCase& c = GetParam();
    PlayerData::SetCoins(c.balance);
    // The balance is held twice, in PlayerData and in GameData. Both start equal here, and both
    // must be charged or left alone together.
    GameData::SetCoinsToSpend(c.balance);
    const auto result = manager->CanSpendAmountAndPurchase(c.price);
    EXPECT_EQ(result, c.paid ? NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD : NMenuManager::PurchaseResult::NO_CURRENCY);
    EXPECT_EQ(PlayerData::Coins(), c.left);
    EXPECT_EQ(GameData::CoinsToSpend(), c.left);
}

TEST_P(Spending, GemsArePaidOnlyFromACoveringBalance) {
    const SpendCase& c = GetParam();
    PlayerData::SetGems(c.balance);
    GameData::GemsToSpend = c.balance;
    const auto result = manager->CanSpendGemAmountAndPurchase(c.price);
    EXPECT_EQ(result, c.paid ? NMenuManager::PurchaseResult::HAS_ENOUGH_GEMS : NMenuManager::PurchaseResult::NO_CURRENCY);
    EXPECT_EQ(PlayerData::Gems(), c.left);
    EXPECT_EQ(GameData::GemsToSpend, c.left);
}

// The balance covers the price from equality up: 2500 - 2500 leaves 0 and 9000 - 2500 leaves 6500,
// while 2499 is one short and stays. A price of -500 is refused, as subtracting it would raise 100
// to 600.
INSTANTIATE_TEST_SUITE_P(Prices, Spending,
                         ::testing::Values(SpendCase{"ExactBalance", 2500, 2500, true, 0},
                                           SpendCase{"Plenty", 9000, 2500, true, 6500},
                                           SpendCase{"Short", 2499, 2500, false, 2499},
                                           SpendCase{"NegativePrice", 100, -500, false, 100}),
                         [](const ::testing::TestParamInfo<SpendCase>& info) { return info.param.name; });

// Stands in for the cover's sprite.
class Tint : public engine::Behaviour, public engine::ITweenColorTarget {
public:
    glm::vec4 TweenColor() const override { return color; }
    void SetTweenColor(const glm::vec4& c) override { color = c; }
    // Uneven colour values and an alpha of 0.3 make it visible that a fade sets the alpha and
    // leaves red, green and blue alone.
    glm::vec4 color{0.9f, 0.8f, 0.7f, 0.3f};
};

TEST_F(MenuTest, WhiteCoverFadesInAndOutDuringARun) {
    Tint* sprite = whiteBack->AddComponent<Tint>();
    GameData::GameState = GameState::Playing;
    manager->OpenResurrectionWhiteBack();
    EXPECT_TRUE(whiteBack->ActiveSelf());
    // The sprite began at 0.3, so a value under 0.1 also shows that the fade starts from clear and
    // not from the alpha it found.
    EXPECT_LT(sprite->color.a, 0.1f);  // the first fade step is taken at once
    Frames(6);
    EXPECT_GT(sprite->color.a, 0.3f);
    EXPECT_LT(sprite->color.a, 0.7f);
    // With the six before, this makes 15 frames, a quarter of a second, by which the cover is
    // full. After six it was about halfway.
    Frames(9);
    EXPECT_GE(manager->WhiteBackAlpha(), 1.0f - 1e-4f);
    EXPECT_FLOAT_EQ(sprite->color.a, manager->WhiteBackAlpha());
    EXPECT_EQ(glm::vec3(sprite->color), glm::vec3(0.9f, 0.8f, 0.7f));

    manager->CloseResurrectionWhiteBack();
    // The object has to stay active during the fade-out, and is switched off only once it has
    // become clear.
    EXPECT_TRUE(whiteBack->ActiveSelf());
    Frames(15);
    EXPECT_FALSE(whiteBack->ActiveSelf());
    EXPECT_LE(manager->WhiteBackAlpha(), 1e-4f);
}

TEST_F(MenuTest, ClosingTheWhiteCoverAfterDeathLeavesItUp) {
    whiteBack->SetActive(true);
    GameData::GameState = GameState::Death;
    manager->CloseResurrectionWhiteBack();
    // Twice the 15 frames a fade takes, so a fade that had wrongly begun would be over and the
    // cover gone.
    Frames(30);
    EXPECT_TRUE(whiteBack->ActiveSelf());
    EXPECT_FLOAT_EQ(manager->WhiteBackAlpha(), 1.0f);
}

TEST_F(MenuTest, WhiteCoverFadeWaitsWhilePaused) {
    Tint* sprite = whiteBack->AddComponent<Tint>();
    GameData::GameState = GameState::Playing;
    whiteBack->SetActive(true);
    manager->CloseResurrectionWhiteBack();
    Frames(3);
    const float before = sprite->color.a;
    // These bounds make sure that the pause falls in the middle of the fade. Three of 15 frames
    // leave the alpha at about 0.8.
    ASSERT_LT(before, 1.0f);
    ASSERT_GT(before, 0.5f);
    GameData::GameState = GameState::Pause;
    // Longer than the rest of the fade would take, so a fade that kept running would end here.
    Frames(30);
    EXPECT_TRUE(whiteBack->ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->color.a, before) << "the cover neither fades nor goes while paused";
    GameData::GameState = GameState::Playing;
    // Seven fading frames in all, so the alpha is lower but not yet zero. A fade that had counted
    // the paused time would already be done.
    Frames(4);
    EXPECT_LT(sprite->color.a, before);
    EXPECT_GT(sprite->color.a, 0.0f) << "the fade goes on from where it stood";
    Frames(15);
    EXPECT_FALSE(whiteBack->ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
}

TEST_F(MenuTest, TappingTheGliderBarAddsPowerOnlyWhenItCan) {
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<MenuPlay>();
    hud->GliderBarObject = engine::GameObject::Create("GliderBar", hud->transform());
    // The bar starts hidden, so the first tap must add nothing even though the player is on a
    // hill.
    hud->GliderBarObject->SetActive(false);
    manager->m_MenuPlay = hud;
    GameData::GameState = GameState::Playing;
    manager->TapGlider(PlayerState::OnHill);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 0.0f);  // no bar showing

    manager->ShowGliderDisplay();
    manager->TapGlider(PlayerState::OnHill);
    // One accepted tap is worth a sixteenth, 0.0625.
    EXPECT_FLOAT_EQ(GameData::GliderPower, 0.0625f);
    manager->TapGlider(PlayerState::Flying);
    GameData::IsPaused = true;
    manager->TapGlider(PlayerState::OnHill);
    // Covers two refused taps at once, one while flying and one while paused. Had either counted,
    // the power would be 0.125.
    EXPECT_FLOAT_EQ(GameData::GliderPower, 0.0625f);
}

TEST_F(MenuTest, RevivalUseCountsForMissionsAndAchievements) {
    manager->OnResurrectionUsed();
    // One use gives one report to each system, and the mission's amount is 1.
    EXPECT_EQ(Mission::ReportCount(MissionType::Revive), 1);
    EXPECT_FLOAT_EQ(Mission::ReportedAmount(MissionType::Revive), 1.0f);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::Resurrect), 1);
}

}  // namespace
}  // namespace menutest
