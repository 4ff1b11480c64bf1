#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/AdvertRequest.h"
#include "services/AdvertSdk.h"

// The one component that talks to the advertising SDK: it starts the SDK, keeps one
// interstitial and one rewarded video loaded ahead of the requests of the menus and the video
// rewards, and survives scene loads. A rewarded video pays its reward when the SDK reports it.
class AdManager : public engine::Behaviour {
public:
    using GiveReward = std::function<void()>;

    static inline engine::Ref<AdManager> instance;
    static const std::string& OutputMessage() { return outputMessage; }
    static void OutputMessage(std::string message) { outputMessage = std::move(message); }

    AdManager() = default;
    // A copy (a template's instance) starts with no adverts of its own.
    AdManager(const AdManager& other)
        : engine::Behaviour(other),
          androidBannerID(other.androidBannerID),
          androidIntersititialID(other.androidIntersititialID),
          androidRewardedAdID(other.androidRewardedAdID) {}

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowInterstitial();
    void ShowRewardBasedVideo();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    // Nothing asks for the banner.
    void RequestBanner();
    AdvertRequest CreateAdRequest() const;
    void coinfunction() {}

    AdvertSdk::Interstitial* Interstitial() const { return interstitial.get(); }
    AdvertSdk::Banner* BannerView() const { return bannerView.get(); }
    float DeltaTime() const { return deltaTime; }

    // The ad-unit identifiers, from the "Keys" resource.
    std::string androidBannerID;
    std::string androidIntersititialID;
    std::string androidRewardedAdID;
    int index = 0;
    int coins = 0;
    // Nothing subscribes to it or raises it.
    engine::Event<> reward;

private:
    void SubscribeVideo();
    void SubscribeInterstitial();
    void SubscribeBanner();

    void HandleRewardBasedVideoRewarded(const std::string& type, double amount);

    static inline std::string outputMessage;
    std::unique_ptr<AdvertSdk::Banner> bannerView;
    std::unique_ptr<AdvertSdk::Interstitial> interstitial;
    AdvertSdk::RewardedVideo* rewardBasedVideo = nullptr;
    float deltaTime = 0.0f;
    // The video on screen is this component's own, so its reward is the player's to be paid.
    bool showingOwnVideo_ = false;
};
