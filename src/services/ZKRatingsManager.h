#pragma once

#include <memory>
#include <string>

// The shared ratings manager. Its one live use is the application's version text; its first
// use in a launch also counts the launch in "TimesOpened".
class ZKRatingsManager {
public:
    virtual ~ZKRatingsManager() = default;

    // The manager in use: the Android kind, made and started on first use.
    static ZKRatingsManager* Manager();

    // The version as the Android side reports it. Throws when it cannot be had; callers treat
    // that as "no version".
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

// The Android kind: asks the Android side for the version.
class ZKRatingsManagerAndroid : public ZKRatingsManager {
public:
    std::string GetVersion() override;
};
