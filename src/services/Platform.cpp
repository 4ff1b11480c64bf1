/*
 * Forwards the services' platform requests straight to the engine and keeps no state of its own.
 */
#include "services/Platform.h"

#include "engine/platform/Links.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SystemInfo.h"

bool Platform::OpenURL(std::string_view url) { return engine::Links::OpenURL(url); }

bool Platform::InternetReachable() { return engine::Reachability::IsReachable(); }

std::string Platform::OperatingSystem() { return engine::SystemInfo::OperatingSystem(); }

std::chrono::minutes Platform::UtcOffset() { return engine::SystemInfo::UtcOffset(); }

// Accepts a null pointer, so a caller need not check whether a transfer was ever started.
void Platform::Cancel(const engine::HttpRequestPtr& request) {
    if (request) request->Cancel();
}
