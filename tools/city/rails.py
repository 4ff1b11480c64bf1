"""Grind rails, 12 long along the lane. A rail's top is a box tagged "Grind" on the grind layer,
deep enough for the sideways rail probe (0.2 below the feet) and no lower, so the forward ray
(0.1 above the feet) passes under it and the runner steps up onto a rail it runs into. Sloped
rails carry their "Grind" top on the grind-side layer, which no forward ray sees, so climbing
one never reads as a crash. Supports are drawn only: nothing under a rail stops the runner.

Heights: kerb rails 0.34, street rails 0.5, high rails 2.8 (half a unit above a bus roof, so a
runner on the roofs steps onto them); the high kerb 1.1. A rail going down starts 0.6 below the
high rail it follows, so the runner drops onto it rather than meeting its end."""

import math

from kit import GRIND, GRIND_SIDE, box, group, hexc, node, rgb
from parts import HIT_LARGE, SOUND_DEFAULT, obstacle
from streets import sloped

LENGTH = 12.0
KERB, STREET, HIGH, HIGH_KERB = 0.34, 0.5, 2.8, 1.1
DEPTH = 0.22  # how far the grind box reaches below a rail's top
STEEL, DARK = rgb(0.82, 0.84, 0.88), hexc("#2f5f9e")
KERB_STONE = rgb(0.7, 0.69, 0.64)


def _flat_top(height, width, length, yaw):
    return node("Rail Top", (0, height - DEPTH / 2, 0), (0, yaw, 0), tag="Grind", layer=GRIND,
                comps=[{"type": "BoxCollider", "size": [width, DEPTH, round(length, 4)]}])


def _supports(height, length, kerb):
    parts = []
    if kerb:
        base = min(height - 0.06, 0.28)
        parts.append(box("Kerb", (0, base / 2, 0), (0.5, base, length), KERB_STONE))
    if not kerb or height > 0.5:
        count = max(2, int(length / 3.0) + 1)
        for i in range(count):
            z = -length / 2 + 0.3 + i * (length - 0.6) / (count - 1)
            parts.append(box("Post %d" % i, (0, (height - 0.06) / 2, z), (0.08, height - 0.06, 0.08), DARK))
            if not kerb:
                parts.append(box("Foot %d" % i, (0, 0.03, z), (0.3, 0.06, 0.3), DARK))
    parts.append(box("Bar", (0, height - 0.06, 0), (0.16, 0.12, length), STEEL))
    return parts


def flat_rail(name, height, kerb=False, shift=0.0):
    """A level rail; shift moves its far end sideways (one lane is 1.5) for the rails that cross
    from one lane to the next."""
    yaw = math.degrees(math.atan2(shift, LENGTH))
    length = math.hypot(LENGTH, shift)
    width = 0.36 if kerb else 0.3
    model = _supports(height, length, kerb)
    return obstacle(name, [group("Turned", model, rot=(0, yaw, 0))], [_flat_top(height, width, length, yaw)],
                    HIT_LARGE, SOUND_DEFAULT)


def sloped_rail(name, y0, y1, kerb=False):
    width = 0.36 if kerb else 0.3
    z0, z1 = -LENGTH / 2, LENGTH / 2
    top = sloped("Rail Top", z0, y0, z1, y1, width / 2, STEEL, GRIND_SIDE, "Grind", thickness=DEPTH)
    top["components"] = top["components"][1:]
    bar = sloped("Bar", z0, y0, z1, y1, 0.07, STEEL, None, thickness=0.1)
    parts = [bar]
    count = 5
    for i in range(count):
        t = (i + 0.5) / count
        z = z0 + t * LENGTH
        y = y0 + t * (y1 - y0)
        if kerb:
            base = min(y - 0.06, 0.28)
            parts.append(box("Kerb %d" % i, (0, base / 2, z), (0.5, base, LENGTH / count), KERB_STONE))
        if not kerb or y > 0.5:
            parts.append(box("Post %d" % i, (0, (y - 0.06) / 2, z), (0.08, y - 0.06, 0.08), DARK))
    return obstacle(name, parts, [top], HIT_LARGE, SOUND_DEFAULT)


def rails():
    s = 1.5  # one lane across
    return {
        "GrindSection": flat_rail("GrindSection", STREET),
        "GrindSectionHigh": flat_rail("GrindSectionHigh", HIGH),
        "GrindSectionUp": sloped_rail("GrindSectionUp", STREET, HIGH),
        "GrindSectionDown": sloped_rail("GrindSectionDown", HIGH - 0.6, STREET),
        "GrindSectionLeftToRight": flat_rail("GrindSectionLeftToRight", STREET, shift=s),
        "GrindSectionRightToLeft": flat_rail("GrindSectionRightToLeft", STREET, shift=-s),
        "GrindSectionLeftToRightHigh": flat_rail("GrindSectionLeftToRightHigh", HIGH, shift=s),
        "GrindSectionRightToLeftHigh": flat_rail("GrindSectionRightToLeftHigh", HIGH, shift=-s),
        "GrindSectionKerb": flat_rail("GrindSectionKerb", KERB, kerb=True),
        "GrindSectionHighKerb": flat_rail("GrindSectionHighKerb", HIGH_KERB, kerb=True),
        "GrindSectionUpKerb": sloped_rail("GrindSectionUpKerb", KERB, HIGH_KERB, kerb=True),
        "GrindSectionDownKerb": sloped_rail("GrindSectionDownKerb", HIGH_KERB - 0.3, KERB, kerb=True),
        "GrindSectionLeftToRightKerb": flat_rail("GrindSectionLeftToRightKerb", KERB, kerb=True, shift=s),
        "GrindSectionRightToLeftKerb": flat_rail("GrindSectionRightToLeftKerb", KERB, kerb=True, shift=-s),
    }
