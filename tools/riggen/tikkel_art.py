"""Part images of the Tikkel characters: a round body drawn white so each skin can tint it, and the
faces, hats, accessories, carried items and effects drawn in their own colours."""

from svg import OUTLINE, SW, Svg

SHADE = "#d4cce6"   # the one soft shade on tinted parts (multiplied by the skin's colour)
DARK = "#1a1230"
BLUSH = "#ff8fa3"


def shade_of(color, f=0.78):
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def light_of(color, f=0.45):
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f))


# ---- tinted body parts -------------------------------------------------------------------------

BODY_PATH = "M116 10 C188 10 224 60 224 116 C224 168 182 196 116 196 C50 196 8 168 8 116 C8 60 44 10 116 10 Z"


def body():
    s = Svg(1.16, 1.03)
    s.path(BODY_PATH, "#ffffff", None)
    s.path("M24 138 C36 176 76 190 116 190 C158 190 194 176 208 146 C176 170 70 176 24 138 Z", SHADE, None)
    s.path(BODY_PATH, None)
    return s


def shine():
    s = Svg(0.3, 0.2)
    s.ellipse(30, 20, 22, 11, "#ffffff", None, opacity=0.6, extra='transform="rotate(-20 30 20)"')
    return s


def arm():
    s = Svg(0.18, 0.3)
    s.rect(6, 6, 24, 48, 12, "#ffffff")
    return s


def hand(straw=False):
    s = Svg(0.24, 0.24)
    if straw:
        for dx, dy in ((-10, 14), (0, 18), (10, 14)):
            s.line(24, 22, 24 + dx, 22 + dy, "#e8c25a", 6)
        s.circle(24, 20, 12, "#e8c25a")
        return s
    s.circle(24, 24, 17, "#ffffff")
    s.path("M12 30 C16 40 32 42 38 32 C32 36 18 36 12 30 Z", SHADE, None)
    return s


def leg():
    s = Svg(0.3, 0.34)
    s.rect(16, 6, 24, 46, 11, "#ffffff")
    s.ellipse(32, 52, 24, 13, SHADE)
    return s


# ---- faces (not tinted) -----------------------------------------------------------------------

def _eye_whites(s, big=1.0, wide=1.0):
    s.ellipse(40, 40, 22 * wide, 28 * big, "#ffffff", OUTLINE, 8)
    s.ellipse(94, 38, 25 * wide, 31 * big, "#ffffff", OUTLINE, 8)


def _blush(s):
    s.ellipse(16, 70, 12, 6, BLUSH, None, opacity=0.8)
    s.ellipse(124, 70, 12, 6, BLUSH, None, opacity=0.8)


def eyes(style="round"):
    s = Svg(0.7, 0.4)
    if style == "dot":
        s.circle(42, 42, 11, DARK, None)
        s.circle(96, 40, 12, DARK, None)
        s.circle(46, 38, 4, "#ffffff", None)
        s.circle(100, 36, 4, "#ffffff", None)
        _blush(s)
        return s
    _eye_whites(s, 1.08 if style == "sparkle" else 1.0, 1.15 if style == "wide" else 1.0)
    pr = 16 if style == "sparkle" else 13
    s.circle(46, 44, pr, DARK, None)
    s.circle(101, 42, pr + 2, DARK, None)
    s.circle(51, 37, 5, "#ffffff", None)
    s.circle(107, 34, 6, "#ffffff", None)
    if style == "sparkle":
        s.circle(42, 51, 3, "#ffffff", None)
        s.circle(96, 50, 3.5, "#ffffff", None)
    if style == "lashes":
        for x0, y0 in ((26, 16), (40, 10), (80, 12), (96, 6)):
            s.line(x0, y0, x0 - 6, y0 - 9, OUTLINE, 6)
    if style == "cool":
        # Heavy lids: a calm, half-closed look.
        s.path("M18 34 C22 8 60 8 62 34 Z", "#8a7fa8", OUTLINE, 7)
        s.path("M69 32 C72 2 116 2 119 32 Z", "#8a7fa8", OUTLINE, 7)
    _blush(s)
    return s


