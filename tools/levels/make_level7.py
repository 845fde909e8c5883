#!/usr/bin/env python3
"""Writes level 7, the Warden's forge, the first boss's level: the Tiled map data/levels/7.tmj and its
scene data/scenes/7Game.scene.json.

    python3 tools/levels/make_level7.py

A short approach teaches what the boss does: a slime looses the same kind of homing ball the boss
will (outrun it or burst it with a fireball), and just inside the arena a block of stone stands as
cover, where the boss's first volley breaks. The arena (x 52 to 104) is flat. Walking in wakes the
Cinder Warden (make_prefabs_boss1.py) and starts its track; its death switches on the rewards: three
chests and a star chest on the arena floor and two ledges up the arena's right wall, the only way
over it to the end zone. The chests of the approach lie before the arena, so a player who has
beaten the boss need not fight it again for them. tools/levels/make_level7_run.py plays it through;
run it again after moving anything here.
"""
import random

import beastlevels as beasts
import make_prefabs_progress as progress
from levelmap import *  # noqa: F401,F403 - the tile ids and the map kit
from levelplace import backdrop_accent

MUSIC = "audio/music/level8.wav"     # the approach; the fight has its own track
BOSS_TRACK = "audio/music/boss1.wav"
VICTORY = "audio/sfx/boss1_victory.wav"
W, H = 116, 24
OBJECT_LAYERS = ("Systems", "Actors", "Progress", "Rooms", "Enemies", "Pickups", "Chests", "Markers", "Traps",
                 "Boss")
LEVEL = 7
FLOOR = 4

# Where things are, for the run script and the tests.
START, FINISH = 4, 110
SLIME = ("Slime_1", 28)
CHECKPOINT = 49
ENTRY = 53                  # the arena's entry trigger
COVER = (55, 57, 2)         # x0, x1, height of the stone block
ARENA = (52, 104)
BOSS_X = 92
WALL = (104, 106, 9)        # the arena's right wall, up to 9 over the floor
LEDGES = [(100.5, FLOOR + 2.5), (97.5, FLOOR + 5.5)]  # centres of the two ledges (3 wide)
BOSS = "Level/Boss/Boss1"


def build():
    lv = Level(W, H, OBJECT_LAYERS)
    g = lv.ground
    lv.column(0, 2, H)
    lv.column(W - 2, W, H)
    lv.column(2, W - 2, FLOOR)
    g.fill(COVER[0], COVER[1], FLOOR, FLOOR + COVER[2])
    g.fill(WALL[0], WALL[1], FLOOR, FLOOR + WALL[2])
    autotile_ground(g, random.Random(71))
    decorate(lv)
    place_objects(lv)
    return lv


def decorate(lv):
    rng = random.Random(73)
    d, back = lv.decor, lv.backwall
    for x in range(3, ARENA[0] - 2):
        if rng.random() < 0.22:
            d.cells[(x, FLOOR)] = rng.choice([TUFT, PEBBLES, BONES, EMBER_FLOWER, FERN])
    # The forge: a wall of dark stone behind the arena, with braziers and chains.
    back.fill(ARENA[0], ARENA[1], FLOOR, FLOOR + 11, BACK_WALL)
    for x in range(ARENA[0] + 3, ARENA[1], 8):
        back.cells[(x, FLOOR + 4)] = BACK_TORCH
        back.cells[(x + 4, FLOOR + 8)] = BACK_WINDOW
    for x in range(ARENA[0] + 1, ARENA[1], 6):
        d.cells[(x, FLOOR + 10)] = CHAIN
    for x, base in ((ARENA[0] - 1, FLOOR), (ARENA[1] - 2, FLOOR + WALL[2])):
        for i, tile in enumerate((PILLAR_BASE, PILLAR, PILLAR, PILLAR_TOP)):
            back.cells[(x, base + i)] = tile
    d.cells[(ENTRY - 6, FLOOR)] = SIGN


def place_objects(lv):
    place = lv.place
    place("Systems", "CameraRig", "CameraRig", START, FLOOR, lv.camera_bounds_props())
    place("Actors", "Players", "Players", START, FLOOR)
    place("Progress", "ChestCounter", "progress/ChestCounter", 0, 0,
          progress.level_properties("progress/ChestCounter", beasts.COUNTER, LEVEL))
    place("Progress", "EndZone", "progress/EndZone", FINISH, FLOOR,
          progress.level_properties("progress/EndZone", beasts.COUNTER, LEVEL))
    place("Rooms", "Checkpoint_1", "Checkpoint", CHECKPOINT, FLOOR, [
        prop("BoxCollider2D.size", "string", prop_json([1.2, H - FLOOR - 2])),
        prop("BoxCollider2D.offset", "string", prop_json([0, (H - FLOOR - 2) / 2]))])
    beasts.slime(lv, *SLIME, FLOOR)
    beasts.hearts(lv, [(40, FLOOR), (CHECKPOINT - 2, FLOOR)])
    beasts.coins(lv, COIN_ROWS, STAR_CHESTS)
    for name, x, y in CHESTS:
        cls = f"progress/{name.split('_')[0]}"
        lv.place("Chests", name, cls, x, y, progress.level_properties(cls, beasts.COUNTER))
    rewards = place_rewards(lv)
    place_boss(lv, rewards)


