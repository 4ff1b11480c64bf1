#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/AdManager.h"
#include "services/VideoRewardHelper.h"

namespace servicetest {
namespace {

class AdManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Keys and timings must be in place before NewManager, because the manager takes its
        // advert IDs and sends its first loads on starting.
        PluginInterface::UseKeysForTests(R"({"Adverts": {"ApplicationID": "app-1", "InterstitialID": "inter-1",
                                             "RewardedVideoID": "video-1", "BannerID": "banner-1"}})");
        AdStandInSettings s;
        s.loadSeconds = 0.5;
        s.videoSeconds = 2.0;
        AdStandIn::Configure(s);
        helper = engine::GameObject::Create("VideoRewards")->AddComponent<VideoRewardHelper>();
        ads = NewManager();
    }
    AdManager* NewManager() {
        AdManager* manager = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
        // One frame lets the component start; by the time it returns, a first manager has sent its
        // two loads.
        Frames(1);
        return manager;
    }
    // Turns seconds into whole frames at 60 a second. The added half rounds instead of cutting
    // off, so 2.2 seconds give 132 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    VideoRewardHelper* helper = nullptr;
    AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, StartingLoadsOneInterstitialAndOneVideoAhead) {
    EXPECT_EQ(AdManager::instance.Get(), ads);
    EXPECT_TRUE(AdStandIn::Initialized());
    EXPECT_EQ(ads->androidIntersititialID, "inter-1");
    ASSERT_EQ(AdStandIn::Requests().size(), 2u);
    Seconds(1.0);
    ASSERT_NE(ads->Interstitial(), nullptr);
    EXPECT_TRUE(ads->Interstitial()->IsLoaded());
    EXPECT_TRUE(AdvertSdk::RewardedVideo::Instance().IsLoaded());
    EXPECT_TRUE(engine::Log::Contains("HandleInterstitialLoaded event received"));
    EXPECT_TRUE(engine::Log::Contains("HandleRewardBasedVideoLoaded event received"));
}

TEST_F(AdManagerTest, RequestsCarryNothingPersonalUntilThePlayerSaysYes) {
    const AdvertRequest before = ads->CreateAdRequest();
    // The extra brackets keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(before.testDevices, (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_EQ(before.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(before.childDirected, false);
    EXPECT_EQ(before.Extra("color_bg"), "9B30FF");
    EXPECT_TRUE(before.NonPersonalised());
    EXPECT_FALSE(before.gender.has_value());
    EXPECT_FALSE(before.birthday.has_value());
    // The loads sent at start went out before any answer was given, so they are held to the same
    // rule.
    for (const AdvertRequest& sent : AdStandIn::Requests()) EXPECT_TRUE(sent.NonPersonalised());

    // A plain no gives the same kind of request as no answer at all; a yes is what adds gender and
    // birthday.
    PartnerAdSdk::SetPersonalisedAdsConsent(false);
    EXPECT_TRUE(ads->CreateAdRequest().NonPersonalised());
    PartnerAdSdk::SetPersonalisedAdsConsent(true);
    const AdvertRequest after = ads->CreateAdRequest();
    EXPECT_FALSE(after.NonPersonalised());
    EXPECT_EQ(after.gender, AdvertRequest::Gender::Male);
    ASSERT_TRUE(after.birthday.has_value());
    EXPECT_EQ(after.birthday->year, 1985);
}

TEST_F(AdManagerTest, AnInterstitialNotReadyIsAskedForAgainAndTheOldObjectIsDropped) {
    // Only a frame has passed since start, so its half-second load is still running and this call
    // replaces that advert with a new one.
    ads->ShowInterstitial();
    AdvertSdk::Interstitial* first = ads->Interstitial();
    ads->ShowInterstitial();
    EXPECT_NE(ads->Interstitial(), first) << "each request makes a fresh advert object";
    EXPECT_EQ(AdStandIn::Requests().size(), 4u) << "start's two loads, then two more";
    EXPECT_TRUE(engine::Log::Contains("Interstitial is not ready yet"));
    EXPECT_FALSE(AdStandIn::Showing().has_value());
}

