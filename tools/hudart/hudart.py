#!/usr/bin/env python3
"""Draws the night match HUD's pictures.

    python3 tools/hudart/hudart.py            (from the repository root)

writes assets/art/ui/hud/*.svg: the clock plate, the settings button, the avatar and portrait frames,
the machine counter plate, the goal strip's backing (drawn to be nine-sliced), the action button face
with its cooldown sweep, the action icons and the stick. Chunky rounded night-blue plates with a gold rim and the
dark outline, all in the shared palette; sizes are canvas units."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "riggen"))

from svg import OUTLINE, S, Svg  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "assets", "art", "ui", "hud")

PLATE = "#2c2454"
PLATE_LIGHT = "#463a80"
DEEP = "#100c26"
GOLD = "#ffc93c"
GOLD_SHADE = "#e0a020"
CREAM = "#fff4e0"
MIST = "#d8d0e8"
GREY = "#8a7fa8"
GREY_DARK = "#4b4566"


def canvas(w, h):
    return Svg(w / S, h / S)


def plate(s, x, y, w, h, rx):
    """The HUD's plate: dark outline, night-blue body, a lighter band on top and a gold inner rim."""
    s.rect(x, y, w, h, rx, PLATE, OUTLINE, 8)
    s.rect(x + 10, y + 8, w - 20, h * 0.42, rx * 0.7, PLATE_LIGHT, None, opacity=0.55)
    s.rect(x + 9, y + 9, w - 18, h - 18, rx - 7, None, GOLD, 5)


def disk(s, c, r, rim=GOLD, body=PLATE):
    s.circle(c, c, r, body, OUTLINE, 8)
    s.ellipse(c, c - r * 0.38, r * 0.72, r * 0.42, PLATE_LIGHT, None, opacity=0.55)
    s.circle(c, c, r - 9, None, rim, 6)


def clock(s, cx, cy, r):
    for side in (-1, 1):
        s.line(cx + side * r * 0.55, cy - r * 0.8, cx + side * r * 0.95, cy - r * 1.1, OUTLINE, 9)
        s.circle(cx + side * r * 0.95, cy - r * 1.1, r * 0.24, GOLD, OUTLINE, 5)
    s.circle(cx, cy, r, CREAM, OUTLINE, 7)
    s.circle(cx, cy, r * 0.76, "#ffffff", MIST, 4)
    for i in range(12):
        a = i * math.pi / 6
        inner = r * (0.6 if i % 3 == 0 else 0.66)
        s.line(cx + math.sin(a) * inner, cy - math.cos(a) * inner, cx + math.sin(a) * r * 0.72,
               cy - math.cos(a) * r * 0.72, OUTLINE if i % 3 == 0 else GREY, 4)
    s.line(cx, cy, cx, cy - r * 0.5, OUTLINE, 7)
    s.line(cx, cy, cx + r * 0.36, cy + r * 0.18, "#ff6b6b", 6)
    s.circle(cx, cy, 5, OUTLINE, None)


def time_plate():
    s = canvas(340, 124)
    plate(s, 6, 6, 328, 112, 42)
    clock(s, 62, 68, 33)
    return s


def gear(s, cx, cy, r, teeth, fill):
    points = []
    for i in range(teeth * 4):
        a = i * math.pi * 2 / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.78
        points.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    s.polygon(points, fill, OUTLINE, 7)
    s.circle(cx, cy, r * 0.36, PLATE, OUTLINE, 7)


def setting_button():
    s = canvas(130, 130)
    disk(s, 65, 58)
    gear(s, 65, 65, 36, 8, CREAM)
    return s


def avatar_frame(alive):
    s = canvas(96, 96)
    if alive:
        s.circle(48, 48, 43, PLATE_LIGHT, OUTLINE, 6)
        s.circle(48, 48, 37, None, GOLD, 7)
        s.ellipse(48, 82, 16, 6, GOLD, OUTLINE, 4)
    else:
        s.circle(48, 48, 43, DEEP, OUTLINE, 6)
        s.ellipse(48, 48, 37, 37, None, GREY, 6, extra='stroke-dasharray="10 7"')
    return s


def portrait_frame():
    s = canvas(180, 180)
    s.circle(90, 90, 84, PLATE, OUTLINE, 9)
    s.ellipse(90, 140, 60, 22, PLATE_LIGHT, None, opacity=0.8)
    s.ellipse(90, 52, 56, 28, PLATE_LIGHT, None, opacity=0.35)
    s.circle(90, 90, 74, None, GOLD, 8)
    for a in (-2.4, -0.74):
        s.circle(90 + math.cos(a) * 74, 90 + math.sin(a) * 74, 7, "#ffe27a", OUTLINE, 4)
    return s


def counter_plate():
    # The machine itself sits on it as the level draws it, so the counter and the map agree.
    s = canvas(300, 140)
    plate(s, 6, 6, 288, 128, 40)
    return s