def place_rewards(lv):
    """The arena's rewards, switched off until the boss's death; returns their object paths."""
    paths = []
    counter = progress.level_properties("progress/Coin", beasts.COUNTER)
    off = [prop("active", "bool", False)]
    for name, x, y in ARENA_CHESTS:
        cls = f"progress/{name.split('_')[0]}"
        lv.place("Chests", name, cls, x, y, progress.level_properties(cls, beasts.COUNTER) + off)
        paths.append(f"Level/Chests/{name}")
    for i, (x, y) in enumerate(ARENA_COINS, start=1):
        lv.place("Pickups", f"ArenaCoin_{i}", "progress/Coin", x, y, counter + off)
        paths.append(f"Level/Pickups/ArenaCoin_{i}")
    lv.place("Pickups", "StarChest_Arena", "progress/StarChest", 78, FLOOR + 4.5,
             progress.level_properties("progress/StarChest", beasts.COUNTER) + off)
    paths.append("Level/Pickups/StarChest_Arena")
    for i, (x, y) in enumerate(LEDGES, start=1):
        lv.place("Traps", f"Ledge_{i}", "bosses/RewardLedge", x, y, off)
        paths.append(f"Level/Traps/Ledge_{i}")
    return paths


def place_boss(lv, rewards):
    boss_id = lv.place("Boss", "Boss1", "bosses/Boss1", BOSS_X, FLOOR, [
        prop("Body:Health.VarsValues", "string", TUNING),
        prop("Body:Boss1Attacks.VarsValues", "string", TUNING),
        prop("Body/Hurtbox:EnemyDamage.VarsValues", "string", TUNING),
        prop("Ball/Core:FireballBoss.VarsValues", "string", TUNING),
        prop("Body/BossHealthBar/Bar:healthManger.VarsValues", "string", TUNING),
        prop("Body:Boss1Attacks.rewards", "string", prop_json(rewards)),
        prop("active", "bool", False)])
    del boss_id
    # The entry: a trigger over the whole height at the arena's mouth.
    lv.place("Boss", "ArenaEntry", "bosses/ArenaEntry", ENTRY, FLOOR, [
        prop("BossArenaEntry.boss", "string", f"{BOSS}/Body:Health"),
        prop("BossArenaEntry.wake", "string", prop_json([BOSS])),
        prop("BossArenaEntry.bossTrack", "string", BOSS_TRACK),
        prop("BossArenaEntry.endSting", "string", VICTORY),
        prop("BoxCollider2D.size", "string", prop_json([1, H - FLOOR - 2])),
        prop("BoxCollider2D.offset", "string", prop_json([0, (H - FLOOR - 2) / 2]))])


COIN_ROWS = [(7, 12, FLOOR + 1), (18, 23, FLOOR + 1), (33, 38, FLOOR + 1), (42, 46, FLOOR + 1)]
STAR_CHESTS = [(25, FLOOR + 3.2)]
# The approach's eight chests, each on the floor where the run stops for it; the arena's three
# appear with the boss's death.
CHESTS = [("Chest3_1", 14, FLOOR), ("Chest2_1", 17, FLOOR), ("Chest1_1", 24, FLOOR), ("Chest3_2", 32, FLOOR),
          ("Chest2_2", 36, FLOOR), ("Chest3_3", 41, FLOOR), ("Chest2_3", 44, FLOOR), ("Chest3_4", 47, FLOOR)]
ARENA_CHESTS = [("Chest1_2", 70, FLOOR), ("Chest2_4", 80, FLOOR), ("Chest3_5", 90, FLOOR)]
ARENA_COINS = [(x + 0.5, FLOOR + 1) for x in range(72, 78)] + [(x + 0.5, FLOOR + 1) for x in range(83, 88)]


def check_chests():
    kinds = [name.split("_")[0] for name, _, _ in CHESTS + ARENA_CHESTS]
    assert (kinds.count("Chest1"), kinds.count("Chest2"), kinds.count("Chest3")) == (2, 4, 5), kinds


# The forge's air: a smoky red sky, the hills dark and warm.
ACCENT = ["#ff8a70", "#b05a50", "#8a4a48", "#c07a60"]


def main():
    check_chests()
    lv = build()
    levelmap_layers = [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Platforms", lv.platforms, [prop("physicsLayer", "string", "Platform")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
    ]
    from levelkit import write_json
    from levelmap import write_map as levelmap_write
    levelmap_write(lv, levelmap_layers, f"levels/{LEVEL}.tmj", "make_level7.py")
    import make_scenes
    scene = make_scenes.level_scene(f"levels/{LEVEL}.tmj", music=MUSIC, size=(W, H))
    write_json(f"scenes/{LEVEL}Game.scene.json", backdrop_accent(scene, ACCENT))


if __name__ == "__main__":
    main()
