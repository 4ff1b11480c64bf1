"""The heroines' clips, as poses at key times. Angles are Euler degrees: +x pitches a joint's
lower end backwards (a leg swinging back, a torso leaning forward), -x forwards; z rolls; y
turns. Poses name only what differs from standing."""

from clip import make_clip
import rig

J = {"body": rig.BODY, "torso": rig.TORSO, "head": rig.HEAD, "al": rig.ARM_L, "ar": rig.ARM_R,
     "fl": rig.FORE_L, "fr": rig.FORE_R, "ll": rig.LEG_L, "lr": rig.LEG_R, "sl": rig.SHIN_L, "sr": rig.SHIN_R}


def P(pos=None, **joints):
    pose = {}
    if pos is not None:
        pose[rig.BODY] = {"pos": list(pos)}
    for key, rot in joints.items():
        pose.setdefault(J[key], {})["rot"] = list(rot)
    return pose


def mirror(pose):
    """The same pose with left and right swapped (rolls and turns change sign)."""
    swap = {rig.ARM_L: rig.ARM_R, rig.ARM_R: rig.ARM_L, rig.FORE_L: rig.FORE_R, rig.FORE_R: rig.FORE_L,
            rig.LEG_L: rig.LEG_R, rig.LEG_R: rig.LEG_L, rig.SHIN_L: rig.SHIN_R, rig.SHIN_R: rig.SHIN_L}
    out = {}
    for joint, ch in pose.items():
        target = swap.get(joint, joint)
        new = {}
        if "rot" in ch:
            x, y, z = ch["rot"]
            new["rot"] = [x, -y, -z]
        if "pos" in ch:
            x, y, z = ch["pos"]
            new["pos"] = [-x, y, z]
        out[target] = new
    return out


def clip(name, length, wrap, keys):
    return make_clip(name, length, wrap, keys, rig.REST)


STAND = P()
# Running: left leg forward, right arm forward.
RUN_A = P(pos=(0, -0.02, 0), body=(0, 8, 0), torso=(14, -6, 0), head=(-8, 0, 0),
          ll=(-42, 0, 0), sl=(12, 0, 0), lr=(32, 0, 0), sr=(62, 0, 0),
          al=(38, 0, -10), fl=(-55, 0, 0), ar=(-45, 0, 10), fr=(-75, 0, 0))
RUN_PASS = P(pos=(0, 0.05, 0), torso=(14, 0, 0), head=(-8, 0, 0),
             ll=(-5, 0, 0), sl=(25, 0, 0), lr=(-20, 0, 0), sr=(95, 0, 0),
             al=(0, 0, -10), fl=(-60, 0, 0), ar=(0, 0, 10), fr=(-60, 0, 0))
TUCK = P(pos=(0, 0.1, 0), torso=(20, 0, 0), ll=(-75, 0, 0), sl=(95, 0, 0), lr=(-55, 0, 0), sr=(85, 0, 0),
         al=(-150, 0, -20), fl=(-20, 0, 0), ar=(-150, 0, 20), fr=(-20, 0, 0))
REACH_DOWN = P(torso=(5, 0, 0), ll=(-25, 0, 0), sl=(30, 0, 0), lr=(-15, 0, 0), sr=(25, 0, 0),
               al=(-40, 0, -35), ar=(-40, 0, 35))
DROP = P(torso=(-5, 0, 0), head=(10, 0, 0), ll=(-20, 0, -4), sl=(25, 0, 0), lr=(-8, 0, 4), sr=(35, 0, 0),
         al=(-30, 0, -110), fl=(-30, 0, 0), ar=(-30, 0, 110), fr=(-30, 0, 0))
SQUASH = P(pos=(0, -0.14, 0), torso=(28, 0, 0), ll=(-50, 0, 0), sl=(85, 0, 0), lr=(-45, 0, 0), sr=(80, 0, 0),
           al=(-25, 0, -40), ar=(-25, 0, 40))
