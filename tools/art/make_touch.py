#!/usr/bin/env python3
"""The on-screen touch controls: sprites/touch_buttons (jump, fireball, collect, pause and dash, one
40 x 40 frame each) and sprites/touch_stick (the stick's ring and its knob, 48 x 48 each).

They sit over the level, so they are see-through: a dark glassy face that lets the level show,
a bright ring and a bold white sign a thumb finds without looking. The opacity the player sets
in the layout editor multiplies on top of this.

    python3 tools/art/make_touch.py
"""
import math

from artcommon import save_sheet
from pngkit import INK, RAMP, Canvas, Mask, with_alpha

R = RAMP
BUTTON = 40
STICK = 48
FACE = with_alpha(R["night"][1], 120)
RING = [with_alpha(R["gold"][1], 210), with_alpha(R["gold"][2], 220), with_alpha(R["gold"][3], 230)]
SIGN = [with_alpha(R["bone"][2], 235), with_alpha(R["bone"][3], 240), with_alpha((255, 255, 255, 255), 245)]
EDGE = with_alpha(INK, 170)


def setting(cv, mask, color):
    """Paints the mask's pixels replacing what is below, so translucent layers do not pile up."""
    for x, y in mask.pts:
        cv.set(x, y, color)


def round_plate(size, ring=3):
    cv = Canvas(size, size)
    c = (size - 1) / 2
    setting(cv, Mask().disc(c, c, size / 2 - 1), EDGE)
    outer = Mask().disc(c, c, size / 2 - 2)
    lit = Canvas(size, size)
    outer.paint(lit, RING, band=1)
    for x, y in outer.pts:
        cv.set(x, y, lit.get(x, y))
    face = Mask().disc(c, c, size / 2 - 2 - ring)
    setting(cv, face.dilated(), EDGE)
    setting(cv, face, FACE)
    return cv


def sign(cv, mask):
    mask.dilated().flat(cv, EDGE)
    mask.paint(cv, SIGN, band=1)


def jump_sign(cv):
    # An upward chevron over a short bar: up.
    sign(cv, Mask().poly([(19.5, 8), (31, 21), (25, 21), (19.5, 15), (14, 21), (8, 21)]))
    sign(cv, Mask().rect(15, 24, 10, 7))


def attack_sign(cv):
    # A fireball: a ball with a flame licking up behind it.
    flame = Mask().poly([(12, 29), (15, 13), (19, 19), (23, 8), (27, 18), (29, 29)])
    flame.dilated().flat(cv, EDGE)
    flame.paint(cv, [with_alpha(R["ember"][3], 230), with_alpha(R["flame"][2], 240),
                     with_alpha(R["flame"][4], 245)], band=1)
    core = Mask().disc(20.5, 24.5, 5.5)
    core.paint(cv, SIGN, band=1)


def collect_sign(cv):
    # An open hand reaching down to take: four fingers and a thumb over a palm.
    palm = Mask().rect(13, 19, 14, 10)
    for i, x in enumerate((13, 17, 21, 25)):
        palm.add(Mask().rect(x, 10 + (i % 3 != 0), 3, 10).pts)
    palm.add(Mask().poly([(27, 22), (32, 17), (33, 19), (29, 26)]).pts)
    sign(cv, palm)


def pause_sign(cv):
    sign(cv, Mask().rect(13, 11, 5, 18))
    sign(cv, Mask().rect(22, 11, 5, 18))


def dash_sign(cv):
    # Two chevrons pointing ahead: a burst forward.
    for x0 in (9, 19):
        sign(cv, Mask().poly([(x0 - 2, 10), (x0 + 4, 10), (x0 + 13, 20), (x0 + 4, 30), (x0 - 2, 30), (x0 + 7, 20)]))


def stick_ring():
    cv = round_plate(STICK, ring=2)
    c = (STICK - 1) / 2
    # Four small notches point the way the stick moves.
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        x, y = c + math.cos(a) * 17, c - math.sin(a) * 17
        tip = (c + math.cos(a) * 20, c - math.sin(a) * 20)
        side = math.radians(angle + 90)
        Mask().poly([tip, (x + math.cos(side) * 3, y - math.sin(side) * 3),
                     (x - math.cos(side) * 3, y + math.sin(side) * 3)]).flat(cv, SIGN[0])
    return cv


def stick_knob():
    # Drawn in the middle of a frame as large as the ring: the knob's rectangle is the whole stick,
    # so a thumb anywhere on the ring takes it.
    cv = Canvas(STICK, STICK)
    c = (STICK - 1) / 2
    Mask().disc(c, c + 1, 11).flat(cv, with_alpha(INK, 90))
    knob = Mask().disc(c, c, 10)
    knob.dilated().flat(cv, EDGE)
    knob.paint(cv, [with_alpha(R["stone"][2], 220), with_alpha(R["stone"][3], 230),
                    with_alpha(R["bone"][2], 240)], band=2)
    return cv


def main():
    signs = (jump_sign, attack_sign, collect_sign, pause_sign, dash_sign)
    sheet = Canvas(BUTTON * len(signs), BUTTON)
    for k, draw in enumerate(signs):
        cv = round_plate(BUTTON)
        draw(cv)
        sheet.blit(cv, k * BUTTON, 0)
    save_sheet("touch_buttons", sheet, BUTTON, BUTTON)
    sheet = Canvas(STICK * 2, STICK)
    sheet.blit(stick_ring(), 0, 0)
    sheet.blit(stick_knob(), STICK, 0)
    save_sheet("touch_stick", sheet, STICK, STICK)


if __name__ == "__main__":
    main()
