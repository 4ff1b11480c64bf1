#pragma once

// Every resource path the track dressing loads, in one place. Each path is a template file
// "<path>.json" under resources/ (the engine's template format), except the sky, which is a
// JSON text resource. The scene may name other paths for the template holders; these are the
// ones the game ships with and falls back on.
//
// Environment tiles of the New York set (one whole cell each, 39.99 long along +z, centred on
// the cell's position; lanes at x = -1.5, 0, +1.5; the running surface at y = 0):
//   Env/Start/ZIZ_Tile_Start, Env/Start/ZIZ_Tile_Start_First,
//   Env/NewYork/ZIZ_Tile_Straight, Env/NewYork/ZIZ_Tile_Straight_2, Env/NewYork/ZIZ_Tile_Straight_3,
//   Env/NewYork/ZIZ_Tile_Crossroad,
//   Env/NewYork/Bridges/ZIZ_Tile_Bridge, .../ZIZ_Tile_Bridge_1_Lane_Left,
//   .../ZIZ_Tile_Bridge_1_Lane_Middle, .../ZIZ_Tile_Bridge_1_Lane_Right, .../ZIZ_Tile_Bridge_2_Lanes,
//   Env/NewYork/ZIZ_Tile_Straight_1_For_Glider, _2_For_Glider, _3_For_Glider,
//   Env/NewYork/ZIZ_Tile_Hill, Env/NewYork/ZIZ_Tile_Ramp, Env/NewYork/ZIZ_Tile_Ramp_Start,
//   Env/NewYork/Bridges/ZIZ_Tile_Roadbridge, .../ZIZ_Tile_Broke_Bridge, .../ZIZ_Tile_Broke_Bridge_Left,
//   .../ZIZ_Tile_Broke_Bridge_Right, .../ZIZ_Tile_Broke_Bridge_Center,
//   .../ZIZ_Tile_Roadbridge_City2Bridge, .../ZIZ_Tile_Roadbridge_Bridge2City,
//   Env/NewYork/Underpass/ZIZ_Tile_Underpass_City_Start, .../ZIZ_Tile_Underpass_City_End,
//   .../ZIZ_Tile_Underpass
//   (EnvTemplates below also names the park, tunnel and half-pipe paths no tile set loads yet.)
// Sky of the New York theme (JSON text, every key optional, colours as [r, g, b, a] in 0..1):
//   Env/NewYork/Sky  {"top", "horizon", "bottom", "ambient", "fogColor": colours,
//                     "fog": bool, "fogStart", "fogEnd": numbers}
// Obstacles, "Obstacles/" + the holder's field name (KorrinObstacles.h lists them all):
//   Obstacles/SceneryBus, Obstacles/SceneryBusBlue, Obstacles/SceneryBusYellow,
//   Obstacles/SceneryBusRed, likewise SceneryBusBendy*, SceneryBusBendyDouble*, ScenerySafeBus*,
//   SceneryBusBendyTriple*, SceneryBusBendyQuad*, SceneryBusBendyFive* (plain, Blue, Yellow,
//   Red); Obstacles/SceneryBusMini, SceneryBollard, SceneryPipe, SceneryPipeLong,
//   SceneryPipeChock, SceneryRamp, SceneryRamp2, SpringPlatform, GrindSection, GrindSectionHigh,
//   GrindSectionUp, GrindSectionDown, GrindSectionLeftToRight, GrindSectionRightToLeft,
//   GrindSectionLeftToRightHigh, GrindSectionRightToLeftHigh, SceneryRoadSign, SceneryTaxi,
//   SceneryTrafficCalmingMid, SceneryTrafficCalmingSide, SceneryTrafficCalmingSideMirror,
//   SceneryAmericanFootballer, SceneryBanana, SceneryBurger, SceneryCoffeDead,
//   SceneryCoffeeWaving, SceneryRoadWorks, SceneryTrex, SceneryFatMan, SceneryFence,
//   SceneryFenceJump, SceneryFenceDuck, ArrowDuck, GrindSectionLeftToRightKerb,
//   GrindSectionRightToLeftKerb, GrindSectionDownKerb, GrindSectionHighKerb, GrindSectionKerb,
//   GrindSectionUpKerb.
//   An obstacle stands where its node 0 puts it, its origin on the running surface; the first
//   box collider found in it (depth first) is the one the run controller's point test uses.
// Pick-ups: Powerups/Magnet, Powerups/ScoreMultiplier, Powerups/MonthlyCollectable,
//   Powerups/MysteryBox, Powerups/DoubleJump, Powerups/ChristmasPresent.
// The coin: Coins/Coin (the coin stands upright and spins about +y).
// Clouds above the cells: Clouds/Cloud1, Clouds/Cloud2, Clouds/Cloud3.
// The dumper truck and what it throws: Obstacles/Dumper/DumperTruck, Obstacles/Dumper/Trash1,
//   Obstacles/Dumper/Trash2, Obstacles/Dumper/Trash3.
// Pedestrians and their shadow: Pedestrians/Chav1 ... Pedestrians/Chav5, Pedestrians/Shadow.
// The crossing scenery car: Scenery/Car.
namespace ResourcePaths {

inline constexpr const char* ObstacleFolder = "Obstacles/";
inline constexpr const char* PowerupFolder = "Powerups/";
inline constexpr const char* Coin = "Coins/Coin";
inline constexpr const char* Clouds[] = {"Clouds/Cloud1", "Clouds/Cloud2", "Clouds/Cloud3"};
inline constexpr const char* NewYorkSky = "Env/NewYork/Sky";
inline constexpr const char* DumperTruck = "Obstacles/Dumper/DumperTruck";
inline constexpr const char* DumperTrash[] = {"Obstacles/Dumper/Trash1", "Obstacles/Dumper/Trash2",
                                              "Obstacles/Dumper/Trash3"};
inline constexpr const char* Pedestrians[] = {"Pedestrians/Chav1", "Pedestrians/Chav2", "Pedestrians/Chav3",
                                              "Pedestrians/Chav4", "Pedestrians/Chav5"};
inline constexpr const char* PedestrianShadow = "Pedestrians/Shadow";
inline constexpr const char* SceneryCar = "Scenery/Car";

// The environment tile paths by name.
struct EnvTemplates {
    static constexpr const char* New_York_StartTile = "Env/Start/ZIZ_Tile_Start";
    static constexpr const char* New_York_StartTileFirst = "Env/Start/ZIZ_Tile_Start_First";
    static constexpr const char* New_York_Straight1 = "Env/NewYork/ZIZ_Tile_Straight";
    static constexpr const char* New_York_Straight2 = "Env/NewYork/ZIZ_Tile_Straight_2";
    static constexpr const char* New_York_Straight3 = "Env/NewYork/ZIZ_Tile_Straight_3";
    static constexpr const char* New_York_StraightCross = "Env/NewYork/ZIZ_Tile_Crossroad";
    static constexpr const char* New_York_Bridge = "Env/NewYork/Bridges/ZIZ_Tile_Bridge";
    static constexpr const char* New_York_Bridge_Left = "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Left";
    static constexpr const char* New_York_Bridge_Middle = "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Middle";
    static constexpr const char* New_York_Bridge_Right = "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Right";
    static constexpr const char* New_York_Bridge_Double = "Env/NewYork/Bridges/ZIZ_Tile_Bridge_2_Lanes";
    static constexpr const char* New_York_Straight1_For_Glider = "Env/NewYork/ZIZ_Tile_Straight_1_For_Glider";
    static constexpr const char* New_York_Straight2_For_Glider = "Env/NewYork/ZIZ_Tile_Straight_2_For_Glider";
    static constexpr const char* New_York_Straight3_For_Glider = "Env/NewYork/ZIZ_Tile_Straight_3_For_Glider";
    static constexpr const char* New_York_Hill1 = "Env/NewYork/ZIZ_Tile_Hill";
    static constexpr const char* New_York_MegaRamp1 = "Env/NewYork/ZIZ_Tile_Ramp";
    static constexpr const char* New_York_MegaRampStart1 = "Env/NewYork/ZIZ_Tile_Ramp_Start";
    static constexpr const char* New_York_RoadBridge = "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge";
    static constexpr const char* New_York_Broken_Bridge = "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge";
    static constexpr const char* New_York_Broken_Bridge_Left = "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Left";
    static constexpr const char* New_York_Broken_Bridge_Right = "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Right";
    static constexpr const char* New_York_Broken_Bridge_Center = "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Center";
    static constexpr const char* New_York_Bridge_Start = "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge_City2Bridge";
    static constexpr const char* New_York_Bridge_End = "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge_Bridge2City";
    static constexpr const char* New_York_Underpass_Start = "Env/NewYork/Underpass/ZIZ_Tile_Underpass_City_Start";
    static constexpr const char* New_York_Underpass_End = "Env/NewYork/Underpass/ZIZ_Tile_Underpass_City_End";
    static constexpr const char* New_York_Underpass_Section = "Env/NewYork/Underpass/ZIZ_Tile_Underpass";

