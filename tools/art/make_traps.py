#!/usr/bin/env python3
"""The traps of the ruins: sprites/ firetrap, pressure_plate, arrow_trap, saw, swing_blade, lava and
spikes, with controllers for those that move on their own (firetrap, saw, lava).

Traps that stand on the floor have their pivot at the bottom centre; the block, the saw and the lava
are centred; the swinging blade hangs from its pivot at the top of its chain. Pieces meant to sit in
a row (lava, spikes, the plate) join seamlessly side by side.
"""
import math
import random

from artcommon import CENTRE, FEET, clip, is_, param, save_controller, save_sheet
from pngkit import INK, Canvas, Mask, RAMP, with_alpha

R = RAMP
FLAME = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]
STONE = [R["stone"][1], R["stone"][2], R["stone"][3]]
IRON = [R["stone"][0], R["stone"][1], R["stone"][2]]
STEEL = [R["stone"][3], R["bone"][2], R["bone"][3]]
BRONZE = [R["gold"][0], R["gold"][1], R["gold"][2]]
TOP = [0.5, 1.0]


def strip(frames, w, h):
    cv = Canvas(w * len(frames), h)
    for k, f in enumerate(frames):
        cv.blit(f, k * w, 0)
    return cv


def looping(name, path, state, clip_name, count, rate):
    save_controller(name, [], [clip(clip_name, path, range(count), rate, True)], [{"name": state, "clip": clip_name}], [])


# --- Fire trap: a vent in the floor that shoots a column of flame ------------------------------------

FIRE_W, FIRE_H = 16, 48
VENT_TOP = 41


def vent(cv, heat):
    """The stone vent with an iron grate; `heat` 0..3 is how brightly the grate glows."""
    block = Mask().rect(0, VENT_TOP, 16, FIRE_H - 1 - VENT_TOP)
    block.paint(cv, STONE, band=1)
    for x in range(16):
        cv.put(x, FIRE_H - 1, INK)
        cv.put(x, VENT_TOP - 1, INK)
    for y in range(VENT_TOP, FIRE_H - 1):
        cv.put(0, y, INK)
        cv.put(15, y, INK)
    for x in range(3, 13):
        cv.put(x, VENT_TOP, INK)
        cv.put(x, VENT_TOP + 1, FLAME[min(3, heat)] if heat and x % 2 else INK)
    cv.put(3, VENT_TOP + 2, IRON[0])
    cv.put(12, VENT_TOP + 2, IRON[0])
    for x, y in ((4, VENT_TOP + 4), (10, VENT_TOP + 3), (7, VENT_TOP + 5)):
        cv.put(x, y, STONE[0])  # chips in the stone


def jet(cv, k):
    """A column of flame from the grate, swaying and licking off at the top: an ember rim, a
    flame body, a hot core that is white near the vent."""
    rng = random.Random(17 + k)
    base = VENT_TOP
    height = 32 + (k % 2) * 2
    outer = Mask()
    core = Mask()
    heart = Mask()
    for y in range(base - height, base):
        t = (base - y) / height  # 0 at the vent, 1 at the top
        sway = math.sin(t * 5.0 + k * math.pi / 2) * 1.6 * t
        w = 5.5 - 2.5 * t * t + math.sin(t * 9 + k * 1.7) * 0.6
        cx = 7.5 + sway
        for x in range(16):
            d = abs(x + 0.5 - cx - 0.5)
            if d <= w:
                outer.add([(x, y)])
            if d <= w * 0.6 and t < 0.85:
                core.add([(x, y)])
            if d <= w * 0.3 and t < 0.45:
                heart.add([(x, y)])
    # Tongues that break off the top and drift up.
    for j in range(3):
        x = 5 + ((j * 5 + k * 3) % 7)
        y = base - height - 1 - ((j * 3 + k * 2) % 4)
        outer.add([(x, y), (x, y - 1)])
        if rng.random() < 0.6:
            outer.add([(x + 1, y - 1)])
    outer.dilated().flat(cv, R["ember"][1])
    outer.flat(cv, FLAME[1])
    for x, y in outer.pts:
        if (x - 1, y) not in outer.pts or (x + 1, y) not in outer.pts:
            cv.put(x, y, FLAME[0])
    core.flat(cv, FLAME[2])
    heart.flat(cv, FLAME[3])
    for x in range(5, 11):
        cv.put(x, base - 1, R["flame"][4])


