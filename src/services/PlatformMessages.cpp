/*
 * Checks messages from the platform side against a fixed table of object and method names before
 * they reach the scene. Deliver asks IsRoute first, so a pair outside the table never gets to
 * SendMessage; for a listed pair the caller receives SendMessage's own result.
 */
#include "services/PlatformMessages.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {
// Names are compared letter for letter, so the spelling here must stay equal to the receiver's.
// The array size must match the number of rows: a larger size would add empty pairs, and IsRoute
// would then accept two empty names.
constexpr std::array<PlatformMessages::Route, 10> kRoutes{{
    {"ZKPushNotificationManager", "OnPushNotificationIDRecieved"},
    {"ZKPushNotificationManager", "OnIOSPushNotificationTokenRecieved"},
    {"ZKGameCenterLink", "ReceivedAccessToken"},
    {"ZKGameCenterLink", "ReceivedId"},
    {"ZKGameCenterLink", "ReceivedName"},
    {"ZKGameCenterLink", "ReceivedFriends"},
    {"ZKMsgBox", "ShowOkDialogFromExternalRequest"},
    {"ZKDialogBox", "YesNoCallback"},
    {"GameAudio", "MuteForVideo"},
    {"GameAudio", "ResumeFromVideo"},
}};
}  // namespace

std::span<const PlatformMessages::Route> PlatformMessages::Routes() { return kRoutes; }

// Both names must match within one row: "GameAudio" with "ReceivedId" is refused although each
// appears in the table.
bool PlatformMessages::IsRoute(std::string_view object, std::string_view method) {
    for (const Route& route : kRoutes) {
        if (route.object == object && route.method == method) return true;
    }
    return false;
}

bool PlatformMessages::Deliver(std::string_view object, std::string_view method, std::string_view text) {
    if (!IsRoute(object, method)) {
        engine::Log::Warning("PlatformMessages: no route to " + std::string(object) + "." + std::string(method));
        return false;
    }
    // The text may be a token or an account id, so the engine's own line names the pair only.
    return engine::World::Get().SendMessage(object, method, text);
}
