#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"
#include "foundation/util/QueueableAction.h"
#include "runner/PlayerState.h"
#include "runner/Swipe.h"
#include "world/KXObstacleDefinition.h"
#include "world/TemplateAsset.h"
#include "world/enCellDir.h"

namespace engine {
class Animation;
class AudioSource;
class BoxCollider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class BoostHelicopter;
class GameCamera;
class GameCoinManager;
class HelmetController;
class InputManager;
class JetpackController;
class PlayerAnimation;
class PlayerMovement;
class PlayerPowerups;
class ZIZCharaceBikeManager;
class csKorrin;
class csSmoothFollow;
class stCell;

// The mask bit of one physics layer.
constexpr int LayerBit(int layer) { return 1 << layer; }

// The one runner of the game scene. It has no frame callback of its own: the run controller
// drives it once per frame while a run is playing and not paused, and sets it up for each run.
// Each frame the runner advances through the track in sub-steps of at most 1/60 s, samples the
// path it covered for pick-ups and obstacles, and re-derives its state from the cell under it.
// Crashes, revivals and the end of a run play out as timed routines that count only unpaused
// time and end silently once the run is left. The hooks the run controller calls are virtual
// so the runner can be stood in for in tests.
class GamePlayer : public engine::Behaviour {
public:
    using AnimationType = KXObstacleDefinition::AnimationType;

    // Offsets from the runner's feet at which its rays and probes start.
    static constexpr glm::vec3 PLAYER_RAY_OFFSET{0.0f, 0.1f, 0.05f};
    static constexpr glm::vec3 PLAYER_RAY_OFFSET_RIGHT{0.25f, 0.1f, 0.05f};
    static constexpr glm::vec3 PLAYER_RAY_OFFSET_LEFT{-0.25f, 0.1f, 0.05f};
    static constexpr glm::vec3 PLAYER_RAY_OFFSET_SIDE{0.0f, 0.1f, 0.85f};
    static constexpr glm::vec3 PLAYER_RAY_OFFSET_SIDE2{0.0f, 0.1f, -0.1f};
    static constexpr glm::vec3 PLAYER_RAY_OFFSET_GRIND{-0.3f, -0.2f, 0.0f};
    static constexpr glm::vec3 PLAYER_RAY_OFFSET_GRIND2{-0.6f, -0.2f, 0.0f};

    // Physics layers of the track's objects.
    static constexpr int UI_LAYER = 9;
    static constexpr int BREAKABLE_LAYER = 13;
    static constexpr int WALKABLE_LAYER = 14;
    static constexpr int SLIDABLE_LAYER = 15;
    static constexpr int SPRING_LAYER = 16;
    static constexpr int RAMP_LAYER = 17;
    static constexpr int GRIND_SIDE_LAYER = 18;
    static constexpr int GRIND_LAYER = 19;
    // Height above the feet from which the downward rays start.
    static constexpr float RAY_HEIGHT = 0.55f;

    static constexpr int m_BreakableLayerMask = ~LayerBit(BREAKABLE_LAYER);
    static constexpr int m_ForwardCollisionMask =
        ~(LayerBit(UI_LAYER) | LayerBit(BREAKABLE_LAYER) | LayerBit(WALKABLE_LAYER) | LayerBit(RAMP_LAYER) | LayerBit(GRIND_SIDE_LAYER));
    static constexpr int m_SlidingCollisionMask = ~(LayerBit(UI_LAYER) | LayerBit(BREAKABLE_LAYER) | LayerBit(WALKABLE_LAYER) |
                                                    LayerBit(SLIDABLE_LAYER) | LayerBit(SPRING_LAYER) | LayerBit(RAMP_LAYER) |
                                                    LayerBit(GRIND_SIDE_LAYER));
    static constexpr int m_SideCheckCollisionMask = ~LayerBit(GRIND_SIDE_LAYER);
    static constexpr int m_ShadowCollisionMask = ~LayerBit(GRIND_SIDE_LAYER);
    static constexpr int m_GrindCurveCheckCollisionMask = LayerBit(GRIND_LAYER);

    // The live runner; none once its object is gone.
    static inline engine::Ref<GamePlayer> m_GamePlayer;
    // The live runner's state; Running when there is no runner.
    static PlayerState GamePlayerPlayerState();

    GamePlayer();
    GamePlayer(const GamePlayer& other);
    ~GamePlayer() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- Run set-up -----------------------------------------------------------------------
    // Builds the runner for a new run.
    virtual void CreatePlayer();
    // Builds (or keeps) the character and hoverboard models; for the menus when fromMenu is set.
    virtual void CreateCharacterModel(bool fromMenu);
    // The death rocket's sound off or on.
    virtual void MuteRocket(bool mute);
    // Puts the runner's values and the run state back to a run's start.
    void ResetGameValues();
    void ResetPlayerHeight();
    // The character rides the hoverboard, or steps off it.
    void SetupHoverboardHolder();
    void HideHoverboard();

