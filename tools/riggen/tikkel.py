"""The Tikkel character rig: one small round body, 27 player skins, 9 plain bot looks, carried-item
skins and every animation the night match, the run mode and the menus play."""

import tikkel_art as art
from rig import Rig

# Player skins "Char/B<n>": body colour, hat, eye style, accessory, eyewear.
PLAYER_SKINS = [
    ("#ff6b6b", ("cap", "#3b6fd9"), "round", None, None),
    ("#6aa8ff", ("beanie", "#ff9f45"), "sparkle", ("scarf", "#ffd84a"), None),
    ("#7ee081", ("sprout", None), "round", None, None),
    ("#ffd84a", ("party", "#ff5f8f"), "sparkle", ("bowtie", "#6aa8ff"), None),
    ("#b48cff", ("wizard", "#3b2f9e"), "round", ("cape", "#3b2f9e"), None),
    ("#ff9f45", ("headphones", "#4b4566"), "cool", None, None),
    ("#ff8fc7", ("bow", "#e0304a"), "lashes", None, None),
    ("#3fd0c9", ("propeller", "#ff6b6b"), "wide", None, None),
    ("#f4efe6", ("chef", None), "dot", ("scarf", "#e0304a"), None),
    ("#4a5cc9", ("crown", None), "sparkle", ("cape", "#e0304a"), None),
    ("#c6f25a", ("antenna", "#ff5f8f"), "wide", None, ("glasses", "#4b4566")),
    ("#c08a58", ("cowboy", "#8e5c34"), "round", ("scarf", "#e0304a"), None),
    ("#a9afc4", ("tophat", "#e0304a"), "cool", ("bowtie", "#2c2454"), ("monocle", None)),
    ("#9ff0c8", ("flower", "#ff8fc7"), "lashes", None, None),
    ("#e05ad6", ("catears", "#e05ad6"), "sparkle", ("tail", "#e05ad6"), None),
    ("#8fe3ff", ("bunny", "#ffffff"), "round", None, None),
    ("#ff7f6a", ("beret", "#3b2f6e"), "cool", ("scarf", "#fff4e0"), None),
    ("#ffc93c", ("halo", None), "sparkle", ("wings", None), None),
    ("#6d6494", ("band", "#e0304a"), "cool", None, None),
    ("#d2b8ff", ("nightcap", "#6aa8ff"), "dot", None, None),
    ("#d94c5a", ("horns", "#ffd84a"), "wide", ("tail", "#d94c5a"), None),
    ("#a8b84e", ("safari", "#e8c89a"), "round", ("backpack", "#8e5c34"), None),
    ("#ffc8a2", ("visor", "#ff6b6b"), "round", ("backpack", "#4fa0ff"), ("goggles", None)),
    ("#4fe3ff", ("heart", "#ff5f8f"), "sparkle", ("badge", "#ffd84a"), None),
    ("#ff5f8f", ("beanie", "#7ee081"), "lashes", ("bowtie", "#ffd84a"), ("sunglasses", None)),
    ("#4caf6a", ("viking", "#ffd84a"), "wide", ("cape", "#8e5c34"), None),
    ("#dff6ff", ("earmuffs", "#ff6b6b"), "round", ("scarf", "#6aa8ff"), None),
]

# Plain bot looks "Char/A<n>": colour and face only.
BOT_SKINS = [("#e88f8f", "dot"), ("#8fb3e8", "round"), ("#97d69a", "dot"), ("#e8d48f", "round"),
             ("#b9a3e0", "dot"), ("#e8b08f", "round"), ("#8fd6d0", "dot"), ("#d6a3c8", "round"), ("#b8bccb", "dot")]

# Carried items "Item/item<collection>_<id>": three collections of six office things.
ITEM_KINDS = ["box", "mug", "battery", "folder", "bulb", "gear"]
ITEM_COLLECTION_COLORS = [
    ["#c08a58", "#ff6b6b", "#7ee081", "#6aa8ff", "#ffd84a", "#a9afc4"],
    ["#ff9f45", "#4fe3ff", "#ff5f8f", "#ffd84a", "#b48cff", "#7ee081"],
    ["#8e5c34", "#fff4e0", "#3fd0c9", "#e05ad6", "#ff7f6a", "#ffc93c"],
]

