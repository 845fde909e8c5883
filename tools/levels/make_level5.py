#!/usr/bin/env python3
"""Writes level 5, the spiked halls: the Tiled map data/levels/5.tmj and its scene
data/scenes/5Game.scene.json.

    python3 tools/levels/make_level5.py

The level of the spike heads and boxes, left to right: a box pushed onto a plate that takes the
bars off a gate, a corridor under three spike blocks that slam down on whoever passes under them,
a climb over a pit under spiked weights that drop when the player comes near, a second box onto a
plate that stops a laser under a low ceiling, knights on the heights and in the last hall, a fire
trap on the run to the end zone. The player's numbers (make_level1.py): run 10 units/s; one jump 2.36 high, 5.2 long;
jump + air jump 4.7 high; the box 0.75 x 1.5.
"""
import random

from levelkit import write_json
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit
from levelmap import write_map as levelmap_write
from levelplace import Placer, backdrop_accent, object_by_id

W, H = 230, 40
OBJECT_LAYERS = ("Systems", "Actors", "Rooms", "Enemies", "Traps", "Pickups", "Progress", "Markers")
LEVEL = 5
MUSIC_LEVEL5 = "audio/music/level5.ogg"

FLOOR = 4
CEILING = 8     # the spike corridor's ceiling: 4 high, a jump (2.36) does not bump
HEIGHTS = 16    # the ledge over the climb

# Where things are; tools/levels/make_level5_run.py plays to these numbers.
BOX1, PLATE1, GATE = 24, 34, 40
CORRIDOR = (50, 80)
SPIKEHEADS = [58, 66, 74]            # in pockets of the corridor's ceiling, centres 9 up
CLIMB = [(88, 91, 7), (93, 96, 10), (98, 101, 13)]  # platforms over the pit x 86-103
DROPS = [(92, 12.5), (97, 15.5), (102, 18.5)]       # over the gaps: a jump straight up at a
                                                    # platform's right end draws each down
BOX2, PLATE2, LASER_LEVER = 108, 120, 124           # the beam lies 2.5 to 8.5 right of the lever
FINISH = 218


def build():
    lv = Level(W, H, OBJECT_LAYERS, tile_layers=("ground", "walls", "platforms", "backwall", "decor"))
    g, walls, plats = lv.ground, lv.walls, lv.platforms
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, 86, FLOOR)
    # The corridor's ceiling, 4 thick, with a pocket over each spike block.
    g.fill(CORRIDOR[0], CORRIDOR[1], CEILING, CEILING + 4)
    for x in SPIKEHEADS:
        g.clear(x - 1, x + 1, CEILING, CEILING + 2)
    # The climb: a pit under three platforms, each 3 up and 2 across from the last.
    lv.column(86, 103, 1)
    for x0, x1, top in CLIMB:
        plats.fill(x0, x1, top - 1, top)
    lv.column(103, 150, HEIGHTS)
    # The laser's low ceiling: no jump clears the beam.
    g.fill(126, 134, HEIGHTS + 2, HEIGHTS + 6)
    # Steps down to the last hall.
    for x0, top in ((150, 13), (153, 10), (156, 7)):
        lv.column(x0, x0 + 3, top)
    lv.column(159, W - 2, FLOOR)
    autotile_ground(g, random.Random(51))
    autotile_walls(walls, random.Random(52))
    autotile_platforms(plats)
    decorate(lv)
    return lv


def decorate(lv):
    rng = random.Random(57)
    d, back = lv.decor, lv.backwall
    standing = [TUFT, PEBBLES, BONES, MUSHROOM, CRYSTALS]
    for x in range(2, W - 2):
        top = lv.on_ground(x)
        if top >= H or top <= 2 or CORRIDOR[0] <= x < CORRIDOR[1]:
            continue
        if rng.random() < 0.2:
            d.cells[(x, top)] = rng.choice(standing)
    for x, y in ((6, FLOOR), (30, FLOOR), (47, FLOOR), (84, FLOOR), (106, HEIGHTS), (140, HEIGHTS),
                 (214, FLOOR)):
        d.cells[(x, y)] = SIGN
    # The halls' back walls: the gate's, the corridor, the last hall; bones and chains inside.
    back.fill(36, 50, FLOOR, 10, BACK_WALL)
    back.fill(CORRIDOR[0], CORRIDOR[1], FLOOR, CEILING, BACK_WALL)
    for x in range(CORRIDOR[0] + 2, CORRIDOR[1], 4):
        back.cells[(x, FLOOR + 2)] = BACK_TORCH if x % 8 == 0 else BACK_WINDOW
    back.fill(162, W - 2, FLOOR, 12, BACK_WALL)
    for x in range(164, W - 3, 6):
        back.cells[(x, 9)] = BACK_WINDOW
        back.cells[(x + 3, 6)] = BACK_TORCH
    for x, y in DROPS:
        for cy in range(int(y) + 2, int(y) + 5):
            d.cells[(x, cy)] = CHAIN
    for x, base in ((20, FLOOR), (44, FLOOR), (110, HEIGHTS), (146, HEIGHTS), (168, FLOOR), (208, FLOOR)):
        for i, tile in enumerate((PILLAR_BASE, PILLAR, PILLAR, PILLAR_TOP)):
            back.cells[(x, base + i)] = tile


