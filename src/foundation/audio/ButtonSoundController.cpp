/*
 * Ties a button's click event to one of two click sounds while the component is enabled. A nonzero
 * token means subscribed: OnEnable will not subscribe twice, and OnDisable clears the token so
 * that the next enable can subscribe again.
 */
#include "foundation/audio/ButtonSoundController.h"

#include "foundation/audio/GameAudioController.h"

void ButtonSoundController::OnEnable() {
    if (!uiItem) uiItem = GetComponent<engine::UIButton>();
    if (!uiItem || ButtonType == BUTTON_TYPE::NONE || token_ != 0) return;
    // Remembered separately because uiItem is public and may name another button by the time
    // OnDisable removes the token.
    subscribedTo_ = uiItem;
    token_ = uiItem->Clicked().Add(this, [this] { PlayClickSound(); });
}

void ButtonSoundController::OnDisable() {
    if (token_ == 0) return;
    // The button may already be gone; its event went with it.
    if (engine::UIButton* button = subscribedTo_.Get()) button->Clicked().Remove(token_);
    token_ = 0;
    subscribedTo_.Reset();
}

void ButtonSoundController::PlayClickSound() {
    switch (ButtonType) {
        case BUTTON_TYPE::STANDARD_BUTTON: GameAudioController::PlayStandardUIClick(); break;
        case BUTTON_TYPE::BACK_BUTTON: GameAudioController::PlayBackUIClick(); break;
        case BUTTON_TYPE::NONE: break;
    }
}
