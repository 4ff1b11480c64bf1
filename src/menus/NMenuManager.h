#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "menus/IMenu.h"
#include "menus/IMenuManager.h"
#include "menus/MenuCardCharacterUnlock.h"
#include "menus/screens/MenuMissionsComplete.h"
#include "menus/MenuPlay.h"
#include "menus/ZKMsgBox.h"
#include "runner/PlayerState.h"
#include "services/RewardType.h"

// The one menu manager of the game scene: the screen stack, the run hooks the screens call, the
// currency checks and the forwarders to the in-run HUD. A request for a screen this scene does
// not hold keeps the request's name and logs once, so a scene can run before all its screens exist.
class NMenuManager : public IMenuManager {
public:
    enum class PurchaseResult { HAS_ENOUGH_GOLD = 0, HAS_ENOUGH_GEMS = 1, NO_CURRENCY = 2 };
    static constexpr int coin = 2;
    static constexpr int gem = 1;
    static constexpr int neither = 0;

    static inline engine::Ref<NMenuManager> Manager;

    // A screen field the manager fills at creation with the first active screen of type T in
    // the scene, unless the scene named one. Each screen type says which field is its own once,
    // where it is registered, so the manager needs no screen's header.
    using ScreenField = engine::Ref<IMenu> NMenuManager::*;
    template <class T>
    static void FindsScreen(ScreenField field) {
        AddScreenFinder(field, []() -> IMenu* { return engine::World::Get().FindObjectOfType<T>(); });
    }
    static void AddScreenFinder(ScreenField field, IMenu* (*find)());

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    // The stack.
    void PushMenu(IMenu* menu);
    void PushMenuNoHide(IMenu* menu);
    void PushDontShowMenu(IMenu* menu);
    void PopMenu(bool showNextMenu);
    void PopMenu() override { PopMenu(true); }
    void ShowMenu(IMenu* menu);
    engine::Routine ShowMenuAfterSeconds(IMenu* menu, float time);
    void CheckShop();
    void ClearToMainMenu();
    IMenu* TopMenu() const;
    std::size_t StackSize() const { return MenuStack.size(); }

    // Screen requests.
    void DisplayMainMenu() override;
    void DisplaySettingsMenu() override;
    void DisplayMoreCoinsMenu() override {}
    void DisplayDailyTaskMenu() override;
    void DisplayLevelEndMenu() override;
    void DisplayMissionsMenu() override;
    void DisplayPauseMenu() override;
    void DisplayPlayMenu() override;
    void DisplayShopMenu(int coinOrGem, const std::string& screenFrom, std::function<void()> coinUpdate) override;
    void DisplayNotEnoughGemsMenu() override;
    void HideNotEnoughGemsMenu() override;
    void DisplayCharacterSelect() override;
    void DisplayFreeCoinsGemsMenu() override;
    void DisplayFriendsMenu() override {}
    void DisplayMissionCompleteMenu(bool gotMysteryBox) override;
    void DisplayMenuHighScore(bool gotMysteryBox) override;
    void DisplaySantaPopup(bool hide) override;
    void DisplayMonthlyPopup() override;
    void DisplayMenuMysteryCard() override;
    void DisplayMenuMysteryCard(bool gotSanta) override;
    void DisplayMenuMysteryCardPopup(bool hide) override;
    void DisplayMenuCardCharacterUnlock(Tokens::TokenType UnlockedCharacterType) override;
    void OpenResurrectionMenu();
    void DisplayMoreGames();
    void DisplayConsentForm();
    void HideConsentForm();

    // Run hooks.
    void PlayGame();
    void RestartGame();
    void EndGame();
    // A run's end that leaves no screen after it in view goes back to the menu state, and to
    // the main menu when the screen the run started from lies hidden below.
    void BackToMenusAfterRun();
    // One of the screens shown after a run: results, missions complete, high score.
    bool IsAfterRunScreen(const IMenu* menu) const;
    void OnDeathMenuShow(bool gotMysteryBox);
    void ResumeGame();
    void SetPlayResumeCountdown();
    void OnResurrectionUsed();
    void LoadGameData();
    void SaveGameData();

    // Currency checks: spend from the saved balance when it covers the amount.
    PurchaseResult CanSpendAmountAndPurchase(int moneyVal);
    PurchaseResult CanSpendGemAmountAndPurchase(int gemVal);

