/*
 * Sends the device's push token to the push service and stores what was accepted, so that a later
 * Initialize can tell whether anything changed. A token arriving from the platform starts
 * InitializeUserToken directly; Initialize starts it only when RequiresResend finds a difference.
 * The routine posts the token with platform, time zone, version and user id, and SaveVersionKey
 * runs only after a 2xx answer. The m_InitializingToken flag keeps two registrations from
 * overlapping.
 */
#include "services/ZKPushNotificationManager.h"

#include <array>

#include <openssl/evp.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/state/CurrentBundleVersion.h"
#include "foundation/util/ZKSharedScriptsDebug.h"
#include "services/AndroidSide.h"
#include "services/Platform.h"
#include "services/ServiceAddress.h"
#include "services/ZKAndroidInterface.h"
#include "services/ZKSharedScriptsPHPRequest.h"

ZKPushNotificationManager* ZKPushNotificationManager::Instance() {
    if (!_Instance) {
        engine::GameObject* holder = engine::GameObject::Create("ZKPushNotificationManager");
        _Instance = holder->AddComponent<ZKPushNotificationManager>();
    }
    return _Instance.Get();
}

void ZKPushNotificationManager::Awake() {
    // A manager placed in a scene registers itself here, so Instance does not make another. A
    // later one leaves the first in place.
    if (!_Instance) _Instance = this;
}

void ZKPushNotificationManager::OnDestroy() {
    if (_Instance.Get() == this) _Instance.Reset();
}

void ZKPushNotificationManager::OnPushNotificationIDRecieved(std::string_view PushNotificationID) {
    m_PushToken = std::string(PushNotificationID);
    // Starts without asking RequiresResend, so a token delivered again is sent again unless a
    // registration is still blocking.
    StartRoutine(InitializeUserToken());
}

void ZKPushNotificationManager::Initialize() {
    try {
        ZKAndroidInterface::PushNotifications::Initialize();
    } catch (const AndroidSideError&) {
        // Without the platform's push set-up there is simply no token to send.
    }
    if (RequiresResend()) StartRoutine(InitializeUserToken());
}

// Compares the current values with those SaveVersionKey stored. An empty user id or version means
// not known yet and does not count as a change: stored "a" against "" asks for nothing, against
// "b" it asks for a resend.
bool ZKPushNotificationManager::RequiresResend() const {
    // The store holds only the digest, so the current token is hashed for the comparison. With no
    // token now and none stored, both sides are empty and match.
    if (engine::Prefs::GetString(KEY_TOKEN, "") != TokenDigest(m_PushToken)) return true;
    if (engine::Prefs::GetString(UID, "") != m_Uid && !m_Uid.empty()) return true;
    return engine::Prefs::GetString(VERSION, "") != m_Version && !m_Version.empty();
}

void ZKPushNotificationManager::CheckForToken() {
    // Asks the platform again only while no token is held.
    if (!m_PushToken.empty()) return;
    try {
        ZKAndroidInterface::PushNotifications::Initialize();
    } catch (const AndroidSideError&) {
    }
}

bool ZKPushNotificationManager::HasPreviousToken() const {
    return engine::Prefs::GetString(KEY_VERSION_SAVE, "null") == "null";
}

void ZKPushNotificationManager::SaveVersionKey() {
    engine::Prefs::SetString(KEY_VERSION_SAVE, CurrentBundleVersion::version);
    engine::Prefs::SetString(KEY_TOKEN, TokenDigest(m_PushToken));
    // Empty values are not written, so an earlier stored version or user id survives a
    // registration made without one.
    if (!m_Version.empty()) engine::Prefs::SetString(VERSION, m_Version);
    if (!m_Uid.empty()) engine::Prefs::SetString(UID, m_Uid);
    engine::Prefs::Save();
}

std::string ZKPushNotificationManager::GetCurrentTimezoneOffset() { return OffsetText(Platform::UtcOffset()); }

std::string ZKPushNotificationManager::OffsetText(std::chrono::minutes offset) {
    // Whole hours toward zero: +05:30 is 5 and -03:30 is -3.
    return std::to_string(offset.count() / 60);
}

std::string ZKPushNotificationManager::ApiUrl() { return ServiceAddress::FromKeys("Push/ApiURL"); }

engine::Routine ZKPushNotificationManager::InitializeUserToken() {
    // RequiresResend can be true with no token in hand, for instance when a digest is stored from
    // an earlier launch; there is nothing to send then.
    if (m_PushToken.empty() || m_InitializingToken) co_return;
    // Set before the first co_await, since another start can come in while this routine is
    // suspended.
    m_InitializingToken = true;
    if (HasPreviousToken()) co_await RemovePreviousToken();
    ZKSharedScripts::ZKPHPRequest request(ApiUrl(), "user/pushToken");
    request.AddKeyValue("t", m_PushToken);
    request.AddKeyValue("p", GetCurrentPlatformParameter());
    request.AddKeyValue("c", GetCurrentTimezoneOffset());
    request.AddKeyValue("v", m_Version);
    request.AddKeyValue("u", m_Uid);
    co_await request.PerformRequest(true);
    // Blocked for the rest of the launch, as after any failed registration.
    if (request.DidErrorOccur()) co_return;
    // An HTTP refusal is tested apart from a transfer error: 204 passes, 302 and 404 do not, and
    // nothing is saved for them.
    if (request.Status() < 200 || request.Status() > 299) {
        engine::Log::Warning("ZKPushNotificationManager: user/pushToken was not accepted (HTTP " +
                             std::to_string(request.Status()) + ")");
        co_return;
    }
    SaveVersionKey();
    m_InitializingToken = false;
}

engine::Routine ZKPushNotificationManager::RemovePreviousToken() {
    ZKSharedScripts::ZKPHPRequest request(ApiUrl(), "user/removePushToken");
    request.AddKeyValue("t", m_PushToken);
    co_await request.PerformRequest(true);
    // A failure is only logged and not passed on, so the registration that awaits this routine
    // goes ahead.
    if (request.DidErrorOccur()) {
        ZKSharedScripts::ZKDebug::LogNetworkAction(
            "ZKPushNotificationManager._RemovePreviousToken Error Occured: " + request.Error(), true);
    }
}

std::string ZKPushNotificationManager::TokenDigest(std::string_view token) {
    if (token.empty()) return {};
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The digest is raw bytes, 32 for SHA-256, with the count returned in length. If hashing fails
    // the result is empty, the same as for no token.
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, then low half: the byte 0xA7 becomes "a7", so 32 bytes give 64
        // characters.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}
