"""The street obstacles other than vehicles and rails: things to jump, to duck under, to dodge,
the pipes to slide through, the ramps and the spring. Each stands centred on its origin on the
running surface, no wider than its lane (collider 1.3 wide), as long along z as the level
content assumes."""

from kit import RAMP, SLIDABLE, SPRING, box, cyl, group, hexc, node, rgb
import parts
from parts import (HIT_DUCK, HIT_JUMP, HIT_LARGE, HIT_SIGN, HIT_WOOD, body_collider, obstacle,
                   stripes)
from streets import sloped
from vehicles import ROOF

RED, WHITE = hexc("#d8322b"), hexc("#f4f1ea")
YELLOW, BLACK = hexc("#f2c230"), rgb(0.1, 0.1, 0.1)
ORANGE, CONCRETE = hexc("#f07a22"), rgb(0.62, 0.62, 0.6)
METAL, WOOD = rgb(0.55, 0.57, 0.6), hexc("#9a6b3e")
W = 1.3  # collider width: one lane


def arrow_head(y, z, direction, color=YELLOW):
    """A flat arrow head of stacked bars narrowing toward `direction` (1 up, -1 down)."""
    return [box("Arrow Head %d" % i, (0, y + direction * i * 0.06, z), (0.42 - i * 0.13, 0.06, 0.02), color)
            for i in range(4)]


def bollard():
    parts = []
    for x in (-0.42, 0.0, 0.42):
        parts += [cyl("Post", (x, 0.3, 0), 0.1, 0.6, YELLOW, segments=8),
                  cyl("Band", (x, 0.42, 0), 0.105, 0.1, BLACK, segments=8),
                  cyl("Cap", (x, 0.62, 0), 0.11, 0.05, BLACK, segments=8)]
    parts.append(box("Chain", (0, 0.5, 0), (0.84, 0.04, 0.04), rgb(0.3, 0.3, 0.32)))
    return obstacle("SceneryBollard", parts, [body_collider((W, 0.62, 0.4))], HIT_JUMP, HIT_WOOD)


def pipe(name, length):
    """A concrete pipe lying along the lane: slid through, or run over its top. The mouth has a
    no-jump zone: a jump there would meet the rim in the air."""
    r = 0.75
    model = [cyl("Pipe", (0, r, 0), r, length, CONCRETE, rot=(90, 0, 0), segments=12),
             cyl("Mouth", (0, r, -length / 2 - 0.01), r - 0.12, 0.02, rgb(0.08, 0.08, 0.09), rot=(90, 0, 0),
                 segments=12),
             cyl("Far Mouth", (0, r, length / 2 + 0.01), r - 0.12, 0.02, rgb(0.08, 0.08, 0.09), rot=(90, 0, 0),
                 segments=12),
             cyl("Rim", (0, r, -length / 2 + 0.12), r + 0.04, 0.24, rgb(0.5, 0.5, 0.49), rot=(90, 0, 0),
                 segments=12)]
    for z in (-length / 2 + 0.6, length / 2 - 0.6):
        model.append(box("Chock", (0, 0.12, z), (1.5, 0.24, 0.4), WOOD))
    zone = node("No Jump Zone", (0, 0, -length / 2 - 1.2), comps=[{"type": "NoJumpZone", "Radius": 1.2}])
    return obstacle(name, model, [body_collider((W, 2 * r, length), SLIDABLE)], HIT_DUCK, HIT_WOOD,
                    tag="Pipe", extra=[zone] if parts.WITH_BEHAVIOURS else [])


def pipe_chock():
    model = [cyl("Pipe", (0, 0.34, 0), 0.3, 1.36, CONCRETE, rot=(0, 0, 90), segments=10),
             cyl("End L", (-0.69, 0.34, 0), 0.22, 0.02, rgb(0.1, 0.1, 0.1), rot=(0, 0, 90), segments=10),
             cyl("End R", (0.69, 0.34, 0), 0.22, 0.02, rgb(0.1, 0.1, 0.1), rot=(0, 0, 90), segments=10)]
    for z in (-0.36, 0.36):
        model.append(box("Chock", (0, 0.09, z), (1.3, 0.18, 0.22), WOOD))
    return obstacle("SceneryPipeChock", model, [body_collider((W, 0.64, 1.3))], HIT_JUMP, HIT_WOOD)


def ramp(name, height, length=3.0):
    """A ramp up to `height` at its far end: tagged "Ramp" on the ramp layer, so the runner rides
    up it and leaves it with a jump. The tall one meets a bus roof standing right behind it."""
    z0, z1 = -length / 2, length / 2
    deck = sloped("Deck", z0, 0.0, z1, height, 0.68, hexc("#f0a030"), RAMP, "Ramp", thickness=0.12)
    colliders = [deck]
    stripe_parts = []
    for i in range(3):
        t = (i + 0.5) / 3.0
        stripe_parts.append(sloped("Stripe %d" % i, z0 + length * (t - 0.06), height * (t - 0.06) + 0.005,
                                   z0 + length * (t + 0.06), height * (t + 0.06) + 0.005, 0.69, BLACK, None,
                                   thickness=0.12))
    model = stripe_parts + [
        box("Back", (0, height / 2, z1 - 0.06), (1.3, height, 0.12), hexc("#b56f20")),
        sloped("Side L", z0, 0.0, z1, height, 0.04, hexc("#8a5518"), None, thickness=height * 0.5, x=-0.64),
        sloped("Side R", z0, 0.0, z1, height, 0.04, hexc("#8a5518"), None, thickness=height * 0.5, x=0.64),
    ]
    return obstacle(name, model, colliders, HIT_LARGE, HIT_WOOD)


