#include "services/ZKRatingsManager.h"

#include <stdexcept>

#include "engine/prefs/Prefs.h"
#include "foundation/util/SaturatingAdd.h"
#include "menus/IMenuManager.h"

ZKRatingsManager* ZKRatingsManager::Manager() {
    if (!m_CurrentManager) {
        m_CurrentManager = std::make_unique<ZKRatingsManagerAndroid>();
        m_CurrentManager->OnStart();
    }
    return m_CurrentManager.get();
}

std::string ZKRatingsManager::GetVersion() { throw NotImplementedError("The method or operation is not implemented."); }

void ZKRatingsManager::OpenEmail(const std::string&, const std::string&, const std::string&) {}

void ZKRatingsManager::OnStart() {
    m_TimesInitialized = SaturatingAdd(engine::Prefs::GetInt("TimesOpened", 0), 1);
    engine::Prefs::SetInt("TimesOpened", m_TimesInitialized);
}

void ZKRatingsManager::AskToRate() {
    engine::Prefs::SetInt("HasRated", 1);
    engine::Prefs::Save();
}

bool ZKRatingsManager::HasRated() const { return engine::Prefs::GetInt("HasRated", 0) == 1; }

void ZKRatingsManager::ResetForTests() { m_CurrentManager.reset(); }

std::string ZKRatingsManagerAndroid::GetVersion() {
    // The Android side answers only from a running activity, and a desktop run has none.
    throw std::runtime_error("ZKRatingsManager: the Android side has no activity to report the version");
}
