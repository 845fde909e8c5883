#!/usr/bin/env python3
"""Writes the scene list and the menu scenes (data/scenes/Start, Controls, Selection (the level map),
Difficulty and "00_Level Selection" (the star panel), each .scene.json) and holds the parts every
level scene shares (its canvas with the health bar and the pause and game-over screens).

    python3 tools/levels/make_scenes.py      # the menu scenes
    python3 tools/levels/make_level1.py      # level 1's map and scene (uses level_scene below)
"""
import json
import os

from levelkit import (DATA, MUSIC_MENU, SFX, SKINS, arrow_navigator, at, comp, image, label, menu_button, obj,
                      rect, sheet, stretch, write_json)

DESIGN = [1280, 720]
MUSIC_MAP = "audio/music/map.wav"


def canvas(name, components, children):
    return obj(name, [comp("Canvas", designSize=DESIGN, matchHeight=0.5)] + list(components), children)


def ui_sounds():
    return comp("AudioSource", output="Effects")


# ---------------------------------------------------------------- in-level screens

def screen_panel(name, title, buttons, active=False):
    """A dimmed screen with the game-over panel art, a title on its banner and a column of buttons."""
    base = f"Canvas/{name}/Panel"
    entries = []
    for i, (button_name, text, method) in enumerate(buttons):
        entries.append(menu_button(button_name, text, f"{base}/{button_name}",
                                   [{"target": "Canvas", "component": "UIManager", "method": method}],
                                   "Canvas", pos=(0, 40 - 84 * i), size=(192, 64)))
    arrow = arrow_navigator("Arrow", [f"{base}/{b[0]}" for b in buttons], "Canvas", x=-150, first_y=40)
    return obj(name, [stretch(), comp("Image", color=[0.04, 0.02, 0.06, 0.6], pointerTarget=True)], [
        obj("Panel", [rect(size=(576, 384)), comp("Image", color="#ffffff", sprite=sheet("ui_gameover_panel"))],
            [label("Title", title, font=32, pos=(0, 147), size=(384, 60))] + entries + [arrow]),
    ], active=active)


def health_bar(player_paths):
    # The bar is drawn for 10 hit points as ten heart slots: the background frames as many empty
    # slots as the player's maximum, the foreground fills the hearts that are left.
    return obj("HealthBar", [
        rect(anchor=(0, 1), pivot=(0, 1), pos=(24, -24), size=(392, 48)),
        comp("Healthbar", totalhealthbar="Canvas/HealthBar/Frame/Total",
             currenthealBar="Canvas/HealthBar/Frame/Current", player=list(player_paths)),
    ], [
        image("Heart", sheet("ui_hearts"), anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(48, 48)),
        obj("Frame", [rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(64, 0), size=(320, 32))], [
            obj("Total", [rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(320, 32)),
                          comp("Image", color="#ffffff", sprite=sheet("ui_health_slots"), fillMode=1,
                               fillFraction=0.3, fillFrom=0, pointerTarget=False)]),
            obj("Current", [rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(320, 32)),
                            comp("Image", color="#ffffff", sprite=sheet("ui_health_hearts"), fillMode=1,
                                 fillFraction=0.3, fillFrom=0, pointerTarget=False)]),
        ]),
    ])


def level_canvas(player_paths, follow_camera):
    return canvas("Canvas", [
        comp("UIManager", gameOverScreen="Canvas/GameOver", gameOverSound=SFX["game_over"],
             buttomPause="Canvas/PauseButton", menuPause="Canvas/PauseMenu", cvcam=follow_camera),
        # Escape on the keyboard, start on a gamepad: pause, or close the pause menu; east closes it too.
        comp("ActionEvents", action="pause",
             onPerformed=[{"target": "Canvas", "component": "UIManager", "method": "TogglePause"}]),
        comp("ActionEvents", action="back",
             onPerformed=[{"target": "Canvas", "component": "UIManager", "method": "Back"}]),
        ui_sounds(),
    ], [
        health_bar(player_paths),
        obj("PauseButton", [
            rect(anchor=(1, 1), pivot=(1, 1), pos=(-24, -24), size=(64, 64)),
            comp("Image", color="#ffffff", sprite=sheet("ui_pause"), pointerTarget=True),
            comp("Button", highlightedColor="#ffd66b", pressedColor="#c2402a",
                 onClick=[{"target": "Canvas/PauseButton", "component": "button", "method": "click"},
                          {"target": "Canvas", "component": "UIManager", "method": "pause"}]),
            comp("button", fx="Canvas", hoverFx=SFX["button_hover"], clicFx=SFX["button_click"]),
        ]),
        screen_panel("PauseMenu", "Paused", [("Resume", "Resume", "resume"), ("Restart", "Restart", "Restart"),
                                             ("MainMenu", "Main menu", "MainMenu")]),
        screen_panel("GameOver", "Game over", [("Restart", "Try again", "Restart"),
                                               ("MainMenu", "Main menu", "MainMenu")]),
    ])


