#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Raised by an Android-side call that fails.
class AndroidSideError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Android side of the bridge as the desktop has it: a stand-in that notes every call,
// answers with configured values and maps the calls a desktop can honour to desktop actions
// (store pages, mail and the publisher's page open as links). Tests configure answers and
// failures; a call with neither answers its default.
class AndroidSide {
public:
    // Who a call went to: the running activity, the house-advert manager object, an
    // Android-side class's singleton or the class itself.
    enum class Target { Activity, HouseAdManager, Singleton, Class };

    struct Call {
        Target target;
        std::string javaClass;  // for Singleton and Class
        std::string method;
        std::vector<std::string> args;
    };

    // Notes the call, then fails if told to, else answers (empty for methods without a value).
    static std::string Invoke(Target target, const std::string& method, const std::vector<std::string>& args = {},
                              const std::string& javaClass = {});

    static const std::vector<Call>& Calls() { return calls_; }
    static void ClearCalls() { calls_.clear(); }
    // The answer to every later call of the method.
    static void SetAnswer(const std::string& method, std::string answer) { answers_[method] = std::move(answer); }
    // Every later call of the method raises AndroidSideError with this message.
    static void FailWith(const std::string& method, std::string message) { failures_[method] = std::move(message); }
    // The token the push initialisation hands back, as the Android side would once it has one.
    static void SetPushToken(std::optional<std::string> token) { pushToken_ = std::move(token); }
    // Forgets calls, answers, failures and the push token.
    static void Reset();

private:
    static std::string DefaultAnswer(const Call& call);
    static void DesktopAction(const Call& call);

    static inline std::vector<Call> calls_;
    static inline std::map<std::string, std::string> answers_;
    static inline std::map<std::string, std::string> failures_;
    static inline std::optional<std::string> pushToken_;
};
