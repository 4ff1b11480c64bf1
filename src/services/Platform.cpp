#include "services/Platform.h"

#if __has_include("engine/platform/Links.h")
#include "engine/platform/Links.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SystemInfo.h"
#define VELLORA_HAS_PLATFORM 1
#else
#include "engine/log/Log.h"
#include "engine/net/HttpText.h"
#endif

#if VELLORA_HAS_PLATFORM
bool Platform::OpenURL(std::string_view url) { return engine::Links::OpenURL(url); }
bool Platform::InternetReachable() { return engine::Reachability::IsReachable(); }
std::string Platform::OperatingSystem() { return engine::SystemInfo::OperatingSystem(); }
std::chrono::minutes Platform::UtcOffset() { return engine::SystemInfo::UtcOffset(); }
void Platform::Cancel(const engine::HttpRequestPtr& request) {
    if (request) request->Cancel();
}
#else
// Until the engine's platform module is in: nothing is opened and the game plays offline.
bool Platform::OpenURL(std::string_view url) {
    engine::Log::Warning("Platform: links cannot be opened yet (" + engine::EndpointOf(url) + ")");
    return false;
}
bool Platform::InternetReachable() { return false; }
std::string Platform::OperatingSystem() { return {}; }
std::chrono::minutes Platform::UtcOffset() { return std::chrono::minutes{0}; }
void Platform::Cancel(const engine::HttpRequestPtr&) {}
#endif
