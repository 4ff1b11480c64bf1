/*
 * Asks a player who is short of coins or gems whether to watch a video, and starts that video only
 * on YES. A request made while another dialog is up is dropped, not queued.
 */
#include "menus/screens/CurrencyBoxes.h"

#include "services/VideoRewardHelper.h"

namespace currencyboxes {

void NoCoins(std::function<void(ZKMsgBoxResponse)>& answer) {
    if (ZKMsgBox::IsShowingDialog()) return;
    if (!answer) {
        // Captures nothing, so the kept callback holds no pointer to the screen; the video helper
        // is looked up when the answer arrives.
        answer = [](ZKMsgBoxResponse response) {
            if (response != ZKMsgBoxResponse::YES) return;
            if (VideoRewardHelper* videos = VideoRewardHelper::Instance()) videos->WatchVideoCoins();
        };
    }
    ZKMsgBox::Show("NOT ENOUGH COINS!", "Do you want to watch a video for 1000 more", ZKMsgBoxType::YES_NO_ADVERT,
                   answer, ZKIconType::COIN);
}

void NoGems(std::function<void(ZKMsgBoxResponse)>& answer) {
    if (ZKMsgBox::IsShowingDialog()) return;
    if (!answer) {
        answer = [](ZKMsgBoxResponse response) {
            if (response != ZKMsgBoxResponse::YES) return;
            if (VideoRewardHelper* videos = VideoRewardHelper::Instance()) videos->WatchVideoGems();
        };
    }
    ZKMsgBox::Show("NOT ENOUGH GEMS!", "Do you want to watch a video for more", ZKMsgBoxType::YES_NO_ADVERT, answer,
                   ZKIconType::GEM);
}

}  // namespace currencyboxes
