/*
 * Relays the button's click to onTouchUpInside while enabled; a nonzero token_ marks a live
 * subscription, so repeated enabling adds no second one.
 */
#include "menus/widgets/ButtonEventHandler.h"

#include "engine/ui/UIButton.h"

void ButtonEventHandler::OnEnable() {
    engine::UIButton* button = GetComponent<engine::UIButton>();
    if (button == nullptr || token_ != 0) return;
    token_ = button->Clicked().Add(this, [this] { OnClick(); });
}

void ButtonEventHandler::OnDisable() {
    if (token_ == 0) return;
    if (engine::UIButton* button = GetComponent<engine::UIButton>()) button->Clicked().Remove(token_);
    token_ = 0;
}

void ButtonEventHandler::OnTouchUpInside() {
    // Subscribers receive a null args pointer and must not dereference it.
    if (!onTouchUpInside.Empty()) onTouchUpInside(this, nullptr);
}
