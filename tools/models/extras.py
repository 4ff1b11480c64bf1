"""The runner's jetpack, magnet helmet, shadow blob and hill-speed streaks, and the street's
pedestrians, their shadow and the crossing car. Run: python3 tools/models/extras.py"""

from common import box, capsule, cylinder, hexcolor as c, node, sphere, write_json

# The jetpack controller puts the jetpack root this far off the torso pivot; the model sits back
# across it so the tanks are centred on the spine.
JETPACK_BONE_OFFSET_X = -0.037
# A shadow is a faint wide disc under a darker small one, so its edge fades out.
SHADOW_EDGE = [0.0, 0.0, 0.0, 0.22]
SHADOW_CORE = [0.0, 0.0, 0.0, 0.28]


def flame(name, position):
    """A nozzle's flame: fires downward while the jetpack is thrusting, left behind in the world."""
    system = {"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 45, "lifetime": 0.28,
              "startSpeed": 2.6, "startSize": 0.09, "startColor": [1.0, 0.93, 0.45, 1.0],
              "endColor": [1.0, 0.35, 0.08, 0.0], "shape": "cone", "angle": 12, "radius": 0.02,
              "maxParticles": 16, "simulationSpace": "world"}
    return node(name, position, rotation=[90, 0, 0], components=[system])


def jetpack_template():
    shell, metal, dark = c("d8342c"), c("c9ced6"), c("2e3038")
    parts = [box("Frame", [0, 0.1, -0.11], [0.24, 0.26, 0.04], dark)]
    for side, x in (("L", -0.075), ("R", 0.075)):
        parts += [cylinder("Tank" + side, [x, 0.06, -0.165], 0.06, 0.3, shell),
                  sphere("Cap" + side, [x, 0.21, -0.165], 0.06, metal, scale=[1.0, 0.6, 1.0]),
                  node("Nozzle" + side, [x, -0.12, -0.165], children=[
                      cylinder("Cone" + side, [0, 0, 0], 0.04, 0.07, dark),
                      flame("Flame" + side, [0, -0.05, 0])])]
    parts.append(box("Stripe", [0, 0.08, -0.232], [0.2, 0.04, 0.01], metal))
    root = "Jetpack/Model/"
    particles = {"type": "JetpackParticles", "LeftFlame": root + "NozzleL/FlameL", "RightFlame": root + "NozzleR/FlameR"}
    return node("Jetpack", components=[particles],
                children=[node("Model", [-JETPACK_BONE_OFFSET_X, 0, 0], children=parts)])


def magnet_helmet_template():
    """Sits on the head pivot in place of the hair. The runner lays helmets down by -90 degrees
    about x when it makes them; the model turns back up so it is built upright."""
    red, steel, visor = c("d8342c"), c("dfe3ea"), c("30343c")
    parts = [sphere("Dome", [0, 0.195, -0.012], 0.15, red, scale=[1.1, 0.8, 1.08]),
             box("Band", [0, 0.15, 0.128], [0.2, 0.035, 0.02], visor),
             box("MagnetBend", [0, 0.33, -0.01], [0.16, 0.04, 0.05], red),
             box("MagnetArmL", [-0.06, 0.37, -0.01], [0.04, 0.07, 0.05], red),
             box("MagnetArmR", [0.06, 0.37, -0.01], [0.04, 0.07, 0.05], red),
             box("MagnetTipL", [-0.06, 0.42, -0.01], [0.04, 0.035, 0.05], steel),
             box("MagnetTipR", [0.06, 0.42, -0.01], [0.04, 0.035, 0.05], steel)]
    return node("MagnetHelmet", children=[node("Model", rotation=[90, 0, 0], children=parts)])


def shadow_blob(name, radius, stretch):
    """A dark soft blob lying flat on the ground, drawn see-through over it."""
    def disc(part, r, color, lift):
        return cylinder(part, [0, lift, 0], r, 0.004, color, scale=[1.0, 1.0, stretch],
                        transparent=True, unlit=True, segments=20)
    return node(name, children=[disc("Edge", radius, SHADOW_EDGE, 0.0), disc("Core", radius * 0.68, SHADOW_CORE, 0.002)])


