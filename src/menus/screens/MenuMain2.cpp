/*
 * Runs the hub menu: brings its button groups in from off screen, takes them out again, and then
 * opens the screen asked for or starts a run. Start records where the groups rest, and both slides
 * work from those records through Groups. While ShownMenuBefore is set, Show slides the groups in
 * at once; otherwise a timed loading bar comes first. Navigate is the shared path for buttons that
 * leave through a slide-out, and m_Animating stops a second slide-out from starting while one is
 * running.
 */
#include "menus/screens/MenuMain2.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Reachability.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/UITweener.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/ScreenParts.h"
#include "services/PartnerAdSdk.h"
#include "services/SolvanneMoreGamesManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKConsentForm.h"
#include "world/CutsceneCameraTransform.h"
#include "world/csKorrin.h"

namespace {

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

// Gives null for an unset button, which LocalPosition turns into zero and Groups skips.
engine::GameObject* ObjectOf(const engine::Ref<engine::UIButton>& button) {
    engine::UIButton* b = button.Get();
    return b != nullptr ? b->gameObject() : nullptr;
}

glm::vec3 LocalPosition(engine::GameObject* go) { return go != nullptr ? go->transform()->LocalPosition() : glm::vec3(0.0f); }

}  // namespace

void MenuMain2::Start() {
    SetPaintSplatSize();
    SetPreloaderSize();
    screenparts::OnClick(this, TapToPlay, &MenuMain2::TapToPlayOnClick);
    screenparts::OnClick(this, Settings, &MenuMain2::SettingsButtonOnClick);
    screenparts::OnClick(this, Daily, &MenuMain2::DailyButtonOnClick);
    screenparts::OnClick(this, Friends, &MenuMain2::FriendsButtonOnClick);
    screenparts::OnClick(this, Characters, &MenuMain2::CharactersButtonOnClick);
    screenparts::OnClick(this, Shop, &MenuMain2::ShopButtonOnClick);
    screenparts::OnClick(this, FreeStuff, &MenuMain2::FreeStuffOnClick);
    screenparts::OnClick(this, MysteryCards, &MenuMain2::MysteryCardOnClick);
    screenparts::OnClick(this, WhatsNewButton, &MenuMain2::MonthlyPopupOnClick);
    screenparts::OnClick(this, MoreGames, &MenuMain2::MoreGamesOnClick);
    gtMoreGames = engine::World::Get().FindObjectOfType<SolvanneMoreGamesManager>(true);
    // The rest positions must be read before the reset moves the groups away. In the other order
    // the off-screen places would be recorded as rest, and the slide-in would end out of view.
    RecordPositions();
    ResetTransformsForAnimation();
}

// Stores the local position of each group as the scene laid it out. A missing object records zero,
// which goes unused because Groups passes over it.
void MenuMain2::RecordPositions() {
    origSettingePos = LocalPosition(SettingsObject.Get());
    origTapToPlayPos = LocalPosition(TapToPlayObject.Get());
    origDailyPos = LocalPosition(DailyObject.Get());
    origFriendsPos = LocalPosition(FriendsObject.Get());
    origCharactersPos = LocalPosition(CharactersObject.Get());
    origShopPos = LocalPosition(ShopObject.Get());
    origPaintSplatPos = LocalPosition(PaintSplatObject.Get());
    origFreeButtonPos = LocalPosition(FreeButtonObject.Get());
    origRobotButtonPos = LocalPosition(RobotButtonObject.Get());
    origWhatsNewButtonPos = LocalPosition(ObjectOf(WhatsNewButton));
    origMysterCardButtonPos = LocalPosition(ObjectOf(MysteryCards));
}

