"""The park: grass and paved paths through lawns and trees, footbridges over a stream, the lake
causeway, the park's tunnel and underpass, the gates between park and city and the changes of
path surface."""

import random

from kit import HALF, ROAD_HALF, box, cyl, group, hexc, rgb
from streets import city_side, road, tree
from tilekit import (LAWN, deck, gate, lawn, park_lamp, park_side, path_ground, portal, railing,
                     tunnel_shell, water)
from tiles_city import underpass_shell

WOOD = hexc("#8c6239")


def park(name, kind, seed, z0=-HALF, z1=HALF):
    rng = random.Random(seed)
    return [group("Ground", [path_ground(kind, z0, z1)]), park_side(-1, rng, z0, z1), park_side(1, rng, z0, z1)]


def park_tile(name, kind, seed):
    return group(name, park(name, kind, seed))


def footbridge(name, kind, seed):
    """A path crossing a stream on a little bridge in the middle of the cell."""
    rng = random.Random(seed)
    ground_parts = [path_ground(kind, -HALF, -3.0), path_ground(kind, 3.0, HALF)] + deck("LMR", -3.0, 3.0, "bridge")
    ground_parts.append(water(-3.0, 3.0, y=-1.2, half_width=40.0, name="Stream"))
    sides = []
    for side in (-1, 1):
        sides.append(group("Park", [lawn(side, -HALF, -3.0), lawn(side, 3.0, HALF), railing(side, -3.0, 3.0, color=WOOD),
                                    tree("Tree", side * 7.0, -12.0, rng, size=1.4), tree("Tree", side * 9.0, 11.0, rng, size=1.5),
                                    park_lamp(side, -8.0), park_lamp(side, 8.0),
                                    box("Bank", (side * 20.0, -0.7, -3.2), (34.0, 1.0, 0.4), rgb(0.5, 0.42, 0.3)),
                                    box("Bank", (side * 20.0, -0.7, 3.2), (34.0, 1.0, 0.4), rgb(0.5, 0.42, 0.3))]))
    return group(name, [group("Ground", ground_parts)] + sides)


def lake(name, part):
    """The causeway over the lake: lawns give way to water at the start and come back at the end."""
    rng = random.Random({"start": 91, "mid": 92, "end": 93}[part])
    shore = {"start": (-HALF, -5.0), "end": (5.0, HALF), "mid": None}[part]
    wet = {"start": (-5.0, HALF), "end": (-HALF, 5.0), "mid": (-HALF, HALF)}[part]
    ground_parts = [path_ground("pavement"), water(*wet, y=-0.8, half_width=50.0, name="Lake")]
    parts = []
    for side in (-1, 1):
        side_parts = [box("Causeway", (side * (ROAD_HALF + 0.15), -0.5, (wet[0] + wet[1]) / 2), (0.3, 1.2, wet[1] - wet[0]),
                          rgb(0.62, 0.6, 0.55)),
                      railing(side, wet[0], wet[1], color=WOOD)]
        if shore:
            side_parts.append(lawn(side, *shore))
            side_parts.append(tree("Tree", side * 8.0, (shore[0] + shore[1]) / 2, rng, size=1.4))
        z = wet[0] + 4.0
        while z < wet[1] - 2:
            side_parts.append(park_lamp(side, z, x=ROAD_HALF + 0.3))
            z += 12.0
        for _ in range(3):
            zz = rng.uniform(wet[0] + 2, wet[1] - 2)
            side_parts.append(cyl("Lily Pad", (side * rng.uniform(6, 14), -0.78, zz), rng.uniform(0.4, 0.8), 0.04,
                                  hexc("#3f8f3a"), segments=7))
        parts.append(group("Left Shore" if side < 0 else "Right Shore", side_parts))
    boat = group("Rowing Boat", [box("Hull", (9.0, -0.6, 6.0), (1.2, 0.4, 3.0), hexc("#c0392b")),
                                 box("Seat", (9.0, -0.42, 6.0), (1.1, 0.06, 0.4), WOOD)])
    return group(name, [group("Ground", ground_parts)] + parts + [boat])