def bedrock(width=320, height=40, margin=30, depth=14):
    """Solid-looking rock around the map (no colliders: the map's own bounds hold the player), so the
    camera never shows the void beyond the level's edges."""
    cols, rows = width + 2 * margin, height + depth
    cells = []
    for y in range(rows):
        for x in range(cols):
            inside = margin <= x < margin + width and y >= depth
            cells.append(0 if inside else (13 if (x * 7 + y * 3) % 41 == 0 else 10))
    return obj("Bedrock", [comp("TileMap", tileSets=["levels/tiles.tsj"], firstIds=[1], width=cols, height=rows,
                                cells=cells, sortingOrder=-1)], transform=at(-margin, -depth))


# Each level's own backdrop: its near layer's picture and the tints of the layers behind it.
LEVEL_LOOKS = {
    "levels/1.tmj": None,  # the plain volcano dusk
    "levels/2.tmj": {"near": "backdrop_near_keep", "sky": "#b4b8ff", "far": "#a0a8e8", "mid": "#9098d0"},
    "levels/3.tmj": {"near": "backdrop_near_depths", "sky": "#ff9a80", "far": "#c07070", "mid": "#a06060"},
}


def backdrop_overrides(look):
    if not look:
        return {}
    picture = sheet(look["near"])
    overrides = {path: {"SpriteRenderer.sprite": picture}
                 for path in ("backdrop_near", "backdrop_near/Left", "backdrop_near/Right")}
    for layer in ("sky", "far", "mid"):
        for path in (f"backdrop_{layer}", f"backdrop_{layer}/Left", f"backdrop_{layer}/Right"):
            overrides[path] = {"SpriteRenderer.color": look[layer]}
    return {"overrides": overrides}


def level_scene(map_path, music=None, size=(320, 40)):
    """`music` replaces the level music of the sound manager (a path under data/), if given; `size` is
    the map's width and height in cells, which the bedrock frames. The backdrop is the map's look
    in LEVEL_LOOKS."""
    players = [f"Level/Actors/Players/Player_{s}/Player" for s in range(SKINS)]
    # Clouds drift right; a generator every 60 units keeps the sky of the whole level filled.
    clouds = [{"prefab": "CloudGenerator", "name": f"Clouds_{i}", "transform": at(-10 + 60 * i, 19 + 6 * (i % 2))}
              for i in range(6)]
    return {"map": map_path, "objects": [
        bedrock(*size),
        {"prefab": "SoundManager", **({"overrides": {"Music": {"AudioSource.clip": music}}} if music else {})},
        {"prefab": "Backdrop", "transform": at(0, -6), **backdrop_overrides(LEVEL_LOOKS.get(map_path))},
        obj("Sky", children=clouds),
        level_canvas(players, "Level/Systems/CameraRig/CvCam"),
    ]}


# ---------------------------------------------------------------- controls page

KEY = sheet("ui_icons")        # frame 0: a key cap
WIDE_KEY = sheet("ui_key_wide")

