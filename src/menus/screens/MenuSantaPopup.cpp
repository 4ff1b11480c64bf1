#include "menus/screens/MenuSantaPopup.h"

#include <string>

#include "foundation/state/GameData.h"
#include "progression/TokenCounters.h"

namespace {

void SetPair(const engine::Ref<engine::UIText>& front, const engine::Ref<engine::UIText>& back, const std::string& text) {
    if (engine::UIText* t = front.Get()) t->SetText(text);
    if (engine::UIText* t = back.Get()) t->SetText(text);
}

}  // namespace

void MenuSantaPopup::Show() {
    ScalingPopup::Show();
    isShowing = true;
    const SantaToken* santa = SantaToken::Instance;
    const int current = santa != nullptr ? santa->CurrentTokens() : 0;
    const int most = santa != nullptr ? santa->MaxTokens() : tokenkinds::SantaToken::kMaxTokens;
    SetPair(BoxAmountFront, BoxAmountBack, std::to_string(current) + "/" + std::to_string(most));
    SetPair(TimeRemainFront, TimeRemainBack, "ONLY " + std::to_string(GameData::DaysRemainOfChristmas()) + " DAYS REMAINING!");
}

void MenuSantaPopup::PopupHide() {
    if (isShowing) BackButtonOnClick();
}

void MenuSantaPopup::Closed() {
    isShowing = false;
    ScalingPopup::Closed();
}
