#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Component.h"

namespace ZKSharedScripts {

// The older copy of the log front end, kept with the older shared scripts: only its network
// failure log and its exception dump write anything.
class ZKDebug : public engine::Behaviour {
public:
    static void Log(std::string_view) {}
    static void LogUIAction(std::string_view) {}
    static void LogIOAction(std::string_view) {}
    static void LogNetworkAction(std::string_view) {}
    static void LogUnitTest(std::string_view) {}
    static void LogNetworkAction(std::string_view output, bool error);
    static void DumpException(const std::exception& ex);
};

}  // namespace ZKSharedScripts
