#include "world/csKorrin.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"
#include "menus/DrawingSettings.h"
#include "menus/NMenuManager.h"
#include "progression/CardRewardsManager.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "world/CoinCircleGenerator.h"
#include "world/GameCoinManager.h"
#include "world/KXObstacle.h"
#include "world/KXSegmentManager.h"
#include "world/KXTrashDumperManager.h"
#include "world/stCell.h"

csKorrin::csKorrin()
    : notifs{"The Lumesses are bored, go for a run with them today!",
             "Why not come back and collect more coins with your Lumesse?",
             "There is a new daily challenge, run today to earn awesome bonuses!",
             "The Lumesses are missing you, come back and visit them today!"} {}

// A copy takes the settings; the live track stays with the original.
csKorrin::csKorrin(const csKorrin& other)
    : engine::Behaviour(other),
      timeSincePowerupSpawned(other.timeSincePowerupSpawned),
      randomPowerupsForSpawn(other.randomPowerupsForSpawn),
      m_GamePlayer(other.m_GamePlayer),
      m_CoinManager(other.m_CoinManager),
      notifs(other.notifs),
      HollywoodPack(other.HollywoodPack),
      PowerupTemplates(other.PowerupTemplates),
      Obstacles(other.Obstacles),
      MenuCamTransforms(other.MenuCamTransforms) {}

csKorrin::~csKorrin() = default;

void csKorrin::Awake() {
    Instance = this;
    KeepScreenAwake();
    // Every template is read now, so no run ever waits on a file.
    Obstacles.LoadAll();
    PowerupTemplates.LoadAll();
}

void csKorrin::OnDestroy() {
    if (Instance.Get() != this) return;
    Instance.Reset();
    EndRunWithTheScene();
}

void csKorrin::EndRunWithTheScene() {
    // The track goes with the scene (the editor's test start loads it again mid-run): nothing
    // of the run may keep pointing into it, and the scene loaded next starts in the menus, not
    // in a run whose track is gone.
    DestroyAllCells();
    KXObstacle::Spares().Clear();
    CoinCircleGenerator::Spares().Clear();
    GameData::PlayerCurrentCell = nullptr;
    GameData::TileForceSpawnList.clear();
    GameData::GameState = GameState::MainMenu;
    GameData::IsPaused = false;
    GameData::IsSuperBoosting = false;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    GameData::SpawnBoostTiles = false;
}

void csKorrin::Start() {
    GameData::GemsToSpend = PlayerData::Gems();
    if (!LoadLevelData()) return;
    DrawingSettings::DetectDimensions();
    Mission::LoadAll();
    Mission::UpdateCurrentMissionSet();
    CardRewardsManager::CreateForScene();
    if (GameCoinManager* coins = m_CoinManager.Get()) coins->CreateCoins(200);
    if (!PlayerData::CompletedTutorial()) GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    GameData::SpawnBoostTiles = false;
    CreateCells();
    GameData::tileOffsetY = 0.0f;
    engine::Time::SetTargetFrameRate(60);
    SetBarExternal();
    PlayerData::SetNumTimesPlayed(SaturatingAdd(PlayerData::NumTimesPlayed(), 1));
    for (int i = 0; i < 10; ++i) CreateBuses();
    for (int i = 0; i < 3; ++i) CreateInitialObstacles();
    CreatePowerups();
    SizeTrackPools();
    startedUp_ = true;
}

bool csKorrin::LoadLevelData() {
    // Bad level data ends the start-up here, and the program after this frame.
    try {
        ZKTileLoader::Load("ServerData_tiles");
        ZKSegmentLoader::Load("ServerData_segments");
    } catch (const std::exception& e) {
        const std::string message = std::string("csKorrin: the level data cannot be used: ") + e.what();
        engine::Log::Exception(message);
        // Without a track there is no game to play.
        engine::Application::QuitWithError(message);
        return false;
    }
    return true;
}

void csKorrin::Update() {
    KXSegmentManager::Update();
    ReadEditorKey();
    if (GameData::GameState == GameState::Playing) FrameOfRun();
    ReadTestSpeedKeys();
}

void csKorrin::FrameOfRun() {
    if (GameCoinManager* coins = m_CoinManager.Get()) coins->OnUpdate();
    if (!GameData::IsPaused) {
        timeSincePowerupSpawned += engine::Time::DeltaTime();
        if (GamePlayer* player = m_GamePlayer.Get()) player->OnUpdate();
        // A cell's update may rebuild the track, so the list is read afresh at every step.
        for (std::size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->OnUpdate();
        KXTrashDumperManager::OnUpdate();
    }
    CreateNewCellsIfNeeded(false);
}

void csKorrin::OnApplicationPause(bool paused) {
    if (paused) SetUpNotifications();
}

void csKorrin::OnApplicationFocus(bool focused) {
    if (focused) SetUpNotifications();
}

void csKorrin::SetBarExternal() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (MenuMissionsComplete* screen = menus ? menus->m_MissionComplete.Get() : nullptr) screen->SetBarExternal();
}
