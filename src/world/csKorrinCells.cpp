/*
 * Lays the first stretch of a run's track and passes track-wide requests on to the live cells.
 * CreateCells sets the theme and its timer, puts a start cell at the origin and has the streaming
 * code build onward from it. The relays then walk m_cells, so they reach only cells on that list
 * at the time of the call.
 */
#include "engine/physics/Physics.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "runner/GamePlayer.h"
#include "world/ZIZEnvironmentManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

void csKorrin::CreateCells() {
    GameData::CurrentTheme = enCellTheme::NewYork;
    GameData::ThemeChangeTimer = 30.0f;
    ZIZEnvironmentManager::Instance().LoadEnvironment(GameData::CurrentTheme);
    m_cells.push_back(MakeCell(glm::vec3(0.0f), enCellDir::North, enCellType::StartTile, nullptr));
    HollywoodPack.SkyboxMaterial.Apply();
    // Queued before the forced build below, which turns queued tiles into cells.
    if (GameData::CurrentSubTheme != enCellSubTheme::Tutorial) GameData::TileSpawnList.push_back(&ZKTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
}

engine::Transform* csKorrin::CheckIfCollides(const glm::vec3& pos) {
    // Only a point inside some collider can touch an obstacle; most of the runner's probes are not.
    if (engine::Physics::OverlapSphere(pos, 0.001f, engine::Physics::AllLayers, overlaps_) == 0) return nullptr;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (engine::Transform* hit = m_cells[i]->CheckIfCollideWithAnObstacle(pos)) return hit;
    }
    return nullptr;
}

void csKorrin::StopObstacleSounds() {
    for (auto& cell : m_cells) cell->StopSounds();
}

void csKorrin::StopObstacleMovement() {
    for (auto& cell : m_cells) cell->StopMovement();
}

void csKorrin::MuteObstacles(bool mute) {
    for (auto& cell : m_cells) cell->Mute(mute);
    // The runner's rocket belongs to no cell, so it needs its own call; without a runner only the
    // cells change.
    if (GamePlayer* player = m_GamePlayer.Get()) player->MuteRocket(mute);
}

void csKorrin::PauseObstacleAudio(bool paused) {
    for (auto& cell : m_cells) cell->Pause(paused);
}

void csKorrin::SetUpNotifications() { SchedulePeriodicNotifications(); }
