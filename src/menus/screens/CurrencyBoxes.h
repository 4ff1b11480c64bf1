#pragma once

#include <functional>

#include "menus/ZKMsgBox.h"

// The boxes the shops open when the wallet is short, each offering a video for more. `answer`
// is the screen's own callback for the box: made here on first use and kept by the screen.
namespace currencyboxes {

void NoCoins(std::function<void(ZKMsgBoxResponse)>& answer);
void NoGems(std::function<void(ZKMsgBoxResponse)>& answer);

}  // namespace currencyboxes
