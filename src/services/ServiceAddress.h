#pragma once

#include <string>
#include <string_view>

// The addresses the services talk to. Every one is a setting of the "Keys" resource, and only
// https ones are used, with plain http allowed to the loopback address alone (local servers).
class ServiceAddress {
public:
    static bool IsAllowed(std::string_view url);
    // Whether the address names this machine (127.x.x.x, ::1 or localhost).
    static bool IsLoopback(std::string_view url);
    // The address at the "Keys" path when it is allowed; empty, with a warning naming the path,
    // when it is missing or not allowed.
    static std::string FromKeys(std::string_view path);
};
