/*
 * Runs the hoverboard shield and the magnet helmet of a character, and keeps the HUD slot,
 * missions and sounds in step with them. Setup must come first, as it attaches and hides the
 * models the other methods switch. ShowHelmet or ShowHelmetForMegaRamp raises the shield and fills
 * GameData::HelmetTimeRemaining, UpdateHelmet counts that down, and HideHelmet ends it.
 */
#include "runner/HelmetController.h"

#include <glm/vec3.hpp>

#include "engine/log/Log.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"

namespace {

MenuPlay* Hud() {
    NMenuManager* manager = NMenuManager::Manager.Get();
    return manager != nullptr ? manager->GetMenuPlay() : nullptr;
}

void ActivateHudSlot(float seconds) {
    if (MenuPlay* hud = Hud()) hud->ActivatePowerup(PowerUpType::Helmet, seconds);
}

void DeactivateHudSlot() {
    if (MenuPlay* hud = Hud()) hud->DeactivatePowerup(PowerUpType::Helmet);
}

void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* go = part.Get()) go->SetActive(shown);
}

}  // namespace

void HelmetController::Setup(engine::GameObject* helmet, engine::GameObject* magnetHelmet, engine::Transform*) {
    GameData::CanUseHelmet = true;
    Helmet = helmet;
    MagnetHelmet = magnetHelmet;
    engine::Transform* bone = HelmetBone.Get();
    // A missing bone is an error only if there is a model to attach; the models are still stored
    // and hidden.
    if (bone == nullptr && (helmet != nullptr || magnetHelmet != nullptr)) {
        engine::Log::Error("HelmetController on '" + Name() + "' has no helmet bone; the helmets stay unattached");
    }
    for (engine::GameObject* model : {helmet, magnetHelmet}) {
        if (model == nullptr) continue;
        if (bone != nullptr) {
            // The model keeps its local rotation and scale under the bone, and only its position
            // is set to zero.
            model->transform()->SetParent(bone, false);
            model->transform()->SetLocalPosition(glm::vec3(0.0f));
        }
        model->SetActive(false);
    }
}

bool HelmetController::ShowHelmet() {
    if (GameData::HelmetQuantity() <= 0 || isActive || !GameData::CanUseHelmet) {
        // An empty stock flashes the shield slot, so the player sees there is none left.
        if (GameData::HelmetQuantity() <= 0 && !isActive && GameData::CanUseHelmet) {
            ActivateHudSlot(GameData::HelmetTimeRemaining);
            DeactivateHudSlot();
        }
        return false;
    }
    // Past the guard, one shield is spent per raise; a refused call leaves the stock as it was.
    GameData::SetHelmetQuantity(GameData::HelmetQuantity() - 1);
    GameData::HelmetTimeRemaining = GameConstants::HelmetLength;
    ActivateHudSlot(GameConstants::HelmetLength);
    Mission::AddProgressToMissions(MissionType::UseHelmet, 1.0f);
    isActive = true;
    GameAudioController::PlayHelmetEquip();
    return true;
}

void HelmetController::ShowHelmetForMegaRamp() {
    GameData::HelmetTimeRemaining = GameConstants::HelmetLength;
    ActivateHudSlot(GameData::HelmetTimeRemaining);
    // With a shield already up, only the time is refilled; the mission progress and the sound
    // belong to a new one.
    if (isActive) return;
    Mission::AddProgressToMissions(MissionType::UseHelmet, 1.0f);
    isActive = true;
    GameAudioController::PlayHelmetEquip();
}

bool HelmetController::UpdateHelmet(float dt) {
    if (GameData::HelmetTimeRemaining <= 0.0f) return false;
    GameData::HelmetTimeRemaining -= dt;
    // With 0.01 s left, a 0.02 s frame gives -0.01, hides the shield and returns true; the next
    // call stops at the first test, so the end is reported once.
    if (GameData::HelmetTimeRemaining > 0.0f) return false;
    HideHelmet();
    return true;
}

void HelmetController::HideHelmet() {
    DeactivateHudSlot();
    isActive = false;
    // The hair stays under the magnet helmet while the magnet runs.
    if (!isMagnetActive) SetShown(HatHair, true);
    SetShown(Helmet, false);
}

void HelmetController::ShowMagnetHelmet() {
    // HideHelmet reads this flag, so a shield that ends while the magnet runs does not bring the
    // hair back.
    isMagnetActive = true;
    SetShown(MagnetHelmet, true);
    SetShown(HatHair, false);
}

void HelmetController::HideMagnetHelmet() {
    isMagnetActive = false;
    SetShown(MagnetHelmet, false);
    SetShown(HatHair, true);
}

void HelmetControllerFootballer::Setup(engine::GameObject* helmet, engine::GameObject* magnetHelmet,
                                       engine::Transform* playerTransform) {
    // The base setup stores and attaches the helmets, so an override has to call it before hiding
    // its own item.
    HelmetController::Setup(helmet, magnetHelmet, playerTransform);
    SetShown(OptionalItemToDisable, false);
}
