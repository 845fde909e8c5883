#!/usr/bin/env python3
"""Writes level 3, the keep's depths: the Tiled map data/levels/3.tmj and its scene
data/scenes/3Game.scene.json.

    python3 tools/levels/make_level3.py

The level runs twice across the map: along the keep's upper floor (surface 24) from left to
right, down a shaft at the right end, then back from right to left through the tunnel beneath
(floor 4, ceiling 16) to the end zone under the start. The jump numbers of level 1 still hold:

    run speed 10 units/s, jump 2.36 units high and 5.2 long, jump + air jump 4.7 high and 8.9 long
    dash 4.8 units in 0.2 s; the player's box is 0.75 x 1.5

Where level 2 brings each enemy and trap on its own, here they come together: a knight on lever
spikes, blades over a broken walkway above lava, saws in the gaps of a floor over a pit, fire vents
under an archer, a jewel guarded by a knight, an imp and an archer, spike balls between death pits.
tools/levels/make_level3_run.py plays it through; run it again after moving anything here.
"""
import random

import make_prefabs_progress as progress
from levelkit import MUSIC_LEVEL3, write_json
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit
from levelmap import write_map as levelmap_write

W, H = 320, 40
OBJECT_LAYERS = ("Systems", "Actors", "Progress", "Rooms", "Enemies", "Traps", "Pickups", "Chests", "Markers")
LEVEL = 3
COUNTER = "Level/Progress/ChestCounter"

UP = 24      # surface of the upper floor
SLAB = 16    # bottom of the upper floor's slab: the tunnel's ceiling
FLOOR = 4    # surface of the tunnel's floor
SHAFT = 306  # the upper floor ends here; the shaft down is 306..318
STRONGROOM = (313, 318)  # the jeweler's strongroom at the shaft's foot, 3 high, barred on its left

# Where things are, for the run script, the tests and whoever moves them. Upper floor first
# (left to right), then the tunnel (right to left).
SECTIONS = {
    "start": 5,            # spawn; a spike ball rolls 15..29
    "imp": 32,             # a lava pit 32..38, then an imp at 58 whose bombs reach about 10 units
    "spikes": 64,          # a lever at 66 raises the spikes 67.5..70.5 under a knight guarding 69..70
    "door1": 96,
    "checkpoint1": 100,
    "blades": 104,         # a broken walkway over lava 106..146, blades over its pieces
    "fire": 150,           # fire vents, a plate and the vent it fires, a chest on a tower, an archer
    "saws": 202,           # three gaps over a death pit, a saw travelling in each
    "arrows": 240,         # arrow traps in two pillars (262, 284), a star chest above
    "door2": 303,          # the last step before the shaft
    "shaft": SHAFT,
    "checkpoint2": 310,    # at the foot of the shaft
    "jeweler": 300,        # asks for the jewel; the key he gives appears at 302
    "guards": 290,         # a knight, an imp and an archer guard the jewel at 243
    "jewel": 243,
    "pits": 238,           # death pits and spike balls, 196..236
    "spikes2": 186,        # a second lever (at 182) and a knight over spikes 177.5..180.5
    "door3": 128,
    "checkpoint3": 124,
    "hall": 120,           # lava with a saw 100..118, then the last hall: knight, archer, imp
    "finish": 8,
}

# Upper-floor hazards.
UPPER_PITS = [(32, 38, 20), (106, 146, 20)]  # (x0, x1, bottom): lava lies on the bottom
WALKWAY = [(106, 112), (115, 125), (128, 138), (141, 146)]  # bridge pieces at UP, 3-unit gaps
# Over the middle of the walkway's two long pieces. A blade's box sweeps 4 units either side of its
# hinge, but it is low enough to hit a walking player only within 2.6 of it: the gaps lie outside
# its sweep, so a jump never meets a blade; the timing is in walking under it.
BLADES = [120, 133]
BEAM = 29                  # the beam the blades hang from (its underside); a jump's head stays under it
HINGE = 28.9               # the blades' hinges: the blade's box then spans 25..26 at the bottom of a swing
SAW_GAPS = [(206, 210), (216, 220), (226, 230)]
SAW_PIT_BOTTOM = 18
# Tunnel hazards.
DEATH_PITS = [(232, 236), (214, 218), (196, 200)]
HALL_LAVA = (100, 118)
# Horizontal speed factor of the imps' bombs: 4 x 1.3 = 5.2 units a second for at most 2 s, so a
# bomb reaches about 10 units; a player further off is out of reach.
BOMB_SPEED = 4


