#!/usr/bin/env python3
"""The frozen heights' backdrop prefab, data/prefabs/BackdropFrost.prefab.json, for the second
world's levels 9 to 12 (its pictures: tools/art/make_backdrop_frost.py).

    python3 tools/levels/make_prefabs_frost.py
"""
from levelkit import obj, write_json
from make_prefabs import backdrop_layer

FROST_BACKDROP = [("backdrop_frost_sky", 1.0, -40), ("backdrop_frost_far", 0.9, -30),
                  ("backdrop_frost_mid", 0.75, -20), ("backdrop_frost_near", 0.55, -10)]


def main():
    write_json("prefabs/BackdropFrost.prefab.json",
               obj("BackdropFrost", children=[backdrop_layer(*layer) for layer in FROST_BACKDROP]))


if __name__ == "__main__":
    main()
