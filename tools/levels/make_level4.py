#!/usr/bin/env python3
"""Writes level 4, the windy heights: the Tiled map data/levels/4.tmj and its scene
data/scenes/4Game.scene.json.

    python3 tools/levels/make_level4.py

The level of the movement aids, left to right: trampolines over a pit, a fan shaft up a cliff, a
ride on a moving platform over lava, a liana swing over a chasm, a pair of portals through a wall,
vanishing platforms over lava, a knight on each ledge, and a trampoline to the last chest before
the end zone. The player's numbers (make_level1.py) decide every gap:

    run 10 units/s; one jump 2.36 high, 5.2 long; jump + air jump 4.7 high, 8.9 long;
    gravity 9.81 x 7 = 68.7 units/s^2; the player's box is 0.75 x 1.5 on its feet.
"""
import random

from levelkit import write_json
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit
from levelmap import write_map as levelmap_write
from levelplace import Placer, backdrop_accent

W, H = 250, 40
OBJECT_LAYERS = ("Systems", "Actors", "Rooms", "Enemies", "Traps", "Pickups", "Progress", "Markers")
LEVEL = 4
MUSIC_LEVEL4 = "audio/music/level4.ogg"

FLOOR = 4    # the lowland
HIGH = 13    # the cliff top, the ride and the liana ledges

# Where things are; tools/levels/make_level4_run.py plays to these numbers.
SECTIONS = {
    "start": 4,
    "pit": (20, 34),          # trampolines at 22 and 30 on pillars (top 2); a kill floor under them
    "fan": 42,                # blows up a column x 41-43, y 5-11, against the cliff at 43 (top 13)
    "ride": (56, 78),         # the platform rides from 58 to 76 over lava
    "door2": 80,
    "liana": (96, 108),       # the vine hangs from (101, 22) over a chasm of lava
    "portal": 115,            # through the wall x 118-122 to the portal at 130 below
    "door3": 134,
    "vanish": (150, 180),     # five vanishing platforms over lava
    "door4": 182,
    "finish": 242,
}
TRAMPOLINES = [(22, 2), (30, 2)]
PLATFORM_LEFT, PLATFORM_RIGHT = 58, 76
LIANA = (101, 22)
PORTAL_A, PORTAL_B = 115, 130
VANISHING = [153.5, 159.5, 165.5, 171.5, 177.5]
LAST_TRAMPOLINE = 222
REWARD_LEDGE = (224, 229, 10)


def build():
    lv = Level(W, H, OBJECT_LAYERS, tile_layers=("ground", "walls", "platforms", "backwall", "decor"))
    g, plats = lv.ground, lv.platforms
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)

    # ---- start and the trampoline pit: walked off the edge, the player drops 2 onto the first
    # trampoline, which throws it 4.2 up; 0.7 s later it comes down on the second, 7.5 on, and the
    # second throws it over the far bank.
    lv.column(2, 20, FLOOR)
    lv.column(20, 34, 1)
    for x, top in TRAMPOLINES:
        lv.column(x - 1, x + 1, top)
    # ---- the fan's room and the cliff: the fan at 42 lifts the player past the cliff's top
    # (its column ends at 11; the rise goes on to about 14.2), and a step right lands on it.
    lv.column(34, 43, FLOOR)
    lv.column(43, 56, HIGH)
    # ---- the ride: lava 11 under the ledges
    lv.column(56, 78, 1)
    lv.column(78, 96, HIGH)
    # ---- the liana chasm: 12 across, more than a jump and an air jump (8.9)
    lv.column(96, 108, 1)
    lv.column(108, 118, HIGH)
    # ---- the wall the portals pass, and the lowland beyond
    lv.column(118, 122, H)
    lv.column(122, 150, FLOOR)
    # ---- the vanishing platforms' lava
    lv.column(150, 180, 1)
    lv.column(180, W - 2, FLOOR)
    # The last chest's ledge over the last trampoline: a bounce (4.9 up) and an air jump (2.4).
    x0, x1, top = REWARD_LEDGE
    plats.fill(x0, x1, top - 1, top)

    autotile_ground(g, random.Random(41))
    autotile_platforms(plats)
    decorate(lv)
    return lv


