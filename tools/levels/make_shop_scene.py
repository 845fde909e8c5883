#!/usr/bin/env python3
"""Writes the shop, data/scenes/Shop.scene.json: three panels (skins, weapons, bonuses), one shown
at a time, each with its items' pictures, names and effects, the price, the coin balance and the
action button (shop/controller_shop.hpp and its twins).

    python3 tools/levels/make_shop_scene.py

The level map's Shop button opens it; Back, Escape and the gamepad's east button return there.
Each panel has a column of buttons the menu arrow walks (the tabs, previous, next, the action
button, back) and a row of thumbnails for the pointer.
"""
from levelkit import SFX, SKINS, WEAPONS, comp, image, label, menu_button, obj, rect, sheet, stretch, write_json
from make_menu_music import menu_music
from make_scenes import back_on_escape, canvas, menu_world, ui_sounds

# What each item adds to the level's tuning: a copy, for the descriptions, of the tables in
# player/var_values.cpp (the game's numbers live there).
SKIN_EFFECTS = [{}, {"fireball": 0.2}, {"health": 1, "coins": 0.5}, {"jump": 2, "fireball": 0.5},
                {"health": 1, "fireball": 0.2}, {"health": 1, "coins": 1.0, "fireball": 0.3}]
WEAPON_EFFECTS = [{}, {"fireball": 0.2}, {"coins": 0.3, "fireball": 0.5}, {"coins": 0.5},
                  {"coins": 0.5, "fireball": 0.2}, {"health": 1, "fireball": 0.2}, {"health": 1, "fireball": 0.4},
                  {"health": 2, "jump": 3, "fireball": 0.4}, {"jump": 3, "coins": 1.0, "fireball": 1.0},
                  {"health": 2, "coins": 1.5, "fireball": 0.8}]
BONUS_EFFECTS = [{"fireball": 0.5}, {"health": 2}, {"speed": 5, "jump": 3}, {"coins": 1.0}]

SKIN_NAMES = ["Ember", "Ashen", "Moss", "Frost", "Dusk", "Sunwright"]
WEAPON_NAMES = ["Ember Bolt", "Azure Flame", "Verdant Wisp", "Void Orb", "Sun Star", "Blood Shard",
                "Frost Shard", "Magma Rock", "Spark Ring", "Twin Comet"]
BONUS_NAMES = ["Spark Charm", "Heart Charm", "Winged Boots", "Coin Purse"]

# What each effect reads as, by its text id; the number is the id's argument.
EFFECT_TEXT = [("health", "shop.effect.health", "+{} health"), ("speed", "shop.effect.speed", "+{} run speed"),
               ("jump", "shop.effect.jump", "+{} jump"), ("fireball", "shop.effect.fireball", "+{} fireball damage"),
               ("coins", "shop.effect.coins", "+{} coins per coin")]


def effect_lines(effects):
    """(text id, argument, English text) of each line of an item's effects, one line per effect."""
    if not effects:
        return [("shop.effect.none", None, "No bonus: the plain look.")]
    lines = []
    for key, text_id, text in EFFECT_TEXT:
        if key in effects:
            value = effects[key]
            number = str(int(value)) if key in ("health", "speed", "jump") else str(value)
            lines.append((text_id, number, text.format(number)))
    return lines


# (the component, its item array and action button fields, browse methods, what it sells)
KINDS = [
    ("Skins", "ControllerShop", "skins", "buttonSkin", "Skin", SKIN_NAMES, SKIN_EFFECTS,
     [sheet(f"player_{s}") for s in range(SKINS)]),
    ("Weapons", "ControlladorWeapon", "weapons", "buttonWeapon", "Weapon", WEAPON_NAMES, WEAPON_EFFECTS,
     [sheet("shop_weapons", n) for n in range(WEAPONS)]),
    ("Bonuses", "ControlladorBonus", "bonuses", "buttonBonus", "Bonus", BONUS_NAMES, BONUS_EFFECTS,
     [sheet("shop_bonuses", n) for n in range(len(BONUS_NAMES))]),
]

COLUMN_X = -440
CARD_X = 140
THUMB = 60


def display(i, name, effects, picture):
    """One item's display object: its picture on the dais, its name and what it adds."""
    return obj(f"Item{i}", [rect(pos=(CARD_X, 40), size=(640, 420))], [
        image("Card", sheet("shop_card"), pos=(0, 60), size=(256, 256)),
        image("Picture", picture, pos=(0, 60), size=(192, 192)),
        label("Name", name, font=32, pos=(0, -100), size=(600, 44)),
    ] + [label(f"Effect{k}", text, font=20, color="#d8c8b4", pos=(0, -134 - 24 * k), size=(640, 26), text_id=text_id,
               text_args=[number] if number else None)
         for k, (text_id, number, text) in enumerate(effect_lines(effects))], active=False)


