/*
 * Checks what MenuDeathAdverts decides on the results screen: whether a run brings an advert, when
 * the thousand-coin video may be asked for, and what the yes/no questions lead to. Consent is read
 * from static flags of ZKConsentForm, which the tests set directly. Time comes from a fake clock,
 * so the cooldown is moved by hand. Tests that need a video or a message box create those objects
 * themselves, and one leaves them out on purpose.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/clock/Clock.h"
#include "engine/platform/Reachability.h"
#include "menus/WiredMsgBox.h"
#include "services/AdManager.h"
#include "services/MenuDeathAdverts.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKConsentForm.h"

namespace servicetest {
namespace {

using engine::Clock;

class MenuDeathAdvertsTest : public ServicesTest {
protected:
    // The clock is faked after the base set-up and released before the base tear-down, so the
    // countdown texts can be compared to the second.
    void SetUp() override {
        ServicesTest::SetUp();
        Clock::SetFake(Clock::FromUtc(2026, 6, 1, 12, 0, 0));
    }
    void TearDown() override {
        Clock::ClearFake();
        engine::Reachability::Reset();
        ServicesTest::TearDown();
    }
    MenuDeathAdverts adverts;
};

TEST_F(MenuDeathAdvertsTest, ThreeRunsOfEveryFourBringThePreAdvertOnceConsentIsSettled) {
    ZKConsentForm::downloadedEEALocation = true;
    ZKConsentForm::isInEEAOrUnknown = false;
    std::vector<bool> shown;
    // Nine runs cover two full rounds and the start of a third: runs 4 and 8 bring nothing, and
    // run 9 shows that the count begins again.
    for (int run = 0; run < 9; ++run) shown.push_back(adverts.ProcessAds());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, true, true, true, false, true}));
}

TEST_F(MenuDeathAdvertsTest, TheConsentStateDecidesThePreAdvert) {
    // The rows follow one rule: the region must be known, and the player must either be outside it
    // or have answered. An answer given while the region is unknown, as in the second row, does
    // not count.
    struct {
        bool known, inRegion, answered, allows;
    } cases[] = {
        {false, false, false, false}, {false, true, true, false}, {true, false, false, true},
        {true, true, false, false},   {true, true, true, true},
    };
    for (const auto& c : cases) {
        ZKConsentForm::downloadedEEALocation = c.known;
        ZKConsentForm::isInEEAOrUnknown = c.inRegion;
        ZKConsentForm::SethasPickedConsent(c.answered);
        EXPECT_EQ(MenuDeathAdverts::ConsentAllowsPreAdvert(), c.allows) << c.known << c.inRegion << c.answered;
        // A new object starts at its first run, so a false here comes from consent and not from
        // the pause on every fourth run.
        MenuDeathAdverts fresh;
        EXPECT_EQ(fresh.ProcessAds(), c.allows) << "the first run";
    }
}

TEST_F(MenuDeathAdvertsTest, TheThousandCoinVideoWaitsTwoMinutesSharedByEveryResultsScreen) {
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AdStandInSettings s;
    s.loadSeconds = 0.1;
    AdStandIn::Configure(s);
    // Both objects have to exist, and the frames have to outlast the 0.1 second load, before a
    // video counts as available.
    engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    engine::GameObject::Create("VideoRewards")->AddComponent<VideoRewardHelper>();
    Frames(12);

    EXPECT_EQ(adverts.UpdateTimeTillResetText(), "") << "over at the start";
    EXPECT_TRUE(adverts.CanClickThousand());
    // A click that shows the video starts the two minutes at once, not when the video ends: one
    // second later the text has gone from 120 seconds to 00:01:59.
    adverts.ThousandCoinsOnClick();
    EXPECT_TRUE(AdStandIn::Showing().has_value()) << "the video shows";
    EXPECT_FALSE(adverts.CanClickThousand());
    Clock::AdvanceFake(std::chrono::seconds(1));
    EXPECT_EQ(adverts.UpdateTimeTillResetText(), "00:01:59");
    adverts.ThousandCoinsOnClick();
    EXPECT_EQ(VideoRewardHelper::Instance()->lastRequestedVideo, RewardType::Coins);

    // Made after the click, yet it shows the same remaining time, so the cooldown is not kept per
    // object.
    MenuDeathAdverts another;
    EXPECT_EQ(another.UpdateTimeTillResetText(), "00:01:59") << "the cooldown carries over";
    EXPECT_FALSE(another.CanClickThousand());
    // 1 + 119 seconds make exactly 120, so the button must be open again at the two-minute mark
    // itself and not a second later.
    Clock::AdvanceFake(std::chrono::seconds(119));
    EXPECT_EQ(another.UpdateTimeTillResetText(), "");
    EXPECT_TRUE(another.CanClickThousand());
}

// No AdManager or VideoRewardHelper is created here. A click that cannot show a video must not
// start the cooldown, or the player would wait two minutes for nothing.
TEST_F(MenuDeathAdvertsTest, WithoutAnAvailableVideoTheThousandCoinButtonDoesNothing) {
    adverts.UpdateTimeTillResetText();
    adverts.ThousandCoinsOnClick();
    EXPECT_TRUE(adverts.CanClickThousand()) << "no cooldown started";
    EXPECT_EQ(adverts.UpdateTimeTillResetText(), "");
}

TEST_F(MenuDeathAdvertsTest, TheVideoQuestionsAskFirstAndAYesActs) {
    ZKMsgBox* box = testsupport::WiredMsgBox();
    VideoRewardHelper* helper = engine::GameObject::Create("VideoRewards")->AddComponent<VideoRewardHelper>();
    adverts.GemOnClick();
    // The question comes up on the next frame, not within the click.
    Frames(1);
    ASSERT_TRUE(box->CurrentMessage().has_value());
    EXPECT_EQ(box->CurrentMessage()->Title, "ARE YOU SURE? ");
    EXPECT_EQ(box->CurrentMessage()->Message, "Do you want to watch a video for a free gem");
    EXPECT_EQ(box->CurrentMessage()->MsgType, ZKMsgBoxType::YES_NO_ADVERT);
    EXPECT_EQ(box->CurrentMessage()->Icon, ZKIconType::GEM);
    adverts.GemOnClick();
    EXPECT_EQ(box->QueuedCount(), 0u) << "not asked again while a box is up";
    // Set to the other reward first, so that reading Gems afterwards can only come from the yes.
    helper->lastRequestedVideo = RewardType::Coins;
    box->ButtonYes_OnClick();
    EXPECT_EQ(helper->lastRequestedVideo, RewardType::Gems);

    std::vector<bool> buttonShown;
    for (auto answer : {ZKMsgBoxResponse::YES, ZKMsgBoxResponse::NO}) {
        // The callback gets the button's new visibility: a yes passes false and hides it, a no
        // passes true and keeps it for another try. Each round answers its box before the next
        // question is asked.
        adverts.DoubleCoinOnClick([&](bool active) { buttonShown.push_back(active); });
        Frames(1);
        EXPECT_EQ(box->CurrentMessage()->Message, "Would you like to watch a video to double your coins for this run?");
        EXPECT_EQ(box->CurrentMessage()->Icon, ZKIconType::COIN);
        answer == ZKMsgBoxResponse::YES ? box->ButtonYes_OnClick() : box->ButtonNo_OnClick();
    }
    EXPECT_EQ(buttonShown, (std::vector<bool>{false, true}));
    EXPECT_TRUE(engine::Log::Contains("DoubleCoinOnClick"));
}

}  // namespace
}  // namespace servicetest
