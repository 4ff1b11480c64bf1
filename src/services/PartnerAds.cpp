/*
 * Connects the listeners of PartnerAdSdk to game components. AdNetworkManager::Create starts the
 * SDK and installs three listeners, which turn state words into events, log lines and new video
 * fetches. ShowVideo stores the reward kind in VideoRewardHelper before it shows anything, so the
 * kind is already in place when the video's events arrive. The other components pass video
 * callbacks on as events and position an advert holder on each update.
 */
#include "services/PartnerAds.h"

#include "engine/log/Log.h"
#include "menus/NMenuManager.h"
#include "services/PluginInterface.h"
#include "services/VideoRewardHelper.h"

// Leaves menuDeath as it was when there is no menu manager yet; the "failed" branch of the
// interstitial listener tries again.
void PartnerAds::AdNetworkManager::FindResultsScreen() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menuDeath = menus->m_MenuDeath;
}

void PartnerAds::AdNetworkManager::Create() {
    FindResultsScreen();
    // GetKey gives an empty text for a missing key, and the SDK is then started with an empty id.
    PartnerAdSdk::Start(PluginInterface::GetKey("PartnerAds/PublisherID"), 0);
    bannerOptions.position = "bottom";
    // The SDK keeps these listeners in static members, which can outlast this component, so each
    // one holds a Ref and tests it before use instead of relying on a raw this.
    engine::Ref<AdNetworkManager> self(this);
    PartnerAdSdk::SetInterstitialListener([self](const std::string& state, const std::string&) {
        if (!self) return;
        if (state == "show") engine::Log::Info("AdNetworkManager: interstitial shown");
        if (state == "hide") self->OnInterstitialClosed.Invoke();
        if (state == "failed") {
            if (!self->menuDeath) self->FindResultsScreen();
            engine::Log::Info("AdNetworkManager: no interstitial, a house advert would stand in");
        }
    });
    PartnerAdSdk::SetVideoListener([self](const std::string& state, const std::string&) {
        if (!self) return;
        if (state == "show") engine::Log::Info("AdNetworkManager: video shown");
        if (state == "fetch_failed" || state == "failed") {
            // Loads nothing unless the video slot is empty, so a video already loading or loaded
            // is kept.
            PartnerAdSdk::FetchIncentivised();
            engine::Log::Info("AdNetworkManager: video " + state + ", fetching another");
        }
        if (state == "hide") {
            VideoRewardHelper::Instance()->DisableVideoLoadingScreen();
            engine::Log::Info("AdNetworkManager: video watched");
            self->OnVideoWatched.Invoke();
        }
    });
    PartnerAdSdk::SetIncentivisedListener([self](const std::string& state, const std::string&) {
        if (!self) return;
        engine::Log::Info("AdNetworkManager: incentivised " + state);
        if (state == "incentivized_result_complete") self->OnVideoWatched.Invoke();
    });
}

void PartnerAds::AdNetworkManager::ShowVideo(RewardType rewardType) {
    VideoRewardHelper::Instance()->lastVideoRewardType = rewardType;
    PartnerAdSdk::ShowIncentivised();
}

// Zero by zero on the desktop, where CurrentBanner returns an empty rectangle.
glm::vec2 PartnerAds::AdNetworkManager::GetBannerSize() const {
    const PartnerAdSdk::BannerRect rect = PartnerAdSdk::CurrentBanner();
    return {rect.width, rect.height};
}

void PartnerAdsVideo::Create() {
    _videoKey = PluginInterface::GetKey("PartnerAds/AndroidVideoKey");
    _videoHandlesSet = true;
}

void PartnerAdsVideo::VideoShown() {
    OnVideoShown.Invoke();
    engine::Log::Info("Video Shown");
}

void PartnerAdsVideo::VideoDismissed() {
    OnVideoDismissed.Invoke();
    engine::Log::Info("Video Dismissed");
}

void AdAdjuster::Update() {
    engine::GameObject* h = holder.Get();
    engine::Camera* c = cam.Get();
    if (!h || !c) return;
    // Only the y of the viewport point is used: with a camera filling a screen 1120 pixels high,
    // 280 becomes 0.25. Local x and z are reset to zero on each update.
    h->transform()->SetLocalPosition({0.0f, c->ScreenToViewportPoint({0.0f, 280.0f, 0.0f}).y, 0.0f});
}
