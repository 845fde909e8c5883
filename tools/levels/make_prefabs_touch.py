#!/usr/bin/env python3
"""Writes data/prefabs/TouchControls.prefab.json: the on-screen stick, jump, fireball and collect
buttons and the pause button every level canvas carries (tools/levels/touchkit.py builds it).
It needs no overrides: the controls find their placement in save.json, the pause button drives
the pause action.

    python3 tools/levels/make_prefabs_touch.py
"""
from levelkit import write_json
from touchkit import touch_controls_prefab


def main():
    print(write_json("prefabs/TouchControls.prefab.json", touch_controls_prefab()))


if __name__ == "__main__":
    main()
