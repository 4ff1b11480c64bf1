/*
 * Builds the runner for the menu or for a run, and handles the hoverboard's coming out and going
 * away. CreatePlayer fixes the order: old routines stop, the helper objects are made, the values
 * are reset through them, and then come the model, the objects that hang on it, the gear and the
 * camera. Each stage uses what the one before it made. Most attached objects become children of
 * the model, so replacing the model can take them with it.
 */
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "runner/GameCamera.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/InputManager.h"
#include "runner/JetpackController.h"
#include "runner/PlayerAnimation.h"
#include "runner/PlayerMovement.h"
#include "runner/PlayerPowerups.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "runner/csSmoothFollow.h"
#include "world/csKorrin.h"

namespace {

constexpr glm::vec3 kModelStart{0.0f, 0.02f, -5.8f};
// The shadow waits here, out of sight, until PlaceShadow first puts it under the runner.
constexpr glm::vec3 kFarAway{-10000.0f, -10000.0f, -10000.0f};
const glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

void Attach(engine::GameObject* child, engine::Transform* parent) {
    if (!child || !parent) return;
    child->transform()->SetParent(parent, false);
    // Set after the parent because a local position is measured from the parent; the child ends up
    // at the parent's origin.
    child->transform()->SetLocalPosition(glm::vec3(0.0f));
}

// An instance of the template, or none (and a log line) when there is no template.
engine::GameObject* Make(TemplateAsset& asset, const glm::vec3& at, const glm::quat& turn, const char* what) {
    const engine::GameObject* original = asset.Get();
    if (!original) {
        engine::Log::Warning(std::string("GamePlayer: no ") + what + " template; the run goes on without it");
        return nullptr;
    }
    return engine::Instantiate(original, at, turn);
}

}  // namespace

// Builds the selected character or board, and falls back to an empty object instead of null
// because CreateCharacterModel uses both results without a check.
engine::GameObject* GamePlayer::MakeModel(bool character) {
    // A registry set on the component wins over the shared instance.
    ZIZCharaceBikeManager* registry = CharacterBikeManager ? CharacterBikeManager.Get() : ZIZCharaceBikeManager::Instance.Get();
    ZIZCharacterAssetData* asset = nullptr;
    if (registry) {
        asset = character ? registry->GetCharacter(PlayerData::CharacterSelected(), PlayerData::CharacterCostumeSelected())
                          : registry->GetBike(PlayerData::BikeSelected(), GameData::CurrentBikeCostume);
        // An asset that is already loaded is used as it is. Otherwise the loaded ones are cleared
        // first, before Load, so the clearing cannot touch the new one.
        if (asset && !asset->IsLoaded()) {
            if (character) {
                registry->ClearCharacters();
            } else {
                registry->ClearBikes();
            }
            asset->Load();
        }
    }
    // Tested again because Load may not have succeeded.
    const engine::GameObject* original = asset && asset->IsLoaded() ? asset->ObjectData() : nullptr;
    if (original) return engine::Instantiate(original, kModelStart, kNoTurn);
    // Without its model the runner still runs, as an empty stand-in the camera can follow.
    engine::Log::Warning(character ? "GamePlayer: no model for the selected character; running without one"
                                   : "GamePlayer: no model for the selected hoverboard; running without one");
    engine::GameObject* standIn = engine::GameObject::Create(character ? "Runner" : "Hoverboard");
    standIn->transform()->SetPosition(kModelStart);
    return standIn;
}