# Every enemy with a body hurts on touch through its hurtbox.
HURTBOX_TUNING = prop("Body/Hurtbox:EnemyDamage.VarsValues", "string", TUNING)


def build():
    lv = Level(W, H, OBJECT_LAYERS)
    lv.room_enemies = {}  # room number -> enemy root paths, filled as the enemies are placed
    g, walls, plats = lv.ground, lv.walls, lv.platforms

    # Bounds: a wall of ground at each end; the tunnel's floor and the upper floor's slab.
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, W - 2, FLOOR)
    g.fill(2, SHAFT, SLAB, UP)

    upper_floor(lv, g, walls, plats)
    tunnel(lv, g, walls, plats)

    autotile_ground(g, random.Random(31))
    autotile_walls(walls, random.Random(32))
    autotile_platforms(plats)
    decorate(lv)
    place_objects(lv)
    return lv


def upper_floor(lv, g, walls, plats):
    # ---- imp: a lava pit 6 wide (a jump and an air jump), then flat ground to the imp at 58. Its
    # bombs reach about 10 units, so a player who stops at 47 can burn it down out of their reach.
    for x0, x1, bottom in UPPER_PITS:
        g.clear(x0, x1, bottom, UP)
    # ---- lever spikes: flat floor; the prefab's spikes lie 3 units right of its lever.
    # ---- blades: the walkway's pieces at UP over the lava, 3-unit gaps (one jump), and the beam.
    for x0, x1 in WALKWAY:
        g.fill(x0, x1, UP - 1, UP)
    g.fill(106, 147, BEAM, BEAM + 1)
    # ---- fire: a tower 4 high with a chest on it (jump + air jump), the archer beyond it.
    g.fill(176, 178, UP, UP + 4)
    # ---- saws: gaps of 4 over a pit; the saws travel in the gaps.
    for x0, x1 in SAW_GAPS:
        g.clear(x0, x1, SAW_PIT_BOTTOM, UP)
    g.clear(206, 230, SAW_PIT_BOTTOM, SAW_PIT_BOTTOM + 1)  # one pit under all three
    g.fill(210, 216, SAW_PIT_BOTTOM, UP)
    g.fill(220, 226, SAW_PIT_BOTTOM, UP)
    # ---- arrows: two pillars 2 high with arrow traps in their faces, jumped over from a run-up (the
    # arrows leave the trap at the pillar's foot).
    g.fill(262, 264, UP, UP + 2)
    g.fill(284, 286, UP, UP + 2)
    plats.fill(268, 276, UP + 5, UP + 6)  # the star chest's shelf


def tunnel(lv, g, walls, plats):
    # The jeweler's strongroom: a roof over the shaft's foot from 313 to the wall; its bars stand
    # under the roof's left end.
    g.fill(STRONGROOM[0], STRONGROOM[1], FLOOR + 3, FLOOR + 5)
    # The archer's ledge (surface 6): its bolts fly at 7, over a player on the floor or on the
    # jewel's pedestal (surface 5), and a fireball thrown at the top of a jump from the floor hits it.
    g.fill(250, 256, FLOOR, 6)
    g.fill(240, 246, FLOOR, 5)
    # ---- pits: floor gaps down to the map's bottom, each 4 wide.
    for x0, x1 in DEATH_PITS:
        g.clear(x0, x1, 0, FLOOR)
    # ---- the arrow trap's step at 140 (an arrow trap in its face), and a chest shelf beyond it.
    plats.fill(134, 138, 8, 9)
    g.fill(140, 142, FLOOR, 6)
    # ---- the last hall: a lava trench 100..118 with two stepping stones and a saw over it.
    g.clear(HALL_LAVA[0], HALL_LAVA[1], 1, FLOOR)
    g.fill(104, 107, 1, FLOOR)
    g.fill(110, 114, 1, FLOOR)
    g.fill(60, 66, FLOOR, 6)             # a low block the knight turns at
    plats.fill(26, 32, 7, 8)             # the last chest's shelf (4 up: jump + air jump)


