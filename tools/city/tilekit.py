"""Pieces several tile sets share: water the runner drowns in, bridge decks by lane, railings,
tunnel and underpass shells, park lawns, hedges, gates and the banked panels of the half pipe."""

import math

from kit import HALF, ROAD_HALF, WALKABLE, box, cyl, group, hexc, node, renderer, rgb, solid_box
from streets import ground, tree
from textures import TEXTURES

WATER = hexc("#2f6f9f")
DECK = rgb(0.42, 0.42, 0.44)
GIRDER = hexc("#6d3b2a")
STEEL = hexc("#8a4b34")
CONCRETE = rgb(0.6, 0.6, 0.58)
DARK_CONCRETE = rgb(0.38, 0.38, 0.4)
LAWN = hexc("#5c9e3f")
KERB = rgb(0.7, 0.69, 0.66)
HEDGE = hexc("#2f6b30")
LANE_SPANS = {"L": (-ROAD_HALF, -0.75), "M": (-0.75, 0.75), "R": (0.75, ROAD_HALF)}


def water(z0=-HALF, z1=HALF, y=-4.0, half_width=60.0, name="Water"):
    """Water: ground tagged "Water" (a runner that lands in it drowns)."""
    return solid_box(name, (0, y - 0.5, (z0 + z1) / 2), (2 * half_width, 1.0, z1 - z0), WATER, WALKABLE, "Water")


def deck_spans(lanes):
    """The x spans of a deck that carries the given lanes ("LMR", "LR", ...), merged."""
    spans = []
    for lane in "LMR":
        if lane not in lanes:
            continue
        lo, hi = LANE_SPANS[lane]
        if spans and abs(spans[-1][1] - lo) < 1e-6:
            spans[-1] = (spans[-1][0], hi)
        else:
            spans.append((lo, hi))
    return spans


def deck(lanes, z0=-HALF, z1=HALF, kind="bridge"):
    """Bridge decks under the given lanes, each walkable, with girders beneath."""
    parts = []
    for i, (lo, hi) in enumerate(deck_spans(lanes)):
        width, cx = hi - lo, (lo + hi) / 2
        tex = TEXTURES.road(kind) if lanes == "LMR" else TEXTURES.road("lane")
        d = solid_box("Deck %d" % i, (cx, -0.2, (z0 + z1) / 2), (width, 0.4, z1 - z0), rgb(1, 1, 1), WALKABLE)
        d["components"][0]["texture"] = tex
        parts.append(d)
        parts.append(box("Girder %d" % i, (cx, -0.8, (z0 + z1) / 2), (width * 0.8, 0.8, z1 - z0), GIRDER))
    return parts


def railing(side, z0=-HALF, z1=HALF, x=ROAD_HALF + 0.1, color=STEEL, y=0.0):
    x = side * x
    parts = [box("Rail Top", (x, y + 1.0, (z0 + z1) / 2), (0.1, 0.1, z1 - z0), color),
             box("Rail Mid", (x, y + 0.55, (z0 + z1) / 2), (0.06, 0.06, z1 - z0), color),
             box("Kerb", (x, y + 0.1, (z0 + z1) / 2), (0.3, 0.2, z1 - z0), CONCRETE)]
    z = z0 + 1.0
    while z < z1:
        parts.append(box("Baluster", (x, y + 0.5, z), (0.08, 1.0, 0.08), color))
        z += 2.5
    return group("Railing", parts)


def walls(z0, z1, height, color=CONCRETE, x=ROAD_HALF + 0.35, tag="Wall"):
    """Side walls beyond the lanes, with a walkway along their foot; the runner only meets them
    off the road, where they stop it."""
    zc, length = (z0 + z1) / 2, z1 - z0
    return group("Walls", [solid_box("Wall L", (-x - 0.3, height / 2, zc), (0.6, height, length), color, 0),
                           solid_box("Wall R", (x + 0.3, height / 2, zc), (0.6, height, length), color, 0),
                           box("Walkway L", (-(ROAD_HALF + x) / 2, -0.1, zc), (x - ROAD_HALF + 0.02, 0.5, length), KERB),
                           box("Walkway R", ((ROAD_HALF + x) / 2, -0.1, zc), (x - ROAD_HALF + 0.02, 0.5, length), KERB)],
                 tag=tag)


def roof_slab(z0, z1, y, color=DARK_CONCRETE, half_width=ROAD_HALF + 1.0, thickness=1.0):
    return box("Ceiling", (0, y + thickness / 2, (z0 + z1) / 2), (2 * half_width, thickness, z1 - z0), color)


def tunnel_shell(z0, z1, color=hexc("#5d5a55"), lights=True):
    """An arched tunnel over the road: walls, a vault of flat panels and a strip of lamps."""
    zc, length = (z0 + z1) / 2, z1 - z0
    parts = [walls(z0, z1, 3.6, color)]
    radius, segs = 3.9, 6
    for i in range(segs):
        a0 = math.pi * i / segs
        a1 = math.pi * (i + 1) / segs
        xa, ya = radius * math.cos(a0), 3.0 + 1.6 * math.sin(a0)
        xb, yb = radius * math.cos(a1), 3.0 + 1.6 * math.sin(a1)
        cx, cy = (xa + xb) / 2, (ya + yb) / 2
        roll = math.degrees(math.atan2(yb - ya, xb - xa))
        parts.append(box("Vault %d" % i, (cx, cy + 0.3, zc), (math.hypot(xb - xa, yb - ya) + 0.05, 0.6, length),
                         color, rot=(0, 0, roll)))
    if lights:
        z = z0 + 2.0
        while z < z1:
            parts.append(box("Tunnel Lamp", (0, 4.45, z), (0.8, 0.08, 1.2), rgb(1.0, 0.93, 0.7)))
            z += 6.0
    return group("Tunnel", parts)


