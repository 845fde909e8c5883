"""What the frozen heights' levels (make_level9.py to make_level12.py) share: the frost tile set, the
frozen backdrop and music, signs, checkpoints, secrets, the aids and traps with the overrides each
needs, and writing the map with its scene. Enemies, chests and coins are placed with
beastlevels.py's helpers, as on the ravine.
"""
import beastlevels as beasts
from levelkit import DATA, write_json
from levelmap import (BUSH, CRYSTALS, FERN, PEBBLES, PILLAR, PILLAR_BASE, PILLAR_TOP, TALL_GRASS, TUFT, TUNING, prop,
                      prop_json)

TILESET = "tiles_frost.tsj"
BACKDROP = "BackdropFrost"
MUSIC_HEIGHTS = "audio/music/frost_heights.wav"   # levels 9 and 10
MUSIC_PEAKS = "audio/music/frost_peaks.wav"       # levels 11 and 12, the climb to the second boss
WATER, WATER_DEEP = 40, 41                        # the first world's lava tiles, frozen to ice water here


SNOW_PLANTS = [TUFT, TALL_GRASS, FERN, PEBBLES, BUSH, CRYSTALS]


def snow_plants(lv, rng, xs, surfaces, keep_clear=lambda x: False, plants=SNOW_PLANTS):
    """A frosted plant or a stone on about one in five columns of `xs` whose top is one of
    `surfaces`, but where `keep_clear(x)` (traps, plates, doorways)."""
    for x in xs:
        top = lv.on_ground(x)
        if top not in surfaces or keep_clear(x):
            continue
        if rng.random() < 0.22:
            lv.decor.cells[(x, top)] = rng.choice(plants)


def ruined_pillars(lv, spots):
    """Broken pillars on the back wall layer, each standing on its (x, base)."""
    for x, base in spots:
        for i, tile in enumerate((PILLAR_BASE, PILLAR, PILLAR, PILLAR_TOP)):
            lv.backwall.cells[(x, base + i)] = tile


def sign(lv, n, x, text, action, hint=""):
    """A signpost where the level shows something new; its post is a decor tile."""
    from text_ids import text_id_of
    y = lv.on_ground(int(x))
    lv.decor.cells[(int(x), y)] = 55  # SIGN
    props = [prop("Sign.text", "string", text), prop("Sign.action", "string", action), prop("Sign.hint", "string", hint)]
    # The English stays in text and hint; the ids (data/locale) show the player's language.
    for field, english in (("textId", text), ("hintId", hint)):
        found = text_id_of("Sign", english)
        assert found, f"sign {n}: \"{english}\" is no text of data/locale/en.json"
        props.append(prop(f"Sign.{field}", "string", found[0]))
    lv.place("Signs", f"Sign_{n}", "traps/Sign", x, y, props)


def checkpoints(lv, spots):
    """Checkpoint posts whose triggers stand the whole height of the passage, so that a jump over a
    post still takes it."""
    for i, (x, y) in enumerate(spots, start=1):
        height = max(2, min(lv.headroom(int(x) + dx, y) for dx in (-1, 0)))
        lv.place("Rooms", f"Checkpoint_{i}", "Checkpoint", x, y, [
            prop("BoxCollider2D.size", "string", prop_json([1.2, height])),
            prop("BoxCollider2D.offset", "string", prop_json([0, height / 2]))])


def hidden_chamber(lv, x0, x1, y0, y1, zone_x):
    """Moves the ground cells of the chamber x0..x1, y0..y1 onto the hidden layer (drawn, not solid):
    it looks like rock until the player walks in and the hidden zone fades it."""
    for x in range(x0, x1):
        for y in range(y0, y1):
            if (x, y) in lv.ground.cells:
                lv.hidden.cells[(x, y)] = lv.ground.cells.pop((x, y))
    lv.place("Traps", "HiddenZone", "traps/HiddenZone", zone_x, y0, [prop("HiddenZone.wall", "string", "Level/Hidden")])


def kill_floor(lv, name, x0, x1, y=0.5):
    lv.place("Traps", name, "traps/DeathPit", (x0 + x1) / 2, y, [prop("BoxCollider2D.size", "string",
                                                                      prop_json([x1 - x0, 1]))])


def ice_water(lv, x0, x1, top):
    """Ice water filling a pit from its bottom to `top` (drawn only: the pit's kill floor kills)."""
    for x in range(x0, x1):
        lv.backwall.cells[(x, top - 1)] = WATER
        for y in range(0, top - 1):
            lv.backwall.cells[(x, y)] = WATER_DEEP


def marker(lv, name, x, y):
    return lv.place("Markers", name, "", x, y)


