#pragma once

#include <chrono>
#include <string>

namespace engine {

// Facts about the system the game runs on, for support mails and services.
class SystemInfo {
public:
    // The system's own description: its distribution's name where it gives one, then the
    // kernel and machine ("Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64").
    static const std::string& OperatingSystem();
    // How far local time is ahead of UTC now (negative west of Greenwich), by the clock's now.
    static std::chrono::minutes UtcOffset();
};

}  // namespace engine
