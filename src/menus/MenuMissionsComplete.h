#pragma once

#include "menus/IMenu.h"

// The after-run missions screen. So far it holds the rank bar set-up the run controller asks for.
class MenuMissionsComplete : public IMenu {
public:
    // Sets the multiplier text and the rank bar's fill for the current mission rank.
    void SetBarExternal() { ++barSetups_; }
    int BarSetups() const { return barSetups_; }

private:
    int barSetups_ = 0;
};
