#!/usr/bin/env python3
"""Writes level 1: the Tiled map data/levels/1.tmj and its scene data/scenes/1Game.scene.json.

    python3 tools/levels/make_level1.py

The level is drawn on a grid of world cells (1 cell = 1 unit = one 16-pixel tile, y up) and
turned into Tiled's rows (y down) only when written. It teaches one move per section, left to
right; the numbers that decide whether a gap or a wall can be passed come from the player's
tuning and are worked out in the comments of each section:

    run speed 10 units/s, jump speed 18, gravity 9.81 x 7 = 68.7 units/s^2
    one jump:  2.36 units high, 0.52 s in the air, 5.2 units long at a run
    jump + air jump at its top: 4.7 units high, 0.9 s, 8.9 units long
    dash: 4.8 units in 0.2 s with no fall (direction released), then the ledge grace still holds
    the player's box is 0.75 wide, so a gap of g needs g - 0.75 units of flight from edge to edge

Besides the moves it holds what a level is finished and scored by: 2 wooden, 4 silver and 5 gold
chests (the 11 the star rating divides by), coins, a star chest, a secret behind a wall that fades,
a kill pit before the first checkpoint, and at the end, past a third checkpoint, a gate that shows
each danger of the later levels once (a saw in a pit, a fire trap, a knight, an archer) before the
end zone.
"""
import random

from levelkit import write_json
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit
from levelmap import write_map as levelmap_write

W, H = 380, 40
# New layers go last, so the objects placed before keep their order and ids.
OBJECT_LAYERS = ("Systems", "Actors", "Rooms", "Enemies", "Pickups", "Balloons", "Markers", "Traps", "Progress",
                 "Signs")
LEVEL = 1
COUNTER = "Level/Progress/ChestCounter"

# ---------------------------------------------------------------- layout

FLOOR = 4  # surface of the lowest ground


# Where the teaching sections are, for the scenario tests and for whoever moves them.
SECTIONS = {
    "start": 4,          # spawn and a first run
    "ledge": 38,         # ledge grace: a 6-unit gap between two ledges at height 8
    "airjump": 62,       # air jumps: a 4-unit step, then an 8-unit gap at height 12
    "pit": 75,           # a 3-unit gap at 12 over a kill floor: one plain jump clears it
    "door1": 88,
    "checkpoint1": 91,
    "arena": 98,         # two slugs and a heart
    "chimney": 128,      # wall cling and wall jumps: a 3-unit shaft up to height 13
    "door2": 140,
    "jumpcut": 148,      # low ceiling over small blocks
    "dash": 176,         # a 12-unit gap at height 13; a wall to dash into beyond it
    "dashwall": 196,
    "checkpoint2": 204,
    "secret": 234,       # x 234-240 at the foot of room 3's plateau, behind a wall that fades
    "door3": 238,
    "balloons": 252,     # three target balloons; their steps lead up a 9-unit cliff
    "cliff": 270,
    "door4": 300,
    "checkpoint3": 304,
    "saw": 310,          # x 310-313: a saw rising and falling in a pit over a kill floor
    "firetrap": 318,
    "knight": 326,       # patrols x 326-334
    "archer": 350,       # patrols x 350-356
    "finish": 372,       # the end zone
}
GATE_FLOOR = 13
ARCHER_PERIOD = 3.5  # seconds between the archer's shots
KILL_FLOOR = 7       # the kill floors' ground; each kill box stands on it, 1 unit high
PIT = (75, 78)       # the first kill pit's gap, x from-to
SAW_PIT = (310, 313)
SECRET = (234, 240, FLOOR, FLOOR + 3)  # x0, x1, y0, y1 of the hidden chamber


