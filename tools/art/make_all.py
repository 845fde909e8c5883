#!/usr/bin/env python3
"""Regenerates all of the game's art into data/ (sprites, controllers, the Tiled tileset) and the
review sheet tools/art/preview.png. Deterministic: a second run changes no byte.

Usage: python3 tools/art/make_all.py        (sounds and music: python3 tools/make_sounds.py)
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
    for name in SCRIPTS:
        print(f"== {name}")
        importlib.import_module(name).main()


if __name__ == "__main__":
    main()
