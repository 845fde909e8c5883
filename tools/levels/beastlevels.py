"""What the cave and ravine levels (make_level6.py, make_level8.py) share: placing the beasts of
make_prefabs_beasts.py with the overrides they need, chests, coins and star chests, and writing the
map with its scene.
"""
import make_prefabs_progress as progress
from levelmap import TUNING, prop, prop_json
from levelmap import write_map as levelmap_write

COUNTER = "Level/Progress/ChestCounter"


def tuning(field_paths):
    """`field_paths`: "Body:Goblin.VarsValues"-style property names, all given the level's tuning."""
    return [prop(name, "string", TUNING) for name in field_paths]


def bat(lv, name, x, y):
    lv.place("Enemies", name, "enemies/Bat", x, y, tuning(["Health.VarsValues", "EnemyDamage.VarsValues"]))


def wraith(lv, name, x, y):
    lv.place("Enemies", name, "enemies/Wraith", x, y, tuning([
        "Health.VarsValues", "EnemyDamage.VarsValues", "BatTemplate:Health.VarsValues",
        "BatTemplate:EnemyDamage.VarsValues"]))


def slime(lv, name, x, y):
    lv.place("Enemies", name, "enemies/Slime", x, y, tuning([
        "Body:Health.VarsValues", "Body:EnemyDamage.VarsValues", "Ball/Glob:SlimeBallBody.VarsValues"]))


def golem(lv, name, x, y):
    lv.place("Enemies", name, "enemies/Golem", x, y, tuning(["Body:Health.VarsValues", "Body:GolemAttack.VarsValues",
                                                              "Body/Hurtbox:EnemyDamage.VarsValues"]))


def goblin(lv, name, x, y):
    lv.place("Enemies", name, "enemies/Goblin", x, y, tuning(["Body:Health.VarsValues", "Body:Goblin.VarsValues",
                                                               "Body/Hurtbox:EnemyDamage.VarsValues"]))


def wisp(lv, name, x, y, points):
    """`points`: the waypoints (x, y), placed as markers."""
    paths = []
    for i, (px, py) in enumerate(points):
        lv.place("Markers", f"{name}_P{i}", "", px, py)
        paths.append(f"Level/Markers/{name}_P{i}")
    lv.place("Enemies", name, "enemies/Wisp", x, y, tuning(["Body:Health.VarsValues", "Body:EnemyDamage.VarsValues"]) +
             [prop("Body:patrol.movementPoints", "string", prop_json(paths))])


def rhino(lv, name, x, y):
    lv.place("Enemies", name, "enemies/Rhino", x, y, tuning(["GFX:Health.VarsValues", "GFX:EnemyDamage.VarsValues"]))


def systems(lv, level, start, finish):
    """Camera, players, the chest counter and the end zone; `start` and `finish` are (x, y)."""
    lv.place("Systems", "CameraRig", "CameraRig", *start, lv.camera_bounds_props())
    lv.place("Actors", "Players", "Players", *start)
    lv.place("Progress", "ChestCounter", "progress/ChestCounter", 0, 0,
             progress.level_properties("progress/ChestCounter", COUNTER, level))
    lv.place("Progress", "EndZone", "progress/EndZone", *finish,
             progress.level_properties("progress/EndZone", COUNTER, level))


def checkpoints(lv, spots):
    for i, (x, y) in enumerate(spots, start=1):
        lv.place("Rooms", f"Checkpoint_{i}", "Checkpoint", x, y)


def coins(lv, rows, star_chests):
    """`rows`: (x0, x1, y), a coin a unit; `star_chests`: (x, y)."""
    props = progress.level_properties("progress/Coin", COUNTER)
    n = 0
    for x0, x1, y in rows:
        for x in range(x0, x1):
            n += 1
            lv.place("Pickups", f"Coin_{n}", "progress/Coin", x + 0.5, y, props)
    for i, (x, y) in enumerate(star_chests, start=1):
        lv.place("Pickups", f"StarChest_{i}", "progress/StarChest", x, y,
                 progress.level_properties("progress/StarChest", COUNTER))


def chests(lv, spots):
    """`spots`: (name, x, y) with names Chest<kind>_<n>; a level has 2 of kind 1, 4 of 2, 5 of 3."""
    kinds = [name.split("_")[0] for name, _, _ in spots]
    assert (kinds.count("Chest1"), kinds.count("Chest2"), kinds.count("Chest3")) == (2, 4, 5), kinds
    for name, x, y in spots:
        cls = f"progress/{name.split('_')[0]}"
        lv.place("Chests", name, cls, x, y, progress.level_properties(cls, COUNTER))


def hearts(lv, spots):
    for n, (x, y) in enumerate(spots, start=1):
        lv.place("Pickups", f"Heart_{n}", "HealthPickup", x, y + 0.6)


def write(lv, level, script, music=None, layers=(), backdrop=None):
    """Drafts the map; the level's music and backdrop are its line of data/levels/level_list.json
    (`music` and `backdrop` are kept for the scripts that pass them)."""
    levelmap_write(lv, layers, f"levels/{level}.tmj", script)
