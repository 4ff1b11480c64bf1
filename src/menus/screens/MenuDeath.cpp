/*
 * Runs the results screen after a run: it shows the models and scores, slides the panels,
 * refreshes the missions and leads on to play, home, characters or shop. Start wires the buttons
 * and records the panels' depths, which SlideTo needs. Show resets the labels, then starts
 * AnimatedShow, which either runs the tally or writes the final values. Play, home and characters
 * leave through AnimatedHide, which makes the menu change once the panels are out. GameData flags
 * separate the first showing after a run from later ones.
 */
#include "menus/screens/MenuDeath.h"

#include "engine/core/Transform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuShowcase.h"
#include "menus/screens/MissionSkip.h"
#include "menus/screens/ScreenParts.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "services/ZKConsentForm.h"

using screenparts::SetActive;

namespace {

constexpr float kCharacterScale = 0.7f;

void SetButtonActive(const engine::Ref<engine::UIButton>& button, bool active) {
    if (engine::UIButton* b = button.Get()) b->gameObject()->SetActive(active);
}

// Gives 0 when the object is missing, so the recorded depth is defined even if a panel is not set.
float LocalZ(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* go = object.Get();
    return go != nullptr ? go->transform()->LocalPosition().z : 0.0f;
}

}  // namespace

void MenuDeath::Start() {
    screenparts::OnClick(this, PlayButton, &MenuDeath::PlayButtonOnClick);
    screenparts::OnClick(this, HomeButton, &MenuDeath::HomeButtonOnClick);
    screenparts::OnClick(this, CharactersButton, &MenuDeath::CharactersButton_OnClick);
    screenparts::OnClick(this, MissionsButton, &MenuDeath::MissionTabOnClick);
    screenparts::OnClick(this, ShopButton, &MenuDeath::ShopButtonOnClick);
    screenparts::OnClick(this, CoinButton, &MenuDeath::CoinsOnClick);
    screenparts::OnClick(this, GemButton, &MenuDeath::GemsOnClick);
    // The table pairs each tab with its own handler by index: tab 0 gets A, tab 1 gets B, tab 2
    // gets C. The loop stops at the shorter of the tab list and the table, so extra tabs get no
    // handler here and fewer tabs do no harm.
    void (MenuDeath::*const skips[])() = {&MenuDeath::FinishMissionAOnClick, &MenuDeath::FinishMissionBOnClick,
                                         &MenuDeath::FinishMissionCOnClick};
    for (std::size_t i = 0; i < MissionTabs.size() && i < 3; ++i) {
        MissionTabs[i].SetOwner(this);
        screenparts::OnClick(this, MissionTabs[i].SkipMissionButton, skips[i]);
    }
    for (const auto* connect : {&ConnectButton, &ConnectButton2, &ConnectButtonHiScore, &ConnectButtonWeekly}) {
        screenparts::OnClick(this, *connect, &MenuDeath::ConnectButtonOnClick);
    }
    SetButtonActive(ConnectButtonHiScore, false);
    SetButtonActive(ConnectButtonWeekly, false);
    SetActive(ComingSoon, false);
    SetActive(ComingSoon2, false);
    screenparts::OnClick(this, ThousandCoinsButton, &MenuDeath::ThousandCoinsOnClick);
    screenparts::OnClick(this, DoubleCoinButton, &MenuDeath::DoubleCoinOnClick);
    screenparts::OnClick(this, GemVideoButton, &MenuDeath::GemOnClick);
    houseAd.Start(this);
    // Read once, before SlideTo has placed anything; it builds whole positions from x = 0, a given
    // y and these depths.
    mainRestZ_ = LocalZ(MainPanelParent);
    buttonRestZ_ = LocalZ(ButtonPanel);
}

void MenuDeath::Update() {
    // The wallet line follows the run's wallet whatever else wrote the two totals.
    if (!IsPanelShowing()) return;
    WriteTotals(GameData::localCoinsToSpend, GameData::GemsToSpend);
    UpdateTimeTillResetText();
}

void MenuDeath::Show() {
    IMenu::Show();
    // Safe to reach on every showing, because the score is counted only while ScoreChanged is set.
    IncrementAchievements();
    SetButtonActive(ConnectButtonHiScore, false);
    SetButtonActive(ConnectButtonWeekly, false);
    SetActive(FacebookPanel, false);
    SetActive(FacebookPanel2, false);
    ShowModels();
    // Zeroed before AnimatedShow is started, since that routine may write the final values and a
    // later reset would wipe them.
    for (const auto* value : {&ScoreValue, &CoinsValue}) {
        if (engine::UIText* text = value->Get()) text->SetText("0");
    }
    if (engine::UIText* distance = DistanceValue.Get()) distance->SetText("0m");
    StartRoutine(AnimatedShow());
    // Applied after ShowModels, which may have put a different object into m_PlayerObject.
    if (engine::GameObject* character = m_PlayerObject.Get()) character->transform()->SetLocalScale(glm::vec3(kCharacterScale));
    UpdateAllMissionTabs();
    // The first showing after a run goes to ProcessAds and clears the flag; later showings, such
    // as a return from another menu, reload the totals from the saved data instead.
    if (GameData::JustRun) {
        ProcessAds();
        GameData::JustRun = false;
    } else {
        UpdateCoinAmount();
    }
    // Hidden last, so both buttons are off when Show ends, whatever ProcessAds did with them.
    SetButtonActive(GemVideoButton, false);
    SetButtonActive(DoubleCoinButton, false);
}