    // HUD forwarders.
    MenuPlay* GetMenuPlay() const { return m_MenuPlay.Get(); }
    void SendNotification(const std::string& title, const std::string& message);
    void SendLetterNotification();
    void OnDeathOccurred();
    void OnHideStartingConsumables();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void ResetPlay();
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    void ShowGliderDisplay();
    void HideGliderMeter();
    void ShowTapGlider();
    void HideTapGlider();
    void ShowTiltGlider();
    void HiderTiltGlider();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void TapGlider(PlayerState currentState);
    void AlertToMoreCoinsScreen() { DisplayMoreCoinsMenu(); }
    void OnShowDynamicAdvert() {}
    void OnDestroyDynamicAdvert() {}

    // The revival's white cover.
    void OpenResurrectionWhiteBack();
    void CloseResurrectionWhiteBack();
    // Fades the alpha of the sprite on go; it stops early, leaving the alpha where it is, once
    // the game is neither playing nor paused.
    engine::Routine TweenAlpha(engine::GameObject* go, float startAlpha, float endAlpha, float time,
                               std::function<void()> onComplete);
    // The alpha the last fade step set.
    float WhiteBackAlpha() const { return whiteBackAlpha_; }

    // The last request that found no screen to show, or "" when every request was answered.
    const std::string& UnshownRequest() const { return unshownRequest_; }

    engine::Ref<engine::AudioLowPassFilter> lowPassFilter;
    bool shownMainMenu = false;
    std::vector<engine::Ref<IMenu>> MenuStack;

    engine::Ref<IMenu> m_MenuDailyTask;
    engine::Ref<IMenu> m_MenuDeath;
    engine::Ref<IMenu> m_MenuMain;
    engine::Ref<IMenu> m_MenuMain2;
    engine::Ref<IMenu> m_MenuCharacterSelect;
    engine::Ref<IMenu> m_MenuNotEnoughGems;
    engine::Ref<IMenu> m_MenuMissions;
    engine::Ref<IMenu> m_MenuSettings;
    engine::Ref<IMenu> m_MenuPause;
    engine::Ref<MenuPlay> m_MenuPlay;
    engine::Ref<IMenu> m_MenuShop;
    engine::Ref<IMenu> m_MenuResurrection;
    engine::Ref<IMenu> m_MenuFreeCoinGem;
    engine::Ref<IMenu> m_SantaPopup;
    engine::Ref<IMenu> m_MonthlyPopup;
    engine::Ref<IMenu> m_MenuMysteryCard;
    engine::Ref<IMenu> m_MenuMysteryCardPopup;
    engine::Ref<MenuCardCharacterUnlock> m_MenuCardCharacterUnlock;
    engine::Ref<MenuMissionsComplete> m_MissionComplete;
    engine::Ref<IMenu> m_MenuHighScore;
    engine::Ref<IMenu> m_ConsentForm;
    engine::Ref<IMenu> m_MoreGames;
    engine::Ref<engine::GameObject> ShadowBackgroundObject;
    engine::Ref<engine::GameObject> ResurrectionWhiteBack;
    engine::Ref<engine::GameObject> PaintSplat;
    engine::Ref<engine::GameObject> PaintSplatTop;
    engine::Ref<engine::GameObject> PaintSplatBottom;

private:
    // Pushes the screen, or keeps the request when the scene has no such screen.
    void Push(const engine::Ref<IMenu>& menu, std::string_view request);
    void PushUnshown(const engine::Ref<IMenu>& menu, std::string_view request);
    void Unshown(std::string_view request);
    bool ShowsPanel(const engine::Ref<IMenu>& menu) const;
    MenuPlay* Hud(std::string_view request);
    void FindScreens();
    void WidenPaintSplat();
    void HideAllPanels();
    // Asks whether the player wants to watch a video for a reward, unless a message box shows.
    void VideoOffer(std::string_view message, ZKIconType icon, RewardType reward);
    void RequestInterstitial();
    bool MessageBoxShowing() const;

    void SetAlpha(engine::GameObject* go, float alpha);

    float whiteBackAlpha_ = 0.0f;
    std::string unshownRequest_;
    std::set<std::string, std::less<>> loggedRequests_;
};
