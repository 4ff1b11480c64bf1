/*
 * Fills the texts of the shop's rows from the prices, counts and levels MenuShop reports.
 * Consumable rows show a price and an owned count, and pass a tap on as an event; power-up rows
 * show the price of the next level and light their pips.
 */
#include "menus/screens/ShopRows.h"

#include <string>

#include "foundation/util/ZKUtility.h"
#include "menus/screens/MenuShop.h"

namespace {

// The back text is written first and the front copies it, as the two are one label and its shadow.
void SetPrice(const engine::Ref<engine::UIText>& back, const engine::Ref<engine::UIText>& front,
              const std::string& text) {
    if (engine::UIText* t = back.Get()) t->SetText(text);
    // Without a back text there is nothing to copy, so the front takes the text directly.
    if (engine::UIText* t = front.Get()) t->SetText(back ? back->Text() : text);
}

}  // namespace

void ShopConsumable::SetPriceAndDescription() {
    SetPrice(PriceTextBack, PriceTextFront, ZKUtility::NumberWithCommas(MenuShop::ConsumablePrice(itemType)));
    SetAmount();
}

void ShopConsumable::SetAmount() {
    engine::UIText* amount = itemAmount.Get();
    if (amount == nullptr) return;
    const int count = MenuShop::ConsumableCount(itemType);
    amount->SetText(ZKUtility::NumberWithCommas(count));
    // Three digits and more are drawn smaller to stay inside the count's badge.
    amount->transform()->SetLocalScale(glm::vec3(count >= 100 ? 0.7f : 1.0f));
}

void ShopConsumable::BuyButtonOnClick() {
    PurchaseItem.Invoke(itemType);
    // Runs after the event so that the count includes what its handlers changed.
    SetAmount();
}

void ShopPowerup::SetPriceAndDescription() {
    const std::span<const int> prices = MenuShop::UpgradePrices(itemType);
    // An item without upgrade prices is shown at level 0 with the price "0".
    const int level = prices.empty() ? 0 : MenuShop::UpgradeLevel(itemType);
    std::string price = "0";
    if (!prices.empty()) {
        // The level indexes the next price: with three prices, levels 0 to 2 show prices[0] to
        // prices[2], and level 3 shows "Max".
        price =
            level >= 0 && level < static_cast<int>(prices.size()) ? ZKUtility::NumberWithCommas(prices[level]) : "Max";
    }
    SetPrice(PriceTextBack, PriceTextFront, price);
    for (std::size_t i = 0; i < FullLevels.size(); ++i) {
        // Level 2 lights pips 0 and 1 and turns the rest off.
        if (engine::UISprite* pip = FullLevels[i].Get()) pip->gameObject()->SetActive(static_cast<int>(i) < level);
    }
    if (engine::UIText* t = LevelText.Get()) t->SetText("Level " + std::to_string(level));
    if (engine::UIText* t = DurationText.Get()) t->SetText("");
}
