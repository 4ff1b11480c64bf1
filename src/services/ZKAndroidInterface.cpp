/*
 * Turns typed calls into a method name and a list of text arguments for AndroidSide::Invoke, and
 * turns text answers back where a result is needed. Activity and Manager choose which Android
 * object receives the call. The house-advert calls first ask the activity for its manager and then
 * address that manager.
 */
#include "services/ZKAndroidInterface.h"

#include "services/AndroidSide.h"
#include "services/PluginInterface.h"

namespace {
using Target = AndroidSide::Target;

// Method names are plain strings matched on the Android side, so a misspelt one still compiles
// here.
std::string Activity(const std::string& method, const std::vector<std::string>& args = {}) {
    return AndroidSide::Invoke(Target::Activity, method, args);
}

// The receiver is picked by the target value; the text kept in houseAdManager is not passed along.
std::string Manager(const std::string& method, const std::vector<std::string>& args = {}) {
    return AndroidSide::Invoke(Target::HouseAdManager, method, args);
}
}  // namespace

std::string ZKAndroidInterface::activityID() { return PluginInterface::GetKey("BaseLibrary/ActivityID"); }

// The answer arrives as text and must be exactly "true"; an empty answer or "True" counts as
// offline.
bool ZKAndroidInterface::isOnline() { return Activity("isOnline") == "true"; }

// Joins the fixed package and the configured suffix with a dot: a suffix of "Main" gives
// "com.solvannegames.activities.Main".
std::string ZKAndroidInterface::GetMainActivity() { return std::string(AndroidPackageName) + "." + activityID(); }

// The Android side rates this game whatever it is told, so the two texts stay here.
void ZKAndroidInterface::RateGame(const std::string&, const std::string&) { Activity("showRate"); }

bool ZKAndroidInterface::IsAndroid4p3() { return Activity("isAndroidFourPointThree") == "true"; }

std::string ZKAndroidInterface::CallMainActivityFunction(const std::string& functionName) { return Activity(functionName); }

std::string ZKAndroidInterface::CallMainActivityFunction(const std::string& functionName,
                                                         const std::vector<std::string>& parameters) {
    return Activity(functionName, parameters);
}

// Asks the activity again on every call, with no check for an earlier answer, so houseAdManager
// holds the latest reply.
void ZKAndroidInterface::HouseAds::CheckManagerLoaded() { houseAdManager = Activity("getHouseAdManager"); }

void ZKAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace() {
    CheckManagerLoaded();
    Manager("showMoreGamesInMarketPlace");
}

void ZKAndroidInterface::HouseAds::ShowAppLinkInMarketPlace(const std::string& packageName) {
    CheckManagerLoaded();
    Manager("showAppLinkInMarketPlace", {packageName});
}

void ZKAndroidInterface::HouseAds::ShowAppLinkInMarketPlaceWithReferral(const std::string& packageName,
                                                                        const std::string& referralAppName,
                                                                        const std::string& adSlotName) {
    CheckManagerLoaded();
    // The arguments are matched by position, so this order is part of the contract with the
    // Android method.
    Manager("showAppLinkInMarketPlaceWithReferral", {packageName, referralAppName, adSlotName});
}

void ZKAndroidInterface::Notification::StartNotification(long long time, const std::string& title,
                                                         const std::string& contents, int offset) {
    // Both numbers travel as decimal text, so a time of 5000 is sent as "5000"; no unit is
    // converted on the way.
    Activity("pushNotificationsStart", {std::to_string(time), title, contents, std::to_string(offset)});
}

void ZKAndroidInterface::Notification::ClearNotifications() { Activity("pushNotificationsClear"); }

void ZKAndroidInterface::Notification::OpenEmail(const std::string& sendTo, const std::string& subject,
                                                 const std::string& contents) {
    Activity("openEmail", {sendTo, subject, contents});
}

std::string ZKAndroidInterface::Notification::GetNotificationString() { return Activity("getNotificationString"); }

std::string ZKAndroidInterface::Notification::GetVersion() { return Activity("getAppVersion"); }

// Goes through the one-argument overload, which sends an empty argument list.
void ZKAndroidInterface::PushNotifications::Initialize() { CallMainActivityFunction("pushNotificationsInitialize"); }
