#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/clock/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Rect.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "world/CutsceneCameraTransform.h"
#include "world/KXObstacleType.h"
#include "world/KorrinObstacles.h"
#include "world/KorrinPowerups.h"
#include "world/KorrinThemePack.h"
#include "world/MenuCameraTransforms.h"
#include "world/PowerUpType.h"
#include "world/SpareList.h"
#include "world/ZKManagedSceneObject.h"
#include "world/enCellDir.h"
#include "world/enCellSubTheme.h"
#include "world/enCellType.h"

class GamePlayer;
class GameCoinManager;
class stCell;
struct ZKPowerupDefinition;

// The run controller of the game scene: it loads the level data when the scene starts, keeps the
// live track cells, drives the runner and the cells once per frame, and starts, restarts and ends
// runs for the menu manager.
class csKorrin : public engine::Behaviour {
public:
    // The holders of scene-set assets.
    using KorrinObstacles = ::KorrinObstacles;
    using Powerups = ::KorrinPowerups;
    using KorrinThemePack = ::KorrinThemePack;
    using MenuCameraTransforms = ::MenuCameraTransforms;

    static inline engine::Ref<csKorrin> Instance;

    csKorrin();
    csKorrin(const csKorrin& other);
    ~csKorrin() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // Runs, on the menu manager's requests.
    void StartNewGame();
    void RunAgain();
    void EndGame();
    void ResetData();
    void CreatePlayer();
    // Builds the runner's character model for the menus now, or at the end of this frame.
    void CreateCharacter(bool deferred, bool fromMenu);