# (what, keys on the keyboard, on a gamepad). The keys are drawn as caps; see data/input/bindings.json.
CONTROLS = [
    ("Run", ["←", "→"], "or A  D", "left stick, d-pad"),
    ("Jump", ["Space"], "", "A (south)"),
    ("Short jump", ["Space"], "let go early", "let go of A early"),
    ("Air jump", ["Space"], "again in the air", "A again"),
    ("Wall jump", ["Space"], "clinging to stone", "A"),
    ("Dash", ["B"], "standing, no direction", "LB or RB (shoulder)"),
    ("Fireball", ["J"], "or X", "X (west)"),
    ("Collect", ["E"], "or K", "Y (north)"),
    ("Pause", ["Esc"], "", "Start"),
    ("Menus", ["↑", "↓"], "and Enter", "d-pad and A"),
]


def key_cap(name, text, x, y):
    wide = len(text) > 1 and text not in ("←", "→", "↑", "↓")
    size = (96, 32) if wide else (32, 32)
    return obj(name, [rect(anchor=(0.5, 0.5), pivot=(0, 0.5), pos=(x, y), size=size),
                      comp("Image", color="#ffffff", sprite=WIDE_KEY if wide else KEY, pointerTarget=False)],
               [label("Label", text, font=16, color="#1a0f14")])


def controls_rows():
    rows = [label("Heading", "Controls", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56)),
            label("KeyboardHead", "Keyboard", font=24, color="#f08a30", anchor=(0.5, 1), pos=(-40, -100),
                  size=(300, 32), alignment=3),
            label("GamepadHead", "Gamepad", font=24, color="#f08a30", anchor=(0.5, 1), pos=(340, -100),
                  size=(300, 32), alignment=3)]
    for i, (what, keys, note, pad) in enumerate(CONTROLS):
        y = 210 - 46 * i
        row = [label("What", what, font=24, anchor=(0.5, 0.5), pivot=(1, 0.5), pos=(-220, y), size=(260, 32),
                     alignment=5)]
        x = -190
        for k, key in enumerate(keys):
            row.append(key_cap(f"Key_{k}", key, x, y))
            x += 104 if len(key) > 1 and key not in ("←", "→", "↑", "↓") else 40
        row.append(label("Note", note, font=20, color="#d8c8b4", anchor=(0.5, 0.5), pivot=(0, 0.5),
                         pos=(x + 8, y), size=(300, 32), alignment=3))
        row.append(label("Gamepad", pad, font=20, color="#d8c8b4", anchor=(0.5, 0.5), pivot=(0, 0.5),
                         pos=(190, y), size=(300, 32), alignment=3))
        rows.append(obj(f"Row_{i}", [stretch()], row))
    return rows


def controls_page(name, path, back_calls, active):
    back = menu_button("Back", "Back", f"{path}/Back", back_calls, "Canvas", pos=(0, -300), size=(192, 64))
    arrow = arrow_navigator("Arrow", [f"{path}/Back"], "Canvas", x=-150, first_y=-300)
    return obj(name, [stretch(), comp("Image", color=[0.08, 0.05, 0.10, 0.88], pointerTarget=True)],
               controls_rows() + [back, arrow], active=active)


# ---------------------------------------------------------------- main menu

def credits_page():
    with open(os.path.join(DATA, "menus", "credits.json"), encoding="utf-8") as f:
        credits = json.load(f)["credits"]
    base = "Canvas/Credits"
    entries = []
    for i, credit in enumerate(credits):
        column, row = divmod(i, 7)
        x, y = -250 + 500 * column, 200 - 64 * row  # narrow enough for the arrow at 4:3
        name = f"Credit_{i}"
        entries.append(obj(name, [
            rect(pos=(x, y), size=(460, 56)),
            comp("Image", color="#35203a", pointerTarget=True),
            comp("Button", highlightedColor="#7a44a0", pressedColor="#c2402a", focusedColor="#7a44a0",
                 onClick=[{"target": f"{base}/{name}", "component": "button", "method": "click"},
                          {"target": "Canvas/Credits", "component": "OpenURL", "method": credit["method"]}]),
            comp("button", fx="Canvas", hoverFx=SFX["button_hover"], clicFx=SFX["button_click"]),
        ], [
            label("Name", credit["name"], font=20, color="#fff2b0", anchor=(0.5, 0.5), pos=(0, 10), size=(440, 24)),
            label("Role", credit["role"], font=16, color="#d8c8b4", anchor=(0.5, 0.5), pos=(0, -14),
                  size=(440, 20)),
        ]))
    back = menu_button("Back", "Back", f"{base}/Back",
                       [{"target": "Pages/Credits", "component": "UIManager", "method": "resume"}],
                       "Canvas", pos=(0, -300), size=(192, 64))
    names = [f"{base}/Credit_{i}" for i in range(len(credits))] + [f"{base}/Back"]
    arrow = arrow_navigator("Arrow", names, "Canvas", x=-510, first_y=200)
    return obj("Credits", [stretch(), comp("Image", color=[0.08, 0.05, 0.10, 0.9], pointerTarget=True),
                           comp("OpenURL")],
               [label("Heading", "Credits", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56))] + entries +
               [back, arrow], active=False)


