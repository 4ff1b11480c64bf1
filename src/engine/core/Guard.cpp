#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Failures already logged, by a hash of their line. Bounded: a game that fails in more ways
// than this starts logging them again rather than growing the set.
constexpr std::size_t kRememberedFailures = 512;

std::unordered_set<std::size_t>& Reported() {
    static std::unordered_set<std::size_t> reported;
    return reported;
}

std::string Describe(std::string_view place, std::string_view object, std::string_view type) {
    std::string line(place);
    if (!object.empty()) {
        line += " of '";
        line += object;
        line += "'";
    }
    if (!type.empty()) {
        line += " (";
        line += type;
        line += ")";
    }
    return line;
}

// What was thrown: its type and message, or a note that it was not a std::exception.
std::string WhatWasThrown() {
    try {
        throw;
    } catch (const std::exception& e) {
        return Guard::TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

void Guard::ReportCurrent(std::string_view place, const Component* handler) noexcept {
    if (!handler) {
        ReportCurrent(place, "", "");
        return;
    }
    try {
        ReportCurrent(place, handler->gameObject() ? std::string_view(handler->Name()) : std::string_view("none"),
                      TypeOf(*handler));
    } catch (...) {
        // Only the log line could not be built; the failure itself has been contained.
    }
}

void Guard::ReportCurrent(std::string_view place, std::string_view object, std::string_view type) noexcept {
    try {
        const std::string line = Describe(place, object, type) + " threw " + WhatWasThrown();
        auto& reported = Reported();
        if (reported.size() >= kRememberedFailures) reported.clear();
        if (!reported.insert(std::hash<std::string>{}(line)).second) return;
        Log::Exception(line);
    } catch (...) {
        // Out of memory while reporting: nothing more can be said.
    }
}

std::string Guard::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string Guard::TypeOf(const Component& component) { return TypeName(typeid(component)); }

void Guard::ForgetReported() { Reported().clear(); }

}  // namespace engine
