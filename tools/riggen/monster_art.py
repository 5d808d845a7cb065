"""Part images of the three monsters: Plushor the patchwork golem, Spindla the marionette and Cratto
the smoke wisp. Odd rather than gory: cute from afar, a little eerie up close."""

import math

from svg import OUTLINE, SW, Svg


def _blob(cx, cy, rx, ry, bumps, depth, seed=0.0):
    """A closed lumpy outline around an ellipse: `bumps` soft lobes of relative `depth`."""
    pts = []
    n = bumps * 2
    for i in range(n):
        a = 2 * math.pi * i / n + seed
        k = 1.0 + (depth if i % 2 == 0 else -depth * 0.4)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = f"M{(pts[0][0] + pts[-1][0]) / 2:.1f} {(pts[0][1] + pts[-1][1]) / 2:.1f}"
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        d += f" Q{p[0]:.1f} {p[1]:.1f} {(p[0] + q[0]) / 2:.1f} {(p[1] + q[1]) / 2:.1f}"
    return d + " Z"


STITCH = 'stroke-dasharray="14 10"'

# ---- Plushor ----------------------------------------------------------------------------------

PLUM, PLUM_SHADE = "#7a5a9e", "#5f4582"


def plushor_body():
    s = Svg(2.7, 2.7)
    outline = _blob(270, 280, 238, 246, 7, 0.06, 0.3)
    s.path(outline, PLUM, None)
    s.path("M60 360 C90 470 200 520 290 516 C380 512 470 470 500 380 C440 460 160 470 60 360 Z", PLUM_SHADE, None)
    # Patches sewn on with big stitches.
    s.path("M96 170 L214 150 L228 262 L110 282 Z", "#d9a441", OUTLINE, 8)
    s.path("M96 170 L214 150 L228 262 L110 282 Z", None, "#fff4e0", 5, extra=STITCH)
    s.path("M330 360 C380 340 450 350 460 400 C450 450 380 460 340 440 Z", "#4f9e9a", OUTLINE, 8)
    s.path("M338 368 C380 350 440 358 450 400 C440 440 380 448 346 432", None, "#fff4e0", 5, extra=STITCH)
    s.path("M150 400 L240 392 L236 470 L160 474 Z", "#c7697a", OUTLINE, 8)
    s.path("M270 60 C262 160 280 250 268 330", None, "#2c1f40", 6, extra=STITCH)
    s.path(outline, None)
    return s


def button_eye(r, color, holes=4):
    size = (r * 2 + 24) / 200
    s = Svg(size, size)
    c = s.W / 2
    s.circle(c, c, r, color)
    s.circle(c, c, r * 0.72, None, OUTLINE, 6, opacity=0.3)
    for i in range(holes):
        a = math.pi / 4 + i * 2 * math.pi / holes
        s.circle(c + r * 0.3 * math.cos(a), c + r * 0.3 * math.sin(a), r * 0.12, OUTLINE, None)
    s.line(c - r * 0.21, c - r * 0.21, c + r * 0.21, c + r * 0.21, "#fff4e0", 5)
    s.line(c - r * 0.21, c + r * 0.21, c + r * 0.21, c - r * 0.21, "#fff4e0", 5)
    return s


def plushor_mouth(open_=False):
    s = Svg(0.9, 0.4)
    if open_:
        s.path("M14 20 C40 70 140 70 166 20 C130 40 50 40 14 20 Z", "#2c1f40")
    s.path("M14 24 C60 44 120 44 166 24", None, OUTLINE, 9)
    for x in range(30, 160, 26):
        y = 24 + 14 * math.sin(math.pi * (x - 14) / 152)
        s.line(x - 6, y - 12, x + 6, y + 12, OUTLINE, 6)
    return s


def plushor_arm():
    s = Svg(0.74, 1.3)
    d = "M30 30 C30 6 120 6 120 30 C130 100 116 170 126 230 C130 262 26 262 30 230 C40 170 20 100 30 30 Z"
    s.path(d, PLUM)
    s.path("M44 120 C60 126 90 126 108 118", None, "#fff4e0", 5, extra=STITCH)
    return s


def plushor_hand():
    s = Svg(0.86, 0.72)
    s.path("M30 40 C20 100 40 136 86 138 C130 140 156 110 150 60 C150 30 120 14 86 14 C52 14 34 20 30 40 Z", "#d9a441")
    for x in (58, 92, 124):
        s.path(f"M{x} 120 C{x - 4} 134 {x + 14} 140 {x + 12} 124", None, OUTLINE, 6)
    return s


def plushor_leg():
    s = Svg(0.76, 0.86)
    s.path("M26 20 C26 4 126 4 126 20 L132 130 C140 164 12 164 20 130 Z", PLUM_SHADE)
    s.path("M26 108 C60 118 100 118 128 108", None, "#fff4e0", 5, extra=STITCH)
    return s


def plushor_tuft():
    s = Svg(0.7, 0.46)
    for cx, cy, r in ((50, 60, 26), (80, 40, 30), (104, 60, 24)):
        s.circle(cx, cy, r, "#fff4e0", OUTLINE, 8)
    return s


# ---- Spindla ----------------------------------------------------------------------------------

WOOD, WOOD_SHADE, VEST = "#e8c89a", "#c49a6c", "#6b3f7a"


