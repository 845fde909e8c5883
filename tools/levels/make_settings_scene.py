#!/usr/bin/env python3
"""Writes the settings screen, data/scenes/Settings.scene.json (scene 2 of the scene list). Its first
page is one column of rows (effects and music volume with their mute icons, brightness, camera
zoom, quality, resolution, full screen, frame rate); its second the keys and gamepad buttons of the
gameplay actions and the assist options. Both are worked by mouse, keyboard and gamepad, and Back, Escape and the
gamepad's east button go back a step.

    python3 tools/levels/make_settings_scene.py
"""
from levelkit import SFX, comp, image, label, menu_button, obj, rect, sheet, stretch, write_json
from make_scenes import DESIGN, back_on_escape, menu_world, ui_sounds

BASE = "Canvas/General"
KEYS = "Canvas/Keys"
# The actions a player may rebind, with the names their rows show.
REBINDABLE = [("jump", "Jump"), ("attack", "Fireball"), ("collect", "Collect"), ("dash", "Dash")]
KEY_ROW_Y = [200, 150, 100, 50]
ASSIST_Y = [-80, -125, -170]
ASSIST_X = 250
ROW_Y = [224, 172, 120, 68, 16, -36, -88, -140, -192]
LABEL_X = -300
WIDGET_X = 80
QUALITY_NAMES = ["Very Low", "Low", "Medium", "High", "Very High", "Ultra"]
GOLD = "#fff2b0"


def call(target, component, method, arg=None):
    entry = {"target": target, "component": component, "method": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


def row_label(name, text, y):
    return label(f"{name}Label", text, font=24, alignment=3, anchor=(0.5, 0.5), pivot=(0, 0.5),
                 pos=(LABEL_X - 220, y), size=(300, 40))


def slider(name, y, on_change, readout_kind, extra_children=(), base=BASE, value_range=None, x=WIDGET_X):
    path = f"{base}/{name}"
    fields = {"fillRect": f"{path}/Fill", "handleRect": f"{path}/Handle", "highlightedColor": "#ffd66b",
              "focusedColor": "#ffd66b"}
    if on_change:
        fields["onChange"] = [on_change]
    if value_range:
        fields["minValue"], fields["maxValue"], fields["value"] = value_range[0], value_range[1], value_range[1]
    return obj(name, [
        rect(pos=(x, y), size=(320, 16)),
        comp("Image", color="#2a2440", pointerTarget=True),
        comp("Slider", **fields),
    ], [
        obj("Fill", [stretch(), comp("Image", color="#f0782a", pointerTarget=False)]),
        obj("Handle", [comp("Rectangle", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0.5, 0.5],
                            anchoredPosition=[0, 0], sizeOffset=[24, 16]),
                       comp("Image", color="#ffffff", sprite="sprites/gallery/knob.sheet.json",
                            pointerTarget=False)]),
        obj("Value", [rect(anchor=(1, 0.5), pivot=(0, 0.5), pos=(80, 0), size=(120, 40)),
                      comp("TextLabel", text="", fontSize=22, color=GOLD, alignment=3, wrap=False,
                           pointerTarget=False),
                      comp("SettingReadout", slider=path, shows=readout_kind)]),
    ] + list(extra_children))


def mute_icon(path_name):
    """The speaker left of a volume slider and the cross over it, shown while that volume is silent."""
    return obj("Speaker", [rect(anchor=(1, 0.5), pivot=(0, 0.5), pos=(16, 0), size=(48, 48)),
                           comp("Image", color="#ffffff", sprite=sheet("ui_settings_icons", 0),
                                pointerTarget=False)], [
        obj(path_name, [stretch(), comp("Image", color="#ffffff", sprite=sheet("ui_settings_icons", 1),
                                        pointerTarget=False)]),
    ])


def dropdown(name, y, options, on_change):
    path = f"{BASE}/{name}"
    fields = {"caption": f"{path}/Caption", "options": list(options), "highlightedColor": "#ffd66b",
              "focusedColor": "#ffd66b"}
    if on_change:
        fields["onChange"] = [on_change]
    steps = [menu_button(step, text, f"{path}/{step}", [call(path, "Dropdown", "Step", delta)], "Canvas",
                         pos=pos, size=(40, 40), font=20)
             for step, text, delta, pos in (("Previous", "◀", -1, (-140, 0)), ("Next", "▶", 1, (140, 0)))]
    return obj(name, [
        rect(pos=(WIDGET_X, y), size=(232, 40)),
        comp("Image", color="#ffffff", sprite="sprites/gallery/panel.sheet.json", pointerTarget=True),
        comp("Dropdown", **fields),
    ], [
        obj("Caption", [stretch((12, 0)),
                        comp("TextLabel", text="", fontSize=22, color="#ffffff", alignment=4, wrap=False,
                             pointerTarget=False)]),
    ] + steps)


