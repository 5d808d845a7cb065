"""The speech bubble over a bot's head: a round cloud that pops up with one little picture in it, and
"idle", in which nothing shows. The game plays the pictures by these names (fun1 .. sad3)."""

from rig import Rig
from svg import Svg

CREAM = "#fff4e0"
DARK = "#1a1230"
RED = "#ff6b6b"
GOLD = "#ffc93c"
BLUE = "#8fd8ff"
GREEN = "#7ee081"

W, H = 1.1, 0.85  # the cloud, world units


def cloud():
    s = Svg(W, H + 0.2)
    s.rect(10, 10, s.W - 20, H * 200 - 20, 70, CREAM)
    s.polygon([(70, H * 200 - 14), (110, H * 200 - 14), (62, s.H - 8)], CREAM)
    return s


def face(mouth, brows=None, tear=False, sweat=False):
    s = Svg(0.6, 0.6)
    s.circle(60, 60, 50, GOLD)
    s.circle(42, 52, 7, DARK, stroke=None)
    s.circle(78, 52, 7, DARK, stroke=None)
    s.path(mouth, None, DARK, 7)
    if brows:
        s.path(brows, None, DARK, 6)
    if tear:
        s.path("M40 66 Q34 80 40 86 Q46 80 40 66 Z", BLUE, DARK, 4)
    if sweat:
        s.path("M96 22 Q88 36 96 42 Q104 36 96 22 Z", BLUE, DARK, 4)
    return s


def heart():
    s = Svg(0.6, 0.6)
    s.path("M60 100 L18 56 Q6 30 32 22 Q50 18 60 38 Q70 18 88 22 Q114 30 102 56 Z", RED)
    return s


def arrow():
    s = Svg(0.6, 0.6)
    s.polygon([(60, 108), (18, 62), (44, 62), (44, 14), (76, 14), (76, 62), (102, 62)], GREEN)
    return s


def clock():
    s = Svg(0.6, 0.6)
    s.circle(60, 62, 46, CREAM)
    s.line(60, 62, 60, 34, DARK, 8)
    s.line(60, 62, 82, 70, DARK, 8)
    s.rect(48, 4, 24, 14, 5, RED)
    return s


def bang():
    s = Svg(0.6, 0.6)
    s.rect(46, 8, 28, 70, 12, RED)
    s.circle(60, 98, 14, RED)
    return s


PICTURES = {
    "fun1": lambda: face("M38 74 Q60 92 82 74"),
    "fun2": lambda: face("M36 70 Q60 104 84 70 Z"),
    "fun3": heart,
    "here": arrow,
    "hurry": clock,
    "run": bang,
    "sad1": lambda: face("M38 88 Q60 70 82 88"),
    "sad2": lambda: face("M38 88 Q60 70 82 88", tear=True),
    "sad3": lambda: face("M40 84 L80 84", brows="M30 36 L50 42 M90 36 L70 42", sweat=True),
}


def build(images, prefix):
    rig = Rig("bubble", prefix)
    rig.bone("root")
    rig.bone("pop", "root", 0, 0)
    rig.bone("picture", "pop", 0, 0.6)
    rig.slot("cloud", "pop")
    rig.slot("picture", "picture")
    file = images.add("cloud", cloud())
    rig.attachment("default", "cloud", "cloud", file, 0, (H + 0.2) / 2, W, H + 0.2)
    for name, draw in PICTURES.items():
        svg = draw()
        rig.attachment("default", "picture", name, images.add(name, svg), 0, 0, svg.w, svg.h)
    idle = rig.anim("idle", 0.2)
    idle.attach("cloud", [(0, "")]).attach("picture", [(0, "")])
    for name in PICTURES:
        a = rig.anim(name, 1.2)
        a.attach("cloud", [(0, "cloud")]).attach("picture", [(0, name)])
        a.scale("pop", [(0, 0.3, 0.3), (0.15, 1.1, 1.1), (0.25, 1, 1), (1.2, 1, 1)])
        a.wave_move("picture", 0, 0.04, cycles=2)
    return rig