void MenuDeath::ShowModels() {
    // The struct carries the current references in, and whatever ShowRunModels leaves in it is
    // copied back. The quaternion has w first, so (1, 0, 0, 0) is no rotation.
    MenuShowcase::Models models{m_PlayerObject, m_PlayerBikeObject};
    MenuShowcase::ShowRunModels(models, CharacterBikeManager, CharacterHolder, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), "MenuDeath");
    m_PlayerObject = models.character;
    m_PlayerBikeObject = models.board;
    MenuShowcase::TakeHatOff(m_PlayerObject.Get());
}

void MenuDeath::MoveToLayer(engine::GameObject* root, int layer) { MenuShowcase::MoveToLayer(root, layer); }

// The flag is cleared before the points are added, so reopening the results does not count the
// same score twice.
void MenuDeath::IncrementAchievements() {
    if (!GameData::ScoreChanged) return;
    GameData::ScoreChanged = false;
    Achievements::AddProgressToAchievements(AchievementType::ScorePoints, GameData::ScoreThisRun);
}

// Moves both panels to the given heights, at once or over the tween time. Each target is a full
// position, so the depth from Start has to be put back in: with a rest depth of -1.5, a mainY of 0
// becomes (0, 0, -1.5).
void MenuDeath::SlideTo(float mainY, float buttonY, bool tween) {
    const glm::vec3 main(0.0f, mainY, mainRestZ_);
    const glm::vec3 buttons(0.0f, buttonY, buttonRestZ_);
    if (tween) {
        ZKUtility::TweenPositionEaseInOut(MainPanelParent.Get(), TWEEN_POSITION_TIME, main);
        ZKUtility::TweenPositionEaseInOut(ButtonPanel.Get(), TWEEN_POSITION_TIME, buttons);
        return;
    }
    if (engine::GameObject* go = MainPanelParent.Get()) go->transform()->SetLocalPosition(main);
    if (engine::GameObject* go = ButtonPanel.Get()) go->transform()->SetLocalPosition(buttons);
}

engine::Routine MenuDeath::AnimatedShow() {
    m_Animating = true;
    // The panels are first placed at their offsets without a tween, so that the following slide
    // starts there and not from wherever the last one ended.
    SlideTo(static_cast<float>(Main_Panel_Y_Offset), static_cast<float>(Button_Panel_Y_Offset), false);
    SlideTo(0.0f, 0.0f, true);
    m_Animating = false;
    if (!GameData::HasSeenDeathScreenThisRun) {
        // The tally runs as a routine of its own so that the end of the pre-advert can stop it
        // and nothing else.
        if (tally_) StopRoutine(tally_);
        tally_ = StartRoutine(TallyScores());
    } else {
        WriteFinalValues();
    }
    // Nothing above awaits, so this statement is what makes the function a coroutine that returns
    // a Routine.
    co_return;
}

// The action is taken by value because the routine suspends before using it: the coroutine keeps
// its own copy, whereas a reference to the caller's temporary would dangle.
engine::Routine MenuDeath::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    houseAd.CloseAd();
    SlideTo(static_cast<float>(Main_Panel_Y_Offset), static_cast<float>(Button_Panel_Y_Offset), true);
    // The wait equals the tween time, so the menu changes only after the panels have had time to
    // leave. The flag stays set until the action returns, which blocks further presses until then.
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    if (finishAction) finishAction();
    m_Animating = false;
}

void MenuDeath::UpdateCoinAmount() {
    // Setting the remembered totals to -1 makes them differ from any real balance before the saved
    // ones are written.
    shownCoins_ = shownGems_ = -1;
    WriteTotals(PlayerData::Coins(), PlayerData::Gems());
}

void MenuDeath::OnBackButtonPressed() {
    // Back does nothing while the consent form is showing; otherwise it acts as the home button,
    // with the same guard and sound.
    if (ZKConsentForm::showing) return;
    HomeButtonOnClick();
}

