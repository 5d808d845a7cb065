"""The three monster rigs and their animations (the names the night match and the menus play)."""

import monster_art as art
from rig import Rig


def _put(rig, images, slot, name, image_name, svg, x, y, rotation=0.0, scale=1.0):
    file = images.add(image_name, svg) if image_name not in images.sizes else image_name + ".svg"
    rig.attachment("default", slot, name, file, x, y, svg.w * scale, svg.h * scale, rotation)


def _events(a, steps):
    """Footstep events alternating left and right at the given fractions of the cycle."""
    for i, f in enumerate(steps):
        a.event(a.duration * f, "l" if i % 2 == 0 else "r")


# ---- Plushor ----------------------------------------------------------------------------------

def plushor(images, prefix):
    rig = Rig("plushor", prefix)
    rig.bone("root")
    rig.bone("hip", "root", 0, 0.72)
    rig.bone("body", "hip")
    rig.bone("face", "body", 0.42, 1.5)
    rig.bone("tuft", "body", -0.35, 2.55)
    rig.bone("arm_back", "body", -0.95, 1.7)
    rig.bone("hand_back", "arm_back", 0, -1.12)
    rig.bone("arm_front", "body", 1.0, 1.6)
    rig.bone("hand_front", "arm_front", 0, -1.12)
    rig.bone("leg_back", "hip", -0.55, 0.1)
    rig.bone("leg_front", "hip", 0.6, 0.1)
    rig.bone("catch", "body", 1.45, 0.6)
    rig.bone("reach", "root", 2.4, 1.2)
    for name, bone, att in (("leg_back", "leg_back", "leg"), ("arm_back", "arm_back", "arm"),
                            ("hand_back", "hand_back", "hand"), ("leg_front", "leg_front", "leg"),
                            ("body", "body", "body"), ("tuft", "tuft", "tuft"), ("eye_back", "face", "eye_back"),
                            ("eye_front", "face", "eye_front"), ("mouth", "face", "mouth"),
                            ("arm_front", "arm_front", "arm"), ("hand_front", "hand_front", "hand")):
        rig.slot(name, bone, att)
    _put(rig, images, "body", "body", "plushor_body", art.plushor_body(), 0, 1.2)
    _put(rig, images, "tuft", "tuft", "plushor_tuft", art.plushor_tuft(), 0, 0.1)
    _put(rig, images, "eye_back", "eye_back", "plushor_eye_small", art.button_eye(34, "#e0304a", 2), -0.5, 0.02)
    _put(rig, images, "eye_front", "eye_front", "plushor_eye_big", art.button_eye(50, "#fff4e0", 4), 0.2, 0.06)
    _put(rig, images, "mouth", "mouth", "plushor_mouth", art.plushor_mouth(), -0.1, -0.52)
    _put(rig, images, "mouth", "mouth_open", "plushor_mouth_open", art.plushor_mouth(True), -0.1, -0.52)
    for side in ("back", "front"):
        _put(rig, images, "arm_" + side, "arm", "plushor_arm", art.plushor_arm(), 0, -0.5)
        _put(rig, images, "hand_" + side, "hand", "plushor_hand", art.plushor_hand(), 0.05, -0.12)
        _put(rig, images, "leg_" + side, "leg", "plushor_leg", art.plushor_leg(), 0, -0.36)
    rig.event("l")
    rig.event("r")

    def gait(name, duration, legs, rock, arms, bob):
        a = rig.anim(name, duration)
        a.wave_rot("leg_front", legs)
        a.wave_rot("leg_back", legs, phase=0.5)
        a.wave_rot("body", rock)
        a.wave_move("hip", 0, bob, cycles=2, abs_sin=True)
        a.wave_rot("arm_front", arms, phase=0.5)
        a.wave_rot("arm_back", arms)
        a.wave_rot("tuft", 10, cycles=2)
        _events(a, [0.0, 0.5])
        return a

    a = rig.anim("idle", 2.0)
    a.wave_scale("body", 0.02, -0.03, cycles=2)
    a.wave_rot("arm_front", 4, cycles=1, base=4)
    a.wave_rot("arm_back", 4, cycles=1, phase=0.5, base=-4)
    a.wave_rot("tuft", 8)
    a.wave_move("face", 0.03, 0.02, cycles=1)
    gait("walk", 1.1, 18, 4, 14, 0.06)
    gait("run", 0.7, 30, 6, 34, 0.12).rot("body", [(0, -8), (0.7, -8)])
    a = gait("attack_moderun", 0.6, 32, 6, 20, 0.12)
    a.attach("mouth", [(0, "mouth_open")])

    def carry(name, moving):
        c = gait(name, 0.8, 26, 4, 0, 0.1) if moving else rig.anim(name, 1.6)
        c.rot("arm_front", [(0, 70), (c.duration, 70)])
        c.rot("arm_back", [(0, 60), (c.duration, 60)])
        c.wave_scale("body", 0.02, -0.02, cycles=2)
        return c

    carry("idle_carry", False)
    carry("run_carry", True)

    a = rig.anim("attack", 0.9)  # both arms up and a slam
    for arm in ("arm_front", "arm_back"):
        a.rot(arm, [(0, 0), (0.3, 170), (0.45, 60), (0.9, 60)])
    a.rot("body", [(0, 0), (0.3, 10), (0.45, -14), (0.9, -6)])
    a.scale("body", [(0, 1, 1), (0.3, 0.95, 1.08), (0.45, 1.08, 0.9), (0.9, 1, 1)])
    a.attach("mouth", [(0, "mouth_open"), (0.8, "mouth")])
    a = rig.anim("attack_miss", 1.1)
    for arm in ("arm_front", "arm_back"):
        a.rot(arm, [(0, 0), (0.3, 170), (0.45, 20), (0.7, 10), (1.1, 0)])
    a.rot("body", [(0, 0), (0.3, 10), (0.45, -18), (0.6, -10), (0.75, -16), (1.1, 0)])
    a.move("face", [(0, 0, 0), (0.55, 0.1, 0), (0.7, -0.1, 0), (0.85, 0.1, 0), (1.1, 0, 0)])
    a = rig.anim("scan", 1.6)
    a.move("face", [(0, 0, 0), (0.4, -0.3, 0.05), (0.8, -0.3, 0.05), (1.1, 0.15, 0), (1.6, 0, 0)])
    a.rot("body", [(0, 0), (0.4, 6), (0.8, 6), (1.1, -4), (1.6, 0)])
    a.rot("arm_front", [(0, 0), (0.4, 40), (1.2, 40), (1.6, 0)])
    a = rig.anim("dance", 1.2)
    a.wave_rot("body", 10)
    a.wave_move("hip", 0.15, 0, cycles=1)
    a.wave_rot("arm_front", 30, cycles=2, base=150)
    a.wave_rot("arm_back", 30, cycles=2, phase=0.5, base=-150)
    a.attach("mouth", [(0, "mouth_open")])
    a = rig.anim("lose", 1.4)
    a.rot("body", [(0, 0), (0.5, 16), (1.4, 16)])
    a.scale("body", [(0, 1, 1), (0.5, 1.08, 0.86), (1.4, 1.08, 0.86)])
    a.move("face", [(0, 0, 0), (0.5, 0.05, -0.25), (1.4, 0.05, -0.25)])
    a.rot("arm_front", [(0, 0), (0.5, -14), (1.4, -14)])
    a.rot("arm_back", [(0, 0), (0.5, 14), (1.4, 14)])
    a.rot("tuft", [(0, 0), (0.5, 40), (1.4, 40)])
    for name, speed in (("angry", 0.8), ("angry_loop", 0.5)):
        a = rig.anim(name, speed)
        a.wave_rot("arm_front", 40, cycles=2, base=120)
        a.wave_rot("arm_back", 40, cycles=2, phase=0.5, base=-120)
        a.wave_scale("body", 0.04, -0.04, cycles=2)
        a.attach("mouth", [(0, "mouth_open")])
    return rig


