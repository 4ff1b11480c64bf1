"""Keyframe clips from poses: a pose gives each joint an Euler rotation (degrees) and some joints
a position; a clip is a list of (time, pose). Every clip keys every joint of its rig, so a clip
never leaves another clip's pose behind on a joint it does not move."""

from common import r


def blend(base, *overrides):
    out = {k: dict(v) for k, v in base.items()}
    for o in overrides:
        for joint, channels in o.items():
            out.setdefault(joint, {}).update(channels)
    return out


def make_clip(name, length, wrap, keys, rig_rest):
    """keys: list of (time, pose); pose: {joint: {"rot": (x,y,z), "pos": (dx,dy,dz), "scale": (x,y,z)}}.
    rig_rest: {joint: {"rot": ..., "pos": ...}}: the rest values used where a pose is silent; a
    pose's position is an offset from the rest position."""
    curves = []
    for joint, rest in rig_rest.items():
        for prop, key in (("rotation", "rot"), ("position", "pos"), ("scale", "scale")):
            if key not in rest:
                continue
            values = []
            for t, pose in keys:
                v = pose.get(joint, {}).get(key)
                if v is None:
                    v = rest[key]
                elif key == "pos":
                    v = [a + b for a, b in zip(rest["pos"], v)]
                values.append([r(float(t)), r([float(x) for x in v])])
            curves.append({"path": joint, "property": prop, "keys": values})
    return {"name": name, "length": r(float(length)), "wrap": wrap, "curves": curves}


def spin_keys(axis, start_time, end_time, turns=1.0, steps_per_turn=4, base=(0.0, 0.0, 0.0)):
    """Rotation values for a full turn, with keys in between (a curve takes the shorter arc)."""
    steps = max(1, int(round(steps_per_turn * turns)))
    out = []
    for i in range(steps + 1):
        f = i / steps
        angle = 360.0 * turns * f
        v = list(base)
        v[axis] += angle
        out.append((start_time + (end_time - start_time) * f, v))
    return out
