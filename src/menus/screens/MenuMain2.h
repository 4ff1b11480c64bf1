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

class SolvanneMoreGamesManager;

// The hub between runs: the chosen runner in the street behind a set of buttons that slide in
// from three sides. Each button slides them out before asking for its screen; play starts a run
// at once.
class MenuMain2 : public IMenu {
    VELLORA_FIELDS(MenuMain2);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, TapToPlay);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Settings);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, RobotButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, WhatsNewButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Daily);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Friends);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Characters);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Shop);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, FreeStuff);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, MysteryCards);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, MoreGames);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, FreeButtonObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PaintSplatObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TapToPlayObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, SettingsObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, RobotButtonObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, DailyObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, FriendsObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CharactersObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ShopObject);
    VELLORA_FIELD(glm::vec3, RightOffset, 3.0f, 0.0f, 1.0f);
    VELLORA_FIELD(glm::vec3, UpOffset, 0.0f, 5.0f, 1.0f);
    VELLORA_FIELD(glm::vec3, DownOffset, 0.0f, -5.0f, 1.0f);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, PaintSplat);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Preloader);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, LoadingBar);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, LoadingText);

public:
    void Start() override;
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayOnClick();
    void SettingsButtonOnClick();
    void DailyButtonOnClick();
    void MissionsButtonOnClick();
    void FriendsButtonOnClick();
    void CharactersButtonOnClick();
    void ShopButtonOnClick();
    void MysteryCardOnClick();
    void MonthlyPopupOnClick();
    void FreeStuffOnClick();
    void MoreGamesOnClick();
    void OnLogoClick();
    void EventsOnClick() {}
    void EventsRight_OnClick() {}
    void HideRobotButton();

    engine::Routine FakeLoading();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    engine::Routine MoveBottomButtons(glm::vec3 pos);

    // The paint splat's x scale factor for a screen of this height over width.
    static float PaintSplatScale(float aspect) { return 1.6666666f / aspect; }

    bool IsAnimating() const { return m_Animating; }

private:
    struct Group {
        engine::GameObject* object;
        glm::vec3 orig;
        glm::vec3 offset;
    };
    static constexpr int kGroups = 11;

    void SetPaintSplatSize();
    void SetPreloaderSize();
    void ResetTransformsForAnimation();
    void SetLoadingShown(bool shown);
    // The eleven groups, with where each rests and what takes it off screen.
    void Groups(const std::function<void(const Group&)>& each) const;
    // Slides the buttons out, then makes the request, unless a run has started meanwhile.
    void Navigate(std::function<void()> request);
    void RecordPositions();

    bool m_Animating = false;
    bool createdCharacter = false;
    bool movingButtons = false;
    SolvanneMoreGamesManager* gtMoreGames = nullptr;
    glm::vec3 origSettingePos{0.0f}, origTapToPlayPos{0.0f}, origDailyPos{0.0f}, origFriendsPos{0.0f};
    glm::vec3 origCharactersPos{0.0f}, origShopPos{0.0f}, origPaintSplatPos{0.0f}, origFreeButtonPos{0.0f};
    glm::vec3 origRobotButtonPos{0.0f}, origWhatsNewButtonPos{0.0f}, origMysterCardButtonPos{0.0f};
};
