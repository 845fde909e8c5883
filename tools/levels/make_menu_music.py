#!/usr/bin/env python3
"""Writes the menu music's template, data/prefabs/menus/MenuMusic.prefab.json, and holds what a
menu scene places to have the menu music: `menu_music()`.

    python3 tools/levels/make_menu_music.py

The music object is made once, by the first menu scene's ManagerMusic, from the template under
an inactive holder; it is tagged "GameMusic", kept across loads while only menu scenes are active
(menus/menu_music_scenes.hpp lists them) and removes itself in a level.
"""
from levelkit import MUSIC_MAP, MUSIC_MENU, comp, obj, write_json

# The tracks a menu visit picks from at random.
MENU_TRACKS = [MUSIC_MENU, MUSIC_MAP]
FADE_SECONDS = 2


def menu_music_prefab():
    return obj("MenuMusic", [
        comp("AudioSource", loop=True, volume=0, output="Music", stream=True),
        comp("AudioMusic", listaMusica=MENU_TRACKS, audioSource="MenuMusic", fadeDuration=FADE_SECONDS),
        comp("dontDentroy"),
    ])


def menu_music():
    """The objects a menu scene places: the manager, and the template it copies from."""
    return [
        obj("MusicTemplates", children=[{"prefab": "menus/MenuMusic"}], active=False),
        obj("MusicManager", [comp("ManagerMusic", persistentObjectPrefab="MusicTemplates/MenuMusic")]),
    ]


def main():
    write_json("prefabs/menus/MenuMusic.prefab.json", menu_music_prefab())


if __name__ == "__main__":
    main()
