#!/usr/bin/env python3
"""First draft of level 2, the keep's outer works: the Tiled map data/levels/2.tmj.

The map is the level's source: designers edit it in Tiled (docs/making_a_level.md), and its
line in data/levels/level_list.json gives its page, music and backdrop. This script drew the
first draft; it leaves an existing map alone unless run with --overwrite, which starts the
level over from the script and throws away what was done in Tiled.

    python3 tools/levels/make_level2.py --overwrite

Level 1 taught the moves; this one asks for them under pressure. Left to right: a lava moat,
a barbican with fire traps and a pressure plate, knights and archers, an arrow corridor, a shaft
of saws climbed on ledges, the rampart with death pits, a laser gate, a lever-made bridge, a
secret in a tower that holds the key, and the locked gate of the inner ward with the end zone.
The player's numbers (from make_level1.py) decide every gap:

    run 10 units/s; one jump 2.36 high, 5.2 long; jump + air jump 4.7 high, 8.9 long;
    dash 4.8; the player's box is 0.75 x 1.5, so a gap of g needs g - 0.75 units of flight.
"""
import random

from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit
from levelmap import write_map as levelmap_write
from make_prefabs_progress import level_properties

W, H = 360, 40
OBJECT_LAYERS = ("Systems", "Actors", "Rooms", "Enemies", "Traps", "Pickups", "Progress", "Markers")
LEVEL = 2

FLOOR = 4       # the barbican's floor
RAMPART = 24    # the rampart walk
WARD = 16       # the inner ward

# Where the sections are (x of each); tools/levels/make_level2_run.py plays to these numbers.
SECTIONS = {
    "start": 4,
    "moat": 36,          # lava x 36-44; a step at 32-36 (top 6) and a chest ledge over the lava
    "door1": 56,
    "checkpoint1": 60,
    "plate": 67,         # fires the trap at 73, six units ahead
    "firetraps": 73,     # traps at 73, 79, 85
    "barbican": 100,     # a knight and an archer on the floor, a ledge over them
    "corridor": 126,     # x 126-150 under a low ceiling; arrows from the shaft's far wall
    "shaft": 150,        # x 150-158, ledges up to the rampart; saws in the middle lane (x 153-155)
    "door2": 160,
    "checkpoint2": 164,
    "pit1": 172,         # x 172-177
    "laser": 202,        # the lever; its beam (x 204.5-210.5) lies along the floor of the gate x 204-211
    "bridge": 228,       # x 228-236; the lever (226) brings a platform over it, up to the ledge at 29
    "secret": 252,       # the tower's hidden chamber x 252-259, the key inside
    "door3": 265,
    "pit2": 304,         # x 304-309, a chest ledge over it
    "gate": 322,         # the locked door
    "finish": 352,
}

# Ledges of the saw shaft: (x0, x1, top). Left and right alternate three units apart in height.
# The first is an air jump up from the lane (x 153-155) and a step left, over the high arrows' line.
# The last, the chest's (top 26), is a detour up from the one at 23; a jump off it to the right
# lands on the rampart.
SHAFT_LEDGES = [(150, 153, 8), (155, 158, 11), (150, 153, 14), (155, 158, 17), (150, 153, 20),
                (155, 158, 23), (150, 153, 26)]


