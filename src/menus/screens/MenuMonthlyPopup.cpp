/*
 * Adds a version label and a second closing button to the scaling popup; the label is read again
 * at each showing and stays blank when no version can be had.
 */
#include "menus/screens/MenuMonthlyPopup.h"

#include <exception>

#include "engine/log/Log.h"
#include "menus/screens/ScreenParts.h"
#include "services/ZKRatingsManager.h"

void MenuMonthlyPopup::Start() {
    ScalingPopup::Start();
    screenparts::OnClick(this, LetsGoButton, &MenuMonthlyPopup::LetsGoButtonOnClick);
}

void MenuMonthlyPopup::Show() {
    ScalingPopup::Show();
    if (engine::UIText* text = Version.Get()) {
        const std::string version = ReadVersion();
        // An empty version clears the label instead of leaving a bare "V"; "1.2" shows as "V1.2".
        text->SetText(version.empty() ? std::string() : "V" + version);
    }
}

std::string MenuMonthlyPopup::ReadVersion() {
    // A popup that cannot learn the version still opens and closes; it just shows none.
    try {
        if (ZKRatingsManager* ratings = ZKRatingsManager::Manager()) return ratings->GetVersion();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("MenuMonthlyPopup: no version to show: ") + e.what());
    }
    return {};
}
