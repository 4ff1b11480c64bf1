"""The look-at scene: a row of street tiles with every obstacle standing in the lanes, coins and
the pick-ups in front, clouds above, seen from where the game camera rides (behind and above
the runner, looking down the street). Render it with
    vellora --scene citytest --screenshot F.png --frames 5"""

import json

TILES = ["Env/Start/ZIZ_Tile_Start", "Env/NewYork/ZIZ_Tile_Straight", "Env/NewYork/ZIZ_Tile_Straight_2",
         "Env/NewYork/ZIZ_Tile_Crossroad", "Env/NewYork/ZIZ_Tile_Straight_3",
         "Env/NewYork/ZIZ_Tile_Straight_1_For_Glider", "Env/NewYork/ZIZ_Tile_Straight_2_For_Glider",
         "Env/NewYork/ZIZ_Tile_Straight_3_For_Glider", "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge_City2Bridge",
         "Env/NewYork/Bridges/ZIZ_Tile_Bridge", "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge",
         "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge_Bridge2City", "Env/NewYork/ZIZ_Tile_Straight"]
CELL = 39.99
LANES = (-1.5, 0.0, 1.5)
GAP = 3.0


def length_of(node):
    """The obstacle's extent along z, from its colliders (12 for a rail)."""
    best = 0.0
    for child in node.get("children", []):
        for c in child.get("components", []):
            if c["type"] == "BoxCollider":
                best = max(best, c["size"][2] + 2 * abs(child.get("position", [0, 0, 0])[2]))
    return best or 2.0


def camera(position, pitch, yaw=0.0):
    return {"name": "Main Camera", "tag": "MainCamera", "position": position, "rotation": [pitch, yaw, 0],
            "components": [{"type": "Camera", "fieldOfView": 45, "clearFlags": "sky", "far": 400}]}


def objects(templates, cam=None):
    out = [cam or camera([0, 2.8, -13.0], 12.0),
           {"name": "Sun", "rotation": [50, 30, 0],
            "components": [{"type": "Light", "color": [1, 0.96, 0.88, 1], "intensity": 1}]}]
    for i, path in enumerate(TILES):
        out.append({"name": "Tile %d" % i, "template": path, "position": [0, 0, i * CELL]})
    # Coins down the middle lane and the pick-ups across the road in front of the runner.
    for i in range(6):
        out.append({"name": "Coin %d" % i, "template": "Coins/Coin", "position": [0, 0.5, -8.0 + i * 1.2]})
    pickups = [p for p in templates if p.startswith("Powerups/")]
    for i, path in enumerate(pickups):
        out.append({"name": path.split("/")[-1], "template": path,
                    "position": [LANES[i % 3], 0.5, -2.0 + (i // 3) * 2.0]})
    for i in (1, 2, 3):
        out.append({"name": "Cloud %d" % i, "template": "Clouds/Cloud%d" % i,
                    "position": [(i - 2) * 17.5, 26.0, 20.0 + i * 15.0]})
    # Every obstacle in the lanes, small ones first, then rails, ramps and the buses.
    names = [p for p in templates if p.startswith("Obstacles/")]
    order = sorted(names, key=lambda p: ("Bus" in p, "Grind" in p, length_of(templates[p]), p))
    cursor = [4.0, 4.0, 4.0]
    for path in order:
        lane = min(range(3), key=lambda i: cursor[i])
        length = length_of(templates[path])
        out.append({"name": path.split("/")[-1], "template": path,
                    "position": [LANES[lane], 0, cursor[lane] + length / 2]})
        cursor[lane] += length + GAP
    return out


def scene(templates, cam=None):
    body = ",\n    ".join(json.dumps(o) for o in objects(templates, cam))
    return '{\n  "objects": [\n    ' + body + "\n  ]\n}\n"