def moving_platform(lv, name, left, right, y):
    """A deck riding between `left` and `right` with its top level with `y`."""
    r, l_ = marker(lv, f"{name}_Right", right, y), marker(lv, f"{name}_Left", left, y)
    lv.place("Traps", name, "traps/MovingPlatform", left, y - 0.35, [
        prop("movingPlatform.startPoint", "object", r), prop("movingPlatform.endPoint", "object", l_)])


def fan_up(lv, name, x, y):
    """A fan blowing upwards (turned -90 in Tiled, 90 in the world: its +x is up)."""
    oid = lv.place("Traps", name, "traps/Fan", x, y + 0.5)
    for layer in lv.objects.values():
        for o in layer:
            if o["id"] == oid:
                o["rotation"] = -90


def spikehead(lv, name, x, y):
    lv.place("Traps", name, "traps/Spikehead", x, y, [prop("Spikehead.VarsValues", "string", TUNING)])


def spike_drop(lv, name, x, y):
    lv.place("Traps", name, "traps/SpikeHeadDrop", x, y, [prop("SpikeHead2.VarsValues", "string", TUNING)])


def box_gate(lv, n, box_x, plate_x, gate_x, y):
    """A box, its plate and the barred gate the plate opens while something rests on it."""
    lv.place("Traps", f"Box_{n}", "enemies/Box", box_x, y + 0.5)
    gate = lv.place("Traps", f"Gate_{n}", "traps/PlateGate", gate_x, y)
    lv.place("Traps", f"Plate_{n}", "enemies/Plate", plate_x, y,
             [prop("BaseBox.active", "object", gate), prop("BaseBox.laser", "bool", True)])


def laser_plate(lv, n, box_x, plate_x, lever_x, y):
    """A box, its plate and a laser the plate switches off while pressed (the beam lies 2.5 to 8.5
    right of the lever)."""
    lv.place("Traps", f"Box_{n}", "enemies/Box", box_x, y + 0.5)
    lever = f"LaserLever_{n}"
    lv.place("Traps", lever, "traps/LaserLever", lever_x, y, [prop("Laser/Beam:EnemyDamage.VarsValues", "string", TUNING)])
    lv.place("Traps", f"Plate_{n}", "enemies/Plate", plate_x, y,
             [prop("BaseBox.active", "string", f"Level/Traps/{lever}/Laser/Beam"), prop("BaseBox.laser", "bool", True)])


def knight(lv, name, left, right, y):
    """A knight walking between two markers, tuned by the level."""
    l_id, r_id = marker(lv, f"{name}_Left", left, y), marker(lv, f"{name}_Right", right, y)
    lv.place("Enemies", name, "enemies/Knight", (left + right) / 2, y, [
        prop("EnemyPatrol.leftEdge", "object", l_id), prop("EnemyPatrol.rightEdge", "object", r_id),
        prop("Body:Health.VarsValues", "string", TUNING), prop("Body/Hurtbox:EnemyDamage.VarsValues", "string", TUNING),
        prop("Body:MeleeEnemy.VarsValues", "string", TUNING)])


def write(lv, level, script, music, layers, tint=None):
    """The map on the frost tile set (a first draft: the .tmj is the level's source once written)."""
    beasts.levelmap_write(lv, layers, f"levels/{level}.tmj", script)
    path = f"{DATA}/levels/{level}.tmj"
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace('"source": "tiles.tsj"', f'"source": "{TILESET}"'))
    # The scene is made by the game from the level's line in data/levels/level_list.json: the
    # frost furniture (levels/frost.furniture.json), `music` and the look of `tint`
    # (prefabs/backdrops/Frost*, tools/levels/make_level_furniture.py).
    del music, tint


def layers(lv):
    """The tile layers of a frost level from the back: back wall, the hidden layer over a secret,
    ground, platforms, decor."""
    return [
        ("Backwall", lv.backwall, [prop("sortingLayer", "string", "Background"), prop("sortingOrder", "int", 10)]),
        ("Ground", lv.ground, [prop("physicsLayer", "string", "Ground")]),
        ("Platforms", lv.platforms, [prop("physicsLayer", "string", "Platform")]),
        ("Decor", lv.decor, [prop("sortingOrder", "int", 12)]),
        # Over the ground, under the hidden zone's light (order 12).
        ("Hidden", lv.hidden, [prop("sortingOrder", "int", 11)]),
    ]


OBJECT_LAYERS = ("Systems", "Actors", "Progress", "Rooms", "Signs", "Enemies", "Pickups", "Chests", "Markers",
                 "Traps")
TILE_LAYERS = ("ground", "walls", "platforms", "steps", "backwall", "decor", "hidden")