void GamePlayer::CreateCharacterModel(bool fromMenu) {
    // Compares the current choice with the one CreatePlayer recorded for the last run: character,
    // costume, board and board costume must all agree.
    const bool same = PlayerData::CharacterSelected() == GameData::CharacterUsedOnRun &&
                      PlayerData::CharacterCostumeSelected() == GameData::CharacterCostumeUsedOnRun &&
                      PlayerData::BikeSelected() == GameData::BikeUsedOnRun &&
                      GameData::CurrentBikeCostume == GameData::BikeCostumeUsedOnRun;
    // An existing model is kept only when the menu asks, the model was itself made for the menu
    // and the choice is unchanged. A run passes false for fromMenu and so gets new models each
    // time.
    if (!m_PlayerObject || !fromMenu || !createdMenuPlayer || !same) {
        if (engine::GameObject* old = m_PlayerObject.Get()) engine::Destroy(old);
        // The board hangs under the old model, so destroying the model may already have marked it;
        // the test avoids destroying it twice.
        if (engine::GameObject* oldBoard = m_PlayerHoverBoard.Get(); oldBoard && !oldBoard->IsDestroyPending()) {
            engine::Destroy(oldBoard);
        }
        createdMenuPlayer = fromMenu;
        m_PlayerObject = MakeModel(true);
        m_PlayerHoverBoard = MakeModel(false);
        m_PlayerHoverBoard->SetActive(false);
        PlayerTransform = m_PlayerObject->transform();
        Attach(m_PlayerHoverBoard.Get(), PlayerTransform.Get());
    }
    if (auto* footballer = m_PlayerObject->GetComponentInChildren<HelmetControllerFootballer>(true)) {
        if (engine::GameObject* item = footballer->OptionalItemToDisable.Get()) item->SetActive(false);
    }
    // In the menu the model stands turned by 60 degrees. In a run, UpdatePosition sets the
    // heading.
    if (fromMenu) PlayerTransform->SetEulerAngles(glm::vec3(0.0f, 60.0f, 0.0f));
}

void GamePlayer::CreatePlayer() {
    // First of all, so that a glide or spring routine from the last run can't write into the
    // values of the new one.
    StopRunRoutines();
    boostMult = 1.0f;
    gameCamera = std::make_unique<GameCamera>();
    playerMovement = std::make_unique<PlayerMovement>();
    playerPowerups = std::make_unique<PlayerPowerups>();
    // Needs the camera and movement objects made above, since it clears their values through them,
    // and comes before the model so that the new run's objects are not reset away.
    ResetGameValues();
    CreateCharacterModel(false);
    // Stored for the comparison in the next CreateCharacterModel call.
    GameData::CharacterUsedOnRun = PlayerData::CharacterSelected();
    GameData::BikeUsedOnRun = PlayerData::BikeSelected();
    GameData::BikeCostumeUsedOnRun = GameData::CurrentBikeCostume;
    GameData::CharacterCostumeUsedOnRun = PlayerData::CharacterCostumeSelected();
    MakeRunObjects();
    csKorrin* korrin = Korrin();
    // The starting cell and timer are set after ResetGameValues, which resets GameData as its last
    // step. If there are no cells the current cell is null.
    GameData::PlayerCurrentCell = korrin && !korrin->m_cells.empty() ? korrin->m_cells.front().get() : nullptr;
    GameData::PlayerTimer = 0.348f;
    m_PlayerDirection = enCellDir::North;
    SetupGear();
    // The camera starts from the main menu's pose and glides in behind the runner.
    if (korrin) korrin->ApplyInstantCameraTransform(korrin->MenuCamTransforms.MainMenu, false);
    if (csSmoothFollow* follow = m_CameraSmoothFollow.Get()) {
        follow->SetLerp(glm::vec3(0.0f, 1.89f, -9.67848f), glm::vec3(12.54398f, 0.0f, 0.0f));
        follow->SetNewTarget(gameCamera->cameraTran());
    }
}

