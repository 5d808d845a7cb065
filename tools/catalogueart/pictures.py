"""Booster, mini-task, key-item and night-tile pictures: flat shapes on rounded tiles with the dark
outline, in the shared palette."""

import math
import re

from svg import OUTLINE, Svg

GREYS = ["#4b4566", "#6d6494", "#8a7fa8", "#a9afc4", "#b8bccb", "#d8d0e8"]
_HEX = re.compile(r"#[0-9a-fA-F]{6}\b")


def tile(size, fill, rx=44):
    s = Svg(size / 200, size / 200)
    s.rect(6, 6, size - 12, size - 12, rx, fill)
    return s


def greyed(svg):
    """The same drawing in greys: how a booster looks while it cannot be used."""
    def grey(m):
        c = m.group(0).lower()
        if c == OUTLINE:
            return c
        r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
        lum = (0.3 * r + 0.59 * g + 0.11 * b) / 255
        return GREYS[min(len(GREYS) - 1, int(lum * len(GREYS)))]
    out = Svg(svg.w, svg.h)
    out.items = [_HEX.sub(grey, item) for item in svg.items]
    return out


def whitened(text):
    """An item picture with every fill but the outline white, for the white item set."""
    return _HEX.sub(lambda m: m.group(0) if m.group(0).lower() == OUTLINE else "#ffffff", text)


# ---- boosters (256 × 256) -------------------------------------------------------------------------

def _bolt(s):
    s.polygon([(142, 34), (70, 140), (122, 140), (104, 222), (186, 106), (134, 106), (158, 34)], "#ffd27a")
    s.polygon([(96, 132), (122, 132), (110, 180)], "#ffb347", None)


def _map(s):
    s.polygon([(44, 70), (100, 50), (156, 70), (212, 50), (212, 190), (156, 210), (100, 190), (44, 210)], "#fff4e0")
    s.polygon([(100, 50), (156, 70), (156, 210), (100, 190)], "#d8d0e8")
    s.path("M62 170 C90 150 110 160 130 130 C150 100 170 110 196 86", None, "#e0304a", 8, extra='stroke-dasharray="14 10"')
    s.path("M196 62 C214 62 222 78 214 92 L196 120 L178 92 C170 78 178 62 196 62 Z", "#ff6b6b")
    s.circle(196, 82, 8, "#ffffff", None)


def _clock(s):
    s.rect(112, 26, 32, 26, 8, "#ff6b6b")
    s.circle(128, 140, 86, "#fff4e0")
    s.circle(128, 140, 66, "#ffffff", "#d8d0e8", 6)
    s.line(128, 140, 128, 96, sw=12)
    s.line(128, 140, 160, 156, sw=12)
    s.circle(128, 140, 10, "#1a1230", None)
    s.circle(206, 70, 30, "#7ee081")
    s.line(206, 54, 206, 86, "#ffffff", 10)
    s.line(190, 70, 222, 70, "#ffffff", 10)


def _shield(s):
    d = "M128 28 C160 46 190 50 214 50 C214 140 184 196 128 228 C72 196 42 140 42 50 C66 50 96 46 128 28 Z"
    s.path(d, "#6aa8ff")
    s.path("M128 48 C152 60 174 64 194 66 C192 136 168 180 128 206 Z", "#3b6fd9", None)
    s.path(d, None)
    s.path("M92 126 L118 152 L166 100", None, "#ffffff", 16)


def _magnet(s):
    s.path("M48 60 L104 60 L104 140 C104 168 152 168 152 140 L152 60 L208 60 L208 140 "
           "C208 240 48 240 48 140 Z", "#ff6b6b")
    s.rect(48, 52, 56, 40, 10, "#ffffff")
    s.rect(152, 52, 56, 40, 10, "#ffffff")
    for x in (40, 216):
        s.line(x, 26, x + (-14 if x < 128 else 14), 10, "#ffd27a", 8)


def _straw(s):
    s.path("M78 214 L128 120 L178 214 Z", "#e8c25a")
    for x in (100, 128, 156):
        s.line(128, 130, x, 210, "#b9804a", 6)
    s.circle(128, 92, 46, "#e8c25a")
    s.path("M94 76 C110 50 146 50 162 76 L172 60 L84 60 Z", "#b9804a")
    s.circle(112, 96, 7, "#1a1230", None)
    s.circle(144, 96, 7, "#1a1230", None)
    s.rect(96, 124, 64, 16, 8, "#e0304a")


BOOSTERS = {"BoostSpeed": _bolt, "ShowMap": _map, "MoreTime": _clock, "Shield": _shield, "Magnet": _magnet,
            "DropStraw": _straw}


def booster(kind):
    s = tile(256, "#463a80", 56)
    BOOSTERS[kind](s)
    return s


# ---- mini-tasks (200 × 200): a glowing task screen with the task's symbol --------------------------

def _boxes(s, n, colours):
    step = 100 / n
    for i in range(n):
        for j in range(n):
            s.rect(50 + i * step + 4, 50 + j * step + 4, step - 8, step - 8, 8, colours[(i + j) % len(colours)], sw=6)


