"""Shared helpers of the level scripts: where files go, how JSON is written, component shorthands.

Every scene, prefab and map is written by a script in this folder so that a change (a speed, a
layout, a new skin) is made once and the output is the same byte for byte on every run.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")

SKINS = 6
WEAPONS = 10
POOL = 4  # fireballs per weapon holder: enough for the cooldown, reused when all are out

# Sounds, relative to the data folder.
SFX = {name: f"audio/sfx/{name}.wav" for name in (
    "jump", "footstep", "fireball", "hit", "pickup", "button_click", "hurt", "death", "checkpoint",
    "balloon_burst", "game_over", "button_hover", "explosion",
    "melee_swing", "enemy_shot", "throw", "arrow_shot", "fire_trap", "plate_click", "saw_loop", "saw_hurt",
    "blade_swoosh", "lava_loop", "lava_hurt", "laser_hum", "switch", "door_open", "door_locked", "key_pickup",
    "core_collect", "jewel_collect", "jeweler_voice", "coin", "chest_open", "level_finish", "star")}
MUSIC_MENU = "audio/music/menu.wav"
MUSIC_LEVEL = "audio/music/level.wav"
MUSIC_MAP = "audio/music/map.wav"  # the level map and the difficulty screen
MUSIC_LEVEL2 = "audio/music/level2.wav"
MUSIC_LEVEL3 = "audio/music/level3.wav"


def write_json(relative, value):
    """Writes `value` under data/ as indented JSON with a final newline; returns the path."""
    path = os.path.join(DATA, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(value, indent=2, ensure_ascii=False) + "\n"
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


def comp(kind, enabled=True, **fields):
    """One component entry of a scene or prefab object."""
    entry = {"type": kind}
    if not enabled:
        entry["enabled"] = False
    if fields:
        entry["fields"] = fields
    return entry


def obj(name, components=(), children=(), **keys):
    """One object entry; `keys` are the other object keys (tag, layer, active, transform, id...)."""
    entry = {"name": name}
    entry.update(keys)
    if components:
        entry["components"] = list(components)
    if children:
        entry["children"] = list(children)
    return entry


def at(x, y, scale=None):
    transform = {"position": [x, y]}
    if scale is not None:
        transform["scale"] = scale
    return transform


def sheet(name, frame=None):
    path = f"sprites/{name}.sheet.json"
    return path if frame is None else f"{path}#{frame}"


def controller(name):
    return f"animations/{name}.controller.json"


# ---- widgets (screen pixels of a 1280 x 720 design canvas, y up) ----

def rect(anchor=(0.5, 0.5), pivot=None, pos=(0, 0), size=(100, 40), anchor_max=None):
    return comp("Rectangle", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor),
                pivot=list(pivot or anchor), anchoredPosition=list(pos), sizeOffset=list(size))


def stretch(inset=(0, 0)):
    """A rectangle that fills its parent, `inset` pixels in from each side."""
    return comp("Rectangle", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0],
                sizeOffset=[-2 * inset[0], -2 * inset[1]])


def label(name, text, font=24, color="#fff2b0", alignment=4, text_id=None, text_args=None, **rect_args):
    """A text. `text` is the English; the label shows the player's language through `text_id`
    (by default the id of `text` in data/locale/en.json, see text_ids.py; "" for none)."""
    rectangle = rect(**rect_args) if rect_args else stretch()
    fields = dict(text=text, fontSize=font, color=color, alignment=alignment, wrap=False, pointerTarget=False)
    if text_id is None:
        from text_ids import text_id_of
        found = text_id_of(name, text)
        if found:
            text_id, text_args = found
    if text_id:
        fields["textId"] = text_id
        if text_args:
            fields["textArgs"] = list(text_args)
    return obj(name, [rectangle, comp("TextLabel", **fields)])


def image(name, sprite, color="#ffffff", pointer=False, **rect_args):
    rectangle = rect(**rect_args) if rect_args else stretch()
    fields = {"color": color, "pointerTarget": pointer}
    if sprite:
        fields["sprite"] = sprite
    return obj(name, [rectangle, comp("Image", **fields)])


def menu_button(name, text, path, calls, sounds_path, pos, size=(288, 64), anchor=(0.5, 0.5), font=28):
    """A button with the game's button art, a centred label, hover and click sounds.

    `path` is the button's own object path (the click sound is bound through it), `calls` the
    rest of its click list, `sounds_path` the object whose AudioSource plays the sounds."""
    return obj(name, [
        rect(anchor=anchor, pivot=(0.5, 0.5), pos=pos, size=size),
        comp("Image", color="#ffffff", sprite=sheet("ui_button"), pointerTarget=True),
        comp("Button", highlightedColor="#ffd66b", pressedColor="#c2402a", focusedColor="#ffd66b",
             onHover=[{"target": path, "component": "button", "method": "Hover"}],
             onClick=[{"target": path, "component": "button", "method": "click"}] + list(calls)),
        comp("button", fx=sounds_path, hoverFx=SFX["button_hover"], clicFx=SFX["button_click"]),
    ], [label("Label", text, font=font)])


def arrow_navigator(name, entries, audio_path, x, first_y):
    """The menu arrow (SelectionArrow) left of a column of buttons."""
    return obj(name, [
        rect(anchor=(0.5, 0.5), pivot=(0.5, 0.5), pos=(x, first_y), size=(48, 48)),
        comp("Image", color="#ffffff", sprite=sheet("ui_arrow"), pointerTarget=False),
        comp("SelectionArrow", buttons=list(entries), changeSound=SFX["button_hover"],
             interactSound=SFX["button_click"], upAction="up", downAction="down", interactAction="submit",
             audioSource=audio_path),
    ])


def hurtbox(body_box, centred=False):
    """A trigger a little larger than an enemy's solid body, so a player pressed against the body
    overlaps it and is hurt by the difficulty's enemy damage. Tagged "traps" so fireballs fly through
    it to the body; on the enemy layer so the player's invulnerability after a hit ignores it too.
    The level gives it the tuning ("<Body>/Hurtbox:EnemyDamage.VarsValues"); the enemy's Health
    lists its EnemyDamage, so a dead enemy stops hurting."""
    size = [body_box[0] + 0.2, body_box[1] + 0.2]
    offset = [0, 0] if centred else [0, body_box[1] / 2]
    return obj("Hurtbox", [comp("BoxCollider2D", isTrigger=True, size=size, offset=offset),
                           comp("EnemyDamage")], tag="traps", layer="Enemy")
