#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "LocalServer.h"
#include "LocalTlsServer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "support/EngineFixture.h"

namespace nettest {
namespace {

using engine::Http;
using engine::HttpReply;
using engine::HttpRequestPtr;

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class HttpTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() {
        // The server is local; a proxy from the environment must not be asked.
        setenv("no_proxy", "127.0.0.1", 1);
        server_ = std::make_unique<LocalServer>();
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server_->Running());
        Http::SetSettings({});
        Http::Init();
    }
    void TearDown() override {
        Http::Shutdown();
        Http::SetSettings({});
        EngineTest::TearDown();
    }

    // Runs frames until the request is done, for at most about five seconds.
    void RunUntilDone(const HttpRequestPtr& request) {
        for (int i = 0; i < 1000 && !request->IsDone(); ++i) {
            Frames(1);
            if (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(request->IsDone()) << request->Url();
    }

    static std::string Url(const std::string& path) { return server_->Url(path); }
    static inline std::unique_ptr<LocalServer> server_;
};

TEST_F(HttpTest, GetsTextOverTheFrames) {
    auto request = Http::Get(Url("/text"));
    EXPECT_FALSE(request->IsDone()) << "nothing moves until the frame loop polls";
    RunUntilDone(request);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "hello, runner");
    EXPECT_EQ(Http::Running(), 0);
}

TEST_F(HttpTest, GetsJsonParsed) {
    auto request = Http::Get(Url("/json"), HttpReply::Json);
    RunUntilDone(request);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Json().at("coins"), 12);
    EXPECT_EQ(request->Json().at("name"), "Vellora");
}

TEST_F(HttpTest, AJsonReplyKeepsTheServersMemberOrder) {
    auto request = Http::Get(Url("/ordered"), HttpReply::Json);
    RunUntilDone(request);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    std::vector<std::string> keys;
    for (const auto& [key, value] : request->Json().items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(request->Json().at("alpha").begin().key(), "second");
}

TEST_F(HttpTest, ACancelledRequestEndsAtOnceAsFailedAndItsTransferGoes) {
    auto request = Http::Get(Url("/slow"));
    Frames(2);
    ASSERT_FALSE(request->IsDone());
    request->Cancel();
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Cancelled());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "cancelled");
    EXPECT_EQ(Http::Running(), 0);
    Frames(2);
    EXPECT_EQ(request->Error(), "cancelled");
    EXPECT_EQ(request->Text(), "");
    // Cancelling what is done changes nothing.
    auto done = Http::Get(Url("/text"));
    RunUntilDone(done);
    done->Cancel();
    EXPECT_TRUE(done->Succeeded());
    EXPECT_FALSE(done->Cancelled());
}

