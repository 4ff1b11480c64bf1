/*
 * Wires the buttons once in Start, then refreshes the totals, reward texts and one-time offers
 * whenever the screen is shown. Both one-time offers pay through PayOnce, which updates the
 * balance in GameData, copies it to PlayerData and saves; their handlers then redraw the totals,
 * hide the offer and announce the reward. A video is started only after a yes in a message box,
 * and its gem is not added here. The shop is opened with a callback that redraws the totals.
 */
#include "menus/screens/MenuFreeCoinGem.h"

#include "engine/platform/Links.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/ScreenParts.h"
#include "services/PluginInterface.h"
#include "services/ServiceAddress.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKConsentForm.h"

namespace {

void SetNumber(const engine::Ref<engine::UIText>& label, long long value) {
    if (engine::UIText* t = label.Get()) t->SetText(ZKUtility::NumberWithCommas(value));
}

}  // namespace

void MenuFreeCoinGem::Start() {
    screenparts::OnClick(this, Back, &MenuFreeCoinGem::BackButtonOnClick);
    screenparts::OnClick(this, GemsCoins, &MenuFreeCoinGem::GemCoinsOnClick);
    screenparts::OnClick(this, WatchVideo, &MenuFreeCoinGem::WatchVideoOnClick);
    // The two one-time offers pay on the press itself, not on its release.
    if (engine::UIButton* like = LikeFacebook.Get()) like->Pressed().Add(this, [this]() { LikeFacebookOnClick(); });
    if (engine::UIButton* post = LikeTwitter.Get()) post->Pressed().Add(this, [this]() { LikeTwitterOnClick(); });
    screenparts::OnClick(this, Coins, &MenuFreeCoinGem::CoinsOnClick);
    screenparts::OnClick(this, Gems, &MenuFreeCoinGem::GemsOnClick);
}

void MenuFreeCoinGem::Show() {
    IMenu::Show();
    UpdateCoinsAndGems();
    screenparts::SetTextPair(FacebookRewardFront, FacebookRewardBack, "Get " + std::to_string(FacebookReward));
    screenparts::SetTextPair(TwitterRewardFront, TwitterRewardBack, "Get " + std::to_string(TwitterReward));
    screenparts::SetTextPair(VideoAdRewardFront, VideoAdRewardBack, "Get " + std::to_string(VideoReward));
    // An offer stays visible until its flag is exactly 1, the same test PayOnce uses to refuse a
    // second payment.
    screenparts::SetActive(FacebookHolder, PlayerData::FacebookLiked() != 1);
    screenparts::SetActive(TwitterHolder, PlayerData::TwitterLiked() != 1);
}

void MenuFreeCoinGem::UpdateCoinsAndGems() {
    SetNumber(CurrentGems, GameData::GemsToSpend);
    SetNumber(CurrentCoins, GameData::localCoinsToSpend);
}

void MenuFreeCoinGem::WatchVideoOnClick() {
    // A press while another dialog is up is dropped, so questions don't stack.
    if (ZKMsgBox::IsShowingDialog()) return;
    ZKMsgBox::Show("Are You Sure? ", "Do you want to watch a video for a free gem", ZKMsgBoxType::YES_NO_ADVERT,
                   [](ZKMsgBoxResponse response) {
                       if (response == ZKMsgBoxResponse::YES) VideoRewardHelper::Instance()->WatchVideoGems();
                   },
                   ZKIconType::GEM);
}

// The flag's getter and setter come in as function pointers, so both offers share one payment path
// and differ only in flag and amount.
bool MenuFreeCoinGem::PayOnce(int (*taken)(), void (*take)(int), int coins) {
    // The flag is checked and stored before the coins move, so a reward is paid once however
    // often, or however quickly, its button is pressed.
    if (taken() == 1) return false;
    take(1);
    // The saturating add holds a balance near the integer limit at that limit instead of letting
    // it wrap.
    GameData::SetCoinsToSpend(SaturatingAdd(GameData::CoinsToSpend(), coins));
    // Copies the sum back from GameData, so the saved balance and the one in play agree before the
    // save.
    PlayerData::SetCoins(GameData::CoinsToSpend());
    PlayerData::SaveAll();
    return true;
}

// Serves both offers with FacebookReward's amount, which relies on the two rewards being equal. If
// a dialog is already up the message is skipped, but the coins have been paid by then.
void MenuFreeCoinGem::TellReward() {
    if (ZKMsgBox::IsShowingDialog()) return;
    ZKMsgBox::Show("Reward ", "You earned " + std::to_string(FacebookReward) + " coins!", ZKMsgBoxType::OK, nullptr,
                   ZKIconType::NONE);
}

void MenuFreeCoinGem::LikeFacebookOnClick() {
    if (!PayOnce(&PlayerData::FacebookLiked, &PlayerData::SetFacebookLiked, FacebookReward)) return;
    UpdateCoinsAndGems();
    screenparts::SetActive(FacebookHolder, false);
    TellReward();
}

void MenuFreeCoinGem::LikeTwitterOnClick() {
    // Checked ahead of the link as well as in PayOnce, so a press after the reward was taken
    // doesn't open the post page again.
    if (PlayerData::TwitterLiked() == 1) return;
    if (const std::string link = PostLink(); !link.empty()) engine::Links::OpenURL(link);
    if (!PayOnce(&PlayerData::TwitterLiked, &PlayerData::SetTwitterLiked, TwitterReward)) return;
    UpdateCoinsAndGems();
    screenparts::SetActive(TwitterHolder, false);
    TellReward();
}

std::string MenuFreeCoinGem::PostLink() {
    const std::string host = ServiceAddress::FromKeys("Social/PostHost");
    // An empty result tells the caller that there is no page to open.
    if (host.empty()) return {};
    const std::string text = "I'm running the streets with " + PluginInterface::GetKey("Social/Account") +
                             " - download the game and join in! " + PluginInterface::GetKey("Social/StoreShortLink");
    // Tags and text are escaped separately, so spaces, commas or an ampersand inside them can't
    // break up the query.
    return host + "/intent/tweet?hashtags=" + ZKUtility::URLEscapeValue("ZIZ,Zentrik,Fenwhip") +
           "&text=" + ZKUtility::URLEscapeValue(text);
}

void MenuFreeCoinGem::CoinsOnClick() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        // The callback captures this screen, so its totals can be redrawn after the shop has
        // changed them.
        menus->DisplayShopMenu(NMenuManager::coin, "Free Coin Gem", [this]() { UpdateCoinsAndGems(); });
    }
}

void MenuFreeCoinGem::GemsOnClick() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->DisplayShopMenu(NMenuManager::gem, "Free Coin Gem", [this]() { UpdateCoinsAndGems(); });
    }
}

// Waits for nothing: the menu is popped and the sound played in one go, and the co_return is what
// makes it a routine.
engine::Routine MenuFreeCoinGem::AnimatedHide() {
    m_Animating = false;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    GameAudioController::PlayMenuForward();
    co_return;
}

void MenuFreeCoinGem::BackButtonOnClick() {
    if (m_Animating) return;
    StartRoutine(AnimatedHide());
}

void MenuFreeCoinGem::OnBackButtonPressed() {
    // The device's back button is ignored while the consent form is showing; otherwise it acts
    // like the on-screen one.
    if (!ZKConsentForm::showing) BackButtonOnClick();
}