SLIDE = P(pos=(0, -0.42, 0.05), body=(-55, 0, 0), torso=(10, 0, 0), head=(30, 0, 0),
          ll=(-60, 0, -6), sl=(15, 0, 0), lr=(-30, 0, 6), sr=(75, 0, 0),
          al=(-150, 0, -25), fl=(-30, 0, 0), ar=(-150, 0, 25), fr=(-30, 0, 0))
LEAN_L = P(body=(0, -18, 20), torso=(10, 0, 6), head=(0, -10, -8), ll=(-20, 0, -12), sl=(30, 0, 0),
           lr=(10, 0, 18), sr=(45, 0, 0), al=(0, 0, -45), ar=(-20, 0, 55), fr=(-40, 0, 0))
STUMBLE = P(pos=(0, -0.05, 0), body=(20, 0, 0), torso=(35, 0, 0), head=(25, 0, 0), ll=(-50, 0, 0), sl=(40, 0, 0),
            lr=(25, 0, 0), sr=(70, 0, 0), al=(-120, 0, -60), ar=(-80, 0, 70), fr=(-40, 0, 0))
STUMBLE_B = P(pos=(0, -0.02, 0), body=(-8, 0, 8), torso=(10, 0, 0), head=(-10, 0, 0), ll=(10, 0, 0),
              sl=(30, 0, 0), lr=(-30, 0, 0), sr=(20, 0, 0), al=(-60, 0, -90), ar=(-140, 0, 50))
LYING_BACK = P(pos=(0, -0.6, -0.3), body=(-88, 0, 0), torso=(-5, 0, 0), head=(-10, 15, 0),
               ll=(-10, 0, -12), sl=(10, 0, 0), lr=(5, 0, 14), sr=(20, 0, 0),
               al=(-165, 0, -40), fl=(-20, 0, 0), ar=(-120, 0, 60), fr=(-40, 0, 0))
LYING_FRONT = P(pos=(0, -0.6, 0.4), body=(85, 0, 0), torso=(5, 0, 0), head=(-30, -20, 0),
                ll=(10, 0, -10), sl=(30, 0, 0), lr=(-5, 0, 12), sr=(10, 0, 0),
                al=(-170, 0, -30), fl=(-10, 0, 0), ar=(-100, 0, 70), fr=(-30, 0, 0))
THROWN = P(pos=(0, 0.4, -0.6), body=(-60, 40, 30), torso=(-20, 0, 0), head=(-20, 0, 0),
           ll=(-40, 0, -20), sl=(40, 0, 0), lr=(30, 0, 20), sr=(60, 0, 0), al=(-170, 0, -70), ar=(-40, 0, 90))
BALANCE = P(pos=(0, -0.1, 0), body=(0, 75, 0), torso=(15, 0, 0), head=(0, -70, 0), ll=(-30, 0, -10),
            sl=(50, 0, 0), lr=(-30, 0, 10), sr=(50, 0, 0), al=(0, 0, -80), fl=(-10, 0, 0), ar=(0, 0, 80),
            fr=(-10, 0, 0))
BALANCE_B = P(pos=(0, -0.12, 0), body=(0, 75, 4), torso=(18, 0, -4), head=(0, -70, 0), ll=(-32, 0, -10),
              sl=(55, 0, 0), lr=(-28, 0, 10), sr=(48, 0, 0), al=(0, 0, -65), fl=(-20, 0, 0), ar=(0, 0, 95),
              fr=(-5, 0, 0))
RIDE = P(pos=(0, -0.05, 0), torso=(8, 0, 0), ll=(-15, 0, -6), sl=(30, 0, 0), lr=(-15, 0, 6), sr=(30, 0, 0),
         al=(-10, 0, -30), fl=(-25, 0, 0), ar=(-10, 0, 30), fr=(-25, 0, 0))
