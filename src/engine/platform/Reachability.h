#pragma once

#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Whether the internet can be reached, without ever holding up a frame: the answer is the
// outcome of the last real check, a connection to the "reachabilityProbe" of
// resources/settings/platform.json made on a thread of its own with a short time-out. The first
// ask starts the first check and answers NotReachable until it succeeds, so the game starts at
// once without a network. Checks repeat while the game keeps asking: every few seconds while
// offline, less often while online. Tests and the --internet flag force an answer instead.
class Reachability {
public:
    static NetworkReachability Internet();
    static bool IsReachable() { return Internet() != NetworkReachability::NotReachable; }

    // A forced answer; none: measure.
    static void Force(std::optional<NetworkReachability> answer);
    // Where the check connects to, in place of the setting.
    static void SetProbe(std::string host, int port, double timeoutSeconds);
    // Forgets the last check's outcome (the next ask starts a fresh one), the forced answer and
    // the probe set in place of the setting.
    static void Reset();
};

}  // namespace engine
