/*
 * Simulates an advert network inside the game. Slots move from Loading to Loaded or Empty, from
 * Loaded to Showing, and back to Loading or Empty, with timers that Tick counts down after the
 * update of each frame. At most one advert shows at a time, held in showing_, and listeners hear
 * of the steps through Raise. The settings choose how loads end, how long loads and videos take
 * and what a video pays.
 */
#include "services/AdStandIn.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace {
// A missing, unreadable or non-object file gives the built-in defaults, and a key of the wrong
// type leaves just its own default in place.
AdStandInSettings ReadSettingsFile() {
    AdStandInSettings s;
    std::optional<nlohmann::json> file;
    try {
        file = engine::Resources::LoadJson("settings/adverts");
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("AdStandIn: the advert settings cannot be read: ") + e.what());
    }
    if (!file || !file->is_object()) return s;
    const nlohmann::json& j = *file;
    if (auto it = j.find("fill"); it != j.end() && it->is_string()) {
        if (auto fill = AdStandIn::ParseFill(it->get<std::string>())) s.fill = *fill;
    }
    // Numbers are pulled into their range instead of refused: a videoSeconds of 0.1 becomes 0.5
    // and a loadSeconds of 90 becomes 60.
    auto number = [&](const char* key, double& out, double low, double high) {
        if (auto it = j.find(key); it != j.end() && it->is_number()) out = std::clamp(it->get<double>(), low, high);
    };
    number("loadSeconds", s.loadSeconds, 0.0, 60.0);
    number("videoSeconds", s.videoSeconds, 0.5, 120.0);
    number("rewardAmount", s.rewardAmount, 0.0, 1e6);
    if (auto it = j.find("rewardType"); it != j.end() && it->is_string()) s.rewardType = it->get<std::string>();
    return s;
}

const char* FailureText(AdFill fill) { return fill == AdFill::NoFill ? "No fill" : "Internal error"; }
}  // namespace

const AdStandInSettings& AdStandIn::Settings() {
    if (!settings_) settings_ = ReadSettingsFile();
    // Applied on every call, so an override wins over both the file and Configure, even when set
    // after the first read.
    if (fillOverride_) settings_->fill = *fillOverride_;
    return *settings_;
}

void AdStandIn::Configure(const AdStandInSettings& settings) { settings_ = settings; }

void AdStandIn::OverrideFill(std::optional<AdFill> fill) { fillOverride_ = fill; }

std::optional<AdFill> AdStandIn::ParseFill(std::string_view word) {
    if (word == "fill") return AdFill::Fill;
    if (word == "empty") return AdFill::NoFill;
    if (word == "fail") return AdFill::Fail;
    return std::nullopt;
}

void AdStandIn::Initialize(const std::string& applicationId) {
    applicationId_ = applicationId.empty() ? std::string("(none)") : applicationId;
    EnsureInstalled();
}

void AdStandIn::EnsureInstalled() {
    // Keeps to one Tick hook per engine hook epoch; a second hook would run the timers at double
    // speed.
    if (hookEpoch_ == engine::Engine::HookEpoch()) return;
    hookEpoch_ = engine::Engine::HookEpoch();
    engine::Engine::AddHook(engine::FramePhase::AfterUpdate, [] { Tick(engine::Time::UnscaledDeltaTime()); });
}

std::shared_ptr<AdSlot> AdStandIn::NewSlot(AdKind kind, std::string adUnitId) {
    EnsureInstalled();
    auto slot = std::make_shared<AdSlot>(kind, std::move(adUnitId));
    // The list holds weak references, so the caller must keep the returned slot alive.
    slots_.push_back(slot);
    return slot;
}

const std::shared_ptr<AdSlot>& AdStandIn::RewardedSlot() {
    if (!rewarded_) rewarded_ = NewSlot(AdKind::RewardedVideo, {});
    return rewarded_;
}

void AdStandIn::Load(const std::shared_ptr<AdSlot>& slot, const AdvertRequest& request) {
    requests_.push_back(request);
    if (!slot) return;
    // A load asked for during the show is only noted; EndShowing starts it, so the advert on
    // screen keeps its state.
    if (slot->state_ == AdSlot::State::Showing) {
        slot->loadAfterShow_ = true;
        return;
    }
    slot->state_ = AdSlot::State::Loading;
    slot->timer_ = Settings().loadSeconds;
}

