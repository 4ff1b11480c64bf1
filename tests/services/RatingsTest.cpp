/*
 * Checks the launch counter and version of the ratings manager, and the chain of questions that
 * leads to the store page or a support mail. ZKRateMe queues a message on ZKMsgBox, a frame brings
 * it up, and a button handler called directly stands for the player's answer. Results are read
 * from Prefs, from AndroidSide's recorded calls and from the LinkRecorder, which lists the links
 * opened. Since SetUp resets the manager, the first Manager() call in a test acts as a launch.
 */
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Links.h"
#include "engine/prefs/Prefs.h"
#include "menus/IMenuManager.h"
#include "menus/WiredMsgBox.h"
#include "menus/ZKMsgBox.h"
#include "services/AndroidSide.h"
#include "services/ZKRateMe.h"
#include "services/ZKRatingsManager.h"

namespace servicetest {
namespace {

constexpr const char* kStoreBase = "https://store.example/details?id=";

class RatingsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Links::SetStorePageBase(kStoreBase);
        PluginInterface::UseKeysForTests(
            R"({"Store": {"PackageName": "com.solvannegames.vellora", "SupportMail": "help@solvanne.example"}})");
    }

    // Lets the queued box come up, then answers it.
    void Answer(ZKMsgBox* box, ZKMsgBoxResponse response) {
        Frames(1);
        // A failed ASSERT ends just this helper, so the calling test runs on with no button
        // pressed.
        ASSERT_TRUE(box->CurrentMessage().has_value());
        if (response == ZKMsgBoxResponse::YES) box->ButtonYes_OnClick();
        if (response == ZKMsgBoxResponse::NO) box->ButtonNo_OnClick();
        if (response == ZKMsgBoxResponse::OK) box->ButtonOk_OnClick();
    }

    engine::LinkRecorder links;
};

TEST_F(RatingsTest, TheFirstUseInALaunchCountsOneLaunch) {
    // The count must be in Prefs before the first Manager() call, which adds one and saves it: 4
    // becomes 5. The later call returns the same object and leaves the 5 alone.
    engine::Prefs::SetInt("TimesOpened", 4);
    ZKRatingsManager* manager = ZKRatingsManager::Manager();
    EXPECT_EQ(engine::Prefs::GetInt("TimesOpened"), 5);
    EXPECT_EQ(manager->TimesInitialized(), 5);
    EXPECT_EQ(ZKRatingsManager::Manager(), manager);
    EXPECT_EQ(engine::Prefs::GetInt("TimesOpened"), 5);
}

TEST_F(RatingsTest, TheLaunchCountStopsAtTheTopOfItsRange) {
    // Adding one to the largest int would overflow, which is undefined for signed values, so the
    // count has to stay where it is.
    engine::Prefs::SetInt("TimesOpened", std::numeric_limits<int>::max());
    EXPECT_EQ(ZKRatingsManager::Manager()->TimesInitialized(), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::Prefs::GetInt("TimesOpened"), std::numeric_limits<int>::max());
}

TEST_F(RatingsTest, OnTheDesktopTheVersionIsTheApplicationsWhateverTheAndroidSideSays) {
    EXPECT_EQ(ZKRatingsManager::Manager()->GetVersion(), engine::Application::Version());
    AndroidSide::SetAnswer("getAppVersion", "");
    EXPECT_EQ(ZKRatingsManager::Manager()->GetVersion(), engine::Application::Version());
    AndroidSide::FailWith("getAppVersion", "no activity");
    EXPECT_EQ(ZKRatingsManager::Manager()->GetVersion(), engine::Application::Version());
    // Reset removes the failure set above so that the next answer is heard; a real answer, here
    // 2.3.4, then wins over the application's version.
    AndroidSide::Reset();
    AndroidSide::SetAnswer("getAppVersion", "2.3.4");
    EXPECT_EQ(ZKRatingsManager::Manager()->GetVersion(), "2.3.4");

    // The base and editor kinds give no version at all, so callers need the kind that Manager()
    // returns. The exception is caught by hand because its text is checked too.
    ZKRatingsManager base;
    try {
        base.GetVersion();
        FAIL() << "the base kind answered a version";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "The method or operation is not implemented.");
    }
    EXPECT_THROW(ZKRatingsManagerEditor().GetVersion(), NotImplementedError);
}

TEST_F(RatingsTest, AskingToRateGoesThroughTheAndroidSideAndIsKeptAtOnce) {
    ZKRatingsManager* manager = ZKRatingsManager::Manager();
    EXPECT_FALSE(manager->HasRated());
    manager->AskToRate();
    // The rating counts as given once the player has been asked; nothing waits to learn whether
    // one was left.
    EXPECT_TRUE(manager->HasRated());
    ASSERT_FALSE(AndroidSide::Calls().empty());
    EXPECT_EQ(AndroidSide::Calls().back().method, "showRate");
    EXPECT_EQ(links.Opened(), std::vector<std::string>{std::string(kStoreBase) + "com.solvannegames.vellora"});
}

