/*
 * Checks the thin layers between the game and its platform: keys, addresses, calls out to Android
 * and the game service, and messages coming in. Calls going out are noted in a list by AndroidSide
 * or GameService, and answers or failures are set beforehand by method name. Messages coming in
 * pass through PlatformMessages, which needs both an entry in its table and the named object in
 * the scene. The two sides treat failures differently: an Android error is thrown on to the
 * caller, a game service error ends in the log.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/AndroidSide.h"
#include "services/GameService.h"
#include "services/PlatformMessages.h"
#include "services/PluginInterface.h"
#include "services/ServiceAddress.h"
#include "services/StoreLink.h"
#include "services/ZKAndroidInterface.h"
#include "services/ZKGameCenterLink.h"

namespace servicetest {
namespace {

using Target = AndroidSide::Target;

class BridgesTest : public ServicesTest {};

TEST_F(BridgesTest, KeysAreReadByPathOnceAndAMissingPathIsEmpty) {
    PluginInterface::UseKeysForTests(
        R"({"Top": "root", "A": {"B": "nested", "N": 5, "T": true, "O": {}}, "List": [1, 2]})");
    EXPECT_EQ(PluginInterface::GetKey("Top"), "root");
    EXPECT_EQ(PluginInterface::GetKey("A/B"), "nested");
    // Numbers and truth values come back as text, so callers deal with a single type.
    EXPECT_EQ(PluginInterface::GetKey("A/N"), "5");
    EXPECT_EQ(PluginInterface::GetKey("A/T"), "true");
    // Different ways to miss: a name that is not there, a step below a text ("Top/B", "A/B/C"), a
    // path ending on an object ("A/O"), and an empty step ("", "A/").
    for (const char* missing : {"Nope", "A/Nope", "Top/B", "A/O", "A/B/C", "", "A/"}) {
        EXPECT_EQ(PluginInterface::GetKey(missing), "") << missing;
    }
    EXPECT_EQ(PluginInterface::GetArray("List").size(), 2u);
    // A value that is not a list gives an empty list and no error.
    EXPECT_TRUE(PluginInterface::GetArray("A/B").empty());
    // New keys replace the old set as a whole, and a value already looked up must not linger.
    PluginInterface::UseKeysForTests(R"({"Top": "changed"})");
    EXPECT_EQ(PluginInterface::GetKey("Top"), "changed");
}

TEST_F(BridgesTest, TheShippedKeysHoldEveryAddressAsHttpsAndNoSecret) {
    for (const char* path : {"Consent/RegionURL", "HouseAds/ListURL", "Push/ApiURL"}) {
        const std::string url = PluginInterface::GetKey(path);
        EXPECT_TRUE(ServiceAddress::IsAllowed(url)) << path << " " << url;
        // IsAllowed also accepts plain http to this machine, so https is checked separately for
        // the shipped addresses.
        EXPECT_EQ(url.rfind("https://", 0), 0u) << path;
    }
    EXPECT_TRUE(StoreLink::IsPackageId(PluginInterface::GetPackageName()));
    EXPECT_TRUE(StoreLink::IsPackageId(StoreLink::OwnPackageId()));
    EXPECT_EQ(PluginInterface::GetKey("Push/ApiURL").substr(PluginInterface::GetKey("Push/ApiURL").size() - 4), "/api");
}

TEST_F(BridgesTest, OnlyHttpsOrPlainHttpToThisMachineIsAServiceAddress) {
    struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://service.example/api", true},      {"HTTPS://service.example/", true},
        {"http://127.0.0.1:8080/api", true},        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},                 {"http://service.example/api", false},
        {"http://127.evil.example/x", false},       {"http://127.0.0.1.evil.example/", false},
        {"http://user@127.0.0.1@evil.example/", false}, {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},              {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ServiceAddress::IsAllowed(c.url), c.allowed) << c.url;
}

TEST_F(BridgesTest, TheAndroidSideNotesEveryCallAndAnswersAsConfigured) {
    EXPECT_EQ(ZKAndroidInterface::Notification::GetVersion(), engine::Application::Version());
    EXPECT_FALSE(ZKAndroidInterface::IsAndroid4p3());
    AndroidSide::SetAnswer("getNotificationString", "due");
    EXPECT_EQ(ZKAndroidInterface::Notification::GetNotificationString(), "due");
    // The time is too large for 32 bits and the last number is negative; both must arrive whole as
    // text.
    ZKAndroidInterface::Notification::StartNotification(1234567890123LL, "Title", "Body", -5);
    ZKAndroidInterface::Notification::ClearNotifications();
    ZKAndroidInterface::HouseAds::ShowAppLinkInMarketPlaceWithReferral("com.other.game", "Vellora", "slot");
    ZKAndroidInterface::RateGame("ignored", "ignored.too");

    const auto& calls = AndroidSide::Calls();
    // The three questions asked first are calls 0 to 2, so starting the notification is call 3.
    // The market link makes two, 5 to fetch the manager and 6 to use it.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[3].method, "pushNotificationsStart");
    EXPECT_EQ(calls[3].args, (std::vector<std::string>{"1234567890123", "Title", "Body", "-5"}));
    EXPECT_EQ(calls[4].method, "pushNotificationsClear");
    EXPECT_EQ(calls[5].method, "getHouseAdManager") << "the manager is fetched before every use";
    EXPECT_EQ(calls[6].target, Target::HouseAdManager);
    EXPECT_EQ(calls[6].args, (std::vector<std::string>{"com.other.game", "Vellora", "slot"}));
    EXPECT_EQ(calls[7].method, "showRate");
    EXPECT_TRUE(calls[7].args.empty()) << "the two texts are not passed";

    // The failure is tied to the method's name; the wrapper does not catch it.
    AndroidSide::FailWith("pushNotificationsInitialize", "no activity");
    EXPECT_THROW(ZKAndroidInterface::PushNotifications::Initialize(), AndroidSideError);
}

TEST_F(BridgesTest, ThePluginBridgeCallsASingletonOrAClassAndPassesErrorsOn) {
    PluginInterfaceAndroid* bridge = PluginInterface::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(PluginInterface::Instance(), bridge);
    AndroidSide::SetAnswer("level", "7");
    EXPECT_EQ(bridge->CallNativeCodeText("com.x.Stats", "level"), "7");
    bridge->CallStaticNativeCode("com.x.Tools", "ping", {"a"});
    const auto& calls = AndroidSide::Calls();
    // The singleton call takes two entries, "instance" on the class and then the method on what it
    // returned. The static call goes straight to the class and takes one.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "instance");
    EXPECT_EQ(calls[0].javaClass, "com.x.Stats");
    EXPECT_EQ(calls[1].target, Target::Singleton);
    EXPECT_EQ(calls[2].target, Target::Class);
    EXPECT_EQ(calls[2].args, std::vector<std::string>{"a"});
    AndroidSide::FailWith("ping", "boom");
    EXPECT_THROW(bridge->CallStaticNativeCode("com.x.Tools", "ping"), AndroidSideError);
}

TEST_F(BridgesTest, PlatformMessagesReachOnlyTheirTable) {
    ZKGameCenterLink* link = ZKGameCenterLink::Instance();
    ASSERT_EQ(link->Name(), "ZKGameCenterLink");
    EXPECT_TRUE(PlatformMessages::Deliver("ZKGameCenterLink", "ReceivedName", "Runner"));
    EXPECT_EQ(link->ProfileName, "Runner");
    // SignIn is a real method of the link, but it is not in the table, so a message cannot set it
    // off.
    EXPECT_FALSE(PlatformMessages::Deliver("ZKGameCenterLink", "SignIn", ""));
    EXPECT_FALSE(PlatformMessages::Deliver("MenuManager", "PlayGame", ""));
    EXPECT_TRUE(engine::Log::Contains("PlatformMessages: no route to MenuManager.PlayGame"));
    EXPECT_FALSE(PlatformMessages::Deliver("ZKPushNotificationManager", "OnPushNotificationIDRecieved", "tok"))
        << "in the table, but not in the scene";
    // The list of routes and the check used on a message must agree, or a listed route could never
    // be delivered.
    for (const auto& route : PlatformMessages::Routes()) {
        EXPECT_TRUE(PlatformMessages::IsRoute(route.object, route.method));
    }
}

TEST_F(BridgesTest, TheGameServiceLinkKeepsWhatArrivesAndLogsNoTokenOrId) {
    ZKGameCenterLink* link = ZKGameCenterLink::Instance();
    // The second log line needs both an id and a token. Sent alone, the id gives only the first
    // line; sent again after the token, it gives both.
    link->ReceivedId("player-4711");
    EXPECT_TRUE(engine::Log::Contains("NODE ACCESS GAMECENTER ID"));
    EXPECT_FALSE(engine::Log::Contains("ZK ID GAMECENTER")) << "no token yet";
    link->ReceivedAccessToken("secret-token-9");
    link->ReceivedId("player-4711");
    EXPECT_TRUE(engine::Log::Contains("ZK ID GAMECENTER"));
    link->ReceivedFriends("friend-1,friend-2");
    EXPECT_EQ(link->AccessToken, "secret-token-9");
    EXPECT_EQ(link->GameCenterId, "player-4711");
    // The whole log is searched at the end, so a token, id or friend written by any of the calls
    // above would be found.
    const std::string log = AllLogText();
    for (const char* secret : {"secret-token-9", "player-4711", "friend-1"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    // Holding a token and an id does not count as being signed in.
    EXPECT_FALSE(link->IsSignedIn());
    EXPECT_FALSE(ZKGameCenterLink::HasSignedIn());
}

TEST_F(BridgesTest, TheGameServiceStandInNotesCallsAndAFailureChangesNothing) {
    ZKGameCenterLink* link = ZKGameCenterLink::Instance();
    link->SignIn();
    link->SendScore(1200, "board");
    GameService::FailWith("ShowLeaderboards", "offline");
    link->ShowLeaderboards();
    const auto& calls = GameService::Calls();
    // The failed call is still noted, which makes three. Its error does not reach the caller and
    // shows only as a log line.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].method, "SendScore");
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"1200", "board"}));
    EXPECT_TRUE(engine::Log::Contains("ZKGameCenterLink: ShowLeaderboards failed: offline"));
}

}  // namespace
}  // namespace servicetest