def decorate(lv):
    rng = random.Random(47)
    d, back = lv.decor, lv.backwall
    standing = [TUFT, TALL_GRASS, FLOWERS, FERN, BUSH, EMBER_FLOWER]
    for x in range(2, W - 2):
        top = lv.on_ground(x)
        if top >= H or top <= 2:
            continue
        if rng.random() < 0.25:
            d.cells[(x, top)] = rng.choice(standing)
    for x, y in ((6, FLOOR), (36, FLOOR), (46, HIGH), (84, HIGH), (110, HIGH), (124, FLOOR), (146, FLOOR),
                 (238, FLOOR)):
        d.cells[(x, y)] = SIGN
    # Vines down the cliff faces and the wall, the liana's branch, and ruined pillars on the heights.
    for y in range(FLOOR, HIGH - 1):
        d.cells[(43, y)] = VINES
    for y in range(HIGH + 2, H - 2, 3):
        d.cells[(118, y)] = VINES
    for x in range(99, 104):
        d.cells[(x, LIANA[1])] = CHAIN
    for x, base in ((52, HIGH), (92, HIGH), (112, HIGH), (200, FLOOR), (234, FLOOR)):
        for i, tile in enumerate((PILLAR_BASE, PILLAR, PILLAR, PILLAR_TOP)):
            back.cells[(x, base + i)] = tile
    for x in range(124, 148, 6):
        back.cells[(x, FLOOR + 2)] = LANTERN


def place_objects(lv):
    p = Placer(lv, LEVEL)
    place = p.place
    place("Systems", "CameraRig", "CameraRig", SECTIONS["start"], FLOOR, lv.camera_bounds_props())
    place("Actors", "Players", "Players", SECTIONS["start"], FLOOR)

    p.knight("Knight_2", 2, 86, 94, HIGH)
    p.knight("Knight_3", 3, 140, 147, FLOOR)
    p.knight("Knight_4", 4, 192, 204, FLOOR)
    p.rooms({1: (SECTIONS["start"], FLOOR, False), 2: (82, HIGH, True), 3: (136, FLOOR, True),
             4: (184, FLOOR, True)},
            [(1, SECTIONS["door2"], HIGH), (2, SECTIONS["door3"], FLOOR), (3, SECTIONS["door4"], FLOOR)])
    place("Pickups", "Heart_1", "HealthPickup", 126, FLOOR + 0.6)
    place("Pickups", "Heart_2", "HealthPickup", 188, FLOOR + 0.6)

    place_aids(p)
    place_progress(p)


def place_aids(p):
    place = p.place
    for n, (x, top) in enumerate(TRAMPOLINES, start=1):
        place("Traps", f"Trampoline_{n}", "traps/Trampoline", x, top)
    place("Traps", "DeathPit_1", "traps/DeathPit", 27, 1.5, [prop("BoxCollider2D.size", "string", prop_json([14, 1]))])

    # Turned -90 in Tiled (90 in the world), the fan's +x is up.
    fan = place("Traps", "Fan", "traps/Fan", SECTIONS["fan"], FLOOR + 0.5)
    lv_obj(p.lv, fan)["rotation"] = -90

    right = p.marker("Ride_Right", PLATFORM_RIGHT, HIGH)
    left = p.marker("Ride_Left", PLATFORM_LEFT, HIGH)
    # The deck's top (0.35 over the instance) level with the ledges.
    place("Traps", "MovingPlatform", "traps/MovingPlatform", PLATFORM_LEFT, HIGH - 0.35, [
        prop("movingPlatform.startPoint", "object", right), prop("movingPlatform.endPoint", "object", left)])
    lava(p, "Lava_ride", 56, 78)

    place("Traps", "Liana", "traps/Liana", *LIANA)
    lava(p, "Lava_chasm", 96, 108)

    place("Traps", "Portal", "traps/Portal", PORTAL_A, HIGH + 1.25,
          [prop("Portal.portalDestination", "string", "Level/Traps/PortalB/Exit")])
    place("Traps", "PortalB", "traps/PortalB", PORTAL_B, FLOOR + 1.25,
          [prop("Portal.portalDestination", "string", "Level/Traps/Portal/Exit")])

    for n, x in enumerate(VANISHING, start=1):
        place("Traps", f"Vanishing_{n}", "traps/VanishingPlatform", x, FLOOR)
    lava(p, "Lava_vanish", 150, 180)

    place("Traps", "Trampoline_3", "traps/Trampoline", LAST_TRAMPOLINE, FLOOR)


