"""Buses in their four colours, the bendy buses of two to five sections, the coach, the mini bus,
the taxi and the dumper truck. Every vehicle faces -z, toward the oncoming runner, its wheels
on the running surface and its origin under its middle. Bus roofs all stand at ROOF, the height
a ramp in front of a bus rises to."""

from kit import box, cyl, group, hexc, rgb
from parts import (BUS_STATIONARY, HIT_BUS, HIT_LARGE, body_collider, obstacle, wheel_pair)

ROOF = 2.3
WIDTH = 1.42
GLASS = rgb(0.16, 0.22, 0.3)
LIGHT = rgb(1.0, 0.95, 0.75)
TAIL = rgb(0.85, 0.1, 0.08)
SIGN = hexc("#ffb22e")
BELLOWS = rgb(0.18, 0.18, 0.2)

# Body, stripe and roof colour of each variant; the plain bus is the city's white and teal.
COLOURS = {
    "": (hexc("#ece8dc"), hexc("#1f8f86"), hexc("#d8d4c8")),
    "Blue": (hexc("#2f6fd0"), hexc("#f3f3f3"), hexc("#2a5fb0")),
    "Yellow": (hexc("#f2c12e"), hexc("#2b2b2b"), hexc("#e0b020")),
    "Red": (hexc("#d63a2f"), hexc("#f3e9d2"), hexc("#b8322a")),
}


def section(name, z0, z1, colours, front=False, back=False, roof=ROOF):
    """One rigid part of a bus from z0 to z1."""
    body, stripe, top = colours
    length, zc = z1 - z0, (z0 + z1) / 2
    half = WIDTH / 2
    parts = [
        box("Body", (0, 0.3 + (roof - 0.3) / 2, zc), (WIDTH, roof - 0.3, length), body),
        box("Skirt", (0, 0.38, zc), (WIDTH + 0.02, 0.26, length - 0.1), rgb(0.2, 0.2, 0.22)),
        box("Stripe", (0, 0.85, zc), (WIDTH + 0.03, 0.18, length - 0.2), stripe),
        box("Windows", (0, 1.55, zc + (0.35 if front else 0)), (WIDTH + 0.04, 0.62, length - 0.9), GLASS),
        box("Roof", (0, roof + 0.04, zc), (WIDTH - 0.12, 0.08, length - 0.3), top),
    ]
    if front:
        zf = z0 - 0.01
        parts += [box("Windscreen", (0, 1.45, zf), (WIDTH - 0.16, 0.95, 0.04), GLASS),
                  box("Destination", (0, roof - 0.22, zf), (WIDTH - 0.3, 0.22, 0.04), SIGN),
                  box("Lamp L", (-half + 0.2, 0.62, zf), (0.22, 0.14, 0.04), LIGHT),
                  box("Lamp R", (half - 0.2, 0.62, zf), (0.22, 0.14, 0.04), LIGHT),
                  box("Bumper", (0, 0.32, zf - 0.03), (WIDTH, 0.16, 0.08), rgb(0.15, 0.15, 0.16))]
        parts += wheel_pair("Front Wheel", z0 + 1.6, 0.36, half - 0.08)
    if back:
        zb = z1 + 0.01
        parts += [box("Rear Window", (0, 1.6, zb), (WIDTH - 0.3, 0.5, 0.04), GLASS),
                  box("Tail L", (-half + 0.18, 0.7, zb), (0.16, 0.3, 0.04), TAIL),
                  box("Tail R", (half - 0.18, 0.7, zb), (0.16, 0.3, 0.04), TAIL)]
        parts += wheel_pair("Rear Wheel", z1 - 2.0, 0.36, half - 0.08)
    if not front and not back:
        parts += wheel_pair("Wheel", zc + length * 0.25, 0.36, half - 0.08)
    parts.append(box("Roof Unit", (0, roof + 0.18, zc + length * 0.15), (0.9, 0.22, min(1.6, length * 0.3)),
                     rgb(0.75, 0.76, 0.78)))
    return group(name, parts)


