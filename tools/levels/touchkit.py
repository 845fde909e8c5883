"""The touch controls' share of the scenes: the TouchControls prefab every level canvas carries, the
phones' controls page of the main menu, and the layout editor scene (TouchLayout).

The controls stand where save.json's default records put them (anchored positions): the buttons
anchored and pivoted at the screen's lower-right corner, so the editor's drag bounds (x at most 0,
y at least 0) keep them whole on the screen; the stick anchored at the lower left, pivoted at its
middle. The art is tools/art/make_touch.py.
"""
from levelkit import SFX, arrow_navigator, comp, image, label, menu_button, obj, rect, sheet, stretch

BUTTON_SIZE = 64   # before the record's scale: 1.5 to 2 times this is a thumb on a phone
STICK_SIZE = 120
STICK_RANGE = 40   # how far the knob travels, in the stick's own units
EDITOR_SCENE = "TouchLayout"
DASH_POSITION, DASH_SCALE = (-40, 350), 1.4

# (tag, action, picture, default anchored position, default scale): save.json's default records.
CONTROLS = [
    ("Jump", "jump", 0, (-58, 212), 1.8),
    ("Attack", "attack", 1, (-221, 38), 2.0),
    ("Collect", "collect", 2, (-257, 247), 1.5),
    ("Joystick", "move", None, (314, 204), 1.2),
]


def scaled(s):
    return {"scale": [s, s, 1]}


def control_rect(tag, pos):
    if tag == "Joystick":
        return rect(anchor=(0, 0), pivot=(0.5, 0.5), pos=pos, size=(STICK_SIZE, STICK_SIZE))
    return rect(anchor=(1, 0), pivot=(1, 0), pos=pos, size=(BUTTON_SIZE, BUTTON_SIZE))


def control_art(tag, frame, pointer):
    if tag == "Joystick":
        return comp("Image", color="#ffffff", sprite=sheet("touch_stick", 0), pointerTarget=False)
    return comp("Image", color="#ffffff", sprite=sheet("touch_buttons", frame), pointerTarget=pointer)


def live_control(tag, action, frame, pos, scale):
    """A control of a level: drives its action, placed from save.json at start."""
    if tag == "Joystick":
        knob = obj("Knob", [stretch(), comp("Image", color="#ffffff", sprite=sheet("touch_stick", 1),
                                           pointerTarget=True),
                            comp("TouchStick", action=action, range=STICK_RANGE)])
        return obj(tag, [control_rect(tag, pos), control_art(tag, frame, False), comp("StartControlers")],
                   [knob], tag=tag, transform=scaled(scale))
    return obj(tag, [control_rect(tag, pos), control_art(tag, frame, True), comp("TouchButton", action=action),
                     comp("StartControlers")], tag=tag, transform=scaled(scale))


def touch_controls_prefab():
    """The on-screen controls of every level, and a dash button: shown on phones only, faded to the
    player's opacity.
    The pause button, larger than the desktop one in the corner and anchored to the top as that one
    is (so the two never meet, whatever the screen's shape), sits where the right thumb reaches up,
    and drives the pause action the level canvas already answers (as Escape and the start button do)."""
    pause = obj("Pause", [rect(anchor=(1, 1), pivot=(1, 1), pos=(-20, -104), size=(76, 76)),
                          comp("Image", color="#ffffff", sprite=sheet("touch_buttons", 3), pointerTarget=True),
                          comp("TouchButton", action="pause")])
    # The dash has no layout record (save.json keeps the four controls only), so it stays where
    # the level data puts it: over the jump button, where the thumb goes after a jump.
    dash = obj("Dash", [rect(anchor=(1, 0), pivot=(1, 0), pos=DASH_POSITION, size=(BUTTON_SIZE, BUTTON_SIZE)),
                        comp("Image", color="#ffffff", sprite=sheet("touch_buttons", 4), pointerTarget=True),
                        comp("TouchButton", action="dash")], transform=scaled(DASH_SCALE))
    return obj("TouchControls", [stretch(), comp("ShowOnMobile"), comp("TouchControlsOpacity")],
               [live_control(*c) for c in CONTROLS] + [dash, pause])


# ---------------------------------------------------------------- the main menu's phone page

