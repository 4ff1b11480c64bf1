#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Raised by a game-service call that fails.
class GameServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game service (sign-in, leaderboards, achievements) as the desktop has it: a stand-in that
// notes every call and answers with configured values; tests can make a call fail.
class GameService {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };

    // Notes the call, then fails if told to, else answers (empty unless configured).
    static std::string Invoke(const std::string& method, const std::vector<std::string>& args = {});
    static bool InvokeTruth(const std::string& method) { return Invoke(method) == "true"; }

    static const std::vector<Call>& Calls() { return calls_; }
    static void SetAnswer(const std::string& method, std::string answer) { answers_[method] = std::move(answer); }
    static void FailWith(const std::string& method, std::string message) { failures_[method] = std::move(message); }
    static void Reset();

private:
    static inline std::vector<Call> calls_;
    static inline std::map<std::string, std::string> answers_;
    static inline std::map<std::string, std::string> failures_;
};
