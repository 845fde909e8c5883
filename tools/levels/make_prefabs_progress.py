#!/usr/bin/env python3
"""Writes the coin, chest and level-result prefabs under data/prefabs/progress/.

    python3 tools/levels/make_prefabs_progress.py

Coins and chests sit on the Pickup layer (it meets the Player layer, never the Enemy one) and carry
the tags the game counts them by: "coin", "Chest1" / "Chest2" / "Chest3", "starChest". Sizes are in
world units; the art is 16 pixels a unit.

What a level must give each instance (Tiled object properties; paths written in a map start at
its Level root; COUNTER below is the level's ChestCounter, e.g. "Level/Progress/ChestCounter"):

  progress/Coin          "coin.chest" = COUNTER
  progress/ThrownCoin    "CoinCollect.chest" = COUNTER (placed on its own it falls and waits)
  progress/StarChest     "Coin_0:CoinCollect.chest" ... "Coin_5:CoinCollect.chest" = COUNTER
  progress/Chest1..3     "chest.chestController" = COUNTER and
                         "Templates/ThrownCoin:CoinCollect.chest" = COUNTER (the coins it throws out
                         are copies of that template, so they count on the same counter)
  progress/EndZone       "UiHandlerLevel.levelIndex" = the level number N
  progress/ChestCounter  "ControllerChestsCount.levelIndex" = N (the same as the end zone's) and
                         "ControllerChestsCount.VarsValues" = the tuning, "Level/Actors/Players/Tuning"

level_properties() below gives that list for one prefab, ready for a Tiled object's "properties".
A level needs exactly one ChestCounter and one EndZone, and holds 2 + 4 + 5 chests of kinds 1, 2, 3:
the star rating divides by those 11 whatever the map holds.

The counter's root is its own canvas, so wherever the level places it the texts stay at the top of
the screen. Chests open with the input action "collect".
"""
from levelkit import (SFX, arrow_navigator, at, comp, controller, image, label, menu_button, obj, rect, sheet,
                      stretch, write_json)

TUNING = "Level/Actors/Players/Tuning"
DESIGN = [1280, 720]

# Coins thrown out per chest, and the seconds before each: wood gives a few, gold a shower.
CHEST_ITEMS = {1: 3, 2: 4, 3: 6}
CHEST_DELAY = 0.25

COIN_BOX = [0.6, 0.6]  # a little inside the 12-pixel (0.75 unit) coin, so a touch means touching it


def coin_look(order=6):
    return [comp("SpriteRenderer", sprite=sheet("coin"), sortingOrder=order),
            comp("Animator", controller=controller("coin"))]


def coin():
    return obj("Coin", coin_look() + [
        comp("BoxCollider2D", isTrigger=True, size=COIN_BOX),
        comp("coin", pickupSound=SFX["coin"]),
    ], tag="coin", layer="Pickup")


def thrown_coin():
    # A solid coin on a body: it falls out of the chest, lands, and is taken when the player runs
    # into it (the Pickup layer meets the Player layer, so the two touch).
    return obj("ThrownCoin", coin_look(7) + [
        comp("Rigidbody2D", mass=0.1, gravityScale=3, freezeRotation=True),
        comp("BoxCollider2D", size=COIN_BOX, friction=0.8, bounciness=0.3),
        comp("CoinCollect", pickupSound=SFX["coin"]),
    ], tag="coin", layer="Pickup")


# The star chest's six sockets, from the art (tools/art/make_collectibles.py): the middle and one in
# each arm, 13 pixels out.
STAR_SOCKETS = [(0.0, 0.0), (0.0, 0.81), (-0.77, 0.25), (-0.48, -0.66), (0.48, -0.66), (0.77, 0.25)]
STAR_REACH = [7, 7]  # it drifts towards a player within 3.5 units either way
STAR_SPEED = 3


def star_chest():
    coins = [obj(f"Coin_{i}", coin_look(7) + [
        comp("BoxCollider2D", isTrigger=True, size=COIN_BOX),
        comp("CoinCollect", pickupSound=SFX["coin"]),
    ], tag="coin", layer="Pickup", transform=at(x, y)) for i, (x, y) in enumerate(STAR_SOCKETS)]
    return obj("StarChest", [
        comp("SpriteRenderer", sprite=sheet("star_chest"), sortingOrder=6),
        comp("BoxCollider2D", isTrigger=True, size=STAR_REACH),
        comp("AttractorStar", AttractorSpeed=STAR_SPEED),
    ], coins, tag="starChest", layer="Pickup")


