/*
 * Shows three number fields and carries their values into the shared RESettings. The fields take
 * their starting values from the settings in the constructor; after that each draw compares what a
 * field returns with its setting. Only a difference is written and announced, so an idle window
 * raises no events.
 */
#include "editor/GlobalCoinSettingsWindow.h"

#include <algorithm>

#include "editor/RESettings.h"
#include "engine/render/Screen.h"

namespace RunEdit {

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : m_CoinHeightCurve("Curve Height", RESettings::CoinHeightCurve),
      m_CoinLength("Length", RESettings::CoinLength),
      m_CoinsPerSet("Coins Per Set", static_cast<float>(RESettings::CoinNumberPerSpawn)) {
    m_WindowName = "Global Coin Settings";
    const float w = static_cast<float>(engine::Screen::Width() / 2);
    const float h = static_cast<float>(engine::Screen::Height() / 2);
    m_WindowRect = {w - RESettings::CoinDialogWidth / 2.0f, h - RESettings::DialogHeight / 2.0f,
                    RESettings::CoinDialogWidth, RESettings::DialogHeight};
    m_DragAreaRect = {0.0f, 0.0f, RESettings::CoinDialogWidth - 25.0f, 28.0f};
    UpdateCloseButtonRect();
}

// For example 1 gives 2, 250 gives 100, and 7.9 gives 7, since the cast drops the fraction.
int GlobalCoinSettingsWindow::CoinsPerSetOf(float typed) {
    // Clamped before the cast, so a huge number never overflows the integer.
    return static_cast<int>(std::clamp(typed, static_cast<float>(MinCoinsPerSet), static_cast<float>(MaxCoinsPerSet)));
}

void GlobalCoinSettingsWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    const float curve = m_CoinHeightCurve.OnDraw();
    if (curve != RESettings::CoinHeightCurve) {
        // Stored before the event is raised, so listeners that read the setting get the new value.
        RESettings::CoinHeightCurve = curve;
        RESettings::OnCoinSettingsChanged.Invoke();
    }
    const float length = m_CoinLength.OnDraw();
    if (length != RESettings::CoinLength) {
        RESettings::CoinLength = length;
        RESettings::OnCoinSettingsChanged.Invoke();
    }
    const float typed = m_CoinsPerSet.OnDraw();
    const int perSet = CoinsPerSetOf(typed);
    // The field shows the number in effect, not one outside the bounds or with a fraction.
    if (static_cast<float>(perSet) != typed) m_CoinsPerSet.SetValue(static_cast<float>(perSet));
    // The bounded whole number is compared, not the typed one: with 7 in effect, typing 7.9 resets
    // the field to 7 and raises nothing.
    if (perSet != RESettings::CoinNumberPerSpawn) {
        RESettings::CoinNumberPerSpawn = perSet;
        RESettings::OnCoinSettingsChanged.Invoke();
    }
}

}  // namespace RunEdit
