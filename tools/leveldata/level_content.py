"""The first world: city and park streets, hills and the mega ramp, glider and boost skies,
bridges, tunnels and underpasses, and the tutorial."""

from level_format import CoinArc, CoinSet, Obstacle, Powerup, Segment, Tile
from level_rules import LANE_X

SOUNDS = {  # (hit animation, hit sound, idle sound) by kind of obstacle
    "bus": ("HIT_LARGE", "HIT_BUS", "BUS_STATIONARY"), "moving": ("HIT_MOVING", "HIT_BUS", "BUS_MOVING"),
    "car": ("HIT_LARGE", "HIT_BUS", "DEFAULT"), "wood": ("HIT_JUMP", "HIT_WOOD", "DEFAULT"),
    "duck": ("HIT_DUCK", "HIT_WOOD", "DEFAULT"), "sign": ("HIT_LARGE", "HIT_SIGN", "DEFAULT"),
    "banana": ("HIT_BANANA", "DEFAULT", "DEFAULT"), "plain": ("DEFAULT", "DEFAULT", "DEFAULT"),
}
BUSES = ("BUS", "BUS_MINI", "BENDY_BUS", "BENDY_BUS_2", "SAFE_BUS", "BENDY_BUS_2_TRIPLE", "BENDY_BUS_2_QUAD")
WOOD = ("FENCE", "FENCE_JUMP", "BOLLARD", "ROAD_WORKS", "PIPE_CHOCK", "TRAFFIC_CALM_MID", "TRAFFIC_CALM_SIDE",
        "TRAFFIC_CALM_SIDE_MIRROR")


def sound_of(kind):
    if kind in BUSES:
        return "bus"
    if kind == "TAXI":
        return "car"
    if kind in ("FENCE_DUCK", "ARROW_DUCK", "PIPE", "PIPE_LONG"):
        return "duck"
    if kind == "ROAD_SIGN":
        return "sign"
    if kind == "BANANA":
        return "banana"
    if kind in WOOD:
        return "wood"
    return "plain"


class T:
    """A tile under construction: t = T("City Bus Left").bus("L", 0).coins("M", -10)."""

    def __init__(self, name, cell_type="Run"):
        self.tile = Tile(name, cell_type)

    def ob(self, kind, lane, z, to_z=None, speed=1.0, activation=0.0, roof=None, x=None):
        px = LANE_X[lane] if x is None else x
        anim, hit, idle = SOUNDS["moving" if to_z is not None and kind in BUSES else sound_of(kind)]
        coin_sets = [CoinSet((0.0, 3.2, roof[0]), z_offset=roof[1] - 8.0)] if roof else []
        end = (px, 0.0, to_z) if to_z is not None else None
        self.tile.obstacles.append(Obstacle(kind, (px, 0.0, z), end, (0.0, 0.0, 0.0), speed, activation,
                                            anim, hit, idle, coin_sets))
        return self

    def row(self, kind, z, lanes="LMR"):
        for lane in lanes:
            self.ob(kind, lane, z)
        return self

    def coins(self, lane, z, length=8.0, n=4, y=0.5, curved=False):
        self.tile.coin_sets.append(CoinSet((LANE_X[lane], y, z), curved, 0.0, 0.0, length - 8.0, n - 4))
        return self

    def slope(self, lane, z, length, n, drop):
        """Coins down (or up) a hill: the row ends drop lower than it starts."""
        y = 0.5 - drop * (z + 20.0) / 40.0
        self.tile.coin_sets.append(CoinSet((LANE_X[lane], y, z), False, 0.0, -drop * length / 40.0, length - 8.0, n - 4))
        return self

    def cross(self, from_lane, to_lane, z, length=12.0, n=6, y=0.5):
        """A row of coins that leads from one lane to another."""
        dx = LANE_X[to_lane] - LANE_X[from_lane]
        self.tile.coin_sets.append(CoinSet((LANE_X[from_lane], y, z), False, dx, 0.0, length - 8.0, n - 4))
        return self

    def arc(self, lane, z, jump="STANDARD", lo=6, hi=10, centred=True):
        self.tile.arcs.append(CoinArc((LANE_X[lane], 0.5, z), jump, lo, hi, centred))
        return self

    def pu(self, kind, lane, z, y=0.5):
        self.tile.powerups.append(Powerup(kind, (LANE_X[lane], y, z)))
        return self


