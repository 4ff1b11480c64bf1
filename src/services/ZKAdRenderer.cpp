/*
 * Wires a tile's click, using clickItem when the scene sets one and otherwise the button on the
 * same object, and shows an advert's picture if it is already loaded when SetAdvert is called.
 */
#include "services/ZKAdRenderer.h"

#include "services/HouseAdImage.h"
#include "services/StoreLink.h"

void ZKAdRenderer::Start() {
    engine::UIButton* button = clickItem ? clickItem.Get() : GetComponent<engine::UIButton>();
    if (button) button->Clicked().Add(this, [this] { Click(); });
}

void ZKAdRenderer::SetAdvert(std::shared_ptr<ZKHouseAd> newadvert) {
    advert = std::move(newadvert);
    if (advert && advert->image) HouseAdImage::PutOn(gameObject(), advert->image);
}

void ZKAdRenderer::Click() {
    if (!advert) StoreLink::Open(defaultLocationAndroid);
}