def decorate(lv):
    rng = random.Random(37)
    d, back = lv.decor, lv.backwall
    standing = [TUFT, MUSHROOM, PEBBLES, BONES, CRYSTALS, FERN]
    for x in range(2, W - 2):
        for base in (UP, FLOOR):
            solid = lv.ground.solid(x, base - 1) and not lv.ground.solid(x, base)
            if solid and not lv.walls.solid(x, base) and rng.random() < 0.22:
                d.cells[(x, base)] = rng.choice(standing)
    # The tunnel is the keep's cellar: its back wall runs the whole way, with windows and torches.
    back.fill(2, W - 2, FLOOR, SLAB, BACK_WALL)
    for x in range(6, W - 4, 9):
        back.cells[(x, 10)] = BACK_WINDOW
        back.cells[(x + 4, 8)] = BACK_TORCH
    for x0, x1 in DEATH_PITS:
        for x in range(x0, x1):
            back.cells.pop((x, FLOOR), None)
    # Chains under the blades' beam, pillars at the doors, a torch on the tower.
    for x in range(105, 147, 6):
        d.cells[(x, BEAM - 1)] = CHAIN
    for x, base in ((94, UP), (98, UP)):
        for k, tile in enumerate((PILLAR_BASE, PILLAR, PILLAR, PILLAR_TOP)):
            back.cells[(x, base + k)] = tile
    d.cells[(175, UP + 2)] = WALL_TORCH
    for x in (8, 60, 98, 150, 200, 240):
        if not lv.ground.solid(x, UP):
            d.cells[(x, UP)] = SIGN


# ---------------------------------------------------------------- objects

def place_objects(lv):
    place = lv.place
    place("Systems", "CameraRig", "CameraRig", SECTIONS["start"], UP, lv.camera_bounds_props())
    place("Actors", "Players", "Players", SECTIONS["start"], UP)
    place("Progress", "ChestCounter", "progress/ChestCounter", 0, 0,
          progress.level_properties("progress/ChestCounter", COUNTER, LEVEL))
    place("Progress", "EndZone", "progress/EndZone", SECTIONS["finish"], FLOOR,
          progress.level_properties("progress/EndZone", COUNTER, LEVEL))
    enemies(lv)
    traps(lv)
    interactables(lv)
    rooms(lv)
    hearts(lv)
    coins(lv)
    chests(lv)


PLAYER = "Level/Actors/Players/Player_0/Player"  # the default skin's player: the bombs' target


def patrol_edges(lv, name, left, right, y):
    l_id = lv.place("Markers", f"{name}_Left", "", left, y)
    r_id = lv.place("Markers", f"{name}_Right", "", right, y)
    return [prop("EnemyPatrol.leftEdge", "object", l_id), prop("EnemyPatrol.rightEdge", "object", r_id)]


def enemy(lv, room, name, cls, x, y, props):
    if room != 1:
        props = props + [prop("active", "bool", False)]  # its room switches it on
    lv.place("Enemies", name, cls, x, y, props)
    lv.room_enemies.setdefault(room, []).append(f"Level/Enemies/{name}")


def knight(lv, room, name, left, right, y):
    enemy(lv, room, name, "enemies/Knight", (left + right) / 2, y, patrol_edges(lv, name, left, right, y) + [
        prop("Body:Health.VarsValues", "string", TUNING), HURTBOX_TUNING,
        prop("Body:MeleeEnemy.VarsValues", "string", TUNING)])


def archer(lv, room, name, x, y, facing_left=True):
    # An archer that stands: both its edges where it stands, so it only turns to face the player.
    enemy(lv, room, name, "enemies/Archer", x, y, patrol_edges(lv, name, x - 0.1, x + 0.1, y) + [
        prop("Body:Health.VarsValues", "string", TUNING), HURTBOX_TUNING])


def bomber(lv, room, name, x, y, reach_speed=BOMB_SPEED):
    props = [prop("Body:Health.VarsValues", "string", TUNING), HURTBOX_TUNING]
    for bomb in ("BombRight", "BombLeft"):
        props += [prop(f"{bomb}:EnemyDamage.VarsValues", "string", TUNING),
                  prop(f"{bomb}:Throwable.player", "string", PLAYER),
                  prop(f"{bomb}:Throwable.speed", "float", reach_speed)]
    enemy(lv, room, name, "enemies/Bomber", x, y, props)


