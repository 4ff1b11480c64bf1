/*
 * Describes the running system as text and gives the local offset from UTC. The description is put
 * together once, from os-release and uname, and then kept; the offset is worked out anew on each
 * call.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <ctime>
#include <fstream>

#include "engine/clock/Clock.h"

namespace engine {

namespace {

// PRETTY_NAME of os-release, without its quotes; empty when the system gives none.
std::string DistributionName() {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
            std::string value = line.substr(12);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            // The first file with such a line wins, even if its value is empty.
            return value;
        }
    }
    return {};
}

std::string Describe() {
    std::string kernel;
    utsname names{};
    if (::uname(&names) == 0) kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
    const std::string distribution = DistributionName();
    // Either part may be absent, and plain "Linux" stands in when both are.
    if (distribution.empty()) return kernel.empty() ? "Linux" : kernel;
    return kernel.empty() ? distribution : distribution + ", " + kernel;
}

}  // namespace

const std::string& SystemInfo::OperatingSystem() {
    static const std::string text = Describe();
    return text;
}

std::chrono::minutes SystemInfo::UtcOffset() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Now());
    std::tm local{};
    ::tzset();
    // localtime_r need not read the time zone itself, hence the tzset before it. An offset of
    // -12600 seconds becomes -210 minutes.
    if (!::localtime_r(&now, &local)) return std::chrono::minutes(0);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace engine
