"""Shared helpers of the model generator: scene-object nodes, mesh parts and file output."""

import json
import os
import re

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "resources"))


def r(v):
    """Rounds numbers (and lists of them) so the files stay short and stable."""
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    if isinstance(v, float):
        out = round(v, 4)
        return 0.0 if out == 0 else out
    return v


def node(name, position=None, rotation=None, scale=None, components=None, children=None):
    out = {"name": name}
    if position is not None:
        out["position"] = r(list(position))
    if rotation is not None:
        out["rotation"] = r(list(rotation))
    if scale is not None:
        out["scale"] = r(list(scale))
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def mesh(kind, color, **fields):
    """A MeshRenderer component with a flat colour."""
    c = {"type": "MeshRenderer", "mesh": kind, "color": r(list(color) + ([1.0] if len(color) == 3 else []))}
    for key, value in fields.items():
        c[key] = r(value)
    return c


def box(name, position, size, color, rotation=None, **fields):
    return node(name, position, rotation, components=[mesh("box", color, size=list(size), **fields)])


def sphere(name, position, radius, color, scale=None, **fields):
    return node(name, position, scale=scale, components=[mesh("sphere", color, radius=radius, **fields)])


def cylinder(name, position, radius, height, color, rotation=None, scale=None, **fields):
    return node(name, position, rotation, scale,
                components=[mesh("cylinder", color, radius=radius, height=height, **fields)])


def capsule(name, position, radius, height, color, rotation=None, **fields):
    return node(name, position, rotation, components=[mesh("capsule", color, radius=radius, height=height, **fields)])


def hexcolor(text):
    text = text.lstrip("#")
    return [int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]


def write_json(resource_path, data):
    """Writes resources/<resource_path>.json."""
    path = os.path.join(RESOURCES, resource_path + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=1, ensure_ascii=False)
    # Lists of plain numbers (vectors, colours, keys) on one line each.
    text = re.sub(r"\[\s*((?:-?[0-9.eE+-]+,\s*)*-?[0-9.eE+-]+)\s*\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    text = re.sub(r"\[\s*(-?[0-9.eE+-]+),\s*(\[[^\[\]]*\])\s*\]", r"[\1, \2]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    return path


def file_name_for_clip(clip_name):
    """Clip names may hold blanks; their files use underscores."""
    return "_".join(clip_name.split())