def city_tiles():
    t = {}

    def add(b):
        t[b.tile.name] = b.tile
        return b

    add(T("City Open Road").coins("M", -14).coins("M", 2).pu("Random", "M", 14))
    add(T("City Bus Left").ob("BUS", "L", 0).coins("M", -12, 24, 8))
    add(T("City Bus Right").ob("BUS", "R", 0).coins("M", -12, 24, 8).pu("DailyTaskLetter", "L", 10))
    add(T("City Buses Sides").ob("BUS", "L", -2).ob("BUS", "R", 2).coins("M", -14, 28, 9))
    add(T("City Taxi Middle").ob("TAXI", "M", -6).ob("ROAD_SIGN", "R", 8).coins("L", -14, 24, 8).pu("Random", "M", 12))
    add(T("City Road Works").ob("ROAD_WORKS", "M", -8).ob("ROAD_WORKS", "R", 6).coins("L", -14, 28, 9))
    add(T("City Fence Jump").row("FENCE_JUMP", 2).coins("M", -14).arc("M", 2).arc("L", 2).arc("R", 2))
    add(T("City Duck Bars").ob("FENCE_DUCK", "M", 2).ob("ARROW_DUCK", "L", 2).ob("BUS", "R", 2)
        .coins("M", -10, 10, 4, 0.3).coins("L", 6, 8))
    add(T("City Ramp Bus").ob("RAMP", "M", -12).ob("BUS", "M", -4, roof=(-5.0, 10.0)).ob("BUS_MINI", "L", -4)
        .ob("TAXI", "R", -4).arc("M", -12, "RAMP").coins("M", 4, 8))
    add(T("City Moving Bus").ob("BUS", "M", 10, to_z=-10, speed=6.0, activation=90.0)
        .coins("L", -14, 28, 9).coins("R", -14, 28, 9))
    add(T("City Moving Bus Left").ob("BENDY_BUS", "L", 8, to_z=-8, speed=5.0, activation=90.0)
        .ob("TAXI", "R", 4).coins("M", -14, 28, 9))
    add(T("City Traffic Calm").ob("TRAFFIC_CALM_SIDE", "L", 4).ob("TRAFFIC_CALM_MID", "M", 4)
        .ob("TRAFFIC_CALM_SIDE_MIRROR", "R", 4).arc("M", 4).pu("Random", "L", -10))
    add(T("City Bollards").ob("BOLLARD", "L", -8).ob("BOLLARD", "R", -8).ob("ROAD_SIGN", "M", 6)
        .coins("M", -15, 12, 5).coins("L", 2, 10, 5))
    add(T("City Spring").ob("SPRING_PLATFORM", "M", -10).ob("BENDY_BUS", "L", 4).ob("BENDY_BUS", "R", 4)
        .arc("M", -10, "SPRING", 8, 14, False).pu("Magnet", "M", 12, 5.0))
    add(T("City Rail").ob("GRIND_SECTION", "M", 0).ob("BUS", "L", 0).ob("BUS", "R", 0).coins("M", -6, 12, 6, 1.3))
    add(T("City Rail Switch").ob("GRIND_SECTION_LEFT_RIGHT", "M", 0, x=-0.75).ob("BUS_MINI", "R", -6)
        .coins("L", -12, 8).coins("R", 6, 8).pu("DoubleJump", "M", 12))
    add(T("City Kerb Rails").ob("GRIND_SECTION_KERB", "L", 0).ob("GRIND_SECTION_KERB", "R", 0)
        .ob("ROAD_WORKS", "M", 8).coins("L", -6, 12, 6, 1.0).coins("R", -6, 12, 6, 1.0))
    add(T("City Triple Bus").ob("BENDY_BUS_2_TRIPLE", "L", 0).ob("BUS", "R", 6).coins("M", -14, 28, 9))
    add(T("City Quad Bus").ob("BENDY_BUS_2_QUAD", "M", 0).coins("L", -14, 28, 9).coins("R", -14, 28, 9)
        .pu("ScoreMultiplier", "L", 14))
    add(T("City Bendy Double").ob("BENDY_BUS_2", "M", -4).ob("TAXI", "L", 8).coins("R", -14, 28, 9))
    add(T("City Pipe").ob("PIPE", "M", 0).ob("BUS", "L", 0).ob("BUS", "R", 0).coins("M", -14, 8, 4)
        .coins("M", -2, 4, 3, 0.3))
    add(T("City Pipe Long").ob("PIPE_LONG", "L", 0).ob("PIPE_CHOCK", "M", 4).ob("BUS_MINI", "R", 0)
        .arc("M", 4).coins("L", -4, 8, 5, 0.3))
    add(T("City Safe Bus").ob("SAFE_BUS", "L", 0).ob("SAFE_BUS", "R", 0).ob("FENCE_DUCK", "M", 0)
        .coins("M", -12, 8, 4, 0.3).pu("Random", "M", 12))
    add(T("City High Rail").ob("RAMP", "M", -13).ob("BUS", "M", -5).ob("BUS", "M", 6, roof=(-4.0, 8.0))
        .ob("GRIND_SECTION_HIGH", "M", 0).ob("BUS_MINI", "L", -3).ob("TAXI", "R", 3).arc("M", -13, "RAMP")
        .coins("R", -14, 10, 5))
    add(T("City Crossing").ob("COFFEE_WAVING", "L", -4).ob("ROAD_SIGN", "R", 4).ob("BOLLARD", "M", 10)
        .coins("M", -14, 20, 7).arc("M", 10))
    add(T("City Rail Up Down").ob("GRIND_SECTION_UP", "M", -8).ob("GRIND_SECTION_DOWN", "M", 8)
        .ob("BUS", "L", 0).ob("SAFE_BUS", "R", 0).coins("M", -14, 28, 10, 1.2))
    add(T("City Rail Curves").ob("GRIND_SECTION_RIGHT_LEFT", "M", -6, x=0.75)
        .ob("GRIND_SECTION_LEFT_RIGHT_HIGH", "M", 6, x=-0.75).ob("BUS_MINI", "R", 8).ob("BUS_MINI", "L", -8)
        .coins("M", -14, 28, 9, 1.2))
    add(T("City Rail High Cross").ob("GRIND_SECTION_RIGHT_LEFT_HIGH", "M", 0, x=0.75).ob("ROAD_WORKS", "L", 8)
        .ob("FENCE", "R", -8).coins("M", -14, 28, 9, 1.5))
    return t


