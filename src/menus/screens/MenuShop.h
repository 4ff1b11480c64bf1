#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/ScreenParts.h"
#include "menus/screens/ShopRows.h"

// The coin shop: consumables for runs, seven levels of each of four power-up upgrades, and
// mystery cards. Every purchase is paid in coins and saved at once; counts, levels and the
// wallet live in GameData and PlayerData, so the shop keeps nothing of its own.
class MenuShop : public IMenu {
    VELLORA_FIELDS(MenuShop);
    VELLORA_FIELD(std::vector<ShopConsumable>, ConsumableItems);
    VELLORA_FIELD(std::vector<ShopPowerup>, PowerupItems);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Back);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Powerups);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, FreeCoinGems);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Coins);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Gems);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CoinAmount);
    VELLORA_FIELD(engine::Ref<engine::UIText>, GemAmount);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PowerupScroll);
    VELLORA_FIELD(engine::Ref<engine::UIScrollArea>, ShopArea);

public:
    using ItemType = ShopItemType;

    // The price of each level of an upgrade; empty for anything that is not an upgrade.
    static std::span<const int> UpgradePrices(ItemType itemType);
    // The upgrade's current level, 0 for anything else.
    static int UpgradeLevel(ItemType itemType);
    // The coin price of a consumable or a mystery card; 0 for anything else.
    static int ConsumablePrice(ItemType itemType);
    // The owned count of a consumable; 0 for anything else.
    static int ConsumableCount(ItemType itemType);

    void Start() override;
    void Update() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void PurchaseItem(ItemType itemType);
    bool CanAfford(bool coinNotGem, float price);
    void NoCoinsOnClick();
    void CoinsOnClick() { CoinsOnClick("Shop Screen"); }
    void CoinsOnClick(const std::string& screenFrom);
    void GemsOnClick() { GemsOnClick("Shop Screen"); }
    void GemsOnClick(const std::string& screenFrom);
    void UpdateCoinGem();
    void BackButtonOnClick();
    void PowerupsOnClick();
    void FreeCoinGemsOnClick();
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    bool IsAnimating() const { return m_Animating; }

private:
    void BuyConsumable(ItemType itemType);
    void BuyUpgrade(ItemType itemType);

    bool m_Animating = false;
    // Made on first use and kept.
    std::function<void(ZKMsgBoxResponse)> noCoinsAnswer;
    std::function<void()> finishHide;
    // The totals last written, so the texts change only when a total does.
    screenparts::WalletTexts wallet;
};