RUN_VARIANTS = ["run", "run2", "run3", "run_tethrig", "run_tethrig2"]
ITEM_RUNS = ["run_item", "run_item2"]


def tint(color):
    return color.lstrip("#") + "ff"


def build(images, images_prefix):
    rig = Rig("tikkel", images_prefix)
    # Bones: feet at the origin, facing right (+x); x scale −1 mirrors.
    rig.bone("root")
    rig.bone("hip", "root", 0, 0.34)
    rig.bone("body", "hip")
    rig.bone("face", "body", 0.16, 0.52)
    rig.bone("hat", "body", 0, 0.86)
    rig.bone("arm_back", "body", -0.32, 0.26)
    rig.bone("hand_back", "arm_back", 0, -0.26)
    rig.bone("arm_front", "body", 0.38, 0.22)
    rig.bone("hand_front", "arm_front", 0, -0.26)
    rig.bone("leg_back", "hip", -0.18, 0.04)
    rig.bone("leg_front", "hip", 0.2, 0.04)
    rig.bone("item", "body", 0.58, 0.26)
    rig.bone("fx", "root", 0, 0.9)
    rig.bone("pole", "root", 0, 0.3)

    # Drawing order, back to front.
    for name, bone, attachment in (
            ("pole", "pole", None), ("acc_back", "body", "acc_back"), ("leg_back", "leg_back", "leg"),
            ("leg_front", "leg_front", "leg"), ("arm_back", "arm_back", "arm"), ("hand_back", "hand_back", "hand"),
            ("body", "body", "body"), ("shine", "body", "shine"), ("eyes", "face", "eyes"), ("mouth", "face", "mouth"),
            ("eyewear", "face", "eyewear"), ("acc_front", "body", "acc_front"), ("hat", "hat", "hat"),
            ("item", "item", "item"), ("arm_front", "arm_front", "arm"), ("hand_front", "hand_front", "hand"),
            ("fx", "fx", None)):
        rig.slot(name, bone, attachment)

    def put(skin, slot, name, image_name, svg, x, y, rotation=0.0, color=None):
        file = images.add(image_name, svg)
        rig.attachment(skin, slot, name, file, x, y, svg.w, svg.h, rotation, color)

    # Shared parts in the default skin.
    body_file = images.add("body", art.body())
    arm_file = images.add("arm", art.arm())
    hand_file = images.add("hand", art.hand())
    leg_file = images.add("leg", art.leg())

    def tinted_body(skin, color):
        c = tint(color)
        rig.attachment(skin, "body", "body", body_file, 0, 0.46, 1.16, 1.03, color=c)
        for slot in ("arm_back", "arm_front"):
            rig.attachment(skin, slot, "arm", arm_file, 0, -0.12, 0.18, 0.3, color=c)
        for slot in ("hand_back", "hand_front"):
            rig.attachment(skin, slot, "hand", hand_file, 0, 0, 0.24, 0.24, color=c)
        for slot in ("leg_back", "leg_front"):
            rig.attachment(skin, slot, "leg", leg_file, 0.03, -0.16, 0.3, 0.34, color=c)

    tinted_body("default", PLAYER_SKINS[0][0])
    put("default", "shine", "shine", "shine", art.shine(), 0.2, 0.84)
    put("default", "eyes", "eyes", "eyes_round", art.eyes("round"), 0, 0.06)
    for name, fn in (("eyes_blink", art.eyes_blink), ("eyes_happy", art.eyes_happy), ("eyes_scared", art.eyes_scared),
                     ("eyes_x", art.eyes_x), ("eyes_dizzy", art.eyes_dizzy), ("eyes_sad", art.eyes_sad)):
        put("default", "eyes", name, name, fn(), 0, 0.06)
    for kind in ("smile", "open", "o", "sad", "grin"):
        name = "mouth" if kind == "smile" else "mouth_" + kind
        put("default", "mouth", name, name, art.mouth(kind), 0.05, -0.17)
    straw_hand = images.add("hand_straw", art.hand(straw=True))
    for slot in ("hand_back", "hand_front"):
        rig.attachment("default", slot, "hand_straw", straw_hand, 0, 0, 0.24, 0.24)
    put("default", "fx", "puff", "puff", art.puff(), 0, -0.3)
    put("default", "fx", "stars", "stars", art.stars(), 0, 0.42)
    put("default", "fx", "sweat", "sweat", art.sweat(), 0.5, 0.2)
    put("default", "pole", "pole", "pole", art.pole(), 0, -0.1)

    eye_styles = {}

    def eyes_for(skin, style):
        if style == "round":
            return
        if style not in eye_styles:
            eye_styles[style] = images.add("eyes_" + style, art.eyes(style))
        rig.attachment(skin, "eyes", "eyes", eye_styles[style], 0, 0.06, 0.7, 0.4)

    for i, (color, (hat_kind, hat_color), eye_style, acc, wear) in enumerate(PLAYER_SKINS):
        skin = f"Char/B{i}"
        tinted_body(skin, color)
        eyes_for(skin, eye_style)
        svg, hx, hy = art.hat(hat_kind, hat_color or color)
        put(skin, "hat", "hat", f"hat_b{i}", svg, hx, hy)
        if acc:
            slot, svg, ax, ay = art.accessory(*acc) if acc[1] else art.accessory(acc[0], "#ffffff")
            put(skin, slot, slot, f"{slot}_b{i}", svg, ax, ay)
        if wear:
            svg, wx, wy = art.eyewear(wear[0], wear[1] or "#4b4566")
            put(skin, "eyewear", "eyewear", f"eyewear_b{i}", svg, wx, wy)

    for i, (color, eye_style) in enumerate(BOT_SKINS):
        skin = f"Char/A{i}"
        tinted_body(skin, color)
        eyes_for(skin, eye_style)

    for c, colors in enumerate(ITEM_COLLECTION_COLORS):
        for i, kind in enumerate(ITEM_KINDS):
            put(f"Item/item{c + 1}_{i}", "item", "item", f"item{c + 1}_{i}", art.item(kind, colors[i]), 0, 0)

    rig.event("footstep")
    animations(rig)
    return rig