def _symbol(s, kind):
    g = "#6ff0e0"
    if kind == "Wiring":
        for y, c in ((64, "#ff6b6b"), (100, "#6aa8ff"), (136, "#ffd27a")):
            s.path(f"M44 {y} C80 {y} 100 {236 - y} 156 {236 - y}", None, c, 12)
    elif kind == "MonitorTree":
        s.rect(40, 46, 120, 86, 12, "#1b163a")
        s.path("M100 60 L128 112 L72 112 Z", "#7ee081", sw=6)
        s.rect(90, 140, 20, 18, 4, "#8a7fa8", sw=6)
    elif kind == "RebootWifi":
        for r in (70, 48, 26):
            s.path(f"M{100 - r} {140 - r * 0.6:.0f} Q100 {140 - r * 1.5:.0f} {100 + r} {140 - r * 0.6:.0f}", None, g, 12)
        s.circle(100, 146, 12, g, sw=6)
    elif kind == "ChangeTemperature":
        s.rect(84, 36, 32, 100, 16, "#ffffff", sw=6)
        s.circle(100, 146, 26, "#ff6b6b", sw=6)
        s.rect(94, 80, 12, 60, 6, "#ff6b6b", None)
    elif kind == "EmptyGarbage":
        s.rect(58, 66, 84, 96, 12, "#8a7fa8", sw=6)
        s.rect(48, 50, 104, 18, 8, "#6d6494", sw=6)
        for x in (80, 100, 120):
            s.line(x, 84, x, 146, "#4b4566", 6)
    elif kind == "ReplaceWaterJug":
        s.rect(60, 70, 80, 92, 24, "#8fd8ff", sw=6)
        s.rect(84, 40, 32, 34, 8, "#6aa8ff", sw=6)
        s.path("M64 120 L136 120 L136 140 C136 156 64 156 64 140 Z", "#22a9d6", None)
    elif kind == "WashingMachine":
        s.rect(50, 40, 100, 122, 14, "#ffffff", sw=6)
        s.circle(100, 110, 34, "#8fd8ff", sw=6)
        s.circle(72, 58, 6, "#ff6b6b", None)
    elif kind == "UploadFile":
        s.path("M60 36 L120 36 L144 60 L144 164 L60 164 Z", "#fff4e0", sw=6)
        s.path("M100 142 L100 76 M76 100 L100 76 L124 100", None, "#3b6fd9", 12)
    elif kind == "ConveyorBelt":
        s.rect(36, 122, 128, 30, 15, "#4b4566", sw=6)
        for x in (54, 100, 146):
            s.circle(x, 137, 8, "#8a7fa8", None)
        s.rect(76, 72, 48, 48, 8, "#b9804a", sw=6)
    elif kind == "Beverage":
        s.path("M62 56 L138 56 L128 164 L72 164 Z", "#ffffff", sw=6)
        s.path("M66 90 L134 90 L128 160 L72 160 Z", "#b9804a", None)
        s.line(112, 30, 104, 70, "#ff6b6b", 10)
    elif kind == "Camera":
        s.path("M40 70 L136 54 L146 104 L50 120 Z", "#ffffff", sw=6)
        s.circle(130, 82, 12, "#1b163a", None)
        s.line(90, 116, 90, 160, sw=12)
    elif kind == "MemoryButton":
        _boxes(s, 2, ["#ff6b6b", "#6aa8ff", "#7ee081", "#ffd27a"])
    elif kind == "Memory2Button":
        _boxes(s, 3, ["#ff6b6b", "#6aa8ff", "#7ee081", "#ffd27a", "#b48cff"])
    elif kind == "PianoMemory":
        s.rect(36, 60, 128, 90, 10, "#ffffff", sw=6)
        for x in (68, 100, 132):
            s.line(x, 62, x, 148, sw=5)
        for x in (56, 88, 120, 152):
            if x < 150:
                s.rect(x, 62, 22, 52, 4, "#1a1230", None)
    elif kind == "CameraTivi":
        s.rect(40, 54, 120, 88, 14, "#1b163a", sw=6)
        s.rect(54, 66, 92, 64, 8, g, None)
        s.line(80, 40, 100, 54, sw=6)
        s.line(120, 40, 100, 54, sw=6)
    elif kind == "CharcoalDisc":
        s.circle(100, 100, 60, "#4b4566", sw=6)
        s.circle(100, 100, 40, "#322a5a", None)
        s.circle(100, 100, 14, "#ffb347", sw=6)
    elif kind == "FindBear":
        for x in (64, 136):
            s.circle(x, 62, 20, "#b9804a", sw=6)
        s.circle(100, 106, 54, "#b9804a", sw=6)
        s.ellipse(100, 124, 24, 18, "#e8c89a", None)
        s.circle(82, 96, 7, "#1a1230", None)
        s.circle(118, 96, 7, "#1a1230", None)
    elif kind == "PutBox":
        s.rect(58, 96, 84, 66, 8, "#b9804a", sw=6)
        s.path("M100 34 L100 80 M80 62 L100 82 L120 62", None, g, 12)
    elif kind == "CloseBox":
        s.rect(58, 90, 84, 72, 8, "#b9804a", sw=6)
        s.polygon([(58, 90), (40, 60), (96, 70), (100, 90)], "#e8c89a", sw=6)
        s.polygon([(142, 90), (160, 60), (104, 70), (100, 90)], "#e8c89a", sw=6)