# ---- Spindla ----------------------------------------------------------------------------------

def spindla(images, prefix):
    rig = Rig("spindla", prefix)
    rig.bone("root")
    rig.bone("hip", "root", 0, 1.55)
    rig.bone("torso", "hip")
    rig.bone("head", "torso", 0.06, 1.18)
    rig.bone("control", "torso", 0, 2.6)
    for side, x in (("back", -0.26), ("front", 0.3)):
        rig.bone(f"arm_{side}", "torso", x, 1.12)
        rig.bone(f"forearm_{side}", f"arm_{side}", 0, -0.7)
        rig.bone(f"hand_{side}", f"forearm_{side}", 0, -0.66)
    for side, x in (("back", -0.12), ("front", 0.16)):
        rig.bone(f"leg_{side}", "hip", x, 0.06)
        rig.bone(f"shin_{side}", f"leg_{side}", 0, -0.74)
        rig.bone(f"foot_{side}", f"shin_{side}", 0.08, -0.74)
    rig.bone("catch", "torso", 0.9, 0.2)
    rig.bone("reach", "root", 2.6, 1.6)
    order = []
    for side in ("back",):
        order += [(f"leg_{side}", f"leg_{side}", "rod"), (f"shin_{side}", f"shin_{side}", "shin"),
                  (f"foot_{side}", f"foot_{side}", "foot"),
                  (f"arm_{side}", f"arm_{side}", "rod"), (f"forearm_{side}", f"forearm_{side}", "rod"),
                  (f"hand_{side}", f"hand_{side}", "hand")]
    order += [("strings", "control", "strings"), ("bar", "control", "bar"),
              ("leg_front", "leg_front", "rod"), ("shin_front", "shin_front", "shin"),
              ("foot_front", "foot_front", "foot"),
              ("torso", "torso", "torso"), ("head", "head", "head"),
              ("arm_front", "arm_front", "rod"), ("forearm_front", "forearm_front", "rod"),
              ("hand_front", "hand_front", "hand")]
    for name, bone, att in order:
        rig.slot(name, bone, att)
    rod = art.spindla_rod(0.7)
    for slot in ("leg_back", "leg_front", "arm_back", "arm_front", "forearm_back", "forearm_front"):
        _put(rig, images, slot, "rod", "spindla_rod", rod, 0, -0.35)
    shin_file = images.add("spindla_shin", art.spindla_rod(0.7))
    foot_file = images.add("spindla_foot", art.spindla_foot())
    for side in ("back", "front"):
        rig.attachment("default", f"shin_{side}", "shin", shin_file, 0, -0.35, 0.2, 0.86)
        _put(rig, images, f"hand_{side}", "hand", "spindla_hand", art.spindla_hand(), 0, -0.16)
    for side in ("back", "front"):
        rig.attachment("default", f"foot_{side}", "foot", foot_file, 0.06, 0, 0.46, 0.24)
    _put(rig, images, "torso", "torso", "spindla_torso", art.spindla_torso(), 0, 0.6)
    _put(rig, images, "head", "head", "spindla_head", art.spindla_head(), 0, 0.42)
    _put(rig, images, "head", "head_open", "spindla_head_open", art.spindla_head("open"), 0, 0.42)
    _put(rig, images, "head", "head_angry", "spindla_head_angry", art.spindla_head("angry"), 0, 0.42)
    _put(rig, images, "bar", "bar", "spindla_bar", art.spindla_bar(), 0, 0)
    _put(rig, images, "strings", "strings", "spindla_string", art.spindla_string(0.95), 0.06, -0.45)
    rig.event("l")
    rig.event("r")

    def limbs(a, legs, arms, knees=20, elbow=15):
        a.wave_rot("leg_front", legs)
        a.wave_rot("leg_back", legs, phase=0.5)
        a.wave_rot("shin_front", knees, phase=0.25, base=-knees)
        a.wave_rot("shin_back", knees, phase=0.75, base=-knees)
        a.wave_rot("arm_front", arms, phase=0.5)
        a.wave_rot("arm_back", arms)
        a.wave_rot("forearm_front", elbow, phase=0.25, base=elbow)
        a.wave_rot("forearm_back", elbow, phase=0.75, base=elbow)

    a = rig.anim("idle", 2.0)
    a.wave_move("hip", 0, 0.05, cycles=1)
    a.wave_rot("head", 6, cycles=1, phase=0.25)
    a.wave_rot("control", 5, cycles=1)
    a.wave_rot("arm_front", 6, cycles=1, base=8)
    a.wave_rot("arm_back", 6, cycles=1, phase=0.5, base=-8)
    a.wave_rot("forearm_front", 8, cycles=1, base=10)
    a.wave_rot("forearm_back", 8, cycles=1, phase=0.5, base=10)
    a.attach("head", [(0, "head"), (1.2, "head_open"), (1.35, "head")])
    for name, d, legs, arms, bob in (("walk", 1.0, 22, 18, 0.06), ("run", 0.6, 36, 40, 0.14),
                                     ("attack_moderun", 0.5, 38, 30, 0.14)):
        a = rig.anim(name, d)
        limbs(a, legs, arms)
        a.wave_move("hip", 0, bob, cycles=2, abs_sin=True)
        a.wave_rot("head", 8, cycles=2)
        a.wave_rot("control", 8, cycles=1)
        a.rot("torso", [(0, -6 if name != "walk" else -2), (d, -6 if name != "walk" else -2)])
        _events(a, [0.0, 0.5])
    for name, moving in (("idle_carry", False), ("run_carry", True)):
        a = rig.anim(name, 0.7 if moving else 1.6)
        if moving:
            limbs(a, 30, 0)
            a.wave_move("hip", 0, 0.1, cycles=2, abs_sin=True)
            _events(a, [0.0, 0.5])
        else:
            a.wave_move("hip", 0, 0.04, cycles=1)
        a.rot("arm_front", [(0, 80), (a.duration, 80)])
        a.rot("forearm_front", [(0, 30), (a.duration, 30)])
        a.rot("arm_back", [(0, 70), (a.duration, 70)])
        a.rot("forearm_back", [(0, 40), (a.duration, 40)])
        a.wave_rot("control", 6)
    # The grab: the front arm swings forward and stretches to three times its length.
    for name, hold in (("attack", 0.5), ("attack_miss", 0.3)):
        a = rig.anim(name, 1.0)
        a.rot("arm_front", [(0, 0), (0.2, 60), (0.35, 95), (0.35 + hold, 95), (1.0, 0)])
        a.scale("arm_front", [(0, 1, 1), (0.2, 1, 1), (0.35, 1, 2.4), (0.35 + hold, 1, 2.4), (1.0, 1, 1)])
        a.scale("forearm_front", [(0, 1, 1), (0.2, 1, 1), (0.35, 1, 1.5), (0.35 + hold, 1, 1.5), (1.0, 1, 1)])
        a.rot("torso", [(0, 0), (0.2, 8), (0.35, -12), (1.0, 0)])
        a.attach("head", [(0, "head_open"), (0.9, "head")])
        if name == "attack_miss":
            a.rot("head", [(0, 0), (0.6, 0), (0.7, 14), (0.8, -14), (0.9, 8), (1.0, 0)])
    a = rig.anim("scan", 1.6)
    a.rot("head", [(0, 0), (0.3, 30), (0.7, 30), (0.9, -30), (1.3, -30), (1.6, 0)])
    a.rot("torso", [(0, 0), (0.3, 4), (0.9, -4), (1.6, 0)])
    a.rot("arm_front", [(0, 0), (0.3, 100), (1.3, 100), (1.6, 0)])
    a.rot("forearm_front", [(0, 0), (0.3, 60), (1.3, 60), (1.6, 0)])
    a = rig.anim("dance", 1.0)
    a.wave_rot("arm_front", 50, cycles=2, base=130)
    a.wave_rot("arm_back", 50, cycles=2, phase=0.5, base=-130)
    a.wave_rot("forearm_front", 40, cycles=2, phase=0.25)
    a.wave_rot("forearm_back", 40, cycles=2, phase=0.75)
    a.wave_rot("leg_front", 30, cycles=2)
    a.wave_rot("leg_back", 30, cycles=2, phase=0.5)
    a.wave_move("hip", 0, 0.15, cycles=2, abs_sin=True)
    a.wave_rot("head", 15, cycles=2)
    a.attach("head", [(0, "head_open")])
    a = rig.anim("lose", 1.2)  # the strings go slack: it dangles and sways
    a.rot("torso", [(0, 0), (0.4, 20), (1.2, 20)])
    a.rot("head", [(0, 0), (0.4, -40), (1.2, -40)])
    a.wave_rot("arm_front", 10, base=-10)
    a.wave_rot("arm_back", 10, phase=0.5, base=10)
    a.wave_rot("leg_front", 8)
    a.wave_rot("leg_back", 8, phase=0.5)
    a.move("hip", [(0, 0, 0), (0.4, 0, -0.3), (1.2, 0, -0.3)])
    for name, d in (("angry", 0.8), ("angry_loop", 0.5)):
        a = rig.anim(name, d)
        a.attach("head", [(0, "head_angry")])
        a.wave_rot("arm_front", 30, cycles=2, base=140)
        a.wave_rot("arm_back", 30, cycles=2, phase=0.5, base=-140)
        a.wave_rot("control", 14, cycles=2)
        a.wave_move("hip", 0, 0.1, cycles=2, abs_sin=True)
    return rig


