/*
 * Keeps one link object alive across scene loads, through which the game sends requests to the
 * game service and the platform side delivers its answers. Outgoing calls pass through Ask, which
 * turns a service failure into a log line, so callers get no result back. Answers come separately
 * through the Received methods, which store them in the link's fields. The token and the player id
 * are independent deliveries, so each handler checks whether the other has already come.
 */
#include "services/ZKGameCenterLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/util/LogText.h"
#include "services/GameService.h"
#include "services/PluginInterface.h"

std::string ZKGameCenterLink::LEADERBOARD_SCORE() { return PluginInterface::GetKey("GameService/LeaderboardScore"); }
std::string ZKGameCenterLink::LEADERBOARD_DIST() { return PluginInterface::GetKey("GameService/LeaderboardDistance"); }

ZKGameCenterLink* ZKGameCenterLink::Instance() {
    // Registered here at once, so a second call finds the same link even if Start has not run yet.
    if (!m_Instance) m_Instance = engine::GameObject::Create("ZKGameCenterLink")->AddComponent<ZKGameCenterLink>();
    return m_Instance.Get();
}

void ZKGameCenterLink::Start() {
    // The first link lives on through scene loads; the copy a reloaded scene brings goes.
    if (m_Instance && m_Instance.Get() != this) {
        // Destroys the whole object, not just the component. The return keeps the copy from
        // replacing the registered link or being marked to survive scene loads.
        engine::Destroy(gameObject());
        return;
    }
    m_Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ZKGameCenterLink::OnDestroy() {
    // A discarded copy is destroyed while the first link still lives, so only the registered link
    // may clear the reference.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

namespace {
// The game goes on whatever the service says: a failed request is only logged.
void Ask(const std::string& method, const std::vector<std::string>& args = {}) {
    try {
        // Only GameServiceError is caught here; an exception of another type would still reach the
        // caller.
        GameService::Invoke(method, args);
    } catch (const GameServiceError& e) {
        engine::Log::Warning("ZKGameCenterLink: " + method + " failed: " + e.what());
    }
}
}  // namespace

void ZKGameCenterLink::SignIn() { Ask("SignIn"); }
void ZKGameCenterLink::ShowLeaderboards() { Ask("ShowLeaderboards"); }
void ZKGameCenterLink::ShowAchievements() { Ask("ShowAchievements"); }
void ZKGameCenterLink::SendAchievement(float progress, const std::string& achievement) {
    // Arguments travel as text and by position: the value first, then the identifier.
    Ask("SendAchievement", {ToLogText(progress), achievement});
}
void ZKGameCenterLink::SendScore(long long score, const std::string& leaderboard) {
    Ask("SendScore", {ToLogText(score), leaderboard});
}
void ZKGameCenterLink::CheckForIds() { Ask("CheckForIds"); }

void ZKGameCenterLink::ReceivedAccessToken(std::string_view token) {
    AccessToken = std::string(token);
    engine::Log::Info("ZKGameCenterLink: an access token arrived");
    // With the matching check in ReceivedId, whichever of the two arrives second reports the pair,
    // so the order of arrival does not matter.
    if (!GameCenterId.empty()) engine::Log::Info("ZKGameCenterLink: the access token and the player id are both in");
}

void ZKGameCenterLink::ReceivedId(std::string_view id) {
    GameCenterId = std::string(id);
    engine::Log::Info("NODE ACCESS GAMECENTER ID received");
    if (!AccessToken.empty()) engine::Log::Info("ZK ID GAMECENTER received with the access token");
}

void ZKGameCenterLink::ReceivedName(std::string_view name) {
    engine::Log::Info("NODE ACCESS NAME GAME CENTER" + std::string(name));
    ProfileName = std::string(name);
}

void ZKGameCenterLink::ReceivedFriends(std::string_view friends) {
    // The list is other players' ids, which stay out of the log.
    engine::Log::Info("NODE RECEIVED FRIENDS GAME CENTER (" + ToLogText(friends.size()) + " characters)");
}
