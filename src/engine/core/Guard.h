#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Component;

// Where the engine calls game code (behaviour callbacks, event subscribers, tween completions,
// frame hooks, routines, UI handlers, the GUI pass), a throw must not end the game: it is logged
// with the handler's object and type and the engine goes on with the next handler. The same
// failure of the same handler is logged once, so a handler that throws every frame does not
// flood the log.
class Guard {
public:
    // Runs `fn` for `handler` (its object names the log line); false when it threw.
    template <class Fn>
    static bool Run(std::string_view place, const Component* handler, Fn&& fn) noexcept {
        try {
            fn();
            return true;
        } catch (...) {
            ReportCurrent(place, handler);
            return false;
        }
    }
    // The same for a handler that is not a component: `object` names what it acts for, if
    // anything, and `type` is the handler's own type.
    template <class Fn>
    static bool Run(std::string_view place, std::string_view object, const std::type_info& type, Fn&& fn) noexcept {
        try {
            fn();
            return true;
        } catch (...) {
            ReportCurrent(place, object, TypeName(type));
            return false;
        }
    }

    // Logs the exception being handled; only inside a catch block.
    static void ReportCurrent(std::string_view place, const Component* handler) noexcept;
    static void ReportCurrent(std::string_view place, std::string_view object, std::string_view type) noexcept;

    // The readable name of a type ("ns::Name").
    static std::string TypeName(const std::type_info& type);
    // A component's own (most derived) type.
    static std::string TypeOf(const Component& component);

    // Forgets which failures were logged (an engine reset starts afresh).
    static void ForgetReported();
};

}  // namespace engine