def firetrap(state, k):
    cv = Canvas(FIRE_W, FIRE_H)
    if state == "burning":
        jet(cv, k)
        vent(cv, 3)
    else:
        vent(cv, 1 + k)
        # A thread of heat shimmer over the grate.
        for j in range(3):
            cv.put(6 + (j + k) % 3, VENT_TOP - 2 - j * 2, with_alpha(R["stone"][4], 110 - j * 30))
    return cv


def make_firetrap():
    frames = [firetrap("idle", 0), firetrap("idle", 1)] + [firetrap("burning", k) for k in range(4)]
    path = save_sheet("firetrap", strip(frames, FIRE_W, FIRE_H), FIRE_W, FIRE_H, pivot=FEET)
    clips = [clip("idle", path, [0, 1], 3, True), clip("burning", path, [2, 3, 4, 5], 14, True)]
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Burning", "clip": "burning"}]
    t = [{"from": "Idle", "to": "Burning", "conditions": [is_("activated", True)]},
         {"from": "Burning", "to": "Idle", "conditions": [is_("activated", False)]}]
    save_controller("firetrap", [param("activated", "bool", False)], clips, states, t, default="Idle")


# --- Pressure plate --------------------------------------------------------------------------------

PLATE_W, PLATE_H = 16, 8


def plate(pressed):
    cv = Canvas(PLATE_W, PLATE_H)
    sill = Mask().rect(0, 5, 16, 2)
    sill.paint(cv, STONE)
    for x in range(16):
        cv.put(x, 7, INK)
    top = 4 if pressed else 2
    slab = Mask().rect(2, top, 12, 5 - top)
    slab.dilated().flat(cv, INK)
    slab.paint(cv, BRONZE)
    for x in range(2, 14):
        cv.put(x, 5, INK if not pressed else BRONZE[0])
    # A rune on the plate that lights when it is stepped on.
    for x in (6, 7, 8, 9):
        cv.put(x, top + (0 if pressed else 1), FLAME[2] if pressed else BRONZE[0])
    if pressed:
        cv.put(7, top - 1, with_alpha(FLAME[3], 160))
        cv.put(8, top - 1, with_alpha(FLAME[3], 160))
    return cv


def make_plate():
    save_sheet("pressure_plate", strip([plate(False), plate(True)], PLATE_W, PLATE_H), PLATE_W, PLATE_H, pivot=FEET)


# --- Arrow shooter ------------------------------------------------------------------------------------

def arrow_trap():
    """A carved stone block with a muzzle on its right face (it shoots along +x) and an arrow's head
    waiting in it; two ember eyes watch from the carving."""
    cv = Canvas(16, 16)
    block = Mask().rect(1, 1, 14, 14)
    block.dilated().flat(cv, INK)
    block.paint(cv, STONE, band=2)
    for x in range(3, 13):
        cv.put(x, 3, R["stone"][1])
        cv.put(x, 12, R["stone"][3])
    for y in range(3, 13):
        cv.put(3, y, R["stone"][1])
    # The carved face: brows, eyes that glow, and the muzzle as its mouth.
    for x, y in ((4, 5), (5, 5), (6, 6), (9, 6), (10, 5), (11, 5)):
        cv.put(x, y, R["stone"][0])
    for x in (5, 6, 9, 10):
        cv.put(x, 7, FLAME[2] if x in (6, 9) else R["ember"][1])
    ring = Mask().rect(9, 9, 7, 5)
    ring.paint(cv, BRONZE)
    Mask().rect(10, 10, 6, 3).flat(cv, INK)
    for x, c in ((13, R["stone"][2]), (14, R["stone"][3]), (15, R["stone"][4])):
        cv.put(x, 11, c)  # the arrow's head waiting in the dark
    cv.put(14, 10, R["stone"][2])
    cv.put(14, 12, R["stone"][2])
    return cv