# ---- Cratto -----------------------------------------------------------------------------------

def cratto(images, prefix):
    rig = Rig("cratto", prefix)
    rig.bone("root")
    rig.bone("float", "root", 0, 1.5)
    rig.bone("core", "float")
    rig.bone("tail1", "core", -0.25, -0.75)
    rig.bone("tail2", "tail1", -0.25, -0.45)
    rig.bone("tail3", "tail2", -0.2, -0.35)
    rig.bone("puff_top", "core", -0.1, 0.85)
    rig.bone("puff_back", "core", -0.75, 0.25)
    rig.bone("puff_front", "core", 0.65, -0.2)
    rig.bone("eye_back", "core", -0.05, 0.3)
    rig.bone("eye_front", "core", 0.62, 0.26)
    rig.bone("tendril_back", "core", -0.7, -0.1)
    rig.bone("tendril_front", "core", 0.8, -0.1)
    rig.bone("catch", "core", 1.0, -0.5)
    rig.bone("reach", "root", 2.4, 1.4)
    for name, bone, att in (("tail3", "tail3", "tail3"), ("tail2", "tail2", "tail2"), ("tail1", "tail1", "tail1"),
                            ("tendril_back", "tendril_back", "tendril"), ("puff_back", "puff_back", "puff_back"),
                            ("core", "core", "core"), ("puff_top", "puff_top", "puff_top"),
                            ("puff_front", "puff_front", "puff_front"), ("eye_back", "eye_back", "eye"),
                            ("eye_front", "eye_front", "eye"), ("tendril_front", "tendril_front", "tendril")):
        # The back lantern sits deeper in the smoke.
        rig.slot(name, bone, att, "d8d0f0ff" if name == "eye_back" else None)
    _put(rig, images, "core", "core", "cratto_core", art.cratto_puff(2.0, 1.8, 6, 0.2), 0, 0.05)
    _put(rig, images, "puff_top", "puff_top", "cratto_puff_top", art.cratto_puff(1.3, 1.0, 5, 0.7), 0, 0)
    _put(rig, images, "puff_back", "puff_back", "cratto_puff_back", art.cratto_puff(1.2, 1.1, 5, 1.3), 0, 0)
    _put(rig, images, "puff_front", "puff_front", "cratto_puff_front", art.cratto_puff(1.0, 0.9, 5, 2.1), 0, 0)
    for i, (w, h) in enumerate(((0.9, 0.8), (0.65, 0.6), (0.45, 0.42)), 1):
        _put(rig, images, f"tail{i}", f"tail{i}", f"cratto_tail{i}", art.cratto_puff(w, h, 4, i * 0.9), 0, 0)
    for side in ("back", "front"):
        _put(rig, images, f"eye_{side}", "eye", "cratto_eye", art.lantern_eye(), 0, 0, scale=1.45)
        _put(rig, images, f"eye_{side}", "eye_dim", "cratto_eye_dim", art.lantern_eye(False), 0, 0, scale=1.45)
        _put(rig, images, f"tendril_{side}", "tendril", "cratto_tendril", art.cratto_tendril(), 0, -0.5)
    rig.event("l")
    rig.event("r")

    def drift(a, bob, sway, churn, tail, cycles=1):
        a.wave_move("float", 0, bob, cycles=cycles)
        a.wave_rot("core", sway, cycles=cycles, phase=0.25)
        for i, bone in enumerate(("puff_top", "puff_back", "puff_front")):
            a.wave_scale(bone, churn, -churn, cycles=cycles * 2, phase=i * 0.3)
        for i, bone in enumerate(("tail1", "tail2", "tail3")):
            a.wave_rot(bone, tail * (1 + i * 0.4), cycles=cycles, phase=0.15 * i)
        a.wave_rot("tendril_front", 12, cycles=cycles, base=10)
        a.wave_rot("tendril_back", 12, cycles=cycles, phase=0.5, base=-10)

    a = rig.anim("idle", 2.4)
    drift(a, 0.12, 4, 0.05, 10)
    a.color("eye_front", [(0, "ffffffff"), (1.2, "fff0d0ff"), (2.4, "ffffffff")])
    a.attach("eye_back", [(0, "eye"), (1.8, "eye_dim"), (1.9, "eye")])
    a.attach("eye_front", [(0, "eye"), (1.8, "eye_dim"), (1.9, "eye")])
    for name, d, lean in (("walk", 1.2, -6), ("run", 0.7, -16), ("attack_moderun", 0.6, -18)):
        a = rig.anim(name, d)
        drift(a, 0.08, 3, 0.07, 18, cycles=1)
        a.rot("float", [(0, lean), (d, lean)])
        _events(a, [0.0, 0.5])
    for name, d in (("idle_carry", 1.6), ("run_carry", 0.8)):
        a = rig.anim(name, d)
        drift(a, 0.08, 3, 0.06, 14)
        a.rot("tendril_front", [(0, 70), (d, 70)])
        a.scale("tendril_front", [(0, 1, 1.2), (d, 1, 1.2)])
        a.rot("tendril_back", [(0, 60), (d, 60)])
        if name == "run_carry":
            a.rot("float", [(0, -10), (d, -10)])
            _events(a, [0.0, 0.5])
    # The snatch: the front tendril lashes out far ahead and curls back.
    for name, hold in (("attack", 0.4), ("attack_miss", 0.2)):
        a = rig.anim(name, 1.0)
        a.rot("tendril_front", [(0, 0), (0.2, 30), (0.35, 100), (0.35 + hold, 100), (1.0, 0)])
        a.scale("tendril_front", [(0, 1, 1), (0.2, 1, 0.8), (0.35, 1.2, 2.8), (0.35 + hold, 1.2, 2.8), (1.0, 1, 1)])
        a.scale("core", [(0, 1, 1), (0.2, 0.9, 1.1), (0.35, 1.1, 0.92), (1.0, 1, 1)])
        a.move("float", [(0, 0, 0), (0.2, -0.2, 0.1), (0.35, 0.3, 0), (1.0, 0, 0)])
        if name == "attack_miss":
            a.attach("eye_front", [(0, "eye"), (0.7, "eye_dim"), (0.8, "eye"), (0.9, "eye_dim"), (1.0, "eye")])
    a = rig.anim("scan", 1.6)
    drift(a, 0.05, 2, 0.04, 8)
    a.move("eye_back", [(0, 0, 0), (0.4, -0.15, 0.03), (0.8, -0.15, 0.03), (1.2, 0.1, 0), (1.6, 0, 0)])
    a.move("eye_front", [(0, 0, 0), (0.4, -0.15, 0.03), (0.8, -0.15, 0.03), (1.2, 0.1, 0), (1.6, 0, 0)])
    a.scale("eye_front", [(0, 1, 1), (0.8, 1.2, 1.2), (1.6, 1, 1)])
    a = rig.anim("dance", 1.2)
    drift(a, 0.2, 14, 0.1, 24, cycles=2)
    a.rot("tendril_front", [(0, 120), (0.3, 160), (0.6, 120), (0.9, 160), (1.2, 120)])
    a.rot("tendril_back", [(0, -120), (0.3, -160), (0.6, -120), (0.9, -160), (1.2, -120)])
    a = rig.anim("lose", 1.6)  # the wisp thins and its lanterns go dim
    a.move("float", [(0, 0, 0), (0.6, 0, -0.6), (1.6, 0, -0.6)])
    a.scale("core", [(0, 1, 1), (0.6, 1.15, 0.75), (1.6, 1.15, 0.75)])
    a.attach("eye_back", [(0, "eye"), (0.5, "eye_dim")])
    a.attach("eye_front", [(0, "eye"), (0.5, "eye_dim")])
    for slot in ("core", "puff_top", "puff_back", "puff_front"):
        a.color(slot, [(0, "ffffffff"), (0.6, "ffffffb0"), (1.6, "ffffffb0")])
    for name, d in (("angry", 0.8), ("angry_loop", 0.5)):
        a = rig.anim(name, d)
        drift(a, 0.1, 8, 0.14, 20, cycles=2)
        a.scale("eye_front", [(0, 1, 1), (d / 2, 1.25, 1.25), (d, 1, 1)])
        a.scale("eye_back", [(0, 1, 1), (d / 2, 1.25, 1.25), (d, 1, 1)])
        a.color("core", [(0, "ffffffff"), (d / 2, "ffb0b0ff"), (d, "ffffffff")])
    return rig
