"""What each obstacle kind and cell type means for getting past it; shared by the content and
its checks (the game's own test of the shipped files applies the same table)."""

FOOTPRINT = {
    "BUS": ("wall", 5.5), "BUS_MINI": ("wall", 3.5), "BENDY_BUS": ("wall", 8.0), "BENDY_BUS_2": ("wall", 8.0),
    "SAFE_BUS": ("wall", 5.5), "BENDY_BUS_2_TRIPLE": ("wall", 12.0), "BENDY_BUS_2_QUAD": ("wall", 16.0),
    "BENDY_BUS_2_FIVE": ("wall", 20.0), "TAXI": ("wall", 2.5), "ROAD_WORKS": ("wall", 1.5), "FENCE": ("wall", 0.5),
    "ROAD_SIGN": ("wall", 0.5), "TREX": ("wall", 2.0), "FAT_MAN": ("wall", 0.5), "AMERICAN_FOOTBALLER": ("wall", 0.5),
    "COFFEE_WAVING": ("wall", 0.5),
    "BOLLARD": ("jump", 0.5), "PIPE_CHOCK": ("jump", 0.75), "TRAFFIC_CALM_MID": ("jump", 1.0),
    "TRAFFIC_CALM_SIDE": ("jump", 1.0), "TRAFFIC_CALM_SIDE_MIRROR": ("jump", 1.0), "FENCE_JUMP": ("jump", 0.5),
    "BANANA": ("jump", 0.5), "BURGER": ("jump", 0.5), "COFFEE_DEAD": ("jump", 0.5),
    "FENCE_DUCK": ("duck", 0.5), "ARROW_DUCK": ("duck", 0.5), "PIPE": ("duck", 3.0), "PIPE_LONG": ("duck", 6.0),
    "RAMP": ("ramp", 1.5), "SPRING_PLATFORM": ("spring", 1.0),
}
for _rail in ("GRIND_SECTION", "GRIND_SECTION_HIGH", "GRIND_SECTION_UP", "GRIND_SECTION_DOWN",
              "GRIND_SECTION_LEFT_RIGHT", "GRIND_SECTION_RIGHT_LEFT", "GRIND_SECTION_LEFT_RIGHT_HIGH",
              "GRIND_SECTION_RIGHT_LEFT_HIGH", "GRIND_SECTION_LEFT_RIGHT_KERB", "GRIND_SECTION_RIGHT_LEFT_KERB",
              "GRIND_SECTION_DOWN_KERB", "GRIND_SECTION_HIGH_KERB", "GRIND_SECTION_KERB", "GRIND_SECTION_UP_KERB"):
    FOOTPRINT[_rail] = ("rail", 6.0)

# Lanes with a deck under the runner; every other type has all three.
DECKS = {
    "Bridge_Left_Lane": "L", "Bridge_Right_Lane": "R", "Bridge_Middle_Lane": "M", "Bridge_Two_Lane": "LM",
    "Broken_Bridge_Left": "MR", "Broken_Bridge_Right": "LM", "Broken_Bridge_Center": "LR", "Broken_Bridge": "",
}

# Cell types whose dressing rebuilds the undressed track ahead (so a segment ends with them).
REBUILDS = ("Mega_Ramp", "Tunnel_Start", "Park_Gate", "Park_Underpass_End", "TutorialEnd")

# Cell types that only the city sub-themes have models for.
CITY_ONLY = ("Hill_Down", "Mega_Ramp", "Mega_Ramp_Start", "Underpass_Start", "Underpass_Tile", "City_Bridge_Start",
             "City_Bridge_End")

# How far ahead of a ramp's lip the wall it leads onto may start. Closer than the least gap, the
# runner on the top of the slope meets the wall's face just under the roof; farther than the
# greatest, its jump off the lip no longer lands on the roof.
RAMP_GAP = (0.5, 2.0)

EDGE = 16.5  # obstacles stay within |z| <= EDGE
LANE_X = {"L": -1.5, "M": 0.0, "R": 1.5}
