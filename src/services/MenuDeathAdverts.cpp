/*
 * Decides when the results screen may offer adverts and starts the videos. The run count and label
 * cache belong to each object, while the cooldown's end is static and so outlives a screen.
 * UpdateTimeTillResetText must run before ThousandCoinsOnClick can succeed, since it is what sets
 * canClickThousand.
 */
#include "services/MenuDeathAdverts.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "menus/ZKMsgBox.h"
#include "services/PartnerAdSdk.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKConsentForm.h"

namespace {
constexpr const char* kTitle = "Are You Sure? ";
constexpr const char* kDoubleCoinsQuestion = "Would you like to watch a video to double your coins for this run?";
constexpr const char* kGemQuestion = "Do you want to watch a video for a free gem";
}  // namespace

bool MenuDeathAdverts::ProcessAds() {
    ++runs;
    // Runs 1, 2 and 3 go on to the consent check; run 4 resets the count to 0 and returns false.
    // Runs refused for consent count too.
    if (runs > kRunsPerCycle) {
        runs = 0;
        return false;
    }
    return ConsentAllowsPreAdvert();
}

bool MenuDeathAdverts::ConsentAllowsPreAdvert() {
    return ZKConsentForm::downloadedEEALocation &&
           (ZKConsentForm::hasPickedConsent() || !ZKConsentForm::isInEEAOrUnknown);
}

engine::Clock::TimePoint MenuDeathAdverts::VideoResetTime() {
    // Set to the current time on first use, so there is no wait until a video has been started.
    if (!videoResetTime_) videoResetTime_ = engine::Clock::Now();
    return *videoResetTime_;
}

const std::string& MenuDeathAdverts::UpdateTimeTillResetText() {
    // The cast drops fractions, so with 0.9 seconds left the count is 0 and the button already
    // opens.
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(VideoResetTime() - engine::Clock::Now());
    const long long seconds = remaining.count();
    canClickThousand = seconds <= 0;
    const long long shown = seconds > 0 ? seconds : 0;
    // shownSeconds_ starts at -1, which no shown value equals, so the first call always sets the
    // text.
    if (shown == shownSeconds_) return labelText_;
    shownSeconds_ = shown;
    if (shown == 0) {
        labelText_.clear();
    } else {
        char text[32];
        // 119 seconds gives 0, 1 and 59, shown as "00:01:59".
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", shown / 3600, shown / 60 % 60, shown % 60);
        labelText_ = text;
    }
    return labelText_;
}

void MenuDeathAdverts::ThousandCoinsOnClick() {
    // Leaves before the cooldown is set, so a click with no video available costs no wait.
    if (!canClickThousand || !PartnerAdSdk::IsIncentivisedAvailable()) return;
    videoResetTime_ = engine::Clock::Now() + kThousandCoinsCooldown;
    VideoRewardHelper::Instance()->WatchVideoCoins();
    // Blocks a second click before the next refresh works the flag out again.
    canClickThousand = false;
}

void MenuDeathAdverts::GemOnClick() {
    if (ZKMsgBox::IsShowingDialog()) return;
    ZKMsgBox::Show(kTitle, kGemQuestion, ZKMsgBoxType::YES_NO_ADVERT,
                   [](ZKMsgBoxResponse response) {
                       if (response == ZKMsgBoxResponse::YES) VideoRewardHelper::Instance()->WatchVideoGems();
                   },
                   ZKIconType::GEM);
}

void MenuDeathAdverts::DoubleCoinOnClick(std::function<void(bool)> setButtonActive) {
    engine::Log::Info("DoubleCoinOnClick");
    AskDoubleCoins(std::move(setButtonActive));
}

void MenuDeathAdverts::FreeStuffButton_OnClick() {
    engine::Log::Info("FreeStuffButton_OnClick");
    AskDoubleCoins(nullptr);
}

void MenuDeathAdverts::AskDoubleCoins(std::function<void(bool)> setButtonActive) {
    // With a dialog already up the request is dropped and setButtonActive is not called.
    if (ZKMsgBox::IsShowingDialog()) return;
    ZKMsgBox::Show(kTitle, kDoubleCoinsQuestion, ZKMsgBoxType::YES_NO_ADVERT,
                   [setButtonActive = std::move(setButtonActive)](ZKMsgBoxResponse response) {
                       // The function is empty when the question comes from
                       // FreeStuffButton_OnClick, hence the test.
                       if (setButtonActive) setButtonActive(response != ZKMsgBoxResponse::YES);
                   },
                   ZKIconType::COIN);
}

void MenuDeathAdverts::ResetForTests() { videoResetTime_.reset(); }
