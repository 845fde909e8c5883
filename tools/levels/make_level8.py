#!/usr/bin/env python3
"""First draft of level 8, the ravine, first level of the second world: the Tiled map data/levels/8.tmj.

The map is the level's source: designers edit it in Tiled (docs/making_a_level.md), and its
line in data/levels/level_list.json gives its page, music and backdrop. This script drew the
first draft; it leaves an existing map alone unless run with --overwrite, which starts the
level over from the script and throws away what was done in Tiled.

    python3 tools/levels/make_level8.py --overwrite

Along the ravine's rim (surface 6): a goblin who slams the ground at a player within 3.5 units and
throws embers at one within 15; a gorge crossed on three rock pillars while ember wisps drift over
it; a second goblin; then a door into the cliff, where a rhino charges through a maze of corridors
(right along the top, down, left, down, right, down) to wherever the player is in the long hall
beneath it (the shortest way drops through a hole part-way along the top corridor, past an alcove
that leads nowhere). tools/levels/make_level8_run.py plays it through; run it again after moving anything here.
"""
import random

import beastlevels as beasts
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit

MUSIC = "audio/music/level8.ogg"
W, H = 170, 30
OBJECT_LAYERS = ("Systems", "Actors", "Progress", "Rooms", "Enemies", "Pickups", "Chests", "Markers", "Traps")
LEVEL = 8
RIM = 6                                 # the rim's surface
GORGE = (60, 84)                        # the gap; pillars stand in it
PILLARS = [(64, 67), (70, 73), (77, 80)]
GOBLINS = [("Goblin_1", 40), ("Goblin_2", 108)]
DOOR = 116                              # into the cliff: room 2
HALL = (116, 158, RIM, 9)               # x0, x1, floor, ceiling of the hall under the maze
# The maze's corridors (x0, x1, floor, ceiling) and the holes between them (x0, x1, at floor y):
MAZE = [(120, 158, 18, 21), (120, 158, 14, 17), (120, 158, 10, 13)]
HOLES = [(153, 157, 17), (121, 125, 13), (153, 157, 9)]
POCKETS = [(136, 139, 21, 23), (128, 131, 17, 18)]  # an alcove over the top corridor; a hole into the second
RHINO = ("Rhino_1", 123, 18)
START, FINISH = 4, 150


def build():
    lv = Level(W, H, OBJECT_LAYERS)
    g = lv.ground
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, W - 2, RIM)
    g.clear(GORGE[0], GORGE[1], 0, RIM)
    for x0, x1 in PILLARS:
        g.fill(x0, x1, 0, RIM)
    # The cliff from the door on: solid rock with the hall and the maze carved out of it.
    g.fill(DOOR + 2, W - 2, RIM, H - 2)
    x0, x1, floor, ceiling = HALL
    g.clear(x0 + 2, x1, floor, ceiling)
    for cx0, cx1, f, c in MAZE:
        g.clear(cx0, cx1, f, c)
    for hx0, hx1, y in HOLES:
        g.clear(hx0, hx1, y, y + 1)
    for px0, px1, f, c in POCKETS:
        g.clear(px0, px1, f, c)
    autotile_ground(g, random.Random(81))
    decorate(lv)
    place_objects(lv)
    return lv


def decorate(lv):
    rng = random.Random(87)
    for x in range(3, DOOR):
        if lv.ground.solid(x, RIM - 1) and not lv.ground.solid(x, RIM) and rng.random() < 0.25:
            lv.decor.cells[(x, RIM)] = rng.choice([TUFT, TALL_GRASS, FERN, PEBBLES, BUSH])
    x0, x1, floor, ceiling = HALL
    lv.backwall.fill(x0 + 2, x1, floor, ceiling, BACK_WALL)
    for cx0, cx1, f, c in MAZE + POCKETS:
        lv.backwall.fill(cx0, cx1, f, c, BACK_WALL)
    for hx0, hx1, y in HOLES:
        lv.backwall.fill(hx0, hx1, y, y + 1, BACK_WALL)
    for x in range(DOOR + 4, W - 4, 8):
        lv.backwall.cells[(x, floor + 1)] = BACK_TORCH


def place_objects(lv):
    beasts.systems(lv, LEVEL, (START, RIM), (FINISH, RIM))
    rooms(lv)
    for name, x in GOBLINS:
        beasts.goblin(lv, name, x, RIM)
    beasts.wisp(lv, "Wisp_1", 66, 13, [(62, 13), (70, 15), (78, 12), (66, 16)])
    beasts.wisp(lv, "Wisp_2", 74, 2.5, [(62, 2.5), (82, 2.5), (70, 3)])
    # Kill floors (8 wide each) under the gaps between the pillars.
    for i, x in enumerate((62, 68.5, 75, 82), start=1):
        lv.place("Traps", f"DeathPit_{i}", "traps/DeathPit", x, 0.5)
    beasts.hearts(lv, [(50, RIM), (92, RIM)])
    beasts.coins(lv, COIN_ROWS, STAR_CHESTS)
    beasts.chests(lv, CHESTS)


def rooms(lv):
    """Room 1 is the rim, room 2 the cliff: the rhino wakes when the player walks through the door."""
    room_1 = lv.place("Rooms", "Room_1", "Room", START, RIM, [prop("Room.enemies", "string", prop_json([]))])
    name, x, y = RHINO
    lv.place("Enemies", name, "enemies/Rhino", x, y, beasts.tuning(["GFX:Health.VarsValues", "GFX:EnemyDamage.VarsValues"])
             + [prop("active", "bool", False)])
    room_2 = lv.place("Rooms", "Room_2", "Room", DOOR + 4, RIM, [
        prop("Room.enemies", "string", prop_json([f"Level/Enemies/{name}"])), prop("Checkpoint:active", "bool", True)])
    lv.place("Rooms", "Door_1", "Door", DOOR, RIM, [
        prop("Door.previousRoom", "object", room_1), prop("Door.nextRoom", "object", room_2),
        prop("Door.cam", "string", MAIN_CAMERA)])


COIN_ROWS = [(8, 14, RIM + 1), (46, 54, RIM + 1), (64, 67, RIM + 1), (70, 73, RIM + 1), (77, 80, RIM + 1),
             (86, 92, RIM + 1), (128, 136, RIM + 1)]
STAR_CHESTS = [(30, RIM + 1.2), (140, RIM + 1.2)]
CHESTS = [("Chest3_1", 16, RIM), ("Chest2_1", 34, RIM), ("Chest3_2", 44, RIM), ("Chest1_1", 52, RIM),
          ("Chest2_2", 88, RIM), ("Chest3_3", 96, RIM), ("Chest2_3", 104, RIM), ("Chest3_4", 112, RIM),
          ("Chest1_2", 122, RIM), ("Chest2_4", 132, RIM), ("Chest3_5", 146, RIM)]


def main():
    lv = build()
    beasts.write(lv, LEVEL, "make_level8.py", MUSIC, [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
    ], backdrop="BackdropRavine")


if __name__ == "__main__":
    main()
