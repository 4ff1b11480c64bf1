#pragma once

#include <string>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"

// Free currency: a gem for each rewarded video watched, and 750 coins once each for a like on
// the social network and for a post on the short-message network. Its coin and gem totals lead
// to the menu manager's video offers.
class MenuFreeCoinGem : public IMenu {
    VELLORA_FIELDS(MenuFreeCoinGem);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Back);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, GemsCoins);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, WatchVideo);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, LikeFacebook);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, LikeTwitter);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Coins);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Gems);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentGems);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentCoins);
    VELLORA_FIELD(engine::Ref<engine::UIText>, FacebookRewardFront);
    VELLORA_FIELD(engine::Ref<engine::UIText>, FacebookRewardBack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TwitterRewardFront);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TwitterRewardBack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, VideoAdRewardFront);
    VELLORA_FIELD(engine::Ref<engine::UIText>, VideoAdRewardBack);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, FacebookHolder);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TwitterHolder);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, VideoAdHolder);

    static constexpr int FacebookReward = 750;
    static constexpr int TwitterReward = 750;
    static constexpr int VideoReward = 1;

    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick();
    void GemCoinsOnClick() {}
    void WatchVideoOnClick();
    void LikeFacebookOnClick();
    void LikeTwitterOnClick();
    void CoinsOnClick();
    void GemsOnClick();
    void UpdateCoinsAndGems();
    engine::Routine AnimatedHide();

    // The short-message network's post link: its host, account and the store link are settings.
    static std::string PostLink();

private:
    // Pays a one-time reward of coins and remembers it; false when it was paid before.
    static bool PayOnce(int (*taken)(), void (*take)(int), int coins);
    void TellReward();

    bool m_Animating = false;
};
