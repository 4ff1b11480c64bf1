/*
 * Builds the New York tile records and maps cell types to them. Initialize makes one record per
 * path, leaves ownership in records_ and hands bare pointers to the named slots, then groups some
 * slots into pools. The lookups only read slots and pools, so before Initialize they give null
 * pointers, lists of nulls or empty lists. One record can serve in several places: Straight1 has
 * its slot, sits in StraightTiles and answers for tunnels, yet is loaded once.
 */
#include "world/ZIZEnvironmentSet.h"

#include "world/ResourcePaths.h"

using NY = ZIZEnvironmentSet::New_York;
using Paths = ResourcePaths::EnvTemplates;

ZIZEnvironmentAssetData* NY::_Asset(const char* path) {
    // The vector holds unique pointers, so when it grows the records themselves stay put and the
    // addresses already given to slots and to the manager remain valid.
    records_.push_back(std::make_unique<Asset>(enCellTheme::NewYork, path));
    return records_.back().get();
}

// Must run once: a second call would make 27 more records and leave the first 27 in the manager's
// list, loaded along with them. The manager's Initialise holds the guard.
void NY::Initialize() {
    StartTile = _Asset(Paths::New_York_StartTile);
    StartTileFirst = _Asset(Paths::New_York_StartTileFirst);
    Straight1 = _Asset(Paths::New_York_Straight1);
    Straight2 = _Asset(Paths::New_York_Straight2);
    Straight3 = _Asset(Paths::New_York_Straight3);
    StraightCross = _Asset(Paths::New_York_StraightCross);
    Bridge = _Asset(Paths::New_York_Bridge);
    LeftBridge = _Asset(Paths::New_York_Bridge_Left);
    MiddleBridge = _Asset(Paths::New_York_Bridge_Middle);
    RightBridge = _Asset(Paths::New_York_Bridge_Right);
    DoubleBridge = _Asset(Paths::New_York_Bridge_Double);
    GliderStraight1 = _Asset(Paths::New_York_Straight1_For_Glider);
    GliderStraight2 = _Asset(Paths::New_York_Straight2_For_Glider);
    GliderStraight3 = _Asset(Paths::New_York_Straight3_For_Glider);
    Hill1 = _Asset(Paths::New_York_Hill1);
    MegaRamp1 = _Asset(Paths::New_York_MegaRamp1);
    MegaRampStart1 = _Asset(Paths::New_York_MegaRampStart1);
    RoadBridge = _Asset(Paths::New_York_RoadBridge);
    BrokenBridge = _Asset(Paths::New_York_Broken_Bridge);
    BrokenBridgeLeft = _Asset(Paths::New_York_Broken_Bridge_Left);
    BrokenBridgeRight = _Asset(Paths::New_York_Broken_Bridge_Right);
    BrokenBridgeCenter = _Asset(Paths::New_York_Broken_Bridge_Center);
    CityBridgeStart = _Asset(Paths::New_York_Bridge_Start);
    CityBridgeEnd = _Asset(Paths::New_York_Bridge_End);
    CityUnderPassStart = _Asset(Paths::New_York_Underpass_Start);
    CityUnderpassEnd = _Asset(Paths::New_York_Underpass_End);
    CityUnderpassTile = _Asset(Paths::New_York_Underpass_Section);
    // The pools copy the slot pointers as they are now, so they have to be filled after the slots.
    StraightTiles = {Straight1, Straight2, Straight3, StraightCross};
    HillTiles = {Hill1};
    MegaRampTiles = {MegaRamp1};
    MegaRampStartTiles = {MegaRampStart1};
    GliderTiles = {GliderStraight1, GliderStraight2, GliderStraight3};
}

ZIZEnvironmentAssetData* NY::GetBridge(enCellType type) {
    switch (type) {
        case enCellType::Bridge_Left_Lane: return LeftBridge;
        case enCellType::Bridge_Right_Lane: return RightBridge;
        case enCellType::Bridge_Middle_Lane: return MiddleBridge;
        case enCellType::Bridge_Two_Lane: return DoubleBridge;
        // Types that are not a lane variant fall back to the plain bridge.
        default: return Bridge;
    }
}

std::vector<ZIZEnvironmentAssetData*> NY::RecordsFor(enCellType type) {
    using Type = enCellType;
    switch (type) {
        // Both are listed because the choice between them depends on the player's history, not on
        // the cell type.
        case Type::StartTile: return {StartTile, StartTileFirst};
        case Type::Run: {
            // This is a copy, so the append leaves StraightTiles as it was: four straight and
            // three glider models give seven records.
            std::vector<Asset*> both = StraightTiles;
            both.insert(both.end(), GliderTiles.begin(), GliderTiles.end());
            return both;
        }
        case Type::Small_Bridge:
        case Type::Park_Gate:
        case Type::Park_Underpass_End:
        case Type::TutorialEnd: return StraightTiles;
        case Type::Hill_Down: return HillTiles;
        case Type::Mega_Ramp: return MegaRampTiles;
        case Type::Mega_Ramp_Start: return MegaRampStartTiles;
        case Type::Tunnel_Start:
        case Type::Tunnel: return {Straight1};
        case Type::Bridge:
        case Type::Bridge_Left_Lane:
        case Type::Bridge_Right_Lane:
        case Type::Bridge_Middle_Lane:
        case Type::Bridge_Two_Lane: return {GetBridge(type)};
        case Type::Broken_Bridge: return {BrokenBridge};
        case Type::Broken_Bridge_Center: return {BrokenBridgeCenter};
        case Type::Broken_Bridge_Left: return {BrokenBridgeLeft};
        case Type::Broken_Bridge_Right: return {BrokenBridgeRight};
        case Type::RoadBridge: return {RoadBridge};
        case Type::Underpass_Start: return {CityUnderPassStart};
        case Type::City_Underpass_End: return {CityUnderpassEnd};
        case Type::Underpass_Tile: return {CityUnderpassTile};
        case Type::City_Bridge_Start: return {CityBridgeStart};
        case Type::City_Bridge_End: return {CityBridgeEnd};
        // The list is empty rather than holding a null slot such as HalfPipe1, so a caller gets no
        // null entry for these types.
        case Type::Half_Pipe:
        case Type::Half_Pipe_End:
        case Type::AreaTransition: return {};
    }
    // Reached by a value outside the listed cases; running off the end without a return would be
    // undefined behaviour.
    return {};
}