def options_page():
    """Stands in for the settings screen until it is built: says so, with Back."""
    base = "Canvas/Options"
    back = menu_button("Back", "Back", f"{base}/Back",
                       [{"target": "Pages/Options", "component": "UIManager", "method": "resume"}],
                       "Canvas", pos=(0, -300), size=(192, 64))
    arrow = arrow_navigator("Arrow", [f"{base}/Back"], "Canvas", x=-150, first_y=-300)
    return obj("Options", [stretch(), comp("Image", color=[0.08, 0.05, 0.10, 0.9], pointerTarget=True)], [
        label("Heading", "Options", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56)),
        label("Soon", "The settings screen is on its way.", font=24, pos=(0, 40), size=(900, 40)),
        label("Meanwhile", "Volume, zoom, quality and full screen will be set here.",
              font=20, color="#d8c8b4", pos=(0, -10), size=(1100, 32)),
        back, arrow], active=False)


def main_panel():
    base = "Canvas/Main"
    buttons = [
        ("Start", "Start", [{"target": "Canvas", "component": "Start_game", "method": "Start_Game"}]),
        ("Options", "Options", [{"target": "Pages/Options", "component": "UIManager", "method": "pause"}]),
        ("Controls", "Controls", [{"target": "Pages/Controls", "component": "UIManager", "method": "pause"}]),
        ("Credits", "Credits", [{"target": "Pages/Credits", "component": "UIManager", "method": "pause"}]),
        ("Quit", "Quit", [{"target": "Canvas", "component": "Start_game", "method": "Quit"}]),
    ]
    entries = [menu_button(name, text, f"{base}/{name}", calls, "Canvas", pos=(0, 60 - 80 * i), size=(192, 64))
               for i, (name, text, calls) in enumerate(buttons)]
    arrow = arrow_navigator("Arrow", [f"{base}/{b[0]}" for b in buttons], "Canvas", x=-150, first_y=60)
    return obj("Main", [stretch()], [
        image("Logo", sheet("ui_logo"), anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -48), size=(672, 168)),
    ] + entries + [arrow])


def menu_world():
    """What stands behind the menu: the backdrop, a strip of ground, the mage by a lit brazier."""
    width = 30
    # Gids (tile id + 1), rows from the bottom: ground fill under a grass top with a few flowers.
    grass = [5 if x % 7 == 3 else 2 for x in range(width)]
    ground_cells = [10] * width + grass
    return [
        obj("Main Camera", [comp("Camera", orthographicSize=6, backgroundColor="#140c1a", followCameras=False)],
            tag="MainCamera", transform={"position": [0, 6, -10]}),
        {"prefab": "Backdrop", "transform": at(0, 0),
         "overrides": {name: {"scale": 0.75} for name in
                       ("backdrop_sky", "backdrop_far", "backdrop_mid", "backdrop_near")}},
        obj("Ground", [comp("TileMap", tileSets=["levels/tiles.tsj"], firstIds=[1], width=width, height=2,
                            cells=ground_cells)], transform=at(-15, 0)),
        obj("Mage", [comp("SpriteRenderer", sprite=sheet("player_0"), sortingOrder=10),
                     comp("Animator", controller="animations/player_0.controller.json")], transform=at(-6, 2)),
        obj("Brazier", [comp("SpriteRenderer", sprite=sheet("checkpoint"), sortingOrder=5),
                        comp("Animator", controller="animations/checkpoint.controller.json")], transform=at(6, 2)),
        obj("Music", [comp("AudioSource", clip=MUSIC_MENU, loop=True, playOnStart=True, volume=0.6, output="Music",
                           stream=True)]),
    ]


