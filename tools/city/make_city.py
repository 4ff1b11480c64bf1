#!/usr/bin/env python3
"""Writes the city's templates under resources/: every environment tile of the New York set
(Env/...), every obstacle template (Obstacles/...), the pick-ups (Powerups/...), the coin
(Coins/Coin), the clouds (Clouds/...), the sky (Env/NewYork/Sky) and the textures they use,
plus the look-at scene resources/scenes/citytest.json.

Run it from anywhere: python3 tools/city/make_city.py
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kit  # noqa: E402
import parts  # noqa: E402
from citytest import scene  # noqa: E402
from obstacles import other_obstacles  # noqa: E402
from pickups import cloud, coin, powerups, sky  # noqa: E402
from rails import rails  # noqa: E402
from textures import TEXTURES  # noqa: E402
from tiles_bridges import bridge_tiles  # noqa: E402
from tiles_city import city_tiles  # noqa: E402
from tiles_park import park_tiles  # noqa: E402
from vehicles import buses, dumper_truck, mini_bus, taxi, trash  # noqa: E402


def obstacle_templates():
    out = dict(buses())
    out["SceneryBusMini"] = mini_bus()
    out["SceneryTaxi"] = taxi()
    out.update(other_obstacles())
    out.update(rails())
    return {"Obstacles/" + name: node for name, node in out.items()}


def templates():
    out = {}
    for group in (city_tiles(), bridge_tiles(), park_tiles()):
        out.update(group)
    out.update(obstacle_templates())
    out["Obstacles/Dumper/DumperTruck"] = dumper_truck()
    for i in (1, 2, 3):
        out["Obstacles/Dumper/Trash%d" % i] = trash(i)
        out["Clouds/Cloud%d" % i] = cloud(i)
    for name, node in powerups().items():
        out["Powerups/" + name] = node
    out["Coins/Coin"] = coin()
    return out


def main(resources=None):
    resources = resources or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
    all_templates = templates()
    for path, node in all_templates.items():
        kit.write(resources, path, node)
    kit.write_json(resources, "Env/NewYork/Sky", sky())
    TEXTURES.write(resources)
    with open(os.path.join(resources, "scenes", "citytest.json"), "w", newline="\n") as f:
        f.write(scene(all_templates))
    most = max(all_templates.items(), key=lambda item: kit.count_renderers(item[1]))
    print("%d templates, %d textures; most renderers: %s (%d)" % (len(all_templates), len(TEXTURES.images), most[0],
                                                                   kit.count_renderers(most[1])))


if __name__ == "__main__":
    args = [a for a in sys.argv[1:] if a != "--bare"]
    if "--bare" in sys.argv:
        parts.WITH_BEHAVIOURS = False  # models only, for a game build that lacks the obstacle components
    main(args[0] if args else None)