def eyes_blink():
    s = Svg(0.7, 0.4)
    s.path("M20 42 Q40 54 60 42", None, OUTLINE, 8)
    s.path("M70 40 Q94 54 118 40", None, OUTLINE, 8)
    _blush(s)
    return s


def eyes_happy():
    s = Svg(0.7, 0.4)
    s.path("M20 48 Q40 20 60 48", None, OUTLINE, 9)
    s.path("M70 46 Q94 16 118 46", None, OUTLINE, 9)
    _blush(s)
    return s


def eyes_scared():
    s = Svg(0.7, 0.4)
    _eye_whites(s, 1.1, 1.1)
    s.circle(42, 42, 6, DARK, None)
    s.circle(96, 40, 7, DARK, None)
    return s


def eyes_x():
    s = Svg(0.7, 0.4)
    for cx, cy in ((40, 40), (94, 38)):
        s.line(cx - 14, cy - 14, cx + 14, cy + 14, OUTLINE, 9)
        s.line(cx - 14, cy + 14, cx + 14, cy - 14, OUTLINE, 9)
    return s


def eyes_dizzy():
    s = Svg(0.7, 0.4)
    _eye_whites(s)
    for cx, cy in ((40, 40), (94, 38)):
        s.path(f"M{cx} {cy} m-3 0 a3 3 0 1 1 6 0 a7 7 0 1 1 -14 0 a11 11 0 1 1 22 0", None, OUTLINE, 5)
    return s


def eyes_sad():
    s = Svg(0.7, 0.4)
    _eye_whites(s, 0.9)
    s.circle(44, 50, 11, DARK, None)
    s.circle(98, 48, 12, DARK, None)
    s.path("M16 24 L62 14", None, OUTLINE, 7)
    s.path("M72 14 L120 26", None, OUTLINE, 7)
    s.ellipse(30, 72, 5, 7, "#6aa8ff", OUTLINE, 4)
    return s


def mouth(kind="smile"):
    s = Svg(0.26, 0.16)
    if kind == "smile":
        s.path("M10 10 Q26 30 42 10", None, OUTLINE, 7)
    elif kind == "open":
        s.path("M8 6 L44 6 Q44 28 26 28 Q8 28 8 6 Z", "#5a1a3a", OUTLINE, 6)
        s.ellipse(26, 22, 9, 5, "#ff7f9e", None)
    elif kind == "o":
        s.ellipse(26, 16, 8, 10, "#5a1a3a", OUTLINE, 6)
    elif kind == "sad":
        s.path("M10 26 Q26 8 42 26", None, OUTLINE, 7)
    elif kind == "grin":
        s.path("M6 8 L46 8 Q44 28 26 28 Q8 28 6 8 Z", "#ffffff", OUTLINE, 6)
        s.line(8, 14, 44, 14, OUTLINE, 3)
    return s


# ---- effects and props --------------------------------------------------------------------------

def puff():
    s = Svg(1.3, 1.1)
    for cx, cy, r in ((130, 120, 64), (70, 130, 46), (190, 130, 46), (100, 70, 44), (170, 74, 40), (130, 170, 40)):
        s.circle(cx, cy, r, "#efeaff", OUTLINE, 8)
    for cx, cy, r in ((130, 120, 50), (80, 132, 30), (180, 132, 30)):
        s.circle(cx, cy, r, "#ffffff", None)
    return s


