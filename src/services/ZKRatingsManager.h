#pragma once

#include <memory>
#include <string>

// The shared ratings manager. Its one live use is the application's version text; its first
// use in a launch also counts the launch in "TimesOpened".
class ZKRatingsManager {
public:
    // Texts nothing reads.
    struct RatingsTextValues {
        static constexpr const char* RateThisApp = "Rate This App";
        static constexpr const char* AreYouEnjoyingThisApp = "Are you enjoying Vellora?";
        static constexpr const char* WouldYouLikeToRateThisApp = "Would You Like To Rate Vellora?";
    };

    virtual ~ZKRatingsManager() = default;

    // The manager in use: the Android kind, made and started on first use.
    static ZKRatingsManager* Manager();

    // The base kind has no version to give and throws NotImplementedError.
    virtual std::string GetVersion();
    virtual void OpenEmail(const std::string& sendTo, const std::string& subject, const std::string& contents);
    // Reads "TimesOpened", adds 1 and stores it back.
    virtual void OnStart();
    // Stores "HasRated" = 1 and flushes the store.
    virtual void AskToRate();

    bool HasRated() const;
    int TimesInitialized() const { return m_TimesInitialized; }

    // Forgets the manager, so the next use makes and starts a new one.
    static void ResetForTests();

private:
    static inline std::unique_ptr<ZKRatingsManager> m_CurrentManager;
    int m_TimesInitialized = 0;
};

// The Android kind: the version, the mail and the rating go through the Android side. On the
// desktop the version is the application's own whatever the Android side says, so it never
// fails.
class ZKRatingsManagerAndroid : public ZKRatingsManager {
public:
    std::string GetVersion() override;
    void OpenEmail(const std::string& sendTo, const std::string& subject, const std::string& contents) override;
    void AskToRate() override;
};

// The editor kind keeps the base's version.
class ZKRatingsManagerEditor : public ZKRatingsManager {
public:
    void AskToRate() override;
};