    // --- The frame --------------------------------------------------------------------------
    // The frame update of a run.
    virtual void OnUpdate();
    void UpdatePlayer();
    void CalculateStep();
    void IterativeUpdate(float dT);
    void UpdatePosition(float dT);
    void UpdateLeanCamera(float dT);
    void CheckState();
    bool IsOnGround() const;
    bool ShouldInstaDrop() const;
    bool CheckFutureGrind() const;
    glm::vec3 ReOrient(const glm::vec3& vec) const;
    void CheckAudio();
    glm::vec3 Vec3Forward() const;
    glm::vec3 Vec3Left() const;
    glm::vec3 Vec3Right() const;

    // --- Speed, distance and score ----------------------------------------------------------
    void UpdateRunSpeed(float dTime);
    void UpdateTutorial();
    void UpdateDistance();

    // --- Steering ----------------------------------------------------------------------------
    void OnSwipeReceived(InputManager* sender, Swipe::SwipeDirection s);
    void OnTapReceived(InputManager* sender, const engine::Touch& t);
    void OnDoubleTap(InputManager* sender, const engine::Touch& t);
    void OnJump();
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    // Ground contact on a motion sub-step: the ground object's node and the ground ray's hit.
    void OnJumpLanded(engine::Transform* rayTran, const engine::RaycastHit& hit);
    void resetTime() { timeInAir = 0.0f; }
    float WorkOutMaxJumpHeight(float velocity, float gravity);
    void Stumble(bool leftOrRight, bool playAnim);
    void UpdateStumble();
    void CheckLeft(const glm::vec3& pos);
    void CheckRight(const glm::vec3& pos);

    // --- Collisions and pick-ups ------------------------------------------------------------
    void UpdateCollisions();
    void UpdateCoins(const glm::vec3& point);
    void CheckCoins(const glm::vec3& point, stCell* cell);
    void UpdateCoinRings(const glm::vec3& point);
    void CalculateForwardCollisionForPosition(const glm::vec3& p);
    void CheckFrontRayTran(engine::Transform* frontRayTran, bool canHarm, bool hitBoth);
    void CheckInPipe(const glm::vec3& point);
    void CreateCoinRings(bool fromDeathRocket);
    // How many evenly spaced points of a frame of this length the collision pass samples.
    static int SampleCount(float frameTime);

    // --- Crashes, revival and the end of a run ----------------------------------------------
    void KillPlayer(bool forceDeath, engine::Transform* hitObject, bool instantKill);
    void Drown(const engine::RaycastHit& hit);
    void OnMenuResurrect();
    void SendToDeathMenu();
    void OpenResurrectionPrompt();
    void ActivatePaidResurrection();
    void UpdateResurrectionTimers();
    void OnUsedResurrection();
    bool CanUseResurrect() const;
    void SavePlayerData();
    void SaveToPrefs();
    // Unfinished one-run missions and achievements start again from 0.
    void ResetOneRunProgress();
    void ResetPlayerData();
    void CleanupPlayerObjects();
    void CheckWhichCharacterUsed();

    // --- Flight and special ground ----------------------------------------------------------
    // The timed routines the movement starts at the mega ramp.
    void OpenGlider();
    void StopFlying();
    void SpringLaunch();
    void CheckGrindCurve(float dt);
    // The glide's length in seconds for the current glider level and tapped power.
    static float GliderLength();

    // The run's scene objects, none while there are none.
    engine::GameObject* PlayerObject() const;
    engine::GameObject* HoverboardObject() const;
    engine::GameObject* DeathRocketObject() const;
    engine::GameObject* ShadowObject() const;
    engine::GameObject* BoardHolder() const;
    const std::vector<QueueableAction>& ActionQueue() const { return m_ActionQueue; }
    bool IsInResurrectionMenu() const { return m_IsInResurrectionMenu; }

