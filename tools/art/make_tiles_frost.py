#!/usr/bin/env python3
"""The frozen heights' tileset, for the second world's levels 9 to 12: sprites/tiles_frost.png and
the Tiled tileset levels/tiles_frost.tsj.

    python3 tools/art/make_tiles_frost.py

The same 64 tiles in the same places as the first world's set (make_tiles.py), so a level's tile
ids and its autotiling are the same whichever world it is in; only the colours change: frozen
blue-grey rock under a snow crust, ice veins where the first world has ember veins, frost-bitten
plants and cold lanterns.
"""
import make_tiles as first_world
from pngkit import Canvas, RAMP, hexc

R = RAMP
ROCK = [hexc(c) for c in ("#1c2238", "#2a3450", "#3c4a68", "#566886")]
SNOW = [hexc(c) for c in ("#3e5a84", "#86a8cc", "#c4dcec", "#eef8fc")]
ICE = [R["frost"][2], R["frost"][3], R["frost"][4], hexc("#ffffff")]
BRICK = [hexc(c) for c in ("#1a2234", "#2c384e", "#44546c", "#62768c", "#92a6b6")]

# Colours of the first world drawn directly by name in make_tiles.py, and what the cold turns them to.
RECOLOUR = {}
for warm, cold in (("wood", ROCK), ("moss", SNOW), ("flame", ICE + [ICE[3]]), ("stone", BRICK),
                   ("ember", [R["violet"][0], R["violet"][1], R["violet"][2], R["violet"][3]]),
                   ("gold", [R["frost"][1], R["frost"][2], R["frost"][3], R["frost"][4]]),
                   ("rose", [R["violet"][1], R["violet"][2], R["violet"][3], R["frost"][4]])):
    for k, colour in enumerate(R[warm]):
        RECOLOUR.setdefault(colour[:3], cold[min(k, len(cold) - 1)][:3])


def recoloured(cv):
    out = Canvas(cv.w, cv.h)
    for y in range(cv.h):
        for x in range(cv.w):
            r, g, b, a = cv.get(x, y)
            if a:
                r, g, b = RECOLOUR.get((r, g, b), (r, g, b))
            out.set(x, y, (r, g, b, a))
    return out


def main():
    # The first world's drawing, with its earth, grass and glow swapped before drawing (blends and
    # dithers then stay inside the cold ramps), then any warm colour left recoloured.
    first_world.DIRT, first_world.GRASS, first_world.GLOW = ROCK, SNOW, ICE
    first_world.STONE = BRICK
    first_world.save_tileset("tiles_frost", first_world.tiles(), recoloured)


if __name__ == "__main__":
    main()