def park_to_city(name, kind, seed, into_city):
    """The gate between park and city at z = 0: park on one side of it, street on the other."""
    rng = random.Random(seed)
    park_span = (-HALF, 0.0) if into_city else (0.0, HALF)
    city_span = (0.0, HALF) if into_city else (-HALF, 0.0)
    ground_parts = [path_ground(kind, *park_span), road(*city_span)]
    sides = [park_side(-1, rng, *park_span, trees=3), park_side(1, rng, *park_span, trees=3),
             city_side(-1, rng, *city_span, heights=(8, 18)), city_side(1, rng, *city_span, heights=(8, 18))]
    return group(name, [group("Ground", ground_parts), gate(0.0)] + sides)


def path_change(name, first, second, seed):
    rng = random.Random(seed)
    ground_parts = [path_ground(first, -HALF, 0.0), path_ground(second, 0.0, HALF)]
    return group(name, [group("Ground", ground_parts), park_side(-1, rng), park_side(1, rng)])


def park_tunnel_start(name):
    rng = random.Random(95)
    parts = [group("Ground", [path_ground("pavement", -HALF, 0.5), road(0.5, HALF)]),
             park_side(-1, rng, -HALF, -1.0, trees=3), park_side(1, rng, -HALF, -1.0, trees=3),
             portal(0.0, hexc("#8a8070"), 10.0, mound=LAWN), tunnel_shell(0.5, HALF)]
    return group(name, parts)


def park_underpass(name, start):
    rng = random.Random(96 if start else 97)
    if start:
        parts = [group("Ground", [path_ground("pavement", -HALF, 0.0), road(0.0, HALF)]),
                 park_side(-1, rng, -HALF, 0.0, trees=3), park_side(1, rng, -HALF, 0.0, trees=3),
                 portal(0.0, hexc("#7a7d82"), 5.0), underpass_shell(0.5, HALF)]
    else:
        parts = [group("Ground", [road(-HALF, 0.0), path_ground("pavement", 0.0, HALF)]),
                 underpass_shell(-HALF, -0.5), portal(-0.5, hexc("#7a7d82"), 5.0),
                 park_side(-1, rng, 0.0, HALF, trees=3), park_side(1, rng, 0.0, HALF, trees=3)]
    return group(name, parts)


def park_tiles():
    ny, pk = "Env/NewYork/", "Env/Park/"
    return {
        pk + "Park_Grass": park_tile("Park_Grass", "grass", 201),
        pk + "Park_Pavement": park_tile("Park_Pavement", "pavement", 202),
        pk + "Park_Grass_Bridge": footbridge("Park_Grass_Bridge", "grass", 203),
        pk + "Park_Pavement_Bridge": footbridge("Park_Pavement_Bridge", "pavement", 204),
        pk + "Park_Lake_Start": lake("Park_Lake_Start", "start"),
        pk + "Park_Lake_Straight": lake("Park_Lake_Straight", "mid"),
        pk + "Park_Lake_End": lake("Park_Lake_End", "end"),
        pk + "Tunnel/ZIZ_Tile_Park_Tunnel_Start": park_tunnel_start("ZIZ_Tile_Park_Tunnel_Start"),
        pk + "ZIZ_Tile_Park2City": park_to_city("ZIZ_Tile_Park2City", "pavement", 205, True),
        pk + "ZIZ_Tile_Park_Grass_2_City": park_to_city("ZIZ_Tile_Park_Grass_2_City", "grass", 206, True),
        ny + "ZIZ_Tile_City2Park": park_to_city("ZIZ_Tile_City2Park", "pavement", 207, False),
        ny + "ZIZ_Tile_City2Park_Grass": park_to_city("ZIZ_Tile_City2Park_Grass", "grass", 208, False),
        pk + "Underpass/ZIZ_Tile_Underpass_Park_Start": park_underpass("ZIZ_Tile_Underpass_Park_Start", True),
        pk + "Underpass/ZIZ_Tile_Underpass_Park_End": park_underpass("ZIZ_Tile_Underpass_Park_End", False),
        pk + "ZIZ_Tile_ParkGrass_2_ParkPavement": path_change("ZIZ_Tile_ParkGrass_2_ParkPavement", "grass", "pavement", 209),
        pk + "ZIZ_Tile_ParkPavement_2_ParkGrass": path_change("ZIZ_Tile_ParkPavement_2_ParkGrass", "pavement", "grass", 210),
    }