    // --- Fields -------------------------------------------------------------------------------
    bool canDoubleTap = true;
    float tutorialMult = 1.0f;
    float gliderTimeRemaining = 0.0f;
    float timeInDeathRocket = 0.0f;
    float timeInAir = 0.0f;
    bool canJumpLand = false;
    bool createdMenuPlayer = false;
    bool canDoubleJump = true;
    glm::vec3 shadowScale{1.0f};
    engine::Ref<ZIZCharaceBikeManager> CharacterBikeManager;
    bool canSpring = true;
    engine::Ref<BoostHelicopter> boostHelicopter;
    engine::Ref<engine::Transform> backPlane;
    bool inPipe = false;
    engine::Ref<engine::BoxCollider> pipeCollider;
    float timeSinceLastCoin = 0.0f;
    float rocketSpeed = 10.0f;
    float helicopterSpeed = 8.0f;
    engine::Ref<engine::GameObject> boardHolder;
    float stumbleRot = 0.0f;
    float hillMult = 1.0f;
    float boostMult = 1.0f;
    float timeRunning = 0.0f;
    engine::Ref<HelmetController> helmetController;
    engine::Ref<JetpackController> jetpackController;
    std::unique_ptr<GameCamera> gameCamera;
    std::unique_ptr<PlayerAnimation> playerAnim;
    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    PlayerState currentPlayerState = PlayerState::Running;
    AnimationType deathAnim = AnimationType::DEFAULT;
    glm::vec3 previousPlayerPos{0.0f};
    float lerpCameraX = 0.0f;
    engine::RaycastHit m_FrontRayCast;
    std::vector<QueueableAction> m_ActionQueue;
    float PlayerUpdateTimeMultiplier = 1.0f;
    enCellDir m_PlayerDirection = enCellDir::North;
    bool m_MovingLeft = false;
    bool checkSides = false;
    float m_Stumble = 0.0f;
    engine::Ref<InputManager> m_InputManager;
    engine::Ref<csSmoothFollow> m_CameraSmoothFollow;
    engine::Ref<csKorrin> korrinClass;
    engine::Ref<GameCoinManager> CoinManager;
    std::vector<TemplateAsset> PlayerHelmetPrefabs;
    TemplateAsset MagnetHelmetPrefab;
    TemplateAsset PlayerDeathRocketPrefab;
    TemplateAsset ShadowPrefab;
    TemplateAsset HillSpeedParticlesObject;
    engine::Ref<engine::ParticleSystem> MultiplierParticles;
    engine::Ref<engine::ParticleSystem> SmokeParticles;
    engine::Ref<engine::ParticleSystem> CoinParticles;
    engine::Ref<engine::ParticleSystem> GrindSparkParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> SplashParticles;
    engine::Ref<engine::GameObject> m_HillSpeedParticlesObject;
    engine::Ref<engine::GameObject> m_PlayerObject;
    engine::Ref<engine::GameObject> m_PlayerHoverBoard;
    engine::Ref<engine::GameObject> m_PlayerDeathRocket;
    engine::Ref<engine::AudioSource> m_PlayerDeathRocketAudio;
    engine::Ref<engine::GameObject> m_PlayerShadow;
    engine::Ref<engine::Transform> m_CoinParticlesTransform;
    engine::Ref<engine::Transform> PlayerTransform;
    engine::Ref<engine::Transform> PlayerShadowTransform;
    glm::vec3 Position{0.0f};
    bool DebuggingCamera = false;
    bool m_IsInResurrectionMenu = false;
    enCellDir newDirection = enCellDir::None;
    float yRotation = 0.0f;
    glm::vec3 m_PreviousPositionForCoinCalc{0.0f};

private:
    engine::Routine PlayDeathAnimation();
    engine::Routine StartRocketUp();
    engine::Routine EndRocket();
    engine::Routine WaitForResurrection();
    engine::Routine OpenGliderRoutine();
    engine::Routine StopFlyingRoutine();
    engine::Routine ResetSpring();
    // Starts a timed routine in its slot; one already running there is stopped first, so a
    // routine never runs twice at once.
    void Restart(engine::RoutineHandle& slot, engine::Routine routine);
    void StopRunRoutines();
    // After a crash's wait: revive at once when a revival is in force, else offer one.
    void AfterDeathWait();
    void FinishGlide(float aliveSeconds);

    // The current tile's name as the tutorial reads it: empty once its lesson was learnt on
    // this cell (the tile definition itself is shared by every cell and run that uses it).
    std::string_view TileName() const;
    void EndLesson();
    csKorrin* Korrin();
    stCell* CurrentCell() const;
    engine::Animation* CharacterClips() const;
    engine::GameObject* MakeModel(bool character);
    void MakeRunObjects();
    void SetupGear();
    void SetShadowVisible(bool visible);
    void LeaveRunWithoutEndScreen();
    void CrashThroughShield();
    bool ForwardHit(const glm::vec3& from, const glm::vec3& p, int mask, float nearDistance);
    glm::vec3 CharacterPosition() const;
    void PlaceShadow();
    void CarryRunnerEffects(const engine::Transform& model);

    glm::vec3 effectsAnchor_{0.0f};
    engine::RoutineHandle deathRoutine_;
    engine::RoutineHandle rocketUpRoutine_;
    engine::RoutineHandle endRocketRoutine_;
    engine::RoutineHandle resurrectRoutine_;
    engine::RoutineHandle openGliderRoutine_;
    engine::RoutineHandle stopFlyingRoutine_;
    engine::RoutineHandle springRoutine_;
    // A revival moved the runner: the next collision pass starts its sweeps where it stands.
    bool restartSweep_ = false;
    // The cell (by its id) whose lesson was learnt; -1 for none.
    int taughtCellId_ = -1;
};
