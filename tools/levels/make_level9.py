#!/usr/bin/env python3
"""Writes level 9, the snowfields, the first of the frozen heights: the Tiled map data/levels/9.tmj
and its scene data/scenes/9Game.scene.json.

    python3 tools/levels/make_level9.py

Left to right on the snowfield (surface 4): a bat roosting under an ice overhang; trampolines over a
pit of ice water; a box pushed onto the plate that takes the bars off a gate, with a slime waiting
behind it; a moving platform over a wide pool while a wisp drifts overhead; a low corridor of spike
heads run through. The secret: the rock left of the start is a thin hidden wall over a chamber with
a star chest. tools/levels/make_level9_run.py plays it through; run it again after moving anything
here. The player's numbers (make_level1.py): run 10 units/s; one jump 2.36 high, 5.2 long; jump and
air jump 4.7 high, 8.9 long.
"""
import random

import beastlevels as beasts
import frostlevels as frost
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit

LEVEL = 9
W, H = 196, 30
FLOOR = 4
START, FINISH = 10, 190

# Where things are; make_level9_run.py plays to these numbers.
SECRET = (2, 8, FLOOR, FLOOR + 4)          # the chamber behind the hidden wall, left of the start
OVERHANG = (27, 31, 7, 9)                  # the bat roosts under it
BAT = ("Bat_1", 28.5, 6.4)
PIT = (40, 54)                             # trampolines on pillars (top 2) at 42 and 50
TRAMPOLINES = [(42, 2), (50, 2)]
BOX, PLATE, GATE = 70, 80, 86
SLIME = ("Slime_1", 104)
POOL = (116, 138)                          # the platform rides from 118 to 136
RIDE = (118, 136)
WISP_PATH = [(120, 10.5), (128, 12), (136, 10.5), (128, 11)]
CORRIDOR = (150, 170)                      # ceiling at 8, spike heads in pockets over 156 and 164
CEILING = 8
SPIKEHEADS = [156, 164]


def build():
    lv = Level(W, H, frost.OBJECT_LAYERS, tile_layers=frost.TILE_LAYERS)
    g = lv.ground
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, W - 2, FLOOR)
    # The knoll left of the start, its lower part the chamber's hidden wall.
    g.fill(2, 8, FLOOR, FLOOR + 6)
    x0, y0, y1 = OVERHANG[0], OVERHANG[2], OVERHANG[3]
    g.fill(x0, OVERHANG[1], y0, y1)
    g.clear(PIT[0], PIT[1], 1, FLOOR)
    for x, top in TRAMPOLINES:
        g.fill(x - 1, x + 1, 1, top)
    g.clear(POOL[0], POOL[1], 1, FLOOR)
    g.fill(CORRIDOR[0], CORRIDOR[1], CEILING, CEILING + 4)
    for x in SPIKEHEADS:
        g.clear(x - 1, x + 1, CEILING, CEILING + 2)
    autotile_ground(g, random.Random(91))
    sx0, sx1, sy0, sy1 = SECRET
    frost.hidden_chamber(lv, sx0, sx1, sy0, sy1, sx1 - 2)
    decorate(lv)
    place_objects(lv)
    return lv


def decorate(lv):
    rng = random.Random(97)
    back = lv.backwall
    frost.ice_water(lv, PIT[0], PIT[1], FLOOR - 1)
    frost.ice_water(lv, POOL[0], POOL[1], FLOOR - 1)
    for x in range(SECRET[0], SECRET[1]):
        for y in range(SECRET[2], SECRET[3]):
            back.cells[(x, y)] = BACK_WALL
    back.cells[(4, FLOOR + 2)] = BACK_TORCH
    back.fill(CORRIDOR[0], CORRIDOR[1], FLOOR, CEILING, BACK_WALL)
    for x in range(CORRIDOR[0] + 2, CORRIDOR[1], 4):
        back.cells[(x, FLOOR + 2)] = BACK_WINDOW
    frost.snow_plants(lv, rng, range(SECRET[1] + 1, W - 3), (FLOOR,),
                      lambda x: CORRIDOR[0] <= x < CORRIDOR[1] or x in (BOX, PLATE, GATE))
    frost.ruined_pillars(lv, [(24, FLOOR), (62, FLOOR), (96, FLOOR), (144, FLOOR), (180, FLOOR)])


def place_objects(lv):
    beasts.systems(lv, LEVEL, (START, FLOOR), (FINISH, FLOOR))
    frost.checkpoints(lv, [(66, FLOOR), (141, FLOOR)])
    frost.sign(lv, 1, 13, "The frozen heights", "attack", "shoot the bats as they come")
    frost.sign(lv, 2, 37, "Trampolines", "move", "walk off: they throw you across")
    frost.sign(lv, 3, 67, "Box and plate", "move", "push the box onto the plate")
    frost.sign(lv, 4, 113, "Moving platform", "jump", "hop on as it comes by")
    frost.sign(lv, 5, 146, "Spike heads", "move", "never stop under them")
    beasts.bat(lv, *BAT)
    beasts.slime(lv, SLIME[0], SLIME[1], FLOOR)
    beasts.wisp(lv, "Wisp_1", 128, 11, WISP_PATH)
    for n, (x, top) in enumerate(TRAMPOLINES, start=1):
        lv.place("Traps", f"Trampoline_{n}", "traps/Trampoline", x, top)
    frost.kill_floor(lv, "DeathPit_1", PIT[0], PIT[1], 1.5)
    frost.box_gate(lv, 1, BOX, PLATE, GATE, FLOOR)
    frost.moving_platform(lv, "MovingPlatform", RIDE[0], RIDE[1], FLOOR)
    frost.kill_floor(lv, "DeathPit_2", POOL[0], POOL[1], 1.5)
    for n, x in enumerate(SPIKEHEADS, start=1):
        frost.spikehead(lv, f"Spikehead_{n}", x, CEILING + 1)
    beasts.hearts(lv, [(92, FLOOR), (144, FLOOR)])
    beasts.coins(lv, COIN_ROWS, STAR_CHESTS)
    beasts.chests(lv, CHESTS)


COIN_ROWS = [(3, 8, FLOOR + 0.6), (16, 21, FLOOR + 1), (41, 44, 7.5), (49, 52, 7.5), (72, 78, FLOOR + 1),
             (106, 112, FLOOR + 1), (122, 134, FLOOR + 1.2), (152, 168, FLOOR + 1), (182, 188, FLOOR + 1)]
# The first in the hidden chamber, the second over the snow after the bat, taken walking under it.
STAR_CHESTS = [(4.5, FLOOR + 2.2), (33, FLOOR + 1.2)]
CHESTS = [("Chest3_1", 18, FLOOR), ("Chest2_1", 35, FLOOR), ("Chest3_2", 59, FLOOR), ("Chest2_2", 63, FLOOR),
          ("Chest1_1", 92.7, FLOOR), ("Chest3_3", 110, FLOOR), ("Chest2_3", 143, FLOOR), ("Chest3_4", 174, FLOOR),
          ("Chest1_2", 178, FLOOR), ("Chest2_4", 182, FLOOR), ("Chest3_5", 186, FLOOR)]


def main():
    lv = build()
    frost.write(lv, LEVEL, "make_level9.py", frost.MUSIC_HEIGHTS, frost.layers(lv))


if __name__ == "__main__":
    main()