def start_scene():
    return {"objects": menu_world() + [
        # The menu's pages: showing one hides the main panel (and holds the game's time while it shows).
        obj("Pages", children=[
            obj("Controls", [comp("UIManager", buttomPause="Canvas/Main", menuPause="Canvas/Controls")]),
            obj("Credits", [comp("UIManager", buttomPause="Canvas/Main", menuPause="Canvas/Credits")]),
            obj("Options", [comp("UIManager", buttomPause="Canvas/Main", menuPause="Canvas/Options")]),
        ]),
        # Escape, start, east or Backspace closes whichever page is open (each page's Back does
        # nothing while its page is hidden).
        canvas("Canvas", [comp("Start_game", gameOverScreen="Canvas/Main"), ui_sounds()] + [
            comp("ActionEvents", action=action, onPerformed=[
                {"target": f"Pages/{page}", "component": "UIManager", "method": "Back"}
                for page in ("Controls", "Credits", "Options")]) for action in ("pause", "back")], [
            main_panel(),
            controls_page("Controls", "Canvas/Controls",
                          [{"target": "Pages/Controls", "component": "UIManager", "method": "resume"}], False),
            credits_page(),
            options_page(),
        ]),
    ]}


def controls_scene():
    return {"objects": menu_world()[:1] + [
        canvas("Canvas", [comp("UIManager"), ui_sounds(), *back_on_escape("Canvas", "UIManager", "MainMenu")], [
            controls_page("Controls", "Canvas/Controls",
                          [{"target": "Canvas", "component": "UIManager", "method": "MainMenu"}], True),
        ]),
    ]}


# ---------------------------------------------------------------- level map

# Where each world's medallions stand: the stops drawn on its map art (pixels of the 320 x 180
# picture, y down; tools/art/make_screens.py), and the levels built so far (world 2 has none yet).
# The first world's levels 6 and 7 stand on the hills past the path's end. A level's stop is its
# place counted from its page's first level.
WORLD_STOPS = [[(40, 140), (100, 112), (160, 136), (220, 104), (280, 124), (245, 84), (300, 92)],
               [(40, 112), (100, 138), (160, 110), (220, 138), (280, 112), (300, 64)]]
WORLD_LEVELS = [[1, 2, 3, 4, 5, 6, 7], [8, 13]]
WORLD_FIRST = [1, 8]
MAP_SCALE = DESIGN[0] // 320  # the map art fills the canvas


def map_point(stop):
    x, y = stop
    return x * MAP_SCALE - DESIGN[0] // 2, DESIGN[1] // 2 - y * MAP_SCALE


def click_calls(path, *calls):
    """A click list: the button's own click sound, then `calls`."""
    return [{"target": path, "component": "button", "method": "click"}] + list(calls)


def press_level(page_path, level):
    return {"target": f"{page_path}/{level}", "component": "LevelSelection", "method": "PressSelection",
            "arg": level}


def star_row(y, size=36):
    return [obj(f"Star{i}", [rect(pos=(size * (i - 1), y), size=(size, size)),
                             comp("Image", color="#ffffff", sprite=sheet("ui_star_unlit"), pointerTarget=False)])
            for i in range(3)]


def stars_fields(path):
    return {"unlockImage": f"{path}/Lock", "stars": [f"{path}/Star{i}" for i in range(3)],
            "starSprite": sheet("ui_star_lit")}


def level_medallion(page_path, level, stop):
    """A level button standing on its stop of the map: its number, the lock of the first frame and
    three stars above it. The object's name is the level number: the stars are read by it."""
    x, y = map_point(stop)
    path = f"{page_path}/{level}"
    return obj(str(level), [
        rect(pos=(x, y + 34), size=(96, 96)),
        comp("Image", color="#ffffff", sprite=sheet("ui_level_button"), pointerTarget=True),
        comp("Button", highlightedColor="#ffd66b", pressedColor="#c2402a", focusedColor="#ffd66b",
             onHover=[{"target": path, "component": "button", "method": "Hover"}],
             onClick=click_calls(path, press_level(page_path, level))),
        comp("button", fx="Canvas", hoverFx=SFX["button_hover"], clicFx=SFX["button_click"]),
        comp("LevelSelection", **stars_fields(path)),
    ], [label("Label", str(level), font=32), image("Lock", sheet("ui_lock"), size=(48, 48))] + star_row(68))


