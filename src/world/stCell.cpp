/*
 * Holds one stretch of track with everything standing on it, and hands those contents back so the
 * same cell can serve again elsewhere. The constructor or Reuse gives the cell its place,
 * SetCellModel gives it a model, and the update, sound and pause calls then pass through its
 * obstacle list. Release returns the contents to their pools, while Unlink cuts the pointers
 * between this cell and its neighbours. The destructor only unlinks, so contents meant for a pool
 * need Release first.
 */
#include "world/stCell.h"

#include <cmath>
#include <exception>

#include "engine/random/Random.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKDebug.h"
#include "progression/DailyTaskManager.h"
#include "world/Clouds.h"
#include "world/GameCoinManager.h"
#include "world/PoolingManager.h"

stCell::stCell(const glm::vec3& cellPosition, enCellDir cellDirection, enCellType cellType, stCell* previous)
    : CellPosition(cellPosition), CellDirection(cellDirection), CellType(cellType), id(idIndex++), previous_(previous) {
    RollClouds();
}

stCell::~stCell() { Unlink(); }

// Links run both ways, so both ends are cleared and no neighbour is left pointing at a cell that
// has gone or moved.
void stCell::Unlink() {
    for (stCell* other : {NeighbourN, NeighbourS, NeighbourE, NeighbourW, previous_}) {
        if (!other) continue;
        // Every pointer of the other cell is checked because one cell can be held twice: the next
        // cell along a North track has this one as both NeighbourS and previous_.
        for (stCell** link : {&other->NeighbourN, &other->NeighbourS, &other->NeighbourE, &other->NeighbourW,
                              &other->previous_}) {
            if (*link == this) *link = nullptr;
        }
    }
    NeighbourN = NeighbourS = NeighbourE = NeighbourW = previous_ = nullptr;
}

void stCell::Reserve(const Capacity& room) {
    m_Coins.reserve(room.coins);
    m_ObstacleList.reserve(room.obstacles);
    PowerUps.reserve(room.powerUps);
    m_Clouds.reserve(room.clouds);
    m_CoinCircles.reserve(room.rings);
}

void stCell::RollClouds() {
    // Without a cloud spawner in the scene there is nothing to roll for.
    for (int place = 0; place < 6 && Clouds::m_Instance; ++place) {
        // Each of the six places is rolled separately. With a CloudChance of 30, a roll of 30
        // still makes a cloud and 31 does not.
        if (engine::Random::Range(0, 100) > CloudChance) continue;
        ZKManagedSceneObject cloud = Clouds::SpawnCloud(CellPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), place);
        if (cloud) m_Clouds.push_back(std::move(cloud));
    }
}

// Gives the cell a fresh id as well as a new place, so an id noted earlier no longer matches it.
void stCell::Reuse(const glm::vec3& cellPosition, enCellDir cellDirection, enCellType cellType, stCell* previous) {
    Release();
    Unlink();
    TileDefinition = nullptr;
    CellPosition = cellPosition;
    CellDirection = cellDirection;
    CellDirectionSecondary = CellDirectionTertiary = enCellDir::None;
    CellType = cellType;
    CheckedForMission = false;
    CellTheme = enCellTheme::NewYork;
    Visited = RezUsedOnCell = false;
    id = idIndex++;
    HasInitialized = HasInitializedObstacles = HasInitializedPowerups = false;
    InsertionCellSetType = CellSetType::NONE;
    previous_ = previous;
    // Must come after the position is set, because clouds are spawned at CellPosition.
    RollClouds();
}

void stCell::OnUpdate() {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) {
        // An authoring fault in the level data is reported and that obstacle left as it stands;
        // the rest of the track and of the frame go on.
        try {
            m_ObstacleList[i]->OnUpdate();
        } catch (const std::exception& e) {
            ZKDebug::LogError(e.what());
        }
    }
    for (std::size_t i = m_CoinCircles.size(); i-- > 0;) {
        if (m_CoinCircles[i]) m_CoinCircles[i]->OnUpdate();
    }
}

