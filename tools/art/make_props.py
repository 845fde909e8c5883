#!/usr/bin/env python3
"""Pickups and level props: the health heart, the checkpoint brazier, balloons (the source, the
rising balloon and the target balloon) and the door. Each animated one gets a controller.
"""
import math
import random

from artcommon import CENTRE, FEET, clip, end_of, is_, param, save_controller, save_sheet, trig, when
from pngkit import INK, Canvas, Mask, RAMP, Sheet, dither, pts_disc, pts_ring, with_alpha

R = RAMP
FLAME = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]


# --- Health heart ---------------------------------------------------------------------------------

def heart_mask(cx, cy, s=1.0):
    m = Mask().disc(cx - 2.5 * s, cy - 1.5 * s, 2.6 * s).disc(cx + 2.5 * s, cy - 1.5 * s, 2.6 * s)
    m.poly([(cx - 5.4 * s, cy - 1 * s), (cx + 5.4 * s, cy - 1 * s), (cx, cy + 5 * s)])
    return m


def heart(bob, shine):
    cv = Canvas(16, 16)
    cx, cy = 7.5, 7 + bob
    m = heart_mask(cx, cy)
    m.paint(cv, [R["ember"][0], R["ember"][2], R["rose"][3]], band=1)
    cv.put(cx - 3, cy - 3, R["bone"][3])
    cv.put(cx - 2, cy - 3, R["bone"][3])
    cv.put(cx - 3, cy - 2, R["rose"][3])
    cv.outline(INK)
    if shine >= 0:
        sx, sy = 12, 2 + bob
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1))[: 5 if shine else 1]:
            cv.put(sx + dx, sy + dy, R["bone"][3] if (dx, dy) == (0, 0) else R["flame"][3])
    # A soft shadow on the floor that shrinks as the heart rises.
    w = 3 + bob
    for x in range(int(cx - w), int(cx + w) + 1):
        cv.put(x, 15, with_alpha(INK, 90))
    return cv


def make_heart():
    frames = [heart(0, -1), heart(-1, 0), heart(-2, 1), heart(-1, -1)]
    cv = Canvas(64, 16)
    for k, f in enumerate(frames):
        cv.blit(f, k * 16, 0)
    sheet = save_sheet("health_pickup", cv, 16, 16, pivot=CENTRE)
    save_controller("health_pickup", [], [clip("bob", sheet, range(4), 6, True)], [{"name": "Idle", "clip": "bob"}], [])


# --- Checkpoint brazier -------------------------------------------------------------------------------

def brazier_base(cv, lit):
    bowl = Mask().poly([(6, 17), (26, 17), (23, 23), (9, 23)])
    bowl.dilated().flat(cv, INK)
    bowl.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    rim = Mask().rect(5, 16, 22, 2)
    rim.dilated().flat(cv, INK)
    rim.paint(cv, [R["gold"][0], R["gold"][1], R["gold"][2]])
    stem = Mask().rect(14, 23, 4, 4)
    stem.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
    foot = Mask().poly([(9, 30), (23, 30), (21, 27), (11, 27)])
    foot.dilated().flat(cv, INK)
    foot.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    # Rune on the bowl: lit, it glows.
    rune = [(15, 19), (16, 20), (17, 19), (16, 21), (16, 19)]
    for x, y in rune:
        cv.put(x, y, FLAME[2] if lit else R["stone"][1])
    # Coals in the bowl.
    for x in range(8, 25):
        cv.put(x, 15, R["stone"][0] if not lit else (FLAME[0] if x % 3 else FLAME[1]))


def fire(cv, cx, base, height, width, phase):
    """A flame rising from (cx, base): an outer tongue, an inner core, a hot heart."""
    if height <= 0:
        return
    sway = math.sin(phase * 1.9) * 1.2
    outer = Mask().poly([(cx - width, base), (cx + width, base), (cx + width * 0.6 + sway * 0.5, base - height * 0.55),
                         (cx + sway, base - height), (cx - width * 0.55 + sway * 0.3, base - height * 0.5)])
    side = Mask().poly([(cx - width, base), (cx - width * 0.3, base), (cx - width * 0.8 - sway * 0.3, base - height * 0.6)])
    if phase % 2:
        side = Mask().poly([(cx + width * 0.3, base), (cx + width, base), (cx + width * 0.9 + sway * 0.2, base - height * 0.55)])
    outer.add(side.pts)
    outer.dilated().flat(cv, with_alpha(R["ember"][1], 255))
    outer.paint(cv, [FLAME[0], FLAME[1], FLAME[2]], light=(0, -1))
    inner = Mask().poly([(cx - width * 0.5, base), (cx + width * 0.5, base), (cx + sway * 0.6, base - height * 0.6)])
    inner.flat(cv, FLAME[2])
    Mask().ellipse(cx, base - 1, width * 0.35, 1.2).flat(cv, FLAME[3])


