#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "menus/IMenuManager.h"
#include "menus/WiredMsgBox.h"
#include "menus/ZKMsgBox.h"
#include "services/ZKRateMe.h"
#include "services/ZKRatingsManager.h"
#include "support/EngineFixture.h"

namespace {

class RatingsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZKRatingsManager::ResetForTests();
    }
    void TearDown() override {
        ZKRatingsManager::ResetForTests();
        EngineTest::TearDown();
    }

    ZKMsgBox* WiredBox() { return testsupport::WiredMsgBox(); }
};

TEST_F(RatingsTest, TheFirstUseInALaunchCountsOneLaunch) {
    engine::Prefs::SetInt("TimesOpened", 4);
    ZKRatingsManager* manager = ZKRatingsManager::Manager();
    EXPECT_EQ(engine::Prefs::GetInt("TimesOpened"), 5);
    EXPECT_EQ(manager->TimesInitialized(), 5);
    EXPECT_EQ(ZKRatingsManager::Manager(), manager);
    EXPECT_EQ(engine::Prefs::GetInt("TimesOpened"), 5);
}

TEST_F(RatingsTest, TheLaunchCountStopsAtTheTopOfItsRange) {
    engine::Prefs::SetInt("TimesOpened", std::numeric_limits<int>::max());
    EXPECT_EQ(ZKRatingsManager::Manager()->TimesInitialized(), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::Prefs::GetInt("TimesOpened"), std::numeric_limits<int>::max());
}

TEST_F(RatingsTest, TheVersionCannotBeHadOnTheDesktop) {
    EXPECT_THROW(ZKRatingsManager::Manager()->GetVersion(), std::exception);
    ZKRatingsManager base;
    try {
        base.GetVersion();
        FAIL() << "the base kind answered a version";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "The method or operation is not implemented.");
    }
}

TEST_F(RatingsTest, AskingToRateIsKeptAtOnce) {
    ZKRatingsManager* manager = ZKRatingsManager::Manager();
    EXPECT_FALSE(manager->HasRated());
    manager->AskToRate();
    EXPECT_TRUE(manager->HasRated());
}

TEST_F(RatingsTest, ThePromptIsARateBoxThatHandsBackOnceAnswered) {
    ZKMsgBox* box = WiredBox();
    int closed = 0;
    ZKRateMe::ShowRateMePopup([&] { ++closed; });
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());  // queued, shown from the next frame
    Frames(1);
    ASSERT_TRUE(box->CurrentMessage().has_value());
    EXPECT_EQ(box->CurrentMessage()->Title, "ARE YOU ENJOYING VELLORA?");
    EXPECT_EQ(box->CurrentMessage()->Message, "5-STAR RATINGS HELP US PROVIDE FREE UPDATES");
    EXPECT_EQ(box->CurrentMessage()->MsgType, ZKMsgBoxType::RATE);
    EXPECT_TRUE(box->RateIcon->ActiveSelf());
    EXPECT_FALSE(box->LumesseIcon->ActiveSelf());
    EXPECT_TRUE(box->ButtonYes->gameObject()->ActiveSelf());
    EXPECT_FALSE(box->ButtonOk->gameObject()->ActiveSelf());
    EXPECT_EQ(closed, 0);
    box->ButtonNo_OnClick();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
}

TEST_F(RatingsTest, WithoutABoxThePromptIsLostWithAWarning) {
    bool closed = false;
    ZKRateMe::ShowRateMePopup([&] { closed = true; });
    ZKRateMe::ShowRateMePopup(nullptr);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(engine::Log::Contains("ZKMsgBox: Show() - _Instance is null!!!"));
}

TEST_F(RatingsTest, AnUnwiredBoxAnswersAtOnce) {
    engine::GameObject::Create("MsgBox")->AddComponent<ZKMsgBox>();
    bool closed = false;
    ZKRateMe::ShowRateMePopup([&] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(engine::Log::Contains("ZKMsgBox: PanelParent is null"));
    EXPECT_TRUE(engine::Log::Contains("ZKMsgBox: Show() - Could not show message box so invoking function"));
}

}  // namespace
