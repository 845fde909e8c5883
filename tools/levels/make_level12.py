#!/usr/bin/env python3
"""Writes level 12, the last ridge before the second boss: the Tiled map data/levels/12.tmj and its
scene data/scenes/12Game.scene.json.

    python3 tools/levels/make_level12.py

Along the ridge (surface 6): a goblin who throws embers along the snow; a gorge crossed on three ice
pillars while wisps drift over it; a box to push onto the plate that lifts a gate, with a knight
waiting beyond; a moving platform over a pool; a fire trap; a wraith; and a slime before the end.
The secret: a star chest floating high over the middle pillar, reached only by a jump and an air
jump from its top with the wisps about. tools/levels/make_level12_run.py plays it through; run it
again after moving anything here.
"""
import random

import beastlevels as beasts
import frostlevels as frost
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit

LEVEL = 12
W, H = 220, 34
RIM = 6
START, FINISH = 4, 214

# Where things are; make_level12_run.py plays to these numbers.
GOBLIN = ("Goblin_1", 40)
GORGE = (60, 84)
PILLARS = [(64, 67), (70, 73), (77, 80)]
BOX, PLATE, GATE = 92, 102, 108
KNIGHT = ("Knight_1", 118, 126)
POOL = (132, 154)                       # the platform rides from 134 to 152
RIDE = (134, 152)
FIRETRAP = 164
WRAITH = ("Wraith_1", 182, RIM + 1.0)
SLIME = ("Slime_1", 206)


def build():
    lv = Level(W, H, frost.OBJECT_LAYERS, tile_layers=frost.TILE_LAYERS)
    g = lv.ground
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, W - 2, RIM)
    g.clear(GORGE[0], GORGE[1], 0, RIM)
    for x0, x1 in PILLARS:
        g.fill(x0, x1, 0, RIM)
    g.clear(POOL[0], POOL[1], 1, RIM)
    autotile_ground(g, random.Random(121))
    decorate(lv)
    place_objects(lv)
    return lv


def decorate(lv):
    rng = random.Random(127)
    back = lv.backwall
    frost.ice_water(lv, POOL[0], POOL[1], RIM - 1)
    frost.snow_plants(lv, rng, range(3, W - 3), (RIM,), lambda x: x in (BOX, PLATE, GATE, FIRETRAP, FIRETRAP + 1))
    frost.ruined_pillars(lv, [(26, RIM), (56, RIM), (96, RIM), (128, RIM), (170, RIM), (200, RIM)])
    back.fill(GATE - 2, GATE + 20, RIM, RIM + 6, BACK_WALL)
    for x in range(GATE, GATE + 20, 5):
        back.cells[(x, RIM + 3)] = BACK_WINDOW


def place_objects(lv):
    beasts.systems(lv, LEVEL, (START, RIM), (FINISH, RIM))
    frost.checkpoints(lv, [(56, RIM), (90, RIM), (160, RIM), (192, RIM)])
    frost.sign(lv, 1, 8, "The last ridge", "attack", "all you have learnt, at once")
    frost.sign(lv, 2, 57, "Ice pillars", "jump", "pillar to pillar, under the wisps")
    frost.sign(lv, 3, 88, "Box and gate", "move", "a knight waits behind the bars")
    beasts.goblin(lv, GOBLIN[0], GOBLIN[1], RIM)
    beasts.wisp(lv, "Wisp_1", 66, 13, [(62, 13), (70, 15), (78, 12), (66, 16)])
    beasts.wisp(lv, "Wisp_2", 74, 2.5, [(62, 2.5), (82, 2.5), (70, 3)])
    for i, x in enumerate((62, 68.5, 75, 82), start=1):
        lv.place("Traps", f"DeathPit_{i}", "traps/DeathPit", x, 0.5)
    frost.box_gate(lv, 1, BOX, PLATE, GATE, RIM)
    frost.knight(lv, KNIGHT[0], KNIGHT[1], KNIGHT[2], RIM)
    frost.moving_platform(lv, "MovingPlatform", RIDE[0], RIDE[1], RIM)
    frost.kill_floor(lv, "DeathPit_5", POOL[0], POOL[1], 1.5)
    lv.place("Traps", "Firetrap", "traps/Firetrap", FIRETRAP, RIM)
    beasts.wraith(lv, *WRAITH)
    beasts.slime(lv, SLIME[0], SLIME[1], RIM)
    beasts.hearts(lv, [(86, RIM), (158, RIM)])
    beasts.coins(lv, COIN_ROWS, STAR_CHESTS)
    beasts.chests(lv, CHESTS)


COIN_ROWS = [(8, 14, RIM + 1), (46, 50, RIM + 1), (64, 67, RIM + 1), (70, 73, RIM + 1), (77, 80, RIM + 1),
             (94, 100, RIM + 1), (112, 126, RIM + 1), (138, 150, RIM + 1.2), (166, 172, RIM + 1), (186, 190, RIM + 1),
             (208, 212, RIM + 1)]
# The first is the secret high over the middle pillar; the second hangs over the snow before the goblin.
STAR_CHESTS = [(71.5, 13.4), (30, RIM + 1.2)]
CHESTS = [("Chest3_1", 16, RIM), ("Chest2_1", 34, RIM), ("Chest3_2", 44, RIM), ("Chest1_1", 52, RIM),
          ("Chest2_2", 88, RIM), ("Chest3_3", 128, RIM), ("Chest2_3", 158, RIM), ("Chest3_4", 186, RIM),
          ("Chest1_2", 190, RIM), ("Chest2_4", 198, RIM), ("Chest3_5", 202, RIM)]


def main():
    lv = build()
    frost.write(lv, LEVEL, "make_level12.py", frost.MUSIC_PEAKS, frost.layers(lv),
                tint=["#ffc8c0", "#e0c0d8", "#d8b8d0", "#f0d8e0"])


if __name__ == "__main__":
    main()
