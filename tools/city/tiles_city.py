"""The city's tiles: start tiles, straights, the crossroad, the glider streets seen from the air,
the hill down to the mega ramp, the mega ramp itself, the half pipe, the tunnel and the
underpass. Each is one cell: 39.99 long along +z, centred on its origin, lanes at x = -1.5, 0,
+1.5, the running surface at y = 0 (a hill ends 10 lower, where the next cell stands)."""

import random

from kit import HALF, RAMP, ROAD_HALF, WALKABLE, box, cyl, group, hexc, rgb
from streets import (SIDEWALK, POLE, WALLS, block, building_row, city_side, ground, lamp, road, sloped,
                     traffic_light, tree)
from textures import TEXTURES
from tilekit import (CONCRETE, DARK_CONCRETE, LAWN, banked, portal, roof_slab, tunnel_shell, walls, water)

HILL_DROP = 10.0


def tile(name, *parts):
    return group(name, [p for p in parts if p is not None])


def straight(name, seed, heights=(7, 22), palette=None, kind="city"):
    rng = random.Random(seed)
    return tile(name, group("Ground", [road(kind=kind)]), city_side(-1, rng, heights=heights, palette=palette),
                city_side(1, rng, heights=heights, palette=palette))


def start_gantry(z, banner, trim):
    parts = [box("Post L", (-3.5, 2.8, z), (0.3, 5.6, 0.3), POLE),
             box("Post R", (3.5, 2.8, z), (0.3, 5.6, 0.3), POLE),
             box("Banner", (0, 5.2, z), (7.0, 1.0, 0.12), banner),
             box("Banner Trim", (0, 5.2, z - 0.07), (6.6, 0.6, 0.02), trim)]
    for i in range(8):
        parts.append(box("Check %d" % i, (-2.8 + i * 0.8, 5.2, z - 0.09), (0.4, 0.3, 0.02),
                         rgb(0.1, 0.1, 0.1) if i % 2 == 0 else rgb(1, 1, 1)))
    return group("Start Gantry", parts)


def start_tile(name, first):
    t = straight(name, 101 if first else 100, heights=(8, 18), kind="start")
    banner = hexc("#2f6fd0") if first else hexc("#d6332b")
    t["children"].append(start_gantry(1.5, banner, hexc("#f2c230")))
    if first:
        # Arrows painted on the lanes for a player's first run.
        for x in (-1.5, 0.0, 1.5):
            t["children"].append(box("Lane Arrow", (x, 0.005, -12.0), (0.3, 0.01, 1.6), rgb(0.95, 0.95, 0.9)))
            t["children"].append(box("Arrow Head", (x, 0.005, -11.0), (0.8, 0.01, 0.3), rgb(0.95, 0.95, 0.9)))
    return t


def crossroad(name):
    rng = random.Random(7)
    gap = 5.6
    sides = []
    for side in (-1, 1):
        sides.append(city_side(side, rng, -HALF, -gap))
        sides.append(city_side(side, rng, gap, HALF))
    cross = [box("Cross Road", (0, -0.25, 0), (80.0, 0.5, 6.0), rgb(0.25, 0.25, 0.28))]
    for side in (-1, 1):
        for zs in (-1, 1):
            cross.append(box("Cross Sidewalk", (side * 21.5, -0.2, zs * 4.3), (37.0, 0.7, 2.6), SIDEWALK))
        for i in range(4):
            cross.append(box("Cross Dash", (side * (6.0 + i * 5.0), 0.005, 0), (2.0, 0.01, 0.12), rgb(0.92, 0.92, 0.88)))
        for zs in (-1, 1):
            x0 = 14.0
            cross.append(block("Corner Block", side * x0 if side > 0 else -x0 - 10.0, side * x0 + 10.0 if side > 0 else -x0,
                               zs * 5.6 if zs > 0 else -15.6, zs * 15.6 if zs > 0 else -5.6,
                               rng.uniform(10, 24), rng.choice(list(WALLS)), "windows", rng))
        for zs in (-1, 1):
            cross.append(traffic_light(side, zs * 6.2, -zs))
    return tile(name, group("Ground", [road(kind="cross")]), group("Cross Street", cross), *sides)


def billboard(x, y, z, side, color):
    return group("Billboard", [box("Frame", (x, y + 1.4, z), (0.2, 2.2, 4.0), rgb(0.2, 0.2, 0.22)),
                               box("Poster", (x - side * 0.11, y + 1.4, z), (0.02, 1.9, 3.7), color),
                               box("Leg", (x, y + 0.2, z), (0.15, 0.4, 3.0), rgb(0.2, 0.2, 0.22))])