# ---- animations --------------------------------------------------------------------------------

def blink(a, at):
    a.attach("eyes", [(0, "eyes"), (at, "eyes_blink"), (at + 0.12, "eyes")])


def idle(rig, name="idle", look=False, carry=False):
    a = rig.anim(name, 1.6)
    a.wave_move("hip", 0, -0.025, cycles=2)
    a.wave_scale("body", 0.015, -0.025, cycles=2, phase=0.25)
    a.wave_rot("hat", 3, cycles=1)
    if carry:
        for arm, base in (("arm_front", 75), ("arm_back", 70)):
            a.wave_rot(arm, 3, cycles=2, base=base)
    else:
        a.wave_rot("arm_front", 5, cycles=2, base=4)
        a.wave_rot("arm_back", 5, cycles=2, phase=0.5, base=-4)
    if look:
        a.move("face", [(0, 0, 0), (0.4, -0.12, 0.01), (0.8, -0.12, 0.01), (1.2, 0.02, 0), (1.6, 0, 0)])
    blink(a, 1.1)
    return a


def run_cycle(rig, name, duration=0.42, lean=-8, arms="swing", mouth=None, legs=42):
    a = rig.anim(name, duration)
    half = duration / 2
    a.wave_rot("leg_front", legs, cycles=1)
    a.wave_rot("leg_back", legs, cycles=1, phase=0.5)
    a.wave_move("hip", 0, 0.09, cycles=2, abs_sin=True)
    a.rot("body", [(0, lean), (duration, lean)])
    a.wave_rot("hat", 6, cycles=2, phase=0.25)
    if arms == "swing":
        a.wave_rot("arm_front", 55, cycles=1, phase=0.5)
        a.wave_rot("arm_back", 55, cycles=1)
    elif arms == "back":
        a.wave_rot("arm_front", 8, cycles=2, base=-70)
        a.wave_rot("arm_back", 8, cycles=2, base=-80)
    elif arms == "flail":
        a.wave_rot("arm_front", 40, cycles=2, base=150)
        a.wave_rot("arm_back", 40, cycles=2, phase=0.5, base=-150)
    elif arms == "reach":
        a.wave_rot("arm_front", 10, cycles=2, base=95)
        a.wave_rot("arm_back", 45, cycles=1)
    elif arms == "carry":
        a.wave_rot("arm_front", 6, cycles=2, base=78)
        a.wave_rot("arm_back", 6, cycles=2, base=72)
        a.wave_move("item", 0, 0.03, cycles=2)
    if mouth:
        a.attach("mouth", [(0, mouth)])
    a.event(0.0, "footstep")
    a.event(half, "footstep")
    return a