bool AdStandIn::Show(const std::shared_ptr<AdSlot>& slot) {
    if (!slot || slot->state_ != AdSlot::State::Loaded || showing_) return false;
    slot->state_ = AdSlot::State::Showing;
    const bool video = slot->kind_ == AdKind::RewardedVideo;
    // An interstitial has no duration: Tick ends it when views_ is 0.
    const double seconds = video ? Settings().videoSeconds : 0.0;
    showing_ = ShowingState{slot->kind_, slot, seconds, seconds};
    Raise(slot, AdEvent::Opening);
    if (video) Raise(slot, AdEvent::Started);
    return true;
}

void AdStandIn::Close() {
    if (showing_) EndShowing(false);
}

void AdStandIn::Release(const std::shared_ptr<AdSlot>& slot) {
    if (!slot) return;
    slot->Events.Clear();
    // A slot on screen keeps its state so that EndShowing can still finish it, though its
    // listeners are already gone.
    if (slot->state_ != AdSlot::State::Showing) slot->state_ = AdSlot::State::Empty;
    std::erase_if(slots_, [&](const std::weak_ptr<AdSlot>& w) { return w.expired() || w.lock() == slot; });
}

std::optional<AdStandIn::ShowingAdvert> AdStandIn::Showing() {
    if (!showing_) return std::nullopt;
    return ShowingAdvert{showing_->kind, showing_->remaining, showing_->total};
}

void AdStandIn::Raise(const std::shared_ptr<AdSlot>& slot, AdEvent event, std::string text, double amount) {
    if (slot) slot->Events.Invoke(event, std::move(text), amount);
}

void AdStandIn::FinishLoad(const std::shared_ptr<AdSlot>& slot) {
    const AdFill fill = Settings().fill;
    if (fill == AdFill::Fill) {
        slot->state_ = AdSlot::State::Loaded;
        Raise(slot, AdEvent::Loaded);
    } else {
        slot->state_ = AdSlot::State::Empty;
        Raise(slot, AdEvent::FailedToLoad, FailureText(fill));
    }
}

void AdStandIn::EndShowing(bool rewarded) {
    // The state is copied and cleared before events go out, so a handler can show the next advert
    // or call Close without ending this one twice.
    const ShowingState ended = *showing_;
    showing_.reset();
    std::shared_ptr<AdSlot> slot = ended.slot.lock();
    if (slot && slot->state_ == AdSlot::State::Showing) {
        slot->state_ = slot->loadAfterShow_ ? AdSlot::State::Loading : AdSlot::State::Empty;
        slot->timer_ = Settings().loadSeconds;
        slot->loadAfterShow_ = false;
    }
    // Rewarded goes out before Closed, because a listener that gives up its claim on closing, as
    // AdManager does, would miss the reward in the other order.
    if (rewarded) Raise(slot, AdEvent::Rewarded, Settings().rewardType, Settings().rewardAmount);
    Raise(slot, AdEvent::Closed);
}

void AdStandIn::Tick(double seconds) {
    if (showing_) {
        if (showing_->kind == AdKind::RewardedVideo) {
            showing_->remaining = std::max(0.0, showing_->remaining - seconds);
            if (showing_->remaining <= 0.0) EndShowing(true);
        } else if (views_ == 0) {
            EndShowing(false);
        }
    }
    // Handlers may load or drop slots while they run.
    const std::vector<std::weak_ptr<AdSlot>> slots = slots_;
    for (const auto& weak : slots) {
        std::shared_ptr<AdSlot> slot = weak.lock();
        // Checked afresh for each slot, as an earlier handler may have released it or changed its
        // state.
        if (!slot || slot->state_ != AdSlot::State::Loading) continue;
        slot->timer_ -= seconds;
        if (slot->timer_ <= 0.0) FinishLoad(slot);
    }
    std::erase_if(slots_, [](const std::weak_ptr<AdSlot>& w) { return w.expired(); });
}

void AdStandIn::ResetForTests() {
    settings_.reset();
    fillOverride_.reset();
    applicationId_.clear();
    slots_.clear();
    rewarded_.reset();
    showing_.reset();
    consent_.reset();
    views_ = 0;
    requests_.clear();
    hookEpoch_ = 0;
}
