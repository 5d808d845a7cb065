"""Rig and animation builders: collect bones, slots, skins, events and keyframes, then write the
rig file read by the game's skeleton loader (format: assets/rigs/README.md)."""

import json
import math

# Smooth in-out easing between keys, the shape most of our motion uses.
EASE = [0.42, 0.0, 0.58, 1.0]


def r3(v):
    return round(float(v), 3)


class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}
        self.events = []
        self.order = []

    def _bone(self, bone, kind):
        # Each call describes a whole timeline, replacing an earlier one for the same bone and kind.
        keys = []
        self.bones.setdefault(bone, {})[kind] = keys
        return keys

    def rot(self, bone, keys, curve=EASE):
        """keys: [(time, degrees added to the set-up rotation)]"""
        out = self._bone(bone, "rotate")
        for t, a in keys:
            k = {"time": r3(t), "angle": r3(a)}
            if curve:
                k["curve"] = curve
            out.append(k)
        return self

    def move(self, bone, keys, curve=EASE):
        """keys: [(time, dx, dy)] added to the set-up position"""
        return self._xy(bone, "translate", keys, curve)

    def scale(self, bone, keys, curve=EASE):
        """keys: [(time, sx, sy)] multiplying the set-up scale"""
        return self._xy(bone, "scale", keys, curve)

    def _xy(self, bone, timeline, keys, curve):
        out = self._bone(bone, timeline)
        for t, x, y in keys:
            k = {"time": r3(t), "x": r3(x), "y": r3(y)}
            if curve:
                k["curve"] = curve
            out.append(k)
        return self

    def attach(self, slot, keys):
        """keys: [(time, attachment name or "")]"""
        lst = self.slots.setdefault(slot, {})["attachment"] = []
        for t, name in keys:
            lst.append({"time": r3(t), "name": name})
        return self

    def color(self, slot, keys, curve=None):
        """keys: [(time, "rrggbbaa")]"""
        lst = self.slots.setdefault(slot, {})["color"] = []
        for t, c in keys:
            k = {"time": r3(t), "color": c}
            if curve:
                k["curve"] = curve
            lst.append(k)
        return self

    def event(self, t, name, **values):
        e = {"time": r3(t), "name": name}
        e.update(values)
        self.events.append(e)
        return self

    def draw_order(self, t, offsets):
        """offsets: [(slot, places to move)]"""
        self.order.append({"time": r3(t), "offsets": [{"slot": s, "offset": o} for s, o in offsets]})
        return self

    # Periodic helpers: `cycles` full swings over the animation, sampled so a loop joins up.
    def wave_rot(self, bone, amp, cycles=1, phase=0.0, base=0.0, steps=8):
        return self.rot(bone, self._wave(lambda s: base + amp * s, cycles, phase, steps), curve=None)

    def wave_move(self, bone, ax, ay, cycles=1, phase=0.0, steps=8, abs_sin=False):
        keys = []
        n = max(2, int(steps * cycles))
        for i in range(n + 1):
            t = self.duration * i / n
            s = math.sin(2 * math.pi * (cycles * i / n + phase))
            if abs_sin:
                s = abs(math.sin(math.pi * (cycles * i / n + phase)))
            keys.append((t, ax * s, ay * s))
        return self.move(bone, keys, curve=None)

    def wave_scale(self, bone, ax, ay, cycles=1, phase=0.0, steps=8):
        keys = []
        n = max(2, int(steps * cycles))
        for i in range(n + 1):
            t = self.duration * i / n
            s = math.sin(2 * math.pi * (cycles * i / n + phase))
            keys.append((t, 1 + ax * s, 1 + ay * s))
        return self.scale(bone, keys, curve=None)

    def _wave(self, fn, cycles, phase, steps):
        n = max(2, int(steps * cycles))
        return [(self.duration * i / n, fn(math.sin(2 * math.pi * (cycles * i / n + phase)))) for i in range(n + 1)]

    def to_json(self):
        out = {"duration": r3(self.duration)}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.order:
            out["drawOrder"] = sorted(self.order, key=lambda k: k["time"])
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        return out


class Rig:
    def __init__(self, name, images):
        self.name = name
        self.images = images
        self.bones = []
        self.slots = []
        self.skins = {}
        self.events = {}
        self.animations = {}

    def bone(self, name, parent=None, x=0.0, y=0.0, rotation=0.0, length=0.0, sx=1.0, sy=1.0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        for key, value, default in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0), ("length", length, 0),
                                    ("scaleX", sx, 1), ("scaleY", sy, 1)):
            if value != default:
                b[key] = r3(value)
        self.bones.append(b)

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if color:
            s["color"] = color
        self.slots.append(s)

    def attachment(self, skin, slot, name, image, x, y, w, h, rotation=0.0, color=None):
        a = {"image": image, "x": r3(x), "y": r3(y), "width": r3(w), "height": r3(h)}
        if rotation:
            a["rotation"] = r3(rotation)
        if color:
            a["color"] = color
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = a

    def event(self, name, **defaults):
        self.events[name] = defaults

    def anim(self, name, duration):
        a = Anim(duration)
        self.animations[name] = a
        return a

    def to_json(self):
        return {
            "skeleton": {"name": self.name, "images": self.images},
            "bones": self.bones,
            "slots": self.slots,
            "skins": self.skins,
            "events": self.events,
            "animations": {n: a.to_json() for n, a in self.animations.items()},
        }

    def write(self, path):
        with open(path, "w") as f:
            json.dump(self.to_json(), f, separators=(",", ":"), sort_keys=True)
            f.write("\n")
