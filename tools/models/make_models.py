#!/usr/bin/env python3
"""Writes the runner's models and clips into resources/: the eight heroines, the five
hoverboards, the sixteen gliders, the death rocket and the helicopter, their keyframe clips, and
the line-up scene that shows every heroine with her board. Run it after changing any of them;
its output is committed as text."""

import sys

import boards
import characters
import gear
import poses
import rig
from common import file_name_for_clip, node, write_json

CHARACTER_CLIP_FOLDER = "Characters/Animations/"
BOARD_CLIP_FOLDER = "Hoverboards/Animations/"
GEAR_CLIP_FOLDER = "Runner/Animations/"
# Every animated model freezes with the game's pause and follows the run's time multiplier.
ANIMATION_SPEED = {"type": "AnimationSpeed"}


def write_clips(folder, clips):
    for clip in clips:
        write_json(folder + file_name_for_clip(clip["name"]), clip)
    return [folder + file_name_for_clip(clip["name"]) for clip in clips]


def write_characters():
    paths = sorted(write_clips(CHARACTER_CLIP_FOLDER, poses.character_clips()))
    for entry in characters.CHARACTERS:
        anim = {"type": "Animation", "clips": paths, "playAutomatically": False, "clip": "Running_Run"}
        name = "Lumesse %d" % entry["model"]
        write_json("Characters/New Characters/" + name, rig.figure(name, entry["look"], [anim, ANIMATION_SPEED]))
        if "look2" in entry:
            name2 = name + " Look 2"
            look2 = dict(entry["look"], **entry["look2"])
            write_json("Characters/New Characters/" + name2, rig.figure(name2, look2, [anim, ANIMATION_SPEED]))


def write_boards():
    clips = boards.board_clips()
    write_clips(BOARD_CLIP_FOLDER, clips)
    for board in boards.BOARDS:
        write_json("Hoverboards/Hoverboard %d" % board["model"], boards.board_template(board))


def write_gear():
    for name, color, trim in gear.GLIDERS:
        write_json("Gliders/Handglider_" + name, gear.glider_template(name, color, trim))
    write_clips(GEAR_CLIP_FOLDER, gear.rocket_clips() + gear.helicopter_clips())
    write_json("Runner/DeathRocket", gear.rocket_template())
    write_json("Runner/Helicopter", gear.helicopter_template())


# Each heroine with the board that goes with her, by model number.
LINEUP = [(1, 1), (2, 2), (3, 3), (4, 5), (5, 4), (6, 2), (7, 3), (8, 5)]


def write_lineup_scene():
    """Four tiers of two, so a tall phone screen shows all eight: heroine on the left of each
    stand, her board leaning beside her, the tiers rising away from the camera."""
    objects = [
        node("Main Camera", [0, 3.5, 10.5], [7, 180, 0],
             components=[{"type": "Camera", "fieldOfView": 42, "clearFlags": "sky"}]),
        node("Sun", [0, 10, 0], [40, 150, 0], components=[{"type": "Light", "color": [1, 0.97, 0.92, 1],
                                                             "intensity": 1.0}]),
        node("Ground", [0, 0, 0], components=[{"type": "MeshRenderer", "mesh": "plane", "size": [40, 1, 40],
                                                "color": [0.55, 0.6, 0.62, 1]}]),
    ]
    rise, depth = 1.35, 1.9
    for row in range(4):
        if row > 0:
            objects.append(node("Tier %d" % row, [0, rise * row / 2, -depth * row + 0.2], components=[
                {"type": "MeshRenderer", "mesh": "box", "size": [3.4, rise * row, 1.6],
                 "color": [0.68 - 0.04 * row, 0.72 - 0.04 * row, 0.76 - 0.04 * row, 1]}]))
        for col in range(2):
            character, board = LINEUP[row * 2 + col]
            # The camera looks back along -z: +x is the left of the picture.
            x = 0.8 if col == 0 else -0.8
            stand = node("Stand %d" % character, [x, rise * row, -depth * row], children=[
                {"template": "Characters/New Characters/Lumesse %d" % character, "position": [0.2, 0, 0]},
                {"template": "Hoverboards/Hoverboard %d" % board, "position": [-0.36, 0.56, -0.15],
                 "rotation": [72, 0, 0]},
            ])
            objects.append(stand)
    write_json("scenes/runner_lineup", {"objects": objects})


def main():
    write_characters()
    write_boards()
    write_gear()
    write_lineup_scene()
    return 0


if __name__ == "__main__":
    sys.exit(main())
