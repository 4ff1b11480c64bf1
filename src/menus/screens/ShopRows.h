#pragma once

#include <vector>

#include "engine/core/DeclaredFields.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"

// What the shop sells, by the number its rows carry in the scene.
enum class ShopItemType : int {
    SuperBoost = 0,
    Helmet = 1,
    BonusBlast = 2,
    Magnet = 3,
    Double_Jump = 4,
    Score_Doubler = 5,
    Glider = 6,
    MysteryCard = 7,
};

// A row whose button buys one of its item: the shop hears the purchase through PurchaseItem.
// An upgrade is bought through such a row too, one with no texts of its own that shares its
// button with the upgrade's power-up row.
struct ShopConsumable {
    VELLORA_FIELDS(ShopConsumable);
    VELLORA_FIELD(ShopItemType, itemType, ShopItemType::SuperBoost);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PriceTextFront);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PriceTextBack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, DescriptionText);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, BuyButton);
    // The owned count.
    VELLORA_FIELD(engine::Ref<engine::UIText>, itemAmount);

    engine::Event<ShopItemType> PurchaseItem;

    void SetPriceAndDescription();
    void SetAmount();
    void BuyButtonOnClick();
};

// An upgrade's level, its next price and its level pips. Its own button only refreshes it.
struct ShopPowerup {
    VELLORA_FIELDS(ShopPowerup);
    VELLORA_FIELD(ShopItemType, itemType, ShopItemType::Magnet);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PriceTextFront);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PriceTextBack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, LevelText);
    VELLORA_FIELD(engine::Ref<engine::UIText>, DurationText);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, BuyButton);
    VELLORA_FIELD(std::vector<engine::Ref<engine::UISprite>>, FullLevels);

    void SetPriceAndDescription();
    void BuyButtonOnClick() { SetPriceAndDescription(); }
};
