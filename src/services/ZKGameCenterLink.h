#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps what the game service reports from the platform side about the player's sign-in; its
// requests to the service go to the game-service stand-in and change nothing in the game.
class ZKGameCenterLink : public engine::Behaviour {
public:
    // Leaderboard identifiers from the "Keys" resource; read by nothing.
    static std::string LEADERBOARD_SCORE();
    static std::string LEADERBOARD_DIST();

    // Made on first use on an object named "ZKGameCenterLink", where the platform side finds it.
    static ZKGameCenterLink* Instance();

    void Start() override;
    void OnDestroy() override;

    void SignIn();
    void ShowLeaderboards();
    void ShowAchievements();
    void SendAchievement(float progress, const std::string& achievement);
    void SendScore(long long score, const std::string& leaderboard);
    void CheckForIds();
    bool IsSignedIn() const { return false; }
    static bool HasSignedIn() { return hasSignedIn; }

    // From the platform side. The token and the id are personal, so no log line holds them.
    void ReceivedAccessToken(std::string_view token);
    void ReceivedId(std::string_view id);
    void ReceivedName(std::string_view name);
    void ReceivedFriends(std::string_view friends);

    static inline bool hasSignedIn = false;
    std::string AccessToken;
    std::string GameCenterId;
    std::string ProfileName;
    std::string ProfileImageURL;

private:
    static inline engine::Ref<ZKGameCenterLink> m_Instance;
};
