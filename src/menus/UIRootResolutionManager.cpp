/*
 * Switches the root's object on and sets its manual height; without a UIRoot, does nothing.
 */
#include "menus/UIRootResolutionManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

void UIRootResolutionManager::Awake() {
    engine::UIRoot* root = GetComponent<engine::UIRoot>();
    if (root == nullptr) return;
    gameObject()->SetActive(true);
    root->SetManualHeight(ReferenceHeight);
}