def build():
    lv = Level(W, H, OBJECT_LAYERS, tile_layers=("ground", "walls", "platforms", "backwall", "decor", "hidden"))
    g, walls, plats = lv.ground, lv.walls, lv.platforms

    lv.column(0, 2, H)
    lv.column(W - 2, W, H)

    # ---- gate field and moat. The step (top 6) launches the player over the 8-unit moat with a
    # jump and an air jump (8.9 long, plus the fall of 2), or up to the ledge over the lava
    # (3 up, 2 across). Fallen in, the banks are 3 up: an air jump gets out.
    lv.column(2, 36, FLOOR)
    lv.column(32, 36, 6)
    lv.column(36, 44, 1)
    plats.fill(38, 41, 8, 9)
    lv.column(44, 126, FLOOR)

    # ---- barbican: a chest ledge over the knight, reached with an air jump (8.7 > 8)
    plats.fill(106, 109, 7, 8)

    # ---- arrow corridor: a ceiling at 9 (5 high: a jump clears an arrow, an air jump bumps)
    lv.column(126, 150, FLOOR)
    g.fill(126, 148, 9, RAMPART)
    walls.fill(148, 150, 9, 30)          # the shaft's left face, stone to cling to
    g.fill(148, 150, 30, 31)
    lv.column(150, 158, FLOOR)
    for x0, x1, top in SHAFT_LEDGES:
        plats.fill(x0, x1, top - 1, top)
    walls.fill(158, 159, FLOOR, RAMPART - 1)  # the far face, where the arrow traps sit
    g.fill(158, 159, RAMPART - 1, RAMPART)
    g.fill(158, 159, 0, FLOOR)

    # ---- rampart: the keep's wall, solid down to the bottom but for its pits
    lv.column(159, 264, RAMPART)
    g.clear(172, 177, 10, RAMPART)       # pit 1: 5 wide, one jump (5.2 > 4.25)
    # The gatehouse: a gate 2 high (the player is 1.5), so its floor's laser cannot be jumped.
    g.fill(204, 211, RAMPART + 2, H)
    # The bridge: a gap, then a ledge 5 up (an air jump rises 4.7); the lever's platform, 2.75 up
    # over the gap's near side, is the step between.
    g.clear(228, 236, 10, RAMPART)
    lv.column(236, 246, 29)
    # The tower (top 28: an air jump up); its left part is a chamber behind a wall that is drawn
    # but does not collide.
    g.fill(252, 262, 27, 28)
    g.fill(259, 262, RAMPART, 27)
    # Drawn as the tower's own face and fill, so only the light tells of it.
    lv.hidden.fill(252, 253, RAMPART, 27, LEFT)
    lv.hidden.fill(253, 259, RAMPART, 27, FILL)

    # ---- inner ward: down two steps to the ward, pit 2, the locked gate under a wall
    lv.column(264, 272, RAMPART)
    lv.column(272, 276, 20)
    lv.column(276, W - 2, WARD)
    g.clear(304, 309, 6, WARD)           # pit 2: 5 wide
    plats.fill(306, 308, 19, 20)         # the chest ledge over it: an air jump up from the edge
    g.fill(318, 326, 19, H)              # the wall over the gate

    autotile_ground(g, random.Random(21))
    autotile_walls(walls, random.Random(22))
    autotile_platforms(plats)
    decorate(lv)
    return lv


def decorate(lv):
    rng = random.Random(27)
    d, back = lv.decor, lv.backwall
    standing = [TUFT, TALL_GRASS, PEBBLES, BONES, FERN, MUSHROOM]
    for x in range(2, W - 2):
        top = lv.on_ground(x)
        if top >= H or top <= 1 or lv.walls.solid(x, top) or lv.hidden.solid(x, top):
            continue
        if 126 <= x < 159 or 199 <= x < 213 or 318 <= x < 326:
            continue  # indoors
        if rng.random() < 0.22:
            d.cells[(x, top)] = rng.choice(standing)
    for x, y in ((6, FLOOR), (62, FLOOR), (166, RAMPART), (224, RAMPART), (268, RAMPART), (316, WARD),
                 (348, WARD)):
        d.cells[(x, y)] = SIGN
    # The barbican's back wall, the corridor and shaft indoors, the ward's keep behind the gate.
    back.fill(58, 126, FLOOR, 12, BACK_WALL)
    for x in range(62, 124, 6):
        back.cells[(x, 9)] = BACK_WINDOW
        back.cells[(x + 3, 6)] = BACK_TORCH
    back.fill(126, 150, FLOOR, 9, BACK_WALL)
    back.fill(150, 158, FLOOR, 30, BACK_WALL)
    for y in range(8, 28, 5):
        back.cells[(154, y)] = BACK_TORCH
    back.fill(326, W - 2, WARD, 30, BACK_WALL)
    for x in range(328, W - 3, 5):
        back.cells[(x, 22)] = BACK_WINDOW
        back.cells[(x + 2, 19)] = BACK_TORCH
    for x, base in ((54, FLOOR), (58, FLOOR), (161, RAMPART), (263, RAMPART), (267, RAMPART), (350, WARD),
                    (354, WARD)):
        for i, tile in enumerate((PILLAR_BASE, PILLAR, PILLAR, PILLAR_TOP)):
            back.cells[(x, base + i)] = tile
    for x in range(130, 148, 4):
        d.cells[(x, 8)] = CHAIN
    for x in (203, 211):
        d.cells[(x, 25)] = WALL_TORCH
    d.cells[(320, 18)] = WALL_TORCH
    d.cells[(324, 18)] = WALL_TORCH


