#!/usr/bin/env python3
"""Writes the menu prefabs under data/prefabs/menus/.

    python3 tools/levels/make_prefabs_menus.py

menus/LanguagePicker: the language choice for a settings screen. A drop-down (the `languages`
component keeps the stored "languageNumber" and the game's language in step with it) whose
caption shows the chosen language, and a button for each of the ten languages, in their own
names, in the order of the stored numbers. Place it under a canvas; it needs no overrides. It is
560 x 330 design pixels, centred on its position.
"""
from levelkit import SFX, comp, label, obj, rect, write_json

PICKER = "LanguagePicker"


# The languages in their own names, in the order of the stored numbers (the list the game keeps
# in platform/locale/locales.hpp, whose tables are data/locale/<code>.json).
LANGUAGES = [("zh", "简体中文"), ("en", "English"), ("fr", "Français"), ("de", "Deutsch"), ("it", "Italiano"),
             ("ja", "日本語"), ("ko", "한국어"), ("pt", "Português"), ("ru", "Русский"), ("es", "Español")]


def language_button(index, name):
    column, row = divmod(index, 5)
    path = f"{PICKER}/Choices/Choice_{index}"
    return obj(f"Choice_{index}", [
        rect(pos=(-135 + 270 * column, 80 - 48 * row), size=(250, 40)),
        comp("Image", color="#35203a", pointerTarget=True),
        comp("Button", highlightedColor="#7a44a0", pressedColor="#c2402a", focusedColor="#7a44a0",
             onClick=[{"target": path, "component": "button", "method": "click"},
                      {"target": PICKER, "component": "Dropdown", "method": "SetValue", "arg": index}]),
        comp("button", fx=PICKER, hoverFx=SFX["button_hover"], clicFx=SFX["button_click"]),
    ], [label("Label", name, font=20, text_id="")])


def language_picker():
    names = [name for _, name in LANGUAGES]
    return obj(PICKER, [
        rect(size=(560, 330)),
        comp("Image", color="#1c1024", pointerTarget=True),
        comp("Dropdown", caption=f"{PICKER}/Chosen", options=names, value=1),
        comp("languages", dropdown=PICKER),
        comp("AudioSource", output="Effects"),
    ], [
        label("Heading", "Language", font=24, color="#f08a30", anchor=(0.5, 1), pos=(-130, -28), size=(260, 32),
              alignment=3),
        label("Chosen", "English", font=24, anchor=(0.5, 1), pos=(130, -28), size=(260, 32), alignment=5,
              text_id=""),
        obj("Choices", [rect(pos=(0, -20), size=(560, 260))],
            [language_button(i, name) for i, name in enumerate(names)]),
    ])


def main():
    write_json(f"prefabs/menus/{PICKER}.prefab.json", language_picker())


if __name__ == "__main__":
    main()