def spindla_head(mood="calm"):
    s = Svg(0.86, 0.96)
    # Yarn hair behind the head.
    for x, y in ((14, 70), (36, 20), (86, 8), (136, 20), (158, 70)):
        s.path(f"M86 60 Q{x} {y - 10} {x + (10 if x < 86 else -10)} {y + 50}", None, OUTLINE, 20)
        s.path(f"M86 60 Q{x} {y - 10} {x + (10 if x < 86 else -10)} {y + 50}", None, "#b05aa0", 10)
    s.ellipse(86, 100, 70, 80, WOOD)
    s.path("M26 120 C40 170 130 176 150 122 C130 160 50 160 26 120 Z", WOOD_SHADE, None)
    s.ellipse(86, 100, 70, 80, None)
    # Painted face: dot eyes, round cheeks and a hinged jaw.
    if mood == "angry":
        s.line(48, 70, 78, 82, OUTLINE, 7)
        s.line(124, 70, 96, 82, OUTLINE, 7)
    s.circle(66, 92, 10, OUTLINE, None)
    s.circle(112, 92, 11, OUTLINE, None)
    s.circle(69, 89, 3, "#ffffff", None)
    s.circle(115, 88, 3.5, "#ffffff", None)
    s.circle(46, 124, 13, "#ff8fa3", None, opacity=0.8)
    s.circle(132, 124, 13, "#ff8fa3", None, opacity=0.8)
    if mood == "open":
        s.path("M64 132 L112 132 L106 160 L70 160 Z", "#2c1f40", OUTLINE, 6)
    else:
        s.path("M66 134 Q88 146 110 134", None, OUTLINE, 6)
    s.line(66, 136, 66, 162, OUTLINE, 4)
    s.line(110, 136, 110, 162, OUTLINE, 4)
    return s


def spindla_torso():
    s = Svg(0.74, 1.34)
    s.path("M22 40 C40 20 108 20 126 40 C120 120 110 200 100 250 C80 262 66 262 48 250 C38 200 28 120 22 40 Z", VEST)
    s.path("M74 40 L74 240", None, "#4a2a58", 5)
    for y in (80, 130, 180):
        s.circle(74, y, 8, "#ffd84a", OUTLINE, 5)
    # A ruffled collar.
    s.path("M14 40 Q30 18 46 36 Q60 14 74 34 Q88 14 102 36 Q118 18 134 40 Q100 56 74 50 Q44 56 14 40 Z", "#fff4e0")
    return s


def spindla_rod(length):
    s = Svg(0.2, length + 0.16)
    s.rect(12, 16, 16, s.H - 32, 8, WOOD_SHADE)
    s.circle(20, 18, 13, WOOD)
    return s


def spindla_hand():
    s = Svg(0.34, 0.44)
    s.ellipse(34, 26, 20, 18, WOOD)
    for dx in (-12, 0, 12):
        s.path(f"M{34 + dx} 36 L{34 + dx * 1.4} 78", None, OUTLINE, 12)
        s.path(f"M{34 + dx} 36 L{34 + dx * 1.4} 78", None, WOOD, 6)
    return s


def spindla_foot():
    s = Svg(0.46, 0.24)
    s.path("M10 38 C10 14 40 10 60 12 C74 14 84 22 86 30 C88 40 70 40 10 38 Z", "#4a2a58")
    return s


def spindla_bar():
    s = Svg(1.5, 0.36)
    s.rect(10, 28, 280, 22, 10, "#8e5c34")
    s.rect(136, 8, 28, 60, 10, "#8e5c34")
    return s


def spindla_string(length):
    s = Svg(0.06, length)
    s.line(6, 2, 6, s.H - 2, "#d8d0e8", 3, opacity=0.8)
    return s


# ---- Cratto -----------------------------------------------------------------------------------

SMOKE, SMOKE_RIM, SMOKE_DEEP = "#4a3d7c", "#7565b0", "#322a5a"


def cratto_puff(w, h, bumps, seed):
    s = Svg(w, h)
    cx, cy = s.W / 2, s.H / 2
    outline = _blob(cx, cy, s.W / 2 - 22, s.H / 2 - 22, bumps, 0.1, seed)
    s.path(outline, SMOKE, None)
    s.ellipse(cx - s.W * 0.1, cy - s.H * 0.14, s.W * 0.26, s.H * 0.2, SMOKE_RIM, None, opacity=0.7)
    s.ellipse(cx + s.W * 0.06, cy + s.H * 0.2, s.W * 0.3, s.H * 0.14, SMOKE_DEEP, None, opacity=0.8)
    s.path(outline, None)
    return s


def lantern_eye(lit=True):
    s = Svg(0.56, 0.66)
    if lit:
        s.circle(56, 66, 54, "#ffb347", None, opacity=0.35)
    s.rect(30, 30, 52, 70, 16, "#ffd27a" if lit else "#6b5a3a", OUTLINE, 8)
    s.rect(40, 44, 32, 44, 10, "#fff4c0" if lit else "#4a3f2a", None)
    s.path("M34 30 C40 14 72 14 78 30", None, OUTLINE, 8)
    s.line(30, 64, 82, 64, OUTLINE, 5)
    return s


def cratto_tendril():
    s = Svg(0.5, 1.2)
    d = "M50 20 C90 60 20 110 60 160 C80 190 60 220 50 226 C30 220 16 190 30 160 C0 110 60 70 30 24 Z"
    s.path(d, SMOKE)
    s.circle(48, 210, 16, SMOKE_RIM, OUTLINE, 6)
    return s
