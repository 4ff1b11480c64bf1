#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "menus/IMenu.h"
#include "services/PartnerAdSdk.h"
#include "services/RewardType.h"

// The dormant second advert network: nothing in the game makes these components, though the
// consent form and the screens use its SDK directly (PartnerAdSdk).
class PartnerAds : public engine::Behaviour {
public:
    void SetApplicationID(const std::string&) {}

    class AdNetworkManager : public engine::Behaviour {
    public:
        engine::Event<> OnVideoWatched;
        engine::Event<> OnInterstitialClosed;
        PartnerAdSdk::BannerOptions bannerOptions;
        engine::Ref<IMenu> menuDeath;

        // Starts the SDK with the publisher id of the "Keys" resource and listens to it.
        void Create();
        static bool IsVideoAvailable() { return PartnerAdSdk::IsIncentivisedAvailable(); }
        static bool IsInterstitialAvailable() { return PartnerAdSdk::IsInterstitialAvailable(); }
        void ShowVideo(RewardType rewardType);
        void LoadVideo() { PartnerAdSdk::FetchIncentivised(); }
        void LoadInterstitial() { PartnerAdSdk::FetchInterstitial(); }
        void ShowInterstitial() { PartnerAdSdk::ShowInterstitial(); }
        void ShowBanner() { PartnerAdSdk::ShowBanner(bannerOptions); }
        void HideBanner() { PartnerAdSdk::HideBanner(); }
        glm::vec2 GetBannerSize() const;
        PartnerAdSdk::BannerRect GetBannerRect() const { return PartnerAdSdk::CurrentBanner(); }

    private:
        void FindResultsScreen();
    };

    // The platform's notification and store hooks of that network; none does anything.
    class NativeManager : public engine::Behaviour {
    public:
        virtual void RequestNotificationPermission() {}
        virtual void CancelNotifications() {}
        virtual void SetNotification(int, long long, const std::string&, const std::string&) {}
        virtual void OpenStoreToApp(const std::string&) {}
        virtual void OpenStoreToRate() {}
        virtual void SetNotificationRepeating(int, long long, int, const std::string&, const std::string&) {}
    };
};

// That network's video key holder.
class PartnerAdsVideo : public engine::Behaviour {
public:
    engine::Event<> OnVideoWatched;
    engine::Event<> OnVideoShown;
    engine::Event<> OnVideoDismissed;
    engine::Event<> NoVideoAvailable;

    void Create();
    void SetVideoKey(const std::string& key) { _videoKey = key; }
    const std::string& VideoKey() const { return _videoKey; }
    void RefreshVideoAd() {}
    void VideoShown();
    void VideoDismissed();

private:
    bool _videoHandlesSet = false;
    std::string _videoKey;
};

// Keeps an advert holder 280 pixels above the bottom of the screen, in the camera's view.
class AdAdjuster : public engine::Behaviour {
public:
    void Update() override;

    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::Camera> cam;
};