def coming_soon():
    return obj("ComingSoon", [rect(pos=(0, 40), size=(600, 176)),
                              comp("Image", color="#ffffff", sprite=sheet("ui_panel"), pointerTarget=False)], [
        label("Heading", "Coming soon", font=40, pos=(0, 30), size=(560, 56)),
        label("Note", "The frozen world's levels are still being built.", font=20, color="#d8c8b4",
              pos=(0, -30), size=(560, 32)),
    ])


def map_page(index):
    """One world's page: its medallions and, for the keyboard and gamepad, a column of the same
    choices with the menu arrow (the arrow only moves up and down)."""
    page_path = f"Canvas/Maps/Map{index + 1}"
    levels = WORLD_LEVELS[index]
    column = [(f"Level{level}", f"Level {level}", [press_level(page_path, level)]) for level in levels]
    column.append(("OtherWorld", "World 2 ▶" if index == 0 else "◀ World 1",
                   [{"target": "Canvas/Maps", "component": "ChangeMap",
                     "method": "NextMap" if index == 0 else "previousMap"}]))
    column.append(("Back", "Main menu", [{"target": "Canvas/Maps", "component": "ChangeMap", "method": "test"}]))
    # Rows 52 apart: five levels and the two other entries stay clear of the first medallion.
    entries = [menu_button(name, text, f"{page_path}/{name}", calls, "Canvas", pos=(-460, 260 - 52 * i),
                           size=(200, 46), font=22)
               for i, (name, text, calls) in enumerate(column)]
    arrow = arrow_navigator("Arrow", [f"{page_path}/{c[0]}" for c in column], "Canvas", x=-600, first_y=260)
    medallions = [level_medallion(page_path, level, WORLD_STOPS[index][level - WORLD_FIRST[index]])
                  for level in levels]
    title = label("Title", f"World {index + 1}", font=40, anchor=(0.5, 1), pos=(0, -28), size=(480, 56))
    return obj(f"Map{index + 1}", [stretch()],
               [title] + medallions + ([] if levels else [coming_soon()]) + entries + [arrow],
               active=index == 0)


def star_total():
    return obj("StarTotal", [rect(anchor=(1, 1), pivot=(1, 1), pos=(-24, -24), size=(208, 64)),
                             comp("Image", color="#ffffff", sprite=sheet("ui_panel"), pointerTarget=False),
                             comp("ManagerStar", starsText="Canvas/StarTotal/Count")], [
        image("Star", sheet("ui_star_lit"), anchor=(0, 0.5), pivot=(0, 0.5), pos=(16, 0), size=(40, 40)),
        label("Count", "0/39", font=28, anchor=(0, 0.5), pivot=(0, 0.5), pos=(68, 0), size=(128, 40),
              alignment=3),
    ])


def menu_music():
    return obj("Music", [comp("AudioSource", clip=MUSIC_MAP, loop=True, playOnStart=True, volume=0.6,
                              output="Music", stream=True)])


def back_on_escape(target, component, method):
    """Escape and the start button ("pause"), and the east button and Backspace ("back"), go back."""
    calls = [{"target": target, "component": component, "method": method}]
    return [comp("ActionEvents", action="pause", onPerformed=calls),
            comp("ActionEvents", action="back", onPerformed=list(calls))]


