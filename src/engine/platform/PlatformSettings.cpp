/*
 * Loads the platform settings from JSON the first time Get is called and keeps that one result
 * until the process ends, so later edits to the file go unseen. Read fills in defaults for absent
 * keys.
 */
#include "engine/platform/PlatformSettings.h"

#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

PlatformSettings Read() {
    PlatformSettings settings;
    try {
        const std::optional<nlohmann::json> json = Resources::LoadJson("settings/platform");
        if (!json) {
            Log::Warning("platform settings: resources/settings/platform.json is missing");
            return settings;
        }
        settings.storePageBase = json->value("storePageBase", std::string());
        // A "reachabilityProbe" that is no object is passed over, leaving host empty and port 0,
        // whereas a text under "port" throws and drops storePageBase as well.
        if (auto probe = json->find("reachabilityProbe"); probe != json->end() && probe->is_object()) {
            settings.probeHost = probe->value("host", std::string());
            settings.probePort = probe->value("port", 0);
            settings.probeTimeoutSeconds = probe->value("timeoutSeconds", settings.probeTimeoutSeconds);
        }
    } catch (const std::exception& e) {
        // A value of the wrong kind: the file is unusable as a whole.
        Log::Error(std::string("platform settings: ") + e.what());
        return PlatformSettings{};
    }
    return settings;
}

}  // namespace

const PlatformSettings& PlatformSettings::Get() {
    static const PlatformSettings settings = Read();
    return settings;
}

}  // namespace engine
