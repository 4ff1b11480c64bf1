/*
 * Keeps the screens of the game scene on a stack whose last entry is the current one. Awake fills
 * the screen fields and hides the panels, and Start then loads the saved data and asks for the
 * main menu, so the two depend on that order. A screen coming into view goes through ShowMenu,
 * which sets the backdrop, audio filter and music from that screen's flags. The back key goes to
 * the top entry, and losing focus during a run asks for the pause menu.
 */
#include "menus/NMenuManager.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIPanel.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "menus/DrawingSettings.h"
#include "menus/ZKMsgBox.h"
#include "services/AdManager.h"
#include "world/ZIZEnvironmentManager.h"
#include "world/csKorrin.h"

void NMenuManager::Awake() {
    Manager = this;
    DrawingSettings::DetectDimensions();
    // Comes before HideAllPanels, because the search covers active objects and a switched-off
    // panel could take its screen out of reach.
    FindScreens();
    HideAllPanels();
    ZIZEnvironmentManager::Instance().Initialise();
}

void NMenuManager::Start() {
    WidenPaintSplat();
    LoadGameData();
    DisplayMainMenu();
}

void NMenuManager::Update() {
    // Escape is the phone's back key; P stands in for it on a keyboard.
    using engine::Input;
    using engine::KeyCode;
    // A message box answers the back key alone, whichever of the two steps runs first.
    const bool back = Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::P);
    if (back && !ZKMsgBox::OwnsBackKeyThisFrame()) {
        if (IMenu* top = TopMenu()) top->OnBackButtonPressed();
    }
}

void NMenuManager::OnDestroy() {
    if (Manager.Get() == this) Manager.Reset();
}

void NMenuManager::OnApplicationFocus(bool focus) {
    if (focus) {
        GameData::IsPaused = false;
        return;
    }
    // The checks come before the flag: DisplayPauseMenu refuses under the same two screens, and
    // the game would be left paused with no pause menu.
    if (GameData::GameState != GameState::Playing || MessageBoxShowing()) return;
    if (ShowsPanel(m_MenuNotEnoughGems) || ShowsPanel(m_MenuResurrection)) return;
    GameData::IsPaused = true;
    DisplayPauseMenu();
}

namespace {

struct ScreenFinder {
    NMenuManager::ScreenField field;
    IMenu* (*find)();
};

std::vector<ScreenFinder>& ScreenFinders() {
    // A local static is built on first use, so a registration that runs during static
    // initialisation finds the list ready.
    static std::vector<ScreenFinder> finders;
    return finders;
}

}  // namespace

void NMenuManager::AddScreenFinder(ScreenField field, IMenu* (*find)()) {
    for (ScreenFinder& finder : ScreenFinders()) {
        if (finder.field == field) {
            finder.find = find;
            return;
        }
    }
    ScreenFinders().push_back({field, find});
}

void NMenuManager::FindScreens() {
    // Screens the scene does not name are found by their type among the active objects.
    for (const ScreenFinder& finder : ScreenFinders()) {
        engine::Ref<IMenu>& slot = this->*finder.field;
        if (!slot) slot = finder.find();
    }
    auto& world = engine::World::Get();
    // A ScreenField points at a Ref<IMenu>, and these three fields have their own types, so they
    // are looked up here.
    if (!m_MenuPlay) m_MenuPlay = world.FindObjectOfType<MenuPlay>();
    if (!m_MissionComplete) m_MissionComplete = world.FindObjectOfType<MenuMissionsComplete>();
    if (!m_MenuCardCharacterUnlock) m_MenuCardCharacterUnlock = world.FindObjectOfType<MenuCardCharacterUnlock>();
}

void NMenuManager::HideAllPanels() {
    // Screens show themselves by their panels, so every panel starts hidden. Only the panel's own
    // object is switched off: a screen's Show switches that one back on, and what lies below it
    // must then appear with it.
    for (engine::UIPanel* panel : engine::World::Get().FindObjectsOfType<engine::UIPanel>(true)) {
        panel->gameObject()->SetActive(false);
    }
}

void NMenuManager::WidenPaintSplat() {
    // The splat is drawn for a 3:5 screen; other shapes scale it sideways to their width.
    engine::GameObject* top = PaintSplatTop.Get();
    engine::GameObject* bottom = PaintSplatBottom.Get();
    if (top == nullptr || bottom == nullptr) return;
    const float aspect = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // A height to width ratio of 5:3 gives factor 1; a 1080 by 1920 screen has aspect 1.778 and
    // factor 0.9375. The factor multiplies the present scale, so a second call would apply it
    // twice.
    const float factor = 1.6666666f / aspect;
    for (engine::GameObject* half : {top, bottom}) {
        glm::vec3 scale = half->transform()->LocalScale();
        scale.x *= factor;
        half->transform()->SetLocalScale(scale);
    }
}