    // Named for the park, tunnel and half-pipe tiles; no tile set registers them.
    static constexpr const char* New_York_HalfPipe1 = "Env/NewYork/ZIZ_Tile_Halfpipe";
    static constexpr const char* New_York_HalfPipeEnd1 = "Env/NewYork/ZIZ_Tile_HalfpipeEnd";
    static constexpr const char* New_York_Tunnel_Start = "Env/NewYork/Tunnel/ZIZ_Tile_Tunnel_Start_1";
    static constexpr const char* New_York_Tunnel_Section = "Env/NewYork/Tunnel/ZIZ_Tile_Tunnel_1";
    static constexpr const char* New_York_Drawbridge = "Env/NewYork/Bridges/ZIZ_Tile_Drawbridge";
    static constexpr const char* New_York_Park_Gate = "Env/NewYork/ZIZ_Tile_City2Park";
    static constexpr const char* New_York_Park_Gate_Grass = "Env/NewYork/ZIZ_Tile_City2Park_Grass";
    static constexpr const char* Park_Straight_1 = "Env/Park/Park_Grass";
    static constexpr const char* Park_Straight_1_Bridge = "Env/Park/Park_Grass_Bridge";
    static constexpr const char* Park_Straight_2 = "Env/Park/Park_Pavement";
    static constexpr const char* Park_Straight_2_Bridge = "Env/Park/Park_Pavement_Bridge";
    static constexpr const char* Park_Lake_Start = "Env/Park/Park_Lake_Start";
    static constexpr const char* Park_Lake_Straight = "Env/Park/Park_Lake_Straight";
    static constexpr const char* Park_Lake_End = "Env/Park/Park_Lake_End";
    static constexpr const char* Park_Tunnel_Start = "Env/Park/Tunnel/ZIZ_Tile_Park_Tunnel_Start";
    static constexpr const char* Park_Park_Gate = "Env/Park/ZIZ_Tile_Park2City";
    static constexpr const char* Park_Park_Gate_Grass = "Env/Park/ZIZ_Tile_Park_Grass_2_City";
    static constexpr const char* Park_Underpass_Start = "Env/Park/Underpass/ZIZ_Tile_Underpass_Park_Start";
    static constexpr const char* Park_Underpass_End = "Env/Park/Underpass/ZIZ_Tile_Underpass_Park_End";
    static constexpr const char* Park_Underpass_Section = New_York_Underpass_Section;
    static constexpr const char* Grass_To_Pavement = "Env/Park/ZIZ_Tile_ParkGrass_2_ParkPavement";
    static constexpr const char* Pavement_To_Grass = "Env/Park/ZIZ_Tile_ParkPavement_2_ParkGrass";
};

}  // namespace ResourcePaths
