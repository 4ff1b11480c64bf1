#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "world/PowerUpType.h"

class GamePlayer;
class GameCoinManager;
class stCell;

// The run controller of the game scene: it loads the level data when the scene starts, keeps the
// live track cells, drives the runner and the cells once per frame, and starts, restarts and ends
// runs for the menu manager.
class csKorrin : public engine::Behaviour {
public:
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

    // Warming the pools at start-up.
    void CreateBuses();
    void CreateInitialObstacles();
    void CreatePowerups();

    // Reminders for the player to come back.
    void SetUpNotifications();
    void SchedulePeriodicNotifications();

    float timeSincePowerupSpawned = 0.0f;
    std::array<PowerUpType, 3> randomPowerupsForSpawn{PowerUpType::Magnet, PowerUpType::ScoreMultiplier,
                                                      PowerUpType::DoubleJump};
    std::vector<std::unique_ptr<stCell>> m_cells;
    engine::Ref<GamePlayer> m_GamePlayer;
    engine::Ref<GameCoinManager> m_CoinManager;
    std::array<std::string, 4> notifs;

    // Whether the first frame's start-up ran to its end (bad level data stops it early).
    bool StartedUp() const { return startedUp_; }

private:
    engine::Routine CreateChar(bool fromMenu);
    bool LoadLevelData();
    void FrameOfRun();
    void SetBarExternal();
    void KeepScreenAwake();
    void ReadEditorKey();
    void ReadTestSpeedKeys();

    bool startedUp_ = false;
    std::vector<engine::Collider*> overlaps_;
};
