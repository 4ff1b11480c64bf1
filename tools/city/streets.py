"""Street furniture and the ground of a city cell: the road the runner stands on, sidewalks,
building rows of varied heights and colours, lamps, trees and the small things on a pavement."""

import math

from kit import (HALF, ROAD_HALF, WALKABLE, box, cyl, ball, group, hexc, node, renderer, rgb, solid_box)
from textures import TEXTURES

SIDEWALK = rgb(0.66, 0.65, 0.62)
KERB = rgb(0.78, 0.77, 0.74)
ROOF = rgb(0.33, 0.32, 0.33)
POLE = rgb(0.16, 0.2, 0.2)
LAMP = rgb(1.0, 0.92, 0.62)
TRUNK = hexc("#6b4a2f")
LEAVES = (hexc("#3f8f3a"), hexc("#4da146"), hexc("#2f7a3a"))

# Facade colours by name: brick, sandstone, cream, slate, teal, terracotta, ochre, pale blue.
WALLS = {
    "brick": hexc("#a4533f"), "sand": hexc("#d2b48a"), "cream": hexc("#e8ddc6"), "slate": hexc("#7d8794"),
    "teal": hexc("#4f8c8a"), "terra": hexc("#c26d4a"), "ochre": hexc("#d9a441"), "blue": hexc("#8fb2cc"),
}
STYLES = ("windows", "windows", "office", "tower")


def ground(name, z0, z1, color, texture=None, half_width=ROAD_HALF, tag=None, y=0.0, thickness=0.5):
    """A flat running surface, top at height y, walkable: its box is its own collider."""
    length = z1 - z0
    n = solid_box(name, (0, y - thickness / 2, (z0 + z1) / 2), (2 * half_width, thickness, length), color,
                  WALKABLE, tag)
    if texture:
        n["components"][0]["texture"] = texture
    return n


def road(z0=-HALF, z1=HALF, kind="city", y=0.0):
    return ground("Road", z0, z1, rgb(1, 1, 1), TEXTURES.road(kind), y=y)


def sloped(name, z0, y0, z1, y1, half_width, color, layer, tag=None, thickness=0.5, texture=None, x=0.0):
    """A box whose top runs straight from (z0, y0) to (z1, y1): hills, ramps, rails going up."""
    dz, dy = z1 - z0, y1 - y0
    length = math.hypot(dz, dy)
    pitch = -math.degrees(math.atan2(dy, dz))
    nx = math.radians(pitch)
    # The box's local up after the pitch, to sink its centre by half its thickness.
    up = (0.0, math.cos(nx), math.sin(nx))
    center = (x, (y0 + y1) / 2 - up[1] * thickness / 2, (z0 + z1) / 2 - up[2] * thickness / 2)
    comps = [renderer("box", color, size=(2 * half_width, thickness, length))]
    if texture:
        comps[0]["texture"] = texture
    if layer is not None:
        comps.append({"type": "BoxCollider", "size": [round(2 * half_width, 4), thickness, round(length, 4)]})
    return node(name, center, (pitch, 0, 0), tag=tag, layer=layer if layer is not None else 0, comps=comps)


def sidewalk(side, z0=-HALF, z1=HALF, width=2.6, y=0.0):
    x = side * (ROAD_HALF + width / 2)
    return box("Sidewalk", (x, y - 0.2, (z0 + z1) / 2), (width, 0.7, z1 - z0), SIDEWALK)


def block(name, x0, x1, z0, z1, height, wall, style, rng, base=0.0, details=True):
    """An axis-aligned building over [x0, x1] x [z0, z1], standing on `base`."""
    width = max(x1 - x0, z1 - z0)
    floors = max(2, int(round(height / 3.0)))
    cols = max(2, int(round(width / 2.2)))
    tex = TEXTURES.facade(wall, WALLS[wall], cols, floors, style)
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    sx, sz = x1 - x0, z1 - z0
    parts = [box("Walls", (cx, base + height / 2, cz), (sx, height, sz), rgb(1, 1, 1), texture=tex),
             box("Roof", (cx, base + height + 0.15, cz), (sx + 0.2, 0.3, sz + 0.2), ROOF)]
    extra = rng.random() if details else 1.0
    if extra < 0.25 and min(sx, sz) >= 4:
        parts.append(water_tower(cx + rng.uniform(-1, 1), base + height + 0.3, cz + rng.uniform(-1, 1)))
    elif extra < 0.55:
        parts.append(box("Roof Unit", (cx + rng.uniform(-sx / 4, sx / 4), base + height + 0.75,
                                        cz + rng.uniform(-sz / 4, sz / 4)), (1.4, 0.9, 1.8), rgb(0.6, 0.62, 0.64)))
    return group(name, parts)


def building(name, side, z0, z1, height, depth, wall, style, rng, x_face=None, base=0.0):
    """A building whose street face stands at |x| = x_face, from z0 to z1."""
    x_face = x_face if x_face is not None else ROAD_HALF + 2.6
    xs = sorted((side * x_face, side * (x_face + depth)))
    return block(name, xs[0], xs[1], z0, z1, height, wall, style, rng, base)


def water_tower(x, y, z):
    wood = hexc("#8a5a3b")
    return group("Water Tower", [
        cyl("Tank", (x, y + 2.1, z), 0.9, 1.8, wood, segments=8),
        cyl("Cap", (x, y + 3.3, z), 1.0, 0.6, hexc("#5a3b28"), segments=8),
        box("Legs", (x, y + 0.6, z), (1.3, 1.2, 1.3), rgb(0.2, 0.2, 0.22)),
    ])


