/*
 * Picks the template for a piece of track by passing slots and pools of the New York set through
 * two gates, theme and sub-theme, both read from GameData at each call. Templates are handed out
 * by Of alone, which tests the theme and then asks the record; City and the InCity checks put the
 * sub-theme gate in front of it. Until the set is initialised its slots are null and its pools
 * empty, and both come out as a null template.
 */
#include "world/ZIZEnvironmentHelper.h"

#include "engine/random/Random.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "world/ZIZEnvironmentSet.h"

using NY = ZIZEnvironmentSet::New_York;
using Template = ZIZEnvironmentHelper::Template;

bool ZIZEnvironmentHelper::InTheme() { return GameData::CurrentTheme == enCellTheme::NewYork; }

bool ZIZEnvironmentHelper::InCity() {
    return GameData::CurrentSubTheme == enCellSubTheme::Default || GameData::CurrentSubTheme == enCellSubTheme::City;
}

Template ZIZEnvironmentHelper::Of(const ZIZEnvironmentAssetData* record) {
    // The theme is tested first, so outside New York no record is asked and no error is logged;
    // inside it, an unloaded record logs one and gives null.
    if (!InTheme() || !record) return nullptr;
    return record->ObjectData();
}

Template ZIZEnvironmentHelper::City(const ZIZEnvironmentAssetData* record) { return InCity() ? Of(record) : nullptr; }

Template ZIZEnvironmentHelper::RandomOf(const std::vector<ZIZEnvironmentAssetData*>& pool) {
    // An empty pool has no element to index, whatever number is drawn, so it must leave before the
    // draw.
    if (pool.empty()) return nullptr;
    return Of(pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]);
}

Template ZIZEnvironmentHelper::GetStartTile(bool, stCell*) {
    // The flag passed in is ignored; the saved player data alone decides between the two start
    // tiles.
    return Of(PlayerData::PlayedBefore() ? NY::StartTile : NY::StartTileFirst);
}

Template ZIZEnvironmentHelper::GetRandomStraightTile(stCell*, bool) { return RandomOf(NY::StraightTiles); }
Template ZIZEnvironmentHelper::GetRandomGliderTile(stCell*) { return InCity() ? RandomOf(NY::GliderTiles) : nullptr; }
Template ZIZEnvironmentHelper::GetRandomHillTile(stCell*) { return InCity() ? RandomOf(NY::HillTiles) : nullptr; }
Template ZIZEnvironmentHelper::GetRandomMegaRampTile(stCell*) { return InCity() ? RandomOf(NY::MegaRampTiles) : nullptr; }
Template ZIZEnvironmentHelper::GetRandomMegaRampStartTile(stCell*) {
    return InCity() ? RandomOf(NY::MegaRampStartTiles) : nullptr;
}
// This draws from the same four models as a straight tile, while the tunnel and park gate getters
// below all share Straight1.
Template ZIZEnvironmentHelper::GetSmallBridge(stCell*) { return RandomOf(NY::StraightTiles); }
Template ZIZEnvironmentHelper::GetTunnelStart(stCell*) { return Of(NY::Straight1); }
Template ZIZEnvironmentHelper::GetTunnelSection(stCell*) { return Of(NY::Straight1); }
Template ZIZEnvironmentHelper::GetParkGate(stCell*) { return Of(NY::Straight1); }
// The type matters here: a lane variant gets its own model, and GetBridge answers other types with
// the plain bridge.
Template ZIZEnvironmentHelper::GetCityBridge(stCell*, enCellType type) { return Of(NY::GetBridge(type)); }
Template ZIZEnvironmentHelper::GetBrokenBridge(stCell*, enCellType) { return Of(NY::BrokenBridge); }
Template ZIZEnvironmentHelper::GetBrokenBridgeCenter(stCell*, enCellType) { return Of(NY::BrokenBridgeCenter); }
Template ZIZEnvironmentHelper::GetBrokenBridgeLeft(stCell*, enCellType) { return Of(NY::BrokenBridgeLeft); }
Template ZIZEnvironmentHelper::GetBrokenBridgeRight(stCell*, enCellType) { return Of(NY::BrokenBridgeRight); }
Template ZIZEnvironmentHelper::GetRoadBridge(stCell*, enCellType) { return Of(NY::RoadBridge); }
Template ZIZEnvironmentHelper::GetUnderpassStart(stCell*) { return City(NY::CityUnderPassStart); }
Template ZIZEnvironmentHelper::GetCityUnderpassEnd(stCell*) { return Of(NY::CityUnderpassEnd); }
Template ZIZEnvironmentHelper::GetUnderpassSection(stCell*) { return City(NY::CityUnderpassTile); }
Template ZIZEnvironmentHelper::GetCityBridgeStart(stCell*) { return City(NY::CityBridgeStart); }
Template ZIZEnvironmentHelper::GetCityBridgeEnd(stCell*) { return City(NY::CityBridgeEnd); }