TEST_F(HttpTest, AReplyThatIsNotJsonIsAFailure) {
    auto request = Http::Get(Url("/badjson"), HttpReply::Json);
    RunUntilDone(request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_NE(request->Error().find("not valid JSON"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Json().is_null());
    EXPECT_TRUE(engine::Log::Contains("[Network] GET " + Url("/badjson")));
}

TEST_F(HttpTest, GetsImageBytesWholeEvenWithZeroBytesInside) {
    auto request = Http::Get(Url("/image"), HttpReply::Image);
    RunUntilDone(request);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    const std::string expected("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    ASSERT_EQ(request->Bytes().size(), expected.size());
    EXPECT_TRUE(std::equal(request->Bytes().begin(), request->Bytes().end(),
                           reinterpret_cast<const unsigned char*>(expected.data())));
}

TEST_F(HttpTest, PostsFormFieldsEachEscapedOnItsOwn) {
    const engine::FormFields fields{{"name", "a&b=c?d#e f"}, {"k=y", "100%"}, {"town", "Zürich"}};
    auto request = Http::PostForm(Url("/echo"), fields, HttpReply::Json);
    RunUntilDone(request);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Json().at("body"), "name=a%26b%3Dc%3Fd%23e%20f&k%3Dy=100%25&town=Z%C3%BCrich");
    const auto& params = request->Json().at("params");
    ASSERT_EQ(params.size(), 3u);
    for (const auto& [name, value] : fields) EXPECT_EQ(params.at(name), value) << name;
}

TEST_F(HttpTest, NotFoundIsAFailureWithItsStatus) {
    auto request = Http::Get(Url("/missing"));
    RunUntilDone(request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 404);
    EXPECT_EQ(request->Error(), "HTTP 404");
}

TEST_F(HttpTest, ARefusedConnectionFails) {
    auto request = Http::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text");
    RunUntilDone(request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(request->Error(), "could not connect");
}

TEST_F(HttpTest, ASlowServerRunsIntoTheTimeoutWithoutHoldingUpFrames) {
    engine::HttpSettings settings;
    settings.totalTimeoutSeconds = 0.3;
    Http::SetSettings(settings);
    auto request = Http::Get(Url("/slow"));
    Frames(3);
    EXPECT_FALSE(request->IsDone()) << "the frames went on while the server sat on the request";
    RunUntilDone(request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "timed out");
    EXPECT_EQ(request->Text(), "");
}

struct SizeCase {
    const char* path;
    std::size_t cap;
    bool fits;
};

class HttpSizeCap : public HttpTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HttpSizeCap, RepliesOverTheCapFail) {
    engine::HttpSettings settings;
    settings.maxReplyBytes = GetParam().cap;
    Http::SetSettings(settings);
    auto request = Http::Get(Url(GetParam().path));
    RunUntilDone(request);
    EXPECT_EQ(request->Succeeded(), GetParam().fits) << request->Error();
    if (!GetParam().fits) {
        EXPECT_NE(request->Error().find("larger than " + std::to_string(GetParam().cap)), std::string::npos)
            << request->Error();
        EXPECT_EQ(request->Text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpSizeCap,
                         ::testing::Values(SizeCase{"/big", 1u << 20, false},        // its length is announced
                                           SizeCase{"/bigchunked", 1u << 20, false},  // its length is not
                                           SizeCase{"/big", LocalServer::kBigReply, true},
                                           SizeCase{"/text", 13, true},  // "hello, runner" exactly
                                           SizeCase{"/text", 12, false}));

class HttpScheme : public HttpTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HttpScheme, AnythingButHttpFailsAtOnce) {
    auto request = Http::Get(GetParam());
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "only http and https addresses are allowed");
    EXPECT_EQ(Http::Running(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpScheme,
                         ::testing::Values("file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                                           "javascript:alert(1)", "", "127.0.0.1/text", "httpx://127.0.0.1/"));

TEST_F(HttpTest, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    LocalTlsServer tls;
    ASSERT_TRUE(tls.Running());
    auto request = Http::Get(tls.Url("/text"));
    RunUntilDone(request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "the server's certificate is not trusted");
    EXPECT_EQ(request->Text(), "");
}

TEST_F(HttpTest, ARedirectToAFileIsNotFollowed) {
    auto request = Http::Get(Url("/tofile"));
    RunUntilDone(request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Text(), "");
}

TEST_F(HttpTest, LogLinesNameTheEndpointButNoKeysOrBodies) {
    auto withKey = Http::Get("http://player:hunter2@127.0.0.1:" + std::to_string(ClosedPort()) +
                             "/scores?key=SECRETKEY#top");
    auto withBody = Http::PostForm(Url("/missing"), {{"password", "SECRETVALUE"}});
    RunUntilDone(withKey);
    RunUntilDone(withBody);
    bool named = false;
    for (const auto& entry : engine::Log::Recent()) {
        EXPECT_EQ(entry.text.find("SECRET"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("hunter2"), std::string::npos) << entry.text;
        if (entry.text.find("[Network] POST " + Url("/missing")) == 0) named = true;
        EXPECT_EQ(entry.level, engine::LogLevel::Warning);
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(engine::Log::Contains("/scores failed"));
}

TEST_F(HttpTest, ShutdownEndsRunningRequests) {
    auto request = Http::Get(Url("/slow"));
    Frames(1);
    Http::Shutdown();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "cancelled");
    EXPECT_EQ(Http::Running(), 0);
}

TEST_F(HttpTest, ARequestNobodyHoldsStillFinishesCleanly) {
    Http::Get(Url("/text"));
    for (int i = 0; i < 1000 && Http::Running() > 0; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Http::Running(), 0);
}

TEST_F(HttpTest, RequestsStillMoveOnAfterAnEngineResetDroppedTheHooks) {
    engine::Engine::ResetForTests();
    auto request = Http::Get(Url("/text"));
    RunUntilDone(request);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
}

class Fetcher : public engine::Behaviour {
public:
    std::string url;
    std::string got;
    bool finished = false;
    void Start() override { StartRoutine(Fetch()); }

private:
    engine::Routine Fetch() {
        auto request = Http::Get(url);
        co_await engine::WaitForRequest(request);
        got = request->Text();
        finished = true;
    }
};

TEST_F(HttpTest, ARoutineWaitsForItsRequest) {
    auto* fetcher = engine::GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->url = Url("/text");
    for (int i = 0; i < 1000 && !fetcher->finished; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(fetcher->finished);
    EXPECT_EQ(fetcher->got, "hello, runner");
}

}  // namespace
}  // namespace nettest
