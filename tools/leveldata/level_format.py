"""The level files' value forms and one-line layout, as the level editor writes them."""

import math

LANES = {"L": -1.5, "M": 0.0, "R": 1.5}


def fixed_two(v):
    """Two decimals, rounded half away from zero: 12 -> 12.00, -2.25 -> -2.25."""
    r = math.copysign(math.floor(abs(v) * 100.0 + 0.5), v) / 100.0
    if r == 0.0:
        r = 0.0
    return "%.2f" % r


def general(v):
    """The shortest text of at most 7 significant digits: 0.375, 100."""
    text = "%.7g" % v
    if "e" in text:
        mantissa, exponent = text.split("e")
        sign = exponent[0]
        digits = exponent[1:].lstrip("0").rjust(2, "0")
        text = mantissa + "E" + sign + digits
    if text == "-0":
        text = "0"
    return text


def vector(v):
    return '"' + ",".join(fixed_two(c) for c in v) + '"'


def quote(text):
    out = []
    for ch in text:
        if ch == '"' or ch == "\\":
            out.append("\\" + ch)
        elif ord(ch) < 0x20:
            out.append("\\u%04x" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def flag(b):
    return '"True"' if b else '"False"'


def members(pairs):
    return "{" + ",".join(quote(k) + ":" + v for k, v in pairs) + "}"


def array(items):
    return "[" + ",".join(items) + "]"


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def bezier(p0, p1, p2, p3, t):
    u = 1.0 - t
    return tuple(u * u * u * p0[i] + 3 * u * u * t * p1[i] + 3 * u * t * t * p2[i] + t * t * t * p3[i] for i in range(3))


# The editor's global coin settings at their initial values.
COIN_NUMBER_PER_SPAWN = 4
COIN_LENGTH = 8.0
COIN_HEIGHT_CURVE = 0.8


class CoinSet:
    """A straight or curved row of coins; its points are what the game reads."""

    def __init__(self, position, curved=False, x_offset=0.0, y_offset=0.0, z_offset=0.0, coin_num_offset=0):
        self.position = position
        self.curved = curved
        self.x_offset = x_offset
        self.y_offset = y_offset
        self.z_offset = z_offset
        self.coin_num_offset = coin_num_offset

    def points(self):
        n = COIN_NUMBER_PER_SPAWN + self.coin_num_offset
        p = self.position
        e = (p[0] + self.x_offset, p[1] + self.y_offset, p[2] + COIN_LENGTH + self.z_offset)
        if n <= 1:
            return [p] if n == 1 else []
        step = 1.0 / (n - 1)
        out = []
        for i in range(n):
            t = min(1.0, step * i)
            if self.curved:
                c1 = lerp(p, e, 0.33)
                c1 = (c1[0], c1[1] + COIN_HEIGHT_CURVE, c1[2])
                c2 = lerp(p, e, 0.66)
                c2 = (c2[0], c2[1] + COIN_HEIGHT_CURVE + self.y_offset, c2[2])
                out.append(bezier(p, c1, c2, e, t))
            else:
                out.append(lerp(p, e, t))
        return out

    def editor_json(self):
        return members([("Position", vector(self.position)), ("Curved", flag(self.curved)),
                        ("XOffset", '"' + fixed_two(self.x_offset) + '"'),
                        ("YOffset", '"' + fixed_two(self.y_offset) + '"'),
                        ("ZOffset", '"' + fixed_two(self.z_offset) + '"'),
                        ("CoinNumOffset", '"%d"' % self.coin_num_offset)])


class CoinArc:
    """A jump arc of coins that the game lays from the run speed."""

    def __init__(self, position, jump_type="STANDARD", min_coins=6, max_coins=10, from_center=True):
        self.position = position
        self.jump_type = jump_type
        self.min_coins = min_coins
        self.max_coins = max_coins
        self.from_center = from_center

    def json(self):
        return members([("Position", vector(self.position)), ("CurrentSpeed", '"0.375"'),
                        ("MinCoins", '"%d"' % self.min_coins), ("MaxCoins", '"%d"' % self.max_coins),
                        ("JumpType", quote(self.jump_type)), ("FromCenter", flag(self.from_center))])


class Powerup:
    def __init__(self, kind, position, chance=100.0, use_global=True):
        self.kind = kind
        self.position = position
        self.chance = chance
        self.use_global = use_global

    def json(self):
        return members([("type", quote(self.kind)), ("chance", '"' + general(self.chance) + '"'),
                        ("location", vector(self.position)), ("UseGlobalChance", flag(self.use_global))])


class Obstacle:
    def __init__(self, kind, start, end=None, rotation=(0.0, 0.0, 0.0), speed=1.0, activation=0.0,
                 animation="DEFAULT", hit_sound="DEFAULT", idle_sound="DEFAULT", coin_sets=()):
        self.kind = kind
        self.start = start
        self.end = end if end is not None else start
        self.rotation = rotation
        self.speed = speed
        self.activation = activation
        self.animation = animation
        self.hit_sound = hit_sound
        self.idle_sound = idle_sound
        self.coin_sets = list(coin_sets)

    def json(self):
        coins = [vector(p) for s in self.coin_sets for p in s.points()]
        return members([("type", quote(self.kind)),
                        ("locationNodes", array([vector(self.start), vector(self.end)])),
                        ("rotationNodes", array([vector(self.rotation), vector(self.rotation)])),
                        ("CoinLocations", array(coins)),
                        ("CoinSetData", array([s.editor_json() for s in self.coin_sets])),
                        ("scale", "1"), ("activationDistance", general(self.activation)),
                        ("rotationActivationDistance", "0"), ("wrapMode", '""'),
                        ("speed", general(self.speed)), ("rotationSpeed", "1"),
                        ("animation", quote(self.animation)), ("hitSound", quote(self.hit_sound)),
                        ("idleSound", quote(self.idle_sound))])


class Tile:
    def __init__(self, name, cell_type):
        self.name = name
        self.type = cell_type
        self.obstacles = []
        self.coin_sets = []
        self.arcs = []
        self.powerups = []

    def json(self):
        coins = [vector(p) for s in self.coin_sets for p in s.points()]
        return members([("Name", quote(self.name)), ("Type", quote(self.type)),
                        ("Powerups", array([p.json() for p in self.powerups])),
                        ("Obstacles", array([o.json() for o in self.obstacles])),
                        ("CoinLocations", array(coins)),
                        ("CoinSetData", array([s.editor_json() for s in self.coin_sets])),
                        ("CoinCurveData", array([a.json() for a in self.arcs])),
                        ("CameraEffect", '""')])


class Segment:
    def __init__(self, name, location, tiles, min_speed, max_speed, lock):
        self.name = name
        self.location = location
        self.tiles = tiles
        self.min_speed = min_speed
        self.max_speed = max_speed
        self.lock = lock

    def json(self):
        return members([("Name", quote(self.name)), ("ShouldTest", flag(False)), ("EditorDev", flag(False)),
                        ("MaxPolyCount", "0"), ("location", quote(self.location)),
                        ("Tiles", array([quote(t.name) for t in self.tiles])),
                        ("MinSpawnDistance", '"' + general(self.min_speed) + '"'),
                        ("MaxSpawnDistance", '"' + general(self.max_speed) + '"'),
                        ("TimeUntilNextAllowed", '"' + general(self.lock) + '"')])


def tiles_file(tiles):
    return '{"Version":1,"Tiles":' + array([t.json() for t in tiles]) + "}"


def segments_file(segments):
    return '{"Version":1,"Level":"default","Segments":' + array([s.json() for s in segments]) + "}"
