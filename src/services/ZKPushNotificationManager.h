#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// Registers the device's push token with the push service once the platform side hands it
// over, and remembers what it registered. The token is kept only as its SHA-256 digest and
// never written to the log; a registration counts only when the service answers 2xx.
class ZKPushNotificationManager : public engine::Behaviour {
public:
    static constexpr const char* KEY_PLATFORM_IOS = "I";
    static constexpr const char* KEY_PLATFORM_ANDROID = "D";
    static constexpr const char* KEY_VERSION_SAVE = "push_versionKey";
    static constexpr const char* KEY_TOKEN = "push_token";
    static constexpr const char* UID = "user_id_push";
    static constexpr const char* VERSION = "version_number_push";
    // Read by nothing.
    static inline std::string LocalNotificationText = "ZIZ TIME";
    static constexpr const char* LocalNotificationTitle = "Open";
    static constexpr const char* LocalNotificationSound = "objective_complete_short.mp3";

    // Made on first use on an object named "ZKPushNotificationManager", where the platform
    // side finds it.
    static ZKPushNotificationManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // From the platform side.
    void OnPushNotificationIDRecieved(std::string_view PushNotificationID);
    void OnIOSPushNotificationTokenRecieved() { Initialize(); }

    void Initialize();
    bool RequiresResend() const;
    void CheckForToken();
    // True when no registration was ever saved.
    bool HasPreviousToken() const;
    void SaveVersionKey();
    // The whole hours of the local offset from UTC ("5" for +05:30, "-3" for -03:30).
    static std::string GetCurrentTimezoneOffset();
    static std::string OffsetText(std::chrono::minutes offset);
    const std::string& GetCurrentUserPushToken() const { return m_PushToken; }
    static std::string GetCurrentPlatformParameter() { return KEY_PLATFORM_ANDROID; }
    engine::Routine InitializeUserToken();
    engine::Routine RemovePreviousToken();
    void ExternalInitialize(const std::string&, const std::string&) {}
    void IPhoneInitialize() {}
    void CheckForNewIOSPushToken() {}

    // The stored form of a token: its SHA-256 as lower-case hex; empty for an empty token.
    static std::string TokenDigest(std::string_view token);

    std::string m_PushToken;
    std::string m_Version;
    std::string m_Uid;
    bool m_InitializingToken = false;

private:
    static std::string ApiUrl();

    static inline engine::Ref<ZKPushNotificationManager> _Instance;
};