def build():
    lv = Level(W, H, OBJECT_LAYERS, tile_layers=("ground", "walls", "platforms", "steps", "backwall", "decor",
                                                  "hidden"))
    g, walls, plats = lv.ground, lv.walls, lv.platforms

    # Bounds: a wall of ground at each end.
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)

    # ---- start: flat run, two small steps up and down
    lv.column(2, 26, FLOOR)
    lv.column(9, 11, FLOOR + 1)
    lv.column(11, 13, FLOOR + 2)
    lv.column(13, 15, FLOOR + 1)

    # ---- ledge grace: stairs up to a ledge at 8, a 6-unit gap, the far ledge at 8. From the edge a
    # jump covers 5.2 - 0.75 (box) and falls short; jumping in the grace after running off, the
    # player starts 0.1 s later and still rises at full speed, landing about 6.0 on.
    for i, x in enumerate(range(26, 30)):
        lv.column(x, x + 1, FLOOR + 1 + i)
    lv.column(30, 38, 8)
    lv.column(38, 44, FLOOR)          # the pit: 4 down
    # A step under the far ledge: the air jump is taught only later, so two plain jumps (2 up, then 2
    # more; one jump rises 2.36) climb out of the pit.
    lv.column(42, 44, FLOOR + 2)
    lv.column(44, 54, 8)

    # ---- air jumps: a 4-unit step (one jump reaches 2.36, two 4.7), then an 8-unit gap at 12
    # (one jump flies 5.2, two 8.9; the gap needs 7.25). The pit below is 4 deep, to climb out of.
    lv.column(54, 62, 12)
    lv.column(62, 70, 8)
    # ---- the kill pit: 3 units across (one jump flies 5.2), 4 deep to the kill floor. Landing from
    # the air jump at about 70.5 leaves room to run up; a jump made at once lands in it.
    lv.column(70, PIT[0], 12)
    lv.column(PIT[0], PIT[1], KILL_FLOOR)
    lv.column(PIT[1], 82, 12)
    lv.column(82, 136, FLOOR)         # drop into the arena

    # ---- arena (room 2): flat floor, checkpoint 1, two slugs, a heart
    # ---- chimney: a stone wall the player walks under, and the plateau's stone face 3 units on.
    walls.fill(126, 128, 7, 21)       # hanging wall: bottom at 7, the player (1.5 tall) walks under it
    g.fill(126, 128, 21, 22)          # its cap
    walls.fill(131, 132, FLOOR, 12)   # the plateau's face, up to just under its grass
    lv.column(132, 176, 13)
    g.fill(131, 132, 12, 13)          # the face's grass cap, so the top is ground
    g.fill(131, 132, 0, FLOOR)

    # ---- jump cut: a low ceiling (bottom at 16) over 1-unit blocks; a full jump bumps the head
    g.fill(146, 170, 16, 19)
    for x in (151, 157, 163):
        lv.column(x, x + 2, 14)

    # ---- dash: a 12-unit gap at 13 needs 11.25 of flight: a dash off the edge (4.8 without falling)
    # followed by a grace jump and an air jump (8.9); jumping alone reaches 8.9 plus a little grace.
    lv.column(176, 188, FLOOR)        # the pit floor
    for i, (x, top) in enumerate([(177, 6), (180, 8), (177, 10), (180, 12)]):
        plats.fill(x, x + 2, top - 1, top)   # platforms back up the pit's left side
    walls.fill(188, 189, FLOOR, 12)   # the far side's stone face: cling and climb out that way too
    g.fill(188, 189, 12, 13)
    g.fill(188, 189, 0, FLOOR)
    lv.column(189, 240, 13)
    walls.fill(196, 197, 13, 15)      # a stone wall to dash into, 3 high with its cap
    g.fill(196, 197, 15, 16)

    # ---- room 3: checkpoint 2, two slugs, a heart; then down to the balloon floor
    lv.column(240, 270, FLOOR)

    # ---- balloons: a 9-unit cliff of ground (no wall to cling to; 4.7 is the best jump) with steps
    # that appear once the three target balloons are burst.
    lv.column(270, SAW_PIT[0], GATE_FLOOR)
    for x, top in [(258, 6), (261, 8), (264, 10), (267, 12)]:
        lv.steps.fill(x, x + 2, top - 1, top)

    # ---- the gate (room 5): past checkpoint 3, a 3-unit pit with a saw in it, then the flat walk
    # of the fire trap, the knight and the archer to the end zone.
    lv.column(SAW_PIT[0], SAW_PIT[1], KILL_FLOOR)
    lv.column(SAW_PIT[1], W - 2, GATE_FLOOR)

    autotile_ground(g, random.Random(1))
    carve_secret(lv)
    autotile_walls(walls, random.Random(2))
    autotile_platforms(plats)
    autotile_platforms(lv.steps)
    decorate(lv)
    place_objects(lv)
    return lv