# ---------------------------------------------------------------- objects

COUNTER = "Level/Progress/ChestCounter"


def lv_object(lv, object_id):
    return next(o for layer in lv.objects.values() for o in layer if o["id"] == object_id)


class Placer:
    """Places the level's objects with the overrides each prefab asks of a level."""

    def __init__(self, lv):
        self.lv = lv
        self.room_enemies = {1: [], 2: [], 3: [], 4: []}

    def place(self, *args, **kw):
        return self.lv.place(*args, **kw)

    def marker(self, name, x, y):
        return self.place("Markers", name, "", x, y)

    # ---- enemies: each walks between two markers; all but the first room's start switched off
    def enemy(self, kind, name, room, left, right, y, body_props=()):
        l_id, r_id = self.marker(f"{name}_Left", left, y), self.marker(f"{name}_Right", right, y)
        props = [prop("EnemyPatrol.leftEdge", "object", l_id), prop("EnemyPatrol.rightEdge", "object", r_id),
                 prop("Body:Health.VarsValues", "string", TUNING),
                 prop("Body/Hurtbox:EnemyDamage.VarsValues", "string", TUNING)] + list(body_props)
        if room != 1:
            props.append(prop("active", "bool", False))
        self.place("Enemies", name, f"enemies/{kind}", (left + right) / 2, y, props)
        self.room_enemies[room].append(f"Level/Enemies/{name}")

    def knight(self, name, room, left, right, y):
        self.enemy("Knight", name, room, left, right, y, [prop("Body:MeleeEnemy.VarsValues", "string", TUNING)])

    def archer(self, name, room, left, right, y):
        self.enemy("Archer", name, room, left, right, y)

    # ---- progress
    def progress(self, layer, name, prefab, x, y):
        return self.place(layer, name, prefab, x, y, level_properties(prefab, COUNTER, LEVEL))

    def coin(self, name, x, y):
        self.progress("Pickups", name, "progress/Coin", x, y)

    def coins(self, prefix, spots):
        for i, (x, y) in enumerate(spots, start=1):
            self.coin(f"{prefix}_{i}", x, y)

    def chest(self, kind, name, x, y):
        self.progress("Progress", name, f"progress/Chest{kind}", x, y)


def place_objects(lv):
    p = Placer(lv)
    place = p.place
    place("Systems", "CameraRig", "CameraRig", SECTIONS["start"], FLOOR, lv.camera_bounds_props())
    place("Actors", "Players", "Players", SECTIONS["start"], FLOOR)

    # ---- enemies
    p.knight("Knight_1", 1, 16, 28, FLOOR)
    p.knight("Knight_2", 2, 98, 110, FLOOR)
    p.archer("Archer_2", 2, 114, 123, FLOOR)
    p.knight("Knight_3", 3, 180, 193, RAMPART)
    p.archer("Archer_3", 3, 214, 224, RAMPART)
    p.knight("Knight_4", 4, 280, 291, WARD)
    p.archer("Archer_4", 4, 294, 302, WARD)

    place_rooms(p)
    place_traps(p)
    place_progress(p)


