/*
 * Runs the first-play screen, where a player picks one of two characters and the run starts. Show
 * passes players who have played before on to the main menu; for others it builds the models and
 * either plays a short loading bar or slides the groups in at once. A tap stores the choice,
 * removes the models and starts the game. selectedChar blocks a second pick until the next Show,
 * and m_Animating marks the time a hide is sliding the groups out.
 */
#include "menus/MenuMain.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/UITweener.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/ScreenParts.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "services/ZKConsentForm.h"
#include "world/CutsceneCameraTransform.h"
#include "world/csKorrin.h"

namespace {

constexpr float U = MenuMain::UNIT;
// The reset positions are where a slide in begins and the off positions where a slide out ends.
// For the title and settings they differ only in z, 0 against 0.2; the tap group uses its off
// position for both.
const glm::vec3 kTitleReset{0.0f, 1.0f * U, 0.0f};
const glm::vec3 kTitleOff{0.0f, 1.0f * U, 0.2f};
const glm::vec3 kTitleOn{0.0f, -0.5f * U, 0.2f};
const glm::vec3 kSettingsReset{3.0f * U, -0.15f * U, 0.0f};
const glm::vec3 kSettingsOff{3.0f * U, -0.15f * U, 0.2f};
const glm::vec3 kSettingsOn{-0.12f * U, -0.12f * U, 0.2f};
const glm::vec3 kTapOff{0.0f, -1.0f * U, 0.6912702f};
const glm::vec3 kTapOn{0.0f, -0.64f * U, 0.6912702f};

void Place(const engine::Ref<engine::GameObject>& group, const glm::vec3& at) {
    if (engine::GameObject* go = group.Get()) go->transform()->SetLocalPosition(at);
}

void Slide(const engine::Ref<engine::GameObject>& group, const glm::vec3& to) {
    if (engine::GameObject* go = group.Get()) ZKUtility::TweenPositionEaseInOut(go, IMenu::TWEEN_POSITION_TIME, to);
}

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

// Clearing the reference as well makes a repeated call harmless.
void DestroyModel(engine::Ref<engine::GameObject>& model) {
    if (engine::GameObject* go = model.Get()) engine::World::Get().Destroy(go);
    model.Reset();
}

// The entry's template, loaded on demand after the other loaded models of its kind are let go.
const engine::GameObject* CharacterTemplate(ZIZCharaceBikeManager& models, int id) {
    ZIZCharacterAssetData* entry = models.GetCharacter(id, 0);
    if (entry == nullptr) return nullptr;
    if (!entry->IsLoaded()) {
        models.ClearCharacters();
        entry->Load();
    }
    // Asked again because the load may not have succeeded; the caller then skips this model.
    return entry->IsLoaded() ? entry->ObjectData() : nullptr;
}

// Works as CharacterTemplate does, but makes room by clearing the boards, so loaded characters are
// left alone.
const engine::GameObject* BikeTemplate(ZIZCharaceBikeManager& models, int id) {
    ZIZCharacterAssetData* entry = models.GetBike(id, 0);
    if (entry == nullptr) return nullptr;
    if (!entry->IsLoaded()) {
        models.ClearBikes();
        entry->Load();
    }
    return entry->IsLoaded() ? entry->ObjectData() : nullptr;
}

// glm builds a quaternion from angles in radians, hence the conversion: 90 degrees becomes about
// 1.571 around y.
glm::quat Yaw(float degrees) { return glm::quat(glm::radians(glm::vec3(0.0f, degrees, 0.0f))); }

}  // namespace

void MenuMain::Start() {
    ResetTransformsForAnimation();
    // Each side has two buttons with one handler: right and girl pick the girl, left and boy pick
    // the boy.
    screenparts::OnClick(this, TapToPlayRight, &MenuMain::TapToPlayRightOnClick);
    screenparts::OnClick(this, GirlButton, &MenuMain::TapToPlayRightOnClick);
    screenparts::OnClick(this, TapToPlayLeft, &MenuMain::TapToPlayLeftOnClick);
    screenparts::OnClick(this, BoyButton, &MenuMain::TapToPlayLeftOnClick);
    screenparts::OnClick(this, Title, &MenuMain::OnLogoClick);
    screenparts::OnClick(this, Settings, &MenuMain::SettingsButtonOnClick);
    SetPreloaderSize();
}