def park_tiles():
    t = {}

    def add(b):
        t[b.tile.name] = b.tile
        return b

    add(T("Park Path").coins("M", -14, 12, 5, 0.5, True).coins("L", 4, 8).pu("Random", "R", 10))
    add(T("Park Fence Left").ob("FENCE", "L", 0).ob("FENCE", "M", 0).coins("R", -12, 24, 8))
    add(T("Park Snack Stall").ob("BANANA", "M", -4).ob("BURGER", "L", 6).ob("COFFEE_DEAD", "R", -4)
        .arc("M", -4).coins("L", -14, 8).pu("DailyTaskLetter", "M", 12))
    add(T("Park Footballer").ob("AMERICAN_FOOTBALLER", "M", 8, to_z=-8, speed=3.0, activation=60.0)
        .ob("FAT_MAN", "L", 0).coins("R", -14, 28, 9))
    add(T("Park Statue").ob("TREX", "M", 0).ob("FENCE_JUMP", "L", 0).ob("FENCE_DUCK", "R", 0)
        .arc("L", 0).coins("R", -12, 8, 4, 0.3))
    add(T("Park Kerb Rails").ob("GRIND_SECTION_LEFT_RIGHT_KERB", "M", -6, x=-0.75)
        .ob("GRIND_SECTION_RIGHT_LEFT_KERB", "M", 6, x=0.75).coins("M", -14, 28, 9, 1.0))
    add(T("Park Kerb Hills").ob("GRIND_SECTION_UP_KERB", "L", -6).ob("GRIND_SECTION_HIGH_KERB", "L", 6)
        .ob("GRIND_SECTION_DOWN_KERB", "R", 0).ob("COFFEE_WAVING", "M", 4).coins("L", -12, 24, 8, 1.0))
    add(T("Park Spring Fence").ob("SPRING_PLATFORM", "L", -6).row("FENCE", 4)
        .arc("L", -6, "SPRING", 8, 14, False).pu("Random", "M", -14))
    add(T("Park Coffee Run").ob("COFFEE_WAVING", "L", -6).ob("COFFEE_DEAD", "M", 2).ob("BANANA", "R", 8)
        .ob("FAT_MAN", "M", 12).coins("R", -14, 16, 6).arc("M", 2))
    return t