def dance(rig, n):
    a = rig.anim(f"dance_{n}", [0.8, 1.0, 1.2, 0.8, 1.0, 0.6][n - 1])
    a.attach("eyes", [(0, "eyes_happy")])
    a.attach("mouth", [(0, "mouth_open")])
    if n == 1:  # bounce with both arms up
        a.wave_move("hip", 0, 0.14, cycles=2, abs_sin=True)
        a.wave_rot("arm_front", 20, cycles=2, base=160)
        a.wave_rot("arm_back", 20, cycles=2, phase=0.5, base=-160)
        a.wave_scale("body", 0.05, -0.05, cycles=2)
    elif n == 2:  # side sway, arms waving
        a.wave_rot("body", 12, cycles=1)
        a.wave_move("hip", 0.08, 0, cycles=1)
        a.wave_rot("arm_front", 40, cycles=2, base=120)
        a.wave_rot("arm_back", 40, cycles=2, base=-120)
        a.wave_rot("leg_front", 15, cycles=1)
        a.wave_rot("leg_back", 15, cycles=1)
    elif n == 3:  # spin by turning the body round
        a.scale("root", [(0, 1, 1), (0.3, -1, 1), (0.6, 1, 1), (0.9, -1, 1), (1.2, 1, 1)])
        a.wave_move("hip", 0, 0.1, cycles=4, abs_sin=True)
        a.rot("arm_front", [(0, 90), (1.2, 90)])
        a.rot("arm_back", [(0, -90), (1.2, -90)])
    elif n == 4:  # jumps with a squash on landing
        a.move("hip", [(0, 0, 0), (0.12, 0, -0.06), (0.4, 0, 0.4), (0.68, 0, 0), (0.8, 0, 0)])
        a.scale("body", [(0, 1, 1), (0.12, 1.12, 0.86), (0.4, 0.94, 1.08), (0.68, 1.1, 0.9), (0.8, 1, 1)])
        a.rot("arm_front", [(0, 30), (0.4, 170), (0.8, 30)])
        a.rot("arm_back", [(0, -30), (0.4, -170), (0.8, -30)])
        a.rot("leg_front", [(0, 0), (0.4, 30), (0.8, 0)])
        a.rot("leg_back", [(0, 0), (0.4, -30), (0.8, 0)])
    elif n == 5:  # one-arm wave and a hip wiggle
        a.wave_rot("arm_front", 30, cycles=3, base=140)
        a.wave_rot("arm_back", 10, cycles=1, base=-20)
        a.wave_move("hip", 0.06, 0.03, cycles=2)
        a.wave_rot("hat", 10, cycles=2)
    else:  # quick twist
        a.wave_rot("body", 18, cycles=2)
        a.wave_rot("leg_front", 25, cycles=2)
        a.wave_rot("leg_back", 25, cycles=2, phase=0.5)
        a.wave_rot("arm_front", 60, cycles=2, base=60)
        a.wave_rot("arm_back", 60, cycles=2, phase=0.5, base=-60)
    return a


