/*
 * Checks the internet probe against real sockets on the loopback address. Reachability keeps its
 * probe target, last answer and forced answer as static state, so the fixture resets it before and
 * after each test. Asking returns what is known so far while the check goes on by itself, which is
 * why the tests ask, wait and ask again. Listener supplies a port that answers, or once closed,
 * one that does not.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/platform/Reachability.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A listening socket on 127.0.0.1 at a port of the system's choosing; closed, the port is free.
class Listener {
public:
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0 from the zeroed struct, which makes bind pick a free one; getsockname
        // then reads the chosen port back into the same struct.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(fd_, 4);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { Close(); }
    // Setting the descriptor to -1 lets the destructor run after an explicit Close without closing
    // the same number twice, by when it could belong to another file. The port number is kept, so
    // a test can still probe it.
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class ReachabilityTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reachability::Reset();
    }
    void TearDown() override {
        Reachability::Reset();
        EngineTest::TearDown();
    }
    // Asks until the answer is reachable or about three seconds have gone by.
    static NetworkReachability AskUntilReachable() {
        // This first ask also gets a check going, so the loop has something to wait for.
        NetworkReachability answer = Reachability::Internet();
        for (int i = 0; i < 300 && answer == NetworkReachability::NotReachable; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            answer = Reachability::Internet();
        }
        return answer;
    }
};

TEST_F(ReachabilityTest, TheFirstAskAnswersAtOnceAndTheCheckFindsAServerThatListens) {
    Listener server;
    // The server never calls accept: the kernel completes connections into the listen backlog,
    // which is enough for a connect to succeed.
    Reachability::SetProbe("127.0.0.1", server.Port(), 1.0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Reachability::Internet(), NetworkReachability::NotReachable) << "nothing is known before the check";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50)) << "asking never waits";
    EXPECT_EQ(AskUntilReachable(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Reachability::IsReachable());
}

TEST_F(ReachabilityTest, NoServerOrNoNameIsNotReachable) {
    Listener closed;
    closed.Close();
    for (const char* host : {"127.0.0.1", "no-such-host.invalid"}) {
        // Without a reset the second host could be judged by the answer left from the first.
        Reachability::Reset();
        Reachability::SetProbe(host, closed.Port(), 0.3);
        // The answer is ignored; the ask is there to start the check. The 600 ms wait is twice the
        // 0.3 given as the probe's limit, so the second ask sees a finished check. Names under
        // ".invalid" are reserved and never resolve.
        Reachability::Internet();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_EQ(Reachability::Internet(), NetworkReachability::NotReachable) << host;
    }
}

TEST_F(ReachabilityTest, AForcedAnswerWinsOverTheCheck) {
    Listener server;
    Reachability::SetProbe("127.0.0.1", server.Port(), 1.0);
    // The server is listening, so NotReachable after the wait can only come from the forced
    // answer.
    Reachability::Force(NetworkReachability::NotReachable);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Reachability::Internet(), NetworkReachability::NotReachable);
    Reachability::Force(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::Internet(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // An empty optional lifts the forced answer, and the probe set at the start counts again.
    Reachability::Force(std::nullopt);
    EXPECT_EQ(AskUntilReachable(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