def special_tiles():
    t = {}

    def add(b):
        t[b.tile.name] = b.tile
        return b

    # Down the hill to the mega ramp: the runner is kept in the middle lane and taps for glide power.
    add(T("Hill Top", "Hill_Down").slope("M", -18, 36, 12, 10.0))
    add(T("Hill Descent", "Hill_Down").slope("M", -18, 36, 12, 10.0).slope("L", -10, 16, 5, 10.0)
        .slope("R", -10, 16, 5, 10.0))
    add(T("Mega Ramp Start", "Mega_Ramp_Start").coins("M", -16, 32, 10))
    add(T("Mega Ramp", "Mega_Ramp").coins("M", -16, 24, 8, 1.0, True))
    # Up in the glider: coins in the air.
    for name, lanes in (("Glider Sky Middle", "M"), ("Glider Sky Left Right", "LR"), ("Glider Sky Wide", "LMR")):
        b = add(T(name))
        for lane in lanes:
            b.coins(lane, -16, 32, 10, 6.0)
    add(T("Glider Sky Zigzag").cross("L", "R", -18, 16, 7, 6.0).cross("R", "L", 2, 16, 7, 6.0))
    add(T("Glider Broken Bridge", "Broken_Bridge").coins("M", -16, 32, 12, 6.5, True))
    add(T("Glider Broken Bridge Sides", "Broken_Bridge").coins("L", -16, 32, 10, 6.0).coins("R", -16, 32, 10, 6.0))
    # Just after a landing: an easy stretch with plenty to pick up.
    add(T("Landing Coin Lanes").coins("L", -16, 32, 10).coins("M", -16, 32, 10).coins("R", -16, 32, 10))
    add(T("Landing Easy Jumps").row("FENCE_JUMP", -4, "LR").coins("M", -16, 32, 10).arc("L", -4).arc("R", -4))
    add(T("Landing Rails").ob("GRIND_SECTION", "L", 0).ob("GRIND_SECTION", "R", 0).coins("L", -6, 12, 6, 1.3)
        .coins("R", -6, 12, 6, 1.3).coins("M", -16, 32, 10))
    # Carried by the helicopter: coin lines in the air.
    add(T("Boost Sky Lanes").coins("L", -16, 32, 10, 4.0).coins("M", -16, 32, 10, 4.0).coins("R", -16, 32, 10, 4.0))
    add(T("Boost Sky Weave").cross("M", "L", -18, 12, 6, 4.0).cross("L", "R", -4, 12, 6, 4.0)
        .cross("R", "M", 10, 6, 4, 4.0))
    return t


