#!/usr/bin/env python3
"""Writes level 13, the frost oracle's hall, last level of the second map page and of the game: the
Tiled map data/levels/13.tmj and its scene data/scenes/13Game.scene.json.

    python3 tools/levels/make_level13.py

The approach runs along a frozen rim (surface 6): a goblin; a hall under a low ceiling where two
blinking lasers hang, the oracle's beam met first in a form that keeps its own time; a second
goblin. All eleven chests and both star chests lie on the approach, so a player who wants them
never fights the boss twice. Then a checkpoint and the door of the arena: 34 units of floor
between a laser spot at each side, with two ice steps over the reach of the floor-sweeping beam.
Walking in past the checkpoint wakes the oracle and its track; its death switches on a heart and
the ledge that is the one way up to the end zone's shelf. tools/levels/make_level13_run.py plays it through; run it again after moving anything here.
"""
import random

import beastlevels as beasts
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit

MUSIC = "audio/music/level8.ogg"   # the second world's track until the fight's own takes over
W, H = 152, 30
OBJECT_LAYERS = ("Systems", "Actors", "Progress", "Rooms", "Enemies", "Pickups", "Chests", "Markers", "Traps")
LEVEL = 13
RIM = 6
GOBLINS = [("Goblin_1", 40), ("Goblin_2", 100)]
HALL = (46, 78, RIM + 8)                 # x0, x1, the ceiling's underside
LASERS = [("BlinkingLaser_1", 55), ("BlinkingLaser_2", 66)]
DOOR = 113                               # into the arena
ARENA = 117                              # the fight's root: its left laser spot; the right one is 27 further
LEDGES = [(123, 126), (135, 138)]        # ice steps (x0, x1), 2 high: over the beam's reach
START, FINISH = 4, 148
SHELF = (146, 3)                         # the end zone's shelf: from x to the far wall, 3 high
REWARD_LEDGE = (144.4, RIM + 1.2)        # appears at the oracle's death: the one way up to the shelf


def build():
    lv = Level(W, H, OBJECT_LAYERS)
    g = lv.ground
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, W - 2, RIM)
    x0, x1, ceiling = HALL
    g.fill(x0, x1, ceiling, ceiling + 3)
    # The arena's walls: the door's side rises to the sky, and so does the far end.
    g.fill(DOOR + 1, DOOR + 2, RIM + 5, H)
    for lx0, lx1 in LEDGES:
        g.fill(lx0, lx1, RIM, RIM + 2)
    g.fill(SHELF[0], W - 2, RIM, RIM + SHELF[1])
    autotile_ground(g, random.Random(131))
    decorate(lv)
    place_objects(lv)
    return lv


def decorate(lv):
    rng = random.Random(137)
    x0, x1, ceiling = HALL
    for x in range(3, DOOR):
        if lv.ground.solid(x, RIM - 1) and not lv.ground.solid(x, RIM) and rng.random() < 0.22:
            lv.decor.cells[(x, RIM)] = rng.choice([CRYSTALS, PEBBLES, TUFT, BONES])
    lv.backwall.fill(x0, x1, RIM, ceiling, BACK_WALL)
    for x in range(x0 + 3, x1 - 2, 7):
        lv.backwall.cells[(x, RIM + 4)] = BACK_TORCH
    for x in range(DOOR + 2, W - 2):
        for y in range(RIM, RIM + 14):
            lv.backwall.cells[(x, y)] = BACK_WINDOW if (x % 6 == 3 and y % 5 == 2) else BACK_WALL


def place_objects(lv):
    # The end zone stands on a shelf no jump reaches; it is live from the start, so that its result
    # counts the run from the level's first frame.
    beasts.systems(lv, LEVEL, (START, RIM), (FINISH, RIM + SHELF[1]))
    for name, x in GOBLINS:
        beasts.goblin(lv, name, x, RIM)
    _, _, ceiling = HALL
    for name, x in LASERS:
        lv.place("Traps", name, "bosses/BlinkingLaser", x, ceiling - 0.5,
                 [prop("Beam:Laser.VarsValues", "string", TUNING)])
    beasts.hearts(lv, [(62, RIM), (108, RIM)])
    beasts.coins(lv, COIN_ROWS, STAR_CHESTS)
    beasts.chests(lv, CHESTS)
    lv.place("Pickups", "Heart_3", "HealthPickup", REWARD_LEDGE[0] - 4.4, RIM + 0.6, [prop("active", "bool", False)])
    lv.place("Traps", "RewardLedge", "bosses/RewardLedge", *REWARD_LEDGE, [prop("active", "bool", False)])
    rooms(lv)


