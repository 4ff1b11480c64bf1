#pragma once

#include <span>
#include <string_view>

// Messages from the platform side (the Android activity, the native dialogs, the advert
// videos) to scene objects, by object name and method name with one text argument. Only the
// pairs of the fixed table below get through, and only from inside the program: there is no
// socket, file or other channel that feeds them.
class PlatformMessages {
public:
    struct Route {
        std::string_view object;
        std::string_view method;
    };

    // The pairs that may be reached.
    static std::span<const Route> Routes();
    static bool IsRoute(std::string_view object, std::string_view method);
    // Delivers the message when its pair is in the table and the object is in the scene; false
    // (with a warning naming the pair, never the text) otherwise.
    static bool Deliver(std::string_view object, std::string_view method, std::string_view text);
};
