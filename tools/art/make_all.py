#!/usr/bin/env python3
"""Regenerates all of the game's art into data/ (sprites, controllers, the Tiled tileset) and the
review sheet tools/art/preview.png. Deterministic: a second run changes no byte.

Usage: python3 tools/art/make_all.py [--no-preview]     (sounds and music: python3 tools/make_sounds.py)
--no-preview leaves out the review sheet, which nothing ships and which takes most of the time.
"""
import importlib
import os
import sys

sys.dont_write_bytecode = True  # keep tools/art free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

SCRIPTS = ["make_player", "make_fireballs", "make_enemy", "make_tiles", "make_backdrop", "make_props", "make_ui",
           "make_foes", "make_traps",
           "make_interactables", "make_collectibles", "make_screens", "make_aids",
           "preview"]


def main():
    skip = {"preview"} if "--no-preview" in sys.argv[1:] else set()
    for name in SCRIPTS:
        if name in skip:
            continue
        print(f"== {name}")
        importlib.import_module(name).main()


if __name__ == "__main__":
    main()