TEST_F(RatingsTest, FiveStarsOpenTheStorePageAndHandBack) {
    ZKMsgBox* box = testsupport::WiredMsgBox();
    int closed = 0;
    ZKRateMe::ShowRateMePopup([&] { ++closed; });
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog()) << "queued, shown from the next frame";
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
    box->ButtonYes_OnClick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(links.Opened(), std::vector<std::string>{std::string(kStoreBase) + "com.solvannegames.vellora"});
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
}

// Fewer stars, or the back key, lead to the feedback offer; its yes opens a mail to support.
TEST_F(RatingsTest, FewerStarsOfferFeedbackWhoseYesOpensAMail) {
    // NO and OK both lead to the offer. Each round wires a new box and destroys it at the end,
    // with a frame for the removal, so that the second round does not meet the first one's box.
    for (ZKMsgBoxResponse first : {ZKMsgBoxResponse::NO, ZKMsgBoxResponse::OK}) {
        ZKMsgBox* box = testsupport::WiredMsgBox();
        int closed = 0;
        ZKRateMe::ShowRateMePopup([&] { ++closed; });
        Answer(box, first);
        EXPECT_EQ(closed, 1) << "handed back as the offer is queued";
        // No frame has run since the click, so the offer comes up within the button handler
        // itself.
        ASSERT_TRUE(box->CurrentMessage().has_value());
        EXPECT_EQ(box->CurrentMessage()->Title, "WE WOULD LIKE TO HEAR FROM YOU");
        EXPECT_EQ(box->CurrentMessage()->Message,
                  "Would you like to e-mail and tell us what you think would improve Vellora?");
        EXPECT_EQ(box->CurrentMessage()->MsgType, ZKMsgBoxType::YES_NO);
        box->ButtonYes_OnClick();
        engine::Destroy(box->gameObject());
        Frames(1);
    }
    ASSERT_EQ(links.Opened().size(), 2u);
    const std::string& mail = links.Opened()[0];
    // rfind from position 0 tests the beginning of the text. The subject is percent-encoded: a
    // space becomes %20, the opening bracket %28 and the colon %3A. The version is compared
    // unescaped, which holds while it consists of letters, digits and dots.
    EXPECT_EQ(mail.rfind("mailto:help@solvanne.example?subject=Vellora%20%28version%3A%20" +
                              engine::Application::Version() + "%29&body=Device%3A%20",
                          0),
              0u)
        << mail;
    EXPECT_NE(mail.find("%20OS%3A%20"), std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos) << "everything after the address is escaped";
}

TEST_F(RatingsTest, NoToTheFeedbackOfferOpensNothing) {
    ZKMsgBox* box = testsupport::WiredMsgBox();
    ZKRateMe::ShowRateMePopup(nullptr);
    Answer(box, ZKMsgBoxResponse::NO);
    box->ButtonNo_OnClick();
    EXPECT_TRUE(links.Opened().empty());
}

// A question the box cannot show counts as no answer: nothing opens, and control comes back.
TEST_F(RatingsTest, AQuestionThatCannotBeShownCountsAsNoAnswer) {
    bool closed = false;
    ZKRateMe::ShowRateMePopup([&] { closed = true; });
    // With no box in the world the callback runs inside the call, without waiting for a frame.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(engine::Log::Contains("ZKMsgBox: Show() - _Instance is null!!!"));

    // A bare component with nothing wired to it exists but cannot show a message, which takes the
    // second failure path.
    engine::GameObject::Create("MsgBox")->AddComponent<ZKMsgBox>();
    closed = false;
    ZKRateMe::ShowRateMePopup([&] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(engine::Log::Contains("ZKMsgBox: Show() - Could not show message box so invoking function"));
    ZKRateMe::UserIsNotEnjoying(nullptr);
    ZKRateMe::UserIsEnjoying(nullptr);
    EXPECT_TRUE(links.Opened().empty()) << "no store page or mail without a question";
}

TEST_F(RatingsTest, TheOfferToRateOpensTheStorePageOnYes) {
    ZKMsgBox* box = testsupport::WiredMsgBox();
    int closed = 0;
    ZKRateMe::UserIsEnjoying([&] { ++closed; });
    // The callback has run although the question is not yet answered, unlike the five-star path of
    // ShowRateMePopup, which waits for the button.
    EXPECT_EQ(closed, 1);
    Answer(box, ZKMsgBoxResponse::YES);
    EXPECT_EQ(links.Opened().size(), 1u);
}

TEST_F(RatingsTest, ASupportAddressThatIsNotPlainGivesNoMail) {
    // A question mark would start a mailto query, here adding a recipient, and a second @ or a
    // space makes the address malformed; in such cases no link is built.
    for (const char* address : {"help@x.example?cc=all@x.example", "a@b@c", "", "help x@y.example"}) {
        PluginInterface::UseKeysForTests(std::string(R"({"Store": {"SupportMail": ")") + address + R"("}})");
        EXPECT_FALSE(ZKRateMe::FeedbackMailLink().has_value()) << address;
    }
}

}  // namespace
}  // namespace servicetest
