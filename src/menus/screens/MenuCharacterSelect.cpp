/*
 * Runs the select screen's life cycle, tabs, outfit toggles, bar scrolling and per-frame preview.
 * Start wires the buttons and rows; Show copies the saved selection into the prev fields, which
 * the tabs, toggles and scroll placement then work from. bikesSelected says which tab is in front,
 * and so whether a toggle, an arrow or a frame step acts on a board or a heroine. Presses end in
 * MakeCharacter or MakeBike, which build the preview.
 */
#include "menus/screens/MenuCharacterSelect.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/screens/ScreenParts.h"
#include "services/ZKConsentForm.h"

namespace {

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

void SetText(const engine::Ref<engine::UIText>& text, std::string_view value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

}  // namespace

// The table is indexed by board id: board 3 gives glider 6, while -1 or 5 falls outside it and
// returns currentGlider.
int MenuCharacterSelect::GliderForBike(int bikeId, int currentGlider) {
    static constexpr int kGliders[] = {0, 1, 2, 6, 8};
    if (bikeId < 0 || bikeId >= static_cast<int>(std::size(kGliders))) return currentGlider;
    return kGliders[bikeId];
}

void MenuCharacterSelect::Start() {
    Instance = this;
    // The bar rows find their screen through this reference, so their presses do nothing until it
    // is set.
    menuCharacterSelect = this;
    screenparts::OnClick(this, Gems, &MenuCharacterSelect::GemButtonOnClick);
    screenparts::OnClick(this, Coins, &MenuCharacterSelect::CoinButtonOnClick);
    screenparts::OnClick(this, BackButton, &MenuCharacterSelect::BackButtonOnClick);
    screenparts::OnClick(this, Characters, &MenuCharacterSelect::CharactersOnClick);
    screenparts::OnClick(this, Bikes, &MenuCharacterSelect::BikesOnClick);
    screenparts::OnClick(this, ScrollLeft, &MenuCharacterSelect::ScrollLeftOnClick);
    screenparts::OnClick(this, ScrollRight, &MenuCharacterSelect::ScrollRightOnClick);
    screenparts::OnClick(this, EquipButton, &MenuCharacterSelect::EquipButtonPress);
    screenparts::OnClick(this, FacebookButton, &MenuCharacterSelect::FacebookButtonPress);
    if (!Outfits.empty() && Outfits[0]) Outfits[0]->Changed().Add(this, [this](bool on) { Outfits1_OnToggle(on); });
    if (Outfits.size() > 1 && Outfits[1]) Outfits[1]->Changed().Add(this, [this](bool on) { Outfits2_OnToggle(on); });
    WireRows();
}

void MenuCharacterSelect::WireRows() {
    ZIZCharaceBikeManager* models = Models();
    for (std::size_t i = 0; i < CharacterDataArray.size(); ++i) {
        CharacterSelectCharacterData& row = CharacterDataArray[i];
        // Without a model registry the count is 0, and SetOutfits then hides every toggle for this
        // row.
        row.costumeCount = models != nullptr ? models->GetCharacterCostumeCount(row.CharacterId) : 0;
        if (engine::UIButton* b = row.CharacterButton.Get()) {
            // Captures the index and not the row, so the handler holds no reference into the
            // vector's storage; the rows must keep their order after this.
            b->Clicked().Add(this, [this, i]() { CharacterDataArray[i].CharacterButtonOnPress(); });
        }
    }
    for (std::size_t i = 0; i < BikeDataArray.size(); ++i) {
        if (engine::UIButton* b = BikeDataArray[i].BikeButton.Get()) {
            b->Clicked().Add(this, [this, i]() { BikeDataArray[i].BikeButtonOnPress(); });
        }
    }
}

void MenuCharacterSelect::OnDestroy() {
    DestroyPreview();
    // Each reference is cleared only if it still points here, so a screen that registered later
    // keeps its place.
    if (Instance.Get() == this) Instance.Reset();
    if (menuCharacterSelect.Get() == this) menuCharacterSelect.Reset();
}

// Prefers the registry bound to this screen and falls back to the shared one; the result can still
// be null, so callers test it.
ZIZCharaceBikeManager* MenuCharacterSelect::Models() const {
    if (ZIZCharaceBikeManager* models = CharacterBikeManager.Get()) return models;
    return ZIZCharaceBikeManager::Instance.Get();
}

void MenuCharacterSelect::Show() {
    // Read before the base class shows the panel. When the panel was already up, the player's
    // current tab and preview are left alone and just the gem price below is refreshed.
    const bool wasShowing = IsPanelShowing();
    IMenu::Show();
    if (!wasShowing) {
        wallet.Forget();
        UpdateCoinsAndGems();
        ShowCharacterTab();
        prevCharSelected = PlayerData::CharacterSelected();
        prevCharacterCostumeSelected = PlayerData::CharacterCostumeSelected();
        prevBikeSelected = PlayerData::BikeSelected();
        prevGliderSelected = PlayerData::GliderSelected();
        // The board and glider costumes come from GameData, unlike the ids above, which come from
        // PlayerData.
        prevBikeCostumeSelected = GameData::CurrentBikeCostume;
        prevGliderCostumeSelected = GameData::CurrentGliderCostume;
        MakeCharacter(prevCharSelected, prevCharacterCostumeSelected);
        // Needs the prev fields filled in above: it places both bars by them, including the board
        // bar that is still hidden.
        InitScroll();
        StartRoutine(AnimatedShow());
        for (CharacterSelectCharacterData& row : CharacterDataArray) row.CheckIfCharacterOwned();
        for (CharacterSelectBikeData& row : BikeDataArray) row.CheckIfBikeOwned();
        SetText(MenuTitle, "Select your character");
    }
    gemPurchasePrice = ZKConsentForm::isGermany() ? GemPriceWhenGemsUsed : 0;
}

void MenuCharacterSelect::ShowCharacterTab() {
    screenparts::SetActive(BikeScroll, false);
    screenparts::SetActive(CharacterScroll, true);
    for (CharacterSelectCharacterData& row : CharacterDataArray) row.InitCostume();
    bikesSelected = false;
}

// Returns to the heroine and costume last previewed if that costume is unlocked, and otherwise to
// the saved heroine. An unset -1 counts as 0.
void MenuCharacterSelect::CharactersOnClick() {
    SetText(MenuTitle, "Select your character");
    ShowCharacterTab();
    const int n = std::max(prevCharSelected, 0);
    const int k = std::max(prevCharacterCostumeSelected, 0);
    const CharacterData* character = CharacterData::GetDataForID(n);
    if (character != nullptr && character->IsUnlocked(k)) {
        MakeCharacter(n, k);
    } else {
        MakeCharacter(PlayerData::CharacterSelected(), k);
    }
}

void MenuCharacterSelect::BikesOnClick() {
    SetText(MenuTitle, "Select your board");
    screenparts::SetActive(BikeScroll, true);
    screenparts::SetActive(CharacterScroll, false);
    bikesSelected = true;
    const int b = std::max(prevBikeSelected, 0);
    const HoverboardData* board = HoverboardData::GetDataForID(b);
    const int costume = std::max(prevBikeCostumeSelected, 0);
    // A board without data counts as locked, so the saved board is previewed instead.
    MakeBike(board != nullptr && board->IsUnlocked() ? b : PlayerData::BikeSelected(), costume);
}

void MenuCharacterSelect::Outfits1_OnToggle(bool /*on*/) {
    // A press on the toggle already on turns it off: either way costume 0 ends up the one on.
    TurnOutfitOn(0);
    if (bikesSelected) {
        MakeBike(std::max(prevBikeSelected, 0), 0);
    } else {
        MakeCharacter(std::max(prevCharSelected, 0), 0);
    }
}

// The toggle's new state is ignored here too: a press on it while it is on turns it back on and
// asks for the same item in costume 1 again.
void MenuCharacterSelect::Outfits2_OnToggle(bool /*on*/) {
    TurnOutfitOn(1);
    if (bikesSelected) {
        MakeBike(std::max(prevBikeSelected, 0), 1);
    } else {
        MakeCharacter(std::max(prevCharSelected, 0), 1);
    }
}

// An index that matches no toggle, such as -1, turns them all off.
void MenuCharacterSelect::TurnOutfitOn(int index) {
    for (std::size_t i = 0; i < Outfits.size(); ++i) {
        // Set without raising Changed, so arranging the toggles makes no preview of its own.
        if (engine::UIToggle* toggle = Outfits[i].Get()) toggle->SetIsOnField(static_cast<int>(i) == index);
    }
}

// SetOutfits(2, -1) shows toggles 0 and 1, hides any others and leaves all of them off, so the
// caller must turn one on afterwards if it wants a choice shown.
void MenuCharacterSelect::SetOutfits(int shownCount, int onIndex) {
    TurnOutfitOn(onIndex);
    for (std::size_t i = 0; i < Outfits.size(); ++i) {
        if (engine::UIToggle* toggle = Outfits[i].Get())
            toggle->gameObject()->SetActive(static_cast<int>(i) < shownCount);
    }
}

void MenuCharacterSelect::HideOutfits() { SetOutfits(0, -1); }

void MenuCharacterSelect::Update() {
    // The totals are kept current even while the panel is hidden; the preview moves only while it
    // is showing.
    UpdateCoinsAndGems();
    if (IsPanelShowing()) AnimatePreview();
}

void MenuCharacterSelect::AnimatePreview() {
    engine::GameObject* preview = bikeOrCharacter.Get();
    if (preview == nullptr) return;
    if (bikesSelected) {
        // Scaled by frame time: a frame of 0.02 seconds turns the board 1.2 degrees.
        preview->transform()->Rotate(glm::vec3(0.0f, PreviewTurnSpeed * engine::Time::DeltaTime(), 0.0f));
        return;
    }
    engine::Animation* clips = preview->GetComponent<engine::Animation>();
    // A running clip is left to finish. The next frame after it ends picks the follow-up:
    // Character_Select once if justStartedIdle is set, then the long idle.
    if (clips == nullptr || clips->IsPlaying()) return;
    if (justStartedIdle) {
        clips->Play("Character_Select");
        // Cleared once the clip is started, or Character_Select would repeat and the idle would
        // never be reached.
        justStartedIdle = false;
    } else if (!clips->Play("Long_Idle_Loop")) {
        clips->Play("Long_Idle_Loop_d1");
    }
}

void MenuCharacterSelect::UpdateCoinsAndGems() { wallet.Update(CoinsText, GemsText); }

void MenuCharacterSelect::CoinButtonOnClick() {
    if (NMenuManager* menus = Menus())
        menus->DisplayShopMenu(NMenuManager::coin, "Character Select", [this]() { UpdateCoinsAndGems(); });
}

void MenuCharacterSelect::GemButtonOnClick() {
    if (NMenuManager* menus = Menus())
        menus->DisplayShopMenu(NMenuManager::gem, "Character Select", [this]() { UpdateCoinsAndGems(); });
}

// Scrolls each bar so that the selected item has two buttons before it. With BarStep 0.3 and a
// range of 3, position 5 gives (5 - 2) * 0.3 / 3 = 0.3; positions 0 to 2 give 0.
void MenuCharacterSelect::InitScroll() {
    auto place = [this](engine::UIScrollArea* bar, int posOnBar) {
        if (bar == nullptr) return;
        const float range = bar->ContentLength() - bar->VisibleLength();
        // When the whole bar fits in view there is nothing to scroll, and the division below would
        // be by zero or a negative range.
        if (range <= 0.0f) return;
        bar->SetValue(std::max(0.0f, (static_cast<float>(posOnBar) - 2.0f) * BarStep) / range);
    };
    if (const HoverboardData* board = HoverboardData::GetDataForID(prevBikeSelected))
        place(ScrollAreaBike.Get(), board->PosOnBar);
    if (const CharacterData* character = CharacterData::GetDataForID(prevCharSelected)) {
        place(ScrollAreaCharacter.Get(), character->PosOnBar);
    }
}

void MenuCharacterSelect::ScrollBy(float steps) {
    engine::UIScrollArea* bar = bikesSelected ? ScrollAreaBike.Get() : ScrollAreaCharacter.Get();
    if (bar == nullptr) return;
    const float range = bar->ContentLength() - bar->VisibleLength();
    if (range <= 0.0f) return;
    // The bar's value is a fraction of its range, so one button's distance is divided by it: 0.3
    // over a range of 3 moves the value by 0.1.
    bar->SetValue(bar->Value() + steps * BarStep / range);
}

void MenuCharacterSelect::ScrollLeftOnClick() { ScrollBy(-1.0f); }
void MenuCharacterSelect::ScrollRightOnClick() { ScrollBy(1.0f); }

// Also turns a tick on: the row whose id matches gets it and the others lose theirs, so an id that
// no row has clears them all.
void MenuCharacterSelect::DeactivateCharacterTicks(int id) {
    for (CharacterSelectCharacterData& row : CharacterDataArray) row.SetGreenTick(id);
}

void MenuCharacterSelect::DeactivateBikeTicks(int id) {
    for (CharacterSelectBikeData& row : BikeDataArray) row.SetGreenTick(id);
}

void MenuCharacterSelect::BackButtonOnClick() {
    if (ZIZCharaceBikeManager* models = Models()) models->DestroyAll();
    if (m_Animating) return;
    GameAudioController::PlayMenuBack();
    if (!finishHide) {
        // Built on the first press and reused. It removes the preview model before the menu is
        // popped.
        finishHide = [this]() {
            DestroyPreview();
            if (NMenuManager* menus = Menus()) menus->PopMenu();
        };
    }
    StartRoutine(AnimatedHide(finishHide));
}

void MenuCharacterSelect::OnBackButtonPressed() {
    // While the consent form is up the back key is ignored, so it cannot close this screen
    // underneath the form.
    if (!ZKConsentForm::showing) BackButtonOnClick();
}

engine::Routine MenuCharacterSelect::AnimatedShow() { co_return; }

// Runs the closing action without waiting for any animation. The action is taken by value so the
// coroutine holds its own copy for as long as it runs.
engine::Routine MenuCharacterSelect::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = false;
    if (finishAction) finishAction();
    co_return;
}

void MenuCharacterSelect::FacebookLogin() {
    // The flag makes the reward of 5000 coins and 5 helmets a single grant: any value but 0
    // returns before anything is added.
    if (PlayerData::SignedInToFacebook() != 0) return;
    PlayerData::SetSignedInToFacebook(1);
    GameData::SetCoinsToSpend(GameData::localCoinsToSpend + 5000);
    // PlayerData is given the GameData totals, so each must be raised before it is copied, and
    // SaveAll comes last to include them.
    PlayerData::SetCoins(GameData::localCoinsToSpend);
    GameData::SetHelmetQuantity(GameData::HelmetQuantity() + 5);
    PlayerData::SetHelmet(GameData::HelmetQuantity());
    PlayerData::SaveAll();
}

void MenuCharacterSelect::SetOutfitPadlocks(const CharacterData& character) {
    // Padlock i belongs to costume i. Starting at 1 leaves padlock 0 as it stands, and the rest
    // are set both ways so that none lingers from the heroine shown before.
    for (std::size_t i = 1; i < OutfitsPadlocks.size(); ++i) {
        screenparts::SetActive(OutfitsPadlocks[i], !character.IsUnlocked(static_cast<int>(i)));
    }
}