def glider_street(name, seed):
    """A street seen from the glider: lower roofs full of things, trees along the pavements."""
    rng = random.Random(seed)
    t = tile(name, group("Ground", [road()]), city_side(-1, rng, heights=(5, 13)), city_side(1, rng, heights=(5, 13)))
    for side in (-1, 1):
        for i in range(3):
            z = -14 + i * 13 + rng.uniform(-2, 2)
            t["children"].append(tree("Street Tree", side * (ROAD_HALF + 1.8), z, rng, size=1.1))
        t["children"].append(billboard(side * 9.0, 13.5, rng.uniform(-10, 10), side,
                                       rng.choice((hexc("#e2762b"), hexc("#2f6fd0"), hexc("#d6332b")))))
    return t


def hill(name):
    """Down the hill: the road drops 10 over the cell, tagged "Hill" so the runner sticks to it."""
    rng = random.Random(21)

    def height_at(z):
        return -HILL_DROP * (z + HALF) / (2 * HALF)

    ground_parts = [sloped("Road", -HALF, 0.0, HALF, -HILL_DROP, ROAD_HALF, rgb(1, 1, 1), WALKABLE, "Hill",
                           texture=TEXTURES.road("city"))]
    sides = []
    for side in (-1, 1):
        parts = [sloped("Sidewalk", -HALF, 0.15, HALF, -HILL_DROP + 0.15, 1.3, SIDEWALK, None, thickness=0.7,
                        x=side * (ROAD_HALF + 1.3))]
        parts += building_row(side, rng, heights=(8, 16), base=height_at)
        for z in (-14.0, -1.0, 12.0):
            parts.append(lamp(side, z, y=height_at(z)))
        sides.append(group("Left Side" if side < 0 else "Right Side", parts))
    return tile(name, group("Ground", ground_parts), *sides)


def crowd_barrier(side, z0, z1):
    parts = [box("Barrier", (side * (ROAD_HALF + 0.2), 0.55, (z0 + z1) / 2), (0.06, 0.7, z1 - z0), hexc("#dfe3e6"))]
    z = z0 + 0.5
    while z < z1:
        parts.append(box("Barrier Foot", (side * (ROAD_HALF + 0.2), 0.1, z), (0.5, 0.2, 0.08), hexc("#9aa0a6")))
        z += 4.0
    return group("Crowd Barrier", parts)


def flag(x, z, color):
    return group("Flag", [cyl("Mast", (x, 3.0, z), 0.05, 6.0, rgb(0.85, 0.85, 0.85), segments=6),
                          box("Cloth", (x, 5.3, z + 0.7), (0.04, 0.9, 1.4), color)])


def ramp_start(name):
    t = straight(name, 31, heights=(8, 16))
    for side in (-1, 1):
        t["children"].append(crowd_barrier(side, -HALF + 1, HALF - 1))
        for i, z in enumerate((-12.0, 0.0, 12.0)):
            t["children"].append(flag(side * (ROAD_HALF + 0.8), z, hexc("#f2c230") if i % 2 else hexc("#d6332b")))
    for i in range(3):
        z = 4.0 + i * 5.0
        t["children"].append(box("Chevron", (0, 0.006, z), (4.6, 0.01, 0.5), hexc("#f2c230"), rot=(0, 0, 0)))
    return t