// Expects the model and gameCamera to exist. What is left of the last run's objects is destroyed
// first, unless it is already on its way out with the old model.
void GamePlayer::MakeRunObjects() {
    if (engine::GameObject* old = m_PlayerDeathRocket.Get(); old && !old->IsDestroyPending()) engine::Destroy(old);
    m_PlayerDeathRocket = Make(PlayerDeathRocketPrefab, glm::vec3(0.0f), kNoTurn, "death rocket");
    m_PlayerDeathRocketAudio = m_PlayerDeathRocket ? m_PlayerDeathRocket->GetComponentInChildren<engine::AudioSource>(true)
                                                   : nullptr;
    // The audio source is new, so the present mute setting has to be applied to it again.
    MuteRocket(AudioManager::SFXMuted);
    // Made anew for each run because it is given the model, board and rocket of this run; the
    // rocket therefore has to exist before this line.
    playerAnim = std::make_unique<PlayerAnimation>(m_PlayerObject.Get(), m_PlayerHoverBoard.Get(),
                                                   m_PlayerDeathRocket.Get(), GrindSparkParticles.Get());
    Attach(m_PlayerHoverBoard.Get(), PlayerTransform.Get());
    if (engine::GameObject* rocket = m_PlayerDeathRocket.Get()) {
        Attach(rocket, PlayerTransform.Get());
        rocket->SetActive(false);
    }
    gameCamera->CreateNewCameraTarget(PlayerTransform.Get());
    if (engine::GameObject* old = m_PlayerShadow.Get(); old && !old->IsDestroyPending()) engine::Destroy(old);
    m_PlayerShadow = Make(ShadowPrefab, kFarAway, kNoTurn, "shadow");
    PlayerShadowTransform = m_PlayerShadow ? m_PlayerShadow->transform() : nullptr;
    // Keeps the template's own scale, which PlaceShadow multiplies by the runner's height each
    // time.
    if (engine::Transform* shadow = PlayerShadowTransform.Get()) shadowScale = shadow->LocalScale();
    if (engine::GameObject* old = m_HillSpeedParticlesObject.Get(); old && !old->IsDestroyPending()) engine::Destroy(old);
    m_HillSpeedParticlesObject = Make(HillSpeedParticlesObject, glm::vec3(0.0f), kNoTurn, "hill-speed particles");
    if (engine::GameObject* particles = m_HillSpeedParticlesObject.Get()) {
        Attach(particles, PlayerTransform.Get());
        particles->SetActive(false);
    }
    // The board's holder is made with the run's objects and put away until the board comes
    // out, so bringing it out in the middle of a run makes nothing.
    if (engine::Transform* model = PlayerTransform.Get()) {
        boardHolder = engine::GameObject::Create("Hoverboard Holder");
        // Room for as many children as the model has now, so that moving those across later
        // doesn't make the list grow.
        boardHolder->transform()->ReserveChildren(model->Children().size());
        Attach(boardHolder.Get(), model);
        boardHolder->SetActive(false);
    }
}

void GamePlayer::SetupGear() {
    engine::GameObject* model = m_PlayerObject.Get();
    // Not every model carries a helmet or jetpack controller; without one, its setup is skipped
    // and the powerups are handed null for it.
    helmetController = model ? model->GetComponentInChildren<HelmetController>(true) : nullptr;
    if (HelmetController* helmet = helmetController.Get()) {
        const glm::quat down = engine::Transform::Euler(glm::vec3(-90.0f, 0.0f, 0.0f));
        engine::GameObject* shield =
            PlayerHelmetPrefabs.empty() ? nullptr : Make(PlayerHelmetPrefabs.front(), glm::vec3(0.0f), down, "shield helmet");
        engine::GameObject* magnet = Make(MagnetHelmetPrefab, glm::vec3(0.0f), down, "magnet helmet");
        helmet->Setup(shield, magnet, PlayerTransform.Get());
    }
    jetpackController = model ? model->GetComponentInChildren<JetpackController>(true) : nullptr;
    if (JetpackController* jetpack = jetpackController.Get()) jetpack->Setup(PlayerTransform.Get());
    // Last, because it takes the two controllers looked up above.
    playerPowerups->Start(helmetController.Get(), jetpackController.Get(), MultiplierParticles.Get());
}

