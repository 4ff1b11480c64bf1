"""Gliders, the death rocket and the helicopter, with the rocket's and the helicopter's clips."""

from clip import make_clip, spin_keys
from common import box, capsule, cylinder, hexcolor as c, node, sphere

GLIDERS = [
    ("Boy", c("3b7dff"), c("ffffff")), ("Eric", c("2fb34a"), c("f5f5f5")), ("Girl", c("ff6fb5"), c("ffffff")),
    ("Ninja", c("222228"), c("e0242a")), ("Cheetah", c("f2a531"), c("4a2a10")), ("Daredevil", c("e0242a"), c("ffffff")),
    ("Hipster", c("2aa6a0"), c("7a4b22")), ("Robot", c("9aa3ad"), c("35e0ff")), ("Sam", c("ffd23a"), c("e05a1e")),
    ("Monkey", c("8a5a2b"), c("f0c890")), ("Sasha", c("8e4fe0"), c("ffd84a")), ("Corey", c("9be02f"), c("2b2b2b")),
    ("Wrestler", c("c4161c"), c("ffd23a")), ("Rivetpop", c("ff3bc8"), c("3bd9ff")),
    ("Footballer", c("1f9e3a"), c("ffffff")), ("Santa", c("d61f26"), c("ffffff")),
]


def glider_template(name, color, trim):
    half = [box("SailL", [-0.55, 0, -0.1], [1.15, 0.025, 0.55], color, rotation=[0, -28, 4]),
            box("SailR", [0.55, 0, -0.1], [1.15, 0.025, 0.55], color, rotation=[0, 28, -4]),
            box("TrimL", [-0.55, 0.015, 0.1], [1.1, 0.03, 0.08], trim, rotation=[0, -28, 4]),
            box("TrimR", [0.55, 0.015, 0.1], [1.1, 0.03, 0.08], trim, rotation=[0, 28, -4]),
            box("Spine", [0, 0.01, -0.2], [0.06, 0.05, 1.0], trim),
            cylinder("BarLeft", [-0.25, -0.3, 0.05], 0.015, 0.6, trim, rotation=[0, 0, -35]),
            cylinder("BarRight", [0.25, -0.3, 0.05], 0.015, 0.6, trim, rotation=[0, 0, 35]),
            cylinder("Bar", [0, -0.55, 0.05], 0.02, 0.7, trim, rotation=[0, 0, 90])]
    if name == "Cheetah":
        half += [sphere("Spot%d" % i, [x, 0.02, z], 0.05, trim, scale=[1, 0.2, 1])
                 for i, (x, z) in enumerate([(-0.8, -0.1), (-0.4, 0.0), (0.4, -0.2), (0.8, 0.0), (0.1, -0.4)])]
    if name == "Santa":
        half.append(sphere("Pompom", [0, 0.05, 0.35], 0.07, trim))
    return node("Handglider_" + name, children=[node("Wing", [0, 1.9, 0], children=half)])


ROCKET = "Rocket"
FLAME = ROCKET + "/Flame"
ROCKET_REST = {ROCKET: {"pos": [0.0, 0.45, 0.0], "rot": [0, 0, 0]}, FLAME: {"scale": [1.0, 1.0, 1.0]}}


def rocket_template():
    body = [cylinder("Hull", [0, 0, 0], 0.2, 1.4, c("e8e8ee"), rotation=[90, 0, 0]),
            sphere("Nose", [0, 0, 0.72], 0.2, c("e0242a"), scale=[1, 1, 1.6]),
            box("Stripe", [0, 0, 0.2], [0.42, 0.42, 0.12], c("e0242a")),
            box("FinL", [-0.28, 0, -0.55], [0.2, 0.03, 0.3], c("e0242a")),
            box("FinR", [0.28, 0, -0.55], [0.2, 0.03, 0.3], c("e0242a")),
            box("FinTop", [0, 0.28, -0.55], [0.03, 0.2, 0.3], c("e0242a")),
            box("Seat", [0, 0.2, -0.05], [0.24, 0.06, 0.4], c("333340")),
            node("Flame", [0, 0, -0.8], children=[
                sphere("FlameCore", [0, 0, -0.1], 0.16, c("fff2a0"), scale=[1, 1, 2.0], unlit=True),
                sphere("FlameOuter", [0, 0, -0.22], 0.2, c("ff7a1c"), scale=[1, 1, 2.2], unlit=True,
                       transparent=True)])]
    clips = ["Runner/Animations/" + name for name in ROCKET_CLIP_NAMES]
    anim = {"type": "Animation", "clips": clips, "playAutomatically": False, "clip": "Running_DeathRocketLoop"}
    return node("DeathRocket", components=[anim, {"type": "AnimationSpeed"}], children=[node(ROCKET, [0, 0.45, 0], children=body)])


def rocket_pose(pos=(0, 0, 0), rot=(0, 0, 0), flame=1.0):
    return {ROCKET: {"pos": list(pos), "rot": list(rot)}, FLAME: {"scale": [flame, flame, flame]}}


