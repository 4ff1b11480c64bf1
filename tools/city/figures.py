"""The street figures: people and mascots standing in a lane (dodge them), the ones lying on the
road and the banana peel (jump them), and the park's dinosaur statue. They face -z, toward the
runner."""

from kit import ball, box, capsule, cyl, group, hexc, rgb
from parts import HIT_BANANA, HIT_JUMP, HIT_LARGE, SOUND_DEFAULT, body_collider, obstacle

SKIN = (hexc("#e8b98f"), hexc("#a8714a"), hexc("#6e4a32"))
EYE = rgb(0.08, 0.08, 0.1)
W = 1.3


def eyes(y, z, spread=0.09, size=0.05):
    return [ball("Eye L", (-spread, y, z), size, EYE, segments=6), ball("Eye R", (spread, y, z), size, EYE, segments=6)]


def footballer():
    jersey, pads, helmet = hexc("#1c4fa0"), hexc("#e8e8e8"), hexc("#c8302a")
    parts = [capsule("Leg L", (-0.16, 0.45, 0), 0.12, 0.9, hexc("#e8e8e8")),
             capsule("Leg R", (0.16, 0.45, 0), 0.12, 0.9, hexc("#e8e8e8")),
             box("Shorts", (0, 0.92, 0), (0.52, 0.22, 0.32), hexc("#f2c230")),
             box("Jersey", (0, 1.25, 0), (0.6, 0.5, 0.36), jersey),
             box("Number", (0, 1.28, -0.19), (0.18, 0.22, 0.02), rgb(1, 1, 1)),
             box("Pads", (0, 1.52, 0), (0.86, 0.16, 0.42), pads),
             capsule("Arm L", (-0.5, 1.2, -0.05), 0.09, 0.6, jersey, rot=(0, 0, -20)),
             capsule("Arm R", (0.5, 1.25, -0.15), 0.09, 0.6, jersey, rot=(40, 0, 20)),
             ball("Helmet", (0, 1.78, 0), 0.22, helmet, segments=8),
             box("Face Mask", (0, 1.72, -0.2), (0.24, 0.12, 0.04), rgb(0.85, 0.85, 0.85)),
             ball("Ball", (0.55, 1.3, -0.35), 0.14, hexc("#7a4524"), segments=8, scale=(0.7, 0.7, 1.2))]
    return obstacle("SceneryAmericanFootballer", parts, [body_collider((1.0, 1.95, 0.6))], HIT_LARGE, SOUND_DEFAULT)


def fat_man():
    shirt, skin = hexc("#e07b39"), SKIN[0]
    parts = [capsule("Leg L", (-0.2, 0.4, 0), 0.14, 0.8, hexc("#3a4a6a")),
             capsule("Leg R", (0.2, 0.4, 0), 0.14, 0.8, hexc("#3a4a6a")),
             ball("Belly", (0, 1.05, 0), 0.52, shirt, segments=10, scale=(1.0, 1.0, 0.9)),
             box("Tie", (0, 1.2, -0.46), (0.08, 0.4, 0.04), hexc("#2b5f9e")),
             capsule("Arm L", (-0.55, 1.05, 0), 0.11, 0.6, shirt, rot=(0, 0, -25)),
             capsule("Arm R", (0.55, 1.05, 0), 0.11, 0.6, shirt, rot=(0, 0, 25)),
             ball("Head", (0, 1.62, 0), 0.22, skin, segments=8),
             box("Hat", (0, 1.82, 0), (0.36, 0.1, 0.36), hexc("#3a3a3a"))] + eyes(1.66, -0.19)
    return obstacle("SceneryFatMan", parts, [body_collider((1.1, 1.85, 0.9))], HIT_LARGE, SOUND_DEFAULT)


CUP, SLEEVE, COFFEE = hexc("#f6f3ec"), hexc("#8a5a35"), hexc("#4a2c1a")


def coffee_waving():
    parts = [capsule("Leg L", (-0.15, 0.3, 0), 0.09, 0.6, rgb(0.2, 0.2, 0.22)),
             capsule("Leg R", (0.15, 0.3, 0), 0.09, 0.6, rgb(0.2, 0.2, 0.22)),
             cyl("Cup", (0, 1.15, 0), 0.42, 1.2, CUP, segments=10),
             cyl("Sleeve", (0, 1.1, 0), 0.435, 0.4, SLEEVE, segments=10),
             cyl("Lid", (0, 1.8, 0), 0.46, 0.12, rgb(0.25, 0.25, 0.27), segments=10),
             cyl("Lid Top", (0, 1.9, 0), 0.3, 0.08, rgb(0.25, 0.25, 0.27), segments=10),
             capsule("Arm L", (-0.52, 1.2, 0), 0.07, 0.5, CUP, rot=(0, 0, -30)),
             capsule("Arm R", (0.55, 1.6, 0), 0.07, 0.55, CUP, rot=(0, 0, 35)),
             ball("Hand R", (0.7, 1.85, 0), 0.09, CUP, segments=6),
             box("Smile", (0, 1.38, -0.42), (0.2, 0.04, 0.02), EYE)] + eyes(1.5, -0.41, 0.12, 0.05)
    return obstacle("SceneryCoffeeWaving", parts, [body_collider((1.0, 1.95, 0.8))], HIT_LARGE, SOUND_DEFAULT)


