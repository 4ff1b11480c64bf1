#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/AdStandIn.h"

// The second advertising SDK: it takes the player's personalised-ads consent and says whether a
// rewarded video is available, from the same video the first SDK shows. Its own fetches, shows
// and banner serve the dormant second network. On the desktop it is the same stand-in.
class PartnerAdSdk {
public:
    // Called with an advert state ("show", "hide", "failed", ...) and a tag.
    using Listener = std::function<void(const std::string& state, const std::string& tag)>;
    struct BannerOptions {
        std::string position = "bottom";
    };
    struct BannerRect {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    };

    static void Start(const std::string& publisherId, int flags);
    static bool Started() { return started_; }
    static void SetPersonalisedAdsConsent(bool allowed) { AdStandIn::SetPersonalisedAdsConsent(allowed); }

    static void SetInterstitialListener(Listener listener) { interstitialListener_ = std::move(listener); }
    static void SetVideoListener(Listener listener) { videoListener_ = std::move(listener); }
    static void SetIncentivisedListener(Listener listener) { incentivisedListener_ = std::move(listener); }

    static void FetchIncentivised();
    static bool IsIncentivisedAvailable() { return AdStandIn::RewardedSlot()->IsLoaded(); }
    static void ShowIncentivised();
    static void FetchInterstitial();
    static bool IsInterstitialAvailable();
    static void ShowInterstitial();

    static void ShowBanner(const BannerOptions& options);
    static void HideBanner() { bannerShown_ = false; }
    static bool BannerShown() { return bannerShown_; }
    // The stand-in draws no banner, so its rectangle is empty.
    static BannerRect CurrentBanner() { return {}; }

    static void ResetForTests();

private:
    static void Subscribe();
    static void Tell(const Listener& listener, const std::string& state) {
        if (listener) listener(state, "default");
    }

    static inline bool started_ = false;
    static inline bool bannerShown_ = false;
    static inline bool fetchingVideo_ = false;
    static inline bool showingVideo_ = false;
    static inline Listener interstitialListener_, videoListener_, incentivisedListener_;
    static inline std::shared_ptr<AdSlot> interstitial_;
    static inline std::shared_ptr<AdSlot> subscribedVideo_;
};
