#!/usr/bin/env python3
"""Writes the game's shipped level content: resources/JSON/LevelData/ServerData_tiles.json and
ServerData_segments.json, in the one-line layout the level editor writes.

Content conventions (the obstacle templates are built to them):
- Lanes lie at x = -1.5, 0, +1.5; a cell is 39.99 long along +z and its position is its middle,
  so a tile's content lies between z = -20 and +20. Obstacles keep 3.5 units clear of both ends so
  that no two tiles can close all three lanes where they meet.
- FOOTPRINT gives each obstacle kind its way past (wall: dodge it, or ride its roof from a ramp
  or spring right before it; jump; duck; ramp; spring; rail) and its half length along z.
- One-lane and two-lane bridges have water where they have no deck (DECKS).
Run it from anywhere: python3 tools/leveldata/make_level_data.py
"""

import os
import sys
sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_format import segments_file, tiles_file  # noqa: E402
import level_content  # noqa: E402
import level_checks  # noqa: E402


def main():
    tiles, segments = level_content.build()
    level_checks.check(tiles, segments)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "JSON", "LevelData")
    os.makedirs(root, exist_ok=True)
    with open(os.path.join(root, "ServerData_tiles.json"), "w", newline="\n") as f:
        f.write(tiles_file(tiles))
    with open(os.path.join(root, "ServerData_segments.json"), "w", newline="\n") as f:
        f.write(segments_file(segments))
    print("%d tiles, %d segments" % (len(tiles), len(segments)))


if __name__ == "__main__":
    main()