def _star(s, cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.polygon(pts, fill, OUTLINE, 6)


def stars():
    s = Svg(0.9, 0.36)
    s.ellipse(90, 40, 78, 20, None, "#ffe27a", 4, opacity=0.7)
    for cx, cy in ((24, 40), (90, 22), (156, 44)):
        _star(s, cx, cy, 16, "#ffd84a")
    return s


def sweat():
    s = Svg(0.14, 0.2)
    s.path("M14 4 C22 18 26 24 26 30 A12 12 0 0 1 2 30 C2 24 6 18 14 4 Z", "#8fd8ff", OUTLINE, 5)
    return s


def pole():
    s = Svg(0.16, 0.8)
    s.rect(10, 6, 12, 150, 5, "#b9804a")
    s.ellipse(16, 152, 14, 6, "#8e5c34")
    return s


# ---- hats: (image, x, y) with x, y the image centre from the hat bone --------------------------

def hat(kind, color):
    dark, light = shade_of(color), light_of(color)
    if kind == "cap":
        s = Svg(0.96, 0.42)
        s.path("M22 80 C22 14 152 14 152 80 Z", color)
        s.path("M40 44 C60 30 100 26 126 40", None, light, 8)
        s.ellipse(156, 76, 34, 9, dark)
        s.circle(87, 20, 8, dark)
        return s, 0.02, 0.12
    if kind == "beanie":
        s = Svg(0.9, 0.56)
        s.path("M14 100 C14 30 166 30 166 100 Z", color)
        s.rect(8, 82, 164, 24, 10, dark)
        s.circle(90, 26, 18, "#ffffff")
        return s, 0.0, 0.14
    if kind == "sprout":
        s = Svg(0.44, 0.48)
        s.path("M44 92 C44 70 40 56 44 40", None, "#3f8f4a", 8)
        s.path("M44 44 C20 40 8 24 12 10 C30 10 44 22 44 44 Z", "#7ee081")
        s.path("M46 40 C60 20 78 14 84 22 C80 40 64 46 46 40 Z", "#9ff0a0")
        return s, 0.0, 0.18
    if kind == "party":
        s = Svg(0.52, 0.64)
        s.polygon([(10, 120), (94, 120), (52, 20)], color)
        for cx, cy in ((40, 96), (64, 80), (50, 58)):
            s.circle(cx, cy, 6, "#ffffff", None)
        s.circle(52, 18, 12, "#ffe27a")
        return s, -0.02, 0.22
    if kind == "wizard":
        s = Svg(0.96, 0.8)
        s.path("M40 140 L148 140 L110 40 Q120 10 170 26 Q128 28 118 50 Z", color)
        s.ellipse(96, 140, 86, 14, dark)
        _star(s, 96, 100, 14, "#ffd84a")
        return s, 0.0, 0.26
    if kind == "headphones":
        s = Svg(1.3, 0.6)
        s.path("M30 104 C30 6 230 6 230 104", None, OUTLINE, 26)
        s.path("M30 104 C30 6 230 6 230 104", None, color, 12)
        s.rect(4, 70, 44, 48, 18, dark)
        s.rect(212, 70, 44, 48, 18, dark)
        return s, 0.0, -0.06
    if kind == "bow":
        s = Svg(0.64, 0.38)
        s.path("M64 38 C40 6 8 10 10 38 C8 66 40 70 64 38 Z", color)
        s.path("M64 38 C88 6 120 10 118 38 C120 66 88 70 64 38 Z", color)
        s.circle(64, 38, 13, dark)
        return s, 0.22, -0.02
    if kind == "propeller":
        s = Svg(0.92, 0.62)
        s.path("M18 118 C18 56 166 56 166 118 Z", color)
        s.path("M18 118 C30 90 60 66 92 64 L92 118 Z", "#ffd84a", None)
        s.path("M18 118 C18 56 166 56 166 118 Z", None)
        s.line(92, 64, 92, 34, OUTLINE, 7)
        s.ellipse(60, 30, 34, 9, "#ff6b6b")
        s.ellipse(124, 30, 34, 9, "#6aa8ff")
        s.circle(92, 32, 8, "#ffd84a")
        return s, 0.0, 0.1
    if kind == "chef":
        s = Svg(0.8, 0.7)
        for cx, cy, r in ((48, 60, 34), (112, 60, 34), (80, 40, 38)):
            s.circle(cx, cy, r, "#ffffff")
        s.rect(28, 80, 104, 50, 12, "#ffffff")
        s.path("M50 96 L50 126 M80 96 L80 126 M110 96 L110 126", None, "#d8d0e8", 5)
        return s, 0.0, 0.22
    if kind == "crown":
        s = Svg(0.72, 0.44)
        s.polygon([(14, 80), (14, 24), (42, 52), (72, 12), (102, 52), (130, 24), (130, 80)], "#ffc93c")
        s.circle(72, 62, 9, "#ff6b6b")
        s.circle(38, 66, 7, "#4fe3ff")
        s.circle(106, 66, 7, "#7ee081")
        return s, 0.0, 0.12
    if kind == "antenna":
        s = Svg(0.26, 0.54)
        s.path("M26 104 C26 80 34 60 26 34", None, OUTLINE, 7)
        s.circle(26, 24, 16, color)
        s.circle(21, 19, 5, "#ffffff", None)
        return s, 0.0, 0.2
    if kind == "cowboy":
        s = Svg(1.3, 0.5)
        s.path("M8 70 C40 92 220 92 252 70 C230 60 200 62 180 70 L170 20 C150 8 110 8 90 20 L80 70 C60 62 30 60 8 70 Z", color)
        s.path("M84 60 L176 60", None, dark, 10)
        return s, 0.0, 0.08
    if kind == "tophat":
        s = Svg(0.8, 0.74)
        s.rect(34, 10, 92, 116, 10, "#2c2454")
        s.rect(34, 88, 92, 20, 4, color)
        s.ellipse(80, 128, 74, 14, "#2c2454")
        return s, 0.0, 0.24
    if kind == "flower":
        s = Svg(0.46, 0.46)
        for cx, cy in ((46, 18), (74, 38), (64, 72), (28, 72), (18, 38)):
            s.circle(cx, cy, 16, color)
        s.circle(46, 46, 14, "#ffd84a")
        return s, 0.3, 0.02
    if kind == "catears":
        s = Svg(1.04, 0.4)
        s.polygon([(12, 78), (30, 8), (74, 60)], color)
        s.polygon([(196, 78), (178, 8), (134, 60)], color)
        s.polygon([(30, 62), (36, 30), (56, 56)], "#ff9fc0", None)
        s.polygon([(178, 62), (172, 30), (152, 56)], "#ff9fc0", None)
        return s, 0.0, 0.02
    if kind == "bunny":
        s = Svg(0.74, 0.84)
        s.ellipse(44, 88, 22, 74, color)
        s.ellipse(104, 88, 22, 74, color)
        s.ellipse(44, 92, 10, 52, "#ff9fc0", None)
        s.ellipse(104, 92, 10, 52, "#ff9fc0", None)
        return s, 0.0, 0.3
    if kind == "beret":
        s = Svg(0.94, 0.36)
        s.path("M10 54 C10 10 178 4 184 44 C186 64 120 70 10 54 Z", color)
        s.circle(96, 10, 7, dark)
        return s, -0.06, 0.06
    if kind == "halo":
        s = Svg(0.74, 0.24)
        s.ellipse(74, 24, 64, 14, None, OUTLINE, 18)
        s.ellipse(74, 24, 64, 14, None, "#ffe27a", 9)
        return s, 0.0, 0.3
    if kind == "band":
        s = Svg(1.3, 0.3)
        s.path("M30 20 C90 4 170 4 230 20 L228 46 C170 32 90 32 32 46 Z", color)
        s.path("M34 30 C14 36 6 50 8 58 M34 36 C20 50 20 56 24 60", None, color, 12)
        return s, -0.06, -0.14
    if kind == "nightcap":
        s = Svg(1.08, 0.62)
        s.path("M20 110 C20 30 120 10 170 40 C196 56 206 80 200 96 C180 70 160 66 150 110 Z", color)
        s.rect(12, 96, 150, 22, 10, "#ffffff")
        s.circle(200, 100, 16, "#ffffff")
        return s, -0.06, 0.14
    if kind == "horns":
        s = Svg(0.84, 0.32)
        s.path("M30 62 C20 40 24 14 38 6 C44 26 56 44 66 56 Z", color)
        s.path("M138 62 C148 40 144 14 130 6 C124 26 112 44 102 56 Z", color)
        return s, 0.0, 0.04
    if kind == "safari":
        s = Svg(1.16, 0.46)
        s.path("M46 70 C46 10 186 10 186 70 Z", color)
        s.ellipse(116, 72, 110, 14, dark)
        s.rect(46, 54, 140, 12, 4, "#8e5c34", None)
        return s, 0.0, 0.1
    if kind == "visor":
        s = Svg(1.1, 0.3)
        s.path("M30 40 C80 20 150 20 170 30 L216 40 C200 54 150 56 130 52 L32 54 Z", color)
        s.path("M130 40 L214 42", None, light, 6)
        return s, 0.04, -0.04
    if kind == "heart":
        s = Svg(0.34, 0.62)
        s.path("M34 120 C34 96 40 80 34 56", None, OUTLINE, 7)
        s.path("M34 54 C10 36 8 14 22 10 C30 8 34 14 34 20 C34 14 38 8 46 10 C60 14 58 36 34 54 Z", color)
        return s, 0.04, 0.22
    if kind == "viking":
        s = Svg(1.2, 0.6)
        s.path("M40 32 C20 30 10 12 14 4 C30 16 48 20 64 30 Z", "#fff4e0")
        s.path("M200 32 C220 30 230 12 226 4 C210 16 192 20 176 30 Z", "#fff4e0")
        s.path("M46 116 C46 30 194 30 194 116 Z", "#a9afc4")
        s.rect(40, 100, 160, 18, 8, color)
        return s, 0.0, 0.12
    if kind == "earmuffs":
        s = Svg(1.34, 0.5)
        s.path("M34 80 C34 0 234 0 234 80", None, OUTLINE, 20)
        s.path("M34 80 C34 0 234 0 234 80", None, dark, 9)
        s.circle(28, 74, 24, color)
        s.circle(240, 74, 24, color)
        return s, 0.0, -0.12
    raise ValueError(kind)


# ---- accessories: (slot, image, x, y) from the slot's bone -------------------------------------

def accessory(kind, color):
    dark = shade_of(color)
    if kind == "scarf":
        s = Svg(1.0, 0.4)
        s.path("M16 30 C70 50 130 50 186 30 L190 54 C130 74 70 74 14 54 Z", color)
        s.path("M60 58 L48 76 L74 78 L80 62 Z", dark)
        return "acc_front", s, 0.0, 0.0
    if kind == "bowtie":
        s = Svg(0.36, 0.22)
        s.polygon([(36, 22), (8, 6), (8, 38)], color)
        s.polygon([(36, 22), (64, 6), (64, 38)], color)
        s.circle(36, 22, 7, dark)
        return "acc_front", s, 0.22, 0.06
    if kind == "badge":
        s = Svg(0.24, 0.24)
        _star(s, 24, 25, 20, color)
        return "acc_front", s, 0.3, 0.16
    if kind == "backpack":
        s = Svg(0.38, 0.58)
        s.rect(8, 10, 60, 100, 18, color)
        s.rect(14, 60, 48, 36, 10, dark)
        return "acc_back", s, -0.06, 0.0
    if kind == "cape":
        s = Svg(0.8, 0.96)
        s.path("M100 10 C150 20 150 60 140 110 C130 150 100 180 20 186 C40 150 60 100 70 20 Z", color)
        s.path("M80 40 C76 100 64 150 40 176", None, dark, 6)
        return "acc_back", s, 0.2, 0.12
    if kind == "tail":
        s = Svg(0.5, 0.5)
        s.path("M90 90 C40 92 20 60 30 24", None, OUTLINE, 26)
        s.path("M90 90 C40 92 20 60 30 24", None, color, 13)
        return "acc_back", s, -0.12, -0.22
    if kind == "wings":
        s = Svg(0.6, 0.5)
        s.path("M110 70 C90 20 40 6 10 20 C20 50 30 70 60 80 C40 84 30 96 40 96 C70 98 100 88 110 70 Z", "#ffffff")
        s.path("M100 70 C80 40 50 30 30 30", None, "#d8d0e8", 5)
        return "acc_back", s, -0.04, 0.14
    raise ValueError(kind)


def eyewear(kind, color):
    if kind == "glasses":
        s = Svg(0.74, 0.36)
        s.circle(42, 38, 26, None, OUTLINE, 12)
        s.circle(42, 38, 26, None, color, 6)
        s.circle(100, 36, 28, None, OUTLINE, 12)
        s.circle(100, 36, 28, None, color, 6)
        s.line(66, 36, 74, 36, OUTLINE, 8)
        return s, 0.0, 0.02
    if kind == "sunglasses":
        s = Svg(0.74, 0.36)
        s.path("M14 22 L70 22 C70 52 58 60 42 60 C24 60 14 50 14 22 Z", "#2c2454")
        s.path("M76 20 L134 20 C134 52 122 60 104 60 C86 60 76 50 76 20 Z", "#2c2454")
        s.line(20, 30, 36, 30, "#6a5ca8", 5)
        return s, 0.0, 0.02
    if kind == "goggles":
        s = Svg(0.84, 0.34)
        s.rect(6, 26, 156, 16, 8, "#3b2f6e")
        s.circle(50, 34, 24, "#8fe3ff")
        s.circle(116, 34, 24, "#8fe3ff")
        s.circle(44, 28, 6, "#ffffff", None)
        s.circle(110, 28, 6, "#ffffff", None)
        return s, 0.0, 0.32
    if kind == "monocle":
        s = Svg(0.4, 0.5)
        s.circle(26, 30, 20, None, OUTLINE, 12)
        s.circle(26, 30, 20, None, "#ffc93c", 6)
        s.path("M40 46 C46 70 30 84 40 96", None, "#ffc93c", 3)
        return s, 0.16, -0.06
    raise ValueError(kind)


# ---- carried items -----------------------------------------------------------------------------

def item(kind, color):
    dark = shade_of(color)
    s = Svg(0.5, 0.5)
    if kind == "box":
        s.rect(10, 24, 80, 66, 10, color)
        s.path("M10 40 L90 40", None, dark, 6)
        s.rect(40, 24, 20, 30, 4, "#fff4e0")
    elif kind == "mug":
        s.path("M72 40 C96 40 96 74 72 74", None, OUTLINE, 16)
        s.path("M72 40 C96 40 96 74 72 74", None, color, 7)
        s.rect(16, 26, 60, 66, 12, color)
        s.path("M30 20 C26 12 34 8 30 2 M50 20 C46 12 54 8 50 2", None, "#efeaff", 5)
    elif kind == "battery":
        s.rect(20, 18, 60, 76, 12, color)
        s.rect(38, 8, 24, 14, 4, "#a9afc4")
        s.polygon([(54, 34), (36, 60), (52, 60), (46, 82), (66, 52), (50, 52)], "#ffe27a", OUTLINE, 4)
    elif kind == "folder":
        s.path("M8 30 L40 30 L48 20 L90 20 L90 88 L8 88 Z", color)
        s.rect(16, 36, 66, 44, 6, "#fff4e0", None)
        s.path("M8 44 L90 44", None, dark, 6)
    elif kind == "bulb":
        s.circle(50, 40, 32, "#fff1a8")
        s.rect(36, 68, 28, 22, 6, color)
        s.path("M40 40 L50 54 L60 40", None, "#ffb347", 5)
    elif kind == "gear":
        import math
        pts = []
        for i in range(16):
            a = i * math.pi / 8
            r = 42 if i % 2 == 0 else 32
            pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
        s.polygon(pts, color)
        s.circle(50, 50, 12, "#fff4e0")
    else:
        raise ValueError(kind)
    return s
