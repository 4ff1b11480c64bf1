/*
 * Ties the runner to the rest of the scene and answers questions about where it is, which way it
 * faces and whether it stands on the ground. Awake finds the partners and publishes this player
 * through m_GamePlayer; Start then connects the camera, particles and input gestures. The
 * direction helpers turn the heading into world axes, while the ground test combines the ray kept
 * by PlayerMovement with the current state and cell. Links can be empty, so most queries have a
 * fallback for a missing partner.
 */
#include "runner/GamePlayer.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "runner/BoostHelicopter.h"
#include "runner/GameCamera.h"
#include "runner/HelmetController.h"
#include "runner/InputManager.h"
#include "runner/JetpackController.h"
#include "runner/PlayerAnimation.h"
#include "runner/PlayerMovement.h"
#include "runner/PlayerPowerups.h"
#include "runner/csSmoothFollow.h"
#include "world/GameCoinManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

// Without a player the answer is Running, so callers can ask at any time but cannot tell that case
// from a real run.
PlayerState GamePlayer::GamePlayerPlayerState() {
    GamePlayer* player = m_GamePlayer.Get();
    return player ? player->currentPlayerState : PlayerState::Running;
}

GamePlayer::GamePlayer() = default;

// A copy (a scene object instantiated from a template) takes the settings, never the run.
GamePlayer::GamePlayer(const GamePlayer& other)
    : engine::Behaviour(other),
      CharacterBikeManager(other.CharacterBikeManager),
      boostHelicopter(other.boostHelicopter),
      backPlane(other.backPlane),
      PlayerUpdateTimeMultiplier(other.PlayerUpdateTimeMultiplier),
      PlayerHelmetPrefabs(other.PlayerHelmetPrefabs),
      MagnetHelmetPrefab(other.MagnetHelmetPrefab),
      PlayerDeathRocketPrefab(other.PlayerDeathRocketPrefab),
      ShadowPrefab(other.ShadowPrefab),
      HillSpeedParticlesObject(other.HillSpeedParticlesObject),
      MultiplierParticles(other.MultiplierParticles),
      SmokeParticles(other.SmokeParticles),
      CoinParticles(other.CoinParticles),
      GrindSparkParticles(other.GrindSparkParticles),
      SplashParticles(other.SplashParticles),
      DebuggingCamera(other.DebuggingCamera) {}

GamePlayer::~GamePlayer() = default;

void GamePlayer::Awake() {
    auto& world = engine::World::Get();
    // A link that is already set is kept. The shared instance is tried before the search through
    // the world.
    if (!korrinClass) korrinClass = csKorrin::Instance ? csKorrin::Instance.Get() : world.FindObjectOfType<csKorrin>();
    if (!CoinManager) CoinManager = world.FindObjectOfType<GameCoinManager>();
    if (!m_InputManager) m_InputManager = world.FindObjectOfType<InputManager>();
    // The player that wakes last becomes the shared one.
    m_GamePlayer = this;
}

void GamePlayer::Start() {
    if (engine::Camera* main = engine::Camera::Main()) {
        m_CameraSmoothFollow = main->GetComponent<csSmoothFollow>();
    }
    if (engine::ParticleSystem* coins = CoinParticles.Get()) m_CoinParticlesTransform = coins->transform();
    // A second attempt, for an input manager that could not yet be found when Awake ran. If there
    // is still none, no gestures are connected here.
    if (!m_InputManager) m_InputManager = InputManager::Instance ? InputManager::Instance.Get()
                                                                 : engine::World::Get().FindObjectOfType<InputManager>();
    if (InputManager* input = m_InputManager.Get()) {
        input->TouchSwipe.Add(this, [this](InputManager* sender, Swipe::SwipeDirection s) { OnSwipeReceived(sender, s); });
        input->TouchTap.Add(this, [this](InputManager* sender, engine::Touch t) { OnTapReceived(sender, t); });
        input->TouchDoubleTap.Add(this, [this](InputManager* sender, engine::Touch t) { OnDoubleTap(sender, t); });
    }
    // Starting from the runner's own x leaves no sideways distance to make up at the outset.
    lerpCameraX = Position.x;
}

void GamePlayer::OnDestroy() {
    // Clears the link only if it still points here, so an old player's destruction does not remove
    // a newer one that has already taken its place.
    if (m_GamePlayer.Get() == this) m_GamePlayer.Reset();
}

// Looks again for as long as the link is empty, so an instance that appears after Awake is picked
// up. The result can still be null.
csKorrin* GamePlayer::Korrin() {
    if (!korrinClass) korrinClass = csKorrin::Instance.Get();
    return korrinClass.Get();
}

stCell* GamePlayer::CurrentCell() const { return GameData::PlayerCurrentCell; }

