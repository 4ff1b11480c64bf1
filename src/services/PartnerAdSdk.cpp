/*
 * Offers a second advert interface on top of AdStandIn, with an interstitial slot of its own and
 * the rewarded video slot shared with the first SDK. Video and interstitial fetches and shows call
 * Subscribe first, so the handlers that turn slot events into listener states are in place before
 * any event can come. The flags fetchingVideo_ and showingVideo_ mark which events on the shared
 * slot answer this class's own calls. All state is static and lasts until ResetForTests.
 */
#include "services/PartnerAdSdk.h"

namespace {
// Reads the consent anew for each load, so a changed answer applies from the next fetch.
AdvertRequest ConsentRequest() {
    AdvertRequest::Builder builder;
    AdvertRequest::AddConsent(builder, AdStandIn::PersonalisedAdsConsent());
    return builder.Build();
}
}  // namespace

void PartnerAdSdk::Start(const std::string& publisherId, int /*flags*/) {
    started_ = true;
    AdStandIn::Initialize(publisherId);
    Subscribe();
}

// May be called repeatedly. The interstitial handler is added once, together with its slot; the
// video handler is added only when RewardedSlot returns a slot other than the remembered one,
// since a second handler on the same slot would tell each event twice.
void PartnerAdSdk::Subscribe() {
    if (!interstitial_) {
        interstitial_ = AdStandIn::NewSlot(AdKind::Interstitial, "partner");
        interstitial_->Events.Add([](AdEvent event, std::string, double) {
            if (event == AdEvent::Opening) Tell(interstitialListener_, "show");
            if (event == AdEvent::Closed) Tell(interstitialListener_, "hide");
            if (event == AdEvent::FailedToLoad) Tell(interstitialListener_, "failed");
        });
    }
    const std::shared_ptr<AdSlot>& video = AdStandIn::RewardedSlot();
    if (subscribedVideo_ == video) return;
    subscribedVideo_ = video;
    // The video is shared with the first SDK: only what this SDK fetched or showed is told.
    video->Events.Add([](AdEvent event, std::string, double) {
        // Tested before the showingVideo_ check, because a fetch can fail while nothing is being
        // shown.
        if (event == AdEvent::FailedToLoad && fetchingVideo_) {
            fetchingVideo_ = false;
            Tell(videoListener_, "fetch_failed");
            Tell(incentivisedListener_, "failed");
        }
        // Ends the fetch, so a later failed load that the first SDK asked for is not told here.
        if (event == AdEvent::Loaded) fetchingVideo_ = false;
        if (!showingVideo_) return;
        if (event == AdEvent::Opening) {
            Tell(videoListener_, "show");
            Tell(incentivisedListener_, "show");
        } else if (event == AdEvent::Rewarded) {
            Tell(incentivisedListener_, "incentivized_result_complete");
        } else if (event == AdEvent::Closed) {
            // Cleared before the listener is told, so a listener that starts another show from
            // "hide" keeps the flag that show sets.
            showingVideo_ = false;
            Tell(videoListener_, "hide");
        }
    });
}

void PartnerAdSdk::FetchIncentivised() {
    Subscribe();
    const std::shared_ptr<AdSlot>& video = AdStandIn::RewardedSlot();
    if (video->GetState() != AdSlot::State::Empty) return;
    // Set before Load, so that a failure reported during the call itself is still told.
    fetchingVideo_ = true;
    AdStandIn::Load(video, ConsentRequest());
}

void PartnerAdSdk::ShowIncentivised() {
    Subscribe();
    // Raised before Show, because the handler drops an Opening event while the flag is down. It is
    // lowered again when Show refuses.
    showingVideo_ = true;
    if (!AdStandIn::Show(AdStandIn::RewardedSlot())) {
        showingVideo_ = false;
        Tell(incentivisedListener_, "failed");
        Tell(videoListener_, "failed");
    }
}

void PartnerAdSdk::FetchInterstitial() {
    Subscribe();
    if (interstitial_->GetState() != AdSlot::State::Empty) return;
    AdStandIn::Load(interstitial_, ConsentRequest());
}

// The slot is null until the first Subscribe, which reads as not available.
bool PartnerAdSdk::IsInterstitialAvailable() { return interstitial_ && interstitial_->IsLoaded(); }

void PartnerAdSdk::ShowInterstitial() {
    Subscribe();
    if (!AdStandIn::Show(interstitial_)) Tell(interstitialListener_, "failed");
}

void PartnerAdSdk::ShowBanner(const BannerOptions&) { bannerShown_ = true; }

void PartnerAdSdk::ResetForTests() {
    started_ = bannerShown_ = fetchingVideo_ = showingVideo_ = false;
    interstitialListener_ = videoListener_ = incentivisedListener_ = nullptr;
    interstitial_.reset();
    subscribedVideo_.reset();
}