void stCell::SetCellModel(ZKManagedSceneObject model) {
    cellModel_ = std::move(model);
    // Cleared before the empty-model return, so no pointers to the old model's props remain.
    Breakables.clear();
    engine::GameObject* object = cellModel_.sceneObject();
    if (!object) return;
    for (KXBreakableObject* prop : object->GetComponentsInChildren<KXBreakableObject>(true)) {
        Breakables.emplace_back(prop);
        // A pooled model may come back with its props displaced, so each is reset as it is
        // collected.
        prop->ResetPosition();
    }
}

void stCell::StopSounds() {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) m_ObstacleList[i]->StopIdleSounds();
}

void stCell::StopMovement() {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) m_ObstacleList[i]->StopMovement();
}

void stCell::Mute(bool mute) {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) mute ? m_ObstacleList[i]->Mute() : m_ObstacleList[i]->UnMute();
}

void stCell::Pause(bool paused) {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) paused ? m_ObstacleList[i]->Pause() : m_ObstacleList[i]->UnPause();
}

// Obstacles are tried from the last added, so where two overlap the later one is returned; null
// means no hit.
engine::Transform* stCell::CheckIfCollideWithAnObstacle(const glm::vec3& pos) {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) {
        if (engine::Transform* hit = m_ObstacleList[i]->CheckIfCollides(pos)) return hit;
    }
    return nullptr;
}

void stCell::RemoveObstacles() {
    while (!PowerUps.empty()) {
        if (PowerUps.back().type == PowerUpType::DailyTaskLetter) {
            // The daily task manager is told before the letter is released, as the letter is
            // leaving without being collected.
            if (DailyTaskManager* word = DailyTaskManager::Manager.Get()) word->KillLetter();
        }
        PowerUps.back().Release();
        PowerUps.pop_back();
    }
    if (CarSceneryObjectManager* cars = CarManager.Get()) cars->Release();
    CarManager.Reset();
    while (!m_ObstacleList.empty()) {
        m_ObstacleList.back()->Release();
        // The obstacle is released first, so it goes to the spares already emptied; the pop then
        // drops the slot it was moved out of.
        KXObstacle::Spares().GiveBack(std::move(m_ObstacleList.back()));
        m_ObstacleList.pop_back();
    }
    while (!m_CoinCircles.empty()) {
        if (m_CoinCircles.back()) m_CoinCircles.back()->Release();
        CoinCircleGenerator::Spares().GiveBack(std::move(m_CoinCircles.back()));
        m_CoinCircles.pop_back();
    }
    while (!m_Coins.empty()) {
        // Any coin still listed counts as missed, so a cell cleared with four left adds four.
        ++GameData::CoinsMissed;
        GameCoinManager::RecycleCoin(m_Coins.back().Get(), CoinDestroyReason::RECYCLING_TILE);
        m_Coins.pop_back();
    }
}

// Calling this again on an emptied cell finds empty lists and an empty model. Neighbour links are
// kept; only Unlink cuts them.
void stCell::Release() {
    CleanUpCellSets();
    RemoveObstacles();
    for (auto* list : {&m_deco, &m_Clouds}) {
        while (!list->empty()) {
            PoolingManager::Recycle(list->back());
            list->pop_back();
        }
    }
    PoolingManager::Recycle(cellModel_);
    // Leaves the cell without a handle to a model that now belongs to the pool.
    cellModel_ = ZKManagedSceneObject();
    Breakables.clear();
    // Lets InitializeTile dress the cell again.
    HasInitialized = false;
    HasInitializedObstacles = false;
}

// Clears obstacles around the runner while coins, power-ups and the model stay.
void stCell::RemoveObstaclesIfNear() {
    const float runnerZ = GameData::PlayerPosition.z;
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) {
        engine::Transform* t = m_ObstacleList[i]->ObjectMesh.transform();
        // Only z is compared: 59.9 away is removed, 60 stays. An obstacle without a mesh is kept.
        if (!t || std::fabs(t->Position().z - runnerZ) >= 60.0f) continue;
        m_ObstacleList[i]->Release();
        KXObstacle::Spares().GiveBack(std::move(m_ObstacleList[i]));
        // Going from the last index down means an erase shifts only entries already checked.
        m_ObstacleList.erase(m_ObstacleList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