def hill_speed_template():
    """Streaks rushing back past the runner while it races down a hill: emitted ahead of it in its
    own space, so they keep pace with it and fly by."""
    def streaks(name, x):
        system = {"type": "ParticleSystem", "playOnAwake": True, "emissionRate": 40, "lifetime": 0.35,
                  "startSpeed": 16, "startSize": 0.05, "startColor": [1.0, 1.0, 1.0, 0.8],
                  "endColor": [0.85, 0.92, 1.0, 0.0], "shape": "cone", "angle": 4, "radius": 0.6,
                  "maxParticles": 24, "simulationSpace": "local"}
        return node(name, [x, 0.9, 3.5], rotation=[0, 180, 0], components=[system])
    return node("HillSpeedParticles", children=[streaks("StreaksL", -0.7), streaks("StreaksR", 0.7)])


# Street figures face -z (toward the runner): skin, top, legs, shoes, hair and one extra item each.
PEDESTRIANS = [
    ("Chav1", {"skin": c("e8b98f"), "top": c("7d8590"), "legs": c("34507a"), "shoes": c("f2f2f2"),
               "hair": c("3a2a1e"), "cap": c("1f2a44")}),
    ("Chav2", {"skin": c("a8714a"), "top": c("c8302a"), "legs": c("26262c"), "shoes": c("3a2a1e"),
               "hair": c("1a1410"), "scarf": c("f2c230")}),
    ("Chav3", {"skin": c("f0c8a0"), "top": c("2a8a4a"), "legs": c("2a8a4a"), "shoes": c("f2f2f2"),
               "hair": c("d8a040"), "stripe": c("f2f2f2")}),
    ("Chav4", {"skin": c("6e4a32"), "top": c("f2b632"), "legs": c("6a3a7a"), "shoes": c("26262c"),
               "hair": c("1a1410"), "bun": True}),
    ("Chav5", {"skin": c("e0ad84"), "top": c("22314f"), "legs": c("22314f"), "shoes": c("1a1a1a"),
               "hair": c("8a8a8a"), "tie": c("b02030"), "case": c("5a3a22")}),
]


def pedestrian_template(name, look):
    skin, top, legs = look["skin"], look["top"], look["legs"]
    parts = [capsule("LegL", [-0.1, 0.42, 0], 0.075, 0.84, legs),
             capsule("LegR", [0.1, 0.42, 0], 0.075, 0.84, legs),
             box("ShoeL", [-0.1, 0.04, -0.04], [0.12, 0.08, 0.22], look["shoes"]),
             box("ShoeR", [0.1, 0.04, -0.04], [0.12, 0.08, 0.22], look["shoes"]),
             box("Body", [0, 1.1, 0], [0.42, 0.56, 0.24], top),
             capsule("ArmL", [-0.27, 1.08, 0], 0.06, 0.6, top, rotation=[0, 0, -6]),
             capsule("ArmR", [0.27, 1.08, 0], 0.06, 0.6, top, rotation=[0, 0, 6]),
             sphere("HandL", [-0.3, 0.77, 0], 0.055, skin),
             sphere("HandR", [0.3, 0.77, 0], 0.055, skin),
             box("Neck", [0, 1.41, 0], [0.09, 0.08, 0.09], skin),
             sphere("Head", [0, 1.56, 0], 0.14, skin),
             sphere("EyeL", [-0.05, 1.58, -0.125], 0.02, c("141418")),
             sphere("EyeR", [0.05, 1.58, -0.125], 0.02, c("141418")),
             sphere("Hair", [0, 1.64, 0.015], 0.145, look["hair"], scale=[1.05, 0.7, 1.05])]
    if "cap" in look:
        parts += [sphere("Cap", [0, 1.66, 0.0], 0.15, look["cap"], scale=[1.05, 0.6, 1.05]),
                  box("Peak", [0, 1.66, -0.16], [0.2, 0.025, 0.12], look["cap"])]
    if "scarf" in look:
        parts.append(cylinder("Scarf", [0, 1.39, 0], 0.11, 0.08, look["scarf"]))
    if "stripe" in look:
        parts += [box("StripeL", [-0.3, 1.1, -0.061], [0.025, 0.5, 0.02], look["stripe"]),
                  box("StripeR", [0.3, 1.1, -0.061], [0.025, 0.5, 0.02], look["stripe"]),
                  box("Zip", [0, 1.1, -0.125], [0.02, 0.5, 0.01], look["stripe"])]
    if look.get("bun"):
        parts += [sphere("Bun", [0, 1.74, 0.08], 0.07, look["hair"]),
                  cylinder("Skirt", [0, 0.72, 0], 0.25, 0.34, top)]
    if "tie" in look:
        parts += [box("Shirt", [0, 1.28, -0.121], [0.1, 0.18, 0.01], c("f2f2f2")),
                  box("Tie", [0, 1.22, -0.127], [0.04, 0.26, 0.01], look["tie"]),
                  box("Case", [0.32, 0.62, 0], [0.08, 0.26, 0.36], look["case"])]
    return node(name, children=[node("Model", children=parts)])


