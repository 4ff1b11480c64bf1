/*
 * Builds the model preview of the picked character or board and keeps the name, price and equip
 * faces in step with it. MakeCharacter and MakeBike take the same path: look up the roster data
 * and the model entry, refresh the labels, destroy the old preview, then either equip a repeated
 * pick or record a new one, and finally instantiate the model. The selection fields they record
 * are what EquipOnPress later acts on. bikeOrCharacter holds the current preview of either kind,
 * so DestroyPreview has to run before MakePreview replaces it.
 */
#include <cstdlib>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/screens/MenuCharacterSelect.h"
#include "menus/screens/ScreenParts.h"
#include "services/ZKConsentForm.h"

namespace {

// Both offsets are added to the anchor chosen in MakePreview: with an anchor at (1, 2, 0), a
// character stands at (0.7, 1.7, -2).
const glm::vec3 kCharacterOffset{-0.3f, -0.3f, -2.0f};
const glm::vec3 kBikeOffset{0.0f, 0.03f, -2.0f};
constexpr float kBikeScale = 0.7f;
// The equip label's two sizes, in the ratio of the short "Equip" to the long unlock hint.
constexpr float kEquipScale = 1.0f;
constexpr float kHintScale = 0.6f;

void SetText(const engine::Ref<engine::UIText>& text, std::string_view value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

std::string TextOf(const engine::Ref<engine::UIText>& text) {
    const engine::UIText* t = text.Get();
    return t != nullptr ? std::string(t->Text()) : std::string();
}

}  // namespace

// Sets the layer on the root and then recurses into its children, so nested parts of a model end
// on the same layer as the root.
void MenuCharacterSelect::MoveToLayer(engine::GameObject* root, int layer) {
    if (root == nullptr) return;
    root->SetLayer(layer);
    for (engine::Transform* child : root->transform()->Children()) MoveToLayer(child->gameObject(), layer);
}

// The reference is reset as well as the object destroyed, so if MakePreview then fails, nothing
// still refers to the old model.
void MenuCharacterSelect::DestroyPreview() {
    if (engine::GameObject* go = bikeOrCharacter.Get()) engine::World::Get().Destroy(go);
    bikeOrCharacter.Reset();
}

// Loads on demand and asks IsLoaded again afterwards, so a load that has not succeeded gives null
// instead of a template that is not ready.
const engine::GameObject* MenuCharacterSelect::LoadedTemplate(ZIZCharacterAssetData* entry) {
    if (entry == nullptr) return nullptr;
    if (!entry->IsLoaded()) entry->Load();
    return entry->IsLoaded() ? entry->ObjectData() : nullptr;
}

// Returns null without touching bikeOrCharacter when the template or the panel is missing, so
// callers must test the result before using it. Without a holder, the panel serves as the anchor;
// it is the parent in both cases.
engine::GameObject* MenuCharacterSelect::MakePreview(ZIZCharacterAssetData* entry, const glm::vec3& offset,
                                                     const glm::quat& rotation) {
    const engine::GameObject* model = LoadedTemplate(entry);
    engine::GameObject* panel = Panel.Get();
    if (model == nullptr || panel == nullptr) return nullptr;
    engine::GameObject* holder = CharacterBikeHolder.Get();
    const glm::vec3 anchor = holder != nullptr ? holder->transform()->Position() : panel->transform()->Position();
    engine::GameObject* preview = engine::Instantiate(model, panel->transform());
    preview->transform()->SetPosition(anchor + offset);
    preview->transform()->SetRotation(rotation);
    bikeOrCharacter = preview;
    return preview;
}

void MenuCharacterSelect::MakeCharacter(int id, int costume) {
    const CharacterData* character = CharacterData::GetDataForID(id);
    ZIZCharaceBikeManager* models = Models();
    ZIZCharacterAssetData* entry = models != nullptr ? models->GetCharacter(id, costume) : nullptr;
    // Checked before anything changes, so an unknown id leaves the present preview, labels and
    // selection as they were. A null registry also ends here, because entry is then null, which is
    // why models can be used below without another test.
    if (character == nullptr || entry == nullptr) {
        engine::Log::Warning("MenuCharacterSelect: no heroine " + std::to_string(id) + " costume " +
                             std::to_string(costume) + " in the roster and model registry; skipped");
        return;
    }
    SetEquipText(id, costume, true);
    DestroyPreview();
    // Picking the selected item again counts as a double click. With heroine 3, costume 0
    // selected, another (3, 0) asks to equip, while (3, 1) only moves the selection.
    if (id == prevCharSelected && costume == prevCharacterCostumeSelected) {
        EquipOnPress(true);
    } else {
        // Clearing comes after the old preview is destroyed and before MakePreview, which loads
        // the new entry again if it is not loaded by then.
        models->ClearCharacters();
        prevCharSelected = id;
        prevCharacterCostumeSelected = costume;
    }
    const glm::quat facing = glm::quat(glm::radians(glm::vec3(0.0f, 180.0f, 0.0f)));
    engine::GameObject* preview = MakePreview(entry, kCharacterOffset, facing);
    if (preview == nullptr) return;
    if (engine::Animation* clips = preview->GetComponent<engine::Animation>()) clips->Play("Character_Select");
    justStartedIdle = true;
    MoveToLayer(preview, PreviewLayer);
}

void MenuCharacterSelect::MakeBike(int id, int costume) {
    const HoverboardData* board = HoverboardData::GetDataForID(id);
    ZIZCharaceBikeManager* models = Models();
    ZIZCharacterAssetData* entry = models != nullptr ? models->GetBike(id, costume) : nullptr;
    if (board == nullptr || entry == nullptr) {
        engine::Log::Warning("MenuCharacterSelect: no board " + std::to_string(id) +
                             " in the roster and model registry; skipped");
        return;
    }
    HideOutfits();
    SetEquipText(id, costume, false);
    DestroyPreview();
    // The repeat test needs both numbers to match, so another costume of the same board is a new
    // selection and not a request to equip.
    if (id == prevBikeSelected && costume == prevBikeCostumeSelected) {
        EquipOnPress(true);
    } else {
        models->ClearBikes();
        prevBikeSelected = id;
        prevBikeCostumeSelected = costume;
    }
    SetText(SelectedName, board->Name);
    // Worked out after the equip step, so a repeated pick saves the glider chosen by the earlier
    // one. The previous glider is passed in because the result depends on it as well as on the
    // board.
    prevGliderSelected = GliderForBike(id, prevGliderSelected);
    // Half turns about y and z together equal a single half turn about x, so the board is turned
    // over as well as round.
    const glm::quat flat = glm::quat(glm::radians(glm::vec3(0.0f, 180.0f, 180.0f)));
    engine::GameObject* preview = MakePreview(entry, kBikeOffset, flat);
    if (preview == nullptr) return;
    preview->transform()->SetLocalScale(glm::vec3(kBikeScale));
    MoveToLayer(preview, PreviewLayer);
}

// Turns on the given face and turns off the other two, so they never show together. A null face
// turns off all that exist.
void MenuCharacterSelect::ShowFace(engine::GameObject* face) {
    for (engine::GameObject* each : {EquipObject.Get(), EquippedObject.Get(), BuyObject.Get()}) {
        if (each != nullptr) each->SetActive(each == face);
    }
}

void MenuCharacterSelect::SetPrice(bool inGems, int amount) {
    screenparts::SetActive(PriceGem, inGems);
    screenparts::SetActive(PriceCoin, !inGems);
    // The sign is dropped for display, so -4500 and 4500 give the same label.
    SetText(PriceOrEquipped, ZKUtility::NumberWithCommas(std::llabs(amount)));
    ShowFace(BuyObject.Get());
}

void MenuCharacterSelect::SetEquipLabel(const std::string& text, float scale) {
    for (const auto* label : {&EquipText, &EquipText2}) {
        if (engine::UIText* t = label->Get()) {
            t->SetText(text);
            t->SetScale(scale);
        }
    }
    ShowFace(EquipObject.Get());
}

// Refreshes the name and the button for one item without changing the selection. An id missing
// from the roster returns early, after the common reset but before any name, face or price is
// written.
void MenuCharacterSelect::SetEquipText(int id, int costumeId, bool FromCharacter) {
    if (engine::UIButton* equip = EquipButton.Get()) equip->gameObject()->SetActive(true);
    if (engine::UIButton* social = FacebookButton.Get()) social->gameObject()->SetActive(false);
    for (const auto& icon : TokenIcons) screenparts::SetActive(icon, false);
    for (const auto* label : {&EquipText, &EquipText2}) {
        if (engine::UIText* t = label->Get()) t->transform()->SetLocalPosition(glm::vec3(-0.005f, -0.0013f, 0.0f));
    }
    const bool gemsUsed = ZKConsentForm::isGermany();
    if (FromCharacter) {
        const CharacterData* character = CharacterData::GetDataForID(id);
        if (character == nullptr) return;
        SetText(SelectedName, character->Name);
        // The order of the tests decides the face: equipped comes before unlocked, and the costume
        // hint comes before any price. With costume 2 picked and costume 0 still locked, the hint
        // appears instead of a price, matching the condition under which EquipOnPress refuses the
        // purchase.
        if (character->IsEquipped(costumeId)) {
            ShowFace(EquippedObject.Get());
        } else if (character->IsUnlocked(costumeId)) {
            SetEquipLabel("Equip", kEquipScale);
        } else if (costumeId != 0 && !character->IsUnlocked(0)) {
            SetEquipLabel("Get " + character->Name + " to unlock costumes!", kHintScale);
        } else if (gemsUsed && character->UsesGems) {
            // The gem price is one figure for the character, whichever costume is picked; only
            // coin prices vary by costume.
            SetPrice(true, character->GemPrice);
        } else {
            SetPrice(false, CoinPrice(*character, costumeId));
        }
    } else {
        const HoverboardData* board = HoverboardData::GetDataForID(id);
        if (board == nullptr) return;
        SetText(SelectedName, board->Name);
        if (board->IsEquipped()) {
            ShowFace(EquippedObject.Get());
        } else if (board->IsUnlocked()) {
            SetEquipLabel("Equip", kEquipScale);
        } else {
            SetPrice(gemsUsed && board->UsesGems, gemsUsed && board->UsesGems ? board->GemPrice : board->Price);
        }
    }
    // Copied last, so the second label repeats whatever the branches above left in the first,
    // including an older price when no new one was written.
    SetText(PriceOrEquipped2, TextOf(PriceOrEquipped));
}
