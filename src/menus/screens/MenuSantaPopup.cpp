/*
 * Fills in the present count and the days left on each opening, and keeps its own showing flag so
 * that PopupHide does nothing unless the popup is up.
 */
#include "menus/screens/MenuSantaPopup.h"

#include <string>

#include "foundation/state/GameData.h"
#include "menus/screens/ScreenParts.h"
#include "progression/TokenCounters.h"

void MenuSantaPopup::Show() {
    ScalingPopup::Show();
    isShowing = true;
    const SantaToken* santa = SantaToken::Instance;
    const int current = santa != nullptr ? santa->CurrentTokens() : 0;
    // Without a token instance the text keeps its form, reading 0 over the fixed maximum.
    const int most = santa != nullptr ? santa->MaxTokens() : tokenkinds::SantaToken::kMaxTokens;
    screenparts::SetTextPair(BoxAmountFront, BoxAmountBack, std::to_string(current) + "/" + std::to_string(most));
    screenparts::SetTextPair(TimeRemainFront, TimeRemainBack, "ONLY " + std::to_string(GameData::DaysRemainOfChristmas()) + " DAYS REMAINING!");
}

void MenuSantaPopup::PopupHide() {
    if (isShowing) BackButtonOnClick();
}

void MenuSantaPopup::Closed() {
    isShowing = false;
    ScalingPopup::Closed();
}