def bus_model(length, sections, colours, roof=ROOF):
    """A bus of `sections` equal parts joined by bellows, front at -z."""
    joint = 0.5
    part = (length - joint * (sections - 1)) / sections
    z, model = -length / 2, []
    for i in range(sections):
        model.append(section("Section %d" % (i + 1), z, z + part, colours, front=i == 0, back=i == sections - 1,
                             roof=roof))
        z += part
        if i + 1 < sections:
            model.append(box("Bellows %d" % (i + 1), (0, roof / 2 + 0.2, z + joint / 2),
                             (WIDTH - 0.14, roof - 0.5, joint + 0.04), BELLOWS))
            z += joint
    return model


def bus(name, length, sections, colour, roof=ROOF):
    colours = COLOURS[colour]
    return obstacle(name, bus_model(length, sections, colours, roof),
                    [body_collider((1.3, roof, length))], HIT_LARGE, HIT_BUS, idle=BUS_STATIONARY)


def coach(name, colour):
    """The safe bus: a long-nosed coach with a low bonnet in front of its cabin."""
    length, nose = 11.0, 1.6
    colours = COLOURS[colour]
    model = [section("Cabin", -length / 2 + nose, length / 2, colours, back=True)]
    zf = -length / 2
    model += [box("Bonnet", (0, 0.75, zf + nose / 2), (WIDTH - 0.06, 0.9, nose), colours[0]),
              box("Grille", (0, 0.72, zf - 0.01), (WIDTH - 0.4, 0.5, 0.04), rgb(0.25, 0.25, 0.27)),
              box("Windscreen", (0, 1.6, zf + nose - 0.01), (WIDTH - 0.16, 0.9, 0.04), GLASS),
              box("Destination", (0, ROOF - 0.22, zf + nose - 0.02), (WIDTH - 0.3, 0.22, 0.04), SIGN),
              box("Lamp L", (-0.5, 0.95, zf - 0.01), (0.2, 0.14, 0.04), LIGHT),
              box("Lamp R", (0.5, 0.95, zf - 0.01), (0.2, 0.14, 0.04), LIGHT)]
    model += wheel_pair("Front Wheel", zf + 0.8, 0.36, WIDTH / 2 - 0.08)
    colliders = [body_collider((1.3, ROOF, length - nose), z=nose / 2),
                 body_collider((1.3, 1.2, nose), z=zf + nose / 2, name="Bonnet Collider")]
    return obstacle(name, model, colliders, HIT_LARGE, HIT_BUS, idle=BUS_STATIONARY)


def mini_bus():
    colours = (hexc("#f4f1ea"), hexc("#e2762b"), hexc("#dedad2"))
    return obstacle("SceneryBusMini", bus_model(7.0, 1, colours, roof=2.0),
                    [body_collider((1.3, 2.0, 7.0))], HIT_LARGE, HIT_BUS, idle=BUS_STATIONARY)


def taxi():
    yellow, black = hexc("#f5c518"), rgb(0.08, 0.08, 0.08)
    length, half = 5.0, 0.66
    model = [
        box("Body", (0, 0.62, 0), (1.32, 0.56, length), yellow),
        box("Cabin", (0, 1.14, 0.2), (1.16, 0.5, 2.6), yellow),
        box("Glass", (0, 1.14, 0.2), (1.2, 0.36, 2.4), GLASS),
        box("Checks", (0, 0.7, 0), (1.35, 0.1, length - 0.6), black),
        box("Rear Glass", (0, 1.15, 1.51), (1.0, 0.34, 0.04), GLASS),
        box("Roof Sign", (0, 1.48, 0.2), (0.6, 0.18, 0.28), rgb(1.0, 0.98, 0.85)),
        box("Lamp L", (-half + 0.2, 0.7, -length / 2 - 0.01), (0.24, 0.12, 0.04), LIGHT),
        box("Lamp R", (half - 0.2, 0.7, -length / 2 - 0.01), (0.24, 0.12, 0.04), LIGHT),
        box("Bumper", (0, 0.4, -length / 2 - 0.03), (1.34, 0.14, 0.08), rgb(0.2, 0.2, 0.2)),
        box("Tail L", (-half + 0.15, 0.7, length / 2 + 0.01), (0.16, 0.16, 0.04), TAIL),
        box("Tail R", (half - 0.15, 0.7, length / 2 + 0.01), (0.16, 0.16, 0.04), TAIL),
    ]
    model += wheel_pair("Front Wheel", -1.55, 0.3, half - 0.06) + wheel_pair("Rear Wheel", 1.55, 0.3, half - 0.06)
    return obstacle("SceneryTaxi", model, [body_collider((1.3, 1.45, length))], HIT_LARGE, HIT_BUS)