def rocket_clips():
    return [
        make_clip("Running_DeathRocketStart", 1.0, "once",
                  [(0, rocket_pose(flame=0.2)), (0.4, rocket_pose((0, 0.2, 0), (-10, 0, 0), 1.3)),
                   (1.0, rocket_pose((0, 0.1, 0), flame=1.0))], ROCKET_REST),
        make_clip("Running_DeathRocketLoop", 0.2, "loop",
                  [(0, rocket_pose((0, 0.1, 0), flame=1.0)), (0.1, rocket_pose((0.01, 0.12, 0), (0, 0, 1.5), 1.25)),
                   (0.2, rocket_pose((0, 0.1, 0), flame=1.0))], ROCKET_REST),
        make_clip("Running_DeathRocketEnd", 1.0, "once",
                  [(0, rocket_pose((0, 0.1, 0))), (0.4, rocket_pose((0, 0.5, 1.5), (20, 0, 10), 1.4)),
                   (1.0, rocket_pose((0, -0.3, 4.0), (60, 0, 40), 0.2))], ROCKET_REST),
    ]


ROCKET_CLIP_NAMES = ["Running_DeathRocketStart", "Running_DeathRocketLoop", "Running_DeathRocketEnd"]

HELI = "Heli"
ROTOR = HELI + "/Rotor"
TAIL_ROTOR = HELI + "/TailRotor"
HELI_REST = {HELI: {"pos": [0.0, 3.8, 0.0], "rot": [0, 0, 0]}, ROTOR: {"rot": [0, 0, 0]}, TAIL_ROTOR: {"rot": [0, 0, 0]}}


def helicopter_template():
    yellow, dark, glass = c("ffc21a"), c("2b2b33"), c("8fdcff")
    parts = [sphere("Cabin", [0, 0, 0], 0.6, yellow, scale=[1.0, 0.9, 1.4]),
             sphere("Window", [0, 0.12, 0.45], 0.4, glass, scale=[1.1, 0.8, 0.8]),
             box("Boom", [0, 0.1, -1.2], [0.16, 0.16, 1.5], yellow),
             box("Fin", [0, 0.35, -1.9], [0.04, 0.45, 0.3], dark),
             box("SkidL", [-0.4, -0.62, 0], [0.06, 0.06, 1.3], dark),
             box("SkidR", [0.4, -0.62, 0], [0.06, 0.06, 1.3], dark),
             box("StrutL", [-0.35, -0.45, 0], [0.04, 0.35, 0.04], dark),
             box("StrutR", [0.35, -0.45, 0], [0.04, 0.35, 0.04], dark),
             cylinder("Mast", [0, 0.6, 0], 0.05, 0.2, dark),
             cylinder("Rope", [0, -1.3, 0.1], 0.015, 1.3, c("d8c8a0")),
             cylinder("Handle", [0, -1.95, 0.1], 0.025, 0.4, dark, rotation=[0, 0, 90]),
             node("Rotor", [0, 0.72, 0], children=[box("BladeA", [0, 0, 0], [3.2, 0.03, 0.18], dark),
                                                   box("BladeB", [0, 0, 0], [0.18, 0.03, 3.2], dark)]),
             node("TailRotor", [0.1, 0.35, -1.9], children=[box("TailBlade", [0, 0, 0], [0.03, 0.6, 0.08], dark)])]
    clips = ["Runner/Animations/" + name for name in ("Chopper", "Chopper_Idle")]
    anim = {"type": "Animation", "clips": clips, "playAutomatically": False, "clip": "Chopper_Idle"}
    return node("Helicopter", components=[anim, {"type": "AnimationSpeed"}], children=[node(HELI, [0, 3.8, 0], children=parts)])


def spinning(length, body_keys, period=0.12):
    """Keys with the rotors turning throughout (a key every quarter turn) and the body between
    its own keys."""
    def body_at(t):
        for (t0, p0), (t1, p1) in zip(body_keys, body_keys[1:]):
            if t0 <= t <= t1:
                f = 0 if t1 == t0 else (t - t0) / (t1 - t0)
                return {k: [a + (b - a) * f for a, b in zip(p0[k], p1[k])] for k in p0}
        return body_keys[-1][1]

    keys = {}
    turns = length / period
    for t, rot in spin_keys(1, 0.0, length, turns=turns):
        keys.setdefault(round(t, 4), {})[ROTOR] = {"rot": rot}
    for t, rot in spin_keys(0, 0.0, length, turns=turns):
        keys.setdefault(round(t, 4), {})[TAIL_ROTOR] = {"rot": rot}
    for t, pose in body_keys:
        keys.setdefault(round(t, 4), {})[HELI] = pose
    out = []
    for t in sorted(keys):
        pose = keys[t]
        pose.setdefault(HELI, body_at(t))
        out.append((t, pose))
    return out


def helicopter_clips():
    arrive = [(0.0, {"pos": [0, 2.5, -6.0], "rot": [20, 0, 0]}), (0.9, {"pos": [0, 0.4, -0.5], "rot": [12, 0, 0]}),
              (1.5, {"pos": [0, 0, 0], "rot": [0, 0, 0]})]
    hover = [(0.0, {"pos": [0, 0, 0], "rot": [0, 0, 0]}), (0.6, {"pos": [0, 0.08, 0], "rot": [2, 0, 1]}),
             (1.2, {"pos": [0, 0, 0], "rot": [0, 0, 0]})]
    return [make_clip("Chopper", 1.5, "once", spinning(1.5, arrive), HELI_REST),
            make_clip("Chopper_Idle", 1.2, "loop", spinning(1.2, hover), HELI_REST)]
