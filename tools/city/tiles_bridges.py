"""The bridges over the river: the suspension bridge and its one- and two-lane stretches, the
broken bridge (one lane gone, or the whole deck, flown over by glider), the steel road bridge,
the drawbridge, and the tiles that lead from the city onto a bridge and back. Where a lane has
no deck the runner falls into the river, tagged "Water"."""

import random

from kit import HALF, ROAD_HALF, box, group, hexc, rgb
from streets import city_side, lamp, road
from tilekit import CONCRETE, GIRDER, LANE_SPANS, STEEL, deck, railing, water

CABLE = hexc("#c0392b")
TOWER = hexc("#a8927a")


def bridge_dressing(lanes="LMR", z0=-HALF, z1=HALF, cables=True):
    parts = []
    for side in (-1, 1):
        # The railing stays at the bridge's edge also where the lane beside it is gone.
        parts.append(railing(side, z0, z1, ROAD_HALF + 0.1, STEEL))
        if cables:
            parts.append(box("Main Cable", (side * (ROAD_HALF + 0.4), 7.0, (z0 + z1) / 2), (0.18, 0.18, z1 - z0), CABLE))
            z = z0 + 2.0
            while z < z1:
                parts.append(box("Hanger", (side * (ROAD_HALF + 0.4), 3.5, z), (0.05, 7.0, 0.05), CABLE))
                z += 4.0
        for z in (z0 + 6.0, z0 + 26.0):
            if z < z1:
                parts.append(lamp(side, z, x=side * (ROAD_HALF + 0.3)))
    return parts


def edge_beams(lanes, z0=-HALF, z1=HALF):
    """Side beams that hold the railings up where a lane has no deck."""
    parts = []
    for side, lane in ((-1, "L"), (1, "R")):
        if lane not in lanes:
            parts.append(box("Edge Beam", (side * (ROAD_HALF + 0.1), -0.4, (z0 + z1) / 2), (0.5, 0.8, z1 - z0), GIRDER))
    return parts


def bridge(name, lanes="LMR"):
    parts = deck(lanes) + edge_beams(lanes)
    return group(name, [group("Ground", parts + [water()]), group("Bridge", bridge_dressing(lanes))])


def broken_bridge(name, lanes):
    """A bridge with lanes missing: the broken deck's ends hang toward the water."""
    rng = random.Random(len(name))
    parts = deck(lanes, -HALF, HALF) + edge_beams(lanes) if lanes else []
    debris = []
    missing = [lane for lane in "LMR" if lane not in lanes]
    for lane in missing:
        lo, hi = LANE_SPANS[lane]
        cx, w = (lo + hi) / 2, hi - lo
        for zs in (-1, 1):
            debris.append(box("Broken Slab", (cx, -0.6, zs * (HALF - 1.0)), (w * 0.9, 0.35, 2.4), rgb(0.45, 0.45, 0.46),
                              rot=(zs * -18, 0, rng.uniform(-8, 8))))
            debris.append(box("Bent Girder", (cx + rng.uniform(-0.3, 0.3), -1.2, zs * (HALF - 2.0)), (0.2, 0.3, 3.0),
                              GIRDER, rot=(zs * -30, rng.uniform(-15, 15), 0)))
    if not lanes:
        for side in (-1, 1):
            debris.append(box("Pier", (side * 2.0, -5.0, 0.0), (1.6, 9.0, 1.6), CONCRETE))
            debris.append(box("Snapped Cable", (side * (ROAD_HALF + 0.4), 3.0, -8.0), (0.18, 0.18, 16.0), CABLE,
                              rot=(25, 0, 0)))
    dressing = bridge_dressing(lanes or "LR", cables=bool(lanes))
    return group(name, [group("Ground", parts + [water()]), group("Wreck", debris), group("Bridge", dressing)])


def truss(side, z0=-HALF, z1=HALF):
    x = side * (ROAD_HALF + 0.4)
    parts = [box("Top Chord", (x, 5.2, (z0 + z1) / 2), (0.3, 0.3, z1 - z0), STEEL),
             box("Bottom Chord", (x, 0.3, (z0 + z1) / 2), (0.3, 0.4, z1 - z0), STEEL)]
    z, flip = z0, 1
    while z < z1 - 0.1:
        parts.append(box("Post", (x, 2.75, z), (0.25, 5.0, 0.25), STEEL))
        parts.append(box("Diagonal", (x, 2.75, z + 2.5), (0.18, 6.6, 0.18), STEEL, rot=(flip * 40, 0, 0)))
        z += 5.0
        flip = -flip
    return group("Truss", parts)


