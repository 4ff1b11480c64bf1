#include "services/AdvertSdk.h"

namespace {
// The events every advert kind raises alike; the video's own two come on top.
void Forward(AdvertSdk::Events& ad, AdEvent event, const std::string& text) {
    switch (event) {
        case AdEvent::Loaded: ad.OnAdLoaded.Invoke(); break;
        case AdEvent::FailedToLoad: ad.OnAdFailedToLoad.Invoke(text); break;
        case AdEvent::Opening: ad.OnAdOpening.Invoke(); break;
        case AdEvent::Closed: ad.OnAdClosed.Invoke(); break;
        case AdEvent::LeftApplication: ad.OnAdLeavingApplication.Invoke(); break;
        // Started and Rewarded end here for an interstitial or a banner, which have no such
        // events.
        default: break;
    }
}
}  // namespace

AdvertSdk::Interstitial::Interstitial(std::string adUnitId)
    : slot_(AdStandIn::NewSlot(AdKind::Interstitial, std::move(adUnitId))) {
    slot_->Events.Add([this](AdEvent event, std::string text, double) { Forward(*this, event, text); });
}

// The slot's listener captures this object, so the slot is released before the object goes.
AdvertSdk::Interstitial::~Interstitial() { AdStandIn::Release(slot_); }

AdvertSdk::RewardedVideo& AdvertSdk::RewardedVideo::Instance() {
    if (!rewarded_) rewarded_.reset(new RewardedVideo());
    return *rewarded_;
}

AdvertSdk::RewardedVideo::RewardedVideo() : slot_(AdStandIn::RewardedSlot()) {
    slot_->Events.Add([this](AdEvent event, std::string text, double amount) {
        // Returning here keeps the video's own two events out of Forward.
        if (event == AdEvent::Started) return OnAdStarted.Invoke();
        if (event == AdEvent::Rewarded) return OnAdRewarded.Invoke(text, amount);
        Forward(*this, event, text);
    });
}

void AdvertSdk::RewardedVideo::LoadAd(const AdvertRequest& request, const std::string& adUnitId) {
    // The id is only kept here; the load goes to the shared slot whatever id is given.
    adUnitId_ = adUnitId;
    AdStandIn::Load(slot_, request);
}

AdvertSdk::Banner::Banner(std::string adUnitId, BannerSize size, BannerPosition position)
    : slot_(AdStandIn::NewSlot(AdKind::Banner, std::move(adUnitId))), size_(size), position_(position) {
    slot_->Events.Add([this](AdEvent event, std::string text, double) { Forward(*this, event, text); });
}

AdvertSdk::Banner::~Banner() { AdStandIn::Release(slot_); }

void AdvertSdk::ResetForTests() { rewarded_.reset(); }
