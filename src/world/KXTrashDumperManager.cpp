#include "world/KXTrashDumperManager.h"

void KXTrashDumperManager::Awake() { m_Instance = this; }

void KXTrashDumperManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void KXTrashDumperManager::CreateDumper(stCell* /*cell*/) {}
void KXTrashDumperManager::OnUpdate() {}
void KXTrashDumperManager::Release() {}
