#!/usr/bin/env python3
"""Writes what a designer places in Tiled: the tile set of prefab icons
(data/levels/prefab_icons.tsj and data/sprites/prefab_icons.png: one 32 x 32 tile per prefab a
level places, the prefab's own first picture, each tile's class the prefab) and an object template
for each of those prefabs (data/levels/templates/<name>.tj), holding the references every level
gives it (the tuning, the chest counter), so a placed template only needs what is its own (a level
number, patrol edges).

    python3 tools/levels/make_level_templates.py

A template is a tile of the icon set, so a placed object shows as what it places; the game puts it
at its tile's middle.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from levelkit import DATA, write_json  # noqa: E402
from pngkit import Canvas, read_png, write_png  # noqa: E402

ICON = 32
COLUMNS = 8
TUNING = "Level/Actors/Players/Tuning"
COUNTER = "Level/Progress/ChestCounter"


def string(name, value):
    return {"name": name, "type": "string", "value": value}


# Each prefab a level places, with the references the shipped levels give every instance of it.
PLACED = {
    "CameraRig": [{"name": "CvCam:FollowCamera.confine", "type": "bool", "value": True},
                  string("CvCam:FollowCamera.boundsMin", "[0, 0]"), string("CvCam:FollowCamera.boundsMax", "[100, 30]")],
    "Players": [],
    "Room": [string("Room.enemies", "[]")],
    "Door": [string("Door.cam", "Level/Systems/CameraRig/Main Camera")],
    "HealthPickup": [],
    "progress/ChestCounter": [{"name": "ControllerChestsCount.levelIndex", "type": "int", "value": 0},
                              string("ControllerChestsCount.VarsValues", TUNING)],
    "progress/EndZone": [{"name": "UiHandlerLevel.levelIndex", "type": "int", "value": 0}],
    "progress/Coin": [string("coin.chest", COUNTER)],
    "progress/Chest1": [string("chest.chestController", COUNTER), string("Templates/ThrownCoin:CoinCollect.chest", COUNTER)],
    "progress/Chest2": [string("chest.chestController", COUNTER), string("Templates/ThrownCoin:CoinCollect.chest", COUNTER)],
    "progress/Chest3": [string("chest.chestController", COUNTER), string("Templates/ThrownCoin:CoinCollect.chest", COUNTER)],
    "enemies/Knight": [string("Body:Health.VarsValues", TUNING), string("Body/Hurtbox:EnemyDamage.VarsValues", TUNING),
                       string("Body:MeleeEnemy.VarsValues", TUNING)],
    "enemies/Archer": [string("Body:Health.VarsValues", TUNING), string("Body/Hurtbox:EnemyDamage.VarsValues", TUNING)],
    "traps/Trampoline": [],
    "traps/Fan": [],
    "traps/Saw": [],
    "traps/Lava": [],
    "traps/DeathPit": [],
    "traps/HiddenZone": [],
    "traps/Sign": [],
}


def first_sprite(prefab_name):
    """The first picture the prefab draws (its root, then its children in order), or None."""
    with open(os.path.join(DATA, "prefabs", prefab_name + ".prefab.json"), encoding="utf-8") as f:
        root = json.load(f)
    stack = [root]
    while stack:
        entry = stack.pop(0)
        if "prefab" in entry:
            found = first_sprite(entry["prefab"])
            if found:
                return found
        for component in entry.get("components", []):
            if component.get("type") == "SpriteRenderer" and component.get("fields", {}).get("sprite"):
                return component["fields"]["sprite"]
        stack[0:0] = entry.get("children", [])
    return None


def frame_of(sprite):
    """The sheet's picture and the first frame's box (the frame after a '#')."""
    path, _, frame = sprite.partition("#")
    with open(os.path.join(DATA, path), encoding="utf-8") as f:
        sheet = json.load(f)
    picture = read_png(os.path.join(DATA, sheet["image"]))
    fw, fh = sheet.get("frameWidth", picture.w), sheet.get("frameHeight", picture.h)
    index = int(frame or 0)
    columns = max(1, picture.w // fw)
    return picture, (index % columns) * fw, (index // columns) * fh, fw, fh


def draw_icon(atlas, slot, prefab_name):
    ox, oy = (slot % COLUMNS) * ICON, (slot // COLUMNS) * ICON
    sprite = first_sprite(prefab_name)
    if not sprite:
        # Nothing drawn in the game (a trigger, a camera): a framed square says "invisible".
        for i in range(ICON):
            for x, y in ((i, 0), (i, ICON - 1), (0, i), (ICON - 1, i)):
                atlas.set(ox + x, oy + y, (240, 200, 64, 255))
        return
    picture, fx, fy, fw, fh = frame_of(sprite)
    scale = max(1, min(ICON // fw, ICON // fh)) if fw <= ICON and fh <= ICON else 0
    for y in range(ICON):
        for x in range(ICON):
            if scale:
                sx, sy = (x - (ICON - fw * scale) // 2) // scale, (y - (ICON - fh * scale) // 2) // scale
                if not (0 <= sx < fw and 0 <= sy < fh):
                    continue
            else:  # larger than an icon: shrink to fit
                big = max(fw, fh)
                sx, sy = x * big // ICON, y * big // ICON
                if sx >= fw or sy >= fh:
                    continue
            atlas.set(ox + x, oy + y, picture.get(fx + sx, fy + sy))


def main():
    names = list(PLACED)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    atlas = Canvas(COLUMNS * ICON, rows * ICON)
    for slot, name in enumerate(names):
        draw_icon(atlas, slot, name)
    write_png(os.path.join(DATA, "sprites", "prefab_icons.png"), atlas.w, atlas.h, atlas.px)
    write_json("levels/prefab_icons.tsj", {
        "type": "tileset", "tiledversion": "1.8.2", "version": "1.8", "name": "prefab_icons",
        "image": "../sprites/prefab_icons.png", "imagewidth": atlas.w, "imageheight": atlas.h,
        "tilewidth": ICON, "tileheight": ICON, "columns": COLUMNS, "tilecount": len(names), "margin": 0,
        "spacing": 0, "tiles": [{"id": i, "type": name} for i, name in enumerate(names)]})
    for slot, name in enumerate(names):
        write_json(f"levels/templates/{name.replace('/', '_')}.tj", {
            "type": "template",
            "tileset": {"firstgid": 1, "source": "../prefab_icons.tsj"},
            "object": {"gid": slot + 1, "width": ICON, "height": ICON, "name": name.split("/")[-1],
                       "rotation": 0, "visible": True, "properties": PLACED[name]}})


if __name__ == "__main__":
    main()
