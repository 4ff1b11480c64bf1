#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "foundation/util/Singleton.h"
#include "services/RewardType.h"

// Rewarded videos: a watch operation checks the device is online, asks the advert component
// for a video and shows a "Video Loading" box; when the advert component reports the video
// watched, the reward goes into the run state and the saved balance and a "You earned" box
// offers the same video again. Reached through Singleton<VideoRewardHelper>::Instance().
class VideoRewardHelper : public Singleton<VideoRewardHelper> {
public:
    // Texts nothing reads.
    struct InterstitialsTextValues {
        static constexpr const char* VideoAdvert = "Video Advert";
        static constexpr const char* NoContentAvailable = "No Content Available";
        static constexpr const char* AnErrorHasOccurred = "An Error Has Occurred";
    };

    void Start() override;
    void OnApplicationFocus(bool focus) override;

    void WatchVideoCoins();
    void WatchVideoGems();
    void WatchVideoBonus();
    void WatchLastVideoAgain();
    void RetryLastVideoAgain();
    // The advert component's report that the video was watched: pays lastVideoRewardType.
    void VideoWatched();
    void CloseVideoWatchedBox();
    void DisableVideoLoadingScreen();
    engine::Routine SetVideoLoadingScreen();

    bool IsLoadingVideo() const { return isLoadingVideo; }

    engine::Ref<engine::GameObject> audioManager;
    RewardType lastVideoRewardType = RewardType::Coins;
    RewardType lastRequestedVideo = RewardType::Coins;
    engine::Ref<engine::GameObject> videoWatchedObject;
    engine::Ref<engine::UIText> rewardText;
    engine::Ref<engine::UIButton> okButton;
    engine::Ref<engine::UIButton> closeButton;
    float loadScreenDuration = 3.0f;
    engine::Ref<engine::GameObject> videoLoadingScreen;
    engine::Ref<engine::UIText> videoLoadingText;

private:
    void Watch(RewardType kind, const char* line);
    void ShowVideo(const char* line);
    // Pays the kind; the text after "You earned ", or none for a kind that pays nothing here.
    std::string Pay(RewardType kind);
    void SetLoadingText(const std::string& text);

    bool isLoadingVideo = false;
};
