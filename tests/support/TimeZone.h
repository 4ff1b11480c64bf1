#pragma once

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace testsupport {

// Puts the process in a time zone for as long as it lives, then back. Zones are given as POSIX
// rules ("CET-1CEST,M3.5.0,M10.5.0/3"), which the C library reads without any zone files.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        if (const char* old = getenv("TZ")) old_ = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    // Central Europe: daylight-saving time from the last Sunday of March to the last of October.
    static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
    static constexpr const char* kUtc = "UTC0";

private:
    std::optional<std::string> old_;
};

}  // namespace testsupport
