#!/usr/bin/env python3
"""The movement aids, spike heads and boxes: sprites/ fan, trampoline, moving_platform, liana,
portal, vanishing_platform, spikehead, spikehead_drop and crate, with the controllers of those
that animate (fan, trampoline, moving_platform, portal_a, portal_b, vanishing_platform, spikehead).

    python3 tools/art/make_aids.py       (make_all.py runs it too)

The fan is drawn blowing to its right (+x): turned a quarter round it blows upwards, as the Fan
component pushes along its own axis. The liana hangs from its pivot at the top; platforms and the
trampoline stand on their pivot at the bottom centre; the rest are centred.
"""
import math
import random

from artcommon import CENTRE, FEET, clip, end_of, is_, param, save_controller, save_sheet
from pngkit import INK, Canvas, Mask, RAMP, with_alpha

R = RAMP
STONE = [R["stone"][1], R["stone"][2], R["stone"][3]]
IRON = [R["stone"][0], R["stone"][1], R["stone"][2]]
WOOD = [R["wood"][1], R["wood"][2], R["wood"][3]]
BRONZE = [R["gold"][0], R["gold"][1], R["gold"][2]]
LEAF = [R["moss"][0], R["moss"][2], R["moss"][3]]
TOP = [0.5, 1.0]


def strip(frames, w, h):
    cv = Canvas(w * len(frames), h)
    for k, f in enumerate(frames):
        cv.blit(f, k * w, 0)
    return cv


# --- Fan: an iron drum on its left, a bronze grille on its right, the blades seen through it ------

FAN_W, FAN_H = 16, 32


def fan(k):
    cv = Canvas(FAN_W, FAN_H)
    drum = Mask().rect(1, 2, 9, 28)
    drum.dilated().flat(cv, INK)
    drum.paint(cv, IRON, band=2)
    for y in (5, 26):
        cv.put(3, y, R["gold"][3])
    # Blades: four spokes turning, seen edge-on as bars that slide along the drum's height.
    for b in range(4):
        y = 4 + ((b * 6 + k * 2) % 24)
        for x in range(10, 14):
            cv.put(x, y, R["stone"][4] if b % 2 else R["stone"][3])
            cv.put(x, y + 1, R["stone"][2])
    hub = Mask().rect(10, 14, 4, 4)
    hub.paint(cv, BRONZE)
    for y in range(2, 30, 3):  # the grille
        cv.put(14, y, BRONZE[1])
        cv.put(15, y, INK)
    for y in range(1, 31):
        cv.put(14, y, BRONZE[0] if y % 3 else BRONZE[2])
    return cv


def make_fan():
    frames = [fan(k) for k in range(4)]
    path = save_sheet("fan", strip(frames, FAN_W, FAN_H), FAN_W, FAN_H, pivot=CENTRE)
    clips = [clip("idle", path, [0], 1, True), clip("spin", path, [0, 1, 2, 3], 16, True)]
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Spin", "clip": "spin"}]
    t = [{"from": "any", "to": "Spin", "conditions": [{"parameter": "on"}]},
         {"from": "any", "to": "Idle", "conditions": [{"parameter": "off"}]}]
    save_controller("fan", [param("on", "trigger"), param("off", "trigger")], clips, states, t, default="Idle")


# --- Trampoline: a drum of red cloth on bronze legs; the squash sinks the cloth and splays the legs -

TRAMP_W, TRAMP_H = 32, 16


