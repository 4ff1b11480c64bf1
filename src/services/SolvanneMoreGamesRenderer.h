#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/ZKHouseAd.h"

// One tile of the more-games page: shows its game's picture once the tile is enabled after the
// picture arrived, and opens the store page of the more-games link when clicked.
class SolvanneMoreGamesRenderer : public engine::Behaviour {
public:
    void SetAdvert(std::shared_ptr<ZKHouseAd> advert);
    void Start() override;
    void OnEnable() override;
    void Click();

    std::string slotName;
    std::shared_ptr<ZKHouseAd> advert;
};