void MenuMain::OnDestroy() { DestroyModels(); }

float MenuMain::PreloaderScale(float aspect) {
    if (aspect <= 1.67f) return 1.0f;
    // A screen of 1080 by 1920 has the aspect 1.778, and 1.778 / 1.6667 enlarges the preloader by
    // about 1.067. Aspects up to 1.67 keep the scale of 1.
    return std::max(1.6666666f / aspect, aspect / 1.6666666f);
}

void MenuMain::SetPreloaderSize() {
    engine::GameObject* preloader = Preloader.Get();
    // A width of zero would break the division below.
    if (preloader == nullptr || engine::Screen::Width() <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    engine::Transform* t = preloader->transform();
    // Multiplies the scale already there, so a second call would enlarge the preloader again;
    // Start makes the only call here.
    t->SetLocalScale(t->LocalScale() * PreloaderScale(aspect));
}

void MenuMain::ResetTransformsForAnimation() {
    Place(TitleObject, kTitleReset);
    Place(SettingsObject, kSettingsReset);
    Place(TapToPlayObject, kTapOff);
}

void MenuMain::SetLoadingShown(bool shown) {
    screenparts::SetActive(Preloader, shown);
    if (engine::UISprite* bar = LoadingBar.Get()) bar->gameObject()->SetActive(shown);
    screenparts::SetActive(LoadingText, shown);
}

void MenuMain::Show() {
    IMenu::Show();
    if (PlayerData::PlayedBefore()) {
        if (NMenuManager* menus = Menus()) {
            // This screen is popped before the main menu is requested, and no models are built on
            // this path.
            menus->PopMenu(false);
            menus->DisplayMainMenu();
        }
    } else {
        // The flag holds until Hide clears it, so showing the screen twice in a row does not build
        // the models again.
        if (!createdCharacter) CreateCharacterModels();
        createdCharacter = true;
        if (ShownMenuBefore) {
            SetLoadingShown(false);
            StartCameraTransition();
            StartRoutine(AnimatedShow());
        } else {
            SetLoadingShown(true);
            // Out of view until the loading ends.
            for (auto* group : {&TitleObject, &SettingsObject, &TapToPlayObject}) {
                // This sets the world position, whereas Place sets the local one; the groups
                // return when FakeLoading places them.
                if (engine::GameObject* go = group->Get()) go->transform()->SetPosition(glm::vec3(1000.0f, 0.0f, 0.0f));
            }
            ShownMenuBefore = true;
            StartRoutine(FakeLoading());
        }
    }
    // Lets the player pick again after the screen has been left and reopened.
    selectedChar = false;
}

void MenuMain::Hide() {
    // The next Show will build the models afresh, and CreateCharacterModels first removes those
    // still standing.
    createdCharacter = false;
    IMenu::Hide();
}

engine::Routine MenuMain::FakeLoading() {
    float elapsed = 0.0f;
    // Hiding the panel ends the wait early.
    while (IsPanelShowing() && elapsed < FAKE_LOADING_TIME) {
        elapsed += engine::Time::DeltaTime();
        if (engine::UISprite* bar = LoadingBar.Get()) {
            // The right edge of the clip runs from 0.5 to 1, so at half the loading time it stands
            // at 0.75. The min keeps a long last frame from pushing it past 1.
            bar->SetClipRegion(glm::vec4(0.0f, 0.0f, std::min(elapsed / FAKE_LOADING_TIME, 1.0f) * 0.5f + 0.5f, 1.0f));
        }
        co_await engine::EndOfFrame{};
    }
    StartCameraTransition();
    SetLoadingShown(false);
    TweenGroupsOn();
    StartRoutine(AnimatedShow());
}

void MenuMain::TweenGroupsOn() {
    Place(TitleObject, kTitleOn);
    Place(SettingsObject, kSettingsOn);
    Place(TapToPlayObject, kTapOn);
}

engine::Routine MenuMain::AnimatedShow() {
    // Puts the groups at their starting places first, so the slide looks the same wherever they
    // were left.
    ResetTransformsForAnimation();
    Slide(TitleObject, kTitleOn);
    Slide(SettingsObject, kSettingsOn);
    Slide(TapToPlayObject, kTapOn);
    co_return;
}

engine::Routine MenuMain::AnimatedHide(std::function<void()> finishAction) {
    // Stays set for the whole slide; the settings button, a confirmed quit and PlayTap test it so
    // as not to start a second hide.
    m_Animating = true;
    if (engine::GameObject* tap = TapToPlayObject.Get()) {
        engine::UITweener::Begin<engine::UITweenAlpha>(tap, TWEEN_POSITION_TIME, [](engine::UITweenAlpha& t) {
            t.from = 1.0f;
            t.to = 0.0f;
        });
    }
    Slide(TitleObject, kTitleOff);
    Slide(SettingsObject, kSettingsOff);
    Slide(TapToPlayObject, kTapOff);
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    // Runs after the slide but before m_Animating is cleared, so a hide requested from inside the
    // action is still turned away. An empty action is allowed.
    if (finishAction) finishAction();
    m_Animating = false;
}

void MenuMain::StartCameraTransition() {
    if (csKorrin* run = csKorrin::Instance.Get()) run->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY, true);
}