def glow(cv, cx, cy, r, strength):
    for x, y in pts_disc(cx, cy, r):
        if cv.alpha(x, y) == 0 and (x + y) % 2 == 0:
            cv.put(x, y, with_alpha(FLAME[2], int(60 * strength)))


def brazier(state, k):
    cv = Canvas(32, 32)
    lit = state != "unlit"
    if state == "lit":
        glow(cv, 16, 10, 11, 1.0 + 0.3 * (k % 2))
    brazier_base(cv, lit)
    if state == "unlit":
        for x, y in ((13, 13), (18, 12), (16, 10)):
            cv.put(x, y, with_alpha(R["stone"][3], 150))  # a thread of cold smoke
        return cv
    if state == "appear":
        # A spark, a catch, a flare that overshoots, then it settles to the lit loop.
        heights = [0, 3, 6, 10, 15, 12]
        widths = [0, 2, 3, 5, 7, 6]
        if k == 0:
            for x, y in ((16, 14), (15, 13), (17, 12), (16, 11)):
                cv.put(x, y, FLAME[3])
        if k >= 3:
            glow(cv, 16, 10, 8 + k, 0.8)
        fire(cv, 16, 15, heights[k], widths[k], k)
        if k == 4:
            for x, y in ((8, 6), (24, 4), (11, 2), (21, 8), (26, 11), (6, 10)):
                cv.put(x, y, FLAME[3])
        return cv
    fire(cv, 16, 15, 11 + (k % 2), 6, k)
    for j in range(2):
        x = 12 + ((k * 5 + j * 7) % 9)
        cv.put(x, 4 - (k + j) % 3, FLAME[3])
    return cv


def make_brazier():
    sheet = Sheet(32, 32, 11, 1)
    frames = [brazier("unlit", 0)] + [brazier("appear", k) for k in range(6)] + [brazier("lit", k) for k in range(4)]
    for i, f in enumerate(frames):
        sheet.place(i, f)
    path = save_sheet("checkpoint", sheet.canvas, 32, 32, pivot=FEET)
    clips = [clip("unlit", path, [0], 1, False), clip("appear", path, range(1, 7), 12, False),
             clip("lit", path, range(7, 11), 8, True)]
    states = [{"name": "Unlit", "clip": "unlit"}, {"name": "Appear", "clip": "appear"}, {"name": "Lit", "clip": "lit"}]
    save_controller("checkpoint", [param("appear", "trigger")], clips, states,
                    [when([trig("appear")], "Unlit", "Appear"), when(None, "Appear", "Lit", exit_time=1)],
                    default="Unlit")


# --- Balloons -----------------------------------------------------------------------------------------

def balloon(cv, cx, cy, r, shades, sway, string=True, mark=None):
    if string:
        for k in range(10):
            x = cx + math.sin(k * 0.7 + sway) * 0.8 - sway * k * 0.1
            cv.put(x, cy + r + 2 + k, R["bone"][1])
    body = Mask().ellipse(cx, cy, r, r * 1.15)
    knot = Mask().poly([(cx - 1.5, cy + r * 1.15 + 2), (cx + 1.5, cy + r * 1.15 + 2), (cx, cy + r * 1.15)])
    body.add(knot.pts)
    body.dilated().flat(cv, INK)
    body.paint(cv, shades, band=2)
    cv.put(cx - r * 0.45, cy - r * 0.5, R["bone"][3])
    cv.put(cx - r * 0.45, cy - r * 0.5 + 1, R["bone"][3])
    cv.put(cx - r * 0.45 + 1, cy - r * 0.5 - 1, R["bone"][3])
    if mark == "star":
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, 1)):
            cv.put(cx + 1 + dx, cy + 1 + dy, R["gold"][3])
    elif mark == "band":
        for x, y in body.pts:
            if int(cy + 2) <= y <= int(cy + 3):
                cv.put(x, y, R["gold"][2] if (x + y) % 2 else R["gold"][3])


