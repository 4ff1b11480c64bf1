/*
 * Runs a rewarded video from request to payout. The watch methods record the reward kind and
 * ShowVideo asks for the advert and starts the loading box; VideoWatched later pays whatever kind
 * lastVideoRewardType holds at that moment. That field is the sole link between request and
 * payment, so it must be set before the video is reported as watched.
 */
#include "services/VideoRewardHelper.h"

#include "engine/log/Log.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "services/AdManager.h"
#include "services/Platform.h"

namespace {
constexpr const char* kLoadingStart = "Video Loading\n. ";
constexpr int kCoinsReward = 1000;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void VideoRewardHelper::Start() {
    if (engine::UIButton* ok = okButton.Get()) ok->Clicked().Add(this, [this] { WatchLastVideoAgain(); });
    if (engine::UIButton* close = closeButton.Get()) close->Clicked().Add(this, [this] { CloseVideoWatchedBox(); });
}

void VideoRewardHelper::OnApplicationFocus(bool focus) {
    // The video takes the screen, so the loading box goes at once.
    if (!focus) Instance()->DisableVideoLoadingScreen();
}

void VideoRewardHelper::WatchVideoCoins() { Watch(RewardType::Coins, "Video reward: Showing video coins"); }
void VideoRewardHelper::WatchVideoGems() { Watch(RewardType::Gems, "Video reward: Showing video gems"); }
void VideoRewardHelper::WatchVideoBonus() { Watch(RewardType::Bonus, "Video reward: Showing video gems"); }
// Leaves lastVideoRewardType alone, so the repeat pays the same kind as the previous video.
void VideoRewardHelper::WatchLastVideoAgain() { ShowVideo("Video reward: Showing video gems"); }
void VideoRewardHelper::RetryLastVideoAgain() { ShowVideo("Video reward: Showing video gems"); }

void VideoRewardHelper::Watch(RewardType kind, const char* line) {
    // Both fields change before the online check in ShowVideo, so a request refused for lack of a
    // connection still replaces the remembered kind.
    lastRequestedVideo = kind;
    lastVideoRewardType = kind;
    ShowVideo(line);
}

void VideoRewardHelper::ShowVideo(const char* line) {
    if (!Platform::InternetReachable()) {
        // A dialog that is already up is left in place instead of being covered by a second one.
        if (!ZKMsgBox::IsShowingDialog()) ZKMsgBox::Show("Video Advert", "No Internet Connection", ZKMsgBoxType::OK);
        return;
    }
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowRewardBasedVideo();
    StartRoutine(SetVideoLoadingScreen());
    engine::Log::Info(line);
}

void VideoRewardHelper::VideoWatched() {
    DisableVideoLoadingScreen();
    const RewardType kind = lastVideoRewardType;
    // Any other kind leaves here with the loading box closed, nothing paid and no reward box
    // shown.
    if (kind != RewardType::Coins && kind != RewardType::Gems && kind != RewardType::Bonus &&
        kind != RewardType::DoubleCoins) {
        return;
    }
    engine::Log::Info("Video reward: " + std::string(RewardTypeName(kind)));
    // The box opens before Pay runs because the Bonus case closes it again; in the reverse order
    // it would stay open over the mystery card menu.
    SetActive(videoWatchedObject, true);
    const std::string earned = Pay(kind);
    if (engine::UIText* text = rewardText.Get()) text->SetText("You earned " + earned);
}

std::string VideoRewardHelper::Pay(RewardType kind) {
    switch (kind) {
        case RewardType::Coins:
            // The sum goes into the run state first and the saved balance is then read back from
            // there, so the two agree. SaturatingAdd stops at the limit of the type instead of
            // wrapping a huge balance round to a negative one.
            GameData::SetCoinsToSpend(SaturatingAdd(GameData::CoinsToSpend(), kCoinsReward));
            PlayerData::SetCoins(GameData::CoinsToSpend());
            return std::to_string(kCoinsReward) + " coins";
        case RewardType::Gems:
            GameData::GemsToSpend = SaturatingAdd(GameData::GemsToSpend, 1);
            PlayerData::SetGems(GameData::GemsToSpend);
            return "1gem";
        case RewardType::Bonus:
            SetActive(videoWatchedObject, false);
            if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayMenuMysteryCard();
            return "nothing";
        case RewardType::DoubleCoins: {
            // Copied before the counter is cleared, since both the payment and the text need it.
            // With 250 coins from the run, 250 are added and the text reads "250 Coin(s)!";
            // clearing the counter keeps the same coins from being paid again.
            const int runCoins = GameData::CoinsCollectedOnRun;
            GameData::SetCoinsToSpend(SaturatingAdd(GameData::CoinsToSpend(), runCoins));
            PlayerData::SetCoins(GameData::CoinsToSpend());
            GameData::CoinsCollectedOnRun = 0;
            return std::to_string(runCoins) + " Coin(s)!";
        }
        default: return {};
    }
}

void VideoRewardHelper::CloseVideoWatchedBox() { SetActive(videoWatchedObject, false); }

void VideoRewardHelper::DisableVideoLoadingScreen() {
    isLoadingVideo = false;
    SetActive(videoLoadingScreen, false);
}

void VideoRewardHelper::SetLoadingText(const std::string& text) {
    if (engine::UIText* label = videoLoadingText.Get()) label->SetText(text);
}

engine::Routine VideoRewardHelper::SetVideoLoadingScreen() {
    int dots = 0;
    isLoadingVideo = true;
    SetActive(videoLoadingScreen, true);
    std::string text = kLoadingStart;
    SetLoadingText(text);
    float timer = 0.0f;
    // At the default 3.0 seconds the loop makes six passes of 0.5. The text gains a dot per pass
    // and falls back to the single-dot start on every third one, so it cycles through one, two and
    // three dots.
    while (timer < loadScreenDuration) {
        ++dots;
        text += ". ";
        if (dots % 3 == 0) text = kLoadingStart;
        SetLoadingText(text);
        timer += 0.5f;
        co_await engine::WaitSeconds{0.5f};
    }
    DisableVideoLoadingScreen();
    // Repeated requests can leave several of these loops running on this component; the first to
    // finish ends the others too.
    StopAllRoutines();
}
