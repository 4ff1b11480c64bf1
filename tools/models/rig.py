"""The heroines' shared skeleton: pivots that clips turn (hips, torso, head, shoulders, elbows,
hips, knees), each carrying flat-coloured primitive parts. Builds differ by the parts' sizes
and a uniform scale on the figure, never by the pivots, so one set of clips serves everyone."""

from common import box, capsule, cylinder, node, sphere

HIP_HEIGHT = 0.72

BODY = "Figure/Body"
TORSO = BODY + "/Torso"
HEAD = TORSO + "/Head"
ARM_L = TORSO + "/ArmL"
ARM_R = TORSO + "/ArmR"
FORE_L = ARM_L + "/ForearmL"
FORE_R = ARM_R + "/ForearmR"
LEG_L = BODY + "/LegL"
LEG_R = BODY + "/LegR"
SHIN_L = LEG_L + "/ShinL"
SHIN_R = LEG_R + "/ShinR"

# Rest values of every animated joint: clips key all of them.
REST = {
    BODY: {"pos": [0.0, HIP_HEIGHT, 0.0], "rot": [0, 0, 0]},
    TORSO: {"rot": [0, 0, 0]},
    HEAD: {"rot": [0, 0, 0]},
    ARM_L: {"rot": [0, 0, -8]},
    ARM_R: {"rot": [0, 0, 8]},
    FORE_L: {"rot": [-10, 0, 0]},
    FORE_R: {"rot": [-10, 0, 0]},
    LEG_L: {"rot": [0, 0, 0]},
    LEG_R: {"rot": [0, 0, 0]},
    SHIN_L: {"rot": [0, 0, 0]},
    SHIN_R: {"rot": [0, 0, 0]},
}


def hair_parts(style, color, accent):
    """Hair by style; every style has a cap over the top and back of the head."""
    cap = sphere("HairCap", [0, 0.185, -0.012], 0.145, color, scale=[1.08, 0.78, 1.06])
    fringe = box("Fringe", [0, 0.225, 0.1], [0.23, 0.06, 0.06], color)
    parts = [cap, fringe]
    if style == "bob":
        parts.append(box("BobBack", [0, 0.1, -0.07], [0.3, 0.18, 0.12], color))
        parts.append(box("BobSideL", [-0.13, 0.1, 0.0], [0.05, 0.18, 0.2], color))
        parts.append(box("BobSideR", [0.13, 0.1, 0.0], [0.05, 0.18, 0.2], color))
    elif style == "ponytail":
        parts.append(sphere("TieKnot", [0, 0.22, -0.14], 0.045, accent))
        parts.append(capsule("Ponytail", [0, 0.1, -0.2], 0.055, 0.34, color, rotation=[25, 0, 0]))
    elif style == "long":
        parts.append(box("LongBack", [0, -0.04, -0.1], [0.3, 0.42, 0.07], color))
        parts.append(box("LongSideL", [-0.135, 0.02, -0.01], [0.04, 0.3, 0.16], color))
        parts.append(box("LongSideR", [0.135, 0.02, -0.01], [0.04, 0.3, 0.16], color))
    elif style == "buns":
        parts.append(sphere("BunL", [-0.12, 0.29, -0.02], 0.07, color))
        parts.append(sphere("BunR", [0.12, 0.29, -0.02], 0.07, color))
        parts.append(cylinder("BunTieL", [-0.1, 0.25, -0.02], 0.04, 0.03, accent, rotation=[0, 0, 40]))
        parts.append(cylinder("BunTieR", [0.1, 0.25, -0.02], 0.04, 0.03, accent, rotation=[0, 0, -40]))
    elif style == "wavy":
        for i, x in enumerate((-0.14, -0.07, 0.0, 0.07, 0.14)):
            parts.append(sphere("Curl%d" % i, [x, -0.02 - 0.02 * (i % 2), -0.09], 0.075, color))
        parts.append(sphere("Flower", [0.11, 0.25, 0.06], 0.045, accent))
        parts.append(sphere("FlowerHeart", [0.125, 0.255, 0.095], 0.018, [1.0, 0.95, 0.3]))
    elif style == "braid":
        for i in range(4):
            parts.append(sphere("Braid%d" % i, [0.0, 0.1 - 0.09 * i, -0.15 - 0.015 * i], 0.05 - 0.004 * i, color))
        parts.append(sphere("BraidTie", [0, -0.24, -0.2], 0.03, accent))
    elif style == "updo":
        parts.append(sphere("Updo", [0, 0.33, -0.03], 0.1, color, scale=[1.0, 1.2, 1.0]))
    return parts


