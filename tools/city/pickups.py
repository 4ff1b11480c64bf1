"""What the runner picks up, and what floats above the street: the coin, the power-ups, the
clouds and the sky. Pick-ups are taken by distance, so they carry no colliders; each is centred
on its origin, which the level content puts half a unit above the running surface."""

from kit import ball, box, cyl, group, hexc, node, renderer, rgb

GOLD, GOLD_LIGHT, GOLD_DARK = hexc("#f2b81c"), hexc("#ffd84a"), hexc("#c98a10")


def coin():
    """A gold disc standing upright with a raised rim and a mark on both faces; the coin pool
    spins it about +y, so its edge flashes as it turns."""
    face = (90, 0, 0)  # the disc's axis along z: it faces the runner before it spins
    parts = [cyl("Disc", (0, 0, 0), 0.3, 0.06, GOLD, rot=face, segments=14),
             cyl("Face", (0, 0, 0), 0.23, 0.075, GOLD_LIGHT, rot=face, segments=14),
             box("Mark", (0, 0, 0), (0.13, 0.13, 0.09), GOLD_DARK, rot=(0, 0, 45)),
             box("Mark Shine", (0, 0, 0), (0.06, 0.06, 0.095), GOLD_LIGHT, rot=(0, 0, 45))]
    return group("Coin", [group("Model", parts)])


def magnet():
    red, steel = hexc("#d8322b"), rgb(0.85, 0.86, 0.9)
    parts = [box("Bend", (0, -0.2, 0), (0.56, 0.16, 0.16), red),
             box("Arm L", (-0.2, 0.02, 0), (0.16, 0.36, 0.16), red),
             box("Arm R", (0.2, 0.02, 0), (0.16, 0.36, 0.16), red),
             box("Tip L", (-0.2, 0.26, 0), (0.16, 0.12, 0.16), steel),
             box("Tip R", (0.2, 0.26, 0), (0.16, 0.12, 0.16), steel)]
    return group("Magnet", [group("Model", parts, rot=(0, 0, 20))])


def score_multiplier():
    """A purple star badge with an x2 on it."""
    purple, white = hexc("#8a3fd1"), rgb(1, 1, 1)
    parts = [cyl("Badge", (0, 0, 0), 0.3, 0.08, purple, rot=(90, 0, 0), segments=10),
             cyl("Rim", (0, 0, 0), 0.34, 0.05, hexc("#f2c230"), rot=(90, 0, 0), segments=5),
             box("X 1", (-0.09, 0, -0.05), (0.06, 0.2, 0.02), white, rot=(0, 0, 35)),
             box("X 2", (-0.09, 0, -0.05), (0.06, 0.2, 0.02), white, rot=(0, 0, -35)),
             box("Two Top", (0.1, 0.07, -0.05), (0.12, 0.04, 0.02), white),
             box("Two Mid", (0.1, 0.0, -0.05), (0.04, 0.14, 0.02), white, rot=(0, 0, -45)),
             box("Two Base", (0.1, -0.08, -0.05), (0.13, 0.04, 0.02), white)]
    return group("ScoreMultiplier", [group("Model", parts)])


def mystery_box():
    blue, gold = hexc("#2456b8"), hexc("#f2c230")
    parts = [box("Box", (0, 0, 0), (0.5, 0.5, 0.5), blue),
             box("Band", (0, 0, 0), (0.52, 0.1, 0.52), gold),
             box("Mark Top", (0, 0.1, -0.27), (0.16, 0.05, 0.02), rgb(1, 1, 1)),
             box("Mark Side", (0.07, 0.05, -0.27), (0.05, 0.1, 0.02), rgb(1, 1, 1)),
             box("Mark Stem", (0, -0.03, -0.27), (0.05, 0.08, 0.02), rgb(1, 1, 1)),
             box("Mark Dot", (0, -0.13, -0.27), (0.05, 0.05, 0.02), rgb(1, 1, 1))]
    return group("MysteryBox", [group("Model", parts, rot=(15, 30, 0))])


def double_jump():
    """A pair of winged boots."""
    green, white = hexc("#3fbf5a"), rgb(1, 1, 1)
    parts = []
    for x in (-0.13, 0.13):
        parts += [box("Boot", (x, -0.08, 0), (0.16, 0.3, 0.2), green),
                  box("Toe", (x, -0.19, -0.12), (0.16, 0.1, 0.16), green),
                  box("Sole", (x, -0.25, -0.04), (0.17, 0.04, 0.34), white),
                  box("Wing", (x + (0.12 if x > 0 else -0.12), 0.02, 0.04), (0.14, 0.06, 0.22), white,
                      rot=(0, 0, 30 if x > 0 else -30))]
    return group("DoubleJump", [group("Model", parts, rot=(0, 25, 0))])