RIDE_B = P(pos=(0, -0.02, 0), body=(0, 0, 3), torso=(5, 0, -2), ll=(-10, 0, -6), sl=(20, 0, 0),
           lr=(-10, 0, 6), sr=(20, 0, 0), al=(-5, 0, -38), fl=(-20, 0, 0), ar=(-5, 0, 24), fr=(-30, 0, 0))
FAST = P(pos=(0, -0.16, 0), torso=(32, 0, 0), head=(-25, 0, 0), ll=(-45, 0, -8), sl=(75, 0, 0),
         lr=(-45, 0, 8), sr=(75, 0, 0), al=(45, 0, -20), fl=(-10, 0, 0), ar=(45, 0, 20), fr=(-10, 0, 0))
FAST_B = P(pos=(0, -0.18, 0), torso=(34, 0, 2), head=(-27, 0, 0), ll=(-47, 0, -8), sl=(78, 0, 0),
           lr=(-43, 0, 8), sr=(72, 0, 0), al=(50, 0, -22), fl=(-10, 0, 0), ar=(40, 0, 18), fr=(-10, 0, 0))
DUCK_BOARD = P(pos=(0, -0.34, 0), torso=(45, 0, 0), head=(-35, 0, 0), ll=(-80, 0, -10), sl=(120, 0, 0),
               lr=(-80, 0, 10), sr=(120, 0, 0), al=(-50, 0, -15), fl=(-40, 0, 0), ar=(-50, 0, 15), fr=(-40, 0, 0))
SUPERMAN = P(pos=(0, 0.15, 0), body=(25, 0, 0), torso=(10, 0, 0), head=(-30, 0, 0), ll=(30, 0, -6), sl=(10, 0, 0),
             lr=(45, 0, 6), sr=(20, 0, 0), al=(-170, 0, -10), fl=(0, 0, 0), ar=(-170, 0, 10), fr=(0, 0, 0))
GRAB = P(pos=(0, 0.08, 0), torso=(25, 0, 0), ll=(-70, 0, -8), sl=(100, 0, 0), lr=(-70, 0, 8), sr=(100, 0, 0),
         al=(-20, 0, -10), fl=(-30, 0, 0), ar=(-60, 0, 30), fr=(-20, 0, 0))
HANG = P(pos=(0, 0.05, 0), body=(6, 0, 0), ll=(-10, 0, -5), sl=(20, 0, 0), lr=(5, 0, 5), sr=(30, 0, 0),
         al=(-175, 0, -12), fl=(0, 0, 0), ar=(-175, 0, 12), fr=(0, 0, 0))
HANG_B = P(pos=(0, 0.05, 0), body=(-6, 0, 0), ll=(8, 0, -5), sl=(40, 0, 0), lr=(-12, 0, 5), sr=(15, 0, 0),
           al=(-175, 0, -12), fl=(0, 0, 0), ar=(-175, 0, 12), fr=(0, 0, 0))
ASTRIDE = P(pos=(0, 0.05, 0), torso=(25, 0, 0), head=(-20, 0, 0), ll=(-80, 0, -35), sl=(90, 0, 0),
            lr=(-80, 0, 35), sr=(90, 0, 0), al=(-70, 0, -15), fl=(-30, 0, 0), ar=(-70, 0, 15), fr=(-30, 0, 0))
ASTRIDE_B = P(pos=(0, 0.08, 0), torso=(30, 0, 0), head=(-22, 0, 0), ll=(-82, 0, -35), sl=(92, 0, 0),
              lr=(-78, 0, 35), sr=(88, 0, 0), al=(-74, 0, -15), fl=(-26, 0, 0), ar=(-66, 0, 15), fr=(-34, 0, 0))
SINK_UP = P(pos=(0, -0.5, 0), head=(-25, 0, 0), ll=(-30, 0, 0), sl=(60, 0, 0), lr=(20, 0, 0), sr=(50, 0, 0),
            al=(-170, 0, -30), ar=(-140, 0, 40))
