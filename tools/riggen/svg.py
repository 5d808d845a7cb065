"""Tiny SVG writer for rig parts: flat shapes with the game's dark rounded outline."""

import json
import os
import re

S = 200            # SVG units per world unit
OUTLINE = "#1a1230"
SW = 10            # outline width in SVG units (about 3.5 px at the match camera's zoom)


_PALETTE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "palette.json")
_palette = None


def _rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def palette_colour(hex_colour):
    """The shared palette's colour nearest to `hex_colour` (itself when it is in the palette), so every
    drawing, shades worked out from a base colour included, stays within the game's palette."""
    global _palette
    if _palette is None:
        with open(_PALETTE_FILE) as f:
            _palette = [c.lower() for c in json.load(f)["colors"].values()]
    hex_colour = hex_colour.lower()
    if hex_colour in _palette:
        return hex_colour
    r, g, b = _rgb(hex_colour)
    return min(_palette, key=lambda c: sum((x - y) ** 2 for x, y in zip(_rgb(c), (r, g, b))))


def _style(fill, stroke, sw, opacity, extra):
    parts = [f'fill="{fill}"' if fill else 'fill="none"']
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        parts.append(f'opacity="{opacity}"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


class Svg:
    """A part image of w × h world units; drawing coordinates are SVG units from the top-left."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.items = []

    @property
    def W(self):
        return self.w * S

    @property
    def H(self):
        return self.h * S

    def ellipse(self, cx, cy, rx, ry, fill, stroke=OUTLINE, sw=SW, opacity=None, extra=None):
        self.items.append(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
                          f'{_style(fill, stroke, sw, opacity, extra)}/>')
        return self

    def circle(self, cx, cy, r, fill, stroke=OUTLINE, sw=SW, opacity=None):
        return self.ellipse(cx, cy, r, r, fill, stroke, sw, opacity)

    def rect(self, x, y, w, h, rx, fill, stroke=OUTLINE, sw=SW, opacity=None):
        self.items.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx:.1f}" '
                          f'{_style(fill, stroke, sw, opacity, None)}/>')
        return self

    def path(self, d, fill, stroke=OUTLINE, sw=SW, opacity=None, extra=None):
        self.items.append(f'<path d="{d}" {_style(fill, stroke, sw, opacity, extra)}/>')
        return self

    def line(self, x1, y1, x2, y2, stroke=OUTLINE, sw=SW, opacity=None):
        return self.path(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", None, stroke, sw, opacity)

    def polygon(self, points, fill, stroke=OUTLINE, sw=SW, opacity=None):
        d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"
        return self.path(d, fill, stroke, sw, opacity)

    def text(self):
        body = re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: palette_colour(m.group(0)), "\n  ".join(self.items))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.W:.0f}" height="{self.H:.0f}" '
                f'viewBox="0 0 {self.W:.0f} {self.H:.0f}">\n  {body}\n</svg>\n')


class ImageSet:
    """Writes part images into one folder and remembers their sizes for the attachments."""

    def __init__(self, folder):
        self.folder = folder
        self.sizes = {}
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            if name.endswith(".svg"):
                os.remove(os.path.join(folder, name))

    def add(self, name, svg):
        file = name + ".svg"
        with open(os.path.join(self.folder, file), "w") as f:
            f.write(svg.text())
        self.sizes[name] = (svg.w, svg.h)
        return file