def monthly_collectable():
    """The month's prize: a golden trophy cup."""
    parts = [cyl("Foot", (0, -0.26, 0), 0.16, 0.06, GOLD_DARK, segments=8),
             cyl("Stem", (0, -0.15, 0), 0.04, 0.18, GOLD, segments=6),
             cyl("Cup", (0, 0.06, 0), 0.2, 0.26, GOLD, segments=10),
             cyl("Rim", (0, 0.2, 0), 0.23, 0.03, GOLD_LIGHT, segments=10),
             box("Handle L", (-0.25, 0.06, 0), (0.06, 0.16, 0.04), GOLD),
             box("Handle R", (0.25, 0.06, 0), (0.06, 0.16, 0.04), GOLD),
             ball("Gem", (0, 0.06, -0.2), 0.05, hexc("#d8322b"), segments=6)]
    return group("MonthlyCollectable", [group("Model", parts)])


def christmas_present():
    red, gold = hexc("#cc2a2a"), hexc("#f2c230")
    parts = [box("Box", (0, -0.05, 0), (0.46, 0.4, 0.46), red),
             box("Ribbon X", (0, -0.05, 0), (0.48, 0.42, 0.08), gold),
             box("Ribbon Z", (0, -0.05, 0), (0.08, 0.42, 0.48), gold),
             box("Bow L", (-0.08, 0.2, 0), (0.14, 0.08, 0.06), gold, rot=(0, 0, 25)),
             box("Bow R", (0.08, 0.2, 0), (0.14, 0.08, 0.06), gold, rot=(0, 0, -25))]
    return group("ChristmasPresent", [group("Model", parts, rot=(0, 30, 0))])


def letter():
    """A letter of the daily word: a violet tile with a white face towards the runner. The face
    carries the LetterMaterial on which the game puts the letter's picture (Letters/a to z,
    written at build time)."""
    violet, light = hexc("#7a3fd1"), hexc("#b48cf0")
    face = node("Face", (0, 0, -0.07), comps=[renderer("box", rgb(1, 1, 1), size=(0.38, 0.38, 0.02)),
                                                {"type": "LetterMaterial", "letterMat": "Letter/Model/Face"}])
    parts = [box("Tile", (0, 0, 0), (0.5, 0.5, 0.12), violet),
             box("Rim Top", (0, 0.25, 0), (0.54, 0.04, 0.14), light),
             box("Rim Bottom", (0, -0.25, 0), (0.54, 0.04, 0.14), light),
             box("Rim Left", (-0.25, 0, 0), (0.04, 0.54, 0.14), light),
             box("Rim Right", (0.25, 0, 0), (0.04, 0.54, 0.14), light),
             face]
    return group("Letter", [group("Model", parts)])


def powerups():
    return {"Magnet": magnet(), "ScoreMultiplier": score_multiplier(), "MonthlyCollectable": monthly_collectable(),
            "MysteryBox": mystery_box(), "DoubleJump": double_jump(), "ChristmasPresent": christmas_present(),
            "Letter": letter()}


def cloud(index):
    """A low-poly cloud of a few flattened puffs, seen from below and from behind."""
    white, shade = rgb(0.97, 0.98, 1.0), rgb(0.86, 0.89, 0.95)
    layouts = {
        1: [(0, 0, 0, 3.0), (2.8, -0.4, 0.5, 2.2), (-2.6, -0.5, -0.3, 2.0), (0.8, 1.2, 0.2, 1.8)],
        2: [(0, 0, 0, 2.4), (2.2, -0.2, -0.6, 1.8), (4.0, -0.6, 0.2, 1.4), (-1.9, -0.5, 0.4, 1.6), (1.0, 0.9, 0, 1.5)],
        3: [(0, 0, 0, 3.4), (-3.0, -0.8, 0.6, 2.0), (3.2, -0.7, -0.4, 2.4), (0.5, 1.4, 0.5, 2.0),
            (-1.2, -1.0, -1.4, 1.6)],
    }
    parts = [ball("Puff %d" % i, (x, y, z), r, white if i % 2 == 0 else shade, segments=7, scale=(1.3, 0.62, 1.0))
             for i, (x, y, z, r) in enumerate(layouts[index])]
    # Clouds are pooled: each instance keeps its puffs' renderers at hand.
    return group("Cloud%d" % index, parts, comps=[{"type": "PooledObject"}])


def sky():
    """The New York sky: a clear day, bright at the horizon, with a light haze far down the street."""
    return {"top": [0.22, 0.48, 0.88, 1], "horizon": [0.78, 0.87, 0.96, 1], "bottom": [0.62, 0.66, 0.7, 1],
            "ambient": [0.58, 0.58, 0.62, 1], "fog": True, "fogColor": [0.78, 0.86, 0.95, 1],
            "fogStart": 60, "fogEnd": 190}
