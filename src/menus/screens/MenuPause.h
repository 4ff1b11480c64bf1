#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "menus/MissionTabObject.h"

class GamePlayer;
class Mission;

// The pause screen, pushed over the HUD when the player pauses a run or the game loses focus
// during one. It holds the run's sounds, shows the three active missions with a paid skip for
// each, the word of the day with today's prize and the time left until midnight, and offers
// resume (the HUD's 3-2-1 countdown), home (end the run, after a question), settings and shop.
// Its groups slide in from the left when it opens and slide out before any exit acts.
class MenuPause : public IMenu {
    VELLORA_FIELDS(MenuPause);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ResumeButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, HomeButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ShopButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, SettingsButton);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, WODHolder);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, DayCompleteHolder);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PrizeText);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PrizeCoin);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PrizeGem);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TimeRemaining);
    VELLORA_FIELD(engine::Ref<engine::UIText>, WODOutline);
    VELLORA_FIELD(engine::Ref<engine::UIText>, WOD);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ResumeObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, HomeObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ShopObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, SettingsObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, DailyObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, MissionsObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TitleObject);
    // Rows of the missions of slots A, B and C, in that order.
    VELLORA_FIELD(std::vector<MissionTabObject>, MissionTabs);
    // The slide's off-screen displacement: past the left edge of the widest window.
    VELLORA_FIELD(glm::vec3, leftOffset, -1700.0f, 0.0f, 0.0f);

    void Start() override;
    void Update() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick();
    void MainMenuButtonOnClick();
    void SettingsButtonOnClick();
    void ShopButtonOnClick();
    void FinishMissionAOnClick() { FinishMission(0); }
    void FinishMissionBOnClick() { FinishMission(1); }
    void FinishMissionCOnClick() { FinishMission(2); }

    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    void PositionWOD();
    void UpdateAllMissionTabs();
    void UpdateMissionTabA() { UpdateMissionTab(0); }
    void UpdateMissionTabB() { UpdateMissionTab(1); }
    void UpdateMissionTabC() { UpdateMissionTab(2); }
    void ResetTransformsForAnimation();
    void SkipMission(Mission& mission, int abc);
    void SkipMissionAfterPopup(Mission& mission, int abc);
    engine::Routine HideMe();
    // Writes the time left until the next local midnight, when its seconds changed.
    void UpdateTimeRemaining();

    bool IsAnimating() const { return m_Animating; }

private:
    // The seven groups that slide, with their resting places, in the order they go out.
    struct Slider {
        engine::Ref<engine::GameObject> object;
        glm::vec3 rest{0.0f};
    };
    enum SliderIndex { kSettings, kTitle, kDaily, kMissions, kHome, kResume, kShop, kSliderCount };

    void FinishMission(int abc);
    void UpdateMissionTab(int abc);
    void SlideBack(int index, bool out);
    void ShowPrize();
    // The mission in slot 0, 1 or 2; none when the slot's index is off the table.
    static Mission* SlotMission(int abc);

    int m_PreviousSecond = -1;
    bool m_Animating = false;
    engine::Ref<GamePlayer> m_PlayerObject;
    Slider sliders_[kSliderCount];
};