SINK_DOWN = P(pos=(0, -0.9, 0), head=(-35, 0, 0), ll=(15, 0, 0), sl=(40, 0, 0), lr=(-20, 0, 0), sr=(60, 0, 0),
              al=(-140, 0, -40), ar=(-170, 0, 30))


def run_cycle(name="Running_Run", period=0.6):
    q = period / 4
    return clip(name, period, "loop",
                [(0, RUN_A), (q, RUN_PASS), (2 * q, mirror(RUN_A)), (3 * q, mirror(RUN_PASS)), (period, RUN_A)])


def flip(name, axis_index, turns=1, length=0.8, tuck=TUCK, lift=0.25):
    keys = []
    steps = 4 * turns
    for i in range(steps + 1):
        f = i / steps
        pose = {k: dict(v) for k, v in (tuck if 0 < i < steps else STAND).items()}
        rot = [0.0, 0.0, 0.0]
        rot[axis_index] = 360.0 * turns * f
        body = pose.setdefault(rig.BODY, {})
        body["rot"] = rot
        body["pos"] = [0, lift * (1 - (2 * f - 1) ** 2), 0]
        keys.append((length * f, pose))
    return clip(name, length, "once", keys)


def jumps():
    return [
        clip("Running_Jump", 0.8, "once", [(0, SQUASH), (0.15, TUCK), (0.45, TUCK), (0.8, DROP)]),
        flip("Running_Flip", 0, 1, 0.8),
        flip("Running_DoubleJump", 1, 1, 0.7, tuck=P(pos=(0, 0.1, 0), al=(0, 0, -85), ar=(0, 0, 85),
                                                     ll=(-10, 0, -5), lr=(-10, 0, 5), sl=(20, 0, 0), sr=(20, 0, 0))),
        clip("Running_JumpDrop", 0.4, "once", [(0, TUCK), (0.4, DROP)]),
        clip("Running_JumpLand", 0.35, "once", [(0, DROP), (0.1, SQUASH), (0.35, RUN_PASS)]),
    ]


def ground_moves():
    return [
        run_cycle(),
        clip("Running_MoveLeft", 0.35, "once", [(0, RUN_PASS), (0.12, LEAN_L), (0.35, RUN_PASS)]),
        clip("Running_MoveRight", 0.35, "once", [(0, RUN_PASS), (0.12, mirror(LEAN_L)), (0.35, RUN_PASS)]),
        clip("Running_Duck", 0.7, "once", [(0, RUN_PASS), (0.1, SLIDE), (0.55, SLIDE), (0.7, SQUASH)]),
        clip("Running_Stumble", 0.5, "once",
             [(0, RUN_PASS), (0.1, STUMBLE), (0.25, STUMBLE_B), (0.4, STUMBLE), (0.5, RUN_PASS)]),
        clip("Running_GrindStart", 0.3, "once", [(0, DROP), (0.3, BALANCE)]),
        clip("Running_GrindIdle", 0.8, "loop", [(0, BALANCE), (0.4, BALANCE_B), (0.8, BALANCE)]),
    ]