def chest(kind):
    name = f"Chest{kind}"
    art = f"chest_{kind}"
    return obj(name, [
        comp("SpriteRenderer", sprite=sheet(art), sortingOrder=5),
        comp("Animator", controller=controller(art)),
        # Wider than the 1.5-unit chest, so standing at either side of it counts.
        comp("BoxCollider2D", isTrigger=True, size=[2.2, 1.6], offset=[0, 0.8]),
        comp("chest", pickupSound=SFX["chest_open"], chestItem=f"{name}/Templates/ThrownCoin",
             chestDelay=CHEST_DELAY, itemAmount=CHEST_ITEMS[kind], collect="collect"),
    ], [
        # A switched-off holder keeps the template out of play (and out of the coin count);
        # its copies come out switched on.
        obj("Templates", children=[{"prefab": "progress/ThrownCoin"}], active=False),
    ], tag=name, layer="Pickup")


# ---- the end zone and its result dialog ----

DIALOG = "EndZone/Dialog"
PANEL = f"{DIALOG}/Panel"
STAR_SPOTS = [(-110, 104), (0, 122), (110, 104)]  # first, second, third star on the panel
CHEST_ROWS = [(1, "Wooden chests", 22), (2, "Silver chests", -36), (3, "Gold chests", -94)]
BUTTONS = [  # name, text, component on the dialog, method
    ("Restart", "Restart", "ButtonsHandler", "Restart"),
    ("Map", "Level map", "ButtonsHandler", "Menu"),
    ("Next", "Next level", "UIManager", "nextLevel"),
]
BUTTON_X, BUTTON_TOP, BUTTON_STEP = 190, 22, 84


def star_object(name, lit, spot):
    x, y = spot
    size = (84, 84) if lit else (72, 72)
    components = [rect(pos=(x, y), size=size),
                  comp("Image", color="#ffffff", sprite=sheet("ui_star_lit" if lit else "ui_star_unlit"),
                       pointerTarget=False)]
    if lit:
        # Each lit star chimes once, as the dialog switches it on.
        components.append(comp("AudioSource", clip=SFX["star"], playOnStart=True, output="Effects"))
    return obj(name, components, active=False)


def chest_row(kind, caption, y):
    return [
        image(f"Icon{kind}", sheet("ui_hud_icons", kind - 1), pos=(-256, y), size=(48, 48)),
        label(f"Chest{kind}Get", caption, font=22, alignment=3, pos=(-226, y), size=(190, 40),
              pivot=(0, 0.5)),
        label(f"Chest{kind}", "0 / 0", font=24, alignment=5, pos=(24, y), size=(96, 40), pivot=(1, 0.5)),
    ]


def result_panel():
    # Lit and unlit stars share their spots: the rating switches on one of each pair.
    stars = [star_object(f"StarLit{i + 1}", True, STAR_SPOTS[i]) for i in range(3)]
    stars += [star_object(f"StarUnlit{i + 1}", False, STAR_SPOTS[i]) for i in range(3)]
    rows = [part for row in CHEST_ROWS for part in chest_row(*row)]
    buttons = [menu_button(name, text, f"{PANEL}/{name}",
                           [{"target": DIALOG, "component": component, "method": method}], DIALOG,
                           pos=(BUTTON_X, BUTTON_TOP - BUTTON_STEP * i), size=(192, 64), font=24)
               for i, (name, text, component, method) in enumerate(BUTTONS)]
    arrow = arrow_navigator("Arrow", [f"{PANEL}/{b[0]}" for b in BUTTONS], DIALOG, x=BUTTON_X - 126,
                            first_y=BUTTON_TOP)
    # The unlit stars are drawn first, so a lit one would cover its unlit twin.
    return obj("Panel", [rect(size=(672, 480)),
                         comp("Image", color="#ffffff", sprite=sheet("ui_result_panel"), pointerTarget=True)], [
        label("Title", "Level complete", font=30, pos=(0, 192), size=(420, 56)),
    ] + stars[3:] + stars[:3] + rows + [
        label("ScoreCaption", "Chests taken", font=22, color="#d8c8b4", alignment=3, pos=(-226, -152),
              size=(190, 40), pivot=(0, 0.5)),
        label("Score", "0 %", font=32, alignment=5, pos=(24, -152), size=(120, 48), pivot=(1, 0.5)),
    ] + buttons + [arrow])