void GamePlayer::ResetGameValues() {
    // Lets go of the last run's holder; MakeRunObjects creates the next one under the new model.
    boardHolder.Reset();
    boostMult = 1.0f;
    if (AudioManager* audio = AudioManager::Manager.Get()) audio->StopAll();
    canSpring = true;
    inPipe = false;
    ResetPlayerHeight();
    Position = glm::vec3(0.0f);
    m_PreviousPositionForCoinCalc = glm::vec3(0.0f);
    // Zero marks the position as unset, and the next forward collision test then starts from the
    // runner's own place.
    previousPlayerPos = glm::vec3(0.0f);
    if (PlayerMovement* movement = playerMovement.get()) {
        movement->m_tilt = 0.0f;
        movement->m_TargetTilt = 0.0f;
        movement->m_PlayerSlide = 0.0f;
    }
    currentPlayerState = PlayerState::Running;
    taughtCellId_ = -1;
    restartSweep_ = false;
    m_ActionQueue.clear();
    if (InputManager* input = m_InputManager.Get()) input->ClearSwipeData();
    GameData::ResetData();
}

// The runner's height, the jump and both camera heights are cleared together; if one were left
// over, the camera and the runner would start at different levels.
void GamePlayer::ResetPlayerHeight() {
    Position.y = 0.0f;
    if (PlayerMovement* movement = playerMovement.get()) {
        movement->m_PlayerJumpHeight = 0.0f;
        movement->m_PlayerJumpVelocity = 0.0f;
        movement->playerPosAtJump = glm::vec3(0.0f);
    }
    if (gameCamera) gameCamera->m_CurrentCameraHeight = 0.0f;
    if (csSmoothFollow* follow = m_CameraSmoothFollow.Get()) follow->height = 0.0f;
}

// Without a rocket template there is no audio source and the call does nothing.
void GamePlayer::MuteRocket(bool mute) {
    if (engine::AudioSource* source = m_PlayerDeathRocketAudio.Get()) source->SetEnabled(!mute);
}

// Brings the board out by moving all the model's other children under the holder, so one lift
// raises them together.
void GamePlayer::SetupHoverboardHolder() {
    engine::Transform* model = PlayerTransform.Get();
    if (!model) return;
    // Normally MakeRunObjects has made the holder already; this covers the case where it is gone.
    if (!boardHolder) boardHolder = engine::GameObject::Create("Hoverboard Holder");
    engine::Transform* holder = boardHolder->transform();
    Attach(boardHolder.Get(), model);
    boardHolder->SetActive(true);
    // Everything the character carries rides up with it, in its order; each child moved leaves
    // the model's list, so the next one takes its place there.
    for (std::size_t i = 0; i < model->Children().size();) {
        // With children A, holder, B: A is moved and the holder slides to index 0, the index then
        // passes it to 1, and B, now there, is moved too. Advancing after each move would skip
        // every second child.
        engine::Transform* child = model->Children()[i];
        if (child == holder) {
            ++i;
        } else {
            child->SetParent(holder, true);
        }
    }
    // The lift comes after the children have been moved, so they rise with the holder.
    holder->SetLocalPosition(glm::vec3(0.0f, 0.1f, 0.0f));
    if (PlayerAnimation* anim = playerAnim.get()) anim->StartHoverboard();
}

void GamePlayer::HideHoverboard() {
    engine::GameObject* holder = boardHolder.Get();
    // An inactive holder means the board hasn't come out, so there is nothing to lower.
    if (!holder || !holder->ActiveInHierarchy()) return;
    // Takes back the 0.1 lift only. The holder stays active with the children under it, so a later
    // SetupHoverboardHolder finds them already in place.
    holder->transform()->SetLocalPosition(glm::vec3(0.0f));
    if (PlayerAnimation* anim = playerAnim.get()) anim->StopHoverboard();
}

void GamePlayer::SetShadowVisible(bool visible) {
    if (engine::GameObject* shadow = m_PlayerShadow.Get()) shadow->SetActive(visible);
}