def crashes():
    return [
        clip("Running_HitLarge", 1.1, "once",
             [(0, RUN_PASS), (0.12, P(pos=(0, 0, -0.1), body=(-25, 0, 0), torso=(-30, 0, 0), head=(-30, 0, 0),
                                      al=(-60, 0, -80), ar=(-60, 0, 80))),
              (0.6, P(pos=(0, -0.3, -0.25), body=(-60, 0, 0), al=(-140, 0, -60), ar=(-140, 0, 60),
                      ll=(-40, 0, 0), lr=(-20, 0, 0), sl=(30, 0, 0), sr=(50, 0, 0))),
              (1.1, LYING_BACK)]),
        clip("Running_HitMoving", 1.2, "once",
             [(0, RUN_PASS), (0.35, THROWN), (0.8, P(pos=(0, -0.2, -1.0), body=(-80, 90, 20), al=(-170, 0, -60))),
              (1.2, P(pos=(0, -0.6, -1.3), body=(-88, 180, 0), al=(-165, 0, -40), ar=(-120, 0, 60),
                      ll=(-10, 0, -12), lr=(5, 0, 14)))]),
        clip("Running_HitJump", 1.0, "once",
             [(0, TUCK), (0.15, P(pos=(0, 0.05, 0), body=(30, 0, 0), al=(-150, 0, -50), ar=(-150, 0, 50))),
              (1.0, LYING_FRONT)]),
        clip("Running_HitDuck", 1.0, "once", [(0, SLIDE), (0.25, P(pos=(0, -0.45, 0.2), body=(20, 0, 0),
                                                                   torso=(30, 0, 0), head=(20, 0, 0))),
                                              (1.0, LYING_FRONT)]),
        clip("Running_Swim", 1.5, "once", [(0, RUN_PASS), (0.3, SINK_UP), (0.7, SINK_DOWN), (1.1, SINK_UP),
                                           (1.5, P(pos=(0, -1.4, 0), al=(-175, 0, -15), ar=(-175, 0, 15)))]),
    ]


def carried():
    return [
        clip("Chopper_grab  0-69", 1.15, "once", [(0, RUN_PASS), (0.4, P(pos=(0, 0.1, 0), al=(-170, 0, -20),
                                                                        ar=(-170, 0, 20), fl=(0, 0, 0),
                                                                        fr=(0, 0, 0))), (1.15, HANG)]),
        clip("Chopper_idle  70-191", 2.0, "loop", [(0, HANG), (1.0, HANG_B), (2.0, HANG)]),
        clip("Running_DeathRocketStart", 1.0, "once",
             [(0, RUN_PASS), (0.35, P(pos=(0, 0.3, 0), ll=(-60, 0, -30), sl=(60, 0, 0), lr=(-60, 0, 30),
                                      sr=(60, 0, 0), al=(-100, 0, -30), ar=(-100, 0, 30))), (1.0, ASTRIDE)]),
        clip("Running_DeathRocketLoop", 0.4, "loop", [(0, ASTRIDE), (0.2, ASTRIDE_B), (0.4, ASTRIDE)]),
        clip("Running_DeathRocketEnd", 1.0, "once",
             [(0, ASTRIDE), (0.3, P(pos=(0, 0.6, 0.3), body=(40, 0, 0), al=(-170, 0, -60), ar=(-170, 0, 60))),
              (1.0, LYING_FRONT)]),
    ]