def pop(cv, cx, cy, k, shades):
    """A burst: a flash ring, then shreds of skin falling, then nothing but a curl of string."""
    if k == 0:
        for x, y in pts_ring(cx, cy, 7, 5):
            cv.put(x, y, R["bone"][3])
        Mask().disc(cx, cy, 3).flat(cv, R["flame"][4])
        for j in range(8):
            a = j * math.pi / 4
            cv.put(cx + math.cos(a) * 9, cy + math.sin(a) * 9, R["flame"][3])
        return
    rng = random.Random(3)
    for j in range(7):
        a = rng.random() * 2 * math.pi
        d = 4 + k * 2.5
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8 + k * k * 0.6
        shred = Mask().poly([(x - 1, y), (x + 1.5, y - 1), (x + 1, y + 1.5)])
        if k < 3 or j % 2:
            shred.paint(cv, shades)
    for x, y in pts_ring(cx, cy, 6 + k * 3, 5 + k * 3):
        if k == 1 and (x + y) % 2:
            cv.put(x, y, with_alpha(R["bone"][3], 150))


def make_balloons():
    # The rising balloon a source lets go: a paper lantern-coloured balloon, 16x32.
    warm = [R["ember"][1], R["flame"][1], R["flame"][3]]
    cv = Canvas(16 * 8, 32)
    for k in range(4):
        f = Canvas(16, 32)
        balloon(f, 7.5, 9 + (1 if k in (1, 2) else 0), 5, warm, k * 0.8, mark="band")
        f.outline(INK)
        cv.blit(f, k * 16, 0)
    for k in range(4):
        f = Canvas(16, 32)
        pop(f, 7.5, 9, k, warm)
        if k:
            f.outline(INK)
        cv.blit(f, (4 + k) * 16, 0)
    path = save_sheet("balloon", cv, 16, 32, pivot=CENTRE)
    params = [param("Explode", "trigger"), param("explode", "trigger")]
    clips = [clip("float", path, range(4), 5, True), clip("burst", path, range(4, 8), 12, False)]
    states = [{"name": "Float", "clip": "float"}, {"name": "Burst", "clip": "burst"}]
    save_controller("balloon", params, clips, states,
                    [when([trig("Explode")], "Float", "Burst"), when([trig("explode")], "Float", "Burst")], default="Float")

    # The target balloon (tag "Globo"): bigger, rose with a gold star, bursts and switches itself off.
    rose = [R["rose"][0], R["rose"][1], R["rose"][2]]
    cv = Canvas(32 * 9, 32)
    for k in range(4):
        f = Canvas(32, 32)
        balloon(f, 15.5, 11 + (1 if k in (1, 2) else 0), 7.5, rose, k * 0.8 - 1.2, mark="star")
        f.outline(INK)
        cv.blit(f, k * 32, 0)
    for k in range(5):
        f = Canvas(32, 32)
        pop(f, 15.5, 11, min(k, 3) if k < 4 else 3, rose)
        if k == 4:
            f = Canvas(32, 32)
            for j in range(5):
                f.put(15 + (j % 2), 20 + j * 2, R["bone"][1])
        elif k:
            f.outline(INK)
        cv.blit(f, (4 + k) * 32, 0)
    path = save_sheet("globo", cv, 32, 32, pivot=CENTRE)
    rate = 12
    clips = [clip("float", path, range(4), 5, True),
             clip("burst", path, range(4, 9), rate, False, [(end_of(5, rate), "Deactivate")])]
    save_controller("globo", params, clips, states,
                    [when([trig("Explode")], "Float", "Burst"), when([trig("explode")], "Float", "Burst")], default="Float")

    # The source: a squat kiln with a brass mouth that puffs now and then, 32x32.
    cv = Canvas(32 * 4, 32)
    for k in range(4):
        f = Canvas(32, 32)
        kiln = Mask().poly([(5, 30), (27, 30), (24, 14), (8, 14)])
        kiln.dilated().flat(f, INK)
        kiln.paint(f, [R["stone"][1], R["stone"][2], R["stone"][3]], band=2)
        for y in (19, 24):
            for x in range(7, 26):
                if (x, y) in kiln.pts:
                    f.put(x, y, R["stone"][1])
        mouth = Mask().rect(11, 10, 10, 4)
        mouth.dilated().flat(f, INK)
        mouth.paint(f, [R["gold"][0], R["gold"][2], R["gold"][3]])
        door = Mask().ellipse(15.5, 25, 3, 3)
        door.pts = {(x, y) for x, y in door.pts if y < 30}
        door.flat(f, R["ember"][2] if k % 2 else R["flame"][1])
        f.put(15, 26, R["flame"][3])
        if k >= 2:
            for j in range(3 + k - 2):
                f.disc(16 + (j % 2) * 2 - 1, 7 - j * 2 - (k - 2), 1.5 + j * 0.3, with_alpha(R["bone"][2], 200 - j * 40))
        f.outline(INK)
        cv.blit(f, k * 32, 0)
    path = save_sheet("balloon_source", cv, 32, 32, pivot=FEET)
    save_controller("balloon_source", [], [clip("idle", path, range(4), 4, True)], [{"name": "Idle", "clip": "idle"}], [])