def head(look):
    skin = look["skin"]
    parts = [
        sphere("Skull", [0, 0.14, 0], 0.13, skin),
        sphere("EyeL", [-0.045, 0.14, 0.118], 0.02, look.get("eyes", [0.12, 0.1, 0.16])),
        sphere("EyeR", [0.045, 0.14, 0.118], 0.02, look.get("eyes", [0.12, 0.1, 0.16])),
        box("Mouth", [0, 0.085, 0.122], [0.045, 0.012, 0.01], [0.75, 0.3, 0.35]),
        sphere("CheekL", [-0.075, 0.1, 0.1], 0.02, [0.98, 0.6, 0.6]),
        sphere("CheekR", [0.075, 0.1, 0.1], 0.02, [0.98, 0.6, 0.6]),
    ]
    # The hair (and what sits in it) is one node, so a helmet can take its place.
    hair = hair_parts(look["hair_style"], look["hair"], look["accent"])
    if look.get("crown"):
        hair.append(cylinder("Crown", [0, 0.29, 0], 0.085, 0.06, look["crown"]))
        hair.append(sphere("CrownGem", [0, 0.3, 0.085], 0.022, look.get("gem", [0.3, 0.8, 1.0])))
    parts.append(node("Hair", children=hair))
    return node("Head", [0, 0.46, 0], children=parts)


def arm(side, look):
    s = -1 if side == "L" else 1
    sleeve = look.get("sleeve", look["top"])
    upper = box("UpperArm" + side, [0, -0.13, 0], [0.085, 0.26, 0.09], sleeve)
    hand = sphere("Hand" + side, [0, -0.27, 0], 0.048, look["skin"])
    fore = node("Forearm" + side, [0, -0.26, 0], children=[
        box("ForearmMesh" + side, [0, -0.12, 0], [0.075, 0.24, 0.08], look.get("glove", look["skin"])), hand])
    return node("Arm" + side, [s * (look["chest"][0] / 2 + 0.045), 0.38, 0], [0, 0, s * 8], children=[upper, fore])


def leg(side, look):
    s = -1 if side == "L" else 1
    thigh = box("Thigh" + side, [0, -0.17, 0], [0.12, 0.34, 0.13], look["legs"])
    shin_mesh = box("ShinMesh" + side, [0, -0.17, 0], [0.105, 0.34, 0.115], look.get("socks", look["legs"]))
    foot = box("Foot" + side, [0, -0.345, 0.045], [0.11, 0.07, 0.21], look["shoes"])
    shin = node("Shin" + side, [0, -0.34, 0], children=[shin_mesh, foot])
    return node("Leg" + side, [s * look["hips"] / 2.6, 0, 0], children=[thigh, shin])


def torso(look):
    w, h, d = look["chest"]
    parts = [box("Chest", [0, 0.2, 0], [w, h, d], look["top"]),
             box("Neck", [0, 0.43, 0], [0.07, 0.07, 0.07], look["skin"])]
    if look.get("collar"):
        parts.append(box("Collar", [0, 0.37, 0.005], [w * 0.8, 0.05, d + 0.02], look["collar"]))
    if look.get("belt"):
        parts.append(box("Belt", [0, 0.03, 0], [w + 0.01, 0.05, d + 0.01], look["belt"]))
    if look.get("emblem"):
        parts.append(box("Emblem", [0, 0.24, d / 2 + 0.006], [0.08, 0.08, 0.012], look["emblem"]))
    # Wings and capes hang on the back, where the jetpack goes: one node the jetpack replaces.
    back = []
    if look.get("wings"):
        wing = look["wings"]
        back.append(sphere("WingL", [-0.14, 0.26, -0.14], 0.16, wing, scale=[1.0, 1.4, 0.12], transparent=True))
        back.append(sphere("WingR", [0.14, 0.26, -0.14], 0.16, wing, scale=[1.0, 1.4, 0.12], transparent=True))
    if look.get("cape"):
        back.append(box("Cape", [0, 0.08, -d / 2 - 0.02], [w * 0.95, 0.5, 0.025], look["cape"]))
    parts.append(node("Back", children=back))
    parts += [head(look), arm("L", look), arm("R", look)]
    return node("Torso", [0, 0.06, 0], children=parts)


def lower_body(look):
    hips = look["hips"]
    parts = [box("Pelvis", [0, 0.02, 0], [hips, 0.14, 0.18], look["legs"])]
    if look.get("skirt"):
        length = look.get("skirt_length", 0.22)
        parts.append(cylinder("Skirt", [0, -length / 2 + 0.06, 0], hips / 2 + 0.05, length, look["skirt"],
                              scale=[1.0, 1.0, 0.8]))
    return parts


def gear_components(name):
    """The shield and the jetpack: the helmet sits on the head in place of the hair, the jetpack
    on the torso in place of what hangs on the back."""
    return [{"type": "HelmetController", "HelmetBone": name + "/" + HEAD, "HatHair": name + "/" + HEAD + "/Hair"},
            {"type": "JetpackController", "JetpackBone": name + "/" + TORSO, "Cape": name + "/" + TORSO + "/Back"}]


def figure(name, look, extra_components):
    body = node("Body", [0, HIP_HEIGHT, 0], children=lower_body(look) + [torso(look), leg("L", look), leg("R", look)])
    fig = node("Figure", [0, 0, 0], scale=[look["scale"]] * 3, children=[body])
    return node(name, components=extra_components + gear_components(name), children=[fig])