def spring_platform():
    model = [box("Base", (0, 0.06, 0), (1.3, 0.12, 1.9), rgb(0.25, 0.25, 0.28))]
    for z in (-0.5, 0.5):
        for i in range(4):
            model.append(cyl("Coil %d" % i, (0, 0.17 + i * 0.07, z), 0.36, 0.04, METAL, segments=10))
    model += [box("Pad", (0, 0.46, 0), (1.0, 0.1, 1.5), RED),
              box("Pad Stripe", (0, 0.515, -0.3), (1.01, 0.02, 0.22), YELLOW),
              box("Pad Stripe", (0, 0.515, 0.3), (1.01, 0.02, 0.22), YELLOW)]
    spring = body_collider((W, 0.5, 2.0), SPRING, "Spring")
    return obstacle("SpringPlatform", model, [spring])


def road_sign():
    model = [box("Base", (0, 0.2, 0), (1.2, 0.4, 0.5), CONCRETE),
             box("Post L", (-0.45, 1.1, 0), (0.08, 1.8, 0.08), METAL),
             box("Post R", (0.45, 1.1, 0), (0.08, 1.8, 0.08), METAL),
             box("Panel", (0, 1.65, -0.05), (1.3, 1.0, 0.06), hexc("#1f6f4a")),
             box("Border", (0, 1.65, -0.09), (1.16, 0.86, 0.02), WHITE),
             box("Face", (0, 1.65, -0.1), (1.08, 0.78, 0.02), hexc("#1f6f4a")),
             box("Arrow", (0, 1.55, -0.12), (0.12, 0.36, 0.02), WHITE)] + arrow_head(1.8, -0.12, 1, WHITE)
    return obstacle("SceneryRoadSign", model, [body_collider((W, 2.15, 0.5))], HIT_LARGE, HIT_SIGN,
                    smashable=True)


def traffic_calming(name, side):
    """A speed table to jump; the side ones reach out of the lane to a kerb island with a sign
    (side -1 toward the left edge, +1 toward the right)."""
    model = [box("Table", (0, 0.2, 0), (1.3, 0.4, 1.4), rgb(0.45, 0.2, 0.18)),
             sloped("Ramp In", -1.0, 0.0, -0.7, 0.4, 0.65, rgb(0.45, 0.2, 0.18), None, thickness=0.2),
             sloped("Ramp Out", 0.7, 0.4, 1.0, 0.0, 0.65, rgb(0.45, 0.2, 0.18), None, thickness=0.2)]
    model += group("Chevrons", stripes("Chevron", (0, 0.41, 0), (1.3, 0.02, 0.4), [WHITE, rgb(0.45, 0.2, 0.18)], 5))["children"]
    if side:
        x = side * 1.05
        model += [box("Island", (x, 0.22, 0), (0.5, 0.44, 1.8), CONCRETE),
                  box("Island Kerb", (x, 0.45, 0), (0.52, 0.04, 1.82), YELLOW),
                  box("Sign Post", (x, 0.9, 0), (0.06, 0.9, 0.06), METAL),
                  cyl("Keep Sign", (x, 1.35, -0.04), 0.2, 0.04, hexc("#1e5bb8"), rot=(90, 0, 0), segments=12),
                  box("Keep Arrow", (x - side * 0.03, 1.35, -0.07), (0.18, 0.06, 0.02), WHITE)]
    return obstacle(name, model, [body_collider((W, 0.45, 2.0))], HIT_JUMP, HIT_WOOD)


def fence():
    model = [box("Post L", (-0.66, 1.0, 0), (0.08, 2.0, 0.12), METAL),
             box("Post R", (0.66, 1.0, 0), (0.08, 2.0, 0.12), METAL),
             box("Hoarding", (0, 1.05, 0), (1.3, 1.7, 0.06), hexc("#2f5a8c")),
             box("Band", (0, 1.6, -0.04), (1.3, 0.2, 0.02), WHITE),
             box("Foot L", (-0.66, 0.06, 0), (0.3, 0.12, 0.5), CONCRETE),
             box("Foot R", (0.66, 0.06, 0), (0.3, 0.12, 0.5), CONCRETE)]
    return obstacle("SceneryFence", model, [body_collider((W, 2.0, 0.3))], HIT_LARGE, HIT_WOOD, smashable=True)


