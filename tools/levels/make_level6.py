#!/usr/bin/env python3
"""First draft of level 6, the caves: the Tiled map data/levels/6.tmj.

The map is the level's source: designers edit it in Tiled (docs/making_a_level.md), and its
line in data/levels/level_list.json gives its page, music and backdrop. This script drew the
first draft; it leaves an existing map alone unless run with --overwrite, which starts the
level over from the script and throws away what was done in Tiled.

    python3 tools/levels/make_level6.py --overwrite

One long cave from left to right under a low rock roof (floor surface 4, roof from 12 up), lit by
crystals. Bats hang under rock teeth and chase a player who comes within 6 units, flying home once
the player is 9 away; two pits in the floor are jumped; slimes creep along the floor and loose homing balls at a player within 7
(outrun them or burst them with a fireball); a green wraith calls out bats at a player within 8; a
golem holds the rope bridge over the chasm. Each can be met or beaten from outside its reach.
tools/levels/make_level6_run.py plays it through; run it again after moving anything here.
"""
import random

import beastlevels as beasts
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit

MUSIC = "audio/music/level6.ogg"
W, H = 150, 24
OBJECT_LAYERS = ("Systems", "Actors", "Progress", "Rooms", "Enemies", "Pickups", "Chests", "Markers", "Traps")
LEVEL = 6
FLOOR = 4   # the cave floor's surface
ROOF = 12   # the roof's underside

# Where things are, for the run script and the tests.
BATS = [("Bat_1", 26, 6.4), ("Bat_2", 82, 6.4)]       # each under a rock tooth whose tip is at 7
TEETH = [(25, 28), (81, 84)]                          # x ranges of the teeth, down to y 7
SLIMES = [("Slime_1", 46), ("Slime_2", 128)]          # each creeps 3 units either side
WRAITH = ("Wraith_1", 66, FLOOR + 1.0)
CHASM = (96, 116)                                     # the gap the bridge spans
PITS = [(38, 41), (60, 63)]                           # gaps in the floor, jumped over (a kill floor below)
GOLEM = ("Golem_1", 106)                              # its zone: 101..111 on the bridge
START, FINISH = 4, 144


def build():
    lv = Level(W, H, OBJECT_LAYERS)
    g = lv.ground
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, W - 2, FLOOR)
    g.fill(2, W - 2, ROOF, H)
    for x0, x1 in TEETH:
        g.fill(x0, x1, 7, ROOF)
    for x0, x1 in PITS:
        g.clear(x0, x1, 0, FLOOR)
    # The chasm, its bridge of planks at the floor's height, and a kill floor at its bottom.
    g.clear(CHASM[0], CHASM[1], 0, FLOOR)
    lv.platforms.fill(CHASM[0], CHASM[1], FLOOR - 1, FLOOR)
    autotile_ground(g, random.Random(61))
    autotile_platforms(lv.platforms)
    decorate(lv)
    place_objects(lv)
    return lv


def decorate(lv):
    rng = random.Random(67)
    lv.backwall.fill(2, W - 2, FLOOR, ROOF, BACK_WALL)
    for x in range(CHASM[0], CHASM[1]):
        for y in range(0, FLOOR):
            lv.backwall.cells[(x, y)] = BACK_WALL
    for x in range(5, W - 4, 11):
        lv.backwall.cells[(x, 9)] = BACK_TORCH
    for x in range(3, W - 3):
        if lv.ground.solid(x, FLOOR - 1) and not lv.ground.solid(x, FLOOR):
            if rng.random() < 0.25:
                lv.decor.cells[(x, FLOOR)] = rng.choice([CRYSTALS, MUSHROOM, PEBBLES, BONES, CRYSTALS])
    for x in range(CHASM[0] - 1, CHASM[1] + 1, 5):
        lv.decor.cells[(x, FLOOR + 1)] = CHAIN


def place_objects(lv):
    beasts.systems(lv, LEVEL, (START, FLOOR), (FINISH, FLOOR))
    beasts.checkpoints(lv, [(72, FLOOR), (120, FLOOR)])
    for name, x, y in BATS:
        beasts.bat(lv, name, x, y)
    for name, x in SLIMES:
        beasts.slime(lv, name, x, FLOOR)
    beasts.wraith(lv, *WRAITH)
    beasts.golem(lv, GOLEM[0], GOLEM[1], FLOOR)
    # Kill floors (8 wide each) across the chasm's open bottom.
    for i, x in enumerate([100, 106, 112] + [(x0 + x1) / 2 for x0, x1 in PITS], start=1):
        lv.place("Traps", f"DeathPit_{i}", "traps/DeathPit", x, 0.5)
    beasts.hearts(lv, [(58, FLOOR), (122, FLOOR)])
    beasts.coins(lv, COIN_ROWS, STAR_CHESTS)
    beasts.chests(lv, CHESTS)


COIN_ROWS = [(8, 14, FLOOR + 1), (30, 36, FLOOR + 1), (52, 58, FLOOR + 1), (70, 76, FLOOR + 1),
             (88, 94, FLOOR + 1), (118, 122, FLOOR + 1), (134, 140, FLOOR + 1)]
STAR_CHESTS = [(39.5, FLOOR + 2.2), (91, FLOOR + 1.2)]  # the first over a pit, taken in the jump
# The 2 + 4 + 5 chests, each on the floor where the run stops for it.
CHESTS = [("Chest3_1", 16, FLOOR), ("Chest2_1", 30, FLOOR), ("Chest3_2", 51, FLOOR), ("Chest1_1", 54, FLOOR),
          ("Chest2_2", 68, FLOOR), ("Chest3_3", 74, FLOOR), ("Chest2_3", 88, FLOOR), ("Chest3_4", 108, FLOOR),
          ("Chest1_2", 124, FLOOR), ("Chest2_4", 132, FLOOR), ("Chest3_5", 140, FLOOR)]


def main():
    lv = build()
    beasts.write(lv, LEVEL, "make_level6.py", MUSIC, [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Platforms", lv.platforms, [prop("physicsLayer", "string", "Platform")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
    ])


if __name__ == "__main__":
    main()
