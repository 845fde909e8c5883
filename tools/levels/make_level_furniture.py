#!/usr/bin/env python3
"""Writes what every level scene holds besides its map: the level furniture
(data/levels/level.furniture.json, and frost.furniture.json for the second world: the rock frame, the sound manager, the backdrop, the clouds and
the canvas with the health bar and the pause and game-over screens) and the backdrop looks a line
of data/levels/level_list.json may name (data/prefabs/backdrops/*.prefab.json).

    python3 tools/levels/make_level_furniture.py

The game makes a level's scene from its line of the level list: this furniture, with the line's
music on the sound manager and the line's backdrop in place of `Backdrop`, and the map under
"Level". The frame ("Bedrock") is sized to the map when the level loads.
"""
from levelkit import SKINS, at, comp, obj, sheet, write_json
from make_scenes import level_canvas

# Each look (Keep: level 2, Depths: 3, Heights: 4, the windy teal air; Halls: 5, cold violet stone):
# its tints of the backdrop's layers (sky, far, mid, near), the near layer's own picture,
# and a taller sky for levels that climb (the sky slides down as the camera rises).
LOOKS = {
    "Keep": {"tint": ["#b4b8ff", "#a0a8e8", "#9098d0", None], "near": "backdrop_near_keep", "sky_scale": 4.5},
    "Depths": {"tint": ["#ff9a80", "#c07070", "#a06060", None], "near": "backdrop_near_depths"},
    "Heights": {"tint": ["#b8e0e8", "#a8c8e0", "#b8d0d8", "#d0e0d8"], "sky_scale": 4.5},
    "Halls": {"tint": ["#c0a8d8", "#a8a0c0", "#a8a8b8", "#c0c0c8"], "sky_scale": 4.5},
    # Forge: level 7, the first boss's red-lit hall.
    "Forge": {"tint": ["#ff8a70", "#b05a50", "#8a4a48", "#c07a60"]},
}
LAYERS = ("backdrop_sky", "backdrop_far", "backdrop_mid", "backdrop_near")

# The second world's looks: the frozen night (BackdropFrost) in a level's own air (sky, far, mid,
# near tints): lilac for level 10, rose for 11, the pale red of the last ridge for 12.
FROST_LOOKS = {
    "FrostLilac": ["#d0c8ff", "#c0d0f0", "#c8c0e8", "#e0e0f0"],
    "FrostRose": ["#ffd0f0", "#d8c0f0", "#d0b8e0", "#e8d8f0"],
    "FrostDawn": ["#ffc8c0", "#e0c0d8", "#d8b8d0", "#f0d8e0"],
}
FROST_LAYERS = tuple(f"backdrop_frost_{n}" for n in ("sky", "far", "mid", "near"))

# The ravine in cold blue light: the second boss's hall, level 13.
RAVINE_LOOKS = {"Oracle": ["#b8b0ff", "#a4b4f0", "#94a0d8", "#8890c8"]}
RAVINE_LAYERS = tuple(f"backdrop_ravine_{n}" for n in ("sky", "far", "mid", "near"))


def look_overrides(look):
    overrides = {}
    if look.get("near"):
        for part in ("backdrop_near", "backdrop_near/Left", "backdrop_near/Right"):
            overrides[part] = {"SpriteRenderer.sprite": sheet(look["near"])}
    for layer, color in zip(LAYERS, look["tint"]):
        if color is None:
            continue
        for part in (layer, f"{layer}/Left", f"{layer}/Right"):
            overrides.setdefault(part, {})["SpriteRenderer.color"] = color
    if look.get("sky_scale"):
        overrides["backdrop_sky"]["scale"] = look["sky_scale"]
    return overrides


def furniture(tiles="levels/tiles.tsj", clouds_in_sky=True):
    """`tiles`: the rock frame's tile set; the second world's frozen night has no warm clouds."""
    players = [f"Level/Actors/Players/Player_{s}/Player" for s in range(SKINS)]
    # Clouds drift right; a generator every 60 units keeps the sky of the whole level filled.
    clouds = [{"prefab": "CloudGenerator", "name": f"Clouds_{i}", "transform": at(-10 + 60 * i, 19 + 6 * (i % 2))}
              for i in range(6)]
    return {"objects": [
        # Rock around the map, so the camera never shows the void past its edges; the game fills
        # it to the map's size. No colliders: the map's own walls hold the player.
        obj("Bedrock", [comp("TileMap", tileSets=[tiles], firstIds=[1], sortingOrder=-1)]),
        {"prefab": "SoundManager"},
        {"prefab": "Backdrop", "transform": at(0, -6)},
    ] + ([obj("Sky", children=clouds)] if clouds_in_sky else []) + [
        level_canvas(players, "Level/Systems/CameraRig/CvCam"),
    ]}


def main():
    write_json("levels/level.furniture.json", furniture())
    write_json("levels/frost.furniture.json", furniture("levels/tiles_frost.tsj", clouds_in_sky=False))
    # The second boss's hall: frost rock round the map under the ravine's drifting clouds (they draw
    # random numbers, which its recorded fight depends on).
    write_json("levels/oracle.furniture.json", furniture("levels/tiles_frost.tsj"))
    for name, tint in FROST_LOOKS.items():
        overrides = {f"{layer}{side}": {"SpriteRenderer.color": colour}
                     for layer, colour in zip(FROST_LAYERS, tint) for side in ("", "/Left", "/Right")}
        write_json(f"prefabs/backdrops/{name}.prefab.json", {"prefab": "BackdropFrost", "overrides": overrides})
    for name, tint in RAVINE_LOOKS.items():
        overrides = {f"{layer}{side}": {"SpriteRenderer.color": colour}
                     for layer, colour in zip(RAVINE_LAYERS, tint) for side in ("", "/Left", "/Right")}
        write_json(f"prefabs/backdrops/{name}.prefab.json", {"prefab": "BackdropRavine", "overrides": overrides})
    for name, look in LOOKS.items():
        write_json(f"prefabs/backdrops/{name}.prefab.json", {"prefab": "Backdrop", "overrides": look_overrides(look)})


if __name__ == "__main__":
    main()
