#!/usr/bin/env python3
"""Writes the scene list of the menu scenes and the menu scenes (data/scenes/Start, Controls,
Selection (the level map), Difficulty and "00_Level Selection" (the star panel), each .scene.json)
and holds the canvas every level scene shares (the health bar and the pause and game-over
screens), which make_level_furniture.py puts in the level furniture.

    python3 tools/levels/make_scenes.py      # the menu scenes

The levels themselves are data/levels/level_list.json and their maps (docs/making_a_level.md).
"""
import json
import os

from levelkit import (DATA, SFX, SKINS, arrow_navigator, at, comp, image, label, menu_button, obj,
                      rect, sheet, stretch, write_json)
import licence_pages
import touchkit
from make_menu_music import menu_music

DESIGN = [1280, 720]


def canvas(name, components, children):
    # The stored brightness reaches every scene through the overlay drawn over all of it.
    overlay = f"{name}/Brightness"
    return obj(name, [comp("Canvas", designSize=DESIGN, matchHeight=0.5)] + list(components) +
               [comp("scenesBrigh", panelBrillo=overlay)],
               list(children) + [image("Brightness", None, color=[0, 0, 0, 0])])


def shadowed(text):
    """A heading that casts a soft shadow down and to the right (TextShadow)."""
    text["components"].append(comp("TextShadow", shadowOffset=[3, -3], shadowColor=[0.08, 0.03, 0.06, 0.9]))
    return text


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
        {"prefab": "TouchControls"},  # phones only; under the pause and game-over screens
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


def level_scene(map_path, music=None, size=(320, 40), look=None):
    """A level scene written out whole, for a level script that writes its own scene file. The game
    makes the scene of a level in data/levels/level_list.json itself (make_level_furniture.py);
    this stays for scripts that have not moved to a line there yet. `music` replaces the level
    music of the sound manager (a path under data/), if given; `size` is the map's width and
    height in cells, which the bedrock frames; `look` tints the backdrop."""
    players = [f"Level/Actors/Players/Player_{s}/Player" for s in range(SKINS)]
    # Clouds drift right; a generator every 60 units keeps the sky of the whole level filled.
    clouds = [{"prefab": "CloudGenerator", "name": f"Clouds_{i}", "transform": at(-10 + 60 * i, 19 + 6 * (i % 2))}
              for i in range(6)]
    return {"map": map_path, "objects": [
        bedrock(*size),
        {"prefab": "SoundManager", **({"overrides": {"Music": {"AudioMusic.listaMusica": [music]}}} if music else {})},
        {"prefab": "Backdrop", "transform": at(0, -6), **backdrop_overrides(look)},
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
    rows = [shadowed(label("Heading", "Controls", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56))),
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
                       "Canvas", pos=(-110, -300), size=(192, 64))
    licences = menu_button("Licences", "Licences", f"{base}/Licences",
                           [{"target": "Pages/Licences_0", "component": "UIManager", "method": "pause"}],
                           "Canvas", pos=(110, -300), size=(192, 64))
    names = [f"{base}/Credit_{i}" for i in range(len(credits))] + [f"{base}/Licences", f"{base}/Back"]
    arrow = arrow_navigator("Arrow", names, "Canvas", x=-510, first_y=200)
    return obj("Credits", [stretch(), comp("Image", color=[0.08, 0.05, 0.10, 0.9], pointerTarget=True),
                           comp("OpenURL")],
               [shadowed(label("Heading", "Credits", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56)))] + entries +
               [licences, back, arrow], active=False)


def main_panel():
    base = "Canvas/Main"
    buttons = [
        ("Start", "Start", [{"target": "Canvas", "component": "Start_game", "method": "Start_Game"}]),
        ("Options", "Options", [{"target": "Canvas", "component": "Start_game", "method": "Options"}]),
        ("Controls", "Controls", [{"target": "Canvas", "component": "OpenControllersPcMobile",
                                   "method": "ChoosePlatform"}]),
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
    ] + menu_music()