def thumbnails(path, kind_type, select, pictures):
    row = []
    left = CARD_X - (len(pictures) - 1) * (THUMB + 8) / 2
    for i, picture in enumerate(pictures):
        thumb = f"{path}/Thumbs/Thumb{i}"
        row.append(obj(f"Thumb{i}", [
            rect(pos=(left + i * (THUMB + 8) - CARD_X, 0), size=(THUMB, THUMB)),
            comp("Image", color="#ffffff", sprite=sheet("ui_panel"), pointerTarget=True),
            comp("Button", highlightedColor="#ffd66b", pressedColor="#c2402a",
                 onHover=[{"target": thumb, "component": "button", "method": "Hover"}],
                 onClick=[{"target": thumb, "component": "button", "method": "click"},
                          {"target": path, "component": kind_type, "method": select, "arg": i}]),
            comp("button", fx="Canvas", hoverFx=SFX["button_hover"], clicFx=SFX["button_click"]),
        ], [image("Picture", picture, size=(THUMB - 12, THUMB - 12))]))
    return obj("Thumbs", [rect(pos=(CARD_X, -275), size=(720, THUMB))], row)


def balance(path):
    return obj("Balance", [rect(anchor=(1, 1), pivot=(1, 1), pos=(-24, -24), size=(208, 64)),
                           comp("Image", color="#ffffff", sprite=sheet("ui_panel"), pointerTarget=False)], [
        image("Coin", sheet("ui_hud_icons", 3), anchor=(0, 0.5), pivot=(0, 0.5), pos=(16, 0), size=(40, 40)),
        label("Count", "0", font=28, anchor=(0, 0.5), pivot=(0, 0.5), pos=(68, 0), size=(128, 40), alignment=3),
    ])


def price(path):
    return obj("Price", [rect(pos=(CARD_X, -222), size=(240, 44))], [
        image("Coin", sheet("ui_hud_icons", 3), anchor=(0.5, 0.5), pivot=(1, 0.5), pos=(-18, 0), size=(36, 36)),
        label("Cost", "", font=28, color="#ffffff", anchor=(0.5, 0.5), pivot=(0, 0.5), pos=(-8, 0),
              size=(160, 40), alignment=3),
    ])


def panel(index, tab, kind_type, items_field, button_field, item, names, effects, pictures):
    path = f"Canvas/{tab}"
    tabs = [(other[0], other[0], [{"target": "Canvas", "component": "ShopScreen", "method": "ShowPanel", "arg": k}])
            for k, other in enumerate(KINDS)]
    column = tabs + [
        ("Previous", "◀ Previous", [{"target": path, "component": kind_type, "method": f"Previous{item}"}]),
        ("Next", "Next ▶", [{"target": path, "component": kind_type, "method": f"Next{item}"}]),
        ("Action", "BUY", [{"target": path, "component": kind_type, "method": f"Inicial{item}"}]),
        ("Back", "Level map", [{"target": "Canvas", "component": "ShopScreen", "method": "Back"}]),
    ]
    ys = [210, 150, 90, 0, -60, -150, -250]
    entries = [menu_button(name, text, f"{path}/{name}", calls, "Canvas", pos=(COLUMN_X, ys[i]),
                           size=(240, 52), font=24)
               for i, (name, text, calls) in enumerate(column)]
    arrow = obj("Arrow", [
        rect(pos=(COLUMN_X - 150, ys[0]), size=(48, 48)),
        comp("Image", color="#ffffff", sprite=sheet("ui_arrow"), pointerTarget=False),
        comp("SelectionArrow", buttons=[f"{path}/{c[0]}" for c in column], changeSound=SFX["button_hover"],
             interactSound=SFX["button_click"], upAction="up", downAction="down", interactAction="submit",
             audioSource="Canvas"),
    ])
    displays = [display(i, names[i], effects[i], pictures[i]) for i in range(len(names))]
    shop = comp(kind_type, **{
        items_field: [f"{path}/Items/Item{i}" for i in range(len(names))],
        "textButtom": f"{path}/Action/Label", "totalCoins": f"{path}/Balance/Count",
        "cost": f"{path}/Price/Cost", button_field: f"{path}/Action", "costIcon": f"{path}/Price/Coin"})
    return obj(tab, [stretch(), shop], [
        label("Kind", tab, font=28, color="#f08a30", pos=(CARD_X, 262), size=(400, 40)),
        obj("Items", [stretch()], displays),
        price(path),
        balance(path),
        thumbnails(path, kind_type, f"Set{item}", pictures),
    ] + entries + [arrow], active=index == 0)


def shop_scene():
    panels = [panel(i, *kind) for i, kind in enumerate(KINDS)]
    return {"objects": menu_world()[:1] + menu_music() + [
        canvas("Canvas", [comp("ShopScreen", panels=[f"Canvas/{k[0]}" for k in KINDS]), ui_sounds(),
                          *back_on_escape("Canvas", "ShopScreen", "Back")], [
            image("Backdrop", sheet("ui_map_world1"), color="#584860"),
            image("Shade", None, color=[0.08, 0.05, 0.10, 0.55]),
            label("Heading", "Shop", font=40, anchor=(0.5, 1), pos=(0, -28), size=(480, 56)),
        ] + panels),
    ]}


def main():
    write_json("scenes/Shop.scene.json", shop_scene())


if __name__ == "__main__":
    main()