def crossing_tiles():
    t = {}

    def add(b):
        t[b.tile.name] = b.tile
        return b

    add(T("Bridge Approach", "City_Bridge_Start").coins("M", -14, 28, 9).pu("Random", "L", 8))
    add(T("Bridge Span", "Bridge").coins("M", -14, 12, 5).ob("BOLLARD", "L", 4).ob("BOLLARD", "R", 4).arc("M", 4))
    add(T("Bridge Span Clear", "Bridge").coins("L", -14, 28, 9).coins("R", -14, 28, 9))
    # The deck narrows: coins lead into the lane that goes on.
    add(T("Bridge Left Lane", "Bridge_Left_Lane").coins("L", -16, 32, 10))
    add(T("Bridge Right Lane", "Bridge_Right_Lane").coins("R", -16, 32, 10))
    add(T("Bridge Middle Lane", "Bridge_Middle_Lane").coins("M", -16, 32, 10).ob("FENCE_JUMP", "M", 4).arc("M", 4))
    add(T("Bridge Two Lanes", "Bridge_Two_Lane").coins("L", -16, 32, 10).ob("ROAD_WORKS", "M", 2))
    add(T("Bridge Exit", "City_Bridge_End").coins("M", -14, 28, 9))
    add(T("Broken Bridge Left", "Broken_Bridge_Left").coins("R", -16, 32, 10).ob("FENCE_DUCK", "M", 4))
    add(T("Broken Bridge Right", "Broken_Bridge_Right").coins("L", -16, 32, 10).ob("BUS_MINI", "M", 0))
    add(T("Broken Bridge Center", "Broken_Bridge_Center").coins("L", -16, 32, 10).coins("R", -16, 32, 10))
    add(T("Road Bridge", "RoadBridge").coins("M", -14, 28, 9).pu("Random", "M", 14))
    add(T("Road Bridge Buses", "RoadBridge").ob("BUS", "L", -4).ob("SAFE_BUS", "M", 6).coins("R", -14, 28, 9))
    add(T("Underpass Entrance", "Underpass_Start").coins("M", -14, 28, 9))
    add(T("Underpass", "Underpass_Tile").ob("ROAD_WORKS", "L", 0).ob("ROAD_WORKS", "R", 0).coins("M", -14, 28, 9))
    add(T("Underpass Low Bars", "Underpass_Tile").row("FENCE_DUCK", 2, "LM").ob("TAXI", "R", 2)
        .coins("M", -10, 8, 4, 0.3))
    add(T("Underpass Exit", "City_Underpass_End").coins("M", -14, 28, 9).pu("DailyTaskLetter", "R", 10))
    add(T("Tunnel", "Tunnel").coins("M", -14, 28, 9))
    add(T("Tunnel Barriers", "Tunnel").ob("ROAD_WORKS", "M", -6).ob("FENCE_JUMP", "L", 6).ob("FENCE_JUMP", "R", 6)
        .coins("L", -14, 12, 5).arc("L", 6).arc("R", 6))
    add(T("Tunnel Entrance", "Tunnel_Start").coins("M", -14, 28, 9))
    add(T("Small Bridge", "Small_Bridge").coins("M", -14, 28, 9).ob("BOLLARD", "L", 0).ob("BOLLARD", "R", 0))
    add(T("City Plaza Start", "StartTile").coins("L", -12, 24, 8).coins("R", -12, 24, 8).pu("Random", "M", 0))
    add(T("Park Gate", "Park_Gate").coins("M", -14, 28, 9))
    add(T("Park Underpass Exit", "Park_Underpass_End").coins("M", -14, 28, 9))
    add(T("Half Pipe", "Half_Pipe").coins("M", -16, 32, 10).ob("FENCE_JUMP", "M", 4).arc("M", 4))
    add(T("Half Pipe End", "Half_Pipe_End").coins("M", -16, 32, 10))
    add(T("Area Transition", "AreaTransition").coins("M", -14, 28, 9))
    return t


def tutorial_tiles():
    """Each move taught on its own tile, in the order the runner's tutorial gating expects. On a
    "Tutorial Slow" tile the runner slows to a stop at 0.4 of the cell (0.42 for a jump) until the
    move is made; the obstacle stands after that point."""
    t = {}

    def add(b):
        t[b.tile.name] = b.tile
        return b

    add(T("Tut Start").coins("M", -14, 28, 9))
    add(T("Tutorial Slow Swipe Left").ob("BUS_MINI", "M", 9).coins("M", -18, 12, 5).cross("M", "L", -4, 6, 3)
        .coins("L", 4, 12, 5))
    add(T("Tutorial Slow Swipe Right").ob("BUS_MINI", "L", 9).coins("L", -18, 12, 5).cross("L", "M", -4, 6, 3)
        .coins("M", 4, 12, 5))
    add(T("Tutorial Slow Jumping").row("FENCE_JUMP", 4).coins("M", -18, 12, 5).arc("M", 4))
    add(T("Tutorial Slow Sliding").row("FENCE_DUCK", 3).coins("M", -18, 12, 5).coins("M", 0, 8, 4, 0.3))
    add(T("Tutorial Slow Swipe Left 2").ob("TAXI", "M", 8).coins("M", -18, 12, 5).cross("M", "L", -4, 6, 3)
        .coins("L", 4, 12, 5))
    add(T("Tutorial Slow Jumping 2").row("BOLLARD", 4).coins("L", -18, 12, 5).arc("L", 4))
    add(T("Tutorial Slow Sliding 2").row("ARROW_DUCK", 3).coins("L", -18, 12, 5).coins("L", 0, 8, 4, 0.3))
    add(T("Tutorial Slow DoubleTap").coins("L", -18, 12, 5).coins("L", 0, 16, 6))
    add(T("Tut FreeMove").ob("BUS", "L", 2).ob("FENCE_JUMP", "M", 6).coins("R", -14, 28, 9).arc("M", 6))
    add(T("Tut FreeMove Coins").ob("FENCE_DUCK", "R", 0).coins("M", -14, 28, 9).pu("Random", "L", 8))
    add(T("Tutorial End", "TutorialEnd").coins("M", -14, 28, 9))
    return t