def mega_ramp(name):
    """The mega ramp: a launch deck running out over the canal. The runner leaves its end into the
    glide (a jump whenever the ground falls away under a runner on the mega ramp), so the deck
    stays level with the street: the glide then settles at the height of the sky coins. Its
    surface is tagged "MegaRamp" on the ramp layer."""
    rng = random.Random(41)
    lip = 10.0
    orange, red = hexc("#f07a22"), hexc("#d6332b")
    ground_parts = [road(-HALF, -4.0),
                    sloped("Launch Deck", -4.0, 0.0, lip, 0.0, ROAD_HALF, orange, RAMP, "MegaRamp", thickness=0.4),
                    water(-4.0, HALF, y=-8.0, half_width=40.0, name="Canal")]
    structure = []
    for i in range(5):
        z = -3.0 + i * 2.8
        structure.append(box("Chevron %d" % i, (0, 0.005, z), (ROAD_HALF * 2, 0.01, 0.7), rgb(0.1, 0.1, 0.1)))
    for side in (-1, 1):
        x = side * (ROAD_HALF + 0.2)
        structure += [box("Guard", (x, 0.6, (lip - 4.0) / 2), (0.3, 1.2, lip + 4.0), red),
                      box("Guard Stripe", (x, 0.9, (lip - 4.0) / 2), (0.32, 0.2, lip + 4.0), rgb(1, 1, 1)),
                      box("Quay", (side * 21.0, -4.0, -2.0), (36.0, 8.0, 4.0), CONCRETE),
                      box("Far Quay", (side * 20.0, -4.0, HALF - 1.5), (40.0, 8.0, 3.0), CONCRETE),
                      flag(side * (ROAD_HALF + 0.6), lip - 1.0, hexc("#f2c230"))]
        for z in (-1.0, 4.0, lip - 0.5):
            structure.append(box("Trestle", (side * (ROAD_HALF - 0.4), -4.0, z), (0.4, 8.0, 0.4), rgb(0.3, 0.3, 0.32)))
    structure += [box("Under Deck", (0, -1.0, (lip - 4.0) / 2), (ROAD_HALF * 2, 1.6, lip + 4.0), rgb(0.3, 0.3, 0.32)),
                  box("Gantry Beam", (0, 6.0, lip - 1.0), (ROAD_HALF * 2 + 1.6, 0.5, 0.4), rgb(0.2, 0.2, 0.22)),
                  box("Gantry Banner", (0, 5.4, lip - 1.1), (4.6, 0.9, 0.1), hexc("#2f6fd0"))]
    for side in (-1, 1):
        structure.append(box("Gantry Post", (side * (ROAD_HALF + 0.8), 3.0, lip - 1.0), (0.3, 6.0, 0.3),
                             rgb(0.2, 0.2, 0.22)))
    sides = [city_side(-1, rng, -HALF, -4.0, heights=(8, 16)), city_side(1, rng, -HALF, -4.0, heights=(8, 16))]
    return tile(name, group("Ground", ground_parts), group("Ramp Structure", structure), *sides)


def half_pipe_panels(z0, z1, scale, prefix=""):
    """The U of a half pipe from z0 to z1; scale 0 flattens it to the road."""
    steps = [(0.9, 0.0), (1.8, 0.25), (2.5, 0.75), (3.0, 1.5), (3.3, 2.3)]
    parts = [ground(prefix + "Floor", z0, z1, hexc("#c9b48a"), half_width=0.9)]
    for side in (-1, 1):
        for i in range(len(steps) - 1):
            (xa, ya), (xb, yb) = steps[i], steps[i + 1]
            parts.append(banked("%sWall %d" % (prefix, i), side * xa, ya * scale, side * xb, yb * scale, z0, z1,
                                hexc("#c9b48a") if i % 2 == 0 else hexc("#bba57a")))
        parts.append(box(prefix + "Coping", (side * 3.35, 2.3 * scale + 0.05, (z0 + z1) / 2), (0.14, 0.14, z1 - z0),
                         rgb(0.7, 0.72, 0.76)))
    return parts


def skate_walls(rng, z0=-HALF, z1=HALF):
    parts = []
    for side in (-1, 1):
        parts.append(box("Deck", (side * 5.0, 1.0, (z0 + z1) / 2), (3.4, 2.6, z1 - z0), CONCRETE))
        colours = (hexc("#e2762b"), hexc("#2f6fd0"), hexc("#8a3fd1"), hexc("#3fbf5a"))
        z = z0 + 2.0
        while z < z1 - 3:
            parts.append(box("Graffiti", (side * 6.75, 3.5, z + 1.5), (0.1, 1.6, 2.6), rng.choice(colours)))
            z += 6.0
        parts.append(box("Back Wall", (side * 6.8, 2.5, (z0 + z1) / 2), (0.3, 5.0, z1 - z0), hexc("#9a948a")))
        for i in range(3):
            parts.append(tree("Tree", side * rng.uniform(9, 14), z0 + (i + 0.5) * (z1 - z0) / 3, rng, size=1.3))
    parts.append(box("Grass", (0, -0.3, (z0 + z1) / 2), (60.0, 0.4, z1 - z0), LAWN))
    return parts


def half_pipe(name, end):
    rng = random.Random(51 if end else 50)
    if not end:
        return tile(name, group("Ground", half_pipe_panels(-HALF, HALF, 1.0)), group("Skate Park", skate_walls(rng)))
    parts = []
    for i, scale in enumerate((0.75, 0.45, 0.2)):
        z0 = -HALF + i * 8.0
        parts += half_pipe_panels(z0, z0 + 8.0, scale, "Part %d " % i)
    parts.append(road(-HALF + 24.0, HALF))
    return tile(name, group("Ground", parts), group("Skate Park", skate_walls(rng, -HALF, 4.0)),
                city_side(-1, rng, 4.0, HALF, heights=(8, 14)), city_side(1, rng, 4.0, HALF, heights=(8, 14)))


