/*
 * Lists the texts that stand for the track enumerations in level files. ParseLevelEnum takes a
 * name's index as the enumeration's value and LevelEnumName goes the other way, so each list must
 * follow its enumeration from 0 without gaps. Moving a name changes what existing files mean; a
 * new one goes at its value's index, with the array size raised to match. Too many names do not
 * compile, but too few leave empty ones at the end.
 */
#pragma once
// The level files' names of the track enumerations.

#include "leveldata/LevelEnum.h"
#include "world/CoinCurveGenerator.h"
#include "world/KXObstacleDefinition.h"
#include "world/KXObstacleType.h"
#include "world/PowerUpType.h"
#include "world/SegmentSpawnLoc.h"
#include "world/enCellType.h"

template <>
struct LevelEnumNames<enCellType> {
    // "Run" and "1" both give value 1; with 29 names, "28" is the last number accepted.
    static constexpr std::array<std::string_view, 29> names = {"StartTile", "Run", "Hill_Down", "Mega_Ramp", "Mega_Ramp_Start", "Half_Pipe", "Half_Pipe_End", "AreaTransition", "Small_Bridge", "Tunnel_Start", "Tunnel", "Bridge", "Bridge_Left_Lane", "Bridge_Right_Lane", "Bridge_Middle_Lane", "Bridge_Two_Lane", "Broken_Bridge", "Broken_Bridge_Center", "Broken_Bridge_Left", "Broken_Bridge_Right", "RoadBridge", "Park_Gate", "Park_Underpass_End", "Underpass_Start", "City_Underpass_End", "Underpass_Tile", "City_Bridge_Start", "City_Bridge_End", "TutorialEnd"};
};

template <>
struct LevelEnumNames<PowerUpType> {
    static constexpr std::array<std::string_view, 10> names = {"CoinMultiplier", "Magnet", "ScoreMultiplier", "DailyTaskLetter", "Random", "MonthlyCollectable", "MysteryBox", "DoubleJump", "Helmet", "ChristmasPresent"};
};

template <>
struct LevelEnumNames<KXObstacleType> {
    // Names are compared whole, so "BENDY_BUS_2" (3) does not catch "BENDY_BUS_2_TRIPLE" (42).
    static constexpr std::array<std::string_view, 45> names = {"BUS", "BUS_MINI", "BENDY_BUS", "BENDY_BUS_2", "SAFE_BUS", "BOLLARD", "PIPE", "PIPE_LONG", "PIPE_CHOCK", "RAMP", "SPRING_PLATFORM", "GRIND_SECTION", "GRIND_SECTION_HIGH", "GRIND_SECTION_UP", "GRIND_SECTION_DOWN", "GRIND_SECTION_LEFT_RIGHT", "GRIND_SECTION_RIGHT_LEFT", "GRIND_SECTION_LEFT_RIGHT_HIGH", "GRIND_SECTION_RIGHT_LEFT_HIGH", "ROAD_SIGN", "TAXI", "TRAFFIC_CALM_MID", "TRAFFIC_CALM_SIDE", "TRAFFIC_CALM_SIDE_MIRROR", "AMERICAN_FOOTBALLER", "BANANA", "BURGER", "COFFEE_DEAD", "COFFEE_WAVING", "ROAD_WORKS", "TREX", "FAT_MAN", "FENCE", "FENCE_JUMP", "FENCE_DUCK", "ARROW_DUCK", "GRIND_SECTION_LEFT_RIGHT_KERB", "GRIND_SECTION_RIGHT_LEFT_KERB", "GRIND_SECTION_DOWN_KERB", "GRIND_SECTION_HIGH_KERB", "GRIND_SECTION_KERB", "GRIND_SECTION_UP_KERB", "BENDY_BUS_2_TRIPLE", "BENDY_BUS_2_QUAD", "BENDY_BUS_2_FIVE"};
};

template <>
struct LevelEnumNames<SegmentSpawnLoc> {
    // "GliderOrBoost" is a value of its own, 6, not a combination of 3 and 5.
    static constexpr std::array<std::string_view, 12> names = {"Anywhere", "City", "Park", "Glider", "Glider2", "Boost", "GliderOrBoost", "TransitionFromCity", "TransitionFromPark", "TransitionGeneric", "GliderStart", "Tutorial"};
};

template <>
struct LevelEnumNames<KXObstacleDefinition::AnimationType> {
    // "DEFAULT" is 4 here but 0 in both sound lists below, so a number has meaning only within its
    // own list.
    static constexpr std::array<std::string_view, 7> names = {"HIT_LARGE", "HIT_MOVING", "HIT_DUCK", "HIT_JUMP", "DEFAULT", "HIT_BANANA", "SWIM"};
};

template <>
struct LevelEnumNames<KXObstacleDefinition::HitSound> {
    static constexpr std::array<std::string_view, 4> names = {"DEFAULT", "HIT_BUS", "HIT_WOOD", "HIT_SIGN"};
};

template <>
struct LevelEnumNames<KXObstacleDefinition::IdleSound> {
    static constexpr std::array<std::string_view, 3> names = {"DEFAULT", "BUS_STATIONARY", "BUS_MOVING"};
};

template <>
struct LevelEnumNames<CoinCurveGenerator::JumpType> {
    // "RAMP" is 2 here and 9 among the obstacle types.
    static constexpr std::array<std::string_view, 3> names = {"STANDARD", "SPRING", "RAMP"};
};