def buses():
    """Every bus template by its resource name."""
    out = {}
    kinds = (("SceneryBus", 11.0, 1), ("SceneryBusBendy", 16.0, 2), ("SceneryBusBendyDouble", 16.0, 2),
             ("SceneryBusBendyTriple", 24.0, 3), ("SceneryBusBendyQuad", 32.0, 4),
             ("SceneryBusBendyFive", 40.0, 5))
    for colour in COLOURS:
        for base, length, sections in kinds:
            out[base + colour] = bus(base + colour, length, sections, colour)
        out["ScenerySafeBus" + colour] = coach("ScenerySafeBus" + colour, colour)
    return out


def dumper_truck():
    """The truck that drives ahead throwing trash: scenery, never in the runner's way."""
    green, dark = hexc("#3d7a3a"), rgb(0.2, 0.22, 0.2)
    model = [
        box("Cab", (0, 1.05, -2.6), (1.4, 1.5, 1.6), green),
        box("Cab Glass", (0, 1.4, -3.41), (1.2, 0.6, 0.04), GLASS),
        box("Container", (0, 1.35, 0.7), (1.46, 2.1, 4.6), hexc("#4f8f4a")),
        box("Container Rim", (0, 2.45, 0.7), (1.5, 0.12, 4.7), dark),
        box("Container Stripe", (0, 1.5, 0.7), (1.48, 0.22, 4.5), SIGN),
        box("Hopper", (0, 1.2, 3.2), (1.3, 1.6, 0.6), dark),
        box("Chassis", (0, 0.45, 0), (1.2, 0.3, 6.4), dark),
        box("Beacon", (0, 1.9, -2.6), (0.3, 0.14, 0.3), SIGN),
    ]
    model += wheel_pair("Front Wheel", -2.4, 0.42, 0.62) + wheel_pair("Rear Wheel", 1.8, 0.42, 0.62)
    return group("DumperTruck", [group("Model", model)])


def trash(index):
    """A thrown prop, drawn small: the truck scales it up five times or more, mirrored, and turns
    it so that its +z points up. Both faces are drawn because of the mirroring."""
    def two_sided(n):
        n["components"][0]["doubleSided"] = True
        return n

    if index == 1:
        parts = [two_sided(box("Bag", (0, 0, 0.05), (0.1, 0.09, 0.1), rgb(0.12, 0.12, 0.14))),
                 two_sided(box("Knot", (0, 0, 0.11), (0.03, 0.03, 0.03), rgb(0.12, 0.12, 0.14)))]
    elif index == 2:
        parts = [two_sided(cyl("Can", (0, 0, 0.035), 0.03, 0.11, hexc("#c8302a"), rot=(90, 0, 0), segments=8))]
    else:
        parts = [two_sided(box("Box", (0, 0, 0.04), (0.12, 0.09, 0.08), hexc("#b08a5a"))),
                 two_sided(box("Tape", (0, 0, 0.081), (0.12, 0.02, 0.005), hexc("#d9c9a0")))]
    return group("Trash%d" % index, parts)