def building_row(side, rng, z0=-HALF, z1=HALF, heights=(7, 22), palette=None, x_face=None, base=0.0,
                 depth=(7, 10)):
    """Buildings edge to edge from z0 to z1, each of its own height and colour; base is a height
    or a function of z giving the ground under a building's low end."""
    palette = palette or list(WALLS)
    out, z, i = [], z0, 0
    while z < z1 - 0.01:
        width = rng.choice((5.0, 6.0, 7.0, 8.0, 10.0))
        if z1 - (z + width) < 4.0:
            width = z1 - z
        height = rng.uniform(*heights)
        wall = rng.choice(palette)
        setback = rng.choice((0.0, 0.0, 0.3, 0.6))
        face = (x_face if x_face is not None else ROAD_HALF + 2.6) + setback
        under = base(z + width) if callable(base) else base
        drop = (base(z) - under) if callable(base) else 0.0
        out.append(building("Building %d" % i, side, z, z + width, height + drop, rng.uniform(*depth), wall,
                            rng.choice(STYLES), rng, face, under))
        z += width
        i += 1
    return out


def lamp(side, z, y=0.0, x=None):
    x = side * (ROAD_HALF + 0.45) if x is None else x
    return group("Street Lamp", [
        cyl("Pole", (x, y + 1.7, z), 0.07, 3.4, POLE, segments=6),
        box("Head", (x - side * 0.45, y + 3.38, z), (1.0, 0.14, 0.3), POLE),
        box("Light", (x - side * 0.75, y + 3.28, z), (0.36, 0.06, 0.22), LAMP),
    ])


def tree(name, x, z, rng, y=0.0, size=1.0):
    leaves = rng.choice(LEAVES)
    h = rng.uniform(2.2, 3.0) * size
    return group(name, [
        cyl("Trunk", (x, y + h / 2, z), 0.12 * size, h, TRUNK, segments=6),
        ball("Crown", (x, y + h + 0.5 * size, z), 1.0 * size, leaves, segments=7,
             scale=(1.0, rng.uniform(0.85, 1.15), 1.0)),
    ])


def hydrant(side, z):
    x = side * (ROAD_HALF + 0.5)
    return group("Hydrant", [cyl("Body", (x, 0.3, z), 0.13, 0.6, hexc("#c8302a"), segments=6),
                             ball("Top", (x, 0.62, z), 0.14, hexc("#c8302a"), segments=6)])


def bench(side, z, y=0.0):
    x = side * (ROAD_HALF + 1.9)
    wood = hexc("#8c6239")
    return group("Bench", [box("Seat", (x, y + 0.45, z), (0.5, 0.08, 1.6), wood),
                           box("Back", (x + side * 0.25, y + 0.75, z), (0.08, 0.5, 1.6), wood),
                           box("Legs", (x, y + 0.2, z), (0.4, 0.4, 1.3), POLE)])


def bus_stop(side, z):
    x = side * (ROAD_HALF + 1.4)
    glass = rgb(0.7, 0.85, 0.95)
    return group("Bus Stop", [
        box("Roof", (x, 2.4, z), (1.4, 0.1, 3.2), hexc("#2d5f8a")),
        box("Back", (x + side * 0.65, 1.25, z), (0.06, 2.2, 3.0), glass),
        box("Sign", (x - side * 0.5, 2.0, z + 1.7), (0.08, 0.5, 0.5), hexc("#f2c230")),
        box("Post", (x - side * 0.5, 1.1, z + 1.7), (0.06, 2.2, 0.06), POLE),
    ])


def traffic_light(side, z, facing=1):
    x = side * (ROAD_HALF + 0.4)
    return group("Traffic Light", [
        cyl("Pole", (x, 1.6, z), 0.07, 3.2, POLE, segments=6),
        box("Box", (x, 2.9, z - facing * 0.12), (0.3, 0.8, 0.2), rgb(0.12, 0.12, 0.12)),
        box("Red", (x, 3.15, z - facing * 0.23), (0.16, 0.16, 0.03), rgb(0.9, 0.15, 0.1)),
        box("Green", (x, 2.65, z - facing * 0.23), (0.16, 0.16, 0.03), rgb(0.2, 0.85, 0.3)),
    ])


def city_side(side, rng, z0=-HALF, z1=HALF, heights=(7, 22), lamps=True, extras=True, palette=None):
    """One side of a city street: sidewalk, a row of buildings, lamps and a few small things."""
    parts = [sidewalk(side, z0, z1)] + building_row(side, rng, z0, z1, heights, palette)
    if z1 - z0 < 12:
        lamps = extras = False
    if lamps:
        z = z0 + rng.uniform(3, 6)
        while z < z1 - 2:
            parts.append(lamp(side, z))
            z += 13.0
    if extras:
        pick = rng.random()
        zz = rng.uniform(z0 + 4, z1 - 4)
        if pick < 0.3:
            parts.append(bus_stop(side, zz))
        elif pick < 0.6:
            parts.append(tree("Tree", side * (ROAD_HALF + 1.6), zz, rng, size=0.8))
            parts.append(tree("Tree", side * (ROAD_HALF + 1.6), zz + 6 if zz + 6 < z1 - 2 else zz - 6, rng,
                              size=0.8))
        else:
            parts.append(hydrant(side, zz))
            parts.append(bench(side, zz + 3 if zz + 3 < z1 - 1 else zz - 3))
    return group("Left Side" if side < 0 else "Right Side", parts)