def spikeball(lv, room, name, left, right, y, speed):
    enemy(lv, room, name, "enemies/Spikeball", (left + right) / 2, y + 0.5, [
        prop("Enemy.movementDistance", "float", (right - left) / 2), prop("Enemy.speed", "float", speed)])


def enemies(lv):
    # Upper floor.
    spikeball(lv, 1, "Spikeball_1", 15, 29, UP, 4)
    bomber(lv, 1, "Bomber_1", 58, UP)
    knight(lv, 1, "Knight_1", 69, 70, UP)          # on the lever's spikes; carries the core
    archer(lv, 2, "Archer_1", 196, UP)             # shooting down the fire vents
    # Tunnel: the jewel's guards.
    knight(lv, 3, "Knight_2", 268, 286, FLOOR)
    bomber(lv, 3, "Bomber_2", 262, FLOOR)
    archer(lv, 3, "Archer_2", 253, 6)              # on its ledge: its bolts fly over the floor
    # The pits.
    spikeball(lv, 3, "Spikeball_2", 222, 230, FLOOR, 5)
    spikeball(lv, 3, "Spikeball_3", 204, 212, FLOOR, 5)
    knight(lv, 3, "Knight_3", 178, 179, FLOOR)     # on the second lever's spikes
    # The last hall.
    knight(lv, 4, "Knight_4", 68, 90, FLOOR)
    archer(lv, 4, "Archer_3", 46, FLOOR)
    bomber(lv, 4, "Bomber_3", 36, FLOOR)


def trap(lv, name, cls, x, y, props=(), rotation=0):
    lv.place("Traps", name, cls, x, y, props)
    if rotation:
        lv.objects["Traps"][-1]["rotation"] = rotation


def traps(lv):
    tuning = prop("EnemyDamage.VarsValues", "string", TUNING)
    # Lava on the pits' bottoms, in 4-unit pieces.
    n = 0
    for x0, x1, bottom in UPPER_PITS + [(HALL_LAVA[0], HALL_LAVA[1], 1)]:
        spots = list(range(x0 + 2, x1 - 1, 4))
        if spots[-1] + 2 < x1:
            spots.append(x1 - 2)  # the last piece overlaps the one before it
        for x in spots:
            n += 1
            trap(lv, f"Lava_{n}", "traps/Lava", x, bottom + 0.5)
    # Death pits: a kill floor under each gap.
    for i, (x0, x1) in enumerate(SAW_GAPS, start=1):
        trap(lv, f"DeathPit_{i}", "traps/DeathPit", (x0 + x1) / 2, SAW_PIT_BOTTOM + 0.5)
    for i, (x0, x1) in enumerate(DEATH_PITS, start=len(SAW_GAPS) + 1):
        trap(lv, f"DeathPit_{i}", "traps/DeathPit", (x0 + x1) / 2, 0.5)
    # Blades over the walkway.
    for i, x in enumerate(BLADES, start=1):
        trap(lv, f"Blade_{i}", "traps/SwingBlade", x, HINGE, [tuning])
    # Fire vents: a row of three that light 0.6 s after a step (run on), then a plate that fires
    # the vent ahead of it (wait for it to burn out).
    for i, x in enumerate((154, 156, 158), start=1):
        trap(lv, f"Firetrap_{i}", "traps/Firetrap", x, UP)
    trap(lv, "Firetrap_4", "traps/Firetrap", 171, UP)
    trap(lv, "Plate_1", "traps/FiretrapPlate", 164, UP, [prop("Firetrap2.parent", "string", "Level/Traps/Firetrap_4")])
    for i, x in enumerate((150, 153, 156, 159, 162), start=5):
        trap(lv, f"Firetrap_{i}", "traps/Firetrap", x, FLOOR)
    # Saws in the gaps of the upper floor, and one over the hall's lava.
    for i, (x0, x1) in enumerate(SAW_GAPS, start=1):
        trap(lv, f"Saw_{i}", "traps/Saw", (x0 + x1) / 2, UP, [prop("SawHorizontal.speed", "float", 3 + 0.5 * i)])
    trap(lv, "Saw_4", "traps/Saw", 108.5, FLOOR + 1, [prop("SawHorizontal.speed", "float", 3)])
    # Arrow traps in the pillars' left faces, shooting left along the floor; their arrows fly 16
    # units (1.6 s at 10 units a second).
    # The tunnel's trap faces right, towards the player coming from the right. Each sits a little out
    # of its wall: the arrow appears 0.7 in front of the trap's middle, and one touching the wall
    # would burst on it at once.
    for i, (x, y, turn) in enumerate([(262.2, UP + 1, 180), (284.2, UP + 1, 180), (141.8, FLOOR + 0.6, 0)], start=1):
        arrows = []
        for a in range(4):
            arrows += [prop(f"Arrows/Arrow_{a}:EnemyProjectile.VarsValues", "string", TUNING),
                       prop(f"Arrows/Arrow_{a}:EnemyProjectile.resetTime", "float", 1.6)]
        trap(lv, f"ArrowTrap_{i}", "traps/ArrowTrap", x, y, arrows, rotation=turn)


