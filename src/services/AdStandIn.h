#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "services/AdvertRequest.h"

// What the advertising stand-in does with a load: fill it, have nothing to show, or fail.
enum class AdFill { Fill, NoFill, Fail };
enum class AdKind { Interstitial, RewardedVideo, Banner };
enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };

struct AdStandInSettings {
    AdFill fill = AdFill::Fill;
    double loadSeconds = 0.5;
    // How long a rewarded video's countdown runs before the reward.
    double videoSeconds = 5.0;
    std::string rewardType = "coins";
    double rewardAmount = 1.0;
};

// One advert the stand-in loads and shows. Its owner (an SDK object) listens to its events;
// the text is the failure message of FailedToLoad and the reward type of Rewarded.
class AdSlot {
public:
    enum class State { Empty, Loading, Loaded, Showing };

    AdSlot(AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}

    AdKind Kind() const { return kind_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    State GetState() const { return state_; }
    bool IsLoaded() const { return state_ == State::Loaded; }

    engine::Event<AdEvent, std::string, double> Events;

private:
    friend class AdStandIn;
    AdKind kind_;
    std::string adUnitId_;
    State state_ = State::Empty;
    double timer_ = 0.0;
    // A load asked for while the advert shows starts once it is closed.
    bool loadAfterShow_ = false;
};

// The stand-in behind both advertising SDKs: loads take a moment and then fill, find nothing
// or fail as the settings (resources/settings/adverts.json, the --adverts flag) say; one advert
// shows at a time, an interstitial until it is closed, a rewarded video for its countdown, which
// ends in the reward. Whether a video is available is read from the same slot that shows it.
// Events are raised on the main thread, from the frame loop.
class AdStandIn {
public:
    static const AdStandInSettings& Settings();
    static void Configure(const AdStandInSettings& settings);
    // The fill the command line asked for; it wins over the settings file.
    static void OverrideFill(std::optional<AdFill> fill);
    static std::optional<AdFill> ParseFill(std::string_view word);

    static void Initialize(const std::string& applicationId);
    static bool Initialized() { return !applicationId_.empty(); }

    static std::shared_ptr<AdSlot> NewSlot(AdKind kind, std::string adUnitId);
    // The one rewarded video both SDKs show.
    static const std::shared_ptr<AdSlot>& RewardedSlot();
    // Starts a load (once closed, for a slot that is showing); the request is kept for tests.
    static void Load(const std::shared_ptr<AdSlot>& slot, const AdvertRequest& request);
    // Shows a loaded advert; false when it is not loaded or another advert is up.
    static bool Show(const std::shared_ptr<AdSlot>& slot);
    // The player closes what is showing; a video closed before its end earns nothing.
    static void Close();
    // Drops a slot: it raises nothing more, though a panel it put up stays until closed.
    static void Release(const std::shared_ptr<AdSlot>& slot);

    struct ShowingAdvert {
        AdKind kind;
        double remainingSeconds;
        double totalSeconds;
    };
    static std::optional<ShowingAdvert> Showing();

    // The personalised-ads consent the second SDK was given; none before any.
    static void SetPersonalisedAdsConsent(bool allowed) { consent_ = allowed; }
    static std::optional<bool> PersonalisedAdsConsent() { return consent_; }

    // Panels that show the adverts come and go with their scenes; without one an interstitial
    // closes as soon as it opens.
    static void AttachView() { ++views_; }
    static void DetachView() {
        if (views_ > 0) --views_;
    }

    static const std::vector<AdvertRequest>& Requests() { return requests_; }
    // Moves loads and the showing video on; the frame loop calls it.
    static void Tick(double seconds);
    static void ResetForTests();

private:
    static void EnsureInstalled();
    static void Raise(const std::shared_ptr<AdSlot>& slot, AdEvent event, std::string text = {}, double amount = 0.0);
    static void FinishLoad(const std::shared_ptr<AdSlot>& slot);
    static void EndShowing(bool rewarded);

    static inline std::optional<AdStandInSettings> settings_;
    static inline std::optional<AdFill> fillOverride_;
    static inline std::string applicationId_;
    static inline std::vector<std::weak_ptr<AdSlot>> slots_;
    static inline std::shared_ptr<AdSlot> rewarded_;
    struct ShowingState {
        AdKind kind;
        std::weak_ptr<AdSlot> slot;
        double remaining;
        double total;
    };
    static inline std::optional<ShowingState> showing_;
    static inline std::optional<bool> consent_;
    static inline int views_ = 0;
    static inline std::vector<AdvertRequest> requests_;
    static inline std::uint64_t hookEpoch_ = 0;
};
