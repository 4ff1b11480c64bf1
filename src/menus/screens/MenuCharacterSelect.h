#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"
#include "menus/IMenu.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/CharacterSelectRows.h"
#include "menus/screens/ScreenParts.h"
#include "runner/ZIZCharaceBikeManager.h"

class CharacterData;
class HoverboardData;

// Where the player previews, buys and equips heroines (each with up to two costumes) and boards.
// A press on a row or an outfit only previews it, turning on render layer 9 above the selection
// panel; the previewed item becomes the saved selection only through the equip button, or a
// second press on the item already shown, once it is owned. Equipping a board also equips the
// glider that goes with it.
//
// Sections of the source: MenuCharacterSelect.cpp (start, show, tabs, frame, back, scrolling),
// MenuCharacterSelectPreview.cpp (the preview model and the selection panel),
// MenuCharacterSelectPurchase.cpp (equip, buy, the balance tests and their boxes),
// CharacterSelectRows.cpp (the bar rows).
class MenuCharacterSelect : public IMenu {
    VELLORA_FIELDS(MenuCharacterSelect);
    VELLORA_FIELD(std::vector<CharacterSelectCharacterData>, CharacterDataArray);
    VELLORA_FIELD(std::vector<CharacterSelectBikeData>, BikeDataArray);
    VELLORA_FIELD(engine::Ref<ZIZCharaceBikeManager>, CharacterBikeManager);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Characters);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Bikes);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ScrollLeft);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ScrollRight);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, BackButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, EquipButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, FacebookButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Coins);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Gems);
    VELLORA_FIELD(std::vector<engine::Ref<engine::UIToggle>>, Outfits);
    // One per outfit toggle; the first is never shown, costume 0 being the heroine herself.
    VELLORA_FIELD(std::vector<engine::Ref<engine::GameObject>>, OutfitsPadlocks);
    VELLORA_FIELD(engine::Ref<engine::UIScrollArea>, ScrollAreaCharacter);
    VELLORA_FIELD(engine::Ref<engine::UIScrollArea>, ScrollAreaBike);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CharacterScroll);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, BikeScroll);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CharacterBikeHolder);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, EquipObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, EquippedObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, BuyObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PriceCoin);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PriceGem);
    // Token and mystery-card icons the selection panel keeps hidden.
    VELLORA_FIELD(std::vector<engine::Ref<engine::GameObject>>, TokenIcons);
    VELLORA_FIELD(engine::Ref<engine::UIText>, MenuTitle);
    VELLORA_FIELD(engine::Ref<engine::UIText>, SelectedName);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PriceOrEquipped);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PriceOrEquipped2);
    VELLORA_FIELD(engine::Ref<engine::UIText>, EquipText);
    VELLORA_FIELD(engine::Ref<engine::UIText>, EquipText2);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CoinsText);
    VELLORA_FIELD(engine::Ref<engine::UIText>, GemsText);
    // The distance between two neighbouring buttons of a bar, in the bar's units: the scroll
    // arrows move a bar by one button.
    VELLORA_FIELD(float, BarStep, 0.3f);

public:
    static inline engine::Ref<MenuCharacterSelect> Instance;
    static inline engine::Ref<MenuCharacterSelect> menuCharacterSelect;

    // Degrees a second the board preview turns, whatever the frame rate.
    static constexpr float PreviewTurnSpeed = 60.0f;
    static constexpr int PreviewLayer = 9;
    static constexpr int GemPriceWhenGemsUsed = 100;

    // The glider equipped with a board; a board outside the table keeps the glider it had.
    static int GliderForBike(int bikeId, int currentGlider);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void GemButtonOnClick();
    void CoinButtonOnClick();
    void BackButtonOnClick();
    void CharactersOnClick();
    void BikesOnClick();
    void ScrollLeftOnClick();
    void ScrollRightOnClick();
    void Outfits1_OnToggle(bool on);
    void Outfits2_OnToggle(bool on);
    void EquipButtonPress() { EquipOnPress(false); }
    void FacebookButtonPress() {}

    void MakeCharacter(int id, int costume);
    void MakeBike(int id, int costume);
    void SetEquipText(int id, int costumeId, bool FromCharacter);
    void EquipOnPress(bool fromDoubleClick);
    bool CanAfford(bool coinNotGem, const HoverboardData& character);
    bool CanAfford(bool coinNotGem, const CharacterData& character, int prevChar);
    bool CanAfford(bool coinNotGem, float price);
    void NoCoinsOnClick();
    void NoGemsOnClick();
    void UpdateCoinsAndGems();
    void InitScroll();
    void DeactivateCharacterTicks(int id);
    void DeactivateBikeTicks(int id);
    static void MoveToLayer(engine::GameObject* root, int layer);
    void FacebookLogin();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    // The coin price of a costume as it is charged and shown: a negative listed price counts
    // as its magnitude. -1 when the roster lists no price for that costume.
    static int CoinPrice(const CharacterData& character, int costume);

    // The outfit toggles a row shows and turns, in order.
    void SetOutfits(int shownCount, int onIndex);
    void TurnOutfitOn(int index);
    void HideOutfits();
    void SetOutfitPadlocks(const CharacterData& character);

    int PrevCharSelected() const { return prevCharSelected; }
    int PrevCharacterCostumeSelected() const { return prevCharacterCostumeSelected; }
    int PrevBikeSelected() const { return prevBikeSelected; }
    int PrevGliderSelected() const { return prevGliderSelected; }
    bool BikesSelected() const { return bikesSelected; }
    engine::GameObject* Preview() const { return bikeOrCharacter.Get(); }
    int GemPurchasePrice() const { return gemPurchasePrice; }
    bool IsAnimating() const { return m_Animating; }

private:
    void WireRows();
    void DestroyPreview();
    void ShowCharacterTab();
    void AnimatePreview();
    void SaveBikeSelection();
    void SaveCharacterSelection(int n, int k);
    void ScrollBy(float steps);
    ZIZCharaceBikeManager* Models() const;
    const engine::GameObject* LoadedTemplate(ZIZCharacterAssetData* entry);
    engine::GameObject* MakePreview(ZIZCharacterAssetData* entry, const glm::vec3& offset, const glm::quat& rotation);
    void ShowFace(engine::GameObject* face);
    void SetPrice(bool inGems, int amount);
    void SetEquipLabel(const std::string& text, float scale);

    int prevCharSelected = -1;
    int prevCharacterCostumeSelected = -1;
    int prevBikeSelected = -1;
    int prevBikeCostumeSelected = -1;
    int prevGliderSelected = -1;
    int prevGliderCostumeSelected = -1;
    bool bikesSelected = false;
    engine::Ref<engine::GameObject> bikeOrCharacter;
    bool justStartedIdle = false;
    bool m_Animating = false;
    int gemPurchasePrice = GemPriceWhenGemsUsed;
    // Made on first use and kept, like the boxes' answers.
    std::function<void(ZKMsgBoxResponse)> noCoinsAnswer;
    std::function<void(ZKMsgBoxResponse)> noGemsAnswer;
    std::function<void()> finishHide;
    // The totals last written, so the texts are rewritten only when a total changes.
    screenparts::WalletTexts wallet;
};
