#include "progression/DailyTaskManager.h"

#include "menus/NMenuManager.h"
#include "world/PoolingManager.h"

void DailyTaskManager::Awake() { Manager = this; }

void DailyTaskManager::OnDestroy() {
    if (Manager.Get() != this) return;
    Manager.Reset();
    // The pickup belongs to this scene's pools.
    LetterObject = ZKManagedSceneObject();
}

void DailyTaskManager::KillLetter() {
    if (!LetterObject.GetSlot()) return;
    PoolingManager::Recycle(LetterObject);
    LetterObject = ZKManagedSceneObject();
}

void DailyTaskManager::AwardLetter() {
    m_WordDirty = true;
    KillLetter();
    ++m_WordLetterIndex;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->SendLetterNotification();
}

bool DailyTaskManager::LettersCollectedSinceLastCheck() {
    const bool dirty = m_WordDirty;
    m_WordDirty = false;
    return dirty;
}