def mission(kind, done):
    s = tile(200, "#2c2454", 36)
    s.rect(22, 22, 156, 156, 24, "#1b163a" if not done else "#3f8f4a", "#6ff0e0" if not done else "#7ee081", 6)
    _symbol(s, kind)
    if done:
        s.circle(158, 158, 30, "#7ee081")
        s.path("M144 158 L154 168 L174 146", None, "#ffffff", 10)
    return s


# ---- key items ------------------------------------------------------------------------------------

def icon_win(item_text):
    """The delivery point's victory icon: a gold star badge with the set's first item on it."""
    s = tile(256, "#463a80", 128)
    points = []
    for i in range(10):
        r = 112 if i % 2 == 0 else 60
        a = math.radians(-90 + i * 36)
        points.append((128 + r * math.cos(a), 132 + r * math.sin(a)))
    s.polygon(points, "#ffc93c")
    s.circle(128, 132, 50, "#ffe27a", "#e0a020", 6)
    body = re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", item_text, flags=re.S).strip()
    view = [float(v) for v in re.search(r'viewBox="([^"]+)"', item_text).group(1).split()]
    k = 80 / max(view[2], view[3])
    s.items.append(f'<g transform="translate({128 - view[2] * k / 2:.1f} {132 - view[3] * k / 2:.1f}) scale({k:.4f})">{body}</g>')
    return s


# ---- night tiles (480 × 270) ----------------------------------------------------------------------

NIGHT_SKIES = ["#3b2f6e", "#322a5a", "#5f4582", "#3b2f9e", "#4a3d7c", "#2c1f40", "#5a4a9a", "#4a2a58", "#6b3f7a",
               "#4a5cc9"]


def night(index, coming_soon):
    s = Svg(2.4, 1.35)
    s.rect(6, 6, 468, 258, 36, NIGHT_SKIES[index % len(NIGHT_SKIES)])
    s.circle(400, 62, 28, "#fff1a8", None)
    s.circle(388, 54, 24, NIGHT_SKIES[index % len(NIGHT_SKIES)], None)
    # the office block: one building per night, growing and changing its lit windows
    floors = 2 + index % 4
    width = 150 + (index * 23) % 90
    x0, top = 60 + (index * 37) % 60, 236 - floors * 40
    s.rect(x0, top, width, 236 - top + 20, 10, "#1b163a")
    for f in range(floors):
        for w in range(int((width - 20) // 34)):
            lit = (f * 7 + w * 3 + index) % 4 != 0
            s.rect(x0 + 14 + w * 34, top + 12 + f * 40, 22, 22, 5, "#ffd27a" if lit else "#322a5a", sw=5)
    s.rect(x0 + width + 20, 170, 120, 86, 10, "#2c2454")
    s.rect(x0 + width + 50, 200, 60, 56, 8, "#8e5c34", sw=6)
    s.rect(6, 236, 468, 28, 14, "#100c26", None)
    s.rect(6, 6, 468, 258, 36, None)
    if coming_soon:
        s.rect(6, 6, 468, 258, 36, "#100c26", None, opacity=0.55)
        s.path("M210 120 L210 96 C210 64 270 64 270 96 L270 120", None, "#8a7fa8", 16)
        s.rect(190, 116, 100, 80, 18, "#8a7fa8")
        s.circle(240, 148, 12, "#1a1230", None)
        s.rect(235, 152, 10, 24, 5, "#1a1230", None)
    return s



# ---- reward items (128 × 128): the coin, the diamond and a skin, for banners, counters and fly-ins ---

def _coin(s):
    s.circle(64, 64, 54, "#ffc93c")
    s.circle(64, 64, 34, "#e0a020", None)
    s.rect(54, 40, 20, 48, 6, "#ffc93c", None)
    s.circle(46, 44, 8, "#fff1a8", None)


def _diamond(s):
    s.polygon([(16, 48), (40, 16), (88, 16), (112, 48), (64, 116)], "#4fe3ff")
    s.polygon([(16, 48), (112, 48), (64, 116)], "#22a9d6", None)
    s.path("M40 16 L52 48 L64 16 L76 48 L88 16", None, sw=5)
    s.polygon([(16, 48), (40, 16), (88, 16), (112, 48), (64, 116)], None)


def _skin(s):
    s.path("M40 24 L24 36 L12 60 L30 70 L36 60 L36 112 L92 112 L92 60 L98 70 L116 60 L104 36 L88 24 "
           "C84 36 44 36 40 24 Z", "#ff8fc7")
    s.path("M40 24 C44 36 84 36 88 24", None, sw=6)
    s.circle(64, 78, 10, "#fff4e0", None)


ITEMS = {"Coin": _coin, "Diamond": _diamond, "Skin": _skin}


def item_resource(kind):
    s = Svg(128 / 200, 128 / 200)
    ITEMS[kind](s)
    return s