def carve_secret(lv):
    """Hollows the chamber out of the ground after autotiling: its cells move, as drawn, to the
    hidden layer (no colliders), which covers the chamber until the player walks in."""
    x0, x1, y0, y1 = SECRET
    g = lv.ground
    for x in range(x0, x1):
        for y in range(y0, y1):
            lv.hidden.cells[(x, y)] = g.cells.pop((x, y))
        g.cells[(x, y0 - 1)] = GRASS_T
        g.cells[(x, y1)] = BOTTOM
    g.cells[(x1 - 1, y1)] = BOTTOM_R
    lv.backwall.fill(x0, x1, y0, y1, BACK_WALL)
    lv.backwall.cells[(x0 + 1, y0 + 1)] = BACK_TORCH


def decorate(lv):
    rng = random.Random(7)
    d, back = lv.decor, lv.backwall
    standing = [TUFT, TALL_GRASS, FLOWERS, MUSHROOM, BUSH, FERN, EMBER_FLOWER, PEBBLES]
    for x in range(2, W - 2):
        top = lv.on_ground(x)
        if top >= H or lv.ground.solid(x, top) or lv.walls.solid(x, top):
            continue
        if rng.random() < 0.28:
            d.cells[(x, top)] = rng.choice(standing)
    for x in [int(x) for x, *_ in SIGNS] + [145, 200, 246, 262, 72, 306]:
        d.cells[(x, lv.on_ground(x))] = SIGN
    for x0, x1 in (PIT, SAW_PIT):
        for x in range(x0, x1):
            d.cells[(x, KILL_FLOOR)] = BONES
    # Ruins behind the arena and the balloon floor, torches by the doors and checkpoints.
    back.fill(100, 122, FLOOR, 11, BACK_WALL)
    for x in range(102, 122, 5):
        back.cells[(x, 8)] = BACK_WINDOW
        back.cells[(x + 2, 6)] = BACK_TORCH
    back.fill(244, 268, FLOOR, 10, BACK_WALL)
    for x in range(246, 268, 6):
        back.cells[(x, 7)] = BACK_WINDOW
    for x, base in ((86, FLOOR), (90, FLOOR), (138, 13), (142, 13), (236, 13), (298, 13), (302, 13)):
        back.cells[(x, base)] = PILLAR_BASE
        back.cells[(x, base + 1)] = PILLAR
        back.cells[(x, base + 2)] = PILLAR
        back.cells[(x, base + 3)] = PILLAR_TOP
    for x in range(147, 170, 4):
        d.cells[(x, 15)] = CHAIN
    for (x, y) in ((127, 6), (126, 6)):
        d.cells[(x, y)] = VINES_END
    d.cells[(203, 15)] = WALL_TORCH
    back.fill(340, 368, GATE_FLOOR, 19, BACK_WALL)
    for x in range(342, 368, 6):
        back.cells[(x, 16)] = BACK_WINDOW