def make_arrow_trap():
    save_sheet("arrow_trap", arrow_trap(), 16, 16, pivot=CENTRE)


# --- Saw ----------------------------------------------------------------------------------------------

SAW = 32
SAW_FRAMES = 4
TEETH = 12


def saw(k):
    """A toothed disc turning clockwise, the steep face of each tooth leading."""
    cv = Canvas(SAW, SAW)
    cx = cy = 15.5
    turn = k * (2 * math.pi / TEETH) / SAW_FRAMES
    teeth = Mask()
    for s in range(TEETH):
        a = turn + s * 2 * math.pi / TEETH
        b = a + 2 * math.pi / TEETH * 0.9
        teeth.poly([(cx + math.cos(a) * 9, cy + math.sin(a) * 9),
                    (cx + math.cos(b - 0.05) * 14, cy + math.sin(b - 0.05) * 14),
                    (cx + math.cos(b) * 9, cy + math.sin(b) * 9)])
    teeth.dilated().flat(cv, INK)
    teeth.paint(cv, STEEL)
    disc = Mask().disc(cx, cy, 10)
    disc.dilated().flat(cv, INK)
    disc.paint(cv, [R["stone"][2], R["stone"][3], R["bone"][2]], band=2)
    # Speed streaks that turn with the blade, and three holes.
    for s in range(3):
        a = turn * 2 + s * 2 * math.pi / 3
        for d in range(5, 9):
            for da in (0, 0.12):
                cv.put(cx + math.cos(a + da + d * 0.05) * d, cy + math.sin(a + da + d * 0.05) * d, R["bone"][3])
        h = a + math.pi / 3
        Mask().disc(cx + math.cos(h) * 5.5, cy + math.sin(h) * 5.5, 1).flat(cv, R["stone"][0])
    hub = Mask().disc(cx, cy, 3)
    hub.dilated().flat(cv, INK)
    hub.paint(cv, BRONZE)
    cv.put(cx, cy, INK)
    return cv.outline(INK)


def make_saw():
    path = save_sheet("saw", strip([saw(k) for k in range(SAW_FRAMES)], SAW, SAW), SAW, SAW, pivot=CENTRE)
    looping("saw", path, "Spin", "spin", SAW_FRAMES, 20)


# --- Swinging blade -------------------------------------------------------------------------------------

BLADE_W, BLADE_H = 32, 64


def swing_blade():
    """A crescent axe head on a chain; at rest it hangs straight down from the frame's top centre."""
    cv = Canvas(BLADE_W, BLADE_H)
    cx = 15.5
    # The anchor ring at the pivot, then links down to the blade's socket.
    ring = Mask().disc(cx, 2, 2.2).sub(Mask().disc(cx, 2, 0.8).pts)
    ring.dilated().flat(cv, INK)
    ring.paint(cv, BRONZE)
    y = 4
    k = 0
    while y < 38:
        if k % 2 == 0:
            link = Mask().rect(14, y, 4, 6).sub([(15, y + 1), (16, y + 1), (15, y + 2), (16, y + 2), (15, y + 3),
                                                (16, y + 3), (15, y + 4), (16, y + 4), (14, y), (17, y),
                                                (14, y + 5), (17, y + 5)])
        else:
            link = Mask().rect(15, y, 2, 6)
        link.dilated().flat(cv, INK)
        link.paint(cv, IRON if k % 2 else [R["stone"][1], R["stone"][2], R["stone"][4]])
        y += 4
        k += 1
    socket = Mask().rect(12, 37, 8, 8)
    blade = Mask().disc(cx, 45, 14).sub(Mask().disc(cx, 36, 12.5).pts)
    blade.pts = {(x, y) for x, y in blade.pts if 0 <= x < BLADE_W and y < BLADE_H - 1}
    for m in (blade, socket):
        m.dilated().flat(cv, INK)
    blade.paint(cv, [R["stone"][2], R["stone"][3], R["bone"][2]], band=2)
    # The honed edge: a bright rim along the bottom of the crescent, hot at the middle.
    for x, y in blade.pts:
        if (x, y + 1) not in blade.pts:
            cv.put(x, y, R["bone"][3] if abs(x - cx) > 6 else FLAME[3])
        elif (x, y + 2) not in blade.pts:
            cv.put(x, y, R["bone"][2] if abs(x - cx) > 6 else FLAME[2])
    socket.paint(cv, BRONZE)
    for yy in (39, 42):
        cv.put(14, yy, INK)
        cv.put(17, yy, INK)  # rivets
    return cv