def portal(z, face_color=hexc("#8c7f6e"), height=9.0, mound=None):
    """The face a tunnel or underpass opens in, at z, seen from -z; an optional grassy mound over it."""
    parts = [box("Face L", (-8.0, height / 2, z), (9.0, height, 1.0), face_color),
             box("Face R", (8.0, height / 2, z), (9.0, height, 1.0), face_color),
             box("Lintel", (0, 4.8 + (height - 4.8) / 2, z), (7.0, height - 4.8, 1.0), face_color),
             box("Arch Trim", (0, 4.9, z - 0.52), (7.2, 0.3, 0.1), rgb(0.9, 0.85, 0.7))]
    if mound:
        parts.append(node("Mound", (0, height + 2.0, z + 10.0), scale=(1.0, 0.45, 1.0),
                          comps=[renderer("sphere", mound, radius=14.0, segments=10)]))
    return group("Portal", parts)


def lawn(side, z0=-HALF, z1=HALF, x0=ROAD_HALF, x1=40.0, color=LAWN, y=0.0):
    return box("Lawn", (side * (x0 + x1) / 2, y - 0.25, (z0 + z1) / 2), (x1 - x0, 0.5, z1 - z0), color)


def park_lamp(side, z, x=ROAD_HALF + 0.6):
    x = side * x
    return group("Park Lamp", [cyl("Post", (x, 1.4, z), 0.06, 2.8, rgb(0.1, 0.12, 0.12), segments=6),
                               box("Lantern", (x, 2.95, z), (0.3, 0.4, 0.3), rgb(1.0, 0.92, 0.62)),
                               box("Hood", (x, 3.2, z), (0.42, 0.1, 0.42), rgb(0.1, 0.12, 0.12))])


def park_side(side, rng, z0=-HALF, z1=HALF, trees=5, hedge=True):
    """A park beside the path: lawn, a low hedge, trees at random and lamps."""
    parts = [lawn(side, z0, z1)]
    if hedge:
        parts.append(box("Hedge", (side * (ROAD_HALF + 0.35), 0.3, (z0 + z1) / 2), (0.5, 0.6, z1 - z0 - 0.5), HEDGE))
    for i in range(trees):
        z = z0 + (i + rng.uniform(0.2, 0.8)) * (z1 - z0) / trees
        parts.append(tree("Tree %d" % i, side * rng.uniform(5.0, 13.0), z, rng, size=rng.uniform(1.1, 1.6)))
    z = z0 + 5.0
    while z < z1 - 1:
        parts.append(park_lamp(side, z))
        z += 14.0
    return group("Left Park" if side < 0 else "Right Park", parts)


def path_ground(kind, z0=-HALF, z1=HALF):
    return ground("Path", z0, z1, rgb(1, 1, 1), TEXTURES.path(kind))


def gate(z, stone=hexc("#a89a84"), iron=rgb(0.12, 0.13, 0.12)):
    """The park gate across the road at z: stone pillars beyond the lanes, an iron arch above."""
    parts = []
    for x in (-3.6, 3.6):
        parts += [box("Pillar", (x, 2.2, z), (0.9, 4.4, 0.9), stone),
                  box("Pillar Cap", (x, 4.5, z), (1.1, 0.25, 1.1), stone),
                  ball_lamp(x, 4.8, z)]
    parts += [box("Arch", (0, 5.6, z), (7.2, 0.25, 0.15), iron),
              box("Sign", (0, 5.0, z), (3.0, 0.7, 0.1), hexc("#2f5a3a")),
              box("Sign Trim", (0, 5.0, z - 0.06), (2.8, 0.5, 0.02), hexc("#e8d9a0"))]
    for x in (-5.5, -7.5, 5.5, 7.5):
        parts.append(box("Railing", (x, 0.9, z), (2.0, 1.8, 0.08), iron))
    return group("Gate", parts)


def ball_lamp(x, y, z):
    return node("Lamp", (x, y, z), comps=[renderer("sphere", rgb(1.0, 0.93, 0.7), radius=0.22, segments=6)])


def banked(name, x0, y0, x1, y1, z0, z1, color, layer=WALKABLE, thickness=0.3):
    """A panel whose top runs across from (x0, y0) to (x1, y1), from z0 to z1: half-pipe walls."""
    dx, dy = x1 - x0, y1 - y0
    roll = math.degrees(math.atan2(dy, dx))
    r = math.radians(roll)
    up = (-math.sin(r), math.cos(r))
    center = ((x0 + x1) / 2 - up[0] * thickness / 2, (y0 + y1) / 2 - up[1] * thickness / 2, (z0 + z1) / 2)
    size = (math.hypot(dx, dy), thickness, z1 - z0)
    if layer is None:
        return box(name, center, size, color, rot=(0, 0, roll))
    return solid_box(name, center, size, color, layer, rot=(0, 0, roll))
