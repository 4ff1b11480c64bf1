#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

// What the services ask of the platform: opening a link for the player, whether the internet
// can be reached, the system's text and the UTC offset, and dropping a transfer nobody waits for.
// Every such call goes through here, so the services speak to the engine in one place.
class Platform {
public:
    // Opens the link through the engine's allow-list; false when it was refused or could not
    // be opened.
    static bool OpenURL(std::string_view url);
    static bool InternetReachable();
    static std::string OperatingSystem();
    static std::chrono::minutes UtcOffset();
    // Ends a request that is still running, keeping nothing of its reply.
    static void Cancel(const engine::HttpRequestPtr& request);
};
