/*
 * Sells items for coins. A consumable row's PurchaseItem event leads to PurchaseItem, which hands
 * the type to BuyConsumable or BuyUpgrade, or deals with the mystery card itself. Each path asks
 * CanAfford before it lowers the balance in GameData, then raises a count or level there and
 * copies it to PlayerData, which is saved once at the end. CanAfford is a question with a side
 * effect: on a shortfall it also opens a way to more currency.
 */
#include "menus/screens/MenuShop.h"

#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/screens/CurrencyBoxes.h"
#include "menus/screens/ScreenParts.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "services/ZKConsentForm.h"

namespace {

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

}  // namespace

// Entry n is the price of going from level n to level n + 1. The span views PlayerData's table and
// owns nothing. An item without a table gets an empty span, which BuyUpgrade's range test turns
// away: length 0 makes even level 0 greater than length - 1.
std::span<const int> MenuShop::UpgradePrices(ItemType itemType) {
    switch (itemType) {
        case ItemType::Magnet:
            return PlayerData::MagnetPrices;
        case ItemType::Double_Jump:
            return PlayerData::DoubleJumpPrices;
        case ItemType::Score_Doubler:
            return PlayerData::ScoreDoublerPrices;
        case ItemType::Glider:
            return PlayerData::GliderPrices;
        default:
            return {};
    }
}

int MenuShop::UpgradeLevel(ItemType itemType) {
    switch (itemType) {
        case ItemType::Magnet:
            return GameData::MagnetLevel;
        case ItemType::Double_Jump:
            return GameData::DoubleJumpLevel;
        case ItemType::Score_Doubler:
            return GameData::ScoreDoublerLevel;
        case ItemType::Glider:
            return GameData::GliderLevel;
        default:
            return 0;
    }
}

int MenuShop::ConsumablePrice(ItemType itemType) {
    switch (itemType) {
        case ItemType::SuperBoost:
            return PlayerData::SuperBoostPrice;
        case ItemType::Helmet:
            return PlayerData::HelmetPrice;
        case ItemType::BonusBlast:
            return PlayerData::DeathRockePrice;
        case ItemType::MysteryCard:
            return PlayerData::MysteryCardPrice;
        default:
            return 0;
    }
}

int MenuShop::ConsumableCount(ItemType itemType) {
    switch (itemType) {
        case ItemType::BonusBlast:
            return GameData::DeathRocketQuantity();
        case ItemType::Helmet:
            return GameData::HelmetQuantity();
        case ItemType::SuperBoost:
            return GameData::SuperBoostQuantity();
        default:
            return 0;
    }
}

void MenuShop::Start() {
    screenparts::OnClick(this, Back, &MenuShop::BackButtonOnClick);
    screenparts::OnClick(this, Powerups, &MenuShop::PowerupsOnClick);
    screenparts::OnClick(this, FreeCoinGems, &MenuShop::FreeCoinGemsOnClick);
    // The cast picks the overload without arguments, as the bare name would fit two methods.
    screenparts::OnClick(this, Coins, static_cast<void (MenuShop::*)()>(&MenuShop::CoinsOnClick));
    screenparts::OnClick(this, Gems, static_cast<void (MenuShop::*)()>(&MenuShop::GemsOnClick));
    // Consumable rows first: an upgrade's buying row and its power-up row share a button, and
    // the purchase must be made before the power-up row shows the new level.
    for (std::size_t i = 0; i < ConsumableItems.size(); ++i) {
        ShopConsumable& row = ConsumableItems[i];
        // The handler keeps the index and finds the row again on each click, so it holds no
        // pointer that a change of the vector could invalidate.
        if (engine::UIButton* b = row.BuyButton.Get())
            b->Clicked().Add(this, [this, i]() { ConsumableItems[i].BuyButtonOnClick(); });
        row.PurchaseItem.Add(this, [this](ItemType itemType) { PurchaseItem(itemType); });
        row.SetPriceAndDescription();
    }
    for (std::size_t i = 0; i < PowerupItems.size(); ++i) {
        ShopPowerup& row = PowerupItems[i];
        if (engine::UIButton* b = row.BuyButton.Get())
            b->Clicked().Add(this, [this, i]() { PowerupItems[i].BuyButtonOnClick(); });
        row.SetPriceAndDescription();
    }
}

void MenuShop::Show() {
    IMenu::Show();
    if (IsActiveAndEnabled()) UpdateCoinGem();
    // Counts can change between openings, so they are written again here, while Start writes
    // prices and descriptions.
    for (ShopConsumable& row : ConsumableItems) row.SetAmount();
    if (engine::UIScrollArea* area = ShopArea.Get()) area->SetValue(0.0f);
}

void MenuShop::Update() { UpdateCoinGem(); }

void MenuShop::UpdateCoinGem() { wallet.Update(CoinAmount, GemAmount); }

void MenuShop::PurchaseItem(ItemType itemType) {
    switch (itemType) {
        case ItemType::SuperBoost:
        case ItemType::Helmet:
        case ItemType::BonusBlast:
            BuyConsumable(itemType);
            break;
        case ItemType::Magnet:
        case ItemType::Double_Jump:
        case ItemType::Score_Doubler:
        case ItemType::Glider:
            BuyUpgrade(itemType);
            break;
        case ItemType::MysteryCard:
            // The lowered balance reaches PlayerData before the card menu opens. The shared line
            // after the switch copies the balance again, so a change made while the menu was being
            // opened is taken up too.
            if (CanAfford(true, static_cast<float>(PlayerData::MysteryCardPrice))) {
                GameData::SetCoinsToSpend(GameData::localCoinsToSpend - PlayerData::MysteryCardPrice);
                PlayerData::SetCoins(GameData::localCoinsToSpend);
                if (NMenuManager* menus = Menus()) menus->DisplayMenuMysteryCard();
            }
            break;
    }
    PlayerData::SetCoins(GameData::localCoinsToSpend);
    // One flush for the count or level and the coins it cost, so neither is kept without the other.
    PlayerData::SaveAll();
    UpdateCoinGem();
}

