#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "services/ZKHouseAd.h"

// The house-advert tile of the results screen: a click opens this game's own store page.
class ZKAdRenderer : public engine::Behaviour {
public:
    void Start() override;
    void SetAdvert(std::shared_ptr<ZKHouseAd> newadvert);
    // With no advert set, opens the store page of defaultLocationAndroid; with one, nothing.
    void Click();

    // This game's store ids per platform, set in the scene; only the Android one is read.
    std::string defaultLocationAndroid;
    std::string defaultLocationAmazon;
    std::string defaultLocationWP8;
    std::string defaultLocationW8;
    std::string defaultLocationWeb;
    std::string defaultLocationIos;
    std::string slotName;
    // Read by nothing.
    std::string webDefault;
    std::string WP8Default;
    std::shared_ptr<ZKHouseAd> advert;
    engine::Ref<engine::UIButton> clickItem;
};
