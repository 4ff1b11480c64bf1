#pragma once

#include "editor/BaseWindow.h"
#include "editor/REGUIFloatWidget.h"

namespace RunEdit {

// Edits the editor-wide coin settings every coin set computes its points from: "Curve Height",
// "Length" and "Coins Per Set". Each setting changed raises RESettings::OnCoinSettingsChanged
// once.
class GlobalCoinSettingsWindow : public BaseWindow {
public:
    // A set of fewer coins has no arc to speak of, and more would outgrow any tile.
    static constexpr int MinCoinsPerSet = 2;
    static constexpr int MaxCoinsPerSet = 100;

    GlobalCoinSettingsWindow();
    void _DrawWindow(int index) override;

    // A value typed in "Coins Per Set" as the setting takes it: whole, within the bounds.
    static int CoinsPerSetOf(float typed);

private:
    REGUIFloatWidget m_CoinHeightCurve;
    REGUIFloatWidget m_CoinLength;
    REGUIFloatWidget m_CoinsPerSet;
};

}  // namespace RunEdit
