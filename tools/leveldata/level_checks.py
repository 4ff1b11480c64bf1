"""Checks the content before it is written: every tile passable, every tile used, rebuilding
tiles last in their segment, every list the chooser draws from filled in every speed band."""

from level_rules import CITY_ONLY, DECKS, EDGE, FOOTPRINT, LANE_X, RAMP_GAP, REBUILDS

SPEEDS = (0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8)
LISTS = {  # chooser list -> spawn locations that feed it
    "city": ("Anywhere", "City"), "park": ("Anywhere", "Park"), "glider": ("Glider", "GliderOrBoost"),
    "glider 2": ("Glider2",), "boost": ("Boost", "GliderOrBoost"),
    "from city": ("TransitionFromCity", "TransitionGeneric"), "from park": ("TransitionFromPark", "TransitionGeneric"),
    "mega ramp": ("GliderStart",), "tutorial": ("Tutorial",),
}
FLOWN = ("Glider", "GliderOrBoost", "Boost")


def lanes_of(x):
    return [lane for lane, lx in LANE_X.items() if abs(lx - x) <= 0.75]


def spans(tile):
    """(kind, way, lane, z0, z1) for every obstacle, over its whole path."""
    out = []
    for o in tile.obstacles:
        way, half = FOOTPRINT[o.kind]
        z0 = min(o.start[2], o.end[2]) - half
        z1 = max(o.start[2], o.end[2]) + half
        assert -EDGE <= z0 and z1 <= EDGE, "%s: %s reaches the tile's end" % (tile.name, o.kind)
        for lane in set(lanes_of(o.start[0]) + lanes_of(o.end[0])):
            out.append((o.kind, way, lane, z0, z1))
    return out


def boarded(wall, all_spans):
    """A wall can be ridden when a ramp or spring in its lane leads onto it, or a ridden wall ends where it starts."""
    _, _, lane, z0, _ = wall
    for _, way, l2, a0, a1 in all_spans:
        if l2 != lane:
            continue
        if way == "ramp" and RAMP_GAP[0] <= z0 - a1 <= RAMP_GAP[1]:
            return True
        if way == "spring" and z0 - 12.0 <= a1 <= z0:
            return True
    for other in all_spans:
        if other is not wall and other[1] == "wall" and other[2] == lane and abs(other[4] - z0) <= 1.0 and other[3] < z0:
            if boarded(other, all_spans):
                return True
    return False


def check_ramps(tile, all_spans):
    """A ramp whose lip runs up to (or into) a wall in its lane throws the runner into the wall's face."""
    for kind, way, lane, a0, a1 in all_spans:
        if way != "ramp":
            continue
        for wall_kind, wall_way, wall_lane, z0, z1 in all_spans:
            if wall_way == "wall" and wall_lane == lane and a0 < z0 < a1 + RAMP_GAP[0] and a1 < z1:
                raise AssertionError("%s: the %s's lip at z = %.2f leaves %.2f before the %s at z = %.2f (%.2f at "
                                     "least), so the runner meets the %s under its roof"
                                     % (tile.name, kind, a1, z0 - a1, wall_kind, z0, RAMP_GAP[0], wall_kind))


def check_passable(tile):
    all_spans = spans(tile)
    check_ramps(tile, all_spans)
    walls = [s for s in all_spans if s[1] == "wall" and not boarded(s, all_spans)]
    decks = DECKS.get(tile.type, "LMR")
    z = -20.0
    while z <= 20.0:
        open_lanes = [lane for lane in decks if not any(w[2] == lane and w[3] <= z <= w[4] for w in walls)]
        assert open_lanes, "%s: no way through at z = %.2f" % (tile.name, z)
        z += 0.25


def check(tiles, segments):
    used = set()
    for s in segments:
        names = [t.name for t in s.tiles]
        used.update(names)
        flown = s.location in FLOWN
        for i, t in enumerate(s.tiles):
            if not flown:
                check_passable(t)
                assert t.type != "Broken_Bridge", "%s: a broken bridge is only flown over" % s.name
            if t.type in REBUILDS:
                assert i == len(s.tiles) - 1, "%s: %s rebuilds the track, so it ends its segment" % (s.name, t.name)
            if i > 0 and not flown:
                shared = set(DECKS.get(s.tiles[i - 1].type, "LMR")) & set(DECKS.get(t.type, "LMR"))
                assert shared, "%s: no lane goes on from %s to %s" % (s.name, s.tiles[i - 1].name, t.name)
        if not flown:
            assert DECKS.get(s.tiles[0].type, "LMR") == "LMR" and DECKS.get(s.tiles[-1].type, "LMR") == "LMR", s.name
        if s.location in ("Tutorial", "Park", "TransitionFromPark"):
            assert not any(t.type in CITY_ONLY for t in s.tiles), "%s: city-only tile outside the city" % s.name
    unused = [t.name for t in tiles if t.name not in used]
    assert not unused, "tiles no segment uses: %s" % unused
    for name, locations in LISTS.items():
        for band, speed in enumerate(SPEEDS):
            inside = [s for s in segments if s.location in locations and s.min_speed <= speed and
                      (s.max_speed == 0 or speed <= s.max_speed)]
            assert inside, "the %s list is empty in speed band %d" % (name, band)