# --- Door ---------------------------------------------------------------------------------------------

def door(openness):
    """A wooden door in a stone arch, 32x48; openness 0 shut .. 3 wide open (swung inwards)."""
    cv = Canvas(32, 48)
    arch = Mask().rect(2, 8, 28, 40).ellipse(15.5, 12, 14, 11)
    hole = Mask().rect(7, 14, 18, 34).ellipse(15.5, 14, 9, 8)
    arch.sub(hole.pts)
    arch.pts = {(x, y) for x, y in arch.pts if 0 <= y < 47}
    arch.dilated().flat(cv, INK)
    arch.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]], band=2)
    # Voussoirs on the arch.
    for j in range(7):
        a = math.pi + j * math.pi / 6
        for d in range(9, 14):
            cv.put(15.5 + math.cos(a) * d, 14 + math.sin(a) * d, R["stone"][1])
    for y in (24, 34, 44):
        for x in list(range(2, 7)) + list(range(25, 30)):
            cv.put(x, y, R["stone"][1])
    hole.pts = {(x, y) for x, y in hole.pts if y < 47}
    hole.flat(cv, R["night"][0])
    for x, y in hole.pts:
        if (x + y) % 5 == 0 and y > 30:
            cv.put(x, y, R["night"][1])
    if openness < 3:
        width = [18, 11, 5][openness]
        leaf = Mask()
        leaf.pts = {(x, y) for x, y in hole.pts if x < 7 + width}
        leaf.paint(cv, [R["wood"][0], R["wood"][1] if openness else R["wood"][2], R["wood"][3]], light=(-1, 0))
        for k in range(1, 4):
            x = 7 + width * k // 4
            for y in range(14, 47):
                if (x, y) in leaf.pts:
                    cv.put(x, y, R["wood"][0])
        for y in (22, 38):
            for x in range(7, 7 + width):
                if (x, y) in leaf.pts:
                    cv.put(x, y, R["stone"][1])
                    cv.put(x, y + 1, R["stone"][0])
        if openness == 0:
            ring = [(20, 30), (21, 31), (20, 32), (19, 31)]
            for x, y in ring:
                cv.put(x, y, R["gold"][2])
            cv.put(20, 31, R["gold"][0])
        # The edge of the leaf catches the light as it turns.
        for y in range(14, 47):
            if (6 + width, y) in leaf.pts:
                cv.put(6 + width, y, INK)
    else:
        # Warm light spills out of the open door.
        for x, y in hole.pts:
            if y > 26 and dither(x, y, (y - 26) / 22 * 0.7):
                cv.put(x, y, R["ember"][0] if y < 40 else R["ember"][1])
    cv.outline(INK)
    return cv


def make_door():
    cv = Canvas(32 * 4, 48)
    for k in range(4):
        cv.blit(door(k), k * 32, 0)
    path = save_sheet("door", cv, 32, 48, pivot=FEET)
    clips = [clip("closed", path, [0], 1), clip("opening", path, [1, 2, 3], 10), clip("open", path, [3], 1),
             clip("closing", path, [2, 1, 0], 10)]
    states = [{"name": "Closed", "clip": "closed"}, {"name": "Opening", "clip": "opening"},
              {"name": "Open", "clip": "open"}, {"name": "Closing", "clip": "closing"}]
    t = [when([is_("open", True)], "Closed", "Opening"), when(None, "Opening", "Open", exit_time=1),
         when([is_("open", False)], "Open", "Closing"), when(None, "Closing", "Closed", exit_time=1)]
    save_controller("door", [param("open", "bool", False)], clips, states, t, default="Closed")


def main():
    make_heart()
    make_brazier()
    make_balloons()
    make_door()


if __name__ == "__main__":
    main()
