/*
 * Ties screen classes to the names scene files use for them. Each class goes through
 * RegisterScreen, which binds the members all screens inherit from IMenu, and the returned builder
 * lets a single screen add more, as the revival offer does with its message. Some screens are also
 * made known to NMenuManager through one of its own members.
 */
#include "menus/screens/ScreenRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "menus/MenuCardCharacterUnlock.h"
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuCharacterSelect.h"
#include "menus/screens/MenuDailyTask.h"
#include "menus/screens/MenuDeath.h"
#include "menus/screens/MenuFacebookPopup.h"
#include "menus/screens/MenuFreeCoinGem.h"
#include "menus/screens/MenuFreeGemsInfoPanel.h"
#include "menus/screens/MenuGetJar.h"
#include "menus/screens/MenuHighScore.h"
#include "menus/screens/MenuMain2.h"
#include "menus/screens/MenuMissions.h"
#include "menus/screens/MenuMissionsComplete.h"
#include "menus/screens/MenuMonthlyPopup.h"
#include "menus/screens/MenuMysteryCard.h"
#include "menus/screens/MenuMysteryCardPopup.h"
#include "menus/screens/MenuNotEnoughGems.h"
#include "menus/screens/MenuOptions.h"
#include "menus/screens/MenuPause.h"
#include "menus/screens/MenuResurrection.h"
#include "menus/screens/MenuSantaPopup.h"
#include "menus/screens/MenuShop.h"

namespace {

// What every screen takes from its scene: its panel and the flags the menu manager applies.
template <class T>
engine::ComponentRegistry::Builder<T> RegisterScreen(const char* name) {
    // The five bindings point at IMenu members, so a flag added here reaches every screen
    // registered below. The builder is returned rather than dropped so that a caller can chain
    // further bindings. The strings are the names the data is matched by, so renaming a member in
    // C++ does not call for changing its string.
    return engine::ComponentRegistry::Get()
        .Register<T>(name)
        .Field("Panel", &IMenu::Panel)
        .Field("RequiresAudioFilter", &IMenu::RequiresAudioFilter)
        .Field("ShouldPlayMusic", &IMenu::ShouldPlayMusic)
        .Field("RequiresShadowBackground", &IMenu::RequiresShadowBackground)
        .Field("RequiresPaintSplat", &IMenu::RequiresPaintSplat);
}

}  // namespace

// A new screen needs its header above and a line here. The string is the name a scene refers to,
// so changing one means changing the scenes that use it. MenuMain and MenuMain2 are separate types
// with separate names, as are the two Facebook popups.
void RegisterScreenComponents() {
    RegisterScreen<MenuPause>("MenuPause");
    // The advert layer reports a watched video by message, with the video's zone.
    RegisterScreen<MenuResurrection>("MenuResurrection").Message("VideoWatched", &MenuResurrection::VideoWatched);
    RegisterScreen<MenuNotEnoughGems>("MenuNotEnoughGems");
    RegisterScreen<MenuMain>("MenuMain");
    RegisterScreen<MenuMain2>("MenuMain2");
    RegisterScreen<MenuOptions>("MenuOptions");
    RegisterScreen<MenuMonthlyPopup>("MenuMonthlyPopup");
    RegisterScreen<MenuSantaPopup>("MenuSantaPopup");
    RegisterScreen<MenuFacebookPopup>("MenuFacebookPopup");
    RegisterScreen<MenuFacebookPopupMainMenu>("MenuFacebookPopupMainMenu");
    RegisterScreen<MenuFreeGemsInfoPanel>("MenuFreeGemsInfoPanel");
    RegisterScreen<MenuGetJar>("MenuGetJar");
    RegisterScreen<MenuFreeCoinGem>("MenuFreeCoinGem");
    RegisterScreen<MenuCharacterSelect>("MenuCharacterSelect");
    RegisterScreen<MenuShop>("MenuShop");
    RegisterScreen<MenuMissionsComplete>("MenuMissionsComplete");
    RegisterScreen<MenuDeath>("MenuDeath");
    // Pairs the screen type with the manager's member for it. Six screens have such a pairing,
    // each placed right after its own registration; the others are registered only.
    NMenuManager::FindsScreen<MenuDeath>(&NMenuManager::m_MenuDeath);
    RegisterScreen<MenuHighScore>("MenuHighScore");
    NMenuManager::FindsScreen<MenuHighScore>(&NMenuManager::m_MenuHighScore);
    RegisterScreen<MenuCardCharacterUnlock>("MenuCardCharacterUnlock");
    RegisterScreen<MenuMissions>("MenuMissions");
    NMenuManager::FindsScreen<MenuMissions>(&NMenuManager::m_MenuMissions);
    RegisterScreen<MenuDailyTask>("MenuDailyTask");
    NMenuManager::FindsScreen<MenuDailyTask>(&NMenuManager::m_MenuDailyTask);
    RegisterScreen<MenuMysteryCard>("MenuMysteryCard");
    NMenuManager::FindsScreen<MenuMysteryCard>(&NMenuManager::m_MenuMysteryCard);
    RegisterScreen<MenuMysteryCardPopup>("MenuMysteryCardPopup");
    NMenuManager::FindsScreen<MenuMysteryCardPopup>(&NMenuManager::m_MenuMysteryCardPopup);
}
