/*
 * Drives the push component against a local HTTP server and checks what it sends, what it saves in
 * Prefs and what it logs. A token goes in through OnPushNotificationIDRecieved or by way of
 * AndroidSide; the component then posts to /api, and frames must run for the answers to reach it.
 * Progress shows in m_InitializingToken, in the server's list of requests and in the saved
 * push_token. A failed registration leaves the flag set, so a further one needs a cleared world
 * and a newly fetched instance.
 */
#include <gtest/gtest.h>

#include "ServiceServer.h"
#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "services/AndroidSide.h"
#include "services/ZKPushNotificationManager.h"

namespace servicetest {
namespace {

using Push = ZKPushNotificationManager;
constexpr const char* kToken = "device-token-XYZ123";

class PushRegistrationTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(server.Running());
        UseApi(server.Url("/api"));
        server.Answer("/api", "ok", "text/plain");
        push = Push::Instance();
    }
    void UseApi(const std::string& url) { PluginInterface::UseKeysForTests(R"({"Push": {"ApiURL": ")" + url + R"("}})"); }
    // Hands the token over and waits until the registration has ended one way or the other.
    void Receive(const std::string& token) {
        const std::size_t before = server.RequestsTo("/api").size();
        push->OnPushNotificationIDRecieved(token);
        // The request count rules out a flag that is clear because nothing has started. After a
        // failure the flag stays set, so this wait runs to its limit of 1000 rounds with 5 ms
        // sleeps, and the helper then returns without failing the test.
        RunUntil([&] { return !push->m_InitializingToken && server.RequestsTo("/api").size() > before; });
        Frames(2);
    }
    static std::string Function(const Received& r) { return r.form.count("_f") ? r.form.find("_f")->second : ""; }

    ServiceServer server;
    Push* push = nullptr;
};

TEST_F(PushRegistrationTest, AFreshInstallationRemovesThenRegistersAndKeepsOnlyTheDigest) {
    Receive(kToken);
    const auto received = server.RequestsTo("/api");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(Function(received[0]), "user/removePushToken");
    EXPECT_EQ(received[0].form.find("t")->second, kToken);
    EXPECT_EQ(Function(received[1]), "user/pushToken");
    const auto& form = received[1].form;
    EXPECT_EQ(form.find("t")->second, kToken);
    EXPECT_EQ(form.find("p")->second, "D");
    EXPECT_EQ(form.find("c")->second, Push::GetCurrentTimezoneOffset());
    EXPECT_EQ(form.find("v")->second, "");
    EXPECT_EQ(form.find("u")->second, "");
    // The parsed form is a multimap sorted by key and cannot show the order sent, so the raw body
    // is searched; position 0 means that it begins with _f and then t.
    EXPECT_EQ(received[1].body.find("_f=user%2FpushToken&t="), 0u) << "the fields in their order";
    EXPECT_EQ(received[1].target.find(kToken), std::string::npos) << "the address carries a digest only";

    EXPECT_EQ(engine::Prefs::GetString("push_versionKey"), "1.0.0");
    EXPECT_EQ(engine::Prefs::GetString("push_token"), Push::TokenDigest(kToken));
    EXPECT_EQ(Push::TokenDigest(kToken).size(), 64u);
    EXPECT_FALSE(engine::Prefs::HasKey("user_id_push"));
    EXPECT_FALSE(engine::Prefs::HasKey("version_number_push"));
    EXPECT_FALSE(push->RequiresResend());
}

TEST_F(PushRegistrationTest, TheSameTokenAgainRegistersAgainWithoutTheRemoval) {
    Receive(kToken);
    Receive(kToken);
    const auto received = server.RequestsTo("/api");
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(Function(received[2]), "user/pushToken");
}

// Works on the component's fields directly. SaveVersionKey stores their current state and
// RequiresResend compares against it, so saving between the changes makes the next changed field
// the sole difference.
TEST_F(PushRegistrationTest, AResendIsNeededForANewTokenUserOrVersion) {
    EXPECT_FALSE(push->RequiresResend()) << "nothing saved and no token";
    push->m_PushToken = kToken;
    EXPECT_TRUE(push->RequiresResend());
    push->SaveVersionKey();
    EXPECT_FALSE(push->RequiresResend());
    push->m_Uid = "user-1";
    EXPECT_TRUE(push->RequiresResend());
    push->SaveVersionKey();
    push->m_Version = "2";
    EXPECT_TRUE(push->RequiresResend());
    push->SaveVersionKey();
    EXPECT_FALSE(push->RequiresResend());
    push->m_PushToken = "another";
    EXPECT_TRUE(push->RequiresResend());
}

