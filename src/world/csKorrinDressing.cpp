// Dressing a cell with what its tile definition places: its tile model, its coins and coin
// arcs, its obstacles with the coins riding on them, and its power-up pick-ups.
#include <algorithm>
#include <string>

#include "engine/random/Random.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/ZKTile.h"
#include "runner/GamePlayer.h"
#include "world/CoinCurveGenerator.h"
#include "world/GameCoinManager.h"
#include "world/PoolingManager.h"
#include "world/ZIZEnvironmentHelper.h"
#include "world/ZIZEnvironmentSet.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

using Env = ZIZEnvironmentHelper;
using Type = enCellType;

// Degrees about the vertical axis, a quarter turn per direction: East gives 90, West 270. North
// and any unlisted value leave the model unturned.
float YawFor(enCellDir direction) {
    switch (direction) {
        case enCellDir::East: return 90.0f;
        case enCellDir::South: return 180.0f;
        case enCellDir::West: return 270.0f;
        default: return 0.0f;
    }
}

bool Flying() { return GamePlayer::GamePlayerPlayerState() == PlayerState::Flying; }

// The choice looks one cell ahead, so the cell should be linked to its successor first; with no
// next cell it counts as not followed by a run cell.
const engine::GameObject* StraightFor(stCell* cell) {
    const stCell* next = cell->GetNextCell();
    return Env::GetRandomStraightTile(cell, next && next->CellType == Type::Run);
}

// Default counts as city here, so AfterTileModel does not take a step between the two for a change
// of surroundings.
bool InCity(enCellSubTheme theme) { return theme == enCellSubTheme::City || theme == enCellSubTheme::Default; }

}  // namespace

// Picks the template by cell type, with the run state deciding between variants. A null result is
// allowed: CreateCellModel then falls back to a straight.
const engine::GameObject* csKorrin::TileModelFor(stCell* cell) {
    const Type type = cell->CellType;
    switch (type) {
        case Type::StartTile: return Env::GetStartTile(!PlayerData::PlayedBefore(), cell);
        // Glider tiles are used while the runner flies, and also once a mega ramp has been
        // dressed, because AfterTileModel raises SpawnFlightTiles then. The cells past the ramp
        // are thus ready before the flight starts.
        case Type::Run: return Flying() || GameData::SpawnFlightTiles ? Env::GetRandomGliderTile(cell) : StraightFor(cell);
        case Type::Hill_Down: return Env::GetRandomHillTile(cell);
        case Type::Mega_Ramp: return Env::GetRandomMegaRampTile(cell);
        case Type::Mega_Ramp_Start: return Env::GetRandomMegaRampStartTile(cell);
        case Type::Small_Bridge: return Env::GetSmallBridge(cell);
        case Type::Tunnel_Start: return Env::GetTunnelStart(cell);
        case Type::Tunnel: return Env::GetTunnelSection(cell);
        case Type::Bridge:
        case Type::Bridge_Left_Lane:
        case Type::Bridge_Right_Lane:
        case Type::Bridge_Middle_Lane:
        case Type::Bridge_Two_Lane: return Env::GetCityBridge(cell, type);
        case Type::Broken_Bridge: return Env::GetBrokenBridge(cell, type);
        case Type::Broken_Bridge_Center: return Env::GetBrokenBridgeCenter(cell, type);
        case Type::Broken_Bridge_Left: return Env::GetBrokenBridgeLeft(cell, type);
        case Type::Broken_Bridge_Right: return Env::GetBrokenBridgeRight(cell, type);
        case Type::RoadBridge: return Env::GetRoadBridge(cell, type);
        // These take a straight as a run cell does, but never a glider tile, whatever the flight
        // state.
        case Type::Park_Gate:
        case Type::Park_Underpass_End:
        case Type::TutorialEnd: return StraightFor(cell);
        case Type::Underpass_Start: return Env::GetUnderpassStart(cell);
        case Type::City_Underpass_End: return Env::GetCityUnderpassEnd(cell);
        case Type::Underpass_Tile: return Env::GetUnderpassSection(cell);
        case Type::City_Bridge_Start: return Env::GetCityBridgeStart(cell);
        case Type::City_Bridge_End: return Env::GetCityBridgeEnd(cell);
        // The half pipe has no model of its own.
        case Type::Half_Pipe:
        case Type::Half_Pipe_End:
        case Type::AreaTransition: return nullptr;
    }
    // Reached only by a value that matches none of the cases above; the caller treats it like a
    // type without a model.
    return nullptr;
}

