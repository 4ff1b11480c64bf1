// The run controller's pools sized to the loaded level, and its cells kept for reuse: once the
// warm-up has made what the live track can hold at once, streaming a run makes nothing.
#include <algorithm>
#include <typeinfo>

#include "engine/core/World.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "world/Clouds.h"
#include "world/CoinCircleGenerator.h"
#include "world/GameCoinManager.h"
#include "world/KXObstacle.h"
#include "world/KXSegmentManager.h"
#include "world/NoJumpZone.h"
#include "world/PoolingManager.h"
#include "world/TrackPoolPlan.h"
#include "world/ZIZEnvironmentSet.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

using Plan = TrackPoolPlan;
using NY = ZIZEnvironmentSet::New_York;

constexpr int CloudPlaces = 6;
constexpr std::size_t ShortQueue = 6;

void ReserveAll(const std::vector<const engine::GameObject*>& templates, int count) {
    for (const engine::GameObject* t : templates) PoolingManager::Reserve(t, static_cast<std::size_t>(count));
}

// Each tile model as many times as the dressed cells can show it at once; the start cell and a
// revival's first cell come on top of the level's own tiles.
void ReserveTileModels() {
    std::vector<ZIZEnvironmentAssetData*> records;
    for (int t = 0; t <= static_cast<int>(enCellType::TutorialEnd); ++t) {
        for (ZIZEnvironmentAssetData* r : NY::RecordsFor(static_cast<enCellType>(t))) {
            if (r && std::find(records.begin(), records.end(), r) == records.end()) records.push_back(r);
        }
    }
    for (ZIZEnvironmentAssetData* record : records) {
        const engine::GameObject* model = record->ObjectData();
        if (!model) continue;
        const int shown = Plan::DressedOfTypes([record](enCellType type) {
            const auto takes = NY::RecordsFor(type);
            return std::find(takes.begin(), takes.end(), record) != takes.end();
        });
        PoolingManager::Reserve(model, static_cast<std::size_t>(std::min(Plan::DressedCells, shown + 1)));
    }
}

void ReserveClouds(int cells) {
    Clouds* clouds = Clouds::m_Instance.Get();
    if (!clouds) return;
    // Every cell rolls for a cloud at each of its places, and every roll may pick the same one.
    for (TemplateAsset& cloud : clouds->CloudObjects) {
        PoolingManager::Reserve(cloud.Get(), static_cast<std::size_t>(cells * CloudPlaces));
    }
}

// Each ring's holder with room for the ring's coins, handed out once to make that room.
void ReserveRingHolders(int rings) {
    const engine::GameObject* holder = CoinCircleGenerator::HolderTemplate();
    PoolingManager::Reserve(holder, static_cast<std::size_t>(rings));
    std::vector<ZKManagedSceneObject> out;
    for (int i = 0; i < rings; ++i) out.push_back(PoolingManager::Create(holder));
    for (const ZKManagedSceneObject& h : out) {
        if (engine::Transform* t = h.transform()) t->ReserveChildren(static_cast<std::size_t>(Plan::RingCoins));
        PoolingManager::Recycle(h);
    }
}

// The segment a queued tile came from is written on it each time: room for the longest name.
void ReserveSegmentNames() {
    using M = KXSegmentManager;
    std::size_t longest = 0;
    std::vector<ZKTile*> tiles;
    for (const M::SegmentList* list : {&M::CitySegments, &M::ParkSegments, &M::BoostSegments, &M::GliderSegments,
                                       &M::GliderSegments2, &M::FromParkTransitionSegments,
                                       &M::FromCityTransitionSegments, &M::MegaRampSegments, &M::TutorialSegments}) {
        for (const auto& segment : *list) {
            longest = std::max(longest, segment->Name.size());
            for (const auto& tile : segment->Definitions) tiles.push_back(tile.get());
        }
    }
    for (ZKTile* tile : tiles) tile->Segment.reserve(longest);
}

}  // namespace

void csKorrin::SizeTrackPools() {
    const int cells = Plan::LiveCells();
    for (int k = 0; k <= static_cast<int>(KXObstacleType::BENDY_BUS_2_FIVE); ++k) {
        const auto kind = static_cast<KXObstacleType>(k);
        ReserveAll(GetObstacleTemplates(kind), Plan::Obstacles(kind));
    }
    for (PowerUpType type : {PowerUpType::Magnet, PowerUpType::ScoreMultiplier, PowerUpType::DoubleJump,
                             PowerUpType::MysteryBox, PowerUpType::ChristmasPresent, PowerUpType::MonthlyCollectable}) {
        if (const engine::GameObject* pickup = GetPowerupTemplate(type)) {
            PoolingManager::Reserve(pickup, static_cast<std::size_t>(std::max(1, Plan::Pickups(type))));
        }
    }
    ReserveTileModels();
    ReserveClouds(cells);
    ReserveRingHolders(Plan::Rings());
    if (GameCoinManager* coins = m_CoinManager.Get()) coins->ReserveCoins(Plan::Coins());

    // Cells, the obstacles and rings they hold, and the lists that hold them, with room for the
    // most one tile places, so that neither a new cell nor a busy one makes anything.
    const std::size_t live = static_cast<std::size_t>(cells) + 1;
    m_cells.reserve(live);
    GameData::TileSpawnList.reserve(live + ShortQueue);
    spareCells_.Fill(live, m_cells.size());
    KXObstacle::Spares().Fill(static_cast<std::size_t>(Plan::AllObstacles()));
    CoinCircleGenerator::Spares().Fill(static_cast<std::size_t>(Plan::Rings()));
    ReserveSegmentNames();
    // Zones register as their obstacles first show; all of them are in the pools by now.
    NoJumpZone::ReserveZones(engine::World::Get().FindObjectsOfType<NoJumpZone>(true).size());
    stCell::Capacity room{static_cast<std::size_t>(Plan::MostCoinsOnATile() + Plan::Rings() * Plan::RingCoins),
                          static_cast<std::size_t>(Plan::MostObstaclesOnATile()),
                          static_cast<std::size_t>(Plan::MostPickupsOnATile()), static_cast<std::size_t>(CloudPlaces),
                          static_cast<std::size_t>(Plan::Rings())};
    spareCells_.ForEach([&room](stCell& cell) { cell.Reserve(room); });
    for (auto& cell : m_cells) cell->Reserve(room);
}

std::unique_ptr<stCell> csKorrin::MakeCell(const glm::vec3& position, enCellDir direction, enCellType type,
                                           stCell* previous) {
    std::unique_ptr<stCell> cell = spareCells_.Take();
    cell->Reuse(position, direction, type, previous);
    return cell;
}

void csKorrin::RetireCell(std::size_t index) {
    std::unique_ptr<stCell> cell = std::move(m_cells[index]);
    m_cells.erase(m_cells.begin() + static_cast<std::ptrdiff_t>(index));
    cell->Release();
    cell->Unlink();
    // The run state must not keep pointing at a cell that is gone.
    if (GameData::PlayerCurrentCell == cell.get()) GameData::PlayerCurrentCell = nullptr;
    // Only plain cells are kept; a cell of another kind (a stand-in) is let go.
    const stCell& kept = *cell;
    if (typeid(kept) == typeid(stCell)) {
        spareCells_.GiveBack(std::move(cell));
    }
}
