#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "menus/IMenu.h"

// The intro a new player sees: a loading bar the first time after the game starts, then a title,
// a settings button and two starter heroes to choose. A choice gives that hero and board and
// starts the first run at once. A player who has played before passes on to the main menu.
class MenuMain : public IMenu {
    VELLORA_FIELDS(MenuMain);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, TapToPlayLeft);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, TapToPlayRight);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, BoyButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, GirlButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Title);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Settings);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TapToPlayObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TitleObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, SettingsObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Preloader);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, LoadingBar);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, LoadingText);

public:
    // The loading has run since the game started; the main menu shares it.
    static inline bool ShownMenuBefore = false;
    static constexpr float FAKE_LOADING_TIME = 6.0f;
    // The group positions are in screen halves; the UI root is this many pixels per half.
    static constexpr float UNIT = 480.0f;

    void Start() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayRightOnClick();
    void TapToPlayLeftOnClick();
    void TapToPlayOnClick(bool isGirl);
    void SettingsButtonOnClick();
    void OnLogoClick();
    void Activate();

    engine::Routine FakeLoading();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    engine::Routine PlayTap(int anim);
    engine::Routine MoveBottomButtons(glm::vec3 pos);

    // The first-tap part alone, for a scene that starts its runs without this screen: nothing
    // once the game has been played.
    static void SaveFirstPlay(bool isGirl);
    // The back key's quit question of the front screens: saves, then asks in the selected
    // runner's name; a yes runs leave (the screen hides and pops itself).
    static void AskToQuit(std::function<void()> leave);
    // The preloader's scale factor for a screen of this height over width.
    static float PreloaderScale(float aspect);

    bool IsAnimating() const { return m_Animating; }
    bool SelectedChar() const { return selectedChar; }
    engine::GameObject* GirlObject() const { return m_GirlObject.Get(); }
    engine::GameObject* BoyObject() const { return m_BoyObject.Get(); }

private:
    engine::Routine ActivateAfter(float seconds);
    void ResetTransformsForAnimation();
    void SetPreloaderSize();
    void CreateCharacterModels();
    void DestroyModels();
    void SetLoadingShown(bool shown);
    void TweenGroupsOn();

    bool m_Animating = false;
    bool createdCharacter = false;
    bool selectedChar = false;
    bool movingButtons = false;
    engine::Ref<engine::GameObject> m_GirlObject, m_BoyObject, m_GirlBikeObject, m_BoyBikeObject;
    engine::Ref<engine::GameObject> GirlTransform, BoyTransform;
};