void MenuMain::CreateCharacterModels() {
    DestroyModels();
    ZIZCharaceBikeManager* models = ZIZCharaceBikeManager::Instance.Get();
    if (models == nullptr) return;
    // The girl is instantiated before the boy's template is asked for, because loading his may let
    // go of hers.
    if (const engine::GameObject* girl = CharacterTemplate(*models, 3)) {
        m_GirlObject = engine::Instantiate(girl, glm::vec3(0.0f, 0.02f, -5.65f), Yaw(90.0f));
        // The girl starts hidden and is switched on 0.75 seconds later.
        m_GirlObject->SetActive(false);
        StartRoutine(ActivateAfter(0.75f));
    }
    if (const engine::GameObject* boy = CharacterTemplate(*models, 0)) {
        m_BoyObject = engine::Instantiate(boy, glm::vec3(0.0f, 0.02f, -6.13f), Yaw(50.0f));
    }
    GirlTransform = m_GirlObject;
    BoyTransform = m_BoyObject;
    auto board = [&](int id, engine::Ref<engine::GameObject>& holder, engine::Ref<engine::GameObject>& out) {
        engine::GameObject* rider = holder.Get();
        const engine::GameObject* bike = BikeTemplate(*models, id);
        // A rider that was not created gets no board, and a board without a template leaves its
        // reference empty.
        if (rider == nullptr || bike == nullptr) return;
        // The board is created under the rider's transform, and the zero local position sets it at
        // the rider's origin. It stays switched off here.
        out = engine::Instantiate(bike, rider->transform());
        out->transform()->SetLocalPosition(glm::vec3(0.0f));
        out->SetActive(false);
    };
    board(2, m_GirlObject, m_GirlBikeObject);
    board(0, m_BoyObject, m_BoyBikeObject);
}

engine::Routine MenuMain::ActivateAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Activate();
}

void MenuMain::Activate() {
    // The models may have been destroyed during the wait, in which case there is nothing to switch
    // on.
    if (engine::GameObject* girl = m_GirlObject.Get()) girl->SetActive(true);
}

void MenuMain::DestroyModels() {
    // The boards go first because they were created beneath the riders.
    DestroyModel(m_GirlBikeObject);
    DestroyModel(m_BoyBikeObject);
    DestroyModel(m_GirlObject);
    DestroyModel(m_BoyObject);
}

void MenuMain::TapToPlayRightOnClick() {
    if (!selectedChar) TapToPlayOnClick(true);
}

void MenuMain::TapToPlayLeftOnClick() {
    if (!selectedChar) TapToPlayOnClick(false);
}

void MenuMain::TapToPlayOnClick(bool isGirl) {
    // Set before anything else, so a tap on the other character cannot overwrite the choice.
    selectedChar = true;
    SaveFirstPlay(isGirl);
    StartRoutine(PlayTap(0));
}