def touch_page():
    """The controls page phones get from the main menu: the layout as saved, on a small screen,
    and the way into the editor. Opening it the first time writes the default save.json."""
    base = "Canvas/TouchPage"
    preview = [obj(tag, [control_rect(tag, pos), control_art(tag, frame, False), comp("StartControlers")],
                   [image("Knob", sheet("touch_stick", 1))] if tag == "Joystick" else [],
                   tag=tag, transform=scaled(scale))
               for tag, _, frame, pos, scale in CONTROLS]
    screen = obj("Preview", [rect(pos=(0, 20), size=(1280, 720)),
                             comp("Image", color="#3a2a44", pointerTarget=False)], preview,
                 transform=scaled(0.5))
    customise = menu_button("Customise", "Customise", f"{base}/Customise", [
        {"target": base, "component": "Back", "method": "Request"},
        {"target": base, "component": "OpenLayoutEditor", "method": "Open"}], "Canvas",
        pos=(-120, -300), size=(224, 64))
    back = menu_button("Back", "Back", f"{base}/Back",
                       [{"target": "Pages/TouchPage", "component": "UIManager", "method": "resume"}], "Canvas",
                       pos=(140, -300), size=(192, 64))
    arrow = arrow_navigator("Arrow", [f"{base}/Customise", f"{base}/Back"], "Canvas", x=-270, first_y=-300)
    return obj("TouchPage", [stretch(), comp("Image", color=[0.08, 0.05, 0.10, 0.9], pointerTarget=True),
                             comp("Back"), comp("OpenLayoutEditor", scene=EDITOR_SCENE)], [
        label("Heading", "Touch controls", font=40, anchor=(0.5, 1), pos=(0, -40), size=(600, 56)),
        screen,
        label("Hint", "Move, resize and fade the controls to fit your hands.", font=20, color="#d8c8b4",
              pos=(0, -232), size=(1100, 32)),
        customise, back, arrow], active=False)


# ---------------------------------------------------------------- the layout editor

def editable_control(tag, frame, pos, scale):
    path = f"Canvas/Layout/{tag}"
    children = [image("Knob", sheet("touch_stick", 1))] if tag == "Joystick" else []
    art = comp("Image", color="#ffffff", sprite=sheet("touch_stick", 0) if tag == "Joystick" else
               sheet("touch_buttons", frame), pointerTarget=True)
    return obj(tag, [control_rect(tag, pos), art,
                     comp("Button", highlightedColor="#fff2b0", pressedColor="#ffd66b",
                          onClick=[{"target": path, "component": "ChangeControlsMobile", "method": "OnButtonClick"}]),
                     comp("ChangeControlsMobile", panelUI="Canvas/SizePanel")],
               children, tag=tag, transform=scaled(scale))


def tool_button(name, text, calls, x, y=-48, width=200):
    return menu_button(name, text, f"Canvas/Tools/{name}", calls, "Canvas", pos=(x, y), size=(width, 56),
                       anchor=(0.5, 1), font=24)


def slider(name, path, value, low, high, on_change, pos, width=320):
    return obj(name, [rect(pos=pos, size=(width, 16)), comp("Image", color="#2a2440", pointerTarget=True),
                      comp("Slider", fillRect=f"{path}/Fill", handleRect=f"{path}/Handle", minValue=low,
                           maxValue=high, value=value, onChange=on_change)], [
        obj("Fill", [stretch(), comp("Image", color="#f08a30", pointerTarget=False)]),
        obj("Handle", [rect(anchor=(0.5, 0), anchor_max=(0.5, 1), pivot=(0.5, 0.5), size=(28, 16)),
                       comp("Image", color="#fff2b0", pointerTarget=False)]),
    ])