    // Relays to every live cell, first to last.
    engine::Transform* CheckIfCollides(const glm::vec3& pos);
    void StopObstacleSounds();
    void StopObstacleMovement();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);

    // The track: refill the tile queue segment by segment, release the cells behind the runner,
    // turn the queue into cells 39.99 apart and dress the cells near the runner.
    virtual void CreateNewCellsIfNeeded(bool ForceCreate);
    bool CreateNextCell(stCell* previous, int cellCount);
    void InitializeTile(stCell* cell);
    void InitializeTileObstacles(stCell* cell);
    void InitializeTilePowerups(stCell* cell);
    void CreateCells();
    // Rebuilds: drop the undressed track ahead; keep only the current cell; start again at the
    // origin for a revival; release everything.
    void ClearUninitilized();
    void DestroyAndCreate();
    void CreateResurrectionCells();
    void DestroyAllCells();
    void RecreateCells();
    void RecycleCell(stCell* cell);

    // Dressing a cell: its tile model, coins, obstacles and power-ups.
    virtual void CreateCellModel(stCell* cell);
    virtual void CreateCoins(stCell* cell);
    virtual void CreateObstacles(stCell* cell);
    virtual void CreatePowerups(stCell* cell);

    // A pooled instance of the kind's template at the origin; an empty handle for a kind
    // without one.
    ZKManagedSceneObject CreateMeshForObstacleType(KXObstacleType type);
    // One of the four colours of a bus kind, drawn afresh each call; none for other kinds.
    const engine::GameObject* GetRandomBus(KXObstacleType type);
    const engine::GameObject* GetObstacleTemplate(KXObstacleType type);
    // Every template the kind may take: the four colours of a bus kind, or its one template.
    std::vector<const engine::GameObject*> GetObstacleTemplates(KXObstacleType type);
    const engine::GameObject* GetPowerupTemplate(PowerUpType type);
    PowerUpType GetRandomPowerupIndexFromArray() const;
    // A coin from the coin pool riding on the obstacle's object, pos being its offset from it.
    void CreateCoinsFromObstacle(stCell* cell, engine::GameObject* parentObject, const glm::vec3& pos);

    // Warming the pools at start-up: each template made once and recycled at once.
    void CreateBuses();
    void CreateInitialObstacles();
    void CreatePowerups();
    // Then every pool grown to what the loaded level can put on the live track at once (cells,
    // obstacles, tile models, clouds, pick-ups, coins, coin rings), so a run makes none.
    void SizeTrackPools();

    // A cell for the track: a released one made new, or a new one.
    std::unique_ptr<stCell> MakeCell(const glm::vec3& position, enCellDir direction, enCellType type, stCell* previous);
    // Releases the live cell at the index, takes it off the list and keeps it for reuse.
    void RetireCell(std::size_t index);

    // The main camera's moves for the menus and the runner. A new move ends the one under way.
    void ApplyCameraTransform(const CutsceneCameraTransform& pose, float time = 0.5f);
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& pose, bool deferred);

    // Reminders for the player to come back. Only their due times are worked out: this
    // platform has no notification service to hand them to.
    void SetUpNotifications();
    void SchedulePeriodicNotifications();
    engine::Clock::TimePoint SetTimedNotification(int id, float hoursDelay, const std::string& title,
                                                  const std::string& content);
    engine::Clock::TimePoint SetRepeatingNotification(int id, float firstNotifStartDate, float hoursRepeat,
                                                      const std::string& title, const std::string& content);

    // Geometry and time helpers.
    static engine::Rect screenRect(float tx, float ty, float tw, float th);
    static float ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd, float value);
    static void LinkCells(std::span<stCell* const> cellsToLink, stCell* previousCell, enCellDir direction);
    static bool IsStraightCell(const stCell* cell);
    static float GetCornerCellRotation(const stCell* cell, bool& left);
    static float GetApproxXScale(const ZKManagedSceneObject& obj);
    // Seconds since 1970-01-01 00:00 UTC.
    static double GetTime();
    // Whole seconds from now to then; negative for a time gone by.
    static long long SecondsFromNow(engine::Clock::TimePoint finalTime);

    // What the dressing reads of the runner (a run's starting values without one) and asks of
    // the daily word.
    virtual float RunnerTimeRunning() const;
    virtual float RunnerUpdateTimeMultiplier() const;
    virtual float RunnerBoostMultiplier() const;
    // While the daily word is in the scene and handing out letters.
    virtual bool DailyWordHandsOutLetters() const;
    // Hands a letter spot to the daily word, which places its next letter there.
    virtual void SpawnDailyWordLetter(stCell* cell, const glm::vec3& pos);

    float timeSincePowerupSpawned = 0.0f;
    std::array<PowerUpType, 3> randomPowerupsForSpawn{PowerUpType::Magnet, PowerUpType::ScoreMultiplier,
                                                      PowerUpType::DoubleJump};
    std::vector<std::unique_ptr<stCell>> m_cells;
    engine::Ref<GamePlayer> m_GamePlayer;
    engine::Ref<GameCoinManager> m_CoinManager;
    std::array<std::string, 4> notifs;
    KorrinThemePack HollywoodPack;
    Powerups PowerupTemplates;
    KorrinObstacles Obstacles;
    MenuCameraTransforms MenuCamTransforms;

    // Whether the first frame's start-up ran to its end (bad level data stops it early).
    bool StartedUp() const { return startedUp_; }

private:
    engine::Routine CreateChar(bool fromMenu);
    engine::Routine LateCameraMove(CutsceneCameraTransform pose);
    void StopCameraMoves();
    void PlacePowerup(stCell* cell, PowerUpType type, const glm::vec3& pos);
    bool PowerupDue(const ZKPowerupDefinition& spot, int roll);
    const engine::GameObject* TileModelFor(stCell* cell);
    void AfterTileModel(stCell* cell, enCellSubTheme before);
    bool LoadLevelData();
    void EndRunWithTheScene();
    void FrameOfRun();
    void SetBarExternal();
    void KeepScreenAwake();
    void ReadEditorKey();
    void ReadTestSpeedKeys();

    bool startedUp_ = false;
    SpareList<stCell> spareCells_;
    std::vector<engine::Collider*> overlaps_;
    engine::TweenHandle cameraMove_;
    engine::TweenHandle cameraTurn_;
    engine::RoutineHandle lateCameraMove_;
};