def rooms(lv):
    """Room 1 is the approach, room 2 the arena with its checkpoint."""
    fight = "Level/Enemies/Boss2Fight"
    room_1 = lv.place("Rooms", "Room_1", "Room", START, RIM, [prop("Room.enemies", "string", prop_json([]))])
    rewards = ["Level/Traps/RewardLedge", "Level/Pickups/Heart_3"]
    lv.place("Enemies", "Boss2Fight", "bosses/Boss2Fight", ARENA, RIM, beasts.tuning([
        "Boss:Health.VarsValues", "Boss/Hurtbox:EnemyDamage.VarsValues", "Templates/Shard:Boss2Attack1.VarsValues",
        "Templates/Dart:Boss2Attack3.VarsValues", "BossHealthBar/Bar:healthManger.VarsValues"]) + [
        prop("Boss:Boss2Controller.rewards", "string", prop_json(rewards)),
        prop("active", "bool", False)])
    room_2 = lv.place("Rooms", "Room_2", "Room", DOOR + 3, RIM, [
        prop("Room.enemies", "string", prop_json([])), prop("Checkpoint:active", "bool", True)]
        + lv.checkpoint_props(DOOR + 3, RIM))
    # The arena's mouth, past the checkpoint: it wakes the oracle and its track once, so a player
    # back from the checkpoint walks into the fight already under way.
    lv.place("Rooms", "ArenaEntry", "bosses/ArenaEntry", ARENA + 1, RIM, [
        prop("BossArenaEntry.boss", "string", f"{fight}/Boss:Health"),
        prop("BossArenaEntry.wake", "string", prop_json([fight])),
        prop("BossArenaEntry.bossTrack", "string", "audio/music/boss2.ogg"),
        prop("BossArenaEntry.endSting", "string", "audio/sfx/boss2_victory.wav"),
        prop("BoxCollider2D.size", "string", prop_json([1, H - RIM - 2])),
        prop("BoxCollider2D.offset", "string", prop_json([0, (H - RIM - 2) / 2]))])
    lv.place("Rooms", "Door_1", "Door", DOOR - 1, RIM, [
        prop("Door.previousRoom", "object", room_1), prop("Door.nextRoom", "object", room_2),
        prop("Door.cam", "string", MAIN_CAMERA)])


COIN_ROWS = [(12, 17, RIM + 1), (24, 30, RIM + 1), (48, 53, RIM + 1), (57, 64, RIM + 1), (68, 74, RIM + 1),
             (82, 86, RIM + 1), (88, 92, RIM + 1), (102, 106, RIM + 1)]
STAR_CHESTS = [(60, RIM + 1.2), (104.5, RIM + 1.2)]
CHESTS = [("Chest3_1", 10, RIM), ("Chest2_1", 20, RIM), ("Chest1_1", 34, RIM), ("Chest3_2", 48, RIM),
          ("Chest2_2", 60, RIM), ("Chest3_3", 72, RIM), ("Chest2_3", 80, RIM), ("Chest1_2", 86, RIM),
          ("Chest3_4", 94, RIM), ("Chest2_4", 100, RIM), ("Chest3_5", 108, RIM)]

# The frozen hall's air: the ravine's backdrop, tinted cold and violet.
TINT = {"backdrop_ravine_sky": "#b8b0ff", "backdrop_ravine_far": "#a4b4f0", "backdrop_ravine_mid": "#94a0d8",
        "backdrop_ravine_near": "#8890c8"}


def tint_backdrop(scene):
    for entry in scene["objects"]:
        if entry.get("prefab") == "BackdropRavine":
            entry["overrides"] = {part: {"SpriteRenderer.color": color} for layer, color in TINT.items()
                                  for part in (layer, f"{layer}/Left", f"{layer}/Right")}
    return scene


def main():
    lv = build()
    beasts.write(lv, LEVEL, "make_level13.py", MUSIC, [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
    ], backdrop="BackdropRavine")
    # The oracle's hall is of the frozen heights: their tiles (the same ids) and rock frame.
    from levelkit import DATA
    path = f"{DATA}/levels/{LEVEL}.tmj"
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace('"source": "tiles.tsj"', '"source": "tiles_frost.tsj"'))
    # The scene is made by the game from level 13's line in data/levels/level_list.json (the
    # furniture, the approach's music and the cold-lit ravine "backdrops/Oracle", whose tints are TINT).


if __name__ == "__main__":
    main()
