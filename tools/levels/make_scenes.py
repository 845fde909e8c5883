#!/usr/bin/env python3
"""Writes the menu scenes (data/scenes/Start.scene.json, Controls.scene.json) and holds the parts
every level scene shares (its canvas with the health bar and the pause and game-over screens).

    python3 tools/levels/make_scenes.py      # Start and Controls
    python3 tools/levels/make_level1.py      # level 1's map and scene (uses level_scene below)
"""
import json
import os

from levelkit import (DATA, MUSIC_MENU, SFX, SKINS, arrow_navigator, at, comp, image, label, menu_button, obj,
                      rect, sheet, stretch, write_json)

DESIGN = [1280, 720]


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
    return obj("HealthBar", [
        rect(anchor=(0, 1), pivot=(0, 1), pos=(24, -24), size=(392, 48)),
        comp("Healthbar", totalhealthbar="Canvas/HealthBar/Frame/Total",
             currenthealBar="Canvas/HealthBar/Frame/Current", player=list(player_paths)),
    ], [
        image("Heart", sheet("ui_hearts"), anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(48, 48)),
        obj("Frame", [rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(64, 0), size=(312, 48)),
                      comp("Image", color="#ffffff", sprite=sheet("ui_healthbar_frame"), pointerTarget=False)], [
            # The bar is drawn for 10 hit points: the dark part is the player's maximum, the bright
            # part what is left.
            obj("Total", [rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(288, 24)),
                          comp("Image", color="#5c1f24", sprite=sheet("ui_healthbar_fill"), fillMode=1,
                               fillFraction=0.3, fillFrom=0, pointerTarget=False)]),
            obj("Current", [rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(288, 24)),
                            comp("Image", color="#ffffff", sprite=sheet("ui_healthbar_fill"), fillMode=1,
                                 fillFraction=0.3, fillFrom=0, pointerTarget=False)]),
        ]),
    ])


def level_canvas(player_paths, follow_camera):
    return canvas("Canvas", [
        comp("UIManager", gameOverScreen="Canvas/GameOver", gameOverSound=SFX["game_over"],
             buttomPause="Canvas/PauseButton", menuPause="Canvas/PauseMenu", cvcam=follow_camera),
        # Escape on the keyboard, start on a gamepad.
        comp("ActionEvents", action="pause",
             onPerformed=[{"target": "Canvas", "component": "UIManager", "method": "pause"}]),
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


def level_scene(map_path):
    players = [f"Level/Actors/Players/Player_{s}/Player" for s in range(SKINS)]
    # Clouds drift right; a generator every 60 units keeps the sky of the whole level filled.
    clouds = [{"prefab": "CloudGenerator", "name": f"Clouds_{i}", "transform": at(-10 + 60 * i, 19 + 6 * (i % 2))}
              for i in range(6)]
    return {"map": map_path, "objects": [
        bedrock(),
        {"prefab": "SoundManager"},
        {"prefab": "Backdrop", "transform": at(0, -6)},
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
    ("Short jump", ["Space"], "let go early", "keyboard only"),
    ("Air jump", ["Space"], "again in the air", "A again"),
    ("Wall jump", ["Space"], "clinging to stone", "A"),
    ("Dash", ["B"], "standing, no direction", "keyboard only"),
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
        x, y = -300 + 600 * column, 200 - 64 * row
        name = f"Credit_{i}"
        entries.append(obj(name, [
            rect(pos=(x, y), size=(560, 56)),
            comp("Image", color="#35203a", pointerTarget=True),
            comp("Button", highlightedColor="#7a44a0", pressedColor="#c2402a", focusedColor="#7a44a0",
                 onClick=[{"target": f"{base}/{name}", "component": "button", "method": "click"},
                          {"target": "Canvas/Credits", "component": "OpenURL", "method": credit["method"]}]),
            comp("button", fx="Canvas", hoverFx=SFX["button_hover"], clicFx=SFX["button_click"]),
        ], [
            label("Name", credit["name"], font=20, color="#fff2b0", anchor=(0.5, 0.5), pos=(0, 10), size=(540, 24)),
            label("Role", credit["role"], font=16, color="#d8c8b4", anchor=(0.5, 0.5), pos=(0, -14),
                  size=(540, 20)),
        ]))
    back = menu_button("Back", "Back", f"{base}/Back",
                       [{"target": "Pages/Credits", "component": "UIManager", "method": "resume"}],
                       "Canvas", pos=(0, -300), size=(192, 64))
    names = [f"{base}/Credit_{i}" for i in range(len(credits))] + [f"{base}/Back"]
    arrow = arrow_navigator("Arrow", names, "Canvas", x=-620, first_y=200)
    return obj("Credits", [stretch(), comp("Image", color=[0.08, 0.05, 0.10, 0.9], pointerTarget=True),
                           comp("OpenURL")],
               [label("Heading", "Credits", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56))] + entries +
               [back, arrow], active=False)


def main_panel():
    base = "Canvas/Main"
    buttons = [
        ("Start", "Start", [{"target": "Canvas", "component": "Start_game", "method": "Start_Game"}]),
        ("Options", "Options", [{"target": "Canvas", "component": "Start_game", "method": "Options"}]),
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
        ]),
        canvas("Canvas", [comp("Start_game", gameOverScreen="Canvas/Main"), ui_sounds()], [
            main_panel(),
            controls_page("Controls", "Canvas/Controls",
                          [{"target": "Pages/Controls", "component": "UIManager", "method": "resume"}], False),
            credits_page(),
        ]),
    ]}


def controls_scene():
    return {"objects": menu_world()[:1] + [
        canvas("Canvas", [comp("UIManager"), ui_sounds()], [
            controls_page("Controls", "Canvas/Controls",
                          [{"target": "Canvas", "component": "UIManager", "method": "MainMenu"}], True),
        ]),
    ]}


def main():
    write_json("scenes/Start.scene.json", start_scene())
    write_json("scenes/Controls.scene.json", controls_scene())


if __name__ == "__main__":
    main()