def stick_ring():
    s = canvas(280, 280)
    s.circle(140, 140, 132, DEEP, OUTLINE, 6, opacity=0.6)
    s.ellipse(140, 140, 118, 118, None, GOLD, 5, opacity=0.7, extra='stroke-dasharray="18 14"')
    for a in range(4):
        r = math.radians(a * 90)
        tip = (140 + math.cos(r) * 104, 140 + math.sin(r) * 104)
        side = (math.cos(r + math.pi / 2) * 14, math.sin(r + math.pi / 2) * 14)
        base = (140 + math.cos(r) * 86, 140 + math.sin(r) * 86)
        s.polygon([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])],
                  CREAM, None, opacity=0.8)
    return s


def stick_knob():
    s = canvas(120, 120)
    s.circle(60, 64, 54, OUTLINE, None)
    s.circle(60, 58, 52, CREAM, OUTLINE, 6)
    s.ellipse(60, 74, 38, 22, MIST, None)
    s.ellipse(46, 38, 14, 9, "#ffffff", None)
    return s


def goal_strip():
    # Nine-sliced by 48 on every side: the corners stay round however many slots it holds.
    s = canvas(160, 120)
    s.rect(6, 6, 148, 108, 42, DEEP, OUTLINE, 8, opacity=None)
    s.rect(14, 14, 132, 92, 34, PLATE, None, opacity=0.9)
    s.rect(15, 15, 130, 90, 33, None, GOLD_SHADE, 4)
    return s


def action_face():
    s = canvas(220, 220)
    s.circle(110, 116, 100, OUTLINE, None)  # the drop shadow that makes it read as pressable
    disk(s, 110, 100)
    return s


def cooldown_disk():
    s = canvas(220, 220)
    s.circle(110, 110, 96, DEEP, None, opacity=0.78)
    return s


def icon(draw):
    s = canvas(160, 160)
    draw(s)
    return s


def _hand_tool(s):
    # The Tethrig: a springy arm ending in a big cheerful glove.
    s.path("M24 136 C40 120 30 104 48 92 C64 80 56 66 72 58", None, OUTLINE, 16)
    s.path("M24 136 C40 120 30 104 48 92 C64 80 56 66 72 58", None, GREY, 8)
    s.rect(60, 60, 34, 30, 10, GOLD, OUTLINE, 6)
    for i, (x, h) in enumerate(((86, 44), (104, 52), (122, 48), (138, 36))):
        s.rect(x, 52 - h * 0.5 + i * 2, 18, h, 9, CREAM, OUTLINE, 6)
    s.rect(84, 46, 64, 54, 22, CREAM, OUTLINE, 6)
    s.path("M100 60 C108 56 118 56 126 60", None, MIST, 5)


def _patch_fist(s):
    s.path("M36 70 C36 40 70 30 92 36 C120 30 140 50 136 80 C140 112 118 134 88 132 C56 136 34 110 36 70 Z",
           "#7a5a9e", OUTLINE, 7)
    s.path("M88 36 C80 70 86 100 88 132", None, "#5f4582", 6)
    s.path("M92 36 C120 30 140 50 136 80 C140 112 118 134 90 132 C94 100 90 70 92 36 Z", "#c7697a", None,
           opacity=0.85)
    for y in (52, 72, 92, 112):
        s.line(82, y, 96, y + 4, CREAM, 4)
    s.circle(62, 78, 12, "#d9a441", OUTLINE, 5)
    s.circle(58, 75, 2.5, OUTLINE, None)
    s.circle(66, 81, 2.5, OUTLINE, None)
    for x in (46, 66, 86, 106):
        s.path(f"M{x} 44 C{x + 6} 30 {x + 16} 30 {x + 20} 44", None, OUTLINE, 5)


def _limb_claw(s):
    s.rect(40, 14, 80, 12, 6, "#b9804a", OUTLINE, 5)
    for x1, x2 in ((52, 50), (80, 80), (108, 110)):
        s.line(x1, 26, x2, 70, CREAM, 3)
    s.circle(80, 82, 16, "#e8c89a", OUTLINE, 6)
    for dx, end in ((-1, (30, 146)), (0, (82, 152)), (1, (134, 146))):
        mid = (80 + dx * 30, 112)
        s.path(f"M80 90 Q{mid[0]} {mid[1]} {end[0]} {end[1]}", None, OUTLINE, 14)
        s.path(f"M80 90 Q{mid[0]} {mid[1]} {end[0]} {end[1]}", None, "#c49a6c", 7)
        s.circle(end[0], end[1], 6, "#8e5c34", OUTLINE, 4)