TEST_F(AdManagerTest, AReadyInterstitialShowsAndTheNextIsLoaded) {
    // With a view attached the interstitial stays up until Close, which leaves time to look at it.
    AdStandIn::AttachView();
    Seconds(1.0);
    ads->ShowInterstitial();
    ASSERT_TRUE(AdStandIn::Showing().has_value());
    EXPECT_EQ(AdStandIn::Showing()->kind, AdKind::Interstitial);
    // Showing asks for the next advert straight away, so Interstitial() already gives the new one
    // and not the one on screen.
    EXPECT_FALSE(ads->Interstitial()->IsLoaded()) << "the next one is on its way";
    Seconds(1.0);
    EXPECT_TRUE(ads->Interstitial()->IsLoaded());
    AdStandIn::Close();
    EXPECT_FALSE(AdStandIn::Showing().has_value());
    AdStandIn::DetachView();
}

TEST_F(AdManagerTest, ASecondManagerLeavesAndTouchesNothing) {
    const std::size_t requests = AdStandIn::Requests().size();
    // A Ref turns false once its object is destroyed, so it can still be tested after the second
    // manager has gone.
    engine::Ref<AdManager> second(engine::GameObject::Create("AdManager")->AddComponent<AdManager>());
    Frames(1);
    EXPECT_EQ(AdManager::instance.Get(), ads);
    EXPECT_EQ(AdStandIn::Requests().size(), requests) << "nothing loaded by the second";
    EXPECT_FALSE(second) << "the second's object is gone";
    EXPECT_EQ(engine::World::Get().Find("AdManager"), ads->gameObject());
    // The first manager's loads were still running when the second came and went; their finishing
    // shows that they were left alone.
    Seconds(1.0);
    EXPECT_TRUE(ads->Interstitial()->IsLoaded()) << "the first keeps its adverts";
}

TEST_F(AdManagerTest, TheVideoPaysOnTheRewardCallbackOnlyAndNotWhenClosedEarly) {
    Seconds(1.0);
    GameData::SetCoinsToSpend(100);
    helper->lastVideoRewardType = RewardType::Coins;
    ads->ShowRewardBasedVideo();
    ASSERT_TRUE(AdStandIn::Showing().has_value());
    EXPECT_EQ(GameData::CoinsToSpend(), 100) << "nothing is paid before the video ends";
    Seconds(2.2);
    // The reward adds 1000 to the 100 already there. The amount in the callback, 1 in the log line
    // below, is not the sum paid.
    EXPECT_EQ(GameData::CoinsToSpend(), 1100);
    EXPECT_EQ(PlayerData::Coins(), 1100);
    EXPECT_TRUE(engine::Log::Contains("HandleRewardBasedVideoRewarded event received for 1 coins"));

    // The next video loads in this second without the test asking for it, which is why the second
    // show opens.
    Seconds(1.0);
    ads->ShowRewardBasedVideo();
    ASSERT_TRUE(AdStandIn::Showing().has_value());
    AdStandIn::Close();
    // Longer than the whole two-second video, so a countdown left running after Close would have
    // paid by now.
    Seconds(3.0);
    EXPECT_EQ(GameData::CoinsToSpend(), 1100) << "a video closed early earns nothing";
}

TEST_F(AdManagerTest, AVideoNotReadyIsAskedForAndPaysNothing) {
    // Start's loads are still running when this is set. The first show finds the video unfinished,
    // the second finds that the load brought nothing.
    AdStandIn::OverrideFill(AdFill::NoFill);
    ads->ShowRewardBasedVideo();
    Seconds(1.0);
    ads->ShowRewardBasedVideo();
    EXPECT_TRUE(engine::Log::Contains("Reward based video ad is not ready yet"));
    EXPECT_TRUE(engine::Log::Contains("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
    EXPECT_FALSE(AdStandIn::Showing().has_value());
}

TEST_F(AdManagerTest, AVideoTheOtherSdkShowsIsNotPaidHere) {
    Seconds(1.0);
    GameData::SetCoinsToSpend(0);
    PartnerAdSdk::ShowIncentivised();
    // Long enough for the video to reach its end, so the coins stay at 0 even though a reward has
    // come due.
    Seconds(3.0);
    EXPECT_EQ(GameData::CoinsToSpend(), 0);
}

TEST_F(AdManagerTest, TheBannerIsMadeOnlyWhenAskedFor) {
    EXPECT_EQ(ads->BannerView(), nullptr);
    ads->RequestBanner();
    ASSERT_NE(ads->BannerView(), nullptr);
    EXPECT_EQ(ads->BannerView()->Position(), AdvertSdk::BannerPosition::Bottom);
    Seconds(1.0);
    EXPECT_TRUE(engine::Log::Contains("HandleAdLoaded event received"));
}

}  // namespace
}  // namespace servicetest
