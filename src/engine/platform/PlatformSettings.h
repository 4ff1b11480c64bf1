#pragma once

#include <string>

namespace engine {

// Engine-internal: the platform module's settings, read once from resources/settings/platform.json
// ("storePageBase", "reachabilityProbe": host, port, timeoutSeconds). A missing or bad file is
// logged once and leaves the values empty.
struct PlatformSettings {
    std::string storePageBase;
    std::string probeHost;
    int probePort = 0;
    double probeTimeoutSeconds = 2.0;

    static const PlatformSettings& Get();
};

}  // namespace engine