def start_scene():
    return {"objects": menu_world() + [
        # The menu's pages: showing one hides the main panel (and holds the game's time while it shows).
        obj("Pages", children=[
            obj("Controls", [comp("UIManager", buttomPause="Canvas/Main", menuPause="Canvas/Controls")]),
            obj("TouchPage", [comp("UIManager", buttomPause="Canvas/Main", menuPause="Canvas/TouchPage")]),
            obj("Credits", [comp("UIManager", buttomPause="Canvas/Main", menuPause="Canvas/Credits")]),
        ] + licence_pages.licence_page_switches()),
        # Escape, start, east or Backspace closes whichever page is open (each page's Back does
        # nothing while its page is hidden).
        canvas("Canvas", [comp("Start_game", gameOverScreen="Canvas/Main"), ui_sounds(),
                          # The controls button: the touch page on phones, the keyboard page elsewhere.
                          comp("OpenControllersPcMobile", ControlsPc="Canvas/Controls",
                               ControlsMobile="Canvas/TouchPage", Panel="Canvas/Main")] + [
            comp("ActionEvents", action=action, onPerformed=[
                {"target": f"Pages/{page}", "component": "UIManager", "method": "Back"}
                for page in ["Controls", "Credits", "TouchPage"] + licence_pages.page_names()])
            for action in ("pause", "back")], [
            main_panel(),
            controls_page("Controls", "Canvas/Controls",
                          [{"target": "Pages/Controls", "component": "UIManager", "method": "resume"}], False),
            touchkit.touch_page(),
            credits_page(),
            *licence_pages.licence_pages(),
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

# The level map's pages. Their level buttons are made by the game from data/levels/level_list.json
# (each line's page and stop), by copying the page's templates (LevelMapPage).
MAP_PAGES = 2


def click_calls(path, *calls):
    """A click list: the button's own click sound, then `calls`."""
    return [{"target": path, "component": "button", "method": "click"}] + list(calls)


def press_level(page_path, level, name=None):
    return {"target": f"{page_path}/{name or level}", "component": "LevelSelection", "method": "PressSelection",
            "arg": level}


def star_row(y, size=36):
    return [obj(f"Star{i}", [rect(pos=(size * (i - 1), y), size=(size, size)),
                             comp("Image", color="#ffffff", sprite=sheet("ui_star_unlit"), pointerTarget=False)])
            for i in range(3)]


def stars_fields(path):
    return {"unlockImage": f"{path}/Lock", "stars": [f"{path}/Star{i}" for i in range(3)],
            "starSprite": sheet("ui_star_lit")}


def level_medallion(page_path, level, name=None):
    """A level button: its number, the lock of the first frame and three stars above it, 34 units
    above its stop of the map. The object's name is the level number: the stars are read by it.
    The page's template has the name `name` and level 0; the game copies it for each level."""
    name = name or str(level)
    path = f"{page_path}/{name}"
    return obj(name, [
        rect(pos=(0, 34), size=(96, 96)),
        comp("Image", color="#ffffff", sprite=sheet("ui_level_button"), pointerTarget=True),
        comp("Button", highlightedColor="#ffd66b", pressedColor="#c2402a", focusedColor="#ffd66b",
             onHover=[{"target": path, "component": "button", "method": "Hover"}],
             onClick=click_calls(path, press_level(page_path, level, name))),
        comp("button", fx="Canvas", hoverFx=SFX["button_hover"], clicFx=SFX["button_click"]),
        comp("LevelSelection", **stars_fields(path)),
    ], [label("Label", str(level) if level else "{n}", font=32), image("Lock", sheet("ui_lock"), size=(48, 48))] + star_row(68),
        active=name == str(level))


def coming_soon():
    return obj("ComingSoon", [rect(pos=(0, 40), size=(600, 176)),
                              comp("Image", color="#ffffff", sprite=sheet("ui_panel"), pointerTarget=False)], [
        label("Heading", "Coming soon", font=40, pos=(0, 30), size=(560, 56)),
        label("Note", "The frozen world's levels are still being built.", font=20, color="#d8c8b4",
              pos=(0, -30), size=(560, 32)),
    ])


def map_page(index):
    """One world's page: the templates of its level buttons and, for the keyboard and gamepad, of
    a column of the same choices with the menu arrow (the arrow only moves up and down). The game
    fills the page from the level list (LevelMapPage)."""
    page_path = f"Canvas/Maps/Map{index + 1}"
    template = dict(menu_button("LevelEntry", "Level {n}", f"{page_path}/LevelEntry",
                                [press_level(page_path, 0, "LevelButton")], "Canvas", pos=(-460, 290),
                                size=(200, 42), font=22), active=False)
    column = [("OtherWorld", "World 2 ▶" if index == 0 else "◀ World 1",
               [{"target": "Canvas/Maps", "component": "ChangeMap",
                 "method": "NextMap" if index == 0 else "previousMap"}]),
              ("Shop", "Shop", [{"target": "Canvas", "component": "OpenShop", "method": "Open"}]),
              ("Back", "Main menu", [{"target": "Canvas/Maps", "component": "ChangeMap", "method": "test"}])]
    # Rows 46 apart from near the top: seven levels and the three other entries stay clear of the
    # first medallion; the game moves these three below the page's levels.
    entries = [menu_button(name, text, f"{page_path}/{name}", calls, "Canvas", pos=(-460, 290 - 46 * i),
                           size=(200, 42), font=22)
               for i, (name, text, calls) in enumerate(column)]
    arrow = arrow_navigator("Arrow", [f"{page_path}/{c[0]}" for c in column], "Canvas", x=-600, first_y=290)
    title = shadowed(label("Title", f"World {index + 1}", font=40, anchor=(0.5, 1), pos=(0, -28), size=(480, 56)))
    filler = comp("LevelMapPage", page=index + 1, medallion=f"{page_path}/LevelButton",
                  entry=f"{page_path}/LevelEntry", after=[f"{page_path}/{c[0]}" for c in column],
                  arrow=f"{page_path}/Arrow", emptyNote=f"{page_path}/ComingSoon",
                  pictureSize=list(DESIGN), rowStep=46)
    return obj(f"Map{index + 1}", [stretch(), filler],
               [title, level_medallion(page_path, 0, "LevelButton"), template, dict(coming_soon(), active=False)]
               + entries + [arrow], active=index == 0)


def star_total():
    return obj("StarTotal", [rect(anchor=(1, 1), pivot=(1, 1), pos=(-24, -24), size=(208, 64)),
                             comp("Image", color="#ffffff", sprite=sheet("ui_panel"), pointerTarget=False),
                             comp("ManagerStar", starsText="Canvas/StarTotal/Count")], [
        image("Star", sheet("ui_star_lit"), anchor=(0, 0.5), pivot=(0, 0.5), pos=(16, 0), size=(40, 40)),
        label("Count", "0/39", font=28, anchor=(0, 0.5), pivot=(0, 0.5), pos=(68, 0), size=(128, 40),
              alignment=3),
    ])


def back_on_escape(target, component, method):
    """Escape and the start button ("pause"), and the east button and Backspace ("back"), go back."""
    calls = [{"target": target, "component": component, "method": method}]
    return [comp("ActionEvents", action="pause", onPerformed=calls),
            comp("ActionEvents", action="back", onPerformed=list(calls))]


def selection_scene():
    pages = MAP_PAGES
    backgrounds = [dict(image(f"World{i + 1}", sheet(f"ui_map_world{i + 1}")), active=i == 0) for i in range(pages)]
    paging = [menu_button(name, text, f"Canvas/{name}",
                          [{"target": "Canvas/Maps", "component": "ChangeMap", "method": method}], "Canvas",
                          pos=pos, size=(64, 64), font=28)
              for name, text, method, pos in (("PreviousPage", "◀", "previousMap", (-590, -310)),
                                              ("NextPage", "▶", "NextMap", (590, -310)))]
    return {"objects": menu_world()[:1] + [
        *menu_music(),
        canvas("Canvas", [ui_sounds(), comp("OpenShop"), *back_on_escape("Canvas/Maps", "ChangeMap", "test")], [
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


def ghost_toggle(button, path):
    """Makes `button` the switch for racing the level's best run: its click flips the stored choice."""
    for c in button["components"]:
        if c["type"] == "Button":
            c["fields"]["onClick"] = [c["fields"]["onClick"][0],
                                      {"target": path, "component": "GhostToggle", "method": "Toggle"}]
    button["components"].append(comp("GhostToggle", label=f"{path}/Label"))


def difficulty_scene():
    base = "Canvas/Panel"
    choices = [("Easy", "Easy"), ("Normal", "Normal"), ("Extreme", "Extreme"), ("Ghost", "Ghost: off"),
               ("Back", "Back")]
    buttons = [menu_button(name, text, f"{base}/{name}",
                           [{"target": "Canvas", "component": "SelectLVLDificulty", "method": name}], "Canvas",
                           pos=(150, 110 - 72 * i), size=(192, 56), font=26)
               for i, (name, text) in enumerate(choices)]
    ghost_toggle(buttons[3], f"{base}/Ghost")
    arrow = arrow_navigator("Arrow", [f"{base}/{c[0]}" for c in choices], "Canvas", x=20, first_y=110)
    rows = [result_row("Chest1", 0, "0 / 2", 110), result_row("Chest2", 1, "0 / 4", 50),
            result_row("Chest3", 2, "0 / 5", -10), result_row("Coins", 3, "0", -70)]
    # Room for the caption in every language (twenty characters), short of the buttons' column.
    percentage = obj("Percentage", [rect(pos=(-100, -150), size=(340, 48))], [
        label("Caption", "Last run", font=20, color="#d8c8b4", anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 0),
              size=(200, 32), alignment=3),
        label("Value", "0%", font=28, anchor=(0, 0.5), pivot=(0, 0.5), pos=(206, 0), size=(128, 40), alignment=3),
    ])
    panel = obj("Panel", [rect(pos=(0, -24), size=(672, 480)),
                          comp("Image", color="#ffffff", sprite=sheet("ui_difficulty_panel"), pointerTarget=True)],
                [label("Results", "Results", font=24, color="#f08a30", pos=(-150, 170), size=(240, 36)),
                 label("Choose", "Play on", font=24, color="#f08a30", pos=(150, 170), size=(240, 36))]
                + rows + [percentage] + buttons + [arrow])
    backdrops = [image(f"World{i + 1}", sheet(f"ui_map_world{i + 1}"), color="#a090a0") for i in range(2)]
    return {"objects": menu_world()[:1] + [
        *menu_music(),
        canvas("Canvas", [
            comp("SelectLVLDificulty", chest1collect=f"{base}/Chest1/Count", chest2collect=f"{base}/Chest2/Count",
                 chest3collect=f"{base}/Chest3/Count", coinsText=f"{base}/Coins/Count",
                 percentageText=f"{base}/Percentage/Value", PantallaCarga="Canvas/Loading",
                 slider="Canvas/Loading/Bar"),
            comp("SelectBackground", World1="Canvas/Backdrops/World1", World2="Canvas/Backdrops/World2"),
            ui_sounds(), *back_on_escape("Canvas", "SelectLVLDificulty", "Back"),
        ], [
            obj("Backdrops", [stretch()], backdrops),
            shadowed(label("Heading", "Choose a difficulty", font=40, anchor=(0.5, 1), pos=(0, -28), size=(640, 56))),
            dict(label("Level", "Level {n}", font=28, color="#f08a30", anchor=(0.5, 1), pos=(0, -80), size=(640, 40)),
                 components=[rect(anchor=(0.5, 1), pos=(0, -80), size=(640, 40)),
                             comp("TextLabel", text="Level {n}", fontSize=28, color="#f08a30", alignment=4, wrap=False,
                                  pointerTarget=False),
                             comp("LevelTitle", label="Canvas/Level")]),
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


# The developer star panel has a row for each of the first world's first six levels.
STAR_PANEL_LEVELS = [1, 2, 3, 4, 5, 6]


def star_panel_scene():
    levels = STAR_PANEL_LEVELS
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


def scene_list():
    """The menu scenes: a scene's number is its place here. The game lists the level scenes after
    them, in the order of data/levels/level_list.json."""
    return {"scenes": ["Start", "Selection", "Settings", "Difficulty", "00_Level Selection", "Controls", "Sandbox",
                       touchkit.EDITOR_SCENE, "Shop", "Gallery"]}


def main():
    write_json("scenes/scene_list.json", scene_list())
    write_json("scenes/Start.scene.json", start_scene())
    write_json("scenes/Controls.scene.json", controls_scene())
    world = menu_world()
    write_json(f"scenes/{touchkit.EDITOR_SCENE}.scene.json", touchkit.layout_editor_scene(world[0], world[1]))
    write_json("scenes/Selection.scene.json", selection_scene())
    write_json("scenes/Difficulty.scene.json", difficulty_scene())
    write_json("scenes/00_Level Selection.scene.json", star_panel_scene())
    write_json("scenes/1Game.scene.json", first_level_scene())


def first_level_scene():
    """Level 1 is its map and the furniture, as any level, plus the intro story told before its first
    play (menus/IntroStory, tools/levels/make_prefabs_menus.py)."""
    return {"map": "levels/1.tmj", "furniture": "levels/level.furniture.json",
            "objects": [{"prefab": "menus/IntroStory"}]}


if __name__ == "__main__":
    main()
