// The what's-new mark of PlayerData, kept per application version.
#include <exception>
#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "foundation/persistence/PlayerData.h"
#include "services/ZKRatingsManager.h"

namespace {

// "MonthlyPopup" and the version; none when the version cannot be had.
std::optional<std::string> MonthlyPopupKey() {
    try {
        ZKRatingsManager* manager = ZKRatingsManager::Manager();
        if (manager == nullptr) return std::nullopt;
        return std::string(PlayerData::MonthlyPopupKeyPrefix) + manager->GetVersion();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Without a version the mark reads as shown, so the popup never shows.
int PlayerData::ShownMonthlyPopup() {
    const auto key = MonthlyPopupKey();
    return key ? engine::Prefs::GetInt(*key, 0) : 1;
}

void PlayerData::SetShownMonthlyPopup(int value) {
    if (const auto key = MonthlyPopupKey()) engine::Prefs::SetInt(*key, value);
}