def place_objects(lv):
    p = Placer(lv, LEVEL)
    place = p.place
    place("Systems", "CameraRig", "CameraRig", 4, FLOOR, lv.camera_bounds_props())
    place("Actors", "Players", "Players", 4, FLOOR)

    p.knight("Knight_3", 3, 140, 148, HEIGHTS)
    p.knight("Knight_4", 4, 172, 184, FLOOR)
    p.rooms({1: (4, FLOOR, False), 2: (85, FLOOR, True), 3: (136, HEIGHTS, True), 4: (164, FLOOR, True)},
            [(1, 84, FLOOR), (2, 134, HEIGHTS), (3, 162, FLOOR)])
    place("Pickups", "Heart_1", "HealthPickup", 82, FLOOR + 0.6)
    place("Pickups", "Heart_2", "HealthPickup", 160.5, FLOOR + 0.6)

    # A box, its plate and the gate the plate opens (the bars go while something rests on it).
    place("Traps", "Box_1", "enemies/Box", BOX1, FLOOR + 0.5)
    gate = place("Traps", "Gate", "traps/PlateGate", GATE, FLOOR)
    place("Traps", "Plate_1", "enemies/Plate", PLATE1, FLOOR,
          [prop("BaseBox.active", "object", gate), prop("BaseBox.laser", "bool", True)])

    for n, x in enumerate(SPIKEHEADS, start=1):
        place("Traps", f"Spikehead_{n}", "traps/Spikehead", x, CEILING + 1,
              [prop("Spikehead.VarsValues", "string", TUNING)])
    for n, (x, y) in enumerate(DROPS, start=1):
        place("Traps", f"SpikeHeadDrop_{n}", "traps/SpikeHeadDrop", x, y,
              [prop("SpikeHead2.VarsValues", "string", TUNING)])
    place("Traps", "DeathPit_1", "traps/DeathPit", 94.5, 1.5, [prop("BoxCollider2D.size", "string", prop_json([17, 1]))])

    # The second box stops the laser: its plate switches the beam off while pressed.
    place("Traps", "Box_2", "enemies/Box", BOX2, HEIGHTS + 0.5)
    place("Traps", "LaserLever", "traps/LaserLever", LASER_LEVER, HEIGHTS,
          [prop("Laser/Beam:EnemyDamage.VarsValues", "string", TUNING)])
    place("Traps", "Plate_2", "enemies/Plate", PLATE2, HEIGHTS,
          [prop("BaseBox.active", "string", "Level/Traps/LaserLever/Laser/Beam"), prop("BaseBox.laser", "bool", True)])
    # A fire trap on the run to the end: it lights a little after it is stepped on, too late for a
    # runner, not for one who stops on it.
    place("Traps", "Firetrap", "traps/Firetrap", 207, FLOOR)
    place_progress(p)


def place_progress(p):
    p.progress("Progress", "ChestCounter", "progress/ChestCounter", 4, FLOOR)
    p.progress("Progress", "EndZone", "progress/EndZone", FINISH, FLOOR)
    for kind, name, x, y in [
        (1, "Chest1_a", 9, FLOOR), (1, "Chest1_b", 83, FLOOR),
        (2, "Chest2_a", 45, FLOOR), (2, "Chest2_b", 94.5, 10), (2, "Chest2_c", 154.5, 10),
        (2, "Chest2_d", 166, FLOOR),
        (3, "Chest3_a", 105, HEIGHTS), (3, "Chest3_b", 137.5, HEIGHTS), (3, "Chest3_c", 188, FLOOR),
        (3, "Chest3_d", 196, FLOOR), (3, "Chest3_e", 204, FLOOR),
    ]:
        p.chest(kind, name, x, y)
    c = 0.6
    p.coins("Coin_start", [(6, FLOOR + c), (7, FLOOR + c), (14, FLOOR + c), (16, FLOOR + c)])
    p.coins("Coin_gate", [(30, FLOOR + c), (42, FLOOR + c), (47, FLOOR + c)])
    p.coins("Coin_corridor", [(54, FLOOR + c), (62, FLOOR + c), (70, FLOOR + c), (78, FLOOR + c)])
    p.coins("Coin_climb", [(89.5, 7 + c), (99.5, 13 + c), (106, HEIGHTS + c)])
    p.coins("Coin_heights", [(116, HEIGHTS + c), (122, HEIGHTS + 2), (129, HEIGHTS + c), (132, HEIGHTS + c)])
    p.coins("Coin_steps", [(151.5, 13 + c), (155.5, 10 + c), (157.5, 7 + c)])
    p.coins("Coin_hall", [(170, FLOOR + c), (180, FLOOR + c), (192, FLOOR + c), (200, FLOOR + c),
                          (210, FLOOR + c)])
    p.progress("Progress", "StarChest", "progress/StarChest", 212, FLOOR + 5.5)


def write_map(lv):
    levelmap_write(lv, [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Walls", lv.walls, [prop("physicsLayer", "string", "Wall")]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Platforms", lv.platforms, [prop("physicsLayer", "string", "Platform")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
    ], "levels/5.tmj", "make_level5.py")


# A cold stone air: the sky dimmed to violet, the hills grey.
ACCENT = ["#c0a8d8", "#a8a0c0", "#a8a8b8", "#c0c0c8"]


def write_scene():
    import make_scenes
    scene = make_scenes.level_scene("levels/5.tmj", music=MUSIC_LEVEL5, size=(W, H))
    write_json("scenes/5Game.scene.json", backdrop_accent(scene, ACCENT, sky_scale=4.5))


def main():
    lv = build()
    place_objects(lv)
    write_map(lv)
    write_scene()


if __name__ == "__main__":
    main()