def coffee_dead():
    """The cup mascot knocked flat across the lane, coffee spilt around it: low enough to jump."""
    parts = [box("Spill", (0.1, 0.01, -0.1), (1.2, 0.02, 0.9), COFFEE),
             cyl("Cup", (0, 0.38, 0), 0.36, 1.1, CUP, rot=(0, 0, 90), segments=10),
             cyl("Sleeve", (0.05, 0.38, 0), 0.37, 0.36, SLEEVE, rot=(0, 0, 90), segments=10),
             cyl("Lid", (0.58, 0.38, 0), 0.4, 0.1, rgb(0.25, 0.25, 0.27), rot=(0, 0, 90), segments=10),
             box("Eye L", (-0.05, 0.55, -0.32), (0.1, 0.02, 0.02), EYE, rot=(0, 0, 45)),
             box("Eye R", (0.15, 0.55, -0.32), (0.1, 0.02, 0.02), EYE, rot=(0, 0, 45))]
    return obstacle("SceneryCoffeDead", parts, [body_collider((W, 0.6, 0.9))], HIT_JUMP, SOUND_DEFAULT)


def banana():
    yellow, tip = hexc("#f5d63a"), hexc("#6b4a20")
    parts = [ball("Middle", (0, 0.12, 0), 0.22, yellow, segments=8, scale=(1.0, 0.55, 1.0))]
    for i, angle in enumerate((0, 120, 240)):
        parts.append(group("Peel %d" % i, [capsule("Strip", (0, 0.06, -0.38), 0.09, 0.6, yellow, rot=(80, 0, 0))],
                           rot=(0, angle + 20, 0)))
    parts.append(cyl("Stalk", (0, 0.3, 0), 0.04, 0.16, tip, segments=6))
    return obstacle("SceneryBanana", parts, [body_collider((1.0, 0.3, 0.8))], HIT_BANANA, SOUND_DEFAULT)


def burger():
    bun, patty = hexc("#d9963a"), hexc("#5a3420")
    parts = [cyl("Bun Base", (0, 0.1, 0), 0.56, 0.2, bun, segments=12),
             cyl("Patty", (0, 0.25, 0), 0.58, 0.12, patty, segments=12),
             cyl("Cheese", (0, 0.33, 0), 0.6, 0.04, hexc("#f2c230"), segments=4),
             cyl("Lettuce", (0, 0.37, 0), 0.6, 0.05, hexc("#5ab04a"), segments=9),
             ball("Bun Top", (0, 0.4, 0), 0.56, bun, segments=12, scale=(1.0, 0.42, 1.0))]
    for x, z in ((-0.2, -0.25), (0.15, -0.3), (0.25, 0.1), (-0.25, 0.15)):
        parts.append(box("Seed", (x, 0.62, z), (0.06, 0.02, 0.03), hexc("#f6ecd0")))
    return obstacle("SceneryBurger", parts, [body_collider((1.2, 0.64, 1.0))], HIT_JUMP, SOUND_DEFAULT)


def trex():
    """A dinosaur statue on a plinth, the park's landmark; tall, so it is dodged."""
    green, belly = hexc("#4f9a45"), hexc("#a6c96a")
    parts = [box("Plinth", (0, 0.15, 0), (1.3, 0.3, 3.8), rgb(0.6, 0.6, 0.58)),
             capsule("Leg L", (-0.35, 0.85, 0.3), 0.18, 1.2, green, rot=(-10, 0, 0)),
             capsule("Leg R", (0.35, 0.85, 0.3), 0.18, 1.2, green, rot=(-10, 0, 0)),
             ball("Body", (0, 1.7, 0.3), 0.6, green, segments=9, scale=(0.9, 0.85, 1.5)),
             ball("Belly", (0, 1.6, 0.05), 0.45, belly, segments=8, scale=(0.8, 0.8, 1.2)),
             capsule("Tail", (0, 1.55, 1.6), 0.22, 1.9, green, rot=(100, 0, 0)),
             capsule("Neck", (0, 2.3, -0.45), 0.25, 0.8, green, rot=(-30, 0, 0)),
             box("Head", (0, 2.65, -0.9), (0.5, 0.45, 0.8), green),
             box("Jaw", (0, 2.38, -0.95), (0.42, 0.14, 0.66), belly),
             box("Teeth", (0, 2.47, -1.29), (0.36, 0.05, 0.03), rgb(1, 1, 1)),
             capsule("Arm L", (-0.4, 1.85, -0.55), 0.06, 0.35, green, rot=(60, 0, 0)),
             capsule("Arm R", (0.4, 1.85, -0.55), 0.06, 0.35, green, rot=(60, 0, 0))] + eyes(2.78, -1.31, 0.16, 0.05)
    return obstacle("SceneryTrex", parts, [body_collider((W, 3.0, 4.0))], HIT_LARGE, SOUND_DEFAULT)


def figures():
    return {"SceneryAmericanFootballer": footballer(), "SceneryFatMan": fat_man(),
            "SceneryCoffeeWaving": coffee_waving(), "SceneryCoffeDead": coffee_dead(),
            "SceneryBanana": banana(), "SceneryBurger": burger(), "SceneryTrex": trex()}
