/*
 * Shows a newly unlocked character or board on its card and closes the card on a tap or the back
 * key. SetCharacter has to run before Show, which reads isBike to choose the kind of model, the
 * costume, the clip and the height; characterToShow is set separately. Start ties the button to
 * the same handler the back key uses.
 */
#include "menus/MenuCardCharacterUnlock.h"

#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuShowcase.h"
#include "menus/screens/ScreenParts.h"
#include "services/ZKConsentForm.h"

void MenuCardCharacterUnlock::SetCharacter(Tokens::TokenType UnlockedCharacterType) {
    isBike = UnlockedCharacterType == Tokens::TokenType::RUDOD_BIKE ||
             UnlockedCharacterType == Tokens::TokenType::BUBBLES_BIKE ||
             UnlockedCharacterType == Tokens::TokenType::COREY_BIKE;
}

void MenuCardCharacterUnlock::Start() {
    screenparts::OnClick(this, TapToContinue, &MenuCardCharacterUnlock::TapToContinueOnClick);
}

void MenuCardCharacterUnlock::Show() {
    IMenu::Show();
    // Removes the model of an earlier showing, so reopening the card does not leave two.
    if (engine::GameObject* old = m_PlayerObject.Get()) engine::Destroy(old);
    ZIZCharaceBikeManager* registry = MenuShowcase::Registry(CharacterBikeManager);
    // Loaded characters are let go before the new model is created, for boards too.
    if (registry != nullptr) registry->ClearCharacters();
    using Kind = MenuShowcase::Kind;
    const Kind kind = isBike ? Kind::Board : Kind::Character;
    const int costume = isBike ? GameData::BikeCostumeUsedOnRun : GameData::CharacterCostumeUsedOnRun;
    engine::GameObject* model = MenuShowcase::Create(registry, kind, characterToShow, costume, "MenuCardCharacterUnlock");
    m_PlayerObject = model;
    if (model != nullptr) {
        if (auto* clips = model->GetComponent<engine::Animation>()) clips->Play(isBike ? "SelectScreenIdle" : "IdleStart");
        // A board is placed 0.25 up and a character at 0; both stand at -1 on x.
        MenuShowcase::Place(model, CharacterHolder, glm::vec3(-1.0f, isBike ? kBoardHeight : 0.0f, 0.0f));
        // glm takes w first, so this is the identity rotation.
        model->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        MenuShowcase::MoveToLayer(model, MenuShowcase::kModelLayer);
    }
    GameAudioController::PlayHighScoreSting();
    StartRoutine(FadeInMusic());
    if (engine::GameObject* burst = Starburst.Get()) {
        if (auto* clips = burst->GetComponent<engine::Animation>()) {
            clips->Play("Start");
            // Queued, so Spin begins once Start has finished.
            clips->PlayQueued("Spin");
        }
    }
}

engine::Routine MenuCardCharacterUnlock::FadeInMusic() { return MenuShowcase::FadeInMusic(engine::Ref<IMenu>(this)); }

void MenuCardCharacterUnlock::TapToContinueOnClick() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus == nullptr) return;
    // The flag is used up by one closing of the card, and on that closing the shop check is
    // skipped.
    if (GameData::UnlockedSanta) {
        GameData::UnlockedSanta = false;
        menus->PopMenu();
        return;
    }
    menus->PopMenu();
    menus->CheckShop();
}

void MenuCardCharacterUnlock::OnBackButtonPressed() {
    // While the consent form is up the back key does nothing here.
    if (ZKConsentForm::showing) return;
    TapToContinueOnClick();
}
