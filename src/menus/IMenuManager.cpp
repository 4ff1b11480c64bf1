/*
 * Gives each screen request a body that throws NotImplementedError, so one that the concrete
 * manager does not override fails at once and is not silently ignored. The bodies share one
 * helper, differ only in the text they pass and change no state. Because the requests are virtual,
 * a caller holding the base type reaches the concrete manager's answer where there is one.
 */
#include "menus/IMenuManager.h"

namespace {

// The texts are the game's own, including the ones that name another request and the
// misspelt class name of the later requests.
[[noreturn]] void NotImplemented(const char* text) { throw NotImplementedError(text); }

// Nine requests, from the settings screen to the shop, pass this text, so the message alone does
// not tell which was made; the call stack does.
constexpr const char* kOptions = "IMenuManager: DisplayOptionsMenu Not Implemented";

}  // namespace

void IMenuManager::PopMenu() { NotImplemented("IMenuManager: PopMenu Not Implemented"); }
void IMenuManager::DisplayMainMenu() { NotImplemented("IMenuManager: DisplayMainMenu Not Implemented"); }
void IMenuManager::DisplaySettingsMenu() { NotImplemented(kOptions); }
void IMenuManager::DisplayMoreCoinsMenu() { NotImplemented(kOptions); }
void IMenuManager::DisplayAchievementsMenu() { NotImplemented(kOptions); }
void IMenuManager::DisplayDailyTaskMenu() { NotImplemented(kOptions); }
void IMenuManager::DisplayLevelEndMenu() { NotImplemented(kOptions); }
void IMenuManager::DisplayMissionsMenu() { NotImplemented(kOptions); }
void IMenuManager::DisplayPauseMenu() { NotImplemented(kOptions); }
void IMenuManager::DisplayPlayMenu() { NotImplemented(kOptions); }
// The arguments are left unnamed because nothing reads them, and coinUpdate is never called.
void IMenuManager::DisplayShopMenu(int, const std::string&, std::function<void()>) { NotImplemented(kOptions); }
void IMenuManager::DisplayGetJarMenu() { NotImplemented("IMenuManager: DisplayGetJarMenu Not Implemented"); }
// This text and the next leave out the "Menu" of the method names, which matters when searching
// for a logged message.
void IMenuManager::DisplayNotEnoughGemsMenu() { NotImplemented("IMenuManager: DisplayNotEnoughGems Not Implemented"); }
void IMenuManager::HideNotEnoughGemsMenu() { NotImplemented("IMenuManager: HideNotEnoughGems Not Implemented"); }
// Here and in the next text "Display" is left out as well.
void IMenuManager::DisplayCharacterSelect() { NotImplemented("IMenuManager: CharacterSelect Not Implemented"); }
void IMenuManager::DisplayFreeCoinsGemsMenu() { NotImplemented("IMenuManager: FreeCoinsGems Not Implemented"); }
void IMenuManager::DisplayFriendsMenu() { NotImplemented("IMenuManager: DisplayFriendsMenu Not Implemented"); }
void IMenuManager::DisplayMissionCompleteMenu(bool) {
    NotImplemented("IMenuManager: DisplayMissionCompleteMenu Not Implemented");
}
void IMenuManager::DisplayMenuHighScore(bool) { NotImplemented("IMenuManager: DisplayMenuHighScore Not Implemented"); }
void IMenuManager::DisplaySantaPopup(bool) { NotImplemented("IMenuManager: DisplaySantaPopup Not Implemented"); }
void IMenuManager::DisplayMonthlyPopup() { NotImplemented("IMenuManger: DisplayMonthlyPopup Not Implemented"); }
void IMenuManager::DisplayMenuMysteryCard() { NotImplemented("IMenuManger: DisplayMenuMysteryCard Not Implemented"); }
// Both overloads give the same text, so the message does not show which was called. In C++ a
// derived class that declares only one of them hides the other from calls made through the derived
// type.
void IMenuManager::DisplayMenuMysteryCard(bool) {
    NotImplemented("IMenuManger: DisplayMenuMysteryCard Not Implemented");
}
void IMenuManager::DisplayMenuMysteryCardPopup(bool) {
    NotImplemented("IMenuManger: DisplayMenuMysteryCardPopup Not Implemented");
}
void IMenuManager::DisplayMenuCardCharacterUnlock(Tokens::TokenType) {
    NotImplemented("IMenuManger: DisplayMenuCardCharacterUnlock Not Implemented");
}