EASY, MEDIUM, HARD, EXPERT, ALL = (0.0, 0.5), (0.45, 0.0), (0.5, 0.0), (0.55, 0.0), (0.0, 0.0)

# (name, spawn location, band, seconds locked after use, tile names in track order)
SEGMENTS = [
    # The city street, easiest first; the Anywhere ones also run in the park.
    ("City Warm Up", "City", EASY, 25, ["City Open Road", "City Bus Left", "City Open Road"]),
    ("City Side Buses", "City", EASY, 25, ["City Bus Right", "City Open Road", "City Bus Left"]),
    ("City Taxi Rank", "City", EASY, 25, ["City Taxi Middle", "City Open Road"]),
    ("City Calm Street", "City", EASY, 25, ["City Traffic Calm", "City Bollards"]),
    ("City Jump Practice", "City", EASY, 25, ["City Fence Jump", "City Open Road"]),
    ("Street Coins", "Anywhere", EASY, 20, ["City Open Road", "Park Path"]),
    ("Kerb Rails", "Anywhere", EASY, 25, ["City Kerb Rails", "Park Kerb Rails"]),
    ("City Road Works", "City", MEDIUM, 30, ["City Road Works", "City Buses Sides", "City Bollards"]),
    ("City Duck And Dodge", "City", MEDIUM, 30, ["City Duck Bars", "City Bus Left", "City Taxi Middle"]),
    ("City Ramp Ride", "City", MEDIUM, 30, ["City Ramp Bus", "City Open Road", "City Rail"]),
    ("City Spring Jump", "City", MEDIUM, 30, ["City Spring", "City Traffic Calm"]),
    ("City Rail Switch", "City", MEDIUM, 30, ["City Rail Switch", "City Kerb Rails", "City Crossing"]),
    ("Pipe Run", "Anywhere", MEDIUM, 30, ["City Pipe", "City Open Road", "City Pipe Long"]),
    ("City Moving Buses", "City", HARD, 35, ["City Moving Bus", "City Buses Sides", "City Moving Bus Left"]),
    ("City Long Buses", "City", HARD, 35, ["City Triple Bus", "City Quad Bus", "City Bendy Double"]),
    ("City Roof Run", "City", HARD, 35, ["City High Rail", "City Ramp Bus", "City Safe Bus"]),
    ("City Rush Hour", "City", HARD, 35, ["City Buses Sides", "City Moving Bus", "City Duck Bars", "City Road Works"]),
    ("City Gauntlet", "City", EXPERT, 40,
     ["City Moving Bus Left", "City Pipe", "City Triple Bus", "City Spring", "City Safe Bus"]),
    ("City Rail Maze", "City", EXPERT, 40, ["City Rail Up Down", "City Rail Curves", "City Rail High Cross", "City Quad Bus"]),
    ("City Express", "City", EXPERT, 40, ["City Moving Bus", "City Pipe Long", "City Moving Bus Left", "City Crossing"]),
    # The park.
    ("Park Stroll", "Park", EASY, 25, ["Park Path", "Park Snack Stall"]),
    ("Park Fences", "Park", MEDIUM, 30, ["Park Fence Left", "Park Statue", "Park Path"]),
    ("Park Kerbs", "Park", MEDIUM, 30, ["Park Kerb Hills", "Park Kerb Rails"]),
    ("Park Picnic Chaos", "Park", HARD, 35, ["Park Footballer", "Park Spring Fence", "Park Coffee Run"]),
    ("Park Sprint", "Park", EXPERT, 40, ["Park Coffee Run", "Park Footballer", "Park Statue", "Park Spring Fence"]),
    # The way up to the glider, and the skies.
    ("Mega Ramp Short", "GliderStart", ALL, 0, ["Hill Top", "Mega Ramp Start", "Mega Ramp"]),
    ("Mega Ramp Long", "GliderStart", ALL, 0, ["Hill Top", "Hill Descent", "Mega Ramp Start", "Mega Ramp"]),
    ("Glider Cloud Line", "Glider", ALL, 0, ["Glider Sky Middle", "Glider Sky Middle", "Glider Sky Middle"]),
    ("Glider Zigzag", "Glider", ALL, 0, ["Glider Sky Zigzag", "Glider Sky Left Right", "Glider Sky Zigzag"]),
    ("Glider Over The River", "Glider", ALL, 0,
     ["Glider Sky Middle", "Glider Broken Bridge", "Glider Broken Bridge Sides", "Glider Sky Wide"]),
    ("Sky Coin Field", "GliderOrBoost", ALL, 0, ["Glider Sky Wide", "Glider Sky Wide"]),
    ("Landing Lanes", "Glider2", ALL, 0, ["Landing Coin Lanes", "Landing Easy Jumps"]),
    ("Landing Rails", "Glider2", ALL, 0, ["Landing Rails", "Landing Coin Lanes"]),
    ("Boost Coin Rain", "Boost", ALL, 0, ["Boost Sky Lanes", "Boost Sky Lanes", "Boost Sky Lanes"]),
    ("Boost Weave", "Boost", ALL, 0, ["Boost Sky Weave", "Boost Sky Lanes", "Boost Sky Weave"]),
    # Leaving the street for a while: bridges, underpasses and tunnels.
    ("Bridge Crossing", "TransitionFromCity", ALL, 40,
     ["Bridge Approach", "Bridge Span", "Bridge Left Lane", "Bridge Span Clear", "Bridge Exit"]),
    ("Broken Bridge Crossing", "TransitionFromCity", MEDIUM, 45,
     ["Bridge Approach", "Bridge Span Clear", "Broken Bridge Left", "Bridge Span", "Broken Bridge Right",
      "Broken Bridge Center", "Bridge Span Clear", "Bridge Exit"]),
    ("Bridge Lanes", "TransitionFromCity", HARD, 45,
     ["Bridge Approach", "Bridge Span Clear", "Bridge Two Lanes", "Bridge Span", "Bridge Middle Lane",
      "Bridge Span Clear", "Bridge Right Lane", "Bridge Span Clear", "Bridge Exit"]),
    ("Road Bridge", "TransitionFromCity", ALL, 40, ["Road Bridge", "Road Bridge Buses", "Road Bridge"]),
    ("Underpass", "TransitionFromCity", ALL, 40, ["Underpass Entrance", "Underpass", "Underpass Low Bars", "Underpass Exit"]),
    ("Tunnel", "TransitionFromCity", MEDIUM, 40, ["Tunnel", "Tunnel Barriers", "Tunnel"]),
    ("Plaza Crossing", "TransitionGeneric", ALL, 40, ["City Plaza Start", "Small Bridge"]),
    ("Park Exit Gate", "TransitionFromPark", ALL, 40, ["Park Path", "Park Gate"]),
    ("Park Underpass Exit", "TransitionFromPark", ALL, 40, ["Small Bridge", "Park Underpass Exit"]),
    ("Park Half Pipe", "TransitionFromPark", MEDIUM, 40,
     ["Half Pipe", "Half Pipe", "Half Pipe End", "Area Transition", "Tunnel", "Tunnel Entrance"]),
    # The tutorial, one move at a time.
    ("Tutorial", "Tutorial", ALL, 0,
     ["Tut Start", "Tutorial Slow Swipe Left", "Tutorial Slow Swipe Right", "Tutorial Slow Jumping",
      "Tutorial Slow Sliding", "Tutorial Slow Swipe Left 2", "Tutorial Slow Jumping 2", "Tutorial Slow Sliding 2",
      "Tutorial Slow DoubleTap", "Tut FreeMove", "Tut FreeMove Coins", "Tutorial End"]),
]


def build():
    tiles = {}
    for group in (city_tiles(), park_tiles(), special_tiles(), crossing_tiles(), tutorial_tiles()):
        for name, tile in group.items():
            assert name not in tiles, "tile named twice: " + name
            tiles[name] = tile
    segments = [Segment(name, loc, [tiles[n] for n in names], band[0], band[1], lock)
                for name, loc, band, lock, names in SEGMENTS]
    return list(tiles.values()), segments
