"""Object placing shared by the level scripts of levels 4 and 5: enemies in rooms, rooms with
checkpoints and doors, chests, coins and the progress objects, with the overrides each prefab asks
of a level (make_prefabs*.py list them)."""
from levelmap import MAIN_CAMERA, TUNING, prop, prop_json
from make_prefabs_progress import level_properties

COUNTER = "Level/Progress/ChestCounter"


class Placer:
    def __init__(self, lv, level):
        self.lv, self.level = lv, level
        self.room_enemies = {}

    def place(self, *args, **kw):
        return self.lv.place(*args, **kw)

    def marker(self, name, x, y):
        return self.place("Markers", name, "", x, y)

    def enemy(self, kind, name, room, left, right, y, body_props=()):
        """An enemy walking between two markers; all but the first room's start switched off."""
        l_id, r_id = self.marker(f"{name}_Left", left, y), self.marker(f"{name}_Right", right, y)
        props = [prop("EnemyPatrol.leftEdge", "object", l_id), prop("EnemyPatrol.rightEdge", "object", r_id),
                 prop("Body:Health.VarsValues", "string", TUNING),
                 prop("Body/Hurtbox:EnemyDamage.VarsValues", "string", TUNING)] + list(body_props)
        if room != 1:
            props.append(prop("active", "bool", False))
        self.place("Enemies", name, f"enemies/{kind}", (left + right) / 2, y, props)
        self.room_enemies.setdefault(room, []).append(f"Level/Enemies/{name}")

    def knight(self, name, room, left, right, y):
        self.enemy("Knight", name, room, left, right, y, [prop("Body:MeleeEnemy.VarsValues", "string", TUNING)])

    def archer(self, name, room, left, right, y):
        self.enemy("Archer", name, room, left, right, y)

    def rooms(self, spots, doors):
        """`spots`: {room: (x, y, has_checkpoint)}; `doors`: [(room before, x, y)]."""
        ids = {}
        for n, (x, y, has_checkpoint) in spots.items():
            props = [prop("Room.enemies", "string", prop_json(self.room_enemies.get(n, [])))]
            if has_checkpoint:
                props.append(prop("Checkpoint:active", "bool", True))
            ids[n] = self.place("Rooms", f"Room_{n}", "Room", x, y, props)
        for n, x, y in doors:
            self.place("Rooms", f"Door_{n}", "Door", x, y, [
                prop("Door.previousRoom", "object", ids[n]), prop("Door.nextRoom", "object", ids[n + 1]),
                prop("Door.cam", "string", MAIN_CAMERA)])

    def progress(self, layer, name, prefab, x, y, extra=()):
        return self.place(layer, name, prefab, x, y, level_properties(prefab, COUNTER, self.level) + list(extra))

    def coins(self, prefix, spots):
        for i, (x, y) in enumerate(spots, start=1):
            self.progress("Pickups", f"{prefix}_{i}", "progress/Coin", x, y)

    def chest(self, kind, name, x, y):
        self.progress("Progress", name, f"progress/Chest{kind}", x, y)


def object_by_id(lv, object_id):
    return next(o for layer in lv.objects.values() for o in layer if o["id"] == object_id)


def backdrop_accent(scene, tint, sky_scale=None):
    """Tints the backdrop's layers (each picture and its two side copies) for a level's own air."""
    layers = ("backdrop_sky", "backdrop_far", "backdrop_mid", "backdrop_near")
    for entry in scene["objects"]:
        if entry.get("prefab") == "Backdrop":
            overrides = {}
            for layer, color in zip(layers, tint):
                for part in (layer, f"{layer}/Left", f"{layer}/Right"):
                    overrides[part] = {"SpriteRenderer.color": color}
            if sky_scale:
                overrides["backdrop_sky"]["scale"] = sky_scale
            entry["overrides"] = overrides
    return scene
