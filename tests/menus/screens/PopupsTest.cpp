/*
 * Runs the monthly and Christmas popups inside the main scene and checks how they open, refuse
 * early or repeated taps, mark a version as seen and fill in their texts. A test first sets what
 * loading should already find, such as a fake clock or an application version, then calls Load,
 * which builds the scene and looks up both popups through the menu manager. Version, ratings state
 * and clock are global, so SetUp and TearDown restore them around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "foundation/persistence/PlayerData.h"
#include "menus/screens/MainSceneMenuFixture.h"
#include "menus/screens/MenuMonthlyPopup.h"
#include "menus/screens/MenuSantaPopup.h"
#include "progression/TokenCounters.h"
#include "services/ZKRatingsManager.h"

namespace menutest {
namespace {

// The shipped what's-new and Christmas popups over the main menu.
class PopupsTest : public MainSceneMenuTest {
protected:
    void SetUp() override {
        MainSceneMenuTest::SetUp();
        ZKRatingsManager::ResetForTests();
        // Kept because tests overwrite the application version, and TearDown has to put it back.
        version = engine::Application::Version();
    }
    void TearDown() override {
        engine::Application::SetVersion(version);
        ZKRatingsManager::ResetForTests();
        engine::Clock::ClearFake();
        MainSceneMenuTest::TearDown();
    }
    void Load() {
        MainSceneMenuTest::Load();
        monthly = dynamic_cast<MenuMonthlyPopup*>(menus->m_MonthlyPopup.Get());
        santa = dynamic_cast<MenuSantaPopup*>(menus->m_SantaPopup.Get());
        ASSERT_NE(monthly, nullptr);
        ASSERT_NE(santa, nullptr);
    }
    float HolderScale(const ScalingPopup& popup) const { return popup.Holder->transform()->LocalScale().x; }

    std::string version;
    MenuMonthlyPopup* monthly = nullptr;
    MenuSantaPopup* santa = nullptr;
};

TEST_F(PopupsTest, WhatsNewGrowsOverTheMainMenuWithTheVersionAndBothButtonsInOneFrameCloseItOnce) {
    Load();
    OpenWith(*hub->WhatsNewButton, monthly);
    EXPECT_TRUE(monthly->IsPanelShowing());
    EXPECT_FLOAT_EQ(HolderScale(*monthly), 1.0f);
    EXPECT_EQ(monthly->Version->Text(), "V" + engine::Application::Version());

    // Three close requests arrive before a frame passes. The first starts the shrink and the
    // others must be dropped. The stack size of 1 and the absent quit request below show that none
    // of them reached the hub underneath.
    monthly->CloseButton->Click();
    monthly->LetsGoButton->Click();
    monthly->OnBackButtonPressed();
    EXPECT_TRUE(monthly->IsAnimating());
    Seconds(0.2f);
    EXPECT_EQ(menus->TopMenu(), monthly) << "popped only once it has shrunk";
    EXPECT_LT(HolderScale(*monthly), 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(menus->TopMenu(), hub);
    EXPECT_EQ(menus->StackSize(), 1u);
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(PopupsTest, TapsWhileGrowingOrHiddenAreRefused) {
    Load();
    monthly->BackButtonOnClick();
    EXPECT_FALSE(monthly->IsAnimating()) << "its panel is off";
    menus->DisplayMonthlyPopup();
    Frames(3);
    // Three frames in, the popup is still growing, so this tap is dropped. The half second that
    // follows is longer than a close takes, which shows the tap was not kept for later either.
    monthly->BackButtonOnClick();
    Seconds(0.5f);
    EXPECT_EQ(menus->TopMenu(), monthly);
}

TEST_F(PopupsTest, TheWhatsNewMarkIsSetOncePerVersionWithoutShowingThePopup) {
    engine::Application::SetVersion("2.0.0");
    Load();
    Seconds(MenuMain::FAKE_LOADING_TIME + 0.6f);
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 1);
    EXPECT_FALSE(monthly->IsPanelShowing()) << "nothing opens it by itself";

    engine::Application::SetVersion("2.1.0");
    // The mark is read against the current version, so changing the version alone turns it back to
    // 0. Showing the hub again sets it, and the return to 2.0.0 below still reads 1, so marking
    // 2.1.0 did not erase the older mark.
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 0) << "a new version has not been marked";
    hub->Hide();
    hub->Show();
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 1);
    engine::Application::SetVersion("2.0.0");
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 1);
}

TEST_F(PopupsTest, AVersionThatCannotBeReadShowsNothingAndThePopupStillWorks) {
    engine::Application::SetVersion("");
    Load();
    menus->DisplayMonthlyPopup();
    EXPECT_EQ(monthly->Version->Text(), "");
    Seconds(0.4f);
    monthly->LetsGoButton->Click();
    Seconds(0.4f);
    EXPECT_NE(menus->TopMenu(), monthly);
}

TEST_F(PopupsTest, ChristmasShowsPresentsOutOfAHundredAndTheDaysLeftInBothCopies) {
    // Outside the season.
    engine::Clock::SetFake(engine::Clock::FromUtc(2026, 7, 1, 12));
    Load();
    SantaToken presents;
    // Set before the popup is displayed, so that its labels pick up 37.
    presents.SetCurrentTokens(37);
    menus->DisplaySantaPopup(true);
    EXPECT_TRUE(santa->isShowing);
    EXPECT_EQ(santa->BoxAmountFront->Text(), "37/100");
    EXPECT_EQ(santa->BoxAmountBack->Text(), "37/100");
    // With the clock in July the countdown reads 0, not a negative number or the days to the next
    // season.
    EXPECT_EQ(santa->TimeRemainFront->Text(), "ONLY 0 DAYS REMAINING!");
    EXPECT_EQ(santa->TimeRemainBack->Text(), "ONLY 0 DAYS REMAINING!");

    Seconds(0.4f);
    santa->PopupHide();
    Seconds(0.4f);
    EXPECT_FALSE(santa->isShowing);
    EXPECT_FALSE(santa->IsPanelShowing());
    santa->PopupHide();
    EXPECT_FALSE(santa->IsAnimating()) << "a closed popup does not close again";
}

}  // namespace
}  // namespace menutest