// Takes the coins from GameData and adds one to the count in both GameData and PlayerData; the
// caller copies the balance and saves. PurchaseItem sends only three types here, so the default
// case stands for BonusBlast.
void MenuShop::BuyConsumable(ItemType itemType) {
    const int price = ConsumablePrice(itemType);
    if (!CanAfford(true, static_cast<float>(price))) return;
    GameData::SetCoinsToSpend(GameData::localCoinsToSpend - price);
    switch (itemType) {
        case ItemType::SuperBoost:
            GameData::SetSuperBoostQuantity(GameData::SuperBoostQuantity() + 1);
            PlayerData::SetSuperBoost(GameData::SuperBoostQuantity());
            break;
        case ItemType::Helmet:
            GameData::SetHelmetQuantity(GameData::HelmetQuantity() + 1);
            PlayerData::SetHelmet(GameData::HelmetQuantity());
            break;
        default:
            GameData::SetDeathRocketQuantity(GameData::DeathRocketQuantity() + 1);
            PlayerData::SetDeathRocket(GameData::DeathRocketQuantity());
            break;
    }
    Mission::AddProgressToMissions(MissionType::PurchaseAnItem, 1.0f);
    Achievements::AddProgressToAchievements(AchievementType::BuyConsumable, 1.0f);
}

void MenuShop::BuyUpgrade(ItemType itemType) {
    const std::span<const int> prices = UpgradePrices(itemType);
    int level = UpgradeLevel(itemType);
    const int length = static_cast<int>(prices.size());
    // The range test comes before the price is read and before CanAfford, so a fully upgraded item
    // neither reads past the table nor brings up the prompt about coins. With seven prices, level
    // 6 still pays prices[6] and becomes 7; at 7 the test 7 > 6 ends the method.
    if (level < 0 || level > length - 1 || !CanAfford(true, static_cast<float>(prices[level]))) return;
    GameData::SetCoinsToSpend(GameData::localCoinsToSpend - prices[level]);
    ++level;
    switch (itemType) {
        case ItemType::Magnet:
            GameData::MagnetLevel = level;
            PlayerData::SetMagnet(level);
            break;
        case ItemType::Double_Jump:
            GameData::DoubleJumpLevel = level;
            PlayerData::SetDoubleJump(level);
            break;
        case ItemType::Score_Doubler:
            GameData::ScoreDoublerLevel = level;
            PlayerData::SetScoreDoubler(level);
            break;
        default:
            GameData::GliderLevel = level;
            PlayerData::SetGlider(level);
            break;
    }
    Mission::AddProgressToMissions(MissionType::PurchaseAnItem, 1.0f);
    // The level equals the number of prices only once the last one is paid, so the achievement
    // counts finished upgrades, not single steps.
    if (level == length) Achievements::AddProgressToAchievements(AchievementType::UpgradePowerup, 1.0f);
}

// A price equal to the balance passes: 500 coins buy an item at 500. On a shortfall the coin side
// brings up the no-coins prompt and the gem side opens the gem shop, so a caller that gets false
// has only to return.
bool MenuShop::CanAfford(bool coinNotGem, float price) {
    if (coinNotGem) {
        if (price <= static_cast<float>(GameData::localCoinsToSpend)) return true;
        NoCoinsOnClick();
        return false;
    }
    if (price <= static_cast<float>(GameData::GemsToSpend)) return true;
    GemsOnClick();
    return false;
}

void MenuShop::NoCoinsOnClick() { currencyboxes::NoCoins(noCoinsAnswer); }

void MenuShop::CoinsOnClick(const std::string& screenFrom) {
    if (NMenuManager* menus = Menus())
        menus->DisplayShopMenu(NMenuManager::coin, screenFrom, [this]() { UpdateCoinGem(); });
}

void MenuShop::GemsOnClick(const std::string& screenFrom) {
    if (NMenuManager* menus = Menus())
        menus->DisplayShopMenu(NMenuManager::gem, screenFrom, [this]() { UpdateCoinGem(); });
}

void MenuShop::PowerupsOnClick() { screenparts::SetActive(PowerupScroll, true); }

void MenuShop::FreeCoinGemsOnClick() {
    if (m_Animating) return;
    if (NMenuManager* menus = Menus()) menus->DisplayFreeCoinsGemsMenu();
}

void MenuShop::BackButtonOnClick() {
    if (m_Animating) return;
    GameAudioController::PlayMenuBack();
    if (!finishHide) {
        finishHide = []() {
            if (NMenuManager* menus = Menus()) menus->PopMenu();
        };
    }
    StartRoutine(AnimatedHide(finishHide));
}

void MenuShop::OnBackButtonPressed() {
    // With the consent form up, a back press must not close the shop beneath it.
    if (!ZKConsentForm::showing) BackButtonOnClick();
}

// Runs the action without waiting a frame, so closing is immediate. The action is taken by value,
// which gives the coroutine a copy of its own.
engine::Routine MenuShop::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = false;
    if (finishAction) finishAction();
    co_return;
}