def lava(p, prefix, x0, x1):
    """Lava pieces (4 wide) from bank to bank, their surface a little under 2, and a kill floor."""
    for i, x in enumerate(range(x0 + 2, x1, 4), start=1):
        p.place("Traps", f"{prefix}_{i}", "traps/Lava", x, 1.5)
    p.place("Traps", f"{prefix}_Pit", "traps/DeathPit", (x0 + x1) / 2, 1.5,
            [prop("BoxCollider2D.size", "string", prop_json([x1 - x0, 1]))])


def lv_obj(lv, object_id):
    return next(o for layer in lv.objects.values() for o in layer if o["id"] == object_id)


def place_progress(p):
    p.progress("Progress", "ChestCounter", "progress/ChestCounter", SECTIONS["start"], FLOOR)
    p.progress("Progress", "EndZone", "progress/EndZone", SECTIONS["finish"], FLOOR)
    # Eleven chests: 2 wooden, 4 silver, 5 gold.
    for kind, name, x, y in [
        (1, "Chest1_a", 10, FLOOR), (1, "Chest1_b", 138, FLOOR),
        (2, "Chest2_a", 37, FLOOR), (2, "Chest2_b", 50, HIGH), (2, "Chest2_c", 111, HIGH),
        (2, "Chest2_d", 208, FLOOR),
        (3, "Chest3_a", 90, HIGH), (3, "Chest3_b", 132.5, FLOOR), (3, "Chest3_c", 184.5, FLOOR),
        (3, "Chest3_d", 214, FLOOR),
        (3, "Chest3_e", 227, REWARD_LEDGE[2]),      # over the last trampoline
    ]:
        p.chest(kind, name, x, y)
    c = 0.6
    p.coins("Coin_start", [(6, FLOOR + c), (7, FLOOR + c), (8, FLOOR + c), (14, FLOOR + c), (16, FLOOR + c)])
    p.coins("Coin_pit", [(22.3, 6.5), (26, 7.5), (30.2, 6.5), (33.5, 6.5)])
    p.coins("Coin_shaft", [(42, 7), (42, 9), (42, 11)])
    p.coins("Coin_cliff", [(47, HIGH + c), (53, HIGH + c)])
    p.coins("Coin_ride", [(62, HIGH + 1.2), (67, HIGH + 1.2), (72, HIGH + 1.2)])
    p.coins("Coin_ledge", [(84, HIGH + c), (93, HIGH + c)])
    p.coins("Coin_liana", [(99, 18), (103.5, 16.5)])
    p.coins("Coin_portal", [(124, FLOOR + c), (127, FLOOR + c), (144, FLOOR + c)])
    p.coins("Coin_vanish", [(156.5, 6.5), (162.5, 6.5), (168.5, 6.5), (174.5, 6.5)])
    p.coins("Coin_end", [(196, FLOOR + c), (206, FLOOR + c), (212, FLOOR + c), (218, FLOOR + c),
                         (225.5, 10.6), (228, 10.6)])
    # The star chest floats over the run to the end zone: a jump under it brings its coins down.
    p.progress("Progress", "StarChest", "progress/StarChest", 236, FLOOR + 5.5)


def write_map(lv):
    levelmap_write(lv, [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Platforms", lv.platforms, [prop("physicsLayer", "string", "Platform")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
    ], "levels/4.tmj", "make_level4.py")


# A cool, windy air: the sky washed towards teal, the hills bluer.
ACCENT = ["#b8e0e8", "#a8c8e0", "#b8d0d8", "#d0e0d8"]


def write_scene():
    import make_scenes
    scene = make_scenes.level_scene("levels/4.tmj", music=MUSIC_LEVEL4, size=(W, H))
    write_json("scenes/4Game.scene.json", backdrop_accent(scene, ACCENT, sky_scale=4.5))


def main():
    lv = build()
    place_objects(lv)
    write_map(lv)
    write_scene()


if __name__ == "__main__":
    main()
