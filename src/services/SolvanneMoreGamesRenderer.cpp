/*
 * Connects a tile to its advert: the manager hands over the shared object through SetAdvert,
 * enabling the tile applies the picture, and a click opens a configured link.
 */
#include "services/SolvanneMoreGamesRenderer.h"

#include "engine/log/Log.h"
#include "engine/ui/UIButton.h"
#include "services/HouseAdImage.h"
#include "services/Platform.h"
#include "services/PluginInterface.h"

void SolvanneMoreGamesRenderer::SetAdvert(std::shared_ptr<ZKHouseAd> newAdvert) {
    advert = std::move(newAdvert);
    slotName = advert ? advert->slotId : std::string{};
}

void SolvanneMoreGamesRenderer::Start() {
    if (auto* button = GetComponent<engine::UIButton>()) button->Clicked().Add(this, [this] { Click(); });
}

void SolvanneMoreGamesRenderer::OnEnable() {
    // The download fills the image in the shared advert without notifying the tile, so a picture
    // that arrives while the tile is enabled waits for the next enable.
    if (advert && advert->image) HouseAdImage::PutOn(gameObject(), advert->image);
}

void SolvanneMoreGamesRenderer::Click() {
    engine::Log::Info("MORE GAMES CLICKED");
    if (!advert) return;
    // Every tile leads to the one store page the settings name, not to the advert's own link.
    const std::string link = PluginInterface::GetKey("Store/MoreGamesStoreLink");
    if (!link.empty()) Platform::OpenURL(link);
}