def tunnel(name, start):
    rng = random.Random(61 if start else 60)
    parts = [group("Ground", [road()])]
    if start:
        parts += [city_side(-1, rng, -HALF, -1.0, heights=(8, 14)), city_side(1, rng, -HALF, -1.0, heights=(8, 14)),
                  portal(0.0, hexc("#8c7f6e"), 10.0, mound=hexc("#5c9e3f")), tunnel_shell(0.5, HALF)]
    else:
        parts.append(tunnel_shell(-HALF, HALF))
    return tile(name, *parts)


def underpass_shell(z0, z1):
    """The street under the railway: walls, a deck overhead and the railway on it."""
    parts = [walls(z0, z1, 3.6, CONCRETE), roof_slab(z0, z1, 3.6, DARK_CONCRETE, half_width=ROAD_HALF + 1.3)]
    for x in (-0.8, 0.8):
        parts.append(box("Track", (x, 4.72, (z0 + z1) / 2), (0.1, 0.12, z1 - z0), rgb(0.55, 0.55, 0.58)))
    z = z0 + 0.5
    while z < z1:
        parts.append(box("Sleeper", (0, 4.64, z), (2.4, 0.08, 0.3), hexc("#5a4030")))
        z += 1.5
    parts.append(box("Lamp Strip", (0, 3.55, (z0 + z1) / 2), (0.3, 0.06, z1 - z0 - 1.0), rgb(1.0, 0.93, 0.7)))
    return group("Underpass", parts)


def underpass(name, part):
    rng = random.Random({"start": 71, "end": 72, "mid": 73}[part])
    parts = [group("Ground", [road()])]
    if part == "mid":
        parts.append(underpass_shell(-HALF, HALF))
    elif part == "start":
        parts += [city_side(-1, rng, -HALF, 0.0, heights=(8, 16)), city_side(1, rng, -HALF, 0.0, heights=(8, 16)),
                  portal(0.0, hexc("#7a7d82"), 5.0), underpass_shell(0.5, HALF)]
    else:
        exit_face = portal(-0.5, hexc("#7a7d82"), 5.0)
        parts += [underpass_shell(-HALF, -0.5), exit_face,
                  city_side(-1, rng, 0.0, HALF, heights=(8, 16)), city_side(1, rng, 0.0, HALF, heights=(8, 16))]
    return tile(name, *parts)


def city_tiles():
    base = "Env/NewYork/"
    return {
        "Env/Start/ZIZ_Tile_Start": start_tile("ZIZ_Tile_Start", False),
        "Env/Start/ZIZ_Tile_Start_First": start_tile("ZIZ_Tile_Start_First", True),
        base + "ZIZ_Tile_Straight": straight("ZIZ_Tile_Straight", 1),
        base + "ZIZ_Tile_Straight_2": straight("ZIZ_Tile_Straight_2", 2, heights=(10, 22)),
        base + "ZIZ_Tile_Straight_3": straight("ZIZ_Tile_Straight_3", 3, heights=(6, 14),
                                               palette=["brick", "terra", "sand", "cream"]),
        base + "ZIZ_Tile_Crossroad": crossroad("ZIZ_Tile_Crossroad"),
        base + "ZIZ_Tile_Straight_1_For_Glider": glider_street("ZIZ_Tile_Straight_1_For_Glider", 11),
        base + "ZIZ_Tile_Straight_2_For_Glider": glider_street("ZIZ_Tile_Straight_2_For_Glider", 12),
        base + "ZIZ_Tile_Straight_3_For_Glider": glider_street("ZIZ_Tile_Straight_3_For_Glider", 13),
        base + "ZIZ_Tile_Hill": hill("ZIZ_Tile_Hill"),
        base + "ZIZ_Tile_Ramp_Start": ramp_start("ZIZ_Tile_Ramp_Start"),
        base + "ZIZ_Tile_Ramp": mega_ramp("ZIZ_Tile_Ramp"),
        base + "ZIZ_Tile_Halfpipe": half_pipe("ZIZ_Tile_Halfpipe", False),
        base + "ZIZ_Tile_HalfpipeEnd": half_pipe("ZIZ_Tile_HalfpipeEnd", True),
        base + "Tunnel/ZIZ_Tile_Tunnel_Start_1": tunnel("ZIZ_Tile_Tunnel_Start_1", True),
        base + "Tunnel/ZIZ_Tile_Tunnel_1": tunnel("ZIZ_Tile_Tunnel_1", False),
        base + "Underpass/ZIZ_Tile_Underpass_City_Start": underpass("ZIZ_Tile_Underpass_City_Start", "start"),
        base + "Underpass/ZIZ_Tile_Underpass_City_End": underpass("ZIZ_Tile_Underpass_City_End", "end"),
        base + "Underpass/ZIZ_Tile_Underpass": underpass("ZIZ_Tile_Underpass", "mid"),
    }