def size_panel():
    base = "Canvas/SizePanel"
    done = menu_button("Done", "Done", f"{base}/Done",
                       [{"target": "Pages/SizePanel", "component": "UIManager", "method": "resume"}], "Canvas",
                       pos=(0, -40), size=(160, 52), font=24)
    return obj("SizePanel", [rect(pos=(0, 40), size=(480, 180)),
                             comp("Image", color="#ffffff", sprite=sheet("ui_panel"), pointerTarget=True),
                             comp("ChangeSizeControls", sizeSlider=f"{base}/Slider", Joystick="Canvas/Layout/Joystick",
                                  Attack="Canvas/Layout/Attack", Jump="Canvas/Layout/Jump",
                                  Collect="Canvas/Layout/Collect")], [
        label("Title", "Size", font=24, pos=(0, 60), size=(300, 32)),
        # The range is the size panel's own (ChangeSizeControls sets it again on start); given here
        # too, because the panel's first opening sets the slider before that start has run.
        slider("Slider", f"{base}/Slider", 1, 0.5, 2, [
            {"target": base, "component": "ChangeSizeControls", "method": "OnSizeSliderValueChanged"}], (0, 20)),
        done,
    ], active=False)


def saved_panel():
    base = "Canvas/Saved"
    ok = menu_button("Ok", "OK", f"{base}/Ok", [{"target": "Pages/Saved", "component": "UIManager", "method": "resume"}],
                     "Canvas", pos=(0, -36), size=(160, 52), font=24)
    return obj("Saved", [rect(pos=(0, 40), size=(420, 150)),
                         comp("Image", color="#ffffff", sprite=sheet("ui_panel"), pointerTarget=True)], [
        label("Title", "Layout saved", font=28, pos=(0, 28), size=(360, 40)),
        ok,
    ], active=False)


def layout_editor_scene(camera, backdrop):
    """Drag a control to move it, tap it for its size; Save writes save.json (and the opacity and
    hand beside it), Reset puts back the starting layout, Back returns to the main menu."""
    editable = [editable_control(tag, frame, pos, scale) for tag, _, frame, pos, scale in CONTROLS]
    four = {"Jump": "Canvas/Layout/Jump", "Attack": "Canvas/Layout/Attack", "Collect": "Canvas/Layout/Collect",
            "JoyStick": "Canvas/Layout/Joystick"}
    tools = obj("Tools", [stretch()], [
        tool_button("Save", "Save", [{"target": "Canvas", "component": "SaveControls", "method": "SaveControl"},
                                     {"target": "Canvas", "component": "TouchLayoutOptions", "method": "Save"}], -345),
        tool_button("Reset", "Reset", [{"target": "Canvas", "component": "SaveControls", "method": "ResetControls"},
                                       {"target": "Canvas", "component": "TouchLayoutOptions",
                                        "method": "ResetOptions"}], -115),
        tool_button("Hand", "Right-handed", [{"target": "Canvas", "component": "TouchLayoutOptions",
                                              "method": "Mirror"}], 115),
        tool_button("Back", "Back", [{"target": "Canvas", "component": "Back", "method": "back"}], 345),
        label("OpacityLabel", "Opacity", font=20, anchor=(0.5, 1), pos=(-230, -104), size=(160, 28), alignment=5),
        slider("Opacity", "Canvas/Tools/Opacity", 0.8, 0.25, 1,
               [{"target": "Canvas", "component": "TouchLayoutOptions", "method": "OnOpacityChanged"}], (20, 248)),
        label("Hint", "Drag a control to move it. Tap it to change its size.", font=20, color="#d8c8b4",
              anchor=(0.5, 1), pos=(0, -150), size=(1000, 28)),
    ])
    return {"objects": [camera, backdrop,
        obj("Pages", children=[
            obj("SizePanel", [comp("UIManager", menuPause="Canvas/SizePanel")]),
            obj("Saved", [comp("UIManager", menuPause="Canvas/Saved")]),
        ]),
        obj("Canvas", [comp("Canvas", designSize=[1280, 720], matchHeight=0.5),
                       comp("AudioSource", output="Effects"),
                       comp("Back"),
                       comp("SaveControls", PanelSave="Canvas/Saved", **four),
                       comp("TouchLayoutOptions", opacitySlider="Canvas/Tools/Opacity", look="Canvas/Layout",
                            handLabel="Canvas/Tools/Hand/Label", **four),
                       comp("ActionEvents", action="pause",
                            onPerformed=[{"target": "Canvas", "component": "Back", "method": "back"}]),
                       comp("ActionEvents", action="back",
                            onPerformed=[{"target": "Canvas", "component": "Back", "method": "back"}])], [
            obj("Layout", [stretch(), comp("TouchControlsOpacity")], editable),
            tools,
            size_panel(),
            saved_panel(),
        ]),
    ]}
