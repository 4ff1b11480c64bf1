#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "services/AdStandIn.h"
#include "services/AdvertRequest.h"

// The advertising SDK the adverts are served through: interstitials (one object per load),
// the one rewarded video and a banner. On the desktop every advert comes from the stand-in.
class AdvertSdk {
public:
    static void Initialize(const std::string& applicationId) { AdStandIn::Initialize(applicationId); }

    // The events every advert raises: loaded, failed to load (with the network's message),
    // opening, closed and leaving the application.
    struct Events {
        engine::Event<> OnAdLoaded;
        engine::Event<std::string> OnAdFailedToLoad;
        engine::Event<> OnAdOpening;
        engine::Event<> OnAdClosed;
        engine::Event<> OnAdLeavingApplication;
    };

    class Interstitial : public Events {
    public:
        explicit Interstitial(std::string adUnitId);
        ~Interstitial();
        Interstitial(const Interstitial&) = delete;
        Interstitial& operator=(const Interstitial&) = delete;


        void LoadAd(const AdvertRequest& request) { AdStandIn::Load(slot_, request); }
        bool IsLoaded() const { return slot_->IsLoaded(); }
        void Show() { AdStandIn::Show(slot_); }
        // No events after this; an advert on screen stays until the player closes it.
        void Destroy() { AdStandIn::Release(slot_); }

    private:
        std::shared_ptr<AdSlot> slot_;
    };

    class RewardedVideo : public Events {
    public:
        static RewardedVideo& Instance();
        RewardedVideo(const RewardedVideo&) = delete;
        RewardedVideo& operator=(const RewardedVideo&) = delete;

        engine::Event<> OnAdStarted;
        // The reward's type and amount.
        engine::Event<std::string, double> OnAdRewarded;

        void LoadAd(const AdvertRequest& request, const std::string& adUnitId);
        bool IsLoaded() const { return slot_->IsLoaded(); }
        void Show() { AdStandIn::Show(slot_); }

    private:
        RewardedVideo();
        std::shared_ptr<AdSlot> slot_;
        std::string adUnitId_;
    };

    enum class BannerSize { SmartBanner };
    enum class BannerPosition { Top, Bottom };

    // Nothing asks for a banner; the stand-in never draws one.
    class Banner : public Events {
    public:
        Banner(std::string adUnitId, BannerSize size, BannerPosition position);
        ~Banner();
        Banner(const Banner&) = delete;
        Banner& operator=(const Banner&) = delete;


        void LoadAd(const AdvertRequest& request) { AdStandIn::Load(slot_, request); }
        void Destroy() { AdStandIn::Release(slot_); }
        BannerSize Size() const { return size_; }
        BannerPosition Position() const { return position_; }

    private:
        std::shared_ptr<AdSlot> slot_;
        BannerSize size_;
        BannerPosition position_;
    };

    // Drops the rewarded video object, so the next use binds to a fresh stand-in.
    static void ResetForTests();

private:
    static inline std::unique_ptr<RewardedVideo> rewarded_;
};