// Picks a template, places a pooled instance at the cell's position and heading, then lets
// AfterTileModel move the run state on.
void csKorrin::CreateCellModel(stCell* cell) {
    if (!cell) return;
    // Read before the model is picked, since AfterTileModel overwrites the current sub-theme and
    // still needs the one the cell started under.
    const enCellSubTheme before = GameData::CurrentSubTheme;
    const engine::GameObject* model = TileModelFor(cell);
    if (!model) {
        // The runner must never meet a cell without ground: the theme's straight stands in.
        ZKDebug::LogError("No tile model for cell type " + std::string(LevelEnumName(cell->CellType)) +
                          " in this sub-theme; a straight tile stands in");
        model = ZIZEnvironmentSet::New_York::Straight1 ? ZIZEnvironmentSet::New_York::Straight1->ObjectData() : nullptr;
    }
    if (model) {
        const glm::quat rotation = engine::Transform::Euler(glm::vec3(0.0f, YawFor(cell->CellDirection), 0.0f));
        cell->SetCellModel(PoolingManager::Create(model, cell->CellPosition, rotation));
    }
    // Runs even when no model was placed, so a missing template does not hold back the flight flag
    // or the sub-theme change tied to the cell type.
    AfterTileModel(cell, before);
}

// Applies what passing certain cell types means for the track after them. Each case writes the run
// state before it drops the undressed cells ahead, so whatever is built in their place already
// sees the new state. Types not listed change nothing.
void csKorrin::AfterTileModel(stCell* cell, enCellSubTheme before) {
    switch (cell->CellType) {
        case Type::Mega_Ramp:
            GameData::SpawnFlightTiles = true;
            ClearUninitilized();
            break;
        case Type::Tunnel_Start:
        case Type::Park_Gate:
        case Type::TutorialEnd:
            GameData::CurrentSubTheme = enCellSubTheme::City;
            ClearUninitilized();
            break;
        case Type::Park_Underpass_End:
            GameData::CurrentSubTheme = enCellSubTheme::City;
            if (InCity(before)) ClearUninitilized();
            break;
        case Type::City_Underpass_End:
            GameData::CurrentSubTheme = enCellSubTheme::City;
            // Coming from outside the city, the undressed cells ahead were laid under the old
            // sub-theme and are dropped. When it was already City or Default they still fit and
            // stay.
            if (!InCity(before)) ClearUninitilized();
            break;
        default: break;
    }
}

// Places the tile's single coins first, then its arcs. Without a tile definition or a coin manager
// the cell simply gets none.
void csKorrin::CreateCoins(stCell* cell) {
    GameCoinManager* coins = m_CoinManager.Get();
    if (!cell || !cell->TileDefinition || !coins) return;
    const ZKTile& tile = *cell->TileDefinition;
    for (const glm::vec3& point : tile.CoinLocations) {
        // Coin points are offsets from the cell's position. A spawn that yields no coin is left
        // out of the cell's list, so m_Coins gains no null entries from here.
        if (Coin* coin = coins->SpawnCoin(cell->CellPosition + point)) cell->m_Coins.emplace_back(coin);
    }
    const float boost = RunnerBoostMultiplier();
    // Divides the boost out of the run speed, as the arc generator receives the boost separately.
    // A boost of zero or less would break the division, so the speed is then used as it is. With
    // speed 1.2, boost 1.5 and a time multiplier of 1, speed becomes 0.8 and the length below 20.
    const float speed = boost > 0.0f ? GameData::PlayerRunSpeed / boost : GameData::PlayerRunSpeed;
    const float length = RunnerUpdateTimeMultiplier() * speed * 25.0f;
    for (const ZKCoinCurveDefinition& arc : tile.CoinCurves) {
        CoinCurveGenerator::GenerateCurve(cell->CellPosition + arc.Position, length, cell, coins, arc.MinCoins,
                                          arc.MaxCoins, arc.JumpType, arc.FromCenter, boost);
    }
}

// Turns each obstacle definition of the tile into a pooled mesh held by a reused obstacle object,
// which the cell then owns. A definition that cannot be built is skipped without stopping the
// rest.
void csKorrin::CreateObstacles(stCell* cell) {
    if (!cell || !cell->TileDefinition) return;
    for (const KXObstacleDefinition& definition : cell->TileDefinition->Obstacles) {
        const int kind = static_cast<int>(definition.Type);
        // The kind comes from level data, so its number is checked before any template lookup;
        // BENDY_BUS_2_FIVE is the last one accepted.
        if (kind < 0 || kind > static_cast<int>(KXObstacleType::BENDY_BUS_2_FIVE)) {
            ZKDebug::LogError("Obstacle of unknown kind " + std::to_string(kind) + " skipped on tile " +
                              cell->TileDefinition->Name);
            continue;
        }
        // A kind whose template is missing was named in the log when the templates loaded.
        ZKManagedSceneObject mesh = CreateMeshForObstacleType(definition.Type);
        if (!mesh) continue;
        // Fetched now because the handle is moved into the obstacle below, while the coins still
        // need the object as their parent.
        engine::GameObject* object = mesh.sceneObject();
        std::unique_ptr<KXObstacle> obstacle = KXObstacle::Spares().Take();
        obstacle->Place(std::move(mesh), &definition, cell);
        cell->m_ObstacleList.push_back(std::move(obstacle));
        // Runs after Place, so the obstacle has been set up for this cell before coins are
        // attached; each point is an offset from the obstacle, not from the cell.
        for (const glm::vec3& point : definition.CoinLocations) CreateCoinsFromObstacle(cell, object, point);
    }
}
