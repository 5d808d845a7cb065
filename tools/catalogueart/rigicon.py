"""Skin icons composed from the Tikkel rig: every slot's attachment of a skin, posed as the idle
animation's first frame, is inlined into one SVG with its tint applied."""

import json
import math
import os
import re

from svg import OUTLINE, S, Svg

_HEX = re.compile(r"#[0-9a-fA-F]{6}\b")


def _mul(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def _local(x=0.0, y=0.0, rotation=0.0, sx=1.0, sy=1.0):
    r = math.radians(rotation)
    cos, sin = math.cos(r), math.sin(r)
    return (cos * sx, sin * sx, -sin * sy, cos * sy, x, y)


def _apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def _tint(hex_colour, tint):
    if hex_colour.lower() == OUTLINE or tint is None:
        return hex_colour
    channels = [int(hex_colour[i:i + 2], 16) * int(tint[j:j + 2], 16) // 255 for i, j in ((1, 0), (3, 2), (5, 4))]
    return "#%02x%02x%02x" % tuple(channels)


def _mul_colour(first, second):
    if not first:
        return second
    if not second:
        return first
    return "".join("%02x" % (int(first[i:i + 2], 16) * int(second[i:i + 2], 16) // 255) for i in (0, 2, 4))


class Rig:
    def __init__(self, assets, name="tikkel"):
        with open(os.path.join(assets, "rigs", name + ".json")) as f:
            self.rig = json.load(f)
        self.images = os.path.join(assets, self.rig["skeleton"]["images"])
        self.world = self._pose(self.rig["animations"].get("idle", {}).get("bones", {}))

    def _pose(self, animated):
        world = {}
        for bone in self.rig["bones"]:
            keys = animated.get(bone["name"], {})
            first = {kind: (keys[kind][0] if keys.get(kind) else {}) for kind in ("rotate", "translate", "scale")}
            local = _local(bone.get("x", 0) + first["translate"].get("x", 0), bone.get("y", 0) + first["translate"].get("y", 0),
                           bone.get("rotation", 0) + first["rotate"].get("angle", 0),
                           bone.get("scaleX", 1) * first["scale"].get("x", 1), bone.get("scaleY", 1) * first["scale"].get("y", 1))
            parent = bone.get("parent")
            world[bone["name"]] = _mul(world[parent], local) if parent else local
        return world

    def parts(self, skin):
        """(matrix from image units to world, image text, tint) per slot, back to front."""
        skins = self.rig["skins"]
        for slot in self.rig["slots"]:
            name = slot.get("attachment")
            if not name:
                continue
            attachment = skins[skin].get(slot["name"], {}).get(name) or skins["default"].get(slot["name"], {}).get(name)
            if not attachment:
                continue
            with open(os.path.join(self.images, attachment["image"])) as f:
                text = f.read()
            view = [float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split()]
            w, h = attachment["width"], attachment["height"]
            placed = _mul(self.world[slot["bone"]], _local(attachment.get("x", 0), attachment.get("y", 0),
                                                           attachment.get("rotation", 0), attachment.get("scaleX", 1),
                                                           attachment.get("scaleY", 1)))
            to_local = (w / view[2], 0, 0, -h / view[3], -w / 2, h / 2)
            colour = _mul_colour(slot.get("color", "ffffff")[:6], attachment.get("color", "ffffff")[:6])
            yield _mul(placed, to_local), view, text, colour

    def icon(self, skin, background, size=1.28):
        parts = list(self.parts(skin))
        xs, ys = [], []
        for matrix, view, _, _ in parts:
            for u, v in ((0, 0), (view[2], 0), (0, view[3]), (view[2], view[3])):
                x, y = _apply(matrix, u, v)
                xs.append(x)
                ys.append(y)
        svg = Svg(size, size)
        pad = 0.12 * S
        svg.rect(6, 6, svg.W - 12, svg.H - 12, 48, background)
        span = max(max(xs) - min(xs), max(ys) - min(ys))
        k = (svg.W - 2 * pad) / span
        cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
        to_icon = (k, 0, 0, -k, svg.W / 2 - cx * k, svg.H / 2 + cy * k)
        for matrix, _, text, colour in parts:
            body = re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", text, flags=re.S).strip()
            tint = None if colour == "ffffff" else colour
            body = _HEX.sub(lambda m: _tint(m.group(0), tint), body)
            a, b, c, d, e, f = _mul(to_icon, matrix)
            svg.items.append(f'<g transform="matrix({a:.4f} {b:.4f} {c:.4f} {d:.4f} {e:.2f} {f:.2f})">{body}</g>')
        return svg