def interactables(lv):
    # The spike lever under Knight_1; the core it carries.
    lv.place("Traps", "LeverSpikes_1", "traps/LeverSpikes", 66, UP,
             [prop("Mount/Spikes:DamageEnemyTrap.VarsValues", "string", TUNING)])
    # In the tunnel the player comes from the right: the lever stands right of its spikes.
    lv.place("Traps", "LeverSpikes_2", "traps/LeverSpikes", 182, FLOOR,
             [prop("Mount/Spikes:DamageEnemyTrap.VarsValues", "string", TUNING)])
    mirror(lv.objects["Traps"][-1])
    guard = "Level/Enemies/Knight_1/Body"
    lv.place("Traps", "Core_1", "traps/Core", 69, UP,
             [prop("CoreHandler.enemy", "string", guard), prop("Core:Core.enemy", "string", guard)])
    # The jeweler at the foot of the shaft, its jewel beyond the guards. His reward chest stands in
    # play from the start (so every count of gold chests is 5 of 5) in his strongroom at the shaft's
    # foot, behind bars; bringing the jewel back hands over the key that opens them.
    jewel = lv.place("Traps", "Jewel", "traps/Jewel", SECTIONS["jewel"], 5.8)
    lv.place("Traps", "Jeweler", "traps/Jeweler", SECTIONS["jeweler"], FLOOR, [
        prop("Jeweler.Joy", "object", jewel), prop("Jeweler.chest", "string", "Level/Traps/RewardKey"),
        prop("Speech/Reward:TextLabel.text", "string", "My jewel! Take this key to my strongroom, friend."),
        prop("Speech/Reward:TextLabel.textId", "string", "jeweler.thanks_key")])
    lv.place("Traps", "RewardKey", "traps/Key", SECTIONS["jeweler"] + 2, FLOOR + 0.7, [prop("active", "bool", False)])
    lv.place("Traps", "StrongroomDoor", "traps/LockedDoor", STRONGROOM[0] + 0.5, FLOOR,
             [prop("openDoor.key", "string", "Level/Traps/RewardKey")])


def mirror(entry):
    """Makes a placed object a mirrored tile object (the map kit's objects are points): Tiled keeps a
    tile object's flip in its gid, and the level mirrors the instance by it."""
    entry.update({"gid": TILE_FLIP_X | (TUFT + 1), "point": False})


TILE_FLIP_X = 0x80000000


# Rooms: 1 the upper floor to the first door, 2 the rest of the upper floor, 3 the tunnel from the
# shaft to the third door, 4 the last hall. Rooms 2-4 stand at their checkpoints (the checkpoint is
# the room's child, so respawning there tells the camera the room).
ROOM_SPOTS = {1: (SECTIONS["start"], UP, False), 2: (SECTIONS["checkpoint1"], UP, True),
              3: (SECTIONS["checkpoint2"], FLOOR, True), 4: (SECTIONS["checkpoint3"], FLOOR, True)}
# Doors: (name, x, y, room on the left, room on the right). A door switches to the room on the
# side the player walks out to, whichever way it is crossed.
DOORS = [("Door_1", SECTIONS["door1"], UP, 1, 2), ("Door_2", SECTIONS["door2"], UP, 2, 3),
         ("Door_3", SECTIONS["door3"], FLOOR, 4, 3)]


