#!/usr/bin/env python3
"""The shop's item pictures: sprites/shop_weapons (the ten staves, each crowned with its weapon's
fireball), sprites/shop_bonuses (the four charms) and sprites/shop_card (the plate an item stands
on). The skins are shown with the hero's own sheets, so the shop and the level show one look.

    python3 tools/art/make_shop_art.py

32 x 32 frames, drawn on the ember palette with the usual ink outline, lit from the top left.
"""
import math

from artcommon import CENTRE, save_sheet
from make_fireballs import WEAPONS, fly_frame
from pngkit import INK, Canvas, Mask, RAMP, mix, with_alpha

R = RAMP
CELL = 32


# --- Weapons: a staff with the weapon's projectile held in a halo at its head ---------------------

# Shaft woods and head metals, so staves of the same projectile family still read apart.
SHAFTS = [R["wood"], R["wood"], R["moss"], R["night"], R["gold"], R["stone"], R["frost"], R["stone"],
          R["gold"], R["violet"]]
HEADS = [R["gold"], R["frost"], R["gold"], R["violet"], R["gold"], R["ember"], R["frost"], R["ember"],
         R["flame"], R["rose"]]


def staff(n):
    _, shape, _, colors, _ = WEAPONS[n]
    cv = Canvas(CELL, CELL)
    # The halo: the weapon's light, fading out from the head.
    for y in range(CELL):
        for x in range(CELL):
            d = math.hypot(x - 20.5, y - 10.5)
            if d < 10:
                cv.put(x, y, with_alpha(colors[2], int(110 * (1 - d / 10) ** 1.5)))
    shaft = Mask().line(6, 28, 18, 13, width=2)
    shaft.dilated().flat(cv, INK)
    wood = SHAFTS[n]
    shaft.paint(cv, [wood[0], wood[1], wood[2]])
    # A grip of bound cloth a third of the way up, and a foot cap.
    for k in range(3):
        cv.put(9 + k, 23 - k, R["bone"][1 + k % 2])
    cv.put(6, 28, HEADS[n][2])
    # The head: a forked claw of metal holding the projectile.
    metal = HEADS[n]
    claw = Mask().line(17, 14, 16, 9, width=1).line(17, 14, 23, 15, width=1).disc(18, 13, 1.6)
    claw.dilated().flat(cv, INK)
    claw.paint(cv, [metal[0], metal[1], metal[2]])
    projectile = fly_frame(shape, colors, 0, n)
    cv.blit(projectile, 11, 2)
    return cv


# --- Bonuses --------------------------------------------------------------------------------------

def spark_charm():
    """The free bonus: a flame in a little brass cage."""
    cv = Canvas(CELL, CELL)
    flame = Mask().poly([(16, 6), (22, 17), (20, 23), (12, 23), (10, 17)])
    flame.dilated().flat(cv, INK)
    flame.paint(cv, [R["ember"][2], R["flame"][1], R["flame"][3]])
    Mask().poly([(16, 12), (19, 19), (16, 22), (13, 19)]).paint(cv, [R["flame"][3], R["flame"][4], R["flame"][4]])
    cage = Mask().rect(9, 24, 14, 3).line(10, 24, 10, 12).line(22, 24, 22, 12).line(10, 12, 16, 5).line(22, 12, 16, 5)
    cage.flat(cv, R["gold"][2])
    cv.put(16, 4, R["gold"][3])
    return cv


def heart_charm():
    """Two more hit points: a doubled heart."""
    cv = Canvas(CELL, CELL)
    for dx, shades in ((4, [R["ember"][0], R["ember"][1], R["ember"][2]]),
                       (-3, [R["ember"][1], R["ember"][2], R["ember"][3]])):
        cx = 16 + dx
        heart = Mask().disc(cx - 3.5, 13, 4).disc(cx + 3.5, 13, 4).poly([(cx - 7.5, 14), (cx + 7.5, 14), (cx, 24)])
        heart.dilated().flat(cv, INK)
        heart.paint(cv, shades)
    cv.put(10, 10, R["bone"][3])
    cv.put(11, 10, R["bone"][3])
    return cv


def wing_boot():
    """Speed and jump: a boot with a wing at its heel."""
    cv = Canvas(CELL, CELL)
    wing = Mask()
    for k in range(4):
        wing.line(12, 14 + k * 2, 4 + k, 8 + k * 3, width=1)
    wing.dilated().flat(cv, INK)
    wing.paint(cv, [R["bone"][1], R["bone"][2], R["bone"][3]])
    boot = Mask().rect(12, 9, 7, 13).poly([(12, 20), (26, 20), (27, 25), (12, 25)])
    boot.dilated().flat(cv, INK)
    boot.paint(cv, [R["frost"][1], R["frost"][2], R["frost"][3]], band=1)
    Mask().rect(12, 24, 16, 2).flat(cv, R["wood"][1])
    for x in range(12, 19):
        cv.put(x, 10, R["gold"][2])
    return cv


def coin_purse():
    """More coins per coin: a tied purse spilling gold."""
    cv = Canvas(CELL, CELL)
    purse = Mask().ellipse(15, 19, 8, 7).poly([(11, 9), (19, 9), (17, 13), (13, 13)])
    purse.dilated().flat(cv, INK)
    purse.paint(cv, [R["wood"][1], R["wood"][2], R["wood"][3]])
    Mask().rect(11, 12, 9, 2).flat(cv, R["gold"][2])
    for cx, cy in ((24, 24), (26, 19), (21, 27)):
        coin = Mask().disc(cx, cy, 2.6)
        coin.dilated().flat(cv, INK)
        coin.paint(cv, [R["gold"][1], R["gold"][2], R["gold"][3]])
    return cv


BONUSES = [spark_charm, heart_charm, wing_boot, coin_purse]


# --- The plate an item stands on ------------------------------------------------------------------

def card():
    """A round dais of dark stone with an ember rim; the item stands in its middle."""
    cv = Canvas(CELL, CELL)
    for y in range(CELL):
        for x in range(CELL):
            d = math.hypot(x - 15.5, y - 15.5)
            if d < 15.5:
                inner = mix(R["night"][2], R["night"][1], min(1.0, d / 15.5))
                cv.put(x, y, inner if d < 14 else (R["ember"][2] if y < 16 else R["ember"][0]))
    return cv


def strip(frames):
    cv = Canvas(CELL * len(frames), CELL)
    for i, frame in enumerate(frames):
        cv.blit(frame, i * CELL, 0)
    return cv


def main():
    save_sheet("shop_weapons", strip([staff(n) for n in range(len(WEAPONS))]), CELL, CELL, pivot=CENTRE)
    save_sheet("shop_bonuses", strip([make() for make in BONUSES]), CELL, CELL, pivot=CENTRE)
    save_sheet("shop_card", card(), pivot=CENTRE)


if __name__ == "__main__":
    main()