def fence_jump():
    model = group("Plank", stripes("Plank", (0, 0.5, 0), (1.3, 0.28, 0.06), [RED, WHITE], 6))["children"]
    for x in (-0.58, 0.58):
        model += [box("Leg", (x, 0.3, -0.12), (0.06, 0.62, 0.06), METAL, rot=(-12, 0, 0)),
                  box("Leg", (x, 0.3, 0.12), (0.06, 0.62, 0.06), METAL, rot=(12, 0, 0))]
    return obstacle("SceneryFenceJump", model, [body_collider((W, 0.65, 0.3))], HIT_JUMP, HIT_WOOD, smashable=True)


def fence_duck():
    """A bar at head height: the runner slides under it. Its collider reaches the ground on the
    slidable layer, so only a slide gets past."""
    model = [box("Post L", (-0.66, 0.8, 0), (0.1, 1.6, 0.1), WHITE),
             box("Post R", (0.66, 0.8, 0), (0.1, 1.6, 0.1), WHITE),
             box("Foot L", (-0.66, 0.05, 0), (0.36, 0.1, 0.36), rgb(0.2, 0.2, 0.2)),
             box("Foot R", (0.66, 0.05, 0), (0.36, 0.1, 0.36), rgb(0.2, 0.2, 0.2))]
    model += group("Bar", stripes("Bar", (0, 1.12, 0), (1.3, 0.3, 0.08), [RED, WHITE], 6))["children"]
    return obstacle("SceneryFenceDuck", model, [body_collider((W, 1.6, 0.3), SLIDABLE)], HIT_DUCK, HIT_WOOD,
                    smashable=True)


def arrow_duck():
    model = [box("Post L", (-0.7, 0.9, 0), (0.1, 1.8, 0.1), METAL),
             box("Post R", (0.7, 0.9, 0), (0.1, 1.8, 0.1), METAL),
             box("Board", (0, 1.38, 0), (1.4, 0.66, 0.08), BLACK),
             box("Arrow", (0, 1.52, -0.05), (0.14, 0.3, 0.02), YELLOW)] + arrow_head(1.33, -0.05, -1)
    model += group("Edge", stripes("Edge", (0, 1.02, 0), (1.4, 0.08, 0.09), [YELLOW, BLACK], 8))["children"]
    return obstacle("ArrowDuck", model, [body_collider((W, 1.75, 0.3), SLIDABLE)], HIT_DUCK, HIT_SIGN,
                    smashable=True)


def road_works():
    model = [box("Mound", (0, 0.15, 0.3), (1.1, 0.3, 1.6), hexc("#7a5a3a")),
             box("Digger Plate", (0, 0.02, -0.2), (1.2, 0.04, 1.2), rgb(0.35, 0.35, 0.37))]
    for z in (-1.3, 1.3):
        model += group("Barrier", stripes("Barrier", (0, 0.78, z), (1.3, 0.34, 0.06), [RED, WHITE], 5))["children"]
        model += [box("Barrier Leg L", (-0.6, 0.4, z), (0.06, 0.8, 0.3), rgb(0.2, 0.2, 0.2)),
                  box("Barrier Leg R", (0.6, 0.4, z), (0.06, 0.8, 0.3), rgb(0.2, 0.2, 0.2))]
    for x, z in ((-0.45, -0.6), (0.45, -0.6), (0.5, 0.9)):
        model += [cyl("Cone", (x, 0.3, z), 0.14, 0.6, ORANGE, segments=6),
                  cyl("Cone Band", (x, 0.36, z), 0.15, 0.1, WHITE, segments=6)]
    model += [box("Sign", (0, 1.3, -1.34), (0.6, 0.5, 0.03), YELLOW),
              box("Sign Mark", (0, 1.3, -1.36), (0.1, 0.32, 0.02), BLACK),
              cyl("Lamp", (0.55, 1.08, -1.3), 0.07, 0.12, ORANGE, segments=6)]
    return obstacle("SceneryRoadWorks", model, [body_collider((W, 1.2, 3.0))], HIT_LARGE, HIT_WOOD, smashable=True)


def other_obstacles():
    from figures import figures
    out = {
        "SceneryBollard": bollard(), "SceneryPipe": pipe("SceneryPipe", 6.0),
        "SceneryPipeLong": pipe("SceneryPipeLong", 12.0), "SceneryPipeChock": pipe_chock(),
        "SceneryRamp": ramp("SceneryRamp", ROOF), "SceneryRamp2": ramp("SceneryRamp2", 1.2),
        "SpringPlatform": spring_platform(), "SceneryRoadSign": road_sign(),
        "SceneryTrafficCalmingMid": traffic_calming("SceneryTrafficCalmingMid", 0),
        "SceneryTrafficCalmingSide": traffic_calming("SceneryTrafficCalmingSide", -1),
        "SceneryTrafficCalmingSideMirror": traffic_calming("SceneryTrafficCalmingSideMirror", 1),
        "SceneryFence": fence(), "SceneryFenceJump": fence_jump(), "SceneryFenceDuck": fence_duck(),
        "ArrowDuck": arrow_duck(), "SceneryRoadWorks": road_works(),
    }
    out.update(figures())
    return out
