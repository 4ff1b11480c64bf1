/*
 * Fills the engine's component registry with the menu types, each under the string by which scene
 * data names it. One call to RegisterMenuComponents does the whole job, and it ends by passing
 * control to the functions that register the screens and the HUD. Some entries also bind members
 * by string: fields to be filled, a setter, or messages that call a method. Those strings are the
 * contract with data and senders outside the C++ code.
 */
#include "menus/MenuRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "menus/MissionBadges.h"
#include "menus/NMenuManager.h"
#include "menus/UIRootResolutionManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/hud/HudRegistration.h"
#include "menus/screens/ScreenRegistration.h"
#include "menus/widgets/AutoScroll.h"
#include "menus/widgets/ButtonEventHandler.h"
#include "menus/widgets/FlashSprite.h"
#include "menus/widgets/MenuModelCamera.h"
#include "menus/widgets/TweenSpriteAlpha.h"
#include "menus/widgets/ZKScrollPage.h"

void RegisterMenuComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    // The compiler checks each member pointer here but not the string beside it. A member can be
    // renamed in C++ while its string stays, but a string changed on its own no longer matches the
    // name used in the data, and the build gives no sign of it.
    registry.Register<NMenuManager>("NMenuManager")
        .Field("m_MenuDailyTask", &NMenuManager::m_MenuDailyTask)
        .Field("m_MenuDeath", &NMenuManager::m_MenuDeath)
        .Field("m_MenuMain", &NMenuManager::m_MenuMain)
        .Field("m_MenuMain2", &NMenuManager::m_MenuMain2)
        .Field("m_MenuCharacterSelect", &NMenuManager::m_MenuCharacterSelect)
        .Field("m_MenuNotEnoughGems", &NMenuManager::m_MenuNotEnoughGems)
        .Field("m_MenuMissions", &NMenuManager::m_MenuMissions)
        .Field("m_MenuSettings", &NMenuManager::m_MenuSettings)
        .Field("m_MenuPause", &NMenuManager::m_MenuPause)
        .Field("m_MenuPlay", &NMenuManager::m_MenuPlay)
        .Field("m_MenuShop", &NMenuManager::m_MenuShop)
        .Field("m_MenuResurrection", &NMenuManager::m_MenuResurrection)
        .Field("m_MenuFreeCoinGem", &NMenuManager::m_MenuFreeCoinGem)
        .Field("m_SantaPopup", &NMenuManager::m_SantaPopup)
        .Field("m_MonthlyPopup", &NMenuManager::m_MonthlyPopup)
        .Field("m_MenuMysteryCard", &NMenuManager::m_MenuMysteryCard)
        .Field("m_MenuMysteryCardPopup", &NMenuManager::m_MenuMysteryCardPopup)
        .Field("m_MenuCardCharacterUnlock", &NMenuManager::m_MenuCardCharacterUnlock)
        .Field("m_MissionComplete", &NMenuManager::m_MissionComplete)
        .Field("m_MenuHighScore", &NMenuManager::m_MenuHighScore)
        .Field("m_ConsentForm", &NMenuManager::m_ConsentForm)
        .Field("m_MoreGames", &NMenuManager::m_MoreGames)
        .Field("ShadowBackgroundObject", &NMenuManager::ShadowBackgroundObject)
        .Field("ResurrectionWhiteBack", &NMenuManager::ResurrectionWhiteBack)
        .Field("PaintSplat", &NMenuManager::PaintSplat)
        .Field("PaintSplatTop", &NMenuManager::PaintSplatTop)
        .Field("PaintSplatBottom", &NMenuManager::PaintSplatBottom)
        .Field("lowPassFilter", &NMenuManager::lowPassFilter);
    // The platform side's two entries, reached through the platform message routes.
    registry.Register<ZKMsgBox>("ZKMsgBox").Message("ShowOkDialogFromExternalRequest",
                                                    &ZKMsgBox::ShowOkDialogFromExternalRequest);
    registry.Register<ZKDialogBox>("ZKDialogBox").Message("YesNoCallback", &ZKDialogBox::YesNoCallback);
    registry.Register<UIRootResolutionManager>("UIRootResolutionManager");
    // The method setter belongs to the base class UITweener. The cast turns it into a member of
    // TweenSpriteAlpha and fixes the signature that takes a string, so the registry gets a pointer
    // to the type being registered. The message names need not match the methods: Play runs
    // PlayForward.
    registry.Register<TweenSpriteAlpha>("TweenSpriteAlpha")
        .Setter("method", static_cast<void (TweenSpriteAlpha::*)(const std::string&)>(&engine::UITweener::SetMethodName))
        .Message("Play", &TweenSpriteAlpha::PlayForward)
        .Message("PlayReverse", &TweenSpriteAlpha::PlayReverse);
    // These types bind no members here. MissionBadges, for one, declares its fields inside the
    // class with VELLORA_FIELD.
    registry.Register<FlashSprite>("FlashSprite");
    registry.Register<AutoScroll>("AutoScroll");
    registry.Register<ZKScrollPage>("ZKScrollPage");
    registry.Register<ButtonEventHandler>("ButtonEventHandler");
    // No header above carries this type's name; its declaration arrives through one of the others,
    // so take care when removing an include that seems unused.
    registry.Register<CutsceneAnimationObject>("CutsceneAnimationObject");
    registry.Register<MissionBadges>("MissionBadges");
    registry.Register<MenuModelCamera>("MenuModelCamera");
    RegisterScreenComponents();
    RegisterHudComponents();
}
