"""The five hoverboards and their clips: a deck on a hover pivot with two thrusters and two
folding wings, coloured and decorated per board."""

from clip import make_clip, spin_keys
from common import box, cylinder, file_name_for_clip, hexcolor as c, node, sphere

BOARD = "Board"
WING_L = BOARD + "/WingL"
WING_R = BOARD + "/WingR"
REST = {
    BOARD: {"pos": [0.0, 0.06, 0.0], "rot": [0, 0, 0]},
    # Folded under the deck; opened flat out to the sides for speed.
    WING_L: {"rot": [0, 0, 170]},
    WING_R: {"rot": [0, 0, -170]},
}
WINGS_OPEN = {WING_L: {"rot": [0, 0, 0]}, WING_R: {"rot": [0, 0, 0]}}

# Model number N of "Hoverboards/Hoverboard N", with its roster id and name.
BOARDS = [
    {"model": 1, "id": 0, "name": "Heart", "deck": c("ff6fa8"), "rim": c("ffffff"), "glow": c("ff2d6f"),
     "decor": "heart", "decor_color": c("e0103f")},
    {"model": 2, "id": 2, "name": "Sugar", "deck": c("8ef0d0"), "rim": c("ffffff"), "glow": c("35d6a8"),
     "decor": "stripes", "decor_color": c("ffffff")},
    {"model": 3, "id": 1, "name": "Rainbow", "deck": c("ffffff"), "rim": c("5b5bff"), "glow": c("ffe24a"),
     "decor": "rainbow", "decor_color": None},
    {"model": 4, "id": 3, "name": "Sweet", "deck": c("ffb238"), "rim": c("ff5a36"), "glow": c("ffef5a"),
     "decor": "dots", "decor_color": c("7a2bd6")},
    {"model": 5, "id": 4, "name": "Royal", "deck": c("5b1f9e"), "rim": c("ffd23a"), "glow": c("c58bff"),
     "decor": "crown", "decor_color": c("ffd23a")},
]

RAINBOW = [c("ff3b3b"), c("ff9a2e"), c("ffe84a"), c("4ad66b"), c("3ba7ff"), c("9a5bff")]


def decorations(board):
    kind, color = board["decor"], board["decor_color"]
    top = 0.045
    if kind == "heart":
        return [sphere("HeartL", [-0.06, top, 0.05], 0.07, color, scale=[1, 0.25, 1]),
                sphere("HeartR", [0.06, top, 0.05], 0.07, color, scale=[1, 0.25, 1]),
                box("HeartTip", [0, top, -0.04], [0.12, 0.02, 0.12], color, rotation=[0, 45, 0])]
    if kind == "stripes":
        return [box("Stripe%d" % i, [0, top, -0.36 + 0.18 * i], [0.46, 0.015, 0.06], color) for i in range(5)]
    if kind == "rainbow":
        return [box("Band%d" % i, [0, top, -0.4 + 0.16 * i], [0.46, 0.015, 0.15], col) for i, col in enumerate(RAINBOW)]
    if kind == "dots":
        spots = [(-0.12, -0.3), (0.1, -0.15), (-0.08, 0.05), (0.13, 0.22), (-0.1, 0.38)]
        return [cylinder("Dot%d" % i, [x, top, z], 0.05, 0.015, color) for i, (x, z) in enumerate(spots)]
    if kind == "crown":
        parts = [box("CrownBase", [0, top, 0], [0.26, 0.015, 0.08], color)]
        parts += [box("CrownPoint%d" % i, [x, top, 0.08], [0.05, 0.015, 0.1], color)
                  for i, x in enumerate((-0.1, 0, 0.1))]
        return parts
    return []


def board_template(board):
    deck = [box("Deck", [0, 0, 0], [0.5, 0.06, 1.1], board["deck"]),
            box("RimFront", [0, 0.0, 0.55], [0.46, 0.07, 0.06], board["rim"]),
            box("RimBack", [0, 0.0, -0.55], [0.46, 0.07, 0.06], board["rim"]),
            cylinder("ThrusterL", [-0.16, -0.05, 0], 0.07, 0.05, board["rim"]),
            cylinder("ThrusterR", [0.16, -0.05, 0], 0.07, 0.05, board["rim"]),
            sphere("GlowL", [-0.16, -0.08, 0], 0.06, board["glow"], unlit=True),
            sphere("GlowR", [0.16, -0.08, 0], 0.06, board["glow"], unlit=True)]
    deck += decorations(board)
    wing_l = node("WingL", [-0.24, -0.035, -0.1], [0, 0, 170],
                  children=[box("WingMeshL", [-0.16, 0, 0], [0.32, 0.02, 0.3], board["rim"])])
    wing_r = node("WingR", [0.24, -0.035, -0.1], [0, 0, -170],
                  children=[box("WingMeshR", [0.16, 0, 0], [0.32, 0.02, 0.3], board["rim"])])
    pivot = node(BOARD, [0, 0.06, 0], children=deck + [wing_l, wing_r])
    clips = ["Hoverboards/Animations/" + file_name_for_clip(name) for name in sorted(CLIP_NAMES)]
    anim = {"type": "Animation", "clips": clips, "playAutomatically": False, "clip": "Hb_Ride_d1"}
    return node("Hoverboard %d" % board["model"], components=[anim, {"type": "AnimationSpeed"}], children=[pivot])


