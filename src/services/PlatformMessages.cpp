#include "services/PlatformMessages.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "menus/ZKMsgBox.h"

namespace {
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

// The message box takes its two platform calls from the program only, not as scene messages, so
// they are handed to it here; false when the box or the dialog is not in the scene.
bool DeliverToMessageBox(std::string_view object, std::string_view method, std::string_view text) {
    if (object == "ZKMsgBox" && method == "ShowOkDialogFromExternalRequest") {
        ZKMsgBox* box = ZKMsgBox::Instance();
        if (box) box->ShowOkDialogFromExternalRequest(text);
        return box != nullptr;
    }
    engine::GameObject* holder = engine::World::Get().Find(std::string(object));
    ZKDialogBox* dialog = holder ? holder->GetComponent<ZKDialogBox>() : nullptr;
    if (dialog) dialog->YesNoCallback(text);
    return dialog != nullptr;
}
}  // namespace

std::span<const PlatformMessages::Route> PlatformMessages::Routes() { return kRoutes; }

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
    if (object == "ZKMsgBox" || object == "ZKDialogBox") return DeliverToMessageBox(object, method, text);
    // The text may be a token or an account id, so the engine's own line names the pair only.
    return engine::World::Get().SendMessage(object, method, text);
}
