#!/usr/bin/env python3
"""Generates the character and monster rigs and their part images.

    python3 tools/riggen/riggen.py            (from the repository root)

writes assets/rigs/{tikkel,plushor,spindla,cratto,bubble}.json and assets/art/rigs/<rig>/*.svg. Every
look is set by the tables in tikkel.py and monsters.py; edit them and run this again."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bubble  # noqa: E402
import monsters  # noqa: E402
import tikkel  # noqa: E402
from svg import ImageSet  # noqa: E402


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    assets = os.path.join(root, "assets")
    os.makedirs(os.path.join(assets, "rigs"), exist_ok=True)
    for name, build in (("tikkel", tikkel.build), ("plushor", monsters.plushor), ("spindla", monsters.spindla),
                        ("cratto", monsters.cratto), ("bubble", bubble.build)):
        images = ImageSet(os.path.join(assets, "art", "rigs", name))
        rig = build(images, f"art/rigs/{name}/")
        out = os.path.join(assets, "rigs", name + ".json")
        rig.write(out)
        print(f"{os.path.relpath(out, root)}: {len(rig.bones)} bones, {len(rig.slots)} slots, "
              f"{len(rig.skins)} skins, {len(rig.animations)} animations, {len(images.sizes)} images")


if __name__ == "__main__":
    main()