engine::GameObject* GamePlayer::PlayerObject() const { return m_PlayerObject.Get(); }
engine::GameObject* GamePlayer::HoverboardObject() const { return m_PlayerHoverBoard.Get(); }
engine::GameObject* GamePlayer::DeathRocketObject() const { return m_PlayerDeathRocket.Get(); }
engine::GameObject* GamePlayer::ShadowObject() const { return m_PlayerShadow.Get(); }
engine::GameObject* GamePlayer::BoardHolder() const { return boardHolder.Get(); }

engine::Animation* GamePlayer::CharacterClips() const {
    engine::GameObject* model = m_PlayerObject.Get();
    return model ? model->GetComponentInChildren<engine::Animation>(true) : nullptr;
}

// Prefers the model's place in the scene and falls back to the stored Position while there is no
// model.
glm::vec3 GamePlayer::CharacterPosition() const {
    engine::Transform* model = PlayerTransform.Get();
    return model ? model->Position() : Position;
}

// North is +z and east is +x; any heading not listed is treated as north.
glm::vec3 GamePlayer::Vec3Forward() const {
    switch (m_PlayerDirection) {
        case enCellDir::East: return {1.0f, 0.0f, 0.0f};
        case enCellDir::West: return {-1.0f, 0.0f, 0.0f};
        case enCellDir::South: return {0.0f, 0.0f, -1.0f};
        default: return {0.0f, 0.0f, 1.0f};
    }
}

// Left is the forward direction turned a quarter to the left as seen from above: heading north it
// is -x, heading east +z. The cases must stay in step with Vec3Forward, and Vec3Right follows by
// negation.
glm::vec3 GamePlayer::Vec3Left() const {
    switch (m_PlayerDirection) {
        case enCellDir::East: return {0.0f, 0.0f, 1.0f};
        case enCellDir::West: return {0.0f, 0.0f, -1.0f};
        case enCellDir::South: return {1.0f, 0.0f, 0.0f};
        default: return {-1.0f, 0.0f, 0.0f};
    }
}

glm::vec3 GamePlayer::Vec3Right() const { return -Vec3Left(); }

// Turns a vector written for a northward track to the heading of the current cell, not to
// m_PlayerDirection. Heading east, (1, 0, 3) becomes (3, 0, -1), so what was ahead now points
// along +x. Without a cell the vector comes back unchanged.
glm::vec3 GamePlayer::ReOrient(const glm::vec3& vec) const {
    const stCell* cell = CurrentCell();
    const enCellDir dir = cell ? cell->CellDirection : enCellDir::North;
    switch (dir) {
        case enCellDir::South: return {-vec.x, vec.y, -vec.z};
        case enCellDir::West: return {-vec.z, 0.0f, vec.x};
        case enCellDir::East: return {vec.z, 0.0f, -vec.x};
        default: return vec;
    }
}

bool GamePlayer::IsOnGround() const {
    const PlayerMovement* movement = playerMovement.get();
    // Before the movement helper exists the runner counts as standing on the ground.
    if (!movement) return true;
    // The wider limit keeps the runner grounded where the surface falls away. A ground distance of
    // 0.65 counts as on the ground on a hill but as in the air on flat street.
    const float limit = ShouldInstaDrop() ? 0.75f : 0.56f;
    return movement->m_GroundRayCast.distance <= limit;
}

bool GamePlayer::ShouldInstaDrop() const {
    const stCell* cell = CurrentCell();
    // This test comes first so that the start of a mega ramp rules out the wider limit, even on
    // ground tagged Hill or in one of the states below.
    if (cell && cell->CellType == enCellType::Mega_Ramp_Start) return false;
    const PlayerMovement* movement = playerMovement.get();
    const engine::GameObject* ground = movement ? movement->m_GroundRayCast.gameObject() : nullptr;
    if (ground && ground->CompareTag("Hill")) return true;
    if (currentPlayerState == PlayerState::Halfpipe || currentPlayerState == PlayerState::OnHill) return true;
    // A grinding runner keeps the wider limit only while there is more rail ahead, so at the
    // rail's end the normal limit applies again.
    return currentPlayerState == PlayerState::Grinding && CheckFutureGrind();
}

bool GamePlayer::CheckFutureGrind() const {
    engine::RaycastHit hit;
    // The ray starts 1 above the character and 1 further along z. Its length of 4 takes it 3 below
    // the character's height, and finding nothing there counts as no rail.
    const glm::vec3 from = CharacterPosition() + glm::vec3(0.0f, 1.0f, 1.0f);
    if (!engine::Physics::Raycast(from, glm::vec3(0.0f, -1.0f, 0.0f), 4.0f, engine::Physics::AllLayers, &hit)) {
        return false;
    }
    const engine::GameObject* object = hit.gameObject();
    return object && object->CompareTag("Grind");
}

void GamePlayer::CheckAudio() {
    GameAudioController::PlayRiding(!canJumpLand, currentPlayerState);
}

bool GamePlayer::CanUseResurrect() const {
    // A revival already under way refuses another, so two cannot overlap within one run.
    return GameData::GameState == GameState::Playing && !GameData::IsResurrectionActive;
}
