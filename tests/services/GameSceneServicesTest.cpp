#include <gtest/gtest.h>

#include "ServiceServer.h"
#include "ServicesFixture.h"
#include "app/Game.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "services/AdManager.h"
#include "services/PlatformMessages.h"
#include "services/SolvanneMoreGamesManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKPHPRequest.h"
#include "services/ZKSharedScriptsPHPRequest.h"
#include "services/ZKConsentForm.h"
#include "services/ZKGameCenterLink.h"
#include "services/ZKPushNotificationManager.h"

namespace servicetest {
namespace {

// The game scene as the player gets it, with its services' addresses pointing at a local server.
class GameSceneServicesTest : public ServicesTest {
protected:
    // The keys and the components must both be in place before a test loads the scene. The server
    // is a member, so it exists before SetUp runs; if it is not running, the fatal assert makes
    // GoogleTest skip the test body, while TearDown still runs.
    void SetUp() override {
        ServicesTest::SetUp();
        app::RegisterAllComponents();
        ASSERT_TRUE(server.Running());
        PluginInterface::UseKeysForTests(R"({
            "Store": {"PackageName": "com.solvannegames.vellora"},
            "Consent": {"RegionURL": ")" + server.Url("/getconfig/pubvendors") + R"("},
            "HouseAds": {"ListURL": ")" + server.Url("/ad/68.json") + R"("},
            "Push": {"ApiURL": ")" + server.Url("/api") + R"("}})");
    }
    // Forced reachability is global state, so it is put back here for the next test.
    void TearDown() override {
        engine::Reachability::Reset();
        ServicesTest::TearDown();
    }
    // Finds shown and hidden objects alike: below the root by path, or a root by name.
    engine::GameObject* Find(const std::string& path) const {
        // Cuts at the first slash only: "Services UI/Video Watched/Text" gives the root "Services
        // UI" and the rest "Video Watched/Text". Without a slash, substr takes the whole path as
        // the root's name.
        const std::size_t slash = path.find('/');
        engine::GameObject* root = engine::World::Get().Find(path.substr(0, slash));
        // The npos test has to come before the next line, since npos + 1 wraps to 0 and would
        // search for the whole path below the root.
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }

    ServiceServer server;
};

TEST_F(GameSceneServicesTest, TheServicesRunInTheGameSceneAndItsFirstFramesWaitForNoLookup) {
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Set before the scene loads, so that both lookups are held up from their start and the frames
    // below run while they are pending.
    server.SetFault(Fault::Slow);
    engine::SceneManager::LoadSceneNow("main");
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() >= 2; }));
    EXPECT_GE(engine::Http::Running(), 2) << "both lookups still run while the frames go on";
    // The counter has to move by exactly 30: a frame that blocked on a lookup would not fail this
    // by itself, but the check above shows that the lookups were still open when the frames began.
    const long long frame = engine::Time::FrameCount();
    Frames(30);
    EXPECT_EQ(engine::Time::FrameCount(), frame + 30);
    EXPECT_EQ(server.RequestsTo("/getconfig/pubvendors").size(), 1u) << "one lookup at a time";
    EXPECT_EQ(server.RequestsTo("/ad/68.json").size(), 1u) << "one list at a time";

    EXPECT_NE(AdManager::instance.Get(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<ZKConsentForm>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<SolvanneMoreGamesManager>(), nullptr);
    // Routes are found by these exact strings, spelling included. The session test below delivers
    // its push token under the same pair.
    EXPECT_TRUE(PlatformMessages::IsRoute("ZKPushNotificationManager", "OnPushNotificationIDRecieved"));
    ASSERT_NE(Find("ZKPushNotificationManager"), nullptr);
    EXPECT_NE(Find("ZKPushNotificationManager")->GetComponent<ZKPushNotificationManager>(), nullptr);
    EXPECT_NE(Find("ZKGameCenterLink"), nullptr);
    EXPECT_EQ(NMenuManager::Manager->m_ConsentForm.Get(), engine::FindObjectOfType<ZKConsentForm>());
    server.SetFault(Fault::Normal);
}

TEST_F(GameSceneServicesTest, OfflineNothingIsAskedAndNoBoxComesUp) {
    engine::Reachability::Force(engine::NetworkReachability::NotReachable);
    engine::SceneManager::LoadSceneNow("main");
    // 720 frames, twelve seconds at 60 frames a second, leave time for a delayed start or a retry
    // to show itself.
    Frames(60 * 12);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
}