def make_swing_blade():
    save_sheet("swing_blade", swing_blade(), BLADE_W, BLADE_H, pivot=TOP)


# --- Lava -----------------------------------------------------------------------------------------------

LAVA = 16
LAVA_FRAMES = 4


def lava(k):
    """One 16x16 piece of lava surface; every wave has a period that divides 16, so pieces side by
    side join, and the four frames roll the surface along by a quarter wave each."""
    cv = Canvas(LAVA, LAVA)
    tau = 2 * math.pi / LAVA
    for y in range(LAVA):
        for x in range(LAVA):
            v = math.sin((x + k * 2) * tau * 2) + math.sin(y * 0.9 + x * tau - k * math.pi / 2)
            c = FLAME[1] if v > 1.0 else R["ember"][1] if v < -1.2 else FLAME[0]
            cv.set(x, y, c)
    for x in range(LAVA):
        h = 3 + round(math.sin((x + k * 2) * tau * 2))
        for y in range(h - 1):
            cv.set(x, y, (0, 0, 0, 0))
        cv.set(x, h - 1, INK)
        cv.set(x, h, FLAME[3])
        cv.set(x, h + 1, FLAME[2])
    # A bubble that swells and pops, in a different place each loop.
    bx, by = (4, 9), (11, 11)
    if k == 1:
        cv.set(bx[0], bx[1], FLAME[3])
    elif k == 2:
        for dx, dy in ((0, 0), (1, 0), (0, -1), (1, -1)):
            cv.set(bx[0] + dx, bx[1] + dy, FLAME[3])
        cv.set(by[0], by[1], FLAME[2])
    elif k == 3:
        cv.set(bx[0] - 1, bx[1] - 2, FLAME[3])
        cv.set(bx[0] + 2, bx[1] - 2, FLAME[3])
        for dx, dy in ((0, 0), (1, 0), (0, -1)):
            cv.set(by[0] + dx, by[1] + dy, FLAME[3])
    return cv


def make_lava():
    path = save_sheet("lava", strip([lava(k) for k in range(LAVA_FRAMES)], LAVA, LAVA), LAVA, LAVA, pivot=CENTRE)
    looping("lava", path, "Flow", "flow", LAVA_FRAMES, 6)


# --- Spikes ---------------------------------------------------------------------------------------------

def spikes():
    """Two iron spikes on a bar: one 16x8 piece of the lever's spike row."""
    cv = Canvas(16, 8)
    bar = Mask().rect(0, 5, 16, 2)
    bar.paint(cv, IRON)
    for x in range(16):
        cv.put(x, 7, INK)
    for s in range(2):
        x0 = s * 8
        spike = Mask().poly([(x0 + 1, 6), (x0 + 4, 0.5), (x0 + 7, 6)])
        for x, y in spike.dilated().pts:
            if 0 <= x < 16 and y < 5 and (x, y) not in spike.pts:
                cv.put(x, y, INK)
        spike.paint(cv, STEEL, light=(-1, -1))
        cv.put(x0 + 3, 1, R["ember"][3])  # hot tips
        cv.put(x0 + 3, 2, R["flame"][2])
    return cv


def make_spikes():
    save_sheet("spikes", spikes(), 16, 8, pivot=FEET)


def main():
    make_firetrap()
    make_plate()
    make_arrow_trap()
    make_saw()
    make_swing_blade()
    make_lava()
    make_spikes()


if __name__ == "__main__":
    main()
