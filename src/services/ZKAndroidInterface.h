#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// The game's calls on the running Android activity and on the publisher's house-advert manager:
// store links, notifications, e-mail, the version and the online test. On the desktop they
// reach the Android-side stand-in (AndroidSide).
class ZKAndroidInterface : public engine::Behaviour {
public:
    // The class-name suffix of the engine's player activity, from the "Keys" resource.
    static std::string activityID();
    static constexpr const char* AndroidPackageName = "com.solvannegames.activities";

    static bool isOnline();
    // The running activity, as the Android side names it.
    static std::string GetMainActivity();
    static void RateGame(const std::string& name, const std::string& package);
    static bool IsAndroid4p3();
    static std::string CallMainActivityFunction(const std::string& functionName);
    static std::string CallMainActivityFunction(const std::string& functionName, const std::vector<std::string>& parameters);

    class HouseAds {
    public:
        static void CheckManagerLoaded();
        static void ShowMoreGamesInMarketPlace();
        static void ShowAppLinkInMarketPlace(const std::string& packageName);
        static void ShowAppLinkInMarketPlaceWithReferral(const std::string& packageName, const std::string& referralAppName,
                                                         const std::string& adSlotName);
        // Fetched again before every use.
        static inline std::string houseAdManager;
    };

    class Notification {
    public:
        static void StartNotification(long long time, const std::string& title, const std::string& contents, int offset);
        static void ClearNotifications();
        static void OpenEmail(const std::string& sendTo, const std::string& subject, const std::string& contents);
        static std::string GetNotificationString();
        static std::string GetVersion();
    };

    class PushNotifications {
    public:
        static void Initialize();
    };
};
