#!/usr/bin/env python3
"""Writes level 11, the crystal steps: the Tiled map data/levels/11.tmj and its scene
data/scenes/11Game.scene.json.

    python3 tools/levels/make_level11.py

Left to right: a slime creeping on the snowfield (surface 4); a box to push onto the plate that
stops a laser under a low ice ceiling; a climb over a pit on three ledges under spiked weights that
drop when the player comes near; a knight on the heights (surface 16); steps down to the lowland
past a golem guarding the way to the end. The secret: the lowest step is hollow, its face a hidden
wall over a chamber with a star chest, behind the player who walks on. tools/levels/make_level11_run.py
plays it through; run it again after moving anything here.
"""
import random

import beastlevels as beasts
import frostlevels as frost
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit

LEVEL = 11
W, H = 202, 34
FLOOR, HEIGHTS = 4, 16
START, FINISH = 6, 196

# Where things are; make_level11_run.py plays to these numbers.
SLIME = ("Slime_1", 30)
BOX, PLATE, LEVER = 44, 54, 58          # the beam lies 2.5 to 8.5 right of the lever
LOW_CEILING = (60, 68)                  # 2 over the floor: no jump clears the beam
PIT = (80, 97)
LEDGES = [(82, 85, 7), (87, 90, 10), (92, 95, 13)]
DROPS = [(86, 12.5), (91, 15.5), (96, 18.5)]   # over the gaps: a jump at a ledge's right end draws each
KNIGHT = ("Knight_1", 118, 126)
STEPS = [(140, 13), (143, 10), (146, 8)]
SECRET = (141, 149, FLOOR, 7)           # the chamber in the lowest steps, open to the lowland
GOLEM = ("Golem_1", 170)


def build():
    lv = Level(W, H, frost.OBJECT_LAYERS, tile_layers=frost.TILE_LAYERS)
    g, plats = lv.ground, lv.platforms
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, PIT[0], FLOOR)
    g.fill(LOW_CEILING[0], LOW_CEILING[1], FLOOR + 2, FLOOR + 6)
    lv.column(PIT[0], PIT[1], 1)
    for x0, x1, top in LEDGES:
        plats.fill(x0, x1, top - 1, top)
    lv.column(PIT[1], STEPS[0][0], HEIGHTS)
    for x0, top in STEPS:
        lv.column(x0, x0 + 3, top)
    lv.column(STEPS[-1][0] + 3, W - 2, FLOOR)
    autotile_ground(g, random.Random(111))
    autotile_platforms(plats)
    x0, x1, y0, y1 = SECRET
    frost.hidden_chamber(lv, x0, x1, y0, y1, x1 - 1)
    decorate(lv)
    place_objects(lv)
    return lv


def decorate(lv):
    rng = random.Random(117)
    d, back = lv.decor, lv.backwall
    frost.ice_water(lv, PIT[0], PIT[1], 3)
    back.fill(SECRET[0], SECRET[1], SECRET[2], SECRET[3], BACK_WALL)
    back.cells[(143, FLOOR + 1)] = BACK_TORCH
    back.fill(LOW_CEILING[0] - 4, LOW_CEILING[1] + 2, FLOOR, FLOOR + 2, BACK_WALL)
    frost.snow_plants(lv, rng, range(3, W - 3), (FLOOR, HEIGHTS),
                      lambda x: x in (BOX, PLATE, LEVER) or LOW_CEILING[0] - 4 <= x < LOW_CEILING[1] + 2,
                      plants=[TUFT, TALL_GRASS, FERN, PEBBLES, CRYSTALS, CRYSTALS])
    for x, y in DROPS:
        for cy in range(int(y) + 2, int(y) + 5):
            d.cells[(x, cy)] = CHAIN
    frost.ruined_pillars(lv, [(22, FLOOR), (76, FLOOR), (104, HEIGHTS), (134, HEIGHTS), (158, FLOOR), (190, FLOOR)])


def place_objects(lv):
    beasts.systems(lv, LEVEL, (START, FLOOR), (FINISH, FLOOR))
    frost.checkpoints(lv, [(41, FLOOR), (78, FLOOR), (102, HEIGHTS), (152, FLOOR)])
    frost.sign(lv, 1, 15, "Slime", "attack", "shoot it before its ball reaches you")
    frost.sign(lv, 2, 42, "Box and laser", "move", "the plate stops the beam")
    frost.sign(lv, 3, 77, "Falling spikes", "jump", "jump at the edge to drop them first")
    beasts.slime(lv, SLIME[0], SLIME[1], FLOOR)
    frost.laser_plate(lv, 1, BOX, PLATE, LEVER, FLOOR)
    for n, (x, y) in enumerate(DROPS, start=1):
        frost.spike_drop(lv, f"SpikeHeadDrop_{n}", x, y)
    frost.kill_floor(lv, "DeathPit_1", PIT[0], PIT[1], 1.5)
    frost.knight(lv, KNIGHT[0], KNIGHT[1], KNIGHT[2], HEIGHTS)
    beasts.golem(lv, GOLEM[0], GOLEM[1], FLOOR)
    beasts.hearts(lv, [(79, FLOOR), (154, FLOOR)])
    beasts.coins(lv, COIN_ROWS, STAR_CHESTS)
    beasts.chests(lv, CHESTS)


COIN_ROWS = [(8, 11, FLOOR + 1), (20, 24, FLOOR + 1), (46, 52, FLOOR + 1), (61, 67, FLOOR + 0.8), (83, 85, 8),
             (88, 90, 11), (93, 95, 14), (104, 110, HEIGHTS + 1), (132, 138, HEIGHTS + 1), (141, 146, FLOOR + 0.8),
             (156, 162, FLOOR + 1), (176, 178, FLOOR + 1)]
# The first in the hollow step, the second over the heights, taken walking under it.
STAR_CHESTS = [(143, FLOOR + 1.2), (112, HEIGHTS + 1.2)]
CHESTS = [("Chest3_1", 12, FLOOR), ("Chest2_1", 38, FLOOR), ("Chest3_2", 72, FLOOR), ("Chest2_2", 88.5, 10),
          ("Chest3_3", 99, HEIGHTS), ("Chest2_3", 130, HEIGHTS), ("Chest2_4", 144.5, 10), ("Chest1_1", 152, FLOOR),
          ("Chest3_4", 180, FLOOR), ("Chest1_2", 184, FLOOR), ("Chest3_5", 188, FLOOR)]


def main():
    lv = build()
    frost.write(lv, LEVEL, "make_level11.py", frost.MUSIC_PEAKS, frost.layers(lv),
                tint=["#ffd0f0", "#d8c0f0", "#d0b8e0", "#e8d8f0"])


if __name__ == "__main__":
    main()