def B(pos=None, rot=None, wings_open=False):
    pose = {}
    if pos is not None or rot is not None:
        pose[BOARD] = {}
        if pos is not None:
            pose[BOARD]["pos"] = list(pos)
        if rot is not None:
            pose[BOARD]["rot"] = list(rot)
    if wings_open:
        pose.update({k: dict(v) for k, v in WINGS_OPEN.items()})
    return pose


def clip(name, length, wrap, keys):
    return make_clip(name, length, wrap, keys, REST)


def spin_clip(name, axis, length, lift):
    keys = []
    for t, rot in spin_keys(axis, 0.0, length):
        f = t / length
        keys.append((t, B(pos=(0, lift * (1 - (2 * f - 1) ** 2), 0), rot=rot)))
    return clip(name, length, "once", keys)


def tumble(name):
    return clip(name, 1.0, "once", [(0, B()), (0.3, B(pos=(0.3, 0.5, 0.8), rot=(-90, 30, 60))),
                                    (0.6, B(pos=(0.6, 0.3, 1.4), rot=(-180, 60, 120))),
                                    (1.0, B(pos=(0.8, -0.05, 1.8), rot=(-180, 80, 180)))])


def board_clips():
    hover = B(pos=(0, 0.03, 0), rot=(0, 0, 2))
    sideways = B(pos=(0, -0.02, 0), rot=(0, 80, 0))
    return [
        clip("Hb_Ride_d1", 1.2, "loop", [(0, B()), (0.6, hover), (1.2, B())]),
        clip("Hb_Turn_left", 0.35, "once", [(0, B()), (0.12, B(rot=(0, -8, 20))), (0.35, B())]),
        clip("Hb_Turn_Right", 0.35, "once", [(0, B()), (0.12, B(rot=(0, 8, -20))), (0.35, B())]),
        clip("Hb_Jump_01_d1", 0.8, "once", [(0, B()), (0.2, B(pos=(0, 0.1, 0), rot=(-25, 0, 0))),
                                           (0.5, B(pos=(0, 0.12, 0), rot=(5, 0, 0))), (0.8, B())]),
        spin_clip("Hb_Jump_02_d1", 2, 0.8, 0.1),
        clip("Hb_Jump_03", 0.8, "once", [(0, B()), (0.25, B(pos=(0, 0.05, -0.2), rot=(20, 0, 0))), (0.8, B())]),
        spin_clip("Hb_Double_Jump", 1, 0.7, 0.15),
        clip("Hb_Jump_Drop_d1", 0.4, "once", [(0, B()), (0.4, B(rot=(8, 0, 0)))]),
        clip("Hb_Jump_Land_d1", 0.35, "once", [(0, B()), (0.1, B(pos=(0, -0.03, 0))), (0.35, B())]),
        clip("Hb_Duck", 0.7, "once", [(0, B()), (0.12, B(pos=(0, -0.03, 0))), (0.55, B(pos=(0, -0.03, 0))),
                                      (0.7, B())]),
        clip("Hb_Stumble_d1", 0.5, "once", [(0, B()), (0.12, B(rot=(0, 0, 15))), (0.3, B(rot=(0, 0, -12))),
                                            (0.5, B())]),
        clip("Hb_Swim_d1", 1.5, "once", [(0, B()), (0.6, B(pos=(0, -0.4, 0), rot=(15, 0, 10))),
                                         (1.5, B(pos=(0, -1.0, 0), rot=(40, 0, 20)))]),
        clip("Hb_Grind_Start_d1", 0.3, "once", [(0, B()), (0.3, sideways)]),
        clip("Hb_Grind_Idle_d1", 0.2, "loop", [(0, sideways), (0.1, B(pos=(0, -0.01, 0), rot=(0, 80, 3))),
                                               (0.2, sideways)]),
        clip("Hb_Fast_d1", 0.5, "loop", [(0, B(pos=(0, -0.01, 0), wings_open=True)),
                                         (0.25, B(pos=(0, 0.01, 0), rot=(0, 0, 1), wings_open=True)),
                                         (0.5, B(pos=(0, -0.01, 0), wings_open=True))]),
        clip("Hb_Ride2Fast", 0.5, "once", [(0, B()), (0.5, B(pos=(0, -0.01, 0), wings_open=True))]),
        clip("Hb_Fast_Ride_Close_Wings", 0.5, "once", [(0, B(wings_open=True)), (0.5, B())]),
        clip("Chopper_grab  0-69", 1.15, "once", [(0, B()), (1.15, B(pos=(0, 0.02, 0), rot=(10, 0, 0)))]),
        clip("Chopper_idle  70-191", 2.0, "loop", [(0, B(rot=(10, 0, 0))), (1.0, B(rot=(4, 0, 0))),
                                                   (2.0, B(rot=(10, 0, 0)))]),
        clip("Running_DeathRocketStart", 1.0, "once", [(0, B()), (1.0, B(pos=(0, -0.05, 0)))]),
        clip("Running_DeathRocketLoop", 0.4, "loop", [(0, B(pos=(0, -0.05, 0))), (0.2, B(pos=(0, -0.04, 0))),
                                                      (0.4, B(pos=(0, -0.05, 0)))]),
        clip("Running_DeathRocketEnd", 1.0, "once", [(0, B(pos=(0, -0.05, 0))), (1.0, B())]),
        tumble("Running_HitLarge"), tumble("Running_HitMoving"), tumble("Running_HitJump"),
        tumble("Running_HitDuck"),
        clip("Running_Stumble", 0.5, "once", [(0, B()), (0.15, B(rot=(0, 0, 18))), (0.5, B())]),
    ]


CLIP_NAMES = [x["name"] for x in board_clips()]