def animations(rig):
    idle(rig, "idle")
    idle(rig, "idle_tethrig", look=True)
    idle(rig, "idle_item", carry=True)
    run_cycle(rig, "run")
    run_cycle(rig, "run2", duration=0.38, lean=-14, arms="back")
    run_cycle(rig, "run3", duration=0.4, lean=-4, arms="flail", mouth="mouth_open")
    run_cycle(rig, "run_tethrig", duration=0.44, lean=-10, arms="reach")
    run_cycle(rig, "run_tethrig2", duration=0.4, lean=-12, arms="reach", mouth="mouth_o")
    run_cycle(rig, "run_item", duration=0.44, lean=-4, arms="carry", legs=36)
    run_cycle(rig, "run_item2", duration=0.4, lean=-8, arms="carry", mouth="mouth_open", legs=40)
    walk = run_cycle(rig, "walk", duration=0.7, lean=-2, legs=25)
    walk.wave_move("hip", 0, 0.04, cycles=2, abs_sin=True)
    for n in range(1, 7):
        dance(rig, n)

    a = rig.anim("jump_up", 0.4)
    a.move("hip", [(0, 0, -0.08), (0.15, 0, 0.06), (0.4, 0, 0.08)])
    a.scale("body", [(0, 1.1, 0.88), (0.15, 0.92, 1.1), (0.4, 0.96, 1.04)])
    a.rot("arm_front", [(0, 20), (0.2, 160)])
    a.rot("arm_back", [(0, -20), (0.2, -160)])
    a.rot("leg_front", [(0, 0), (0.2, 30)])
    a.rot("leg_back", [(0, 0), (0.2, -20)])
    a.attach("mouth", [(0, "mouth_open")])
    a = rig.anim("jump_down", 0.4)
    a.rot("arm_front", [(0, 140), (0.4, 110)])
    a.rot("arm_back", [(0, -140), (0.4, -110)])
    a.rot("leg_front", [(0, 20), (0.4, 10)])
    a.rot("leg_back", [(0, -10), (0.4, 10)])
    a.scale("body", [(0, 0.96, 1.04), (0.4, 1, 1)])
    a.attach("mouth", [(0, "mouth_o")])
    a = rig.anim("jump_up1", 0.5)  # over an obstacle: a tucked flip
    a.rot("body", [(0, 0), (0.5, -360)], curve=None)
    a.move("hip", [(0, 0, 0), (0.25, 0, 0.2), (0.5, 0, 0)])
    a.rot("leg_front", [(0, 0), (0.1, 70), (0.5, 70)])
    a.rot("leg_back", [(0, 0), (0.1, 60), (0.5, 60)])
    a.rot("arm_front", [(0, 0), (0.1, 120), (0.5, 120)])
    a.rot("arm_back", [(0, 0), (0.1, 110), (0.5, 110)])
    a.attach("eyes", [(0, "eyes_happy")])
    a = rig.anim("jump_down1", 0.4)
    a.rot("leg_front", [(0, 70), (0.4, 0)])
    a.rot("leg_back", [(0, 60), (0.4, 0)])
    a.rot("arm_front", [(0, 120), (0.4, 40)])
    a.rot("arm_back", [(0, 110), (0.4, -40)])
    a.scale("body", [(0, 1, 1), (0.3, 1.1, 0.9), (0.4, 1, 1)])

    a = rig.anim("slide_in", 0.2)
    a.rot("body", [(0, 0), (0.2, 40)])
    a.move("hip", [(0, 0, 0), (0.2, 0, -0.16)])
    a.rot("leg_front", [(0, 0), (0.2, 62)])
    a.rot("leg_back", [(0, 0), (0.2, 52)])
    a.rot("arm_front", [(0, 0), (0.2, -60)])
    a.rot("arm_back", [(0, 0), (0.2, -80)])
    a = rig.anim("slide_loop", 0.3)
    a.rot("body", [(0, 40), (0.3, 40)])
    a.wave_move("hip", 0, 0.015, cycles=2)
    a.move("hip", [(0, 0, -0.16), (0.3, 0, -0.16)])
    a.rot("leg_front", [(0, 62), (0.3, 62)])
    a.rot("leg_back", [(0, 52), (0.3, 52)])
    a.rot("arm_front", [(0, -60), (0.3, -60)])
    a.rot("arm_back", [(0, -80), (0.3, -80)])
    a.attach("mouth", [(0, "mouth_grin")])
    a = rig.anim("slide_out", 0.2)
    a.rot("body", [(0, 40), (0.2, 0)])
    a.move("hip", [(0, 0, -0.16), (0.2, 0, 0)])
    a.rot("leg_front", [(0, 62), (0.2, 0)])
    a.rot("leg_back", [(0, 52), (0.2, 0)])
    a.rot("arm_front", [(0, -60), (0.2, 0)])
    a.rot("arm_back", [(0, -80), (0.2, 0)])

    for name, duration, eyes in (("caught", 0.5, "eyes_scared"), ("caught_idle", 0.8, "eyes_scared"),
                                 ("caught_run", 0.4, "eyes_scared")):
        a = rig.anim(name, duration)
        a.attach("eyes", [(0, eyes)])
        a.attach("mouth", [(0, "mouth_open")])
        fast = 2 if name != "caught_idle" else 1
        a.wave_rot("arm_front", 35, cycles=fast * 2, base=150)
        a.wave_rot("arm_back", 35, cycles=fast * 2, phase=0.5, base=-150)
        a.wave_rot("leg_front", 30, cycles=fast * 2)
        a.wave_rot("leg_back", 30, cycles=fast * 2, phase=0.5)
        a.wave_rot("body", 6, cycles=fast)
        a.attach("fx", [(0, "sweat")])

    a = rig.anim("fall1", 0.6)
    a.rot("body", [(0, 0), (0.6, -90)])
    a.move("hip", [(0, 0, 0), (0.6, -0.3, -0.2)])
    a.rot("arm_front", [(0, 0), (0.3, 150), (0.6, 160)])
    a.rot("arm_back", [(0, 0), (0.3, -150), (0.6, -160)])
    a.attach("eyes", [(0, "eyes_scared"), (0.5, "eyes_x")])
    a.attach("mouth", [(0, "mouth_o")])

    def flatten(name, eyes, squash, spin=0.0, lift=0.0):
        d = rig.anim(name, 0.8)
        d.scale("body", [(0, 1, 1), (0.15, 1.2, 0.7), (0.8, squash[0], squash[1])])
        d.move("hip", [(0, 0, 0), (0.8, 0, lift)])
        if spin:
            d.rot("body", [(0, 0), (0.8, spin)])
        d.rot("arm_front", [(0, 0), (0.2, 100), (0.8, 80)])
        d.rot("arm_back", [(0, 0), (0.2, -100), (0.8, -80)])
        d.attach("eyes", [(0, "eyes_scared"), (0.2, eyes)])
        d.attach("mouth", [(0, "mouth_o")])
        d.attach("fx", [(0.15, "stars")])
        d.wave_rot("fx", 20, cycles=2)
        return d

    flatten("die", "eyes_x", (1.3, 0.5))
    flatten("die_plushor", "eyes_x", (1.5, 0.35))
    flatten("die_spindla", "eyes_dizzy", (0.85, 1.15), spin=20, lift=0.25)

    a = rig.anim("fx", 0.6)  # caught for good: a puff of dust and nothing left
    a.scale("body", [(0, 1, 1), (0.1, 1.2, 0.8), (0.25, 0, 0)])
    a.scale("hip", [(0, 1, 1), (0.25, 0, 0)])
    a.attach("fx", [(0, "puff")])
    a.scale("fx", [(0, 0.2, 0.2), (0.25, 1.2, 1.2), (0.6, 1.4, 1.4)])
    a.color("fx", [(0, "ffffffff"), (0.3, "ffffffff"), (0.6, "ffffff00")])

    a = rig.anim("hit", 0.4)
    a.rot("body", [(0, 0), (0.08, 14), (0.4, 0)])
    a.move("hip", [(0, 0, 0), (0.08, -0.1, 0.02), (0.4, 0, 0)])
    a.attach("eyes", [(0, "eyes_x"), (0.3, "eyes")])
    a.attach("mouth", [(0, "mouth_o"), (0.3, "mouth")])
    a.color("body", [(0, "ffffffff"), (0.05, "ff9090ff"), (0.3, "ffffffff")])

    a = rig.anim("attack", 0.45)
    a.rot("arm_front", [(0, 0), (0.12, -60), (0.22, 100), (0.45, 0)])
    a.rot("body", [(0, 0), (0.12, 8), (0.22, -12), (0.45, 0)])
    a.scale("arm_front", [(0, 1, 1), (0.22, 1, 1.5), (0.45, 1, 1)])
    a.attach("mouth", [(0, "mouth_grin"), (0.4, "mouth")])

    a = rig.anim("lose", 1.4)
    a.attach("eyes", [(0, "eyes_sad")])
    a.attach("mouth", [(0, "mouth_sad")])
    a.rot("body", [(0, 0), (0.4, 10), (1.4, 10)])
    a.move("hip", [(0, 0, 0), (0.4, 0, -0.06), (1.4, 0, -0.06)])
    a.wave_rot("arm_front", 4, cycles=1, base=-8)
    a.wave_rot("arm_back", 4, cycles=1, base=8)
    a.wave_scale("body", 0.0, -0.02, cycles=1)
    a.rot("hat", [(0, 0), (0.4, 12), (1.4, 12)])

    a = rig.anim("stun", 0.8)
    a.attach("eyes", [(0, "eyes_dizzy")])
    a.attach("mouth", [(0, "mouth_o")])
    a.attach("fx", [(0, "stars")])
    a.wave_rot("fx", 25, cycles=2)
    a.wave_rot("body", 8, cycles=1)
    a.wave_rot("arm_front", 20, cycles=2, base=20)
    a.wave_rot("arm_back", 20, cycles=2, phase=0.5, base=-20)

    # The straw decoy: the character's look on a stake, arms out and stuffed with straw.
    a = rig.anim("straw", 1.2)
    a.attach("pole", [(0, "pole")])
    a.attach("leg_back", [(0, "")])
    a.attach("leg_front", [(0, "")])
    a.attach("hand_back", [(0, "hand_straw")])
    a.attach("hand_front", [(0, "hand_straw")])
    a.attach("eyes", [(0, "eyes_blink")])
    a.attach("mouth", [(0, "mouth")])
    a.rot("arm_front", [(0, 90), (1.2, 90)])
    a.rot("arm_back", [(0, -90), (1.2, -90)])
    a.wave_rot("body", 4, cycles=1)
    a.move("hip", [(0, 0, 0.12), (1.2, 0, 0.12)])
    a.color("body", [(0, "e8dcc0ff"), (1.2, "e8dcc0ff")])
    a = rig.anim("straw_caught", 0.6)
    a.attach("pole", [(0, "pole")])
    a.attach("leg_back", [(0, "")])
    a.attach("leg_front", [(0, "")])
    a.attach("eyes", [(0, "eyes_x")])
    a.rot("body", [(0, 0), (0.3, -40)])
    a.scale("hip", [(0, 1, 1), (0.35, 1.1, 0.8), (0.6, 0, 0)])
    a.attach("fx", [(0.3, "puff")])
    a.scale("fx", [(0.3, 0.4, 0.4), (0.6, 1.2, 1.2)])
    a.color("fx", [(0.3, "ffffffff"), (0.6, "ffffff00")])
