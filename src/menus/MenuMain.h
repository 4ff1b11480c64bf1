#pragma once

#include "menus/IMenu.h"

// The main menu's tap-to-play: a new player's first tap gives them their starter heroine and
// board and marks the game as played, then the run starts.
class MenuMain : public IMenu {
public:
    void TapToPlayOnClick(bool isGirl);

    // The first-tap part alone, for a scene that starts its runs without this screen: nothing
    // once the game has been played.
    static void SaveFirstPlay(bool isGirl);
};