def place_objects(lv):
    place = lv.place
    # ---- shared objects
    place("Systems", "CameraRig", "CameraRig", SECTIONS["start"], FLOOR, lv.camera_bounds_props())
    place("Actors", "Players", "Players", SECTIONS["start"], FLOOR)

    # ---- enemies: each walks between two markers
    def enemy(kind, name, left, right, y, room_active, body_props=()):
        l_id = place("Markers", f"{name}_Left", "", left, y)
        r_id = place("Markers", f"{name}_Right", "", right, y)
        props = [prop("EnemyPatrol.leftEdge", "object", l_id), prop("EnemyPatrol.rightEdge", "object", r_id),
                 prop("Body:Health.VarsValues", "string", TUNING),
                 prop("Body/Hurtbox:EnemyDamage.VarsValues", "string", TUNING)] + list(body_props)
        if not room_active:
            props.append(prop("active", "bool", False))  # its room switches it on
        place("Enemies", name, f"enemies/{kind}", (left + right) / 2, y, props)
        return f"Level/Enemies/{name}"

    def slug(name, left, right, y, room_active):
        return enemy("Slug", name, left, right, y, room_active)

    room_enemies = {
        1: [slug("Slug_1", 19, 25, FLOOR, True)],
        2: [slug("Slug_2a", 100, 106, FLOOR, False), slug("Slug_2b", 112, 120, FLOOR, False)],
        3: [slug("Slug_3a", 209, 218, 13, False), slug("Slug_3b", 224, 233, 13, False)],
        4: [slug("Slug_4", 281, 292, 13, False)],
    }

    # ---- rooms: checkpoints are their rooms' children, so a room stands where its checkpoint does
    rooms = {}
    spots = {1: (SECTIONS["start"], FLOOR, False), 2: (SECTIONS["checkpoint1"], FLOOR, True),
             3: (SECTIONS["checkpoint2"], 13, True), 4: (244, FLOOR, False)}
    for n, (x, y, has_checkpoint) in spots.items():
        props = [prop("Room.enemies", "string", prop_json(room_enemies[n]))]
        if has_checkpoint:
            props += [prop("Checkpoint:active", "bool", True)] + lv.checkpoint_props(x, y)
        rooms[n] = place("Rooms", f"Room_{n}", "Room", x, y, props)
    for n, key, y in ((1, "door1", FLOOR), (2, "door2", 13), (3, "door3", 13)):
        place("Rooms", f"Door_{n}", "Door", SECTIONS[key], y, [
            prop("Door.previousRoom", "object", rooms[n]), prop("Door.nextRoom", "object", rooms[n + 1]),
            prop("Door.cam", "string", MAIN_CAMERA)])

    # ---- hearts
    for n, (x, y) in enumerate([(95, FLOOR + 0.6), (124, FLOOR + 0.6), (214, 13.6), (286, 13.6)], start=1):
        place("Pickups", f"Heart_{n}", "HealthPickup", x, y)

    # ---- target balloons and their watcher; a balloon source for the look of it
    balloons = []
    for n, (x, y) in enumerate([(251, 5.2), (257, 6.8), (263, 5.2)], start=1):
        place("Balloons", f"Globo_{n}", "Globo", x, y)
        balloons.append(f"Level/Balloons/Globo_{n}")
    place("Balloons", "BalloonWatcher", "BalloonWatcher", SECTIONS["balloons"], FLOOR, [
        prop("GloboHandler.objectsToCheck", "string", prop_json(balloons)),
        prop("GloboHandler.fourthObject", "string", "Level/BalloonSteps")])
    place("Balloons", "BalloonSource", "BalloonSource", 244, FLOOR)

    place_gate(lv, rooms[4], enemy)
    place_traps(lv)
    place_progress(lv)
    place_signs(lv)


