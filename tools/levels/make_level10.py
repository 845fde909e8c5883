#!/usr/bin/env python3
"""Writes level 10, the ice falls: the Tiled map data/levels/10.tmj and its scene
data/scenes/10Game.scene.json.

    python3 tools/levels/make_level10.py

Left to right: a wraith on the snowfield (surface 4) that looses bats at a player in reach; a fan
whose wind lifts the player up the ice wall to the heights (surface 13), where a goblin throws
embers along the ledge; a liana swing over a chasm; a pair of portals through the frozen falls'
wall down to the snowfield; vanishing ice floes over a pool; a fire trap run over; a bat roosting
under an overhang. The secret: a star chest floating high over the fan's shaft, reached only by an
air jump at the top of the wind. tools/levels/make_level10_run.py plays it through; run it again
after moving anything here.
"""
import random

import beastlevels as beasts
import frostlevels as frost
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit

LEVEL = 10
W, H = 200, 34
FLOOR, HIGH = 4, 13
START, FINISH = 6, 194

# Where things are; make_level10_run.py plays to these numbers.
WRAITH = ("Wraith_1", 30, FLOOR + 1.0)
FAN = 44                      # blows up a column 43-45 against the ice wall at 45
CLIFF = 45
GOBLIN = ("Goblin_1", 64)
CHASM = (70, 82)              # the liana hangs from (75, 22)
LIANA = (75, 22)
WALL = (96, 100)              # the falls' wall; the portal at 93 on the heights, its pair at 108 below
PORTAL_A, PORTAL_B = 93, 108
POOL = (120, 150)             # five vanishing floes
FLOES = [123.5, 129.5, 135.5, 141.5, 147.5]
FIRETRAP = 162
OVERHANG = (171, 175, 7, 9)
BAT = ("Bat_1", 172.5, 6.4)


def build():
    lv = Level(W, H, frost.OBJECT_LAYERS, tile_layers=frost.TILE_LAYERS)
    g = lv.ground
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, CLIFF, FLOOR)
    lv.column(CLIFF, CHASM[0], HIGH)
    lv.column(CHASM[0], CHASM[1], 1)
    lv.column(CHASM[1], WALL[0], HIGH)
    g.fill(WALL[0], WALL[1], 0, H)
    lv.column(WALL[1], POOL[0], FLOOR)
    lv.column(POOL[0], POOL[1], 1)
    lv.column(POOL[1], W - 2, FLOOR)
    g.fill(OVERHANG[0], OVERHANG[1], OVERHANG[2], OVERHANG[3])
    autotile_ground(g, random.Random(101))
    decorate(lv)
    place_objects(lv)
    return lv


def decorate(lv):
    rng = random.Random(107)
    d, back = lv.decor, lv.backwall
    frost.ice_water(lv, CHASM[0], CHASM[1], 3)
    frost.ice_water(lv, POOL[0], POOL[1], FLOOR - 1)
    frost.snow_plants(lv, rng, range(3, W - 3), (FLOOR, HIGH), lambda x: x in (FAN - 1, FAN, FIRETRAP, FIRETRAP + 1)
                      or abs(x - PORTAL_A) < 2 or abs(x - PORTAL_B) < 2)
    for y in range(FLOOR, HIGH - 1):
        d.cells[(CLIFF, y)] = VINES
    for x in range(LIANA[0] - 2, LIANA[0] + 3):
        d.cells[(x, LIANA[1])] = CHAIN
    for y in range(HIGH + 2, H - 2, 3):
        d.cells[(WALL[0], y)] = VINES
    frost.ruined_pillars(lv, [(24, FLOOR), (56, HIGH), (88, HIGH), (114, FLOOR), (158, FLOOR), (186, FLOOR)])
    for x in range(104, 118, 6):
        back.cells[(x, FLOOR + 2)] = LANTERN


def place_objects(lv):
    beasts.systems(lv, LEVEL, (START, FLOOR), (FINISH, FLOOR))
    frost.checkpoints(lv, [(40, FLOOR), (104, FLOOR), (153, FLOOR)])
    frost.sign(lv, 1, 17, "Wraith", "attack", "it looses bats: shoot it from afar")
    frost.sign(lv, 2, 39, "Fan", "move", "step in when it blows and ride up")
    frost.sign(lv, 3, 85, "Portals", "move", "step in to come out below the falls")
    frost.sign(lv, 4, 116, "Vanishing ice", "jump", "the floes melt away: keep hopping")
    beasts.wraith(lv, *WRAITH)
    beasts.goblin(lv, GOBLIN[0], GOBLIN[1], HIGH)
    beasts.bat(lv, *BAT)
    frost.fan_up(lv, "Fan", FAN, FLOOR)
    lv.place("Traps", "Liana", "traps/Liana", *LIANA)
    frost.kill_floor(lv, "DeathPit_1", CHASM[0], CHASM[1], 1.5)
    lv.place("Traps", "Portal", "traps/Portal", PORTAL_A, HIGH + 1.25,
             [prop("Portal.portalDestination", "string", "Level/Traps/PortalB/Exit")])
    lv.place("Traps", "PortalB", "traps/PortalB", PORTAL_B, FLOOR + 1.25,
             [prop("Portal.portalDestination", "string", "Level/Traps/Portal/Exit")])
    for n, x in enumerate(FLOES, start=1):
        lv.place("Traps", f"Vanishing_{n}", "traps/VanishingPlatform", x, FLOOR)
    frost.kill_floor(lv, "DeathPit_2", POOL[0], POOL[1], 1.5)
    lv.place("Traps", "Firetrap", "traps/Firetrap", FIRETRAP, FLOOR)
    beasts.hearts(lv, [(102, FLOOR), (152, FLOOR)])
    beasts.coins(lv, COIN_ROWS, STAR_CHESTS)
    beasts.chests(lv, CHESTS)


COIN_ROWS = [(8, 11, FLOOR + 1), (22, 28, FLOOR + 1), (48, 50, HIGH + 1), (72, 80, 18), (101, 106, FLOOR + 1),
             (124, 148, 6.5), (156, 160, FLOOR + 1), (178, 182, FLOOR + 1)]
# The first is the secret over the fan's shaft; the second hangs over the ledge past the goblin.
STAR_CHESTS = [(FAN, 19.4), (60, HIGH + 1.2)]
CHESTS = [("Chest3_1", 12, FLOOR), ("Chest2_1", 34, FLOOR), ("Chest3_2", 52, HIGH), ("Chest1_1", 58, HIGH),
          ("Chest2_2", 86, HIGH), ("Chest3_3", 110, FLOOR), ("Chest2_3", 156, FLOOR), ("Chest3_4", 178, FLOOR),
          ("Chest1_2", 182, FLOOR), ("Chest2_4", 186, FLOOR), ("Chest3_5", 190, FLOOR)]


def main():
    lv = build()
    frost.write(lv, LEVEL, "make_level10.py", frost.MUSIC_HEIGHTS, frost.layers(lv),
                tint=["#d0c8ff", "#c0d0f0", "#c8c0e8", "#e0e0f0"])


if __name__ == "__main__":
    main()