def _smoke_swipe(s):
    s.path("M20 120 C40 150 110 150 140 110", None, "#7565b0", 12)
    s.path("M30 132 C60 150 110 146 136 118", None, CREAM, 4, extra='stroke-dasharray="12 10"')
    s.path("M40 96 C20 80 34 44 62 48 C70 20 112 22 116 50 C144 50 150 86 126 100 C110 118 60 118 40 96 Z",
           "#4a3d7c", OUTLINE, 7)
    s.path("M52 62 C64 50 84 52 92 60", None, "#7565b0", 6)
    for x in (66, 102):
        s.circle(x, 82, 14, "#4a3f2a", OUTLINE, 5)
        s.circle(x, 82, 8, "#ffd27a", None)
        s.circle(x, 82, 4, "#fff4c0", None)


def _cabinet(s):
    s.rect(34, 14, 92, 132, 12, "#b9804a", OUTLINE, 7)
    s.rect(44, 24, 34, 112, 6, "#8e5c34", OUTLINE, 5)
    s.rect(82, 24, 34, 112, 6, "#c49a6c", OUTLINE, 5)
    s.rect(74, 54, 12, 44, 4, DEEP, None)
    for y in (66, 82):
        s.circle(80, y, 4.5, "#ffffff", None)
        s.circle(81, y, 2, OUTLINE, None)
    s.circle(70, 80, 4, GOLD, OUTLINE, 3)
    s.circle(90, 80, 4, GOLD, OUTLINE, 3)
    s.rect(40, 144, 14, 8, 3, "#8e5c34", OUTLINE, 4)
    s.rect(106, 144, 14, 8, 3, "#8e5c34", OUTLINE, 4)


def _straw_tikkel(s):
    s.line(80, 100, 80, 154, "#8e5c34", 10)
    s.path("M40 136 L80 84 L120 136 Z", "#e8c25a", OUTLINE, 6)
    for x in (58, 80, 102):
        s.line(80, 92, x, 132, "#b9804a", 4)
    s.circle(80, 64, 40, "#e8c25a", OUTLINE, 7)
    s.path("M48 50 C60 22 100 22 112 50 L124 40 L36 40 Z", "#b9804a", OUTLINE, 6)
    for x in (66, 94):
        s.line(x - 6, 62, x + 6, 74, OUTLINE, 5)
        s.line(x + 6, 62, x - 6, 74, OUTLINE, 5)
    s.path("M62 88 C72 96 88 96 98 88", None, "#e0304a", 6)


def _monster_decoy(s):
    s.line(112, 44, 126, 22, "#4a3f2a", 6)
    for a in range(0, 360, 60):
        r = math.radians(a)
        s.line(128 + math.cos(r) * 6, 18 + math.sin(r) * 6, 128 + math.cos(r) * 14, 18 + math.sin(r) * 14,
               "#ffb347", 4)
    s.path("M34 120 C26 80 48 48 80 48 C112 48 134 80 126 120 C118 146 42 146 34 120 Z", "#7a5a9e", OUTLINE, 7)
    s.polygon([(50, 62), (42, 34), (66, 52)], "#c7697a", OUTLINE, 5)
    s.polygon([(110, 62), (118, 34), (94, 52)], "#c7697a", OUTLINE, 5)
    for x in (62, 98):
        s.circle(x, 92, 13, "#d9a441", OUTLINE, 5)
        s.circle(x - 4, 89, 2.5, OUTLINE, None)
        s.circle(x + 4, 95, 2.5, OUTLINE, None)
    s.path("M64 118 L72 126 L80 118 L88 126 L96 118", None, "#fff4e0", 5)


def _task(s):
    s.rect(24, 30, 112, 82, 14, "#1b163a", OUTLINE, 7)
    s.rect(34, 40, 92, 62, 8, "#6ff0e0", None, opacity=0.9)
    s.path("M48 74 L66 90 L108 52", None, OUTLINE, 10)
    s.rect(66, 112, 28, 16, 4, GREY, OUTLINE, 5)
    s.rect(44, 126, 72, 14, 7, GREY_DARK, OUTLINE, 5)


PICTURES = {
    "time_plate": time_plate,
    "setting_button": setting_button,
    "avatar_alive": lambda: avatar_frame(True),
    "avatar_unalive": lambda: avatar_frame(False),
    "portrait_frame": portrait_frame,
    "counter_plate": counter_plate,
    "goal_strip": goal_strip,
    "action_face": action_face,
    "cooldown_disk": cooldown_disk,
    "stick_ring": stick_ring,
    "stick_knob": stick_knob,
    "icon_attack_tikkel": lambda: icon(_hand_tool),
    "icon_attack_plushor": lambda: icon(_patch_fist),
    "icon_attack_spindla": lambda: icon(_limb_claw),
    "icon_attack_cratto": lambda: icon(_smoke_swipe),
    "icon_cabinet": lambda: icon(_cabinet),
    "icon_straw_tikkel": lambda: icon(_straw_tikkel),
    "icon_straw_monster": lambda: icon(_monster_decoy),
    "icon_task": lambda: icon(_task),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        if name.endswith(".svg"):
            os.remove(os.path.join(OUT, name))
    for name, draw in PICTURES.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(draw().text())


if __name__ == "__main__":
    main()
