/*
 * Switches a screen's panel on and off and gives the back key a default answer; without a panel,
 * showing and hiding do nothing.
 */
#include "menus/IMenu.h"

#include "engine/log/Log.h"
#include "menus/NMenuManager.h"

void IMenu::Show() {
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
}

void IMenu::Hide() {
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}

void IMenu::OnBackButtonPressed() {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) manager->PopMenu();
    // Logged even when there was no manager to pop the screen.
    engine::Log::Warning("IMenu: OnBackButtonPressed Not Implemented!!!");
}

bool IMenu::IsPanelShowing() const {
    const engine::GameObject* panel = Panel.Get();
    return panel != nullptr && panel->ActiveSelf();
}
