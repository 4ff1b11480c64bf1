/*
 * Sends requests through the two ZKPHPRequest classes to a local server and compares what arrives
 * there, and what the request object says afterwards, with the expected protocol. A request
 * collects key and value pairs, with the function name first under "_f", and then goes out as a
 * GET query or a POST form. Its outcome has two independent parts: whether the transfer failed,
 * and which result word the reply held. The twin in ZKSharedScripts is tested last, for its own
 * POST address and its logging.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ServiceServer.h"
#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "foundation/util/ZKUtility.h"
#include "services/ZKPHPRequest.h"
#include "services/ZKSharedScriptsPHPRequest.h"

namespace servicetest {
namespace {

using Zentrik::Network::ZKPHPRequest;
using Type = ZKPHPRequest::PHPResponseType;

class PHPRequestTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(server.Running());
        // PerformRequest is a coroutine, so it needs a behaviour in the world to run it frame by
        // frame.
        host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
    }

    // Performs the request on the host and waits for it to finish.
    template <class Request>
    void Perform(Request& request, bool post) {
        // The request and this flag are passed to the routine by reference, so both must outlive
        // it. If the wait fails, the assert leaves only Perform, and the calling test goes on with
        // its own checks.
        bool finished = false;
        host->StartRoutine([](Request& r, bool p, bool& done) -> engine::Routine {
            co_await r.PerformRequest(p);
            done = true;
        }(request, post, finished));
        ASSERT_TRUE(RunUntil([&] { return finished; }));
    }

    ServiceServer server;
    engine::Behaviour* host = nullptr;
};

// One way of answering and the state it must leave. The fields error and type are separate on
// purpose: a reply that arrives but makes no sense has no error and still ends as BadParse.
struct FaultCase {
    const char* name;
    Fault fault;
    bool refused;
    bool error;           // DidErrorOccur
    const char* errorText;
    Type type;
};

// Every way the server can answer, through the current class's reply handling.
TEST_F(PHPRequestTest, EachServerFaultEndsAsTheReplyHandlingSays) {
    const FaultCase cases[] = {
        {"normal", Fault::Normal, false, false, "", Type::success},
        {"500", Fault::Status500, false, true, "HTTP 500", Type::BadParse},
        {"slow", Fault::Slow, false, true, "timed out", Type::BadParse},
        {"refused", Fault::Normal, true, true, "could not connect", Type::BadParse},
        {"not JSON", Fault::NotJson, false, false, "", Type::BadParse},
        {"wrong case", Fault::WrongCase, false, false, "", Type::BadParse},
        {"empty", Fault::Empty, false, false, "", Type::BadParse},
    };
    // One good answer serves every row; the fault set in the loop decides what becomes of it. Each
    // row makes a new request, so no result carries over.
    server.Answer("/api", R"({"fR": {"m": "success", "t": 3}})");
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetFault(c.fault);
        ZKPHPRequest request(c.refused ? ServiceServer::RefusedUrl("/api") : server.Url("/api"), "level/loadAll");
        Perform(request, true);
        EXPECT_EQ(request.DidErrorOccur(), c.error);
        EXPECT_EQ(request.Error(), c.errorText);
        EXPECT_EQ(request.ResponseType, c.type);
        EXPECT_EQ(request.m_Downloading, false);
        if (c.error) {
            EXPECT_TRUE(request.JSONData.is_null()) << "a failed transfer leaves no reply tree";
        }
    }
    // The log line names the function but lists only the added fields, so "_f" is not repeated and
    // the list is empty here.
    EXPECT_TRUE(engine::Log::Contains("[Network]ZKPHPRequest.PerformRequest Error: HTTP 500 (level/loadAll with fields [])"));
    EXPECT_TRUE(engine::Log::Contains("ZKPHPRequest.PerformRequest: the answer is not JSON"));
}

TEST_F(PHPRequestTest, TheResultWordIsReadExactlyAndKeepsTheServersMembers) {
    // The word must be a string at fR.m with the exact case. "Success", the number 6, a plain
    // string under fR and a word at the top level all end as BadParse, yet none of them is a
    // transfer error.
    struct {
        const char* answer;
        Type type;
    } cases[] = {
        {R"({"fR": {"m": "name_in_use"}})", Type::name_in_use},
        {R"({"fR": {"m": "Success"}})", Type::BadParse},
        {R"({"fR": {"m": 6}})", Type::BadParse},
        {R"({"fR": "success"})", Type::BadParse},
        {R"({"m": "success"})", Type::BadParse},
        {R"([1, 2])", Type::BadParse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        server.Answer("/api", c.answer);
        ZKPHPRequest request(server.Url("/api"), "level/loadAll");
        Perform(request, false);
        EXPECT_FALSE(request.DidErrorOccur());
        EXPECT_EQ(request.ResponseType, c.type);
    }
    server.Answer("/api", R"({"fR": {"m": "success", "t": "tiles", "s": "segments"}})");
    ZKPHPRequest request(server.Url("/api"), "level/loadAll");
    Perform(request, false);
    ASSERT_EQ(request.ResponseType, Type::success);
    // The members must come back in the order sent: m, t, s. A tree that sorts its keys would give
    // m, s, t.
    auto member = request.JSONData["fR"].begin();
    EXPECT_EQ((member++).key(), "m");
    EXPECT_EQ((member++).key(), "t");
    EXPECT_EQ(member.key(), "s");
}

TEST_F(PHPRequestTest, AGetEscapesEveryKeyAndValueOnItsOwn) {
    server.Answer("/api", R"({"fR": {"m": "success"}})");
    ZKPHPRequest request(server.Url("/api"), "level/loadAll");
    // The value holds characters with a meaning in an address. Unescaped, "&" would start a new
    // field and "#" would cut off the rest, so the server has to see exactly two fields and the
    // value unchanged.
    request.AddKeyValue("n", "a b&c=d?e#f");
    EXPECT_EQ(request.ConstructGetData(), "_f=level%2FloadAll&n=a%20b%26c%3Dd%3Fe%23f");
    Perform(request, false);
    const auto received = server.RequestsTo("/api");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/api?_f=level%2FloadAll&n=a%20b%26c%3Dd%3Fe%23f");
    EXPECT_EQ(received[0].query.size(), 2u);
    EXPECT_EQ(received[0].query.find("n")->second, "a b&c=d?e#f");
}

TEST_F(PHPRequestTest, APostSendsEachFieldInOrderAsAFormAndNothingInTheAddress) {
    server.Answer("/api", R"({"fR": {"m": "success"}})");
    ZKPHPRequest request(server.Url("/api"), "level/save");
    request.AddKeyValue("n", "x&y");
    request.AddKeyValue("d", "{\"a\":1}");
    Perform(request, true);
    const auto received = server.RequestsTo("/api");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/api");
    // The fields stand in the order they were added, after "_f". Sorted by name, d would come
    // before n.
    EXPECT_EQ(received[0].body, "_f=level%2Fsave&n=x%26y&d=%7B%22a%22%3A1%7D");
    EXPECT_EQ(received[0].form.find("d")->second, "{\"a\":1}");
}

TEST_F(PHPRequestTest, FieldsFunctionAndMissingTransfer) {
    // Not performed at all, so it shows the state before any transfer: an error is reported, with
    // its own text, and the type is BadParse. Adding "_f" again throws, because the constructor
    // has already used that key; the constructor without a function adds no field.
    ZKPHPRequest only("https://example.invalid/api", "user/get");
    ASSERT_EQ(only.m_KeyValues.size(), 1u);
    EXPECT_EQ(only.m_KeyValues[0].first, "_f");
    EXPECT_THROW(only.AddKeyValue("_f", "again"), std::invalid_argument);
    EXPECT_TRUE(only.DidErrorOccur());
    EXPECT_EQ(only.Error(), "Download data was null");
    EXPECT_EQ(only.ResponseType, Type::BadParse);
    ZKPHPRequest bare("https://example.invalid/api");
    EXPECT_TRUE(bare.m_KeyValues.empty());
}

TEST_F(PHPRequestTest, ASecondStartWhileInFlightSendsNothing) {
    server.Answer("/api", R"({"fR": {"m": "success"}})");
    ZKPHPRequest request(server.Url("/api"), "level/loadAll");
    bool first = false, second = false;
    // Both routines work on the same request object, which is why the second one has to find the
    // first in flight and leave it alone.
    auto run = [](ZKPHPRequest& r, bool& done) -> engine::Routine {
        co_await r.PerformRequest(false);
        done = true;
    };
    host->StartRoutine(run(request, first));
    host->StartRoutine(run(request, second));
    // No frame has run yet: StartRoutine carries a routine to its first wait, and the second one
    // has nothing to wait for.
    EXPECT_TRUE(second) << "the second start ends at once";
    ASSERT_TRUE(RunUntil([&] { return first; }));
    EXPECT_EQ(server.RequestsTo("/api").size(), 1u);
}

TEST_F(PHPRequestTest, OnlyHttpsOrThisMachineIsAsked) {
    // Plain http to another host ends as an error of the request itself, and no transfer is
    // started.
    ZKPHPRequest request("http://example.invalid/api", "user/get");
    Perform(request, true);
    EXPECT_TRUE(request.DidErrorOccur());
    EXPECT_EQ(request.Error(), "the address is not https");
    EXPECT_EQ(engine::Http::Running(), 0);
}

TEST_F(PHPRequestTest, TheSharedTwinPostsToTheDigestOfItsPlainQuery) {
    // The reply is not JSON, and for the twin that is no error.
    server.Answer("/api", "anything at all");
    ZKSharedScripts::ZKPHPRequest request(server.Url("/api"), "user/pushToken");
    request.AddKeyValue("t", "abc");
    Perform(request, true);
    EXPECT_FALSE(request.DidErrorOccur());
    const auto received = server.RequestsTo("/api");
    ASSERT_EQ(received.size(), 1u);
    // The address carries the MD5 of the query with its values unescaped, so the slash in
    // "user/pushToken" stays as it is. The digest is always 32 characters long, and the fields
    // themselves travel in the form.
    EXPECT_EQ(received[0].target, "/api?" + ZKUtility::Md5Sum("_f=user/pushToken&t=abc"));
    EXPECT_EQ(received[0].target.size(), std::string("/api?").size() + 32);
    EXPECT_EQ(received[0].form.find("_f")->second, "user/pushToken");
    EXPECT_EQ(received[0].form.find("t")->second, "abc");
    EXPECT_TRUE(engine::Log::Contains("STRING DATA user/pushToken with fields [t]"));
}

TEST_F(PHPRequestTest, TheSharedTwinsGetIsEscapedAndItsFailuresAreWarnings) {
    ZKSharedScripts::ZKPHPRequest request(server.Url("/api"), "user/pushToken");
    request.AddKeyValue("t", "a&b");
    EXPECT_EQ(request.ConstructGetData(), "_f=user%2FpushToken&t=a%26b");
    // No answer is set for /api, so the server replies 404. It still records the request, which
    // lets the test check the escaped value as it arrived.
    Perform(request, false);
    EXPECT_TRUE(request.DidErrorOccur()) << "nothing answers the path";
    EXPECT_EQ(request.Error(), "HTTP 404");
    EXPECT_EQ(server.RequestsTo("/api").at(0).query.find("t")->second, "a&b");
    EXPECT_TRUE(engine::Log::Contains("[Network]ZKPHPRequest.PerformRequest Error: HTTP 404"));
    EXPECT_EQ(AllLogText().find("a&b"), std::string::npos) << "no field value is logged";
}

}  // namespace
}  // namespace servicetest
