/*
 * Counts how often the game was opened, remembers that the player was asked to rate, and reaches
 * the Android side for the version, mail and rating page. Manager creates the Android variant on
 * first use and runs OnStart on it, which does the counting. Both variants' AskToRate end in the
 * base method, which stores the flag HasRated reads.
 */
#include "services/ZKRatingsManager.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/util/SaturatingAdd.h"
#include "menus/IMenuManager.h"
#include "services/AndroidSide.h"
#include "services/ZKAndroidInterface.h"

ZKRatingsManager* ZKRatingsManager::Manager() {
    if (!m_CurrentManager) {
        m_CurrentManager = std::make_unique<ZKRatingsManagerAndroid>();
        // Runs once per created manager, so repeated calls to Manager do not raise the count;
        // after ResetForTests the next call counts again.
        m_CurrentManager->OnStart();
    }
    return m_CurrentManager.get();
}

std::string ZKRatingsManager::GetVersion() { throw NotImplementedError("The method or operation is not implemented."); }

void ZKRatingsManager::OpenEmail(const std::string&, const std::string&, const std::string&) {}

void ZKRatingsManager::OnStart() {
    // With nothing stored the first start gives 1. The saturating sum keeps a huge stored count
    // from overflowing.
    m_TimesInitialized = SaturatingAdd(engine::Prefs::GetInt("TimesOpened", 0), 1);
    engine::Prefs::SetInt("TimesOpened", m_TimesInitialized);
}

void ZKRatingsManager::AskToRate() {
    // Records that the question was asked; whether the player really rated is not known here.
    engine::Prefs::SetInt("HasRated", 1);
    engine::Prefs::Save();
}

bool ZKRatingsManager::HasRated() const { return engine::Prefs::GetInt("HasRated", 0) == 1; }

void ZKRatingsManager::ResetForTests() { m_CurrentManager.reset(); }

std::string ZKRatingsManagerAndroid::GetVersion() {
    try {
        std::string version = ZKAndroidInterface::Notification::GetVersion();
        // An empty version is treated like a failed call: both fall through to the application's
        // own version.
        if (!version.empty()) return version;
    } catch (const AndroidSideError& e) {
        engine::Log::Warning(std::string("ZKRatingsManager: the Android side gave no version: ") + e.what());
    }
    return engine::Application::Version();
}

void ZKRatingsManagerAndroid::OpenEmail(const std::string& sendTo, const std::string& subject,
                                        const std::string& contents) {
    // Unlike GetVersion, this catches nothing, so an error from the Android side reaches the
    // caller.
    ZKAndroidInterface::Notification::OpenEmail(sendTo, subject, contents);
}

void ZKRatingsManagerAndroid::AskToRate() {
    // The Android side rates this game whatever names it is given.
    ZKAndroidInterface::RateGame("Solvanne Games", ZKAndroidInterface::AndroidPackageName);
    // Comes after the platform call, so if that throws, the flag stays unset and HasRated does not
    // change.
    ZKRatingsManager::AskToRate();
}

void ZKRatingsManagerEditor::AskToRate() {
    // Opens no rating page; only the log line and the stored flag show that the question was
    // asked.
    engine::Log::Info("Asking to rate");
    ZKRatingsManager::AskToRate();
}