def end_zone():
    """The trigger at the level's end and the dialog it shows."""
    dialog = obj("Dialog", [
        # Above the level's own canvas (health bar, pause), and taking the pointer first.
        comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=10),
        comp("ButtonsHandler"),
        # Only its nextLevel is bound (store the next level, open its difficulty screen); the
        # dialog stays off until the end, so the player's respawn never takes this one for the
        # level's pause and game-over screens.
        comp("UIManager"),
        comp("AudioSource", output="Effects"),
    ], [
        obj("Dim", [stretch(), comp("Image", color=[0.04, 0.02, 0.06, 0.6], pointerTarget=True)]),
        result_panel(),
    ], active=False)
    return obj("EndZone", [
        comp("BoxCollider2D", isTrigger=True, size=[2, 4], offset=[0, 2]),
        comp("UiHandlerLevel", levelDialog=DIALOG,
             chest1Get=f"{PANEL}/Chest1Get", chest2Get=f"{PANEL}/Chest2Get", chest3Get=f"{PANEL}/Chest3Get",
             chest1=f"{PANEL}/Chest1", chest2=f"{PANEL}/Chest2", chest3=f"{PANEL}/Chest3",
             levelStatus=f"{PANEL}/Title", scoreText=f"{PANEL}/Score",
             stars=[f"{PANEL}/StarLit{i}" for i in (1, 2, 3)] + [f"{PANEL}/StarUnlit{i}" for i in (1, 2, 3)],
             finishSfx=SFX["level_finish"]),
    ], [dialog], tag="ActiveZone", layer="Zone")  # tagged as a zone, so fireballs fly through it


# ---- the heads-up counter ----

COUNTER_SLOTS = [("Chest1", 0), ("Chest2", 1), ("Chest3", 2), ("Coin", 3)]  # text, icon frame
SLOT_WIDTH = 110


def counter_slot(name, frame, index):
    x = (index - (len(COUNTER_SLOTS) - 1) / 2) * SLOT_WIDTH
    return obj(name, [rect(pos=(x, 0), size=(SLOT_WIDTH, 44))], [
        image("Icon", sheet("ui_hud_icons", frame), anchor=(0, 0.5), pivot=(0, 0.5), pos=(4, 0), size=(36, 36)),
        label("Count", "0 / 0" if name != "Coin" else "0", font=20, alignment=3, anchor=(0, 0.5),
              pivot=(0, 0.5), pos=(44, 0), size=(64, 36)),
    ])


def chest_counter():
    root = "ChestCounter"
    bar = obj("Bar", [
        # Top middle, clear of the health bar (top left, to x 416) and the pause button (top right).
        rect(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -26), size=(SLOT_WIDTH * len(COUNTER_SLOTS), 44)),
        comp("Image", color=[0.08, 0.05, 0.10, 0.55], pointerTarget=False),
    ], [counter_slot(name, frame, i) for i, (name, frame) in enumerate(COUNTER_SLOTS)])
    return obj(root, [
        comp("Canvas", designSize=DESIGN, matchHeight=0.5, drawOrder=1),
        comp("ControllerChestsCount", chest1=f"{root}/Bar/Chest1/Count", chest2=f"{root}/Bar/Chest2/Count",
             chest3=f"{root}/Bar/Chest3/Count", coin=f"{root}/Bar/Coin/Count"),
    ], [bar])


# ---- what a level gives each instance ----

def level_properties(prefab, counter, level=None, tuning=TUNING):
    """The Tiled properties an instance of `prefab` ("progress/Chest2") needs: `counter` is the path
    of the level's ChestCounter, `level` its number."""
    def text(name, value):
        return {"name": name, "type": "string", "value": value}

    def number(name, value):
        return {"name": name, "type": "int", "value": value}

    kind = prefab.split("/")[-1]
    if kind == "Coin":
        return [text("coin.chest", counter)]
    if kind == "ThrownCoin":
        return [text("CoinCollect.chest", counter)]
    if kind == "StarChest":
        return [text(f"Coin_{i}:CoinCollect.chest", counter) for i in range(len(STAR_SOCKETS))]
    if kind in ("Chest1", "Chest2", "Chest3"):
        return [text("chest.chestController", counter), text("Templates/ThrownCoin:CoinCollect.chest", counter)]
    if kind == "EndZone":
        return [number("UiHandlerLevel.levelIndex", level)]
    if kind == "ChestCounter":
        return [number("ControllerChestsCount.levelIndex", level), text("ControllerChestsCount.VarsValues", tuning)]
    raise ValueError(f"no prefab {prefab!r} in progress/")


def main():
    prefabs = {"Coin": coin(), "ThrownCoin": thrown_coin(), "StarChest": star_chest(), "EndZone": end_zone(),
               "ChestCounter": chest_counter()}
    for kind in (1, 2, 3):
        prefabs[f"Chest{kind}"] = chest(kind)
    for name, prefab in prefabs.items():
        write_json(f"prefabs/progress/{name}.prefab.json", prefab)


if __name__ == "__main__":
    main()