def selection_scene():
    pages = len(WORLD_LEVELS)
    backgrounds = [dict(image(f"World{i + 1}", sheet(f"ui_map_world{i + 1}")), active=i == 0) for i in range(pages)]
    paging = [menu_button(name, text, f"Canvas/{name}",
                          [{"target": "Canvas/Maps", "component": "ChangeMap", "method": method}], "Canvas",
                          pos=pos, size=(64, 64), font=28)
              for name, text, method, pos in (("PreviousPage", "◀", "previousMap", (-590, -310)),
                                              ("NextPage", "▶", "NextMap", (590, -310)))]
    return {"objects": menu_world()[:1] + [
        menu_music(),
        canvas("Canvas", [ui_sounds(), *back_on_escape("Canvas/Maps", "ChangeMap", "test")], [
            obj("Backgrounds", [stretch()], backgrounds),
            obj("Maps", [stretch(), comp("ChangeMap", maps=[f"Canvas/Maps/Map{i + 1}" for i in range(pages)],
                                         environments=[f"Canvas/Backgrounds/World{i + 1}" for i in range(pages)])],
                [map_page(i) for i in range(pages)]),
        ] + paging + [star_total()]),
    ]}


# ---------------------------------------------------------------- difficulty screen

def result_row(name, icon_frame, text, y):
    return obj(name, [rect(pos=(-150, y), size=(240, 48))], [
        image("Icon", sheet("ui_hud_icons", icon_frame), anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(48, 48)),
        label("Count", text, font=28, anchor=(0, 0.5), pivot=(0, 0.5), pos=(64, 0), size=(176, 40), alignment=3),
    ])


def loading_screen():
    bar = obj("Bar", [rect(pos=(0, -20), size=(480, 48)),
                      comp("Image", color="#ffffff", sprite=sheet("ui_loading_frame"), pointerTarget=False),
                      comp("Slider", fillRect="Canvas/Loading/Bar/Track/Fill", minValue=0, maxValue=1, value=0,
                           interactive=False)], [
        # The frame's slot is 4 art pixels in from each side.
        obj("Track", [stretch(inset=(12, 12))], [
            obj("Fill", [stretch(), comp("Image", color="#ffffff", sprite=sheet("ui_loading_fill"),
                                         pointerTarget=False)]),
        ]),
    ])
    return obj("Loading", [stretch(), comp("Image", color=[0.05, 0.03, 0.07, 0.94], pointerTarget=True)],
               [label("Text", "Loading…", font=32, pos=(0, 48), size=(400, 48)), bar], active=False)


def difficulty_scene():
    base = "Canvas/Panel"
    choices = [("Easy", "Easy"), ("Normal", "Normal"), ("Extreme", "Extreme"), ("Back", "Back")]
    buttons = [menu_button(name, text, f"{base}/{name}",
                           [{"target": "Canvas", "component": "SelectLVLDificulty", "method": name}], "Canvas",
                           pos=(150, 110 - 80 * i), size=(192, 56), font=26)
               for i, (name, text) in enumerate(choices)]
    arrow = arrow_navigator("Arrow", [f"{base}/{c[0]}" for c in choices], "Canvas", x=20, first_y=110)
    rows = [result_row("Chest1", 0, "0 / 2", 110), result_row("Chest2", 1, "0 / 4", 50),
            result_row("Chest3", 2, "0 / 5", -10), result_row("Coins", 3, "0", -70)]
    percentage = obj("Percentage", [rect(pos=(-150, -150), size=(240, 48))], [
        label("Caption", "Last run", font=20, color="#d8c8b4", anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 0),
              size=(100, 32), alignment=3),
        label("Value", "0%", font=28, anchor=(0, 0.5), pivot=(0, 0.5), pos=(112, 0), size=(128, 40), alignment=3),
    ])
    panel = obj("Panel", [rect(pos=(0, -24), size=(672, 480)),
                          comp("Image", color="#ffffff", sprite=sheet("ui_difficulty_panel"), pointerTarget=True)],
                [label("Results", "Results", font=24, color="#f08a30", pos=(-150, 170), size=(240, 36)),
                 label("Choose", "Play on", font=24, color="#f08a30", pos=(150, 170), size=(240, 36))]
                + rows + [percentage] + buttons + [arrow])
    backdrops = [image(f"World{i + 1}", sheet(f"ui_map_world{i + 1}"), color="#a090a0") for i in range(2)]
    return {"objects": menu_world()[:1] + [
        menu_music(),
        canvas("Canvas", [
            comp("SelectLVLDificulty", chest1collect=f"{base}/Chest1/Count", chest2collect=f"{base}/Chest2/Count",
                 chest3collect=f"{base}/Chest3/Count", coinsText=f"{base}/Coins/Count",
                 percentageText=f"{base}/Percentage/Value", PantallaCarga="Canvas/Loading",
                 slider="Canvas/Loading/Bar"),
            comp("SelectBackground", World1="Canvas/Backdrops/World1", World2="Canvas/Backdrops/World2"),
            ui_sounds(), *back_on_escape("Canvas", "SelectLVLDificulty", "Back"),
        ], [
            obj("Backdrops", [stretch()], backdrops),
            label("Heading", "Choose a difficulty", font=40, anchor=(0.5, 1), pos=(0, -28), size=(640, 56)),
            panel,
            loading_screen(),
        ]),
    ]}


