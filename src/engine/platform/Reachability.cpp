/*
 * Answers whether the internet is reachable from a remembered outcome while detached threads do
 * the slow connecting. Internet collects a finished check, starts the next one once the last
 * outcome is old enough, and returns what is known at that moment. The shared State is touched
 * only under its mutex; a check thread never takes that mutex and reports through its own Outcome
 * instead.
 */
#include "engine/platform/Reachability.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/PlatformSettings.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// How long an outcome stands before the next ask checks again.
constexpr auto kRecheckOffline = std::chrono::seconds(5);
constexpr auto kRecheckOnline = std::chrono::seconds(30);

struct Probe {
    std::string host;
    int port = 0;
    double timeoutSeconds = 2.0;
};

// What one check thread reports into; shared, so a check still running at exit or after a reset
// writes into storage of its own.
struct Outcome {
    std::atomic<bool> done{false};
    std::atomic<bool> reachable{false};
};

struct State {
    std::mutex mutex;
    std::optional<NetworkReachability> forced;
    std::optional<Probe> probe;
    std::shared_ptr<Outcome> running;
    NetworkReachability last = NetworkReachability::NotReachable;
    std::optional<Clock::time_point> lastCheck;
};

State& S() {
    static State state;
    return state;
}

// Never less than 1 ms: 2.0 gives 2000, while 0 or a negative time-out gives 1.
int Milliseconds(double seconds) { return static_cast<int>(std::max(1.0, seconds * 1000.0)); }

// One non-blocking connection attempt, waiting at most until `deadline`.
bool ConnectsBefore(const addrinfo& address, Clock::time_point deadline) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLOUT, 0};
        // The poll also wakes for a refused connection, so SO_ERROR has to tell success from
        // failure; a time-out leaves connected false.
        if (left > 0 && ::poll(&p, 1, static_cast<int>(left)) == 1) {
            int error = 0;
            socklen_t length = sizeof(error);
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}

bool Check(const Probe& probe) {
    if (probe.host.empty() || probe.port <= 0) return false;
    // Set before the name lookup, so time spent resolving is taken from the connection attempts,
    // and all addresses found share what is left.
    const auto deadline = Clock::now() + std::chrono::milliseconds(Milliseconds(probe.timeoutSeconds));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(probe.port);
    if (::getaddrinfo(probe.host.c_str(), port.c_str(), &hints, &found) != 0) return false;
    bool reachable = false;
    for (const addrinfo* a = found; a && !reachable && Clock::now() < deadline; a = a->ai_next) {
        reachable = ConnectsBefore(*a, deadline);
    }
    ::freeaddrinfo(found);
    return reachable;
}

Probe ProbeToUse(State& s) {
    if (s.probe) return *s.probe;
    const PlatformSettings& settings = PlatformSettings::Get();
    return {settings.probeHost, settings.probePort, settings.probeTimeoutSeconds};
}

void StartCheck(State& s) {
    auto outcome = std::make_shared<Outcome>();
    s.running = outcome;
    // The probe is copied here, on the caller's thread with the mutex held, so a later SetProbe
    // cannot change it under the check. Storing done last means whoever sees it true also sees the
    // final reachable.
    std::thread([outcome, probe = ProbeToUse(s)] {
        outcome->reachable = Check(probe);
        outcome->done = true;
    }).detach();
}

}  // namespace

NetworkReachability Reachability::Internet() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // A forced answer returns before any outcome is collected or check started.
    if (s.forced) return *s.forced;
    const auto now = Clock::now();
    if (s.running && s.running->done) {
        // A desktop reaches the internet over its local network.
        s.last = s.running->reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                      : NetworkReachability::NotReachable;
        s.lastCheck = now;
        s.running.reset();
    }
    const auto wait = s.last == NetworkReachability::NotReachable ? kRecheckOffline : kRecheckOnline;
    // The wait counts from the ask that collected the outcome: one collected offline at 10 s
    // allows a new check from 15 s on, one online from 40 s.
    if (!s.running && (!s.lastCheck || now - *s.lastCheck >= wait)) StartCheck(s);
    return s.last;
}

void Reachability::Force(std::optional<NetworkReachability> answer) {
    std::lock_guard lock(S().mutex);
    S().forced = answer;
}

void Reachability::SetProbe(std::string host, int port, double timeoutSeconds) {
    std::lock_guard lock(S().mutex);
    S().probe = Probe{std::move(host), port, timeoutSeconds};
}

void Reachability::Reset() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.forced.reset();
    s.probe.reset();
    // Only this reference is dropped; the thread holds its own, finishes unheeded, and its outcome
    // is never collected.
    s.running.reset();
    s.last = NetworkReachability::NotReachable;
    s.lastCheck.reset();
}

}  // namespace engine
