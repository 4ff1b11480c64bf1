"""Building blocks of the city's templates: scene-object nodes in the engine's template form,
the physics layers and tags the runner reads, and the one-object-per-line writer."""

import json
import os

# Physics layers the runner's rays and tests tell apart.
DEFAULT = 0
BREAKABLE = 13
WALKABLE = 14
SLIDABLE = 15
SPRING = 16
RAMP = 17
GRIND_SIDE = 18
GRIND = 19

CELL = 39.99
HALF = CELL / 2.0
LANES = (-1.5, 0.0, 1.5)
ROAD_HALF = 3.0  # the road spans |x| <= 3; the sidewalks and the buildings lie beyond


def rgb(r, g, b, a=1.0):
    return [round(r, 3), round(g, 3), round(b, 3), a]


def hexc(code):
    code = code.lstrip("#")
    return rgb(int(code[0:2], 16) / 255.0, int(code[2:4], 16) / 255.0, int(code[4:6], 16) / 255.0)


def _vec(v):
    return [round(float(x), 4) for x in v]


def node(name, pos=None, rot=None, scale=None, tag=None, layer=None, comps=None, children=None, active=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if layer:
        n["layer"] = layer
    if active is not None:
        n["active"] = active
    if pos is not None and any(abs(x) > 1e-9 for x in pos):
        n["position"] = _vec(pos)
    if rot is not None and any(abs(x) > 1e-9 for x in rot):
        n["rotation"] = _vec(rot)
    if scale is not None:
        n["scale"] = _vec(scale)
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = [c for c in children if c is not None]
    return n


def renderer(mesh, color, **fields):
    c = {"type": "MeshRenderer", "mesh": mesh}
    for key, value in fields.items():
        c[key] = _vec(value) if isinstance(value, (tuple, list)) else value
    c["color"] = color
    return c


def box(name, pos, size, color, rot=None, texture=None, **kw):
    extra = {"texture": texture} if texture else {}
    return node(name, pos, rot, comps=[renderer("box", color, size=size, **extra)], **kw)


def cyl(name, pos, radius, height, color, rot=None, segments=8, **kw):
    return node(name, pos, rot, comps=[renderer("cylinder", color, radius=radius, height=height,
                                                segments=segments)], **kw)


def ball(name, pos, radius, color, segments=8, scale=None, **kw):
    return node(name, pos, scale=scale, comps=[renderer("sphere", color, radius=radius, segments=segments)], **kw)


def capsule(name, pos, radius, height, color, rot=None, segments=8, **kw):
    return node(name, pos, rot, comps=[renderer("capsule", color, radius=radius, height=height,
                                                segments=segments)], **kw)


def collider(name, pos, size, layer, tag=None, rot=None, trigger=False):
    c = {"type": "BoxCollider", "size": _vec(size)}
    if trigger:
        c["isTrigger"] = True
    return node(name, pos, rot, tag=tag, layer=layer, comps=[c])


def solid_box(name, pos, size, color, layer, tag=None, rot=None):
    """A visible box that is also its own collider."""
    return node(name, pos, rot, tag=tag, layer=layer,
                comps=[renderer("box", color, size=size), {"type": "BoxCollider", "size": _vec(size)}])


def group(name, children, pos=None, rot=None, scale=None, **kw):
    return node(name, pos, rot, scale, children=children, **kw)


def count_renderers(n):
    own = sum(1 for c in n.get("components", []) if c["type"] == "MeshRenderer")
    return own + sum(count_renderers(c) for c in n.get("children", []))


def _write_node(out, n, depth):
    pad = " " * (2 * depth)
    head = {k: v for k, v in n.items() if k != "children"}
    text = json.dumps(head, separators=(", ", ": "))
    children = n.get("children")
    if not children:
        out.append(pad + text)
        return
    out.append(pad + text[:-1] + ', "children": [')
    for i, child in enumerate(children):
        _write_node(out, child, depth + 1)
        if i + 1 < len(children):
            out[-1] += ","
    out.append(pad + "]}")


def dumps(root):
    out = []
    _write_node(out, root, 0)
    return "\n".join(out) + "\n"


def write(resources, path, root):
    """Writes the template at resources/<path>.json."""
    full = os.path.join(resources, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", newline="\n") as f:
        f.write(dumps(root))


def write_json(resources, path, data):
    full = os.path.join(resources, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", newline="\n") as f:
        f.write(json.dumps(data, indent=2) + "\n")