def place_gate(lv, room4, enemy):
    """Room 5: its door and checkpoint, the knight and the archer (switched on by the door)."""
    place = lv.place
    gate = [enemy("Knight", "Knight_5", SECTIONS["knight"], SECTIONS["knight"] + 8, GATE_FLOOR, False,
                  [prop("Body:MeleeEnemy.VarsValues", "string", TUNING)]),
            # Slower than the prefab's 2.5 s: with 3 s of flight a bolt is not always in the air.
            enemy("Archer", "Archer_5", SECTIONS["archer"], SECTIONS["archer"] + 6, GATE_FLOOR, False,
                  [prop("Body:RangedScript.attackCooldown", "float", ARCHER_PERIOD)])]
    room5 = place("Rooms", "Room_5", "Room", SECTIONS["checkpoint3"], GATE_FLOOR, [
        prop("Room.enemies", "string", prop_json(gate)), prop("Checkpoint:active", "bool", True),
        *lv.checkpoint_props(SECTIONS["checkpoint3"], GATE_FLOOR)])
    place("Rooms", "Door_4", "Door", SECTIONS["door4"], GATE_FLOOR, [
        prop("Door.previousRoom", "object", room4), prop("Door.nextRoom", "object", room5),
        prop("Door.cam", "string", MAIN_CAMERA)])
    # A heart once the knight is behind.
    place("Pickups", "Heart_5", "HealthPickup", 337, GATE_FLOOR + 0.6)


def place_traps(lv):
    place = lv.place
    for name, (x0, x1) in (("DeathPit_1", PIT), ("DeathPit_2", SAW_PIT)):
        place("Traps", name, "traps/DeathPit", (x0 + x1) / 2, KILL_FLOOR + 0.5,
              [prop("BoxCollider2D.size", "string", prop_json([x1 - x0, 1.0]))])
    # The saw keeps to the far side of its pit and below the walk: a jump over the pit clears it, a
    # fall into the pit passes it. Its box (0.8 either side of its centre) travels 9.7 to 13.7, clear
    # of a player lying dead on the kill floor (8 to 9.5).
    place("Traps", "Saw", "traps/Saw", SAW_PIT[0] + 1.9, 11.7, [
        prop("SawHorizontal.movementDistance", "float", 1.2), prop("SawHorizontal.speed", "float", 2.0)])
    # The fire trap lights 0.6 s after it is stepped on: a runner is past, one who stops is burnt.
    place("Traps", "Firetrap", "traps/Firetrap", SECTIONS["firetrap"], GATE_FLOOR)
    # Its 4-unit trigger ends half a unit inside the chamber's mouth.
    _, x1, y0, _ = SECRET
    place("Traps", "HiddenZone", "traps/HiddenZone", x1 - 2.5, y0,
          [prop("HiddenZone.wall", "string", "Level/Hidden")])


# The signposts that teach each move where it is first needed: (x, text, action, hint). Each stands
# at least 3.75 from the next, so two panels never show at once.
SIGNS = [
    (5, "Run", "move", ""),
    (9, "Jump", "jump", "hold it to jump higher"),
    (13, "Fireball", "attack", "it burns the slug"),
    (16.8, "Open chests", "collect", "coins are yours for the taking"),
    (33, "Late jump", "jump", "still works just after you run off an edge"),
    (57, "Air jump", "jump", "press it again in the air"),
    (85, "Pause", "pause", ""),
    (124, "Wall jump", "jump", "while you cling to the stone"),
    (172, "Dash", "dash", "with no direction held"),
]


def place_signs(lv):
    from text_ids import text_id_of
    for n, (x, text, action, hint) in enumerate(SIGNS, start=1):
        props = [prop("Sign.text", "string", text), prop("Sign.action", "string", action),
                 prop("Sign.hint", "string", hint)]
        # The English stays in text and hint; the ids show the player's language.
        for field, english in (("textId", text), ("hintId", hint)):
            found = text_id_of("Sign", english)
            if found:
                props.append(prop(f"Sign.{field}", "string", found[0]))
        lv.place("Signs", f"Sign_{n}", "traps/Sign", x, lv.on_ground(int(x)), props)