def toggle(name, y, base=BASE, x=WIDGET_X - 142):
    path = f"{base}/{name}"
    return obj(name, [
        rect(pos=(x, y), size=(36, 36)),
        comp("Image", color="#4a4480", pointerTarget=True),
        comp("Toggle", checkGraphic=f"{path}/Check", highlightedColor="#ffd66b", focusedColor="#ffd66b"),
    ], [
        obj("Check", [stretch((2, 2)), comp("Image", color="#ffffff", sprite="sprites/gallery/check.sheet.json",
                                            pointerTarget=False)]),
    ])


ROWS = [
    # name, label, widget
    ("Effects", "Effects volume",
     lambda y: slider("Effects", y, call("Canvas", "Sound", "SetSfxLevel"), 0, [mute_icon("Mute")])),
    ("Music", "Music volume",
     lambda y: slider("Music", y, call("Canvas", "Sound", "SetMusicLevel"), 0, [mute_icon("Mute")])),
    ("Brightness", "Brightness", lambda y: slider("Brightness", y, call("Canvas", "Brightness", "ChangeSlider"), 1)),
    ("Zoom", "Camera zoom", lambda y: slider("Zoom", y, call("Canvas", "FOV", "SetFovLevel"), 2)),
    ("Quality", "Quality", lambda y: dropdown("Quality", y, QUALITY_NAMES, call("Canvas", "Qualities", "adjustQuality"))),
    # FullScreen listens to these two itself: their calls take the widget's value.
    ("Resolution", "Resolution", lambda y: dropdown("Resolution", y, [], None)),
    ("FullScreenToggle", "Full screen", lambda y: toggle("FullScreenToggle", y)),
    # The frame-rate list gets its entries and its listener from FPS on start.
    ("FrameRate", "Frame rate", lambda y: dropdown("FrameRate", y, [], None)),
    # Filled with the ten languages in their own names by `languages`, which applies the choice.
    ("Language", "Language", lambda y: dropdown("Language", y, [], None)),
]


def general_page():
    rows = []
    for (name, text, widget), y in zip(ROWS, ROW_Y):
        rows += [row_label(name, text, y), widget(y)]
    keys = menu_button("KeysPage", "Keys and buttons", f"{BASE}/KeysPage", [call("Canvas", "SettingsPages", "ShowPage", 1)],
                       "Canvas", pos=(-130, -300), size=(288, 56), font=24)
    back = menu_button("Back", "Back", f"{BASE}/Back", [call("Canvas", "SettingsPages", "Back")], "Canvas",
                       pos=(130, -300), size=(192, 56))
    navigator = obj("Marker", [
        rect(pos=(LABEL_X - 260, ROW_Y[0]), size=(40, 40)),
        comp("Image", color="#ffffff", sprite=sheet("ui_arrow"), pointerTarget=False),
        comp("SettingsNavigator", entries=[f"{BASE}/{name}" for name, _, _ in ROWS] +
             [f"{BASE}/KeysPage", f"{BASE}/Back"], changeSound=SFX["button_hover"], audioSource="Canvas"),
    ])
    return obj("General", [stretch()], rows + [keys, back, navigator])


def keys_page():
    rows, entries = [], []
    for row, ((action, text), y) in enumerate(zip(REBINDABLE, KEY_ROW_Y)):
        rows += [
            label(f"{text}Label", text, font=24, alignment=3, pivot=(0, 0.5), pos=(-520, y), size=(200, 40)),
            label(f"{text}Bindings", "", font=22, color="#ffffff", alignment=3, pivot=(0, 0.5), pos=(-300, y),
                  size=(440, 40)),
            menu_button(f"{text}Add", "Add", f"{KEYS}/{text}Add", [call("Canvas", "KeyRebinding", "Add", row)],
                        "Canvas", pos=(250, y), size=(128, 48), font=22),
            menu_button(f"{text}Remove", "Remove", f"{KEYS}/{text}Remove",
                        [call("Canvas", "KeyRebinding", "Remove", row)], "Canvas", pos=(400, y), size=(144, 48),
                        font=22),
        ]
        entries += [f"{KEYS}/{text}Add", f"{KEYS}/{text}Remove"]
    reset = menu_button("Reset", "Default keys", f"{KEYS}/Reset", [call("Canvas", "KeyRebinding", "ResetDefaults")],
                        "Canvas", pos=(-130, -300), size=(288, 56), font=24)
    back = menu_button("Back", "Back", f"{KEYS}/Back", [call("Canvas", "SettingsPages", "Back")], "Canvas",
                       pos=(130, -300), size=(192, 56))
    navigator = obj("Marker", [
        rect(pos=(-570, KEY_ROW_Y[0]), size=(40, 40)),
        comp("Image", color="#ffffff", sprite=sheet("ui_arrow"), pointerTarget=False),
        comp("SettingsNavigator", entries=entries + [f"{KEYS}/{name}" for name, _ in ASSISTS] +
             [f"{KEYS}/Reset", f"{KEYS}/Back"],
             changeSound=SFX["button_hover"], audioSource="Canvas"),
    ])
    hint = label("Hint", "Up to three keys and three gamepad buttons each. Escape, Backspace, Start and B stay "
                 "with the menus.", font=18, color="#d8c8b4", pos=(0, 10), size=(1200, 32))
    prompt = label("Prompt", "", font=24, pos=(0, -225), size=(1200, 40))
    return obj("Keys", [stretch()], rows + [hint] + assist_rows() + [prompt, reset, back, navigator, confirm_panel()],
               active=False)


