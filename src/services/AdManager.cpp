/*
 * Runs the game's adverts through the SDK from one surviving object. Start reads the keys, starts
 * the SDK, hooks up the handlers and sends the first requests; each Show call then sends the next
 * request itself, whether or not an advert was ready. SDK events are logged, and a reward event
 * pays out through VideoRewardHelper if showingOwnVideo_ is set. That flag spans the time from
 * ShowRewardBasedVideo to the closed event.
 */
#include "services/AdManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/util/LogText.h"
#include "foundation/util/Singleton.h"
#include "services/PluginInterface.h"
#include "services/VideoRewardHelper.h"

namespace {
void Say(const std::string& line) { engine::Log::Info(line); }
}  // namespace

void AdManager::Start() {
    // A second manager (the game scene loaded again) leaves the first one's adverts alone and
    // goes before it starts or hears anything.
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    // The unit ids have to be in place before the requests at the end of Start, which pass them to
    // the SDK.
    androidBannerID = PluginInterface::GetKey("Adverts/BannerID");
    androidIntersititialID = PluginInterface::GetKey("Adverts/InterstitialID");
    androidRewardedAdID = PluginInterface::GetKey("Adverts/RewardedVideoID");
    AdvertSdk::Initialize(PluginInterface::GetKey("Adverts/ApplicationID"));
    rewardBasedVideo = &AdvertSdk::RewardedVideo::Instance();
    // Subscribing comes before the first load so that its loaded or failed event is heard.
    SubscribeVideo();
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    RequestInterstitial();
    RequestRewardBasedVideo();
}

// A running average of the frame time: each frame closes a tenth of the gap, so from 0 a 0.02 s
// frame gives 0.002.
void AdManager::Update() { deltaTime += (engine::Time::DeltaTime() - deltaTime) * 0.1f; }

void AdManager::OnDestroy() {
    // A duplicate destroyed in Start is not the instance, so it must not clear the reference to
    // the first manager.
    if (instance.Get() == this) instance.Reset();
}

void AdManager::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        RequestInterstitial();
    } else {
        RequestInterstitial();
        Say("Interstitial is not ready yet");
    }
}

void AdManager::ShowRewardBasedVideo() {
    reward.Clear();
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        rewardBasedVideo->Show();
        // Set only when a video was ready, so a reward event without a show from here pays
        // nothing.
        showingOwnVideo_ = true;
        RequestRewardBasedVideo();
    } else {
        RequestRewardBasedVideo();
        Say("Reward based video ad is not ready yet");
    }
}

// An interstitial object serves one request: the old one is destroyed, and the new one gets its
// handlers before it loads.
void AdManager::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<AdvertSdk::Interstitial>(androidIntersititialID);
    SubscribeInterstitial();
    interstitial->LoadAd(CreateAdRequest());
}

// The rewarded video is a single SDK object that is loaded again in place, so the handlers added
// in Start keep serving. The null check covers a call before Start.
void AdManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->LoadAd(CreateAdRequest(), androidRewardedAdID);
}

void AdManager::RequestBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_unique<AdvertSdk::Banner>(androidBannerID, AdvertSdk::BannerSize::SmartBanner,
                                                     AdvertSdk::BannerPosition::Bottom);
    SubscribeBanner();
    bannerView->LoadAd(CreateAdRequest());
}

AdvertRequest AdManager::CreateAdRequest() const {
    // Nothing made up about the player goes out unless the player allowed personalised adverts.
    const bool personalised = AdStandIn::PersonalisedAdsConsent() == true;
    AdvertRequest::Builder builder;
    builder.AddTestDevice("SIMULATOR").AddTestDevice("0123456789ABCDEF0123456789ABCDEF").AddKeyword("game");
    // An answer other than yes leaves both values out of the request.
    if (personalised) builder.SetGender(AdvertRequest::Gender::Male).SetBirthday({1985, 1, 1});
    builder.TagForChildDirectedTreatment(false).AddExtra("color_bg", "9B30FF");
    AdvertRequest::AddConsent(builder, AdStandIn::PersonalisedAdsConsent());
    return builder.Build();
}

void AdManager::SubscribeVideo() {
    AdvertSdk::RewardedVideo& v = *rewardBasedVideo;
    v.OnAdLoaded.Add(this, [] { Say("HandleRewardBasedVideoLoaded event received"); });
    v.OnAdFailedToLoad.Add(this, [](std::string message) {
        Say("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    });
    v.OnAdOpening.Add(this, [] { Say("HandleRewardBasedVideoOpened event received"); });
    v.OnAdStarted.Add(this, [] { Say("HandleRewardBasedVideoStarted event received"); });
    v.OnAdRewarded.Add(this, [this](std::string type, double amount) { HandleRewardBasedVideoRewarded(type, amount); });
    // Closing ends the claim to a reward, so the SDK's reward event has to arrive before its
    // closed event to be paid.
    v.OnAdClosed.Add(this, [this] {
        showingOwnVideo_ = false;
        Say("HandleRewardBasedVideoClosed event received");
    });
    v.OnAdLeavingApplication.Add(this, [] { Say("HandleRewardBasedVideoLeftApplication event received"); });
}

void AdManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    reward.Clear();
    Say("HandleRewardBasedVideoRewarded event received for " + ToLogText(amount) + " " + type);
    // The reward is the player's only once the SDK says the video was watched to its end.
    if (!showingOwnVideo_) return;
    Singleton<VideoRewardHelper>::Instance()->VideoWatched();
}

// Handlers belong to one interstitial object, so RequestInterstitial calls this for each new one.
void AdManager::SubscribeInterstitial() {
    AdvertSdk::Interstitial& ad = *interstitial;
    ad.OnAdLoaded.Add(this, [] { Say("HandleInterstitialLoaded event received"); });
    ad.OnAdFailedToLoad.Add(this, [](std::string message) {
        Say("HandleInterstitialFailedToLoad event received with message: " + message);
    });
    ad.OnAdOpening.Add(this, [] { Say("HandleInterstitialOpened event received"); });
    ad.OnAdClosed.Add(this, [] { Say("HandleInterstitialClosed event received"); });
    ad.OnAdLeavingApplication.Add(this, [] { Say("HandleInterstitialLeftApplication event received"); });
}

void AdManager::SubscribeBanner() {
    AdvertSdk::Banner& ad = *bannerView;
    ad.OnAdLoaded.Add(this, [] { Say("HandleAdLoaded event received"); });
    ad.OnAdFailedToLoad.Add(this, [](std::string message) {
        Say("HandleFailedToReceiveAd event received with message: " + message);
    });
    ad.OnAdOpening.Add(this, [] { Say("HandleAdOpened event received"); });
    ad.OnAdClosed.Add(this, [] { Say("HandleAdClosed event received"); });
    ad.OnAdLeavingApplication.Add(this, [] { Say("HandleAdLeftApplication event received"); });
}
