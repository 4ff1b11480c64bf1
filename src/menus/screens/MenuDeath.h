#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "menus/MissionTabObject.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "services/MenuDeathAdverts.h"
#include "services/ZKAdRenderer.h"

class Mission;

// The results screen after a run: the run's character on its board, the score, distance and
// coins counted up once per run, the three missions with a paid skip, the wallet, and the ways
// on: another run, home, character select or the shop. After most runs an advert overlay
// covers it for a few seconds first; a button offers a video for 1000 coins every two minutes.
// Its panel and button bar slide in when it opens and out before play, home or characters act.
class MenuDeath : public IMenu {
public:
    // The house advert's panel, set up in the scene; nothing opens it.
    struct HouseAdParts {
        VELLORA_FIELDS(HouseAdParts);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, AdHolder);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, CloseHolder);
        VELLORA_FIELD(engine::Ref<ZKAdRenderer>, AdRenderer);
        VELLORA_FIELD(engine::Ref<engine::UIButton>, Close);
        VELLORA_FIELD(engine::Ref<engine::UIButton>, AdClick);
        bool isActive = false;

        void Start(engine::Component* owner);
        void Show();
        void CloseAd();
        void ClickAd();
    };

    VELLORA_FIELDS(MenuDeath);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ConnectButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ConnectButton2);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ConnectButtonHiScore);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ConnectButtonWeekly);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ComingSoon);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ComingSoon2);
    VELLORA_FIELD(engine::Ref<ZIZCharaceBikeManager>, CharacterBikeManager);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, MainPanelParent);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ButtonPanel);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CharacterHolder);
    VELLORA_FIELD(engine::Ref<engine::UIText>, ScoreValue);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CoinsValue);
    VELLORA_FIELD(engine::Ref<engine::UIText>, DistanceValue);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TotalCoins);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TotalGems);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, HomeButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ShopButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, PlayButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, CharactersButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, MissionsButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, CoinButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, GemButton);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, MissionsTab);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, LocalLeaderboardsTab);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, LeaderboardsTab);
    // Rows of the missions of slots A, B and C, in that order.
    VELLORA_FIELD(std::vector<MissionTabObject>, MissionTabs);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TimeRemainingLabel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TimeRemainingLabel2);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ThousandCoinsButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, DoubleCoinButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, GemVideoButton);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, FacebookPanel);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, FacebookPanel2);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, preAd);
    VELLORA_FIELD(HouseAdParts, houseAd);

    // The tally's speed: a large number is counted in about 1/k seconds.
    static constexpr float kTallySpeed = 1.5f;
    // How long the tally waits for the slide-in, and holds after a new best score.
    static constexpr float kTallyDelay = 0.4f;
    static constexpr float kHighScoreHold = 0.6f;
    static constexpr float kBrokenBridgeHoldLimit = 3.0f;

    // How far the two panels rest from their places while off screen, in their parents' units.
    int Main_Panel_Y_Offset = 30;
    int Button_Panel_Y_Offset = -30;
    bool m_Animating = false;
    engine::Ref<engine::GameObject> m_PlayerObject;
    engine::Ref<engine::GameObject> m_PlayerBikeObject;

    void Start() override;
    void Update() override;
    void Show() override;
    void OnBackButtonPressed() override;

    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    engine::Routine TallyScores();
    void UpdateCoinAmount();
    static void MoveToLayer(engine::GameObject* root, int layer);
    void IncrementAchievements();

    void PlayButtonOnClick();
    void HomeButtonOnClick();
    void CharactersButton_OnClick();
    void ShopButtonOnClick();
    void CoinsOnClick();
    void GemsOnClick();
    void MissionTabOnClick();
    void LeaderboardsTabOnClick();
    void LocalLeaderboardsTabOnClick();

    void FinishMissionAOnClick() { FinishMission(0); }
    void FinishMissionBOnClick() { FinishMission(1); }
    void FinishMissionCOnClick() { FinishMission(2); }
    void SkipMission(Mission& mission, int abc);
    void SkipMissionAfterPopup(Mission& mission, int abc);
    void UpdateAllMissionTabs();
    void UpdateMissionTabA() { UpdateMissionTab(0); }
    void UpdateMissionTabB() { UpdateMissionTab(1); }
    void UpdateMissionTabC() { UpdateMissionTab(2); }

    // Adverts and video offers.
    void ProcessAds();
    engine::Routine ShowPreAd();
    void InterstitialClosed();
    void UpdateTimeTillResetText();
    void ThousandCoinsOnClick();
    void DoubleCoinOnClick();
    void GemOnClick();
    void FreeStuffButton_OnClick();
    void ConnectButtonOnClick() {}
    void HideFacebook();
    void Reset();
    void ResetWeekly();
    void GameCenterButtonOnClick() {}
    void MoreCoinsButtonOnClick();
    void ScaleTextToFit() {}

    bool canClickThousand() const { return adverts_.CanClickThousand(); }
    int runs() const { return adverts_.Runs(); }
    bool IsTallying() const { return tallying_; }
    bool IsShowingPreAd() const { return preAdShowing_; }

private:
    void ShowModels();
    void FinishMission(int abc);
    void UpdateMissionTab(int abc);
    void OpenShop(int coinOrGem);
    // The run's numbers as they stand at the end of the tally.
    void WriteFinalValues();
    // The two totals; a text is rebuilt only when its number changed.
    void WriteTotals(long long coins, long long gems);
    void SlideTo(float mainY, float buttonY, bool tween);
    // Ends the tally where it stands and writes the final numbers.
    void CutTallyShort();
    void AbandonTally();
    bool TallyCutOff() const;

    MenuDeathAdverts adverts_;
    engine::RoutineHandle tally_;
    bool tallying_ = false;
    bool preAdShowing_ = false;
    long long shownCoins_ = -1;
    long long shownGems_ = -1;
    std::string shownTimeLabel_ = "-";
    float mainRestZ_ = 0.0f;
    float buttonRestZ_ = 0.0f;
};