# ---------------------------------------------------------------- star panel (developer page)

def star_panel_row(i, level):
    path = f"Canvas/Level{level}"
    display = obj(str(level), [rect(pos=(-130, 0), size=(120, 40)), comp("LevelSelection", **stars_fields(
        f"{path}/{level}"))], [image("Lock", sheet("ui_lock"), size=(32, 32))] + star_row(0, size=36))
    buttons = [menu_button(f"Stars{k}", f"{k} ★", f"{path}/Stars{k}",
                           [{"target": path, "component": "SingleLevel", "method": "PressStarsButton", "arg": k}],
                           "Canvas", pos=(40 + 100 * k, 0), size=(88, 52), font=24)
               for k in range(4)]
    return obj(f"Level{level}", [rect(pos=(0, 150 - 100 * i), size=(900, 80)), comp("SingleLevel", levelIndex=level)],
               [label("Name", f"Level {level}", font=28, anchor=(0.5, 0.5), pivot=(0, 0.5), pos=(-440, 0),
                      size=(200, 40), alignment=3), display] + buttons)


def star_panel_scene():
    levels = WORLD_LEVELS[0]
    back = menu_button("Back", "Main menu", "Canvas/Back",
                       [{"target": "Canvas", "component": "UIManager", "method": "MainMenu"}], "Canvas",
                       pos=(-110, -280), size=(192, 56), font=24)
    reload = menu_button("Reload", "Reload", "Canvas/Reload",
                         [{"target": f"Canvas/Level{levels[0]}", "component": "SingleLevel", "method": "BackButton"}],
                         "Canvas", pos=(110, -280), size=(192, 56), font=24)
    return {"objects": menu_world()[:1] + [
        canvas("Canvas", [comp("UIManager"), ui_sounds(), *back_on_escape("Canvas", "UIManager", "MainMenu")], [
            image("Shade", None, color=[0.20, 0.14, 0.24, 1.0]),
            label("Heading", "Star panel", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56)),
            label("Note", "Developer page: sets the stars a level has earned.", font=20, color="#d8c8b4",
                  anchor=(0.5, 1), pos=(0, -96), size=(800, 32)),
        ] + [star_panel_row(i, level) for i, level in enumerate(levels)] + [back, reload]),
    ]}


# The game's scene list: a scene's number is its place here. Levels are listed once their scene file
# exists (a listed scene nothing can build fails the data check).
SCENE_LIST = ["Start", "Selection", "Gallery", "Difficulty", "00_Level Selection", "Controls", "Sandbox",
              "1Game", "2Game", "3Game", "4Game", "5Game", "6Game", "8Game", "7Game", "13Game"]
LEVEL_SCENES = ["1Game", "2Game", "3Game", "4Game", "5Game", "6Game", "8Game", "7Game", "13Game"]


def scene_list():
    def present(name):
        return name not in LEVEL_SCENES or os.path.exists(os.path.join(DATA, "scenes", f"{name}.scene.json"))
    return {"scenes": [name for name in SCENE_LIST if present(name)]}


def main():
    write_json("scenes/scene_list.json", scene_list())
    write_json("scenes/Start.scene.json", start_scene())
    write_json("scenes/Controls.scene.json", controls_scene())
    write_json("scenes/Selection.scene.json", selection_scene())
    write_json("scenes/Difficulty.scene.json", difficulty_scene())
    write_json("scenes/00_Level Selection.scene.json", star_panel_scene())


if __name__ == "__main__":
    main()