TEST_F(GameSceneServicesTest, TheStandInPanelsShowAnInterstitialAndAVideoThatPays) {
    // The timings are shortened before the scene loads, so adverts are ready within the first 30
    // frames and the video's end can be reached in a few frames more.
    AdStandInSettings s;
    s.loadSeconds = 0.1;
    s.videoSeconds = 2.0;
    AdStandIn::Configure(s);
    engine::SceneManager::LoadSceneNow("main");
    Frames(30);
    // Taken while the panels are still hidden, which Find allows; the same pointers are then
    // watched as the panels open and close.
    engine::GameObject* interstitial = Find("Services UI/Interstitial");
    engine::GameObject* video = Find("Services UI/Rewarded Video");
    engine::GameObject* watched = Find("Services UI/Video Watched");
    ASSERT_TRUE(interstitial && video && watched);
    EXPECT_FALSE(interstitial->ActiveSelf());

    NMenuManager::Manager->EndGame();  // asks for an interstitial
    Frames(1);
    EXPECT_TRUE(interstitial->ActiveSelf());
    Find("Services UI/Interstitial/Close")->GetComponent<engine::UIButton>()->Click();
    Frames(1);
    EXPECT_FALSE(interstitial->ActiveSelf());

    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Frames(30);
    // The payment is checked as a difference from this balance, so the test does not depend on
    // what the player starts with.
    const int coins = GameData::CoinsToSpend();
    VideoRewardHelper::Instance()->WatchVideoCoins();
    Frames(1);
    EXPECT_TRUE(video->ActiveSelf());
    // The countdown reads "2" after the first frame and "1" after 71. After 131 frames, past two
    // seconds at 60 frames a second, the video has closed and the reward panel is up.
    EXPECT_EQ(Find("Services UI/Rewarded Video/Countdown")->GetComponent<engine::UIText>()->Text(), "2");
    Frames(70);
    EXPECT_EQ(Find("Services UI/Rewarded Video/Countdown")->GetComponent<engine::UIText>()->Text(), "1");
    Frames(60);
    EXPECT_FALSE(video->ActiveSelf());
    EXPECT_TRUE(watched->ActiveSelf());
    EXPECT_EQ(Find("Services UI/Video Watched/Text")->GetComponent<engine::UIText>()->Text(), "You earned 1000 coins");
    // The coins are already paid while the reward panel is open; closing it is not what earns
    // them.
    EXPECT_EQ(GameData::CoinsToSpend(), coins + 1000);
    Find("Services UI/Video Watched/Close")->GetComponent<engine::UIButton>()->Click();
    EXPECT_FALSE(watched->ActiveSelf());
}

// A whole session's log, lookups and failures included, holds no token, account id or query.
TEST_F(GameSceneServicesTest, NoLogLineOfASessionHoldsATokenAnIdOrAQuery) {
    // Makes room for the whole session, so that the searches below also cover the lines written
    // early on.
    engine::Log::SetCapacity(100000);
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Answer("/getconfig/pubvendors", R"({"is_request_in_eea_or_unknown": true})");
    server.Answer("/ad/68.json", R"({"slots": []})");
    engine::SceneManager::LoadSceneNow("main");
    ASSERT_TRUE(RunUntil([&] { return ZKConsentForm::downloadedEEALocation; }));

    const char* pushToken = "push-token-7Q2W";
    const char* accessToken = "access-token-5E8R";
    const char* accountId = "account-id-3T6Y";
    const char* queryValue = "query-value-9U1I";
    // From here on requests fail with HTTP 500, so the error paths, which are the likeliest to
    // write request details, are part of the log too.
    server.SetFault(Fault::Status500);
    PlatformMessages::Deliver("ZKPushNotificationManager", "OnPushNotificationIDRecieved", pushToken);
    PlatformMessages::Deliver("ZKGameCenterLink", "ReceivedAccessToken", accessToken);
    PlatformMessages::Deliver("ZKGameCenterLink", "ReceivedId", accountId);
    ASSERT_EQ(ZKGameCenterLink::Instance()->AccessToken, accessToken) << "the messages arrived";

    // The two request classes have separate logging, so each sends a marked value. Both go out as
    // GET, which puts that value in the address.
    Zentrik::Network::ZKPHPRequest current(server.Url("/api"), "level/loadAll");
    current.AddKeyValue("n", queryValue);
    ZKSharedScripts::ZKPHPRequest twin(server.Url("/api"), "user/pushToken");
    twin.AddKeyValue("t", queryValue);
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
    host->StartRoutine(current.PerformRequest(false));
    host->StartRoutine(twin.PerformRequest(false));
    // Four requests are the two lookups and the two made above. Waiting for no transfer to be
    // running also matters because both request objects are locals that the routines still use;
    // the extra frames let the routines finish.
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() >= 4 && engine::Http::Running() == 0; }));
    Frames(5);

    const std::string log = AllLogText();
    // Proves that the failures reached the log; without it, an empty log would pass every search
    // below.
    EXPECT_NE(log.find("ZKPHPRequest.PerformRequest Error"), std::string::npos) << "the failures were logged";
    for (const std::string secret : {pushToken, accessToken, accountId, queryValue}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    // The digest made from the token must stay out of the log as well, not just the token.
    EXPECT_EQ(log.find(ZKPushNotificationManager::TokenDigest(pushToken)), std::string::npos);
    EXPECT_EQ(log.find("_f="), std::string::npos) << "no query text";
    server.SetFault(Fault::Normal);
    engine::Log::SetCapacity(1000);
}

}  // namespace
}  // namespace servicetest
