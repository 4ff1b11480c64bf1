/*
 * Checks the screens that give out free coins and gems, and the social popups around them. The
 * free coins tests load the shipped main scene and push the screen over its main menu, while the
 * social tests build small screens by hand with Make and push them over recording menus. Most
 * tests press twice on purpose, since a reward must be paid once and a screen closed once. A
 * payment shows both in GameData, which the run of the menus uses, and in PlayerData.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/Links.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/MenuFixture.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/MainSceneMenuFixture.h"
#include "menus/screens/MenuFacebookPopup.h"
#include "menus/screens/MenuFreeCoinGem.h"
#include "menus/screens/MenuFreeGemsInfoPanel.h"
#include "menus/screens/MenuGetJar.h"

namespace menutest {
namespace {

// The shipped free coins and gems screen, pushed over the main menu.
class FreeCoinGemTest : public MainSceneMenuTest {
protected:
    void Load() {
        MainSceneMenuTest::Load();
        screen = dynamic_cast<MenuFreeCoinGem*>(menus->m_MenuFreeCoinGem.Get());
        ASSERT_NE(screen, nullptr);
        // The main menu's pretended loading has to be over, with a little to spare, before a
        // screen is pushed over it.
        Seconds(MenuMain::FAKE_LOADING_TIME + 0.6f);
        // Both totals start at the same 100, so a reward that reached only one of them would show.
        GameData::SetCoinsToSpend(100);
        PlayerData::SetCoins(100);
        menus->PushMenu(screen);
    }
    static std::string BoxMessage() {
        const ZKMsgBox* box = ZKMsgBox::Instance();
        // Gives an empty string when there is no box or it holds no message, so a check on the
        // text fails plainly instead of following a null pointer.
        return box != nullptr && box->CurrentMessage() ? box->CurrentMessage()->Message : std::string();
    }

    MenuFreeCoinGem* screen = nullptr;
};

TEST_F(FreeCoinGemTest, ALikePaysItsCoinsOnceHowEverOftenItIsPressed) {
    Load();
    EXPECT_TRUE(screen->FacebookHolder->ActiveSelf());
    EXPECT_EQ(screen->FacebookRewardFront->Text(), "Get 750");
    EXPECT_EQ(screen->FacebookRewardBack->Text(), "Get 750");
    EXPECT_EQ(screen->VideoAdRewardFront->Text(), "Get 1");
    screen->LikeFacebookOnClick();
    screen->LikeFacebookOnClick();
    // 100 + 750 = 850, where a second payment would have made it 1,600.
    EXPECT_EQ(GameData::CoinsToSpend(), 850);
    EXPECT_EQ(PlayerData::Coins(), 850);
    EXPECT_EQ(screen->CurrentCoins->Text(), "850");
    EXPECT_FALSE(screen->FacebookHolder->ActiveSelf());
    // The message is read a frame after the press, once the box has had time to take it up.
    Frames(1);
    EXPECT_EQ(BoxMessage(), "You earned 750 coins!");

    // Shown again, the offer stays away and a press that still arrives pays nothing.
    screen->Hide();
    screen->Show();
    EXPECT_FALSE(screen->FacebookHolder->ActiveSelf());
    // The holder is hidden, but the handler can still be called directly, so it must check for
    // itself that the reward was paid.
    screen->LikeFacebookOnClick();
    EXPECT_EQ(PlayerData::Coins(), 850);
}

TEST_F(FreeCoinGemTest, APostOpensTheNetworksPostLinkWithEachValueEscapedAndPaysOnce) {
    Load();
    // Made before the presses so that it records the links they open.
    engine::LinkRecorder links;
    screen->LikeTwitterOnClick();
    screen->LikeTwitterOnClick();
    ASSERT_EQ(links.Opened().size(), 1u);
    const std::string& link = links.Opened()[0];
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // link begins with the scheme.
    EXPECT_EQ(link.rfind("https://", 0), 0u);
    // The commas between the tags must arrive as %2C, because each value is escaped on its own and
    // only the separators of the query stay plain.
    EXPECT_NE(link.find("/intent/tweet?hashtags=ZIZ%2CZentrik%2CFenwhip&text="), std::string::npos) << link;
    EXPECT_NE(link.find("I%27m%20"), std::string::npos) << "blanks and the apostrophe are escaped";
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(PlayerData::Coins(), 850);
    EXPECT_EQ(PlayerData::TwitterLiked(), 1);
    EXPECT_FALSE(screen->TwitterHolder->ActiveSelf());
}

TEST_F(FreeCoinGemTest, WithABoxAlreadyUpTheRewardIsStillPaidAndTheVideoOfferWaits) {
    Load();
    ZKMsgBox::Show("Busy", "already here");
    Frames(1);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    screen->LikeFacebookOnClick();
    // The payment does not depend on its message: the coins go up to 850 while the box keeps the
    // text it had.
    EXPECT_EQ(PlayerData::Coins(), 850);
    EXPECT_EQ(BoxMessage(), "already here");
    screen->WatchVideoOnClick();
    EXPECT_EQ(BoxMessage(), "already here");
}

TEST_F(FreeCoinGemTest, TotalsAreGroupedAndBackReturnsToTheMainMenuOnce) {
    Load();
    GameData::GemsToSpend = 12;
    GameData::SetCoinsToSpend(1234567);
    screen->UpdateCoinsAndGems();
    EXPECT_EQ(screen->CurrentCoins->Text(), "1,234,567");
    EXPECT_EQ(screen->CurrentGems->Text(), "12");
    // Loading leaves the main menu at the bottom of the stack, so one step back has to end at a
    // height of exactly 1.
    screen->OnBackButtonPressed();
    EXPECT_EQ(menus->TopMenu(), hub);
    EXPECT_EQ(menus->StackSize(), 1u);
}

// The screens no request shows, built as a scene would carry them, over recording screens.
class SocialScreensTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        manager->m_MenuHighScore = highScore = Screen("HighScore");
        // The base fixture's screen is taken off first, so that mainMenu is the only one below
        // whatever a test pushes and a height of 1 means back at the main menu.
        manager->PopMenu(false);
        manager->PushMenu(mainMenu);
    }
    template <class T>
    T* Make(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name);
        T* screen = root->AddComponent<T>();
        screen->Panel = engine::GameObject::Create(name + " Panel", root->transform());
        // The panel starts hidden, as pushing the screen is what should show it. Parts that a
        // screen needs beyond the panel are added by each test before the push.
        screen->Panel->SetActive(false);
        return screen;
    }

public:
    // Public because the list of end cases takes this member's address from outside the class.
    RecordingMenu* highScore = nullptr;
};

TEST_F(SocialScreensTest, TheFreeGemsPanelGivesFiveGemsOnceEvenForTwoPressesInAFrame) {
    auto* panel = Make<MenuFreeGemsInfoPanel>("FreeGems");
    panel->ScaleParent = engine::GameObject::Create("Scale", panel->transform());
    panel->ButtonGetFreeGems = engine::GameObject::Create("Get", panel->transform())->AddComponent<ButtonEventHandler>();
    PlayerData::SetGems(3);
    manager->PushMenu(panel);
    Frames(1);
    // One frame after the push the panel is still growing, and a press must not count yet. After
    // 50 more frames it does.
    panel->ButtonGetFreeGems->OnTouchUpInside();
    EXPECT_EQ(PlayerData::Gems(), 3) << "refused while it grows";
    Frames(50);
    panel->ButtonGetFreeGems->OnTouchUpInside();
    panel->ButtonGetFreeGems->OnTouchUpInside();
    // 3 + 5 = 8 after two presses in the same frame. A second award would have given 13.
    EXPECT_EQ(PlayerData::Gems(), 8);
    EXPECT_EQ(GameData::GemsToSpend, 8);
    EXPECT_EQ(engine::Prefs::GetInt(MenuFreeGemsInfoPanel::AwardedKey, 0), 1);
    EXPECT_EQ(manager->TopMenu(), mainMenu) << "popped once";

    // The award is remembered in the preferences, so showing the panel again does not offer it
    // anew: the totals stay and the panel is not popped.
    manager->PushMenu(panel);
    Frames(50);
    panel->BackButtonOnClick(nullptr, nullptr);
    EXPECT_EQ(PlayerData::Gems(), 8);
    EXPECT_EQ(manager->TopMenu(), panel) << "given once, its button does nothing";
}

TEST_F(SocialScreensTest, GetMoreCoinsSlidesItsBarsInShowsGroupedTotalsAndSlidesOutBeforePopping) {
    auto* page = Make<MenuGetJar>("GetJar");
    page->TopAnchorOffsetObject = engine::GameObject::Create("Top", page->Panel->transform());
    page->BottomAnchorOffsetObject = engine::GameObject::Create("Bottom", page->Panel->transform());
    page->CurrentCoinsLabel = engine::GameObject::Create("Coins", page->Panel->transform())->AddComponent<engine::UIText>();
    page->CurrentGemsLabel = engine::GameObject::Create("Gems", page->Panel->transform())->AddComponent<engine::UIText>();
    PlayerData::SetCoins(1234567);
    PlayerData::SetGems(2500);
    manager->PushMenu(page);
    EXPECT_EQ(page->CurrentCoinsLabel->Text(), "1,234,567");
    EXPECT_EQ(page->CurrentGemsLabel->Text(), "2,500");
    // The top bar starts 100 above its resting place as soon as the page is pushed, and both bars
    // are at 0 within 30 frames.
    EXPECT_FLOAT_EQ(page->TopAnchorOffsetObject->transform()->LocalPosition().y, 100.0f);
    Frames(30);
    EXPECT_NEAR(page->TopAnchorOffsetObject->transform()->LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(page->BottomAnchorOffsetObject->transform()->LocalPosition().y, 0.0f, 1e-3f);

    page->OnBackButtonPressed();
    // The second press falls into the slide out. Twelve frames later the page is still on top, and
    // by 32 it has been popped once, leaving mainMenu alone on the stack.
    page->OnBackButtonPressed();
    Frames(12);
    EXPECT_EQ(manager->TopMenu(), page);
    Frames(20);
    EXPECT_EQ(manager->TopMenu(), mainMenu);
    EXPECT_EQ(manager->StackSize(), 1u);
}

struct EndCase {
    const char* name;
    bool highScore;
    // A pointer to a member, since the screens do not exist yet when the cases are listed. The
    // test applies it to its own fixture.
    RecordingMenu* SocialScreensTest::*next;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
class SocialEndOfRun : public SocialScreensTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SocialEndOfRun, ClosingTheEndOfRunPopupGoesOnToTheRightScreen) {
    auto* popup = Make<MenuFacebookPopup>("Social");
    popup->Holder = engine::GameObject::Create("Holder", popup->Panel->transform());
    // Set before the popup closes, because this flag decides which screen comes next.
    GameData::HitHighscore = GetParam().highScore;
    manager->PushMenu(popup);
    Frames(25);
    EXPECT_FLOAT_EQ(popup->Holder->transform()->LocalScale().x, 1.0f);
    popup->OnBackButtonPressed();
    popup->OnBackButtonPressed();
    Frames(25);
    RecordingMenu* next = this->*GetParam().next;
    EXPECT_EQ(manager->TopMenu(), next);
    // The top of the stack alone would not reveal a double close, so the recorded calls are
    // counted: the next screen must have been shown exactly once.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "show " + next->Name()), 1) << "closed once";
}

INSTANTIATE_TEST_SUITE_P(Ends, SocialEndOfRun,
                         ::testing::Values(EndCase{"ANewBest", true, &SocialScreensTest::highScore},
                                           EndCase{"NoNewBest", false, &MenuTest::results}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SocialScreensTest, TheMainMenusSocialPopupReturnsToTheMainMenu) {
    auto* popup = Make<MenuFacebookPopupMainMenu>("Social");
    popup->Holder = engine::GameObject::Create("Holder", popup->Panel->transform());
    manager->PushMenu(popup);
    Frames(25);
    popup->BackButtonOnClick();
    Frames(25);
    EXPECT_EQ(manager->TopMenu(), mainMenu);
    EXPECT_EQ(manager->StackSize(), 1u);
}

}  // namespace
}  // namespace menutest