def car_template():
    """A small hatchback, its bonnet toward -z: the cars cross the street that way round."""
    paint, glass, tyre, hub = c("2f7fd0"), c("24324a"), c("1c1c20"), c("b8bec8")
    parts = [box("Chassis", [0, 0.45, 0], [1.7, 0.5, 3.8], paint),
             box("Cabin", [0, 0.95, 0.25], [1.5, 0.5, 2.0], paint),
             box("Windscreen", [0, 0.95, -0.76], [1.36, 0.4, 0.02], glass),
             box("RearWindow", [0, 0.95, 1.26], [1.36, 0.38, 0.02], glass),
             box("WindowL", [-0.76, 0.95, 0.25], [0.02, 0.38, 1.8], glass),
             box("WindowR", [0.76, 0.95, 0.25], [0.02, 0.38, 1.8], glass),
             box("BumperFront", [0, 0.3, -1.93], [1.72, 0.16, 0.08], hub),
             box("BumperBack", [0, 0.3, 1.93], [1.72, 0.16, 0.08], hub),
             box("HeadlightL", [-0.6, 0.55, -1.91], [0.3, 0.12, 0.03], c("fff6c8"), unlit=True),
             box("HeadlightR", [0.6, 0.55, -1.91], [0.3, 0.12, 0.03], c("fff6c8"), unlit=True),
             box("TaillightL", [-0.65, 0.55, 1.91], [0.24, 0.12, 0.03], c("e0242a"), unlit=True),
             box("TaillightR", [0.65, 0.55, 1.91], [0.24, 0.12, 0.03], c("e0242a"), unlit=True)]
    for name, x, z in (("WheelFL", -0.78, -1.2), ("WheelFR", 0.78, -1.2), ("WheelBL", -0.78, 1.2), ("WheelBR", 0.78, 1.2)):
        parts.append(cylinder(name, [x, 0.32, z], 0.32, 0.22, tyre, rotation=[0, 0, 90], segments=12))
        parts.append(cylinder(name + "Hub", [x * 1.15, 0.32, z], 0.15, 0.02, hub, rotation=[0, 0, 90], segments=8))
    return node("Car", children=[node("Model", children=parts)])


def main():
    write_json("Powerups/Jetpack", jetpack_template())
    write_json("Runner/MagnetHelmet", magnet_helmet_template())
    write_json("Runner/Shadow", shadow_blob("Shadow", 0.3, 1.25))
    write_json("Runner/HillSpeedParticles", hill_speed_template())
    for name, look in PEDESTRIANS:
        write_json("Pedestrians/" + name, pedestrian_template(name, look))
    write_json("Pedestrians/Shadow", shadow_blob("Shadow", 0.32, 1.0))
    write_json("Scenery/Car", car_template())


if __name__ == "__main__":
    main()