// Builds the table afresh on each call from the current objects and offsets, then hands the groups
// that exist to the callback. Placing, sliding in and sliding out all use it, so a new group needs
// a row here, a recorded position and a larger kGroups.
void MenuMain2::Groups(const std::function<void(const Group&)>& each) const {
    const Group groups[kGroups] = {
        {SettingsObject.Get(), origSettingePos, UpOffset},
        {PaintSplatObject.Get(), origPaintSplatPos, DownOffset},
        {TapToPlayObject.Get(), origTapToPlayPos, DownOffset},
        {DailyObject.Get(), origDailyPos, DownOffset},
        {FriendsObject.Get(), origFriendsPos, DownOffset},
        {CharactersObject.Get(), origCharactersPos, DownOffset},
        {ShopObject.Get(), origShopPos, DownOffset},
        {FreeButtonObject.Get(), origFreeButtonPos, RightOffset},
        {RobotButtonObject.Get(), origRobotButtonPos, RightOffset},
        {ObjectOf(MysteryCards), origMysterCardButtonPos, RightOffset},
        {ObjectOf(WhatsNewButton), origWhatsNewButtonPos, RightOffset},
    };
    for (const Group& g : groups) {
        if (g.object != nullptr) each(g);
    }
}

void MenuMain2::SetPaintSplatSize() {
    engine::UISprite* splat = PaintSplat.Get();
    // A zero width would make the aspect a division by zero, so the splat keeps its scale.
    if (splat == nullptr || engine::Screen::Width() <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    engine::Transform* t = splat->transform();
    glm::vec3 scale = t->LocalScale();
    // A screen 1000 wide and 2000 high has an aspect of 2, so x is multiplied by about 0.833; at
    // 1200 by 2000 the factor is about 1. It multiplies the current scale, so a second call would
    // compound it.
    scale.x *= PaintSplatScale(aspect);
    t->SetLocalScale(scale);
}

void MenuMain2::SetPreloaderSize() {
    engine::GameObject* preloader = Preloader.Get();
    if (preloader == nullptr || engine::Screen::Width() <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    engine::Transform* t = preloader->transform();
    // Scales all three axes by the same factor, again on top of the current scale, so this too
    // belongs in a single call from Start.
    t->SetLocalScale(t->LocalScale() * MenuMain::PreloaderScale(aspect));
}

void MenuMain2::ResetTransformsForAnimation() {
    // Jumps each group to its rest position plus its offset, without a tween. This is the same
    // place the slide-out ends.
    Groups([](const Group& g) { g.object->transform()->SetLocalPosition(g.orig + g.offset); });
}

void MenuMain2::SetLoadingShown(bool shown) {
    screenparts::SetActive(Preloader, shown);
    if (engine::UISprite* bar = LoadingBar.Get()) bar->gameObject()->SetActive(shown);
    screenparts::SetActive(LoadingText, shown);
}

void MenuMain2::Show() {
    if (PlayerData::ShownMonthlyPopup() == 0) PlayerData::SetShownMonthlyPopup(1);
    if (PlayerData::SignedInToFacebook() != 0) HideRobotButton();
    // Hide clears the flag, so repeated Show calls with no Hide between them ask for one
    // character, while coming back to the menu asks again.
    if (!createdCharacter) {
        if (csKorrin* run = csKorrin::Instance.Get()) run->CreateCharacter(false, true);
        createdCharacter = true;
    }
    IMenu::Show();
    if (MenuMain::ShownMenuBefore) {
        SetLoadingShown(false);
        StartCameraTransition();
        StartRoutine(AnimatedShow());
        if (engine::GameObject* free = FreeButtonObject.Get()) free->SetActive(PartnerAdSdk::IsIncentivisedAvailable());
    } else {
        SetLoadingShown(true);
        // The flag lives on MenuMain rather than on this object, and confirming the quit dialog
        // clears it, which brings the loading bar back on the next Show.
        MenuMain::ShownMenuBefore = true;
        StartRoutine(FakeLoading());
    }
}

void MenuMain2::Hide() {
    createdCharacter = false;
    IMenu::Hide();
}

engine::Routine MenuMain2::FakeLoading() {
    float elapsed = 0.0f;
    // Hiding the panel ends the wait early, as well as the time running out.
    while (IsPanelShowing() && elapsed < MenuMain::FAKE_LOADING_TIME) {
        elapsed += engine::Time::DeltaTime();
        if (engine::UISprite* bar = LoadingBar.Get()) {
            // The clip's third value runs from one half to full: at half the loading time it is
            // 0.5 * 0.5 + 0.5 = 0.75. The cap holds it at 1.0 when the last frame runs past the
            // end.
            bar->SetClipRegion(glm::vec4(0.0f, 0.0f, std::min(elapsed / MenuMain::FAKE_LOADING_TIME, 1.0f) * 0.5f + 0.5f, 1.0f));
        }
        co_await engine::EndOfFrame{};
    }
    SetLoadingShown(false);
    StartCameraTransition();
    StartRoutine(AnimatedShow());
}

// Starts the slide-in from the away positions and finishes without waiting for the tweens. It
// leaves m_Animating alone, so buttons already respond while they are moving in.
engine::Routine MenuMain2::AnimatedShow() {
    ResetTransformsForAnimation();
    if (engine::GameObject* play = TapToPlayObject.Get()) {
        // The play group faded out with the last slide-out; it comes back with the buttons.
        engine::UITweener::Begin<engine::UITweenAlpha>(play, 0.05f, [](engine::UITweenAlpha& t) {
            t.from = 1.0f;
            t.to = 1.0f;
        });
    }
    Groups([](const Group& g) { ZKUtility::TweenPositionEaseInOut(g.object, TWEEN_POSITION_TIME, g.orig); });
    co_return;
}

// Slides the groups out, fades the play group as it goes, and calls finishAction after the slide
// time. An empty finishAction is allowed and simply leaves the buttons away.
engine::Routine MenuMain2::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    if (engine::GameObject* play = TapToPlayObject.Get()) {
        engine::UITweener::Begin<engine::UITweenAlpha>(play, TWEEN_POSITION_TIME, [](engine::UITweenAlpha& t) {
            t.from = 1.0f;
            t.to = 0.0f;
        });
    }
    Groups([](const Group& g) { ZKUtility::TweenPositionEaseInOut(g.object, TWEEN_POSITION_TIME, g.orig + g.offset); });
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    // Runs while m_Animating is still true, so a press made during the change of screen cannot
    // start another slide-out.
    if (finishAction) finishAction();
    m_Animating = false;
}

void MenuMain2::StartCameraTransition() {
    if (csKorrin* run = csKorrin::Instance.Get()) run->ApplyInstantCameraTransform(CutsceneCameraTransform::KXR2_MAINMENU, true);
}

void MenuMain2::Navigate(std::function<void()> request) {
    if (m_Animating) return;
    // The request is moved into the callback because it has to outlive this call and wait for the
    // slide to end.
    StartRoutine(AnimatedHide([request = std::move(request)]() {
        // Play pressed during the slide-out has started a run: nothing goes over its HUD.
        if (GameData::GameState == GameState::Playing) return;
        // This check covers the requests passed in by the button handlers, which use Menus()
        // without testing it for null.
        if (NMenuManager::Manager.Get() != nullptr) request();
    }));
    GameAudioController::PlayMenuForward();
}

void MenuMain2::SettingsButtonOnClick() {
    Navigate([]() { Menus()->DisplaySettingsMenu(); });
}
void MenuMain2::DailyButtonOnClick() {
    Navigate([]() { Menus()->DisplayMissionsMenu(); });
}
void MenuMain2::MissionsButtonOnClick() {
    Navigate([]() { Menus()->DisplayMissionsMenu(); });
}
void MenuMain2::CharactersButtonOnClick() {
    Navigate([]() { Menus()->DisplayCharacterSelect(); });
}
void MenuMain2::ShopButtonOnClick() {
    Navigate([]() { Menus()->DisplayShopMenu(NMenuManager::neither, "MainMenu", nullptr); });
}
void MenuMain2::MysteryCardOnClick() {
    Navigate([]() { Menus()->DisplayMenuMysteryCardPopup(true); });
}
void MenuMain2::MonthlyPopupOnClick() {
    Navigate([]() { Menus()->DisplayMonthlyPopup(); });
}

void MenuMain2::FriendsButtonOnClick() {
    // There is no friends screen to go to: the buttons come back rather than leave the menu bare.
    Navigate([this]() {
        Menus()->DisplayFriendsMenu();
        // If this menu is still on top, the request opened nothing, and the groups are slid back
        // from their away positions.
        if (Menus()->TopMenu() == this) StartRoutine(AnimatedShow());
    });
}

void MenuMain2::TapToPlayOnClick() {
    // Once only: a second press, or one after the run started, asks for nothing more.
    if (GameData::GameState == GameState::Playing) return;
    // The run is asked for before the slide-out, so play does not wait for the buttons to leave.
    if (NMenuManager* menus = Menus()) menus->PlayGame();
    // When another button's slide-out is already under way it is left to finish, and its callback
    // finds the run started and drops its request.
    if (!m_Animating) {
        StartRoutine(AnimatedHide(nullptr));
        if (GameAudioController* sounds = GameAudioController::Instance.Get()) {
            if (AudioManager* audio = AudioManager::Manager.Get()) audio->PlaySound(sounds->MenuBongoTry);
        }
    }
}

// Asks for confirmation before starting a rewarded video. The buttons stay where they are, and a
// response other than YES does nothing.
void MenuMain2::FreeStuffOnClick() {
    if (ZKMsgBox::IsShowingDialog()) return;
    ZKMsgBox::Show("Are You Sure? ", "Do you want to watch a video for a free gem", ZKMsgBoxType::YES_NO_ADVERT,
                   [](ZKMsgBoxResponse response) {
                       if (response != ZKMsgBoxResponse::YES) return;
                       if (VideoRewardHelper* videos = VideoRewardHelper::Instance()) videos->WatchVideoGems();
                   },
                   ZKIconType::GEM);
}

// Checks the connection first, so an offline player is told about that rather than that nothing is
// available. The screen opens only when the manager was found and has adverts to show.
void MenuMain2::MoreGamesOnClick() {
    if (!engine::Reachability::IsReachable()) {
        ZKMsgBox::Show("You Are Offline", "Please connect your device to the internet to continue", ZKMsgBoxType::OK);
    } else if (gtMoreGames == nullptr || gtMoreGames->adverts.empty()) {
        ZKMsgBox::Show("Failed", "Currently Unavailable. Pleasetry again later.", ZKMsgBoxType::OK);
    } else if (NMenuManager* menus = Menus()) {
        menus->DisplayMoreGames();
    }
}

void MenuMain2::OnBackButtonPressed() {
    MenuMain::AskToQuit([this] {
        // Tested inside the callback because a slide-out may have begun between the question and
        // the answer.
        if (m_Animating) return;
        MenuMain::ShownMenuBefore = false;
        StartRoutine(AnimatedHide([]() {
            if (NMenuManager* menus = Menus()) menus->PopMenu();
        }));
    });
}

void MenuMain2::OnLogoClick() {
    if (engine::UITweenScale* wobble = GetComponent<engine::UITweenScale>()) {
        wobble->SetEnabled(true);
        // Rewinding before playing makes a click in the middle of a wobble start it over.
        wobble->ResetToBeginning();
        wobble->PlayForward();
    }
}

void MenuMain2::HideRobotButton() {
    if (engine::GameObject* robot = ObjectOf(RobotButton)) robot->SetActive(false);
}

// Slides the settings group to the given local position. A call made while an earlier move is
// running is dropped, not queued. The recorded rest position is untouched, so the next slide-in
// takes the group back there.
engine::Routine MenuMain2::MoveBottomButtons(glm::vec3 pos) {
    if (movingButtons) co_return;
    movingButtons = true;
    if (engine::GameObject* go = SettingsObject.Get()) ZKUtility::TweenPositionEaseInOut(go, TWEEN_POSITION_TIME, pos);
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    movingButtons = false;
}
