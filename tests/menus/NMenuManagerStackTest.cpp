/*
 * Drives the menu manager's screen stack through pushes, pops and display requests, then reads the
 * outcome from two sides: Stack() gives the screens from bottom to top, and Calls() the hides and
 * shows in the order they happened. MenuTest supplies a scene whose intro is already on the stack,
 * so expected stacks often start with it. Tests that care about a single step empty Calls() just
 * before it. The video-offer tests add a wired message box and let a frame pass before looking at
 * it.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "menus/MenuFixture.h"
#include "menus/WiredMsgBox.h"
#include "services/VideoRewardHelper.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(MenuTest, FirstShowOfTheSceneIsTheIntroThenTheMainMenu) {
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro}));
    EXPECT_TRUE(intro->IsPanelShowing());
    EXPECT_TRUE(manager->shownMainMenu);

    manager->DisplayMainMenu();
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, mainMenu}));
    EXPECT_EQ(Calls(), (Strings{"hide Intro", "show Main"}));
}

TEST_F(MenuTest, PushingTheTopAgainNeitherHidesNorShowsIt) {
    shop->RequiresShadowBackground = true;
    manager->PushMenu(shop);
    // Switched off by hand after the first push, so a second application of the shop's flags would
    // turn it back on and be seen.
    shadow->SetActive(false);
    Calls().clear();

    manager->PushMenu(shop);

    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(shadow->ActiveSelf());  // the flags are not applied again
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, shop}));
}

// Only the top entry is compared with the pushed screen; one lying deeper gets a second entry
// instead of being moved up.
TEST_F(MenuTest, PushingADeeperScreenStacksItTwice) {
    manager->PushMenu(shop);
    manager->PushMenu(characters);
    manager->PushMenu(shop);
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, shop, characters, shop}));
}

TEST_F(MenuTest, PoppingTheLastScreenQuitsUnlessTheNextIsNotToBeShown) {
    // Passing false still hides and removes the screen, but emptying the stack this way requests
    // no quit.
    manager->PopMenu(false);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_FALSE(intro->IsPanelShowing());

    manager->PopMenu(true);  // empty: nothing happens
    EXPECT_FALSE(engine::Application::QuitRequested());

    manager->PushMenu(mainMenu);
    // Without an argument, popping the last screen does request the quit.
    manager->PopMenu();
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(MenuTest, ShowingAScreenAppliesItsFlagsFirst) {
    card->RequiresShadowBackground = true;
    card->RequiresPaintSplat = false;
    card->ShouldPlayMusic = false;
    manager->PushMenu(card);
    EXPECT_TRUE(shadow->ActiveSelf());
    EXPECT_FALSE(splat->ActiveSelf());
    EXPECT_TRUE(GameAudioController::MusicPaused());

    // A screen left at its defaults: music, no backdrop, no paint splat.
    manager->PushMenu(shop);
    EXPECT_FALSE(shadow->ActiveSelf());
    EXPECT_FALSE(splat->ActiveSelf());
    EXPECT_FALSE(GameAudioController::MusicPaused());
}

TEST_F(MenuTest, ScreenPushedUnshownUnderTheCardShowsWhenTheCardCloses) {
    results->RequiresPaintSplat = true;
    // Starts switched off, so the last check sees results' own flag take effect when the card
    // above it is popped.
    splat->SetActive(false);
    manager->OnDeathMenuShow(true);
    manager->DisplayMenuMysteryCard(false);
    EXPECT_FALSE(results->IsPanelShowing());

    manager->PopMenu();

    EXPECT_EQ(Stack(), (std::vector<IMenu*>{results}));
    EXPECT_TRUE(results->IsPanelShowing());
    EXPECT_TRUE(splat->ActiveSelf());
}

TEST_F(MenuTest, MysteryCardHidesTheShopAndCharacterScreensFirst) {
    manager->DisplayMenuMysteryCard(true);
    // The list is exact: both screens are hidden although neither is on the stack, while the intro
    // gets no hide and the card no show.
    EXPECT_EQ(Calls(), (Strings{"hide Shop", "hide Characters"}));
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, card}));
    EXPECT_FALSE(card->IsPanelShowing());
}

TEST_F(MenuTest, CheckShopShowsTheShopAgainUnderACard) {
    manager->PushMenu(shop);
    manager->PushMenuNoHide(card);
    Calls().clear();
    manager->CheckShop();
    // The shop is shown in place, below the card: no entry is added, and the card is not hidden.
    EXPECT_EQ(Calls(), (Strings{"show Shop"}));
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, shop, card}));
}

struct ShopCase {
    int coinOrGem;
    bool opensShop;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShopCase; without it a failing case prints as raw bytes.
void PrintTo(const ShopCase& c, std::ostream* os) { *os << "coinOrGem " << c.coinOrGem; }


class ShopRequest : public MenuTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopRequest, OpensTheShopUnlessItIsAVideoOffer) {
    manager->DisplayShopMenu(GetParam().coinOrGem, "Main", nullptr);
    // Compares two booleans, so one body covers both the cases that open the shop and those that
    // must not.
    EXPECT_EQ(manager->TopMenu() == shop, GetParam().opensShop);
    EXPECT_TRUE(engine::Log::Contains("DisplayShopMenu"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShopRequest,
                         ::testing::Values(ShopCase{0, true}, ShopCase{5, true}, ShopCase{NMenuManager::gem, false},
                                           ShopCase{NMenuManager::coin, false}));

TEST_F(MenuTest, RequestsForScreensTheSceneLacksAreKeptAndLoggedOnce) {
    // The count below covers the recent log, so earlier lines have to go first.
    engine::Log::ClearRecent();
    for (int i = 0; i < 5; ++i) manager->DisplayPlayMenu();
    manager->UpdateCoinDisplay();
    // A sixth request, after a different call has come between: it must not bring a second log
    // line.
    manager->DisplayPlayMenu();

    EXPECT_EQ(manager->UnshownRequest(), "DisplayPlayMenu");
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro}));
    int lines = 0;
    for (const auto& entry : engine::Log::Recent()) lines += entry.text.find("DisplayPlayMenu") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(MenuTest, RequestsTheManagerDoesNotAnswerRaiseTheirErrors) {
    try {
        manager->DisplayGetJarMenu();
        // Reached only when the call returns normally; it records a failure and leaves the test.
        FAIL() << "no error raised";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "IMenuManager: DisplayGetJarMenu Not Implemented");
    }
    try {
        manager->DisplayAchievementsMenu();
        FAIL() << "no error raised";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "IMenuManager: DisplayOptionsMenu Not Implemented");
    }
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

class VideoOfferTest : public MenuTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the box is created as an object in the scene it
        // prepares.
        MenuTest::SetUp();
        box = testsupport::WiredMsgBox();
    }
    ZKMsgBox* box = nullptr;
};

TEST_F(VideoOfferTest, AsksOnceAndNotOverAnotherBox) {
    manager->DisplayShopMenu(NMenuManager::gem, "Main", nullptr);
    Frames(1);
    // Fatal on failure, since the next lines read through CurrentMessage().
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    EXPECT_EQ(box->CurrentMessage()->Message, "Do you want to watch a video for a free gem");
    EXPECT_EQ(box->CurrentMessage()->MsgType, ZKMsgBoxType::YES_NO_ADVERT);
    EXPECT_EQ(box->CurrentMessage()->Icon, ZKIconType::GEM);
    EXPECT_NE(manager->TopMenu(), shop);

    manager->DisplayFreeCoinsGemsMenu();  // dropped: a box is showing
    EXPECT_EQ(box->QueuedCount(), 0u);

    // Set to the other reward first, so Gems afterwards can only come from the click on Yes.
    VideoRewardHelper::Instance()->lastRequestedVideo = RewardType::Coins;
    box->ButtonYes_OnClick();
    EXPECT_EQ(VideoRewardHelper::Instance()->lastRequestedVideo, RewardType::Gems);
}

TEST_F(VideoOfferTest, NoAnswerWatchesNothing) {
    manager->DisplayFreeCoinsGemsMenu();
    Frames(1);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    EXPECT_EQ(box->CurrentMessage()->Message, "Do you want to watch a video for a mystery card");
    // A known value for the No click to leave untouched.
    VideoRewardHelper::Instance()->lastRequestedVideo = RewardType::Coins;
    box->ButtonNo_OnClick();
    EXPECT_EQ(VideoRewardHelper::Instance()->lastRequestedVideo, RewardType::Coins);
}

}  // namespace
}  // namespace menutest