def trampoline(squash):
    cv = Canvas(TRAMP_W, TRAMP_H)
    sink = [0, 4, 2, 1][squash]
    for x0 in (3, 26):
        legs = Mask().rect(x0 + (-1 if sink > 2 and x0 < 10 else 1 if sink > 2 else 0), 8, 3, 7)
        legs.dilated().flat(cv, INK)
        legs.paint(cv, BRONZE)
    frame = Mask().rect(1, 6 + sink // 2, 30, 3)
    frame.dilated().flat(cv, INK)
    frame.paint(cv, IRON)
    cloth = Mask()
    for x in range(3, 29):
        dip = int(round(sink * math.sin(math.pi * (x - 3) / 26)))
        cloth.add([(x, 4 + dip), (x, 5 + dip)])
    cloth.dilated().flat(cv, INK)
    cloth.paint(cv, [R["ember"][1], R["ember"][2], R["ember"][3]], light=(0, -1))
    for x in range(6, 27, 5):
        cv.put(x, 5 + int(round(sink * math.sin(math.pi * (x - 3) / 26))), R["flame"][3])
    for x in range(TRAMP_W):
        cv.put(x, TRAMP_H - 1, with_alpha(INK, 80) if 2 < x < 29 else cv.get(x, TRAMP_H - 1))
    return cv


def make_trampoline():
    frames = [trampoline(k) for k in range(4)]
    path = save_sheet("trampoline", strip(frames, TRAMP_W, TRAMP_H), TRAMP_W, TRAMP_H, pivot=FEET)
    rate = 16
    clips = [clip("idle", path, [0], 1, True), clip("bounce", path, [1, 2, 3, 0], rate, False)]
    states = [{"name": "idle", "clip": "idle"}, {"name": "trampoline_jump", "clip": "bounce"}]
    t = [{"from": "trampoline_jump", "to": "idle", "exitTime": end_of(4, rate)}]
    save_controller("trampoline", [], clips, states, t, default="idle")


# --- Moving platform: planks on an iron beam with two turning cogs --------------------------------

PLAT_W, PLAT_H = 48, 12


def moving_platform(k):
    cv = Canvas(PLAT_W, PLAT_H)
    planks = Mask().rect(1, 1, 46, 5)
    planks.dilated().flat(cv, INK)
    planks.paint(cv, WOOD, light=(0, -1))
    for x in range(8, 46, 9):
        for y in range(1, 6):
            cv.put(x, y, R["wood"][0])
    beam = Mask().rect(4, 6, 40, 3)
    beam.dilated().flat(cv, INK)
    beam.paint(cv, IRON)
    for cx in (9, 38):
        cog = Mask().disc(cx, 9, 2.6)
        cog.dilated().flat(cv, INK)
        cog.paint(cv, BRONZE)
        a = k * math.pi / 4
        cv.put(cx + int(round(2 * math.cos(a))), 9 + int(round(2 * math.sin(a))), R["gold"][3])
        cv.put(cx - int(round(2 * math.cos(a))), 9 - int(round(2 * math.sin(a))), R["gold"][0])
    return cv


def make_moving_platform():
    frames = [moving_platform(k) for k in range(4)]
    path = save_sheet("moving_platform", strip(frames, PLAT_W, PLAT_H), PLAT_W, PLAT_H, pivot=[0.5, 0.5])
    clips = [clip("turn", path, [0, 1, 2, 3], 8, True)]
    save_controller("moving_platform", [], clips, [{"name": "Turn", "clip": "turn"}], [], default="Turn")


# --- Liana: a twisted vine 5 units long with leaves, hanging from its top --------------------------

LIANA_W, LIANA_H = 12, 80


def liana():
    rng = random.Random(44)
    cv = Canvas(LIANA_W, LIANA_H)
    vine = Mask()
    for y in range(LIANA_H):
        x = 5.5 + 1.2 * math.sin(y / 7.0)
        vine.add([(int(x), y), (int(x) + 1, y)])
    vine.dilated().flat(cv, INK)
    vine.paint(cv, [R["wood"][1], R["moss"][1], R["moss"][2]], light=(-1, 0))
    for y in range(4, LIANA_H - 2, 7):
        side = 1 if (y // 7) % 2 else -1
        x = int(5.5 + 1.2 * math.sin(y / 7.0)) + (3 if side > 0 else -2)
        leaf = Mask().ellipse(x, y, 1.6, 1.0)
        leaf.dilated().flat(cv, INK)
        leaf.paint(cv, LEAF)
        if rng.random() < 0.3:
            cv.put(x, y, R["rose"][3])  # a flower now and then
    knot = Mask().rect(3, 0, 6, 3)
    knot.paint(cv, WOOD)
    return cv


def make_liana():
    save_sheet("liana", liana(), LIANA_W, LIANA_H, pivot=TOP)


# --- Portal: a swirling oval of light in a stone ring, violet or frost -----------------------------

PORTAL_W, PORTAL_H = 24, 40


def portal(k, ramp):
    cv = Canvas(PORTAL_W, PORTAL_H)
    ring = Mask().ellipse(11.5, 19.5, 11, 19)
    ring.dilated().flat(cv, INK)
    ring.paint(cv, STONE, band=2)
    cx, cy = 11.5, 19.5
    shades = R[ramp]
    for y in range(3, 37):
        for x in range(3, 21):
            dx, dy = (x - cx) / 8.0, (y - cy) / 16.0
            r = math.hypot(dx, dy)
            if r > 1:
                continue
            a = math.atan2(dy, dx) + r * 5 - k * math.pi / 3
            band = (math.sin(a * 2) + 1) / 2 * (1 - r * 0.5)
            cv.put(x, y, shades[min(len(shades) - 1, int(band * len(shades) * 0.999 + (1 - r)))])
    cv.put(11, 19, R["bone"][3])
    cv.put(12, 20, R["bone"][3])
    return cv


def make_portals():
    for name, ramp in (("portal_a", "violet"), ("portal_b", "frost")):
        frames = [portal(k, ramp) for k in range(6)]
        path = save_sheet(name, strip(frames, PORTAL_W, PORTAL_H), PORTAL_W, PORTAL_H, pivot=CENTRE)
        save_controller(name, [], [clip("swirl", path, range(6), 10, True)], [{"name": "Swirl", "clip": "swirl"}],
                        [], default="Swirl")


# --- Vanishing platform: cracked stone slabs; it comes back out of dust ----------------------------

VAN_W, VAN_H = 48, 10


def vanishing(stage):
    """stage 0, 1: gathering out of dust; 2: whole."""
    rng = random.Random(7)
    cv = Canvas(VAN_W, VAN_H)
    slab = Mask().rect(1, 1, 46, 7)
    keep = {0: 0.35, 1: 0.7, 2: 1.0}[stage]
    kept = Mask()
    for (x, y) in sorted(slab.pts):
        if rng.random() < keep or stage == 2:
            kept.add([(x, y)])
    kept.dilated().flat(cv, INK)
    kept.paint(cv, [R["stone"][2], R["stone"][3], R["stone"][4]], light=(0, -1))
    if stage == 2:
        for x0 in (9, 21, 33):
            for j in range(4):
                cv.put(x0 + j % 2, 2 + j, R["stone"][0])  # the cracks that give it away
        for x in range(2, 46, 6):
            cv.put(x, 1, R["ember"][3])
    return cv


def make_vanishing():
    frames = [vanishing(k) for k in range(3)]
    path = save_sheet("vanishing_platform", strip(frames, VAN_W, VAN_H), VAN_W, VAN_H, pivot=CENTRE)
    rate = 10
    clips = [clip("appear", path, [0, 1, 2], rate, False), clip("whole", path, [2], 1, True)]
    states = [{"name": "Appear", "clip": "appear"}, {"name": "Whole", "clip": "whole"}]
    t = [{"from": "Appear", "to": "Whole", "exitTime": end_of(3, rate)}]
    save_controller("vanishing_platform", [], clips, states, t, default="Appear")


# --- Spike head: a stone block ringed with iron spikes, its ember eyes blinking ---------------------

SPIKE = 32


def spikehead(eyes):
    """eyes 0 open, 1 half, 2 shut, 3 the slam: wide and burning, the mouth bared."""
    cv = Canvas(SPIKE, SPIKE)
    spikes = Mask()
    for i in range(5, 27, 5):
        spikes.poly([(i, 6), (i + 2, 0), (i + 4, 6)])
        spikes.poly([(i, 25), (i + 2, 31), (i + 4, 25)])
        spikes.poly([(6, i), (0, i + 2), (6, i + 4)])
        spikes.poly([(25, i), (31, i + 2), (25, i + 4)])
    spikes.dilated().flat(cv, INK)
    spikes.paint(cv, [R["stone"][2], R["bone"][2], R["bone"][3]])
    block = Mask().rect(5, 5, 22, 22)
    block.dilated().flat(cv, INK)
    block.paint(cv, STONE, band=2)
    for x in range(8, 24):
        cv.put(x, 8, R["stone"][1])
    # Brows, eyes and a grim mouth.
    brows = ((9, 11), (10, 11), (11, 12), (20, 12), (21, 11), (22, 11))
    if eyes == 3:
        brows = ((9, 10), (10, 11), (11, 12), (20, 12), (21, 11), (22, 10))
    for x, y in brows:
        cv.put(x, y, INK)
    for x0 in (9, 19):
        for x in range(x0, x0 + 4):
            top = 13 + min(eyes, 2)
            for y in range(top if eyes < 3 else 13, 16 if eyes < 3 else 17):
                cv.put(x, y, R["flame"][3] if y == 14 else R["ember"][3])
            if eyes == 2:
                cv.put(x, 15, INK)
    if eyes == 3:
        for x in range(11, 21):
            cv.put(x, 20, INK)
            cv.put(x, 21, R["bone"][3] if x % 2 else INK)
            cv.put(x, 22, INK)
    else:
        for x in range(11, 21):
            cv.put(x, 21, INK)
            cv.put(x, 22, R["stone"][0] if x % 2 else INK)
    return cv


def make_spikehead():
    frames = [spikehead(0), spikehead(1), spikehead(2), spikehead(3)]
    path = save_sheet("spikehead", strip(frames, SPIKE, SPIKE), SPIKE, SPIKE, pivot=CENTRE)
    clips = [clip("watch", path, [0, 0, 0, 0, 0, 0, 1, 2, 1], 6, True), clip("slam", path, [3], 1, True)]
    states = [{"name": "Watch", "clip": "watch"}, {"name": "Slam", "clip": "slam"}]
    t = [{"from": "Watch", "to": "Slam", "conditions": [is_("slam", True)]},
         {"from": "Slam", "to": "Watch", "conditions": [is_("slam", False)]}]
    save_controller("spikehead", [param("slam", "bool", False)], clips, states, t, default="Watch")


DROP_W, DROP_H = 24, 40


def spikehead_drop():
    """A spiked iron weight under a stub of chain (the chain's top is the sprite's top)."""
    cv = Canvas(DROP_W, DROP_H)
    for y in range(0, 16):
        x = 11 + (y // 3) % 2
        cv.put(x, y, IRON[2] if y % 3 else INK)
        cv.put(x + 1 - 2 * ((y // 3) % 2), y, IRON[1])
    weight = Mask().rect(3, 16, 18, 16)
    weight.dilated().flat(cv, INK)
    weight.paint(cv, IRON, band=2)
    spikes = Mask()
    for i in range(3, 21, 4):
        spikes.poly([(i, 32), (i + 2, 39), (i + 4, 32)])
    spikes.dilated().flat(cv, INK)
    spikes.paint(cv, [R["stone"][2], R["bone"][2], R["bone"][3]])
    for x in (7, 16):
        cv.put(x, 22, R["ember"][3])
        cv.put(x + 1, 22, R["flame"][3])
    return cv


def make_spikehead_drop():
    # The pivot is 8 px over the bottom edge (7 over the spikes' tips): the component probes the
    # floor half a unit under it.
    save_sheet("spikehead_drop", spikehead_drop(), DROP_W, DROP_H, pivot=[0.5, 0.2])


# --- Crate: the box that presses plates ----------------------------------------------------------

def crate():
    cv = Canvas(16, 16)
    box = Mask().rect(1, 1, 14, 14)
    box.dilated().flat(cv, INK)
    box.paint(cv, WOOD, band=2)
    for i in range(2, 14):
        cv.put(i, i, R["wood"][0])
        cv.put(i + 1, i, R["wood"][3])
    for x in range(1, 15):
        cv.put(x, 3, R["wood"][0])
        cv.put(x, 12, R["wood"][0])
    for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
        cv.put(x, y, BRONZE[2])
    return cv


def make_crate():
    save_sheet("crate", crate(), 16, 16, pivot=CENTRE)


def box_hint():
    """The prompt over a box the player can call home: a round arrow turning back."""
    cv = Canvas(12, 12)
    ring = Mask().disc(5.5, 5.5, 5.2)
    ring.sub(Mask().disc(5.5, 5.5, 2.6).pts)
    ring.sub([(x, y) for x in range(6, 12) for y in range(0, 5)])
    ring.dilated().flat(cv, INK)
    ring.paint(cv, [R["gold"][1], R["gold"][2], R["gold"][3]])
    head = Mask().poly([(7, 0), (11, 4), (7, 6)])
    head.dilated().flat(cv, INK)
    head.paint(cv, [R["flame"][1], R["flame"][2], R["flame"][3]])
    return cv


def make_box_hint():
    save_sheet("box_hint", box_hint(), 12, 12, pivot=CENTRE)


def main():
    make_box_hint()
    make_fan()
    make_trampoline()
    make_moving_platform()
    make_liana()
    make_portals()
    make_vanishing()
    make_spikehead()
    make_spikehead_drop()
    make_crate()


if __name__ == "__main__":
    main()
