#pragma once

#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "menus/MissionTabObject.h"

class Mission;

// The rank panel the two mission screens share: three mission rows with a paid skip each, the
// rank level with its badges and multiplier texts, the XP bar that fills with the stars of
// completed missions and pulses on a rank-up, and the wallet with its video offers. Bar
// animations queue behind each other, so several skips in a row play one after the other.
class MissionRankPanel : public IMenu {
    VELLORA_FIELDS(MissionRankPanel);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, XPBarFill);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentLevel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentLevelBack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NextLevel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NextLevelBack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentMultiplier);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NextMultiplier);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentMultiplierStar);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NextMultiplierStar);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CurrentMultiplierStarObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, NextMultiplierStarObject);
    VELLORA_FIELD(engine::Ref<engine::UIText>, ProgressToNext);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CoinAmount);
    VELLORA_FIELD(engine::Ref<engine::UIText>, GemAmount);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NextRankCoinAmount);
    // Rows of the missions of slots A, B and C, in that order.
    VELLORA_FIELD(std::vector<MissionTabObject>, MissionTabs);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, LeftBadgeParent);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, RightBadgeParent);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Coins);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Gems);

    static constexpr int XP_BAR_MAX_FILL = 9;

    void Start() override;
    void Show() override;

    void SetMultiplierText(int currentRank);
    void UpdateCoinGem();
    engine::Routine UpdateProgressBar(int stars, int missionCurrentStars, int currentRank);
    engine::Routine ScaleUpDown(engine::Ref<engine::GameObject> objToScale, glm::vec3 scaleTo, float time);

    void FinishMissionAOnClick() { FinishMission(0); }
    void FinishMissionBOnClick() { FinishMission(1); }
    void FinishMissionCOnClick() { FinishMission(2); }
    void SkipMission(Mission& missionToSkip, int abc);
    void SkipMissionAfterPopup(Mission& missionToSkip, int abc);
    void UpdateMissionTabA() { UpdateMissionTab(0); }
    void UpdateMissionTabB() { UpdateMissionTab(1); }
    void UpdateMissionTabC() { UpdateMissionTab(2); }
    void CoinsOnClick();
    void GemsOnClick();

    // Starts a bar routine now, or queues it behind the one running.
    void StartBarRoutine(int stars, int missionCurrentStars, int currentRank);

    bool runningBarRoutine = false;
    bool MissionsAnimating = false;
    engine::Ref<engine::GameObject> leftBadge;
    engine::Ref<engine::GameObject> rightBadge;

    std::size_t QueuedBarRoutines() const { return BarRoutineQueue.size(); }
    // The mission in slot 0, 1 or 2; none when the slot's index is off the table.
    static Mission* SlotMission(int abc);

protected:
    // Where the two mission screens differ.
    virtual bool PulsesCoinTotal() const = 0;
    virtual bool FillsDownToEmpty() const = 0;
    virtual bool RefreshesWalletOnSkip() const = 0;
    virtual void OnBarRoutineEnd() {}

    void UpdateMissionTab(int abc);
    // The bar at the fill of the current rank state, without animation.
    void SetBarToRankState();

private:
    struct QueuedBar {
        int stars;
        int missionCurrentStars;
        int currentRank;
    };

    void FinishMission(int abc);
    void SetXScale(float x);

    std::deque<QueuedBar> BarRoutineQueue;
};