# The assists, off by default: (object, row text), in the order of ASSIST_Y.
ASSISTS = [("GameSpeed", "Game speed"), ("UnlimitedRespawns", "Unlimited respawns"),
           ("CalmScreen", "Calm screen (less shake, no blinking)")]


def assist_rows():
    rows = [label("AssistsHeading", "Assists", font=26, alignment=3, pivot=(0, 0.5), pos=(-520, -38),
                  size=(400, 40))]
    for (name, text), y in zip(ASSISTS, ASSIST_Y):
        rows.append(label(f"{name}Label", text, font=22, alignment=3, pivot=(0, 0.5), pos=(-520, y), size=(480, 40)))
    # Right of the page's longest texts, which the row names of some languages are.
    rows.append(slider("GameSpeed", ASSIST_Y[0], None, 3, base=KEYS, value_range=(0.5, 1), x=ASSIST_X))
    rows += [toggle(name, y, base=KEYS, x=ASSIST_X - 142) for (name, _), y in zip(ASSISTS[1:], ASSIST_Y[1:])]
    return rows


def confirm_panel():
    base = f"{KEYS}/Confirm/Panel"
    answers = [menu_button(name, text, f"{base}/{name}", [call("Canvas", "KeyRebinding", method)], "Canvas",
                           pos=(x, -60), size=(160, 56))
               for name, text, method, x in (("Yes", "Move it", "ConfirmYes", -100), ("No", "Keep", "ConfirmNo", 100))]
    navigator = obj("Marker", [
        rect(pos=(-230, -60), size=(40, 40)),
        comp("Image", color="#ffffff", sprite=sheet("ui_arrow"), pointerTarget=False),
        comp("SettingsNavigator", entries=[f"{base}/Yes", f"{base}/No"], upAction="left", downAction="right",
             changeSound=SFX["button_hover"], audioSource="Canvas"),
    ])
    return obj("Confirm", [stretch(), comp("Image", color=[0.04, 0.02, 0.06, 0.6], pointerTarget=True)], [
        obj("Panel", [rect(size=(800, 260)), comp("Image", color="#ffffff", sprite=sheet("ui_panel"))], [
            label("Question", "", font=24, pos=(0, 50), size=(740, 40)),
        ] + answers + [navigator]),
    ], active=False)


def settings_canvas():
    return obj("Canvas", [
        comp("Canvas", designSize=DESIGN, matchHeight=0.5),
        comp("UIManager"),
        ui_sounds(),
        *back_on_escape("Canvas", "SettingsPages", "Back"),
        comp("SettingsPages", pages=["Canvas/General", KEYS], rebinding="Canvas"),
        comp("KeyRebinding", actionNames=[action for action, _ in REBINDABLE],
             actionTextIds=[f"controls.{text.lower()}" for _, text in REBINDABLE],
             bindingLabels=[f"{KEYS}/{text}Bindings" for _, text in REBINDABLE], prompt=f"{KEYS}/Prompt",
             confirmPanel=f"{KEYS}/Confirm", confirmText=f"{KEYS}/Confirm/Panel/Question",
             navigator=f"{KEYS}/Marker"),
        comp("Sound", slider=f"{BASE}/Effects", sliderMusic=f"{BASE}/Music",
             imagenMute=f"{BASE}/Effects/Speaker/Mute", imagenMuteMusic=f"{BASE}/Music/Speaker/Mute"),
        comp("AudioSound"),
        comp("Brightness", slider=f"{BASE}/Brightness", panelBrillo="Canvas/Brightness"),
        comp("FOV", slider=f"{BASE}/Zoom"),
        comp("Qualities", dropdown=f"{BASE}/Quality"),
        comp("LocalizedOptions", dropdown=f"{BASE}/Quality",
             textIds=[f"settings.quality_{i}" for i in range(len(QUALITY_NAMES))]),
        comp("languages", dropdown=f"{BASE}/Language"),
        comp("FullScreen", toggle=f"{BASE}/FullScreenToggle", resolutionsDropDown=f"{BASE}/Resolution"),
        comp("FPS", fpsDropdown=f"{BASE}/FrameRate"),
        comp("AssistOptions", speedSlider=f"{KEYS}/GameSpeed", respawnsToggle=f"{KEYS}/UnlimitedRespawns",
             calmToggle=f"{KEYS}/CalmScreen"),
    ], [
        obj("Shade", [stretch(), comp("Image", color=[0.08, 0.05, 0.10, 0.88], pointerTarget=True)]),
        label("Heading", "Settings", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56)),
        general_page(),
        keys_page(),
        # The preview of the brightness chosen: over everything, as the other scenes' overlay is.
        image("Brightness", None, color=[1, 1, 1, 0.05]),
    ])


def settings_scene():
    return {"objects": menu_world() + [settings_canvas()]}


def main():
    write_json("scenes/Settings.scene.json", settings_scene())


if __name__ == "__main__":
    main()