void MenuMain::SaveFirstPlay(bool isGirl) {
    // The choice is stored only once; for a player who has played before, the saved selection
    // stays as it is.
    if (PlayerData::PlayedBefore()) return;
    // The girl is character 3 with board 2 and also selects glider 2; the boy is character 0 with
    // board 0, and the glider is left unchanged. The character numbers match the models built in
    // CreateCharacterModels.
    const int character = isGirl ? 3 : 0;
    const int board = isGirl ? 2 : 0;
    PlayerData::SetCharacterSelected(character);
    PlayerData::SetCharacterCostumeSelected(0);
    PlayerData::SetBikeSelected(board);
    if (isGirl) PlayerData::SetGliderSelected(2);
    GameData::CurrentBikeCostume = 0;
    if (CharacterData* heroine = CharacterData::GetDataForID(character)) heroine->UnlockAndSelect(0);
    if (HoverboardData* hoverboard = HoverboardData::GetDataForID(board)) hoverboard->UnlockAndSelect();
    // Stored at once (and flushed): the first-time start tile is for the very first run only.
    PlayerData::SetPlayedBefore(true);
}

engine::Routine MenuMain::PlayTap(int /*anim*/) {
    co_await engine::EndOfFrame{};
    // The models go before the game is asked to start, one frame end after the tap.
    DestroyModels();
    if (NMenuManager* menus = Menus()) menus->PlayGame();
    // A hide already under way is left to finish, and the sound is skipped with it.
    if (!m_Animating) {
        StartRoutine(AnimatedHide(nullptr));
        if (GameAudioController* sounds = GameAudioController::Instance.Get()) {
            if (AudioManager* audio = AudioManager::Manager.Get()) audio->PlaySound(sounds->MenuBongoTry);
        }
    }
}

void MenuMain::SettingsButtonOnClick() {
    if (m_Animating) return;
    // The settings screen is requested only when the groups have slid out, 0.4 seconds after the
    // press.
    StartRoutine(AnimatedHide([]() {
        if (NMenuManager* menus = Menus()) menus->DisplaySettingsMenu();
    }));
    GameAudioController::PlayMenuForward();
}

void MenuMain::OnLogoClick() {
    engine::GameObject* title = Title ? Title->gameObject() : nullptr;
    if (title == nullptr) return;
    if (engine::UITweenScale* wobble = title->GetComponent<engine::UITweenScale>()) {
        wobble->SetEnabled(true);
        // Rewound before playing, so a click in the middle of a wobble starts it over.
        wobble->ResetToBeginning();
        wobble->PlayForward();
    }
}

void MenuMain::AskToQuit(std::function<void()> leave) {
    if (ZKMsgBox::IsShowingDialog() || ZKConsentForm::showing) return;
    // Saved before the question is put, whatever the answer turns out to be.
    PlayerData::SaveAll();
    std::string name;
    if (CharacterData* hero = CharacterData::GetDataForID(PlayerData::CharacterSelected())) name = hero->Name;
    ZKMsgBox::Show("Are You Sure?", name + " still needs your help!\nAre you sure you want to quit?", ZKMsgBoxType::YES_NO,
                   [leave = std::move(leave)](ZKMsgBoxResponse response) {
                       // Any answer other than YES leaves things as they are. leave is called
                       // without a test, so callers must pass a real function.
                       if (response == ZKMsgBoxResponse::YES) leave();
                   },
                   ZKIconType::NONE);
}

void MenuMain::OnBackButtonPressed() {
    AskToQuit([this] {
        // Tested when the answer arrives and not when the key is pressed, since a hide may have
        // begun while the dialog was up.
        if (m_Animating) return;
        // Makes the next Show for a new player begin with the loading bar again.
        ShownMenuBefore = false;
        StartRoutine(AnimatedHide([]() {
            if (NMenuManager* menus = Menus()) menus->PopMenu();
        }));
    });
}

engine::Routine MenuMain::MoveBottomButtons(glm::vec3 pos) {
    // A request made during a move is dropped, not queued; the flag is released after 0.4 seconds,
    // the length of the slide.
    if (movingButtons) co_return;
    movingButtons = true;
    Slide(SettingsObject, pos);
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    movingButtons = false;
}