// A registration counts only when the service answers 2xx; any other outcome saves nothing and
// leaves the component blocked for the launch.
TEST_F(PushRegistrationTest, EachServerFaultDecidesWhetherTheRegistrationCounts) {
    struct {
        const char* name;
        Fault fault;
        int status;  // 0: as the fault answers
        bool refused;
        bool counts;
    } cases[] = {
        {"normal", Fault::Normal, 0, false, true},     {"500", Fault::Status500, 0, false, false},
        {"slow", Fault::Slow, 0, false, false},        {"refused", Fault::Normal, 0, true, false},
        {"not JSON", Fault::NotJson, 0, false, true},  {"wrong case", Fault::WrongCase, 0, false, true},
        {"empty", Fault::Empty, 0, false, true},       {"302", Fault::Normal, 302, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server, so leftovers must go: a push_token saved by the case before
        // would end the next wait at once, and its component might still be blocked.
        engine::Prefs::DeleteAll();
        engine::World::Get().Clear();
        push = Push::Instance();
        server.SetFault(c.fault);
        if (c.status) {
            server.AnswerStatus("/api", c.status);
        } else {
            // Under the wrong-case fault the server sends {"FR": {"M": "success"}}: names before a
            // colon are raised and the value is kept. It still counts, because the status decides
            // and not the body.
            server.Answer("/api", R"({"fR": {"m": "success"}})");
        }
        UseApi(c.refused ? ServiceServer::RefusedUrl("/api") : server.Url("/api"));
        push->OnPushNotificationIDRecieved(kToken);
        // Success shows as the saved token, failure as a log line; waiting for either spares a
        // failing case the full time limit. The slow case ends through the one-second client
        // time-out, long before the server's own ten-second wait.
        RunUntil([&] { return engine::Prefs::HasKey("push_token") || engine::Log::Contains("[Network]ZKPHPRequest.PerformRequest Error") ||
                              engine::Log::Contains("was not accepted"); });
        RunUntil([&] { return engine::Http::Running() == 0; });
        Frames(2);
        EXPECT_EQ(engine::Prefs::HasKey("push_token"), c.counts);
        EXPECT_EQ(push->m_InitializingToken, !c.counts) << "a failed registration blocks the launch";
        // An error line left in the log would satisfy the next case's wait before its request had
        // finished.
        engine::Log::ClearRecent();
    }
    server.SetFault(Fault::Normal);
}

TEST_F(PushRegistrationTest, AFailedRemovalIsLoggedAndTheRegistrationStillGoesOut) {
    server.SetFault(Fault::Status500);
    Receive(kToken);
    EXPECT_EQ(server.RequestsTo("/api").size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("[Network]ZKPushNotificationManager._RemovePreviousToken Error Occured: HTTP 500"));
    const std::size_t sent = server.RequestsTo("/api").size();
    // With the server healthy again, a count that stays at 2 can come from the blocked component
    // alone.
    server.SetFault(Fault::Normal);
    push->OnPushNotificationIDRecieved(kToken);
    Frames(10);
    EXPECT_EQ(server.RequestsTo("/api").size(), sent) << "blocked after the failure";
    EXPECT_FALSE(engine::Prefs::HasKey("push_token"));
}

TEST_F(PushRegistrationTest, AnEmptyTokenSendsNothing) {
    push->OnPushNotificationIDRecieved("");
    Frames(10);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PushRegistrationTest, ThePlatformHandsTheTokenOverWhenAskedToInitialise) {
    AndroidSide::SetPushToken(kToken);
    push->Initialize();
    RunUntil([&] { return engine::Prefs::HasKey("push_token"); });
    EXPECT_EQ(AndroidSide::Calls().at(0).method, "pushNotificationsInitialize");
    EXPECT_EQ(engine::Prefs::GetString("push_token"), Push::TokenDigest(kToken));

    AndroidSide::Reset();
    AndroidSide::FailWith("pushNotificationsInitialize", "no push here");
    EXPECT_NO_THROW(push->Initialize()) << "the platform's failure is swallowed";
}

TEST_F(PushRegistrationTest, TheOffsetIsWholeHoursTowardZero) {
    using std::chrono::minutes;
    // The division truncates: 330 minutes are 5.5 hours and give 5, while -210 minutes are -3.5
    // hours and give -3, where rounding down would give -4.
    EXPECT_EQ(Push::OffsetText(minutes(330)), "5");
    EXPECT_EQ(Push::OffsetText(minutes(-210)), "-3");
    EXPECT_EQ(Push::OffsetText(minutes(0)), "0");
    EXPECT_EQ(Push::OffsetText(minutes(-600)), "-10");
    EXPECT_EQ(Push::GetCurrentPlatformParameter(), "D");
}

TEST_F(PushRegistrationTest, NoLogLineOfASessionHoldsTheToken) {
    // The log holds a limited number of lines; the larger room stops early ones from being dropped
    // before the search at the end.
    engine::Log::SetCapacity(100000);
    server.SetFault(Fault::Status500);
    Receive(kToken);
    server.SetFault(Fault::Normal);
    engine::World::Get().Clear();
    push = Push::Instance();
    UseApi(ServiceServer::RefusedUrl("/api"));
    push->OnPushNotificationIDRecieved(kToken);
    RunUntil([&] { return engine::Http::Running() == 0 && !engine::Log::Recent().empty(); });
    Frames(5);
    const std::string log = AllLogText();
    // This check keeps the two after it from passing on an empty log. The digest is searched for
    // as well because it is part of the request address, which an error line could quote.
    EXPECT_NE(log.find("[Network]"), std::string::npos) << "the session did log its failures";
    EXPECT_EQ(log.find(kToken), std::string::npos);
    EXPECT_EQ(log.find(Push::TokenDigest(kToken)), std::string::npos);
    engine::Log::SetCapacity(1000);
}

}  // namespace
}  // namespace servicetest