def road_bridge(name):
    parts = [group("Ground", deck("LMR") + [water()]), truss(-1), truss(1)]
    beams = [box("Cross Beam", (0, 5.4, z), (ROAD_HALF * 2 + 1.2, 0.3, 0.4), STEEL) for z in (-15.0, -5.0, 5.0, 15.0)]
    return group(name, parts + [group("Cross Beams", beams)])


def drawbridge(name):
    """The bascule bridge, lowered: two leaves meet over the channel between their towers."""
    parts = [group("Ground", deck("LMR") + [water()]), group("Bridge", bridge_dressing(cables=False))]
    towers = []
    for side in (-1, 1):
        for zs in (-1, 1):
            towers += [box("Tower", (side * (ROAD_HALF + 1.6), 4.0, zs * 6.0), (2.0, 8.0, 3.0), TOWER),
                       box("Tower Roof", (side * (ROAD_HALF + 1.6), 8.4, zs * 6.0), (2.4, 0.8, 3.4), hexc("#3f5f6f"))]
    towers.append(box("Joint", (0, 0.01, 0), (ROAD_HALF * 2, 0.02, 0.12), rgb(0.1, 0.1, 0.1)))
    return group(name, parts + [group("Towers", towers)])


def city_to_bridge(name, onto):
    """From the street onto the bridge (onto) or off it again: the embankment meets the deck at
    z = 0, under a stone gateway on the bridge's side."""
    rng = random.Random(81 if onto else 82)
    city = (-HALF, 0.0) if onto else (0.0, HALF)
    span = (0.0, HALF) if onto else (-HALF, 0.0)
    gate_z = 4.0 if onto else -4.0
    ground_parts = [road(*city)] + deck("LMR", *span) + [water(*span)]
    gateway = []
    for side in (-1, 1):
        gateway += [box("Gate Tower", (side * (ROAD_HALF + 1.0), 6.0, gate_z), (1.6, 12.0, 2.2), TOWER),
                    box("Tower Cap", (side * (ROAD_HALF + 1.0), 12.3, gate_z), (2.0, 0.6, 2.6), hexc("#8a765f"))]
    gateway += [box("Gate Arch", (0, 10.5, gate_z), (ROAD_HALF * 2 + 0.4, 2.0, 1.6), TOWER),
                box("Embankment", (0, -2.5, city[0] + (city[1] - city[0]) / 2), (60.0, 5.0, HALF), CONCRETE)]
    sides = [city_side(-1, rng, *city, heights=(8, 18)), city_side(1, rng, *city, heights=(8, 18))]
    return group(name, [group("Ground", ground_parts), group("Gateway", gateway),
                        group("Bridge", bridge_dressing("LMR", *span))] + sides)


def bridge_tiles():
    base = "Env/NewYork/Bridges/"
    return {
        base + "ZIZ_Tile_Bridge": bridge("ZIZ_Tile_Bridge"),
        base + "ZIZ_Tile_Bridge_1_Lane_Left": bridge("ZIZ_Tile_Bridge_1_Lane_Left", "L"),
        base + "ZIZ_Tile_Bridge_1_Lane_Middle": bridge("ZIZ_Tile_Bridge_1_Lane_Middle", "M"),
        base + "ZIZ_Tile_Bridge_1_Lane_Right": bridge("ZIZ_Tile_Bridge_1_Lane_Right", "R"),
        base + "ZIZ_Tile_Bridge_2_Lanes": bridge("ZIZ_Tile_Bridge_2_Lanes", "LM"),
        base + "ZIZ_Tile_Roadbridge": road_bridge("ZIZ_Tile_Roadbridge"),
        base + "ZIZ_Tile_Broke_Bridge": broken_bridge("ZIZ_Tile_Broke_Bridge", ""),
        base + "ZIZ_Tile_Broke_Bridge_Left": broken_bridge("ZIZ_Tile_Broke_Bridge_Left", "MR"),
        base + "ZIZ_Tile_Broke_Bridge_Right": broken_bridge("ZIZ_Tile_Broke_Bridge_Right", "LM"),
        base + "ZIZ_Tile_Broke_Bridge_Center": broken_bridge("ZIZ_Tile_Broke_Bridge_Center", "LR"),
        base + "ZIZ_Tile_Roadbridge_City2Bridge": city_to_bridge("ZIZ_Tile_Roadbridge_City2Bridge", True),
        base + "ZIZ_Tile_Roadbridge_Bridge2City": city_to_bridge("ZIZ_Tile_Roadbridge_Bridge2City", False),
        base + "ZIZ_Tile_Drawbridge": drawbridge("ZIZ_Tile_Drawbridge"),
    }
