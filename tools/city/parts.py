"""The game components an obstacle template carries, and the shared shapes of obstacles: the
collider the runner's tests find first, stripes, wheels. Enumerations are written as numbers."""

from kit import box, cyl, collider, node, rgb

# Death animations, hit sounds and idle loops by number.
HIT_LARGE, HIT_MOVING, HIT_DUCK, HIT_JUMP, ANIM_DEFAULT, HIT_BANANA = 0, 1, 2, 3, 4, 5
SOUND_DEFAULT, HIT_BUS, HIT_WOOD, HIT_SIGN = 0, 1, 2, 3
IDLE_NONE, BUS_STATIONARY, BUS_MOVING = 0, 1, 2

WITH_BEHAVIOURS = True  # the game's obstacle components; off only to look at bare models


def override(anim, hit, idle=IDLE_NONE):
    return {"type": "ObstacleOverride", "DefaultAnimationToPlay": anim, "animationToPlay": anim,
            "DefaultHitSoundToPlay": hit, "hitSoundToPlay": hit,
            "DefaultIdleSoundToPlay": idle, "idleSoundToPlay": idle}


def smash(colliders, ignore=-1, flip=True):
    return {"type": "SmashObstacle", "boxColliders": list(colliders), "Ignore": ignore, "ShouldFlip": flip}


def idle_source():
    # Obstacles start their idle loop themselves when a placement asks for one.
    return {"type": "AudioSource", "loop": True, "playOnAwake": False, "spatialBlend": 1.0}


def obstacle(name, model, colliders, anim=ANIM_DEFAULT, hit=SOUND_DEFAULT, idle=None, smashable=False,
             tag=None, extra=()):
    """An obstacle's root: its colliders are its direct children, first of all the one the point
    test reads, so the runner finds the root (with its components) as the hit object's parent."""
    comps = []
    if WITH_BEHAVIOURS:
        comps.append(override(anim, hit, idle or IDLE_NONE))
        if smashable:
            comps.append(smash([c["name"] for c in colliders]))
    if idle is not None:
        comps.append(idle_source())
    children = list(colliders) + [node("Model", children=model)] + list(extra)
    return node(name, tag=tag, comps=comps, children=children)


def body_collider(size, layer=0, tag=None, z=0.0, y0=0.0, name="Collider"):
    """A box standing on the running surface: size (width, height, length)."""
    return collider(name, (0, y0 + size[1] / 2, z), size, layer, tag)


def wheel(name, x, y, z, radius, width=0.22):
    return cyl(name, (x, y, z), radius, width, rgb(0.1, 0.1, 0.11), rot=(0, 0, 90), segments=10)


def wheel_pair(name, z, radius, half_track):
    return [wheel(name + " L", -half_track, radius, z, radius), wheel(name + " R", half_track, radius, z, radius)]


def stripes(name, center, size, colors, count, axis=0, rot=None):
    """A bar of `count` alternating bands along x (axis 0) or y (axis 1)."""
    parts = []
    for i in range(count):
        s = list(size)
        s[axis] = size[axis] / count
        p = list(center)
        p[axis] = center[axis] - size[axis] / 2 + s[axis] * (i + 0.5)
        parts.append(box("%s %d" % (name, i), p, s, colors[i % len(colors)], rot=rot))
    return parts