# The chests: (kind, name, x, y). Those the full run opens stand where it stops anyway.
CHESTS = [
    (1, "Chest1_start", 17, FLOOR),           # beside the first slug's stop
    (1, "Chest1_cliff", 277.2, 13),           # beside the last slug's stop
    (2, "Chest2_ledgepit", 40.5, FLOOR),      # in the pit under the ledges: a step leads out
    (2, "Chest2_arena", 97, FLOOR),
    (2, "Chest2_room3", 206.3, 13),
    (2, "Chest2_gate", 344.3, GATE_FLOOR),    # before the archer
    (3, "Chest3_plateau", 136, 13),
    (3, "Chest3_dashpit", 182.5, FLOOR),      # at the bottom of the dash gap; its platforms lead back
    (3, "Chest3_room3", 221, 13),
    (3, "Chest3_secret", 236, FLOOR),         # the hidden chamber's reward
    (3, "Chest3_finish", 362, GATE_FLOOR),
]

C = 0.8  # a coin's height over the ground it floats above: taken walking by
COINS = {
    "start": [(5.5, FLOOR + C), (6.5, FLOOR + C), (21, FLOOR + C), (23, FLOOR + C)],
    "ledge": [(34, 8 + C), (41.5, 10.3), (48, 8 + C)],          # the middle one over the gap, for a grace jump
    "airjump": [(66, 16.5), (72, 12 + C), (76.5, 15.0)],        # the air jump's top; the last over the kill pit
    "arena": [(100, FLOOR + C), (103, FLOOR + C), (114, FLOOR + C), (117, FLOOR + C)],
    "chimney": [(129.5, 8.6), (129.5, 13.2)],                  # up the shaft, for the wall jumps
    "plateau": [(139, 13 + C), (144, 13 + C)],
    "jumpcut": [(152, 15.2), (158, 15.2), (164, 15.2)],        # over the blocks, under the low ceiling
    "dash": [(177.5, 13.7), (179, 13.7), (186, 18.3)],         # on the dash's line, at the air jump's top
    "room3": [(212, 13 + C), (216, 13 + C), (228, 13 + C), (231, 13 + C)],
    "secret": [(238.6, FLOOR + C), (237.4, FLOOR + C)],
    "steps": [(259, 6 + C), (265, 10 + C)],
    "cliff": [(283, 13 + C), (289, 13 + C)],
    "gate": [(SAW_PIT[0] + 1.5, 15.0), (339, GATE_FLOOR + C), (346.5, GATE_FLOOR + C)],
}
STAR_CHEST = (367, 17.5)  # over the last walk: a jump brings its coins down


def place_progress(lv):
    from make_prefabs_progress import level_properties

    def place(layer, name, prefab, x, y):
        lv.place(layer, name, prefab, x, y, level_properties(prefab, COUNTER, LEVEL))

    place("Progress", "ChestCounter", "progress/ChestCounter", SECTIONS["finish"], GATE_FLOOR)
    place("Progress", "EndZone", "progress/EndZone", SECTIONS["finish"], GATE_FLOOR)
    for kind, name, x, y in CHESTS:
        place("Progress", name, f"progress/Chest{kind}", x, y)
    for section, spots in COINS.items():
        for i, (x, y) in enumerate(spots, start=1):
            place("Pickups", f"Coin_{section}_{i}", "progress/Coin", x, y)
    place("Progress", "StarChest", "progress/StarChest", *STAR_CHEST)


# ---------------------------------------------------------------- writing

def write_map(lv):
    levelmap_write(lv, [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Walls", lv.walls, [prop("physicsLayer", "string", "Wall")]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Platforms", lv.platforms, [prop("physicsLayer", "string", "Platform")]),
        ("BalloonSteps", lv.steps, [prop("physicsLayer", "string", "Platform"), prop("active", "bool", False)]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
        # Drawn over the player and without colliders: the secret chamber's covering wall. The
        # hidden zone's light (order 12) shows through it.
        ("Hidden", lv.hidden, [prop("sortingOrder", "int", 11)]),
    ], "levels/1.tmj", "make_level1.py")


def write_scene():
    import make_scenes
    write_json("scenes/1Game.scene.json", make_scenes.level_scene("levels/1.tmj", size=(W, H)))


def main():
    lv = build()
    write_map(lv)
    write_scene()


if __name__ == "__main__":
    main()