def rooms(lv):
    ids = {}
    for n, (x, y, has_checkpoint) in ROOM_SPOTS.items():
        props = [prop("Room.enemies", "string", prop_json(lv.room_enemies.get(n, [])))]
        if has_checkpoint:
            props += [prop("Checkpoint:active", "bool", True)] + lv.checkpoint_props(x, y)
        ids[n] = lv.place("Rooms", f"Room_{n}", "Room", x, y, props)
    for name, x, y, left, right in DOORS:
        lv.place("Rooms", name, "Door", x, y, [
            prop("Door.previousRoom", "object", ids[left]), prop("Door.nextRoom", "object", ids[right]),
            prop("Door.cam", "string", MAIN_CAMERA)])


HEARTS = [(44, UP), (101, UP), (240, UP), (296, FLOOR), (190, FLOOR), (122, FLOOR), (94, FLOOR)]


def hearts(lv):
    for n, (x, y) in enumerate(HEARTS, start=1):
        lv.place("Pickups", f"Heart_{n}", "HealthPickup", x, y + 0.6)


# Coin rows (x0, x1, height of the coins); a coin a unit, at the height a run or a jump passes.
COIN_ROWS = [(8, 13, UP + 1), (39, 43, UP + 1), (72, 77, UP + 1), (107, 111, UP + 1), (124, 129, UP + 1),
             (142, 146, UP + 1), (163, 166, UP + 1), (232, 237, UP + 1), (248, 256, UP + 1), (290, 296, UP + 1),
             (288, 295, FLOOR + 1), (270, 276, FLOOR + 1), (222, 230, FLOOR + 1), (204, 212, FLOOR + 1),
             (164, 172, FLOOR + 1), (146, 150, FLOOR + 1), (86, 92, FLOOR + 1), (50, 56, FLOOR + 1),
             (14, 22, FLOOR + 1)]
STAR_CHESTS = [(272, UP + 7.5), (216, FLOOR + 4)]


def coins(lv):
    props = progress.level_properties("progress/Coin", COUNTER)
    n = 0
    for x0, x1, y in COIN_ROWS:
        for x in range(x0, x1):
            n += 1
            lv.place("Pickups", f"Coin_{n}", "progress/Coin", x + 0.5, y)
    for i, (x, y) in enumerate(STAR_CHESTS, start=1):
        lv.place("Pickups", f"StarChest_{i}", "progress/StarChest", x, y,
                 progress.level_properties("progress/StarChest", COUNTER))
    for entry in lv.objects["Pickups"]:
        if entry["type"] == "progress/Coin":
            entry["properties"] = [dict(p) for p in props]


# The 2 + 4 + 5 chests: (name, x, y). The jeweler's reward is one of them, in play from the start
# behind the strongroom's bars (the counter's totals count the chests in play at start).
CHESTS = [("Chest3_1", 60, UP), ("Chest2_1", 76, UP), ("Chest1_1", 177, UP + 4), ("Chest2_2", 236, UP),
          ("Chest3_5", STRONGROOM[0] + 2.5, FLOOR), ("Chest2_3", 248, FLOOR), ("Chest3_2", 192, FLOOR),
          ("Chest1_2", 136, 9), ("Chest3_3", 80, FLOOR), ("Chest2_4", 63, 6), ("Chest3_4", 29, 8)]


def chests(lv):
    for name, x, y in CHESTS:
        cls = f"progress/{name.split('_')[0]}"
        props = progress.level_properties(cls, COUNTER)
        lv.place("Chests", name, cls, x, y, props)


# ---------------------------------------------------------------- writing

def write_map(lv):
    levelmap_write(lv, [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Walls", lv.walls, [prop("physicsLayer", "string", "Wall")]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Platforms", lv.platforms, [prop("physicsLayer", "string", "Platform")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
    ], "levels/3.tmj", "make_level3.py")


def write_scene():
    import make_scenes
    write_json("scenes/3Game.scene.json", make_scenes.level_scene("levels/3.tmj", music=MUSIC_LEVEL3))


def main():
    lv = build()
    write_map(lv)
    write_scene()


if __name__ == "__main__":
    main()