IMenu* NMenuManager::TopMenu() const { return MenuStack.empty() ? nullptr : MenuStack.back().Get(); }

void NMenuManager::PushMenu(IMenu* menu) {
    if (menu == nullptr || TopMenu() == menu) return;
    if (IMenu* top = TopMenu()) top->Hide();
    MenuStack.emplace_back(menu);
    ShowMenu(menu);
}

void NMenuManager::PushMenuNoHide(IMenu* menu) {
    if (menu == nullptr || TopMenu() == menu) return;
    MenuStack.emplace_back(menu);
    ShowMenu(menu);
}

void NMenuManager::PushDontShowMenu(IMenu* menu) {
    if (menu == nullptr || TopMenu() == menu) return;
    // The new entry is on top but not in view; it appears when a screen pushed over it is popped.
    MenuStack.emplace_back(menu);
}

void NMenuManager::PopMenu(bool showNextMenu) {
    if (MenuStack.empty()) return;
    IMenu* popped = MenuStack.back().Get();
    MenuStack.pop_back();
    if (popped) popped->Hide();
    if (!showNextMenu) return;
    // Popping the last entry leaves the game, but not when showNextMenu is false, as the callers
    // here then put up a screen of their own.
    if (MenuStack.empty()) {
        if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->SetUpNotifications();
        engine::Application::Quit();
        return;
    }
    if (IMenu* next = TopMenu()) ShowMenu(next);
}

void NMenuManager::ShowMenu(IMenu* menu) {
    if (menu == nullptr) return;
    // Flags that are false are applied too, so going back to a screen undoes what the one above it
    // switched on.
    if (engine::GameObject* shadow = ShadowBackgroundObject.Get()) shadow->SetActive(menu->RequiresShadowBackground);
    if (engine::GameObject* splat = PaintSplat.Get()) splat->SetActive(menu->RequiresPaintSplat);
    if (engine::AudioLowPassFilter* filter = lowPassFilter.Get()) filter->SetEnabled(menu->RequiresAudioFilter);
    if (menu->ShouldPlayMusic) {
        GameAudioController::ResumeMusic();
    } else {
        GameAudioController::PauseMusic();
    }
    menu->Show();
}

engine::Routine NMenuManager::ShowMenuAfterSeconds(IMenu* menu, float time) {
    // A plain pointer might dangle after the wait; through the Ref a screen destroyed meanwhile
    // reads as null, which ShowMenu ignores.
    engine::Ref<IMenu> target(menu);
    co_await engine::WaitSeconds{time};
    ShowMenu(target.Get());
}

void NMenuManager::CheckShop() {
    if (MenuStack.size() < 2) return;
    engine::Ref<IMenu> top = MenuStack.back();
    // The top is lifted off to read the entry below, then put back. With the shop under a mystery
    // card, the shop is shown again without ShowMenu, so the card's backdrop and music stay.
    MenuStack.pop_back();
    IMenu* inspected = TopMenu();
    MenuStack.push_back(top);
    if (inspected == nullptr) return;
    if (inspected == m_MenuShop.Get()) {
        inspected->Show();
    } else if (inspected == m_MenuCharacterSelect.Get() && top.Get() != m_MenuShop.Get()) {
        inspected->Show();
    }
}

void NMenuManager::ClearToMainMenu() {
    // Entries go without a Hide, so the caller sees to what is still in view. On the emptied stack
    // PushMenu cannot skip the main menu as already on top.
    MenuStack.clear();
    DisplayMainMenu();
}

void NMenuManager::Unshown(std::string_view request) {
    unshownRequest_ = request;
    if (loggedRequests_.find(request) != loggedRequests_.end()) return;
    loggedRequests_.emplace(request);
    engine::Log::Warning("NMenuManager: no screen in this scene answers " + std::string(request));
}

bool NMenuManager::ShowsPanel(const engine::Ref<IMenu>& menu) const {
    const IMenu* m = menu.Get();
    return m != nullptr && m->IsPanelShowing();
}

bool NMenuManager::MessageBoxShowing() const { return ZKMsgBox::IsShowingDialog(); }

void NMenuManager::RequestInterstitial() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowInterstitial();
}