def place_rooms(p):
    rooms = {}
    spots = {1: (SECTIONS["start"], FLOOR, False), 2: (SECTIONS["checkpoint1"], FLOOR, True),
             3: (SECTIONS["checkpoint2"], RAMPART, True), 4: (270, RAMPART, False)}
    for n, (x, y, has_checkpoint) in spots.items():
        props = [prop("Room.enemies", "string", prop_json(p.room_enemies[n]))]
        if has_checkpoint:
            props += [prop("Checkpoint:active", "bool", True)] + p.lv.checkpoint_props(x, y)
        rooms[n] = p.place("Rooms", f"Room_{n}", "Room", x, y, props)
    for n, key, y in ((1, "door1", FLOOR), (2, "door2", RAMPART), (3, "door3", RAMPART)):
        p.place("Rooms", f"Door_{n}", "Door", SECTIONS[key], y, [
            prop("Door.previousRoom", "object", rooms[n]), prop("Door.nextRoom", "object", rooms[n + 1]),
            prop("Door.cam", "string", MAIN_CAMERA)])
    for n, (x, y) in enumerate([(63, FLOOR + 0.6), (124, FLOOR + 0.6), (167, RAMPART + 0.6),
                                (278, WARD + 0.6)], start=1):
        p.place("Pickups", f"Heart_{n}", "HealthPickup", x, y)


def place_traps(p):
    place = p.place
    # Lava fills the moat from bank to bank; its surface is a little under the banks' tops.
    for n, x in enumerate((38, 42), start=1):
        place("Traps", f"Lava_{n}", "traps/Lava", x, 1.5)

    # Fire traps: each lights on its own a little after it is stepped on, too late for a runner;
    # the plate lights the first one as the player arrives there.
    for n, x in enumerate((73, 79, 85), start=1):
        place("Traps", f"Firetrap_{n}", "traps/Firetrap", x, FLOOR)
    place("Traps", "Plate", "traps/FiretrapPlate", SECTIONS["plate"], FLOOR,
          [prop("Firetrap2.parent", "string", "Level/Traps/Firetrap_1")])

    # Arrow traps in the shaft's far face shoot down the corridor at a jumpable height; the two
    # periods differ so the gaps between arrows vary.
    # Turned half round to shoot left, the fire point (0.7 right, 0.5 up) comes 0.5 under the trap.
    # The low arrows (0.5 up) ask for a short hop, the jump cut of level 1 (a tap rises 1.0, the
    # head to 6.5): the high ones (2.8 up, 6.675-6.925) pass over it, and over a player on the
    # ground, but meet a full jump (the head reaches 7.9).
    # Their flight is cut to 3.2 s (32 units), so they die out at the corridor's mouth (x 125).
    arrows = [prop(f"Arrows/Arrow_{i}:EnemyProjectile.{field}", kind, value) for i in range(4)
              for field, kind, value in (("VarsValues", "string", TUNING), ("resetTime", "float", 3.2))]
    for n, (y, period) in enumerate(((FLOOR + 1, 1.3), (FLOOR + 3.3, 2.1)), start=1):
        trap = place("Traps", f"ArrowTrap_{n}", "traps/ArrowTrap", 157.5, y,
                     [prop("ArrowTrap.attackCooldown", "float", period)] + arrows)
        lv_object(p.lv, trap)["rotation"] = 180

    # Saws travel up and down the shaft's middle lane, each across the crossings of three ledges.
    # The lowest saw turns (its box at 10.2) just over the head of an air jump from the floor
    # (9.9), so the climb from the lane onto the first ledge is the arrows' business only.
    # Each turns far enough past every crossing it guards that a crossing has a moment.
    for n, (y, distance, speed) in enumerate(((14.5, 3.5, 3.0), (22, 4.0, 3.0)), start=1):
        place("Traps", f"Saw_{n}", "traps/Saw", 154, y, [
            prop("SawHorizontal.movementDistance", "float", distance),
            prop("SawHorizontal.speed", "float", speed)])

    # Death pits at the bottom of the gaps.
    for name, x0, x1, bottom in (("DeathPit_1", 172, 177, 10), ("DeathPit_2", 228, 236, 10),
                                 ("DeathPit_3", 304, 309, 6)):
        place("Traps", name, "traps/DeathPit", (x0 + x1) / 2, bottom + 0.5,
              [prop("BoxCollider2D.size", "string", prop_json([x1 - x0, 1.0]))])

    # The laser gate: the beam (2.5 to 8.5 right of the lever, 0.75 up) runs along the gate's floor.
    place("Traps", "LaserLever", "traps/LaserLever", SECTIONS["laser"], RAMPART,
          [prop("Laser/Beam:EnemyDamage.VarsValues", "string", TUNING)])

    # The bridge: the lever's platform appears 4 right and 2.5 up of it, over the gap's near side.
    place("Traps", "PlatformLever", "traps/PlatformLever", 226, RAMPART)

    # The secret: walking into the tower's drawn wall fades it; the key lies inside.
    # Its light, at the trigger's middle, glows on the wall where the chamber opens.
    place("Traps", "HiddenZone", "traps/HiddenZone", 254, RAMPART, [prop("HiddenZone.wall", "string", "Level/Hidden")])
    place("Traps", "Key", "traps/Key", 257.5, RAMPART + 0.7)
    place("Traps", "LockedDoor", "traps/LockedDoor", SECTIONS["gate"], WARD,
          [prop("openDoor.key", "string", "Level/Traps/Key")])