void MenuDeath::PlayButtonOnClick() {
    if (m_Animating) return;
    GameAudioController* sounds = GameAudioController::Instance.Get();
    if (AudioManager* audio = AudioManager::Manager.Get(); audio && sounds) audio->PlaySound(sounds->MenuBongoTry);
    StartRoutine(AnimatedHide([] {
        NMenuManager* menus = NMenuManager::Manager.Get();
        if (menus == nullptr) return;
        // The results are popped before the restart and before the play menu is displayed, so the
        // play menu does not end up on top of them.
        menus->PopMenu(false);
        menus->RestartGame();
        menus->DisplayPlayMenu();
    }));
}

void MenuDeath::HomeButtonOnClick() {
    if (m_Animating) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([] {
        NMenuManager* menus = NMenuManager::Manager.Get();
        if (menus == nullptr) return;
        menus->EndGame();
        // With no main menu under the results, popping the last screen would quit the game;
        // the main menu is asked for instead.
        if (menus->StackSize() > 1) {
            menus->PopMenu();
        } else {
            menus->PopMenu(false);
            menus->DisplayMainMenu();
        }
    }));
}

void MenuDeath::CharactersButton_OnClick() {
    if (m_Animating) return;
    GameAudioController::PlayMenuForward();
    StartRoutine(AnimatedHide([] {
        // Unlike play and home, nothing is popped here, so the results stay on the stack beneath
        // the character screen.
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayCharacterSelect();
    }));
}

void MenuDeath::ShopButtonOnClick() { OpenShop(NMenuManager::neither); }
void MenuDeath::CoinsOnClick() { OpenShop(NMenuManager::coin); }
void MenuDeath::GemsOnClick() { OpenShop(NMenuManager::gem); }

// The shop opens without hiding this screen first. The callback holds a Ref and tests it when
// called, so a screen that has gone by then is left alone; one still present reloads its totals,
// which the shop may have changed.
void MenuDeath::OpenShop(int coinOrGem) {
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus == nullptr) return;
    engine::Ref<MenuDeath> self(this);
    menus->DisplayShopMenu(coinOrGem, "Menu Death", [self] {
        if (MenuDeath* screen = self.Get()) screen->UpdateCoinAmount();
    });
}

// Each of the three tab handlers sets all three panels, so the result does not depend on which one
// was open before.
void MenuDeath::MissionTabOnClick() {
    SetActive(MissionsTab, true);
    SetActive(LocalLeaderboardsTab, false);
    SetActive(LeaderboardsTab, false);
}

void MenuDeath::LeaderboardsTabOnClick() {
    SetActive(MissionsTab, false);
    SetActive(LocalLeaderboardsTab, false);
    SetActive(LeaderboardsTab, true);
}

void MenuDeath::LocalLeaderboardsTabOnClick() {
    SetActive(MissionsTab, false);
    SetActive(LocalLeaderboardsTab, true);
    SetActive(LeaderboardsTab, false);
}

// A slot for which SkippableSlot gives null is ignored, so no popup opens for it.
void MenuDeath::FinishMission(int abc) {
    if (Mission* mission = MissionSkip::SkippableSlot(MissionTabs, abc)) SkipMission(*mission, abc);
}

void MenuDeath::SkipMission(Mission& mission, int abc) {
    engine::Ref<MenuDeath> self(this);
    // The mission is captured as a plain pointer, unlike the screen, so the Mission object must
    // outlive the popup. The row index travels along so that the right tab is refreshed
    // afterwards.
    Mission* target = &mission;
    MissionSkip::Ask(mission, ZKIconType::COIN, engine::Ref<engine::Component>(this), [self, target, abc] {
        if (MenuDeath* screen = self.Get()) screen->SkipMissionAfterPopup(*target, abc);
    });
}

void MenuDeath::SkipMissionAfterPopup(Mission& mission, int abc) {
    // A failed payment returns before any label, row or save is touched.
    if (!MissionSkip::Pay(mission)) return;
    if (engine::UIText* total = TotalCoins.Get()) total->SetText(ZKUtility::NumberWithCommas(GameData::localCoinsToSpend));
    // Kept equal to the label just written, so the remembered total matches what is on screen.
    shownCoins_ = GameData::localCoinsToSpend;
    UpdateMissionTab(abc);
    // Saved last, once the payment has gone through, so the charge and the skipped mission are
    // stored together.
    PlayerData::SaveAll();
}

void MenuDeath::UpdateAllMissionTabs() {
    UpdateMissionTabA();
    UpdateMissionTabB();
    UpdateMissionTabC();
}

// An index outside the list is ignored, so the three fixed tab updates also work when fewer tabs
// are set up: with two tabs, index 2 does nothing.
void MenuDeath::UpdateMissionTab(int abc) {
    if (abc < 0 || abc >= static_cast<int>(MissionTabs.size())) return;
    MissionSkip::UpdateRow(MissionTabs[static_cast<std::size_t>(abc)], abc);
}