def on_board():
    return [
        clip("Hb_Ride_d1", 1.2, "loop", [(0, RIDE), (0.6, RIDE_B), (1.2, RIDE)]),
        clip("Hb_Turn_left", 0.35, "once", [(0, RIDE), (0.12, P(pos=(0, -0.1, 0), body=(0, -10, 22), torso=(10, 0, 8),
                                                                 al=(0, 0, -20), ar=(-20, 0, 60), ll=(-25, 0, -6),
                                                                 sl=(45, 0, 0), lr=(-15, 0, 6), sr=(30, 0, 0))),
                                           (0.35, RIDE)]),
        clip("Hb_Turn_Right", 0.35, "once", [(0, RIDE), (0.12, mirror(P(pos=(0, -0.1, 0), body=(0, -10, 22),
                                                                         torso=(10, 0, 8), al=(0, 0, -20),
                                                                         ar=(-20, 0, 60), ll=(-25, 0, -6),
                                                                         sl=(45, 0, 0), lr=(-15, 0, 6),
                                                                         sr=(30, 0, 0)))), (0.35, RIDE)]),
        clip("Hb_Jump_01_d1", 0.8, "once", [(0, SQUASH), (0.2, GRAB), (0.5, GRAB), (0.8, RIDE)]),
        flip("Hb_Jump_02_d1", 1, 1, 0.8, tuck=GRAB, lift=0.1),
        clip("Hb_Jump_03", 0.8, "once", [(0, SQUASH), (0.25, SUPERMAN), (0.55, SUPERMAN), (0.8, RIDE)]),
        flip("Hb_Double_Jump", 0, 1, 0.7, tuck=GRAB, lift=0.2),
        clip("Hb_Jump_Drop_d1", 0.4, "once", [(0, GRAB), (0.4, P(pos=(0, -0.05, 0), ll=(-25, 0, -8), sl=(40, 0, 0),
                                                                 lr=(-25, 0, 8), sr=(40, 0, 0), al=(-20, 0, -70),
                                                                 ar=(-20, 0, 70)))]),
        clip("Hb_Jump_Land_d1", 0.35, "once", [(0, RIDE), (0.1, SQUASH), (0.35, RIDE)]),
        clip("Hb_Duck", 0.7, "once", [(0, RIDE), (0.12, DUCK_BOARD), (0.55, DUCK_BOARD), (0.7, RIDE)]),
        clip("Hb_Stumble_d1", 0.5, "once", [(0, RIDE), (0.12, P(pos=(0, -0.05, 0), body=(0, 0, 18), torso=(20, 0, 0),
                                                                al=(-140, 0, -60), ar=(-30, 0, 90))),
                                            (0.3, P(body=(0, 0, -15), torso=(15, 0, 0), al=(-40, 0, -90),
                                                    ar=(-150, 0, 50))), (0.5, RIDE)]),
        clip("Hb_Swim_d1", 1.5, "once", [(0, RIDE), (0.4, SINK_UP), (0.9, SINK_DOWN),
                                         (1.5, P(pos=(0, -1.4, 0), al=(-175, 0, -15), ar=(-175, 0, 15)))]),
        clip("Hb_Grind_Start_d1", 0.3, "once", [(0, RIDE), (0.3, BALANCE)]),
        clip("Hb_Grind_Idle_d1", 0.6, "loop", [(0, BALANCE), (0.3, BALANCE_B), (0.6, BALANCE)]),
        clip("Hb_Fast", 0.5, "loop", [(0, FAST), (0.25, FAST_B), (0.5, FAST)]),
        clip("Hb_Ride2Fast", 0.5, "once", [(0, RIDE), (0.5, FAST)]),
        clip("Hb_Expire", 0.6, "once", [(0, RIDE), (0.15, SQUASH), (0.35, P(pos=(0, 0.25, 0), ll=(-30, 0, 0),
                                                                            sl=(50, 0, 0), lr=(-30, 0, 0),
                                                                            sr=(50, 0, 0), al=(-60, 0, -40),
                                                                            ar=(-60, 0, 40))), (0.6, RUN_PASS)]),
    ]


# Standing on the character select screen: a wave on arrival, then a slow idle sway.
WAVE_UP = P(torso=(-3, 0, 4), head=(-6, 10, 4), ar=(-160, 0, 35), fr=(-10, 0, 0), al=(0, 0, -8))
WAVE_OUT = P(torso=(-3, 0, 4), head=(-6, 10, 4), ar=(-160, 0, 55), fr=(-35, 0, 0), al=(0, 0, -8))
HIP_SWAY = P(pos=(0.02, -0.01, 0), body=(0, 6, -3), torso=(2, -4, 3), head=(0, -8, 2), al=(0, 0, -10),
             ar=(0, 0, 6), ll=(-4, 0, 0), lr=(6, 0, 0), sr=(8, 0, 0))


def on_show():
    return [
        clip("Character_Select", 1.6, "once", [(0, STAND), (0.3, WAVE_UP), (0.55, WAVE_OUT), (0.8, WAVE_UP),
                                                (1.05, WAVE_OUT), (1.6, STAND)]),
        clip("Long_Idle_Loop", 3.0, "loop", [(0, STAND), (1.5, HIP_SWAY), (3.0, STAND)]),
    ]


def character_clips():
    return jumps() + ground_moves() + crashes() + carried() + on_board() + on_show()
