/*
 * Plays rewarded videos through VideoRewardHelper against AdStandIn and checks what each kind pays
 * and which box it leaves on screen. The fixture wires the helper to two boxes, a menu manager and
 * an ad manager, then runs frames until a first video has loaded. A test asks for a video, runs
 * frames past its end and reads the balances. GameData and the network state are shared by the
 * whole process, so SetUp puts known values there.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/NMenuManager.h"
#include "menus/WiredMsgBox.h"
#include "services/AdManager.h"
#include "services/VideoRewardHelper.h"

namespace servicetest {
namespace {

using engine::NetworkReachability;

// A screen that notes it was shown.
class NotedScreen : public IMenu {
public:
    void Show() override {
        ++shown;
        IMenu::Show();
    }
    int shown = 0;
};

class VideoRewardTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        AdStandInSettings s;
        s.loadSeconds = 0.25;
        s.videoSeconds = 1.0;
        AdStandIn::Configure(s);

        engine::GameObject* root = engine::GameObject::Create("VideoRewards");
        rewardBox = engine::GameObject::Create("RewardBox", root->transform());
        rewardBox->SetActive(false);
        loadingBox = engine::GameObject::Create("LoadingBox", root->transform());
        loadingBox->SetActive(false);
        helper = root->AddComponent<VideoRewardHelper>();
        helper->videoWatchedObject = rewardBox;
        helper->videoLoadingScreen = loadingBox;
        helper->rewardText = rewardBox->AddComponent<engine::UIText>();
        helper->videoLoadingText = loadingBox->AddComponent<engine::UIText>();
        helper->okButton = engine::GameObject::Create("Ok", rewardBox->transform())->AddComponent<engine::UIButton>();
        helper->closeButton = engine::GameObject::Create("Close", rewardBox->transform())->AddComponent<engine::UIButton>();

        menus = engine::GameObject::Create("MenuManager")->AddComponent<NMenuManager>();
        card = engine::GameObject::Create("MysteryCard")->AddComponent<NotedScreen>();
        menus->m_MenuMysteryCard = card;
        ads = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
        // Thirty frames: enough for the new components to start and for the first video's load of
        // 0.25 seconds, so a test can ask for a video straight away.
        Seconds(0.5);
        // After the menu manager's start, which loads the saved balance into the run state.
        GameData::SetCoinsToSpend(50);
        GameData::GemsToSpend = 4;
    }
    void TearDown() override {
        // Lifts the forced network state, which would otherwise carry over into later tests.
        engine::Reachability::Reset();
        ServicesTest::TearDown();
    }
    // Turns seconds into frames of a 60th; the added half rounds to the nearest frame, since the
    // cast cuts off the fraction. 1.1 seconds give 66.5, so 66 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Watches to the end of the countdown, then lets the next video load.
    void WatchToTheEnd() {
        Seconds(1.1);
        Seconds(0.5);
    }
    std::string RewardText() const { return helper->rewardText->Text(); }

    VideoRewardHelper* helper = nullptr;
    engine::GameObject* rewardBox = nullptr;
    engine::GameObject* loadingBox = nullptr;
    NMenuManager* menus = nullptr;
    NotedScreen* card = nullptr;
    AdManager* ads = nullptr;
};

TEST_F(VideoRewardTest, TheCoinVideoPaysAThousandAndItsOkButtonShowsAnotherVideo) {
    helper->WatchVideoCoins();
    EXPECT_TRUE(loadingBox->ActiveSelf());
    EXPECT_EQ(helper->videoLoadingText->Text(), "Video Loading\n. . ");
    EXPECT_EQ(GameData::CoinsToSpend(), 50) << "paid on the reward, not before";
    WatchToTheEnd();
    EXPECT_EQ(GameData::CoinsToSpend(), 1050);
    EXPECT_EQ(PlayerData::Coins(), 1050);
    EXPECT_TRUE(rewardBox->ActiveSelf());
    EXPECT_EQ(RewardText(), "You earned 1000 coins");
    EXPECT_TRUE(engine::Log::Contains("Video reward: Showing video coins"));
    EXPECT_TRUE(engine::Log::Contains("Video reward: Coins"));

    // The second video counts on the half second that WatchToTheEnd left for its load. The balance
    // goes from 1050 to 2050.
    helper->okButton->Click();
    WatchToTheEnd();
    EXPECT_EQ(GameData::CoinsToSpend(), 2050) << "the same reward again";
    helper->closeButton->Click();
    EXPECT_FALSE(rewardBox->ActiveSelf());
}

TEST_F(VideoRewardTest, TheGemVideoPaysOneGemWrittenWithoutASpace) {
    helper->WatchVideoGems();
    WatchToTheEnd();
    EXPECT_EQ(GameData::GemsToSpend, 5);
    EXPECT_EQ(PlayerData::Gems(), 5);
    EXPECT_EQ(RewardText(), "You earned 1gem");
    EXPECT_EQ(helper->lastRequestedVideo, RewardType::Gems);
}

TEST_F(VideoRewardTest, TheBonusVideoOpensTheMysteryCardAndNoRewardBox) {
    helper->WatchVideoBonus();
    WatchToTheEnd();
    EXPECT_EQ(card->shown, 1);
    EXPECT_FALSE(rewardBox->ActiveSelf());
    EXPECT_EQ(RewardText(), "You earned nothing");
}

TEST_F(VideoRewardTest, DoubleCoinsPaysTheRunsCoinsOnceMoreAndResurrectionPaysNothing) {
    GameData::CoinsCollectedOnRun = 37;
    // The retry picks its video from this field, so setting it by hand spares a first viewing. The
    // run's 37 coins join the 50 in the balance to make 87, and the run's own count drops to 0.
    helper->lastVideoRewardType = RewardType::DoubleCoins;
    helper->RetryLastVideoAgain();
    WatchToTheEnd();
    EXPECT_EQ(GameData::CoinsToSpend(), 87);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    EXPECT_EQ(RewardText(), "You earned 37 Coin(s)!");

    // Puts away the double-coins box first, so the check below that no box is active speaks for
    // the resurrection video alone.
    helper->CloseVideoWatchedBox();
    helper->lastVideoRewardType = RewardType::Resurrection;
    helper->WatchLastVideoAgain();
    WatchToTheEnd();
    EXPECT_FALSE(rewardBox->ActiveSelf());
    EXPECT_EQ(GameData::CoinsToSpend(), 87);
}

TEST_F(VideoRewardTest, TheLoadingBoxRunsItsDotsForThreeSecondsThenGoes) {
    // Set before the loaded video is used up, so the load that follows its close already finds
    // nothing.
    AdStandIn::OverrideFill(AdFill::NoFill);
    // The video loaded at the start goes, and nothing takes its place.
    ASSERT_TRUE(AdStandIn::Show(AdStandIn::RewardedSlot()));
    AdStandIn::Close();
    helper->WatchVideoCoins();
    std::vector<std::size_t> dots;
    for (int i = 0; i < 6; ++i) {
        // The samples fall at 0, 0.5, 1, 1.5, 2 and 2.5 seconds, and the number of dots cycles 2,
        // 3, 1.
        const std::string& text = helper->videoLoadingText->Text();
        dots.push_back(static_cast<std::size_t>(std::count(text.begin(), text.end(), '.')));
        Seconds(0.5);
    }
    EXPECT_EQ(dots, (std::vector<std::size_t>{2, 3, 1, 2, 3, 1}));
    // The loop has used up exactly three seconds; six more frames step past the limit.
    Seconds(0.1);
    EXPECT_FALSE(loadingBox->ActiveSelf());
    EXPECT_FALSE(helper->IsLoadingVideo());
    EXPECT_EQ(GameData::CoinsToSpend(), 50) << "no video, no reward";
}

TEST_F(VideoRewardTest, LosingFocusHidesTheLoadingBoxAtOnce) {
    helper->WatchVideoGems();
    ASSERT_TRUE(loadingBox->ActiveSelf());
    // No frame runs before the check, so the box has to go within the broadcast itself.
    engine::World::Get().BroadcastApplicationFocus(false);
    EXPECT_FALSE(loadingBox->ActiveSelf());
}

TEST_F(VideoRewardTest, OfflineTheBoxSaysSoOnceAndNoVideoIsAskedFor) {
    ZKMsgBox* box = testsupport::WiredMsgBox();
    // Goes offline only now, after the fixture has loaded a video, so it is the missing network
    // and not a missing video that stops the request.
    engine::Reachability::Force(NetworkReachability::NotReachable);
    const std::size_t requests = AdStandIn::Requests().size();
    helper->WatchVideoCoins();
    Frames(1);
    ASSERT_TRUE(box->CurrentMessage().has_value());
    EXPECT_EQ(box->CurrentMessage()->Title, "VIDEO ADVERT");
    EXPECT_EQ(box->CurrentMessage()->Message, "No Internet Connection");
    EXPECT_EQ(box->CurrentMessage()->MsgType, ZKMsgBoxType::OK);
    helper->WatchVideoCoins();
    Frames(1);
    EXPECT_EQ(box->QueuedCount(), 0u) << "no second box while one is up";
    EXPECT_FALSE(loadingBox->ActiveSelf());
    EXPECT_EQ(AdStandIn::Requests().size(), requests);
}

}  // namespace
}  // namespace servicetest
