/*
 * Runs each bridge call through a fixed sequence: record it, throw a configured failure, perform
 * the desktop action, then return the configured or default answer. Calls, answers and failures
 * are static and keyed by method name alone, so the target and class do not affect the outcome.
 */
#include "services/AndroidSide.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "services/MailLink.h"
#include "services/Platform.h"
#include "services/PlatformMessages.h"
#include "services/PluginInterface.h"
#include "services/StoreLink.h"

namespace {
const std::string& Arg(const AndroidSide::Call& call, std::size_t i) {
    // Static, so the reference returned for a missing argument stays valid; the caller reads it as
    // empty text.
    static const std::string none;
    return i < call.args.size() ? call.args[i] : none;
}
}  // namespace

std::string AndroidSide::Invoke(Target target, const std::string& method, const std::vector<std::string>& args,
                                const std::string& javaClass) {
    // Recorded before the failure check, so a call that throws still appears in Calls().
    calls_.push_back({target, javaClass, method, args});
    const Call& call = calls_.back();
    if (auto failure = failures_.find(method); failure != failures_.end()) throw AndroidSideError(failure->second);
    DesktopAction(call);
    // Looked up after the action, so configuring an answer replaces the returned text but does not
    // stop a page or mail link from opening.
    if (auto answer = answers_.find(method); answer != answers_.end()) return answer->second;
    return DefaultAnswer(call);
}

// Truth values travel as the words "true" and "false"; a method not named here answers with empty
// text.
std::string AndroidSide::DefaultAnswer(const Call& call) {
    if (call.method == "getAppVersion") return engine::Application::Version();
    if (call.method == "isOnline") return Platform::InternetReachable() ? "true" : "false";
    if (call.method == "isAndroidFourPointThree") return "false";
    if (call.method == "getHouseAdManager") return "houseAdManager";
    return {};
}

void AndroidSide::DesktopAction(const Call& call) {
    const std::string& m = call.method;
    if (m == "showRate") {
        StoreLink::Open(StoreLink::OwnPackageId());
    } else if (m == "showMoreGamesInMarketPlace") {
        const std::string page = PluginInterface::GetKey("Store/MoreGamesPage");
        if (!page.empty()) Platform::OpenURL(page);
    } else if (m == "showAppLinkInMarketPlace" || m == "showAppLinkInMarketPlaceWithReferral") {
        StoreLink::Open(Arg(call, 0));
    } else if (m == "openEmail") {
        // Arguments are address, subject and body in that order; a refused address opens nothing.
        if (auto link = MailLink::Build(Arg(call, 0), Arg(call, 1), Arg(call, 2))) Platform::OpenURL(*link);
    } else if (m == "pushNotificationsInitialize" && pushToken_) {
        // Delivered from within Invoke, before the caller has its answer.
        PlatformMessages::Deliver("ZKPushNotificationManager", "OnPushNotificationIDRecieved", *pushToken_);
    }
}

void AndroidSide::Reset() {
    calls_.clear();
    answers_.clear();
    failures_.clear();
    pushToken_.reset();
}