def place_progress(p):
    p.progress("Progress", "ChestCounter", "progress/ChestCounter", SECTIONS["start"], FLOOR)
    p.progress("Progress", "EndZone", "progress/EndZone", SECTIONS["finish"], WARD)

    # Eleven chests: 2 wooden, 4 silver, 5 gold.
    for kind, name, x, y in [
        (1, "Chest1_a", 10, FLOOR), (1, "Chest1_b", 93, FLOOR),
        (2, "Chest2_a", 39.5, 9), (2, "Chest2_b", 107.5, 8), (2, "Chest2_c", 196, RAMPART),
        (2, "Chest2_d", 254.5, RAMPART),                 # in the secret
        (3, "Chest3_a", 151.5, 26),                      # the shaft's top ledge, over the top saw
        (3, "Chest3_b", 248, RAMPART), (3, "Chest3_c", 313, WARD),
        (3, "Chest3_d", 340, WARD),
        (3, "Chest3_e", 307, 20),                        # the ledge over pit 2
    ]:
        p.chest(kind, name, x, y)

    c = 0.6  # a coin's height over the ground it floats above
    p.coins("Coin_field", [(6, FLOOR + c), (7, FLOOR + c), (8, FLOOR + c)])
    p.coins("Coin_moat", [(37, 9.5), (42, 9.5), (46, FLOOR + 2)])
    p.coins("Coin_hall", [(76, FLOOR + 1), (82, FLOOR + 1), (89, FLOOR + c)])
    p.coins("Coin_ledge", [(106.3, 8 + c), (108.7, 8 + c)])
    p.coins("Coin_corridor", [(130, FLOOR + 1), (136, FLOOR + 1), (142, FLOOR + 1)])
    p.coins("Coin_shaft", [(156.5, 11 + c), (151.5, 14 + c), (156.5, 17 + c), (151.5, 20 + c)])
    p.coins("Coin_pit1", [(173, RAMPART + 2), (174.5, RAMPART + 2.6), (176, RAMPART + 2)])
    p.coins("Coin_gate", [(200, RAMPART + c), (213, RAMPART + c), (214, RAMPART + c)])
    p.coins("Coin_bridge", [(233, 29.5), (238, 29 + c), (242, 29 + c)])
    p.coins("Coin_secret", [(253.5, RAMPART + 2), (256.5, RAMPART + 2), (258.5, RAMPART + 2)])
    p.coins("Coin_ward", [(274, 20 + c), (284, WARD + c), (298, WARD + c), (307, 20 + 1.8)])
    p.coins("Coin_inner", [(330, WARD + c), (346, WARD + c), (348, WARD + c)])
    # A star chest high over the inner ward: it drifts to a player who jumps near it; one coin of
    # it counts, the rest go with it.
    p.progress("Progress", "StarChest", "progress/StarChest", 336, WARD + 5.5)


# ---------------------------------------------------------------- writing

def write_map(lv):
    levelmap_write(lv, [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Walls", lv.walls, [prop("physicsLayer", "string", "Wall")]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Platforms", lv.platforms, [prop("physicsLayer", "string", "Platform")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
        # Drawn over the player (10) and under the secret's light (12), without colliders.
        ("Hidden", lv.hidden, [prop("sortingOrder", "int", 11)]),
    ], "levels/2.tmj", "make_level2.py")




def main():
    lv = build()
    place_objects(lv)
    write_map(lv)


if __name__ == "__main__":
    main()
