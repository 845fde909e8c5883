#!/usr/bin/env python3
"""Things the player works in a level: the lever (base and handle), the laser and its emitter,
the platform a lever calls up, the barred door and its key, an enemy's core, the jeweler with the
jewel he lost, and the soft light of a hidden zone. Animated ones get a controller.
"""
import math

from artcommon import CENTRE, FEET, clip, param, save_controller, save_sheet, trig
from pngkit import INK, Canvas, Mask, RAMP, Sheet, dither, mix, pts_disc, pts_ring, with_alpha

R = RAMP
FLAME = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]
IRON = [R["stone"][0], R["stone"][1], R["stone"][2], R["stone"][3]]


def strip(frames, w, h):
    cv = Canvas(w * len(frames), h)
    for k, f in enumerate(frames):
        cv.blit(f, k * w, 0)
    return cv


def idle_controller(name, sheet, count, rate):
    save_controller(name, [], [clip("idle", sheet, range(count), rate, True)], [{"name": "Idle", "clip": "idle"}], [])


def twinkle(cv, x, y, size, c=None):
    """A four-point sparkle: a bright centre and arms of `size` pixels."""
    c = c or R["flame"][3]
    cv.put(x, y, R["bone"][3])
    for d in range(1, size + 1):
        tone = c if d < size else with_alpha(c, 150)
        for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
            cv.put(x + dx, y + dy, tone)


# --- Lever ----------------------------------------------------------------------------------------

# The handle turns about this point of the base: 8 px (0.5 units) above the base's feet, centred.
HINGE = (8, 8)


def lever_base(on):
    """16x16, feet: a stone plinth with an iron half-dome socket; its gem lights when switched on."""
    cv = Canvas(16, 16)
    dome = Mask().ellipse(HINGE[0] - 0.5, HINGE[1] + 1, 6, 5)
    dome.pts = {(x, y) for x, y in dome.pts if y <= 11}
    dome.dilated().flat(cv, INK)
    dome.paint(cv, [IRON[1], IRON[2], IRON[3]], band=1)
    for x, y in pts_ring(HINGE[0] - 0.5, HINGE[1] + 1, 3.6, 2.6):  # the slot the handle swings in
        if y < HINGE[1] + 1 and 4 <= x <= 11:
            cv.put(x, y, INK)
    plinth = Mask().poly([(1, 16), (15, 16), (13, 11), (3, 11)])
    plinth.dilated().flat(cv, INK)
    plinth.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][4]], band=1)
    for x in range(3, 13):
        cv.put(x, 11, R["gold"][2] if x % 3 else R["gold"][3])
    gem = Mask().rect(7, 13, 2, 2)
    gem.dilated().flat(cv, INK)
    gem.paint(cv, [FLAME[0], FLAME[2], FLAME[3]] if on else [R["ember"][0], R["ember"][0], R["ember"][1]])
    if on:
        for x, y in ((6, 13), (9, 13), (6, 14), (9, 14)):
            cv.put(x, y, with_alpha(FLAME[2], 120))
    return cv


def lever_handle():
    """20x8, pointing left from the hub at (16, 4): pivot [0.8, 0.5]. An iron rod with a glowing
    ember knob; the hub sits over the base's hinge."""
    cv = Canvas(20, 8)
    rod = Mask().rect(4, 3, 12, 2)
    rod.dilated().flat(cv, INK)
    rod.paint(cv, [IRON[1], IRON[2], IRON[3]], band=1)
    knob = Mask().disc(3, 3.5, 2.6)
    knob.dilated().flat(cv, INK)
    knob.paint(cv, [R["ember"][1], R["ember"][2], R["flame"][2]])
    cv.put(2, 2, R["flame"][4])
    hub = Mask().disc(15.5, 3.5, 2)
    hub.dilated().flat(cv, INK)
    hub.paint(cv, [R["gold"][0], R["gold"][2], R["gold"][3]])
    cv.put(15, 3, R["gold"][0])
    return cv


def make_lever():
    save_sheet("lever_base", strip([lever_base(False), lever_base(True)], 16, 16), 16, 16, pivot=FEET)
    save_sheet("lever_handle", lever_handle(), pivot=[0.8, 0.5])


# --- Laser ----------------------------------------------------------------------------------------

def laser_beam(k):
    """16x8, one unit of beam; pulses travel along it and the pattern wraps every 16 px, so
    segments laid end to end show one unbroken beam."""
    cv = Canvas(16, 8)
    rows = [with_alpha(R["ember"][1], 60), with_alpha(R["ember"][2], 130), R["ember"][3], R["flame"][3],
            R["flame"][4], R["flame"][2], with_alpha(R["ember"][2], 130), with_alpha(R["ember"][1], 60)]
    for x in range(16):
        pulse = min((x - 4 * k) % 8, (4 * k - x) % 8)  # distance to the nearest pulse, 0..4
        for y, c in enumerate(rows):
            if y in (0, 7) and pulse > 1 and (x + k) % 2:
                continue
            if pulse == 0 and y in (2, 5):
                c = R["flame"][3]
            if pulse == 0 and y in (3, 4):
                c = R["bone"][3]
            if pulse == 0 and y in (1, 6):
                c = with_alpha(R["flame"][2], 170)
            cv.put(x, y, c)
    return cv


def laser_base(on):
    """16x16, centre: an iron housing bolted to the wall on its left, the lens on its right. The
    beam leaves the right edge at the sheet's middle height."""
    cv = Canvas(16, 16)
    plate = Mask().rect(1, 1, 4, 14)
    plate.dilated().flat(cv, INK)
    plate.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    for y in (3, 12):
        cv.put(2, y, R["gold"][3])
        cv.put(3, y, R["gold"][1])
    body = Mask().poly([(5, 3), (12, 4), (12, 12), (5, 13)])
    body.dilated().flat(cv, INK)
    body.paint(cv, [IRON[0], IRON[2], IRON[3]], band=1)
    for y in range(5, 12):
        cv.put(8, y, IRON[1])
    rim = Mask().rect(12, 5, 2, 6)
    rim.dilated().flat(cv, INK)
    rim.paint(cv, [R["gold"][0], R["gold"][2], R["gold"][3]])
    lens = Mask().rect(14, 6, 2, 4)
    if on:
        lens.paint(cv, [FLAME[1], FLAME[3], R["bone"][3]], light=(1, 0))
        for x, y in ((15, 5), (15, 10)):
            cv.put(x, y, with_alpha(FLAME[2], 140))
    else:
        lens.paint(cv, [R["ember"][0], R["ember"][0], R["ember"][1]], light=(1, 0))
    return cv


def make_laser():
    path = save_sheet("laser_beam", strip([laser_beam(k) for k in range(4)], 16, 8), 16, 8, pivot=CENTRE)
    idle_controller("laser_beam", path, 4, 12)
    save_sheet("laser_base", strip([laser_base(True), laser_base(False)], 16, 16), 16, 16, pivot=CENTRE)


# --- The platform a lever calls up --------------------------------------------------------------------

def appear_platform():
    """48x8 (3 x 0.5 units), centre: the level's floating stone slab, with a line of ember runes
    that says it was called up."""
    cv = Canvas(48, 8)
    slab = Mask().rect(1, 1, 46, 6)
    slab.sub([(1, 6), (46, 6)])
    slab.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]], light=(0, -1), band=2)
    for x in range(2, 46):
        cv.put(x, 1, R["stone"][4])
    for x in range(4, 48, 8):
        if 2 < x < 46:
            cv.put(x, 2, R["stone"][1])
            cv.put(x, 3, R["stone"][1])
    runes = [(9, 4), (10, 4), (22, 4), (23, 5), (24, 4), (36, 4), (37, 4), (37, 5)]
    for x, y in runes:
        cv.put(x, y, FLAME[2])
    return cv.outline(INK)


# --- Barred door and key --------------------------------------------------------------------------

def locked_door():
    """16x48 (1 x 3 units), feet: an iron grille under a stone lintel with a padlock plate."""
    cv = Canvas(16, 48)
    for x0 in (2, 7, 12):
        bar = Mask().rect(x0, 5, 2, 40)
        bar.paint(cv, [IRON[1], IRON[2], IRON[3]], light=(-1, 0))
        for y in (45, 46):  # the bars end in points set in the floor
            cv.put(x0, y, IRON[2] if y == 45 else INK)
            cv.put(x0 + 1, y, IRON[1] if y == 45 else INK)
    for y0 in (12, 38):
        cross = Mask().rect(1, y0, 14, 2)
        cross.paint(cv, [IRON[0], IRON[2], IRON[3]], light=(0, -1))
        for x0 in (2, 7, 12):
            cv.put(x0 + 1, y0, R["gold"][2])
    lintel = Mask().rect(0, 0, 16, 5)
    lintel.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][4]], band=1)
    cv.put(5, 2, R["stone"][1])
    cv.put(11, 3, R["stone"][1])
    plate = Mask().rect(4, 22, 8, 9)
    plate.dilated().flat(cv, INK)
    plate.paint(cv, [R["gold"][0], R["gold"][2], R["gold"][3]])
    shackle = pts_ring(7.5, 22, 3, 1.8)
    for x, y in shackle:
        if y < 22:
            cv.put(x, y, IRON[3] if x < 8 else IRON[1])
    for x, y in ((7, 24), (8, 24), (6, 25), (7, 25), (8, 25), (9, 25), (7, 26), (8, 26), (7, 27), (8, 27),
                 (7, 28), (8, 28)):
        cv.put(x, y, INK)
    cv.outline(INK)
    return cv


def key(bob, shine):
    """16x16, centre: a gold key lying level, bobbing over a soft shadow."""
    cv = Canvas(16, 16)
    y = 6 + bob
    bow = Mask().disc(3.5, y + 0.5, 2.8)
    bow.sub(pts_disc(3.5, y + 0.5, 1))
    shaft = Mask().rect(6, y, 8, 2).rect(11, y + 2, 1, 2).rect(13, y + 2, 1, 3)
    whole = Mask().add(bow.pts).add(shaft.pts)
    whole.dilated().flat(cv, INK)
    whole.paint(cv, [R["gold"][0], R["gold"][2], R["gold"][3]], band=1)
    cv.put(2, y - 1, R["bone"][3])
    if shine >= 0:
        twinkle(cv, 7 + shine * 4, y - 2, 1 if shine < 2 else 2)
    w = 3 + bob
    for x in range(8 - w, 8 + w):
        cv.put(x, 14, with_alpha(INK, 80))
    return cv


def make_door_and_key():
    save_sheet("locked_door", locked_door(), pivot=FEET)
    frames = [key(0, -1), key(-1, 0), key(-2, 1), key(-1, 2)]
    path = save_sheet("key", strip(frames, 16, 16), 16, 16, pivot=CENTRE)
    idle_controller("key", path, 4, 6)


# --- Core -------------------------------------------------------------------------------------------

def core(k):
    """24x24, centre: a molten orb in a breathing halo, two sparks circling it."""
    cv = Canvas(24, 24)
    c = 11.5
    pulse = [0, 1, 2, 1, 0, -1][k]
    for x, y in pts_disc(c, c, 9.5 + pulse * 0.5):
        d = math.hypot(x - c, y - c)
        cv.put(x, y, with_alpha(FLAME[1], 40 if d > 7 + pulse * 0.5 else 80))
    for x, y in pts_ring(c, c, 7 + pulse * 0.5, 6 + pulse * 0.5):
        if (x + y + k) % 3 == 0:
            cv.put(x, y, with_alpha(FLAME[2], 150))
    orb = Mask().disc(c, c, 4.5)
    orb.dilated().flat(cv, R["ember"][0])
    orb.paint(cv, [R["ember"][1], R["ember"][3], FLAME[2]], band=2)
    Mask().disc(c - 0.5, c - 0.5, 2.2).flat(cv, FLAME[3])
    Mask().disc(c - 1, c - 1, 0.9).flat(cv, R["flame"][4])
    for j in range(2):
        a = k * math.pi / 3 + j * math.pi
        sx, sy = c + math.cos(a) * 8, c + math.sin(a) * 4
        cv.put(round(sx), round(sy), R["flame"][4])
        tx, ty = c + math.cos(a - 0.4) * 8, c + math.sin(a - 0.4) * 4
        cv.put(round(tx), round(ty), with_alpha(FLAME[2], 160))
    return cv


def make_core():
    path = save_sheet("core", strip([core(k) for k in range(6)], 24, 24), 24, 24, pivot=CENTRE)
    idle_controller("core", path, 6, 10)


# --- Jeweler and jewel ------------------------------------------------------------------------------------

ROBE = [R["violet"][0], R["violet"][1], R["violet"][2]]
TURBAN = [R["rose"][0], R["rose"][1], R["rose"][2]]
SKIN = [R["skin"][1], R["skin"][2], R["skin"][3]]
BEARD = [R["bone"][1], R["bone"][2], R["bone"][3]]


def jeweler(bob=0, hands="held", blink=False, mouth=False, sparkle=-1, squash=0):
    """32x32, feet on the bottom row, facing right: a short merchant in a violet robe and rose
    turban, with a white beard and a jeweler's loupe over one eye."""
    cv = Canvas(32, 32)
    b = bob
    # Satchel at his back, on a strap.
    bag = Mask().rect(8, 19 + b, 5, 6)
    bag.dilated().flat(cv, INK)
    bag.paint(cv, [R["wood"][0], R["wood"][1], R["wood"][2]])
    cv.put(10, 21 + b, R["gold"][3])
    # Boots and robe.
    for fx in (13, 18):
        boot = Mask().rect(fx, 29 + min(0, b // 2), 3, 2)
        boot.dilated().flat(cv, INK)
        boot.paint(cv, [R["wood"][0], R["wood"][1], R["wood"][2]])
    robe = Mask().poly([(10.5 - squash, 29.5 + min(0, b // 2)), (22.5 + squash, 29.5 + min(0, b // 2)),
                        (20, 16 + b), (13, 16 + b)])
    robe.dilated().flat(cv, INK)
    robe.paint(cv, ROBE, band=2)
    for x, y in robe.pts:  # a gold hem and a sash
        if y == int(28 + min(0, b // 2)) or y == 21 + b:
            cv.put(x, y, R["gold"][2] if (x + y) % 3 else R["gold"][3])
    # Strap across the chest.
    for k in range(6):
        cv.put(14 + k, 17 + b + k // 2, R["wood"][1])
    # Head, beard, nose: the turban and beard are painted without their own ink so the face
    # between them stays readable.
    head = Mask().disc(16.5, 12.5 + b, 4.5)
    head.dilated().flat(cv, INK)
    head.paint(cv, SKIN)
    beard = Mask().poly([(13, 15 + b), (21.5, 15 + b), (20.5, 19 + b), (17.5, 21 + b), (14, 18.5 + b)])
    beard.paint(cv, BEARD)
    if mouth:
        cv.put(19, 16 + b, R["ember"][0])
        cv.put(20, 16 + b, R["ember"][0])
        cv.put(19, 17 + b, R["rose"][2])
    nose = Mask().rect(21, 13 + b, 2, 2)
    nose.dilated().flat(cv, INK)
    nose.paint(cv, [R["skin"][0], R["skin"][2], R["skin"][3]])
    turban = Mask().ellipse(16, 8 + b, 5.5, 2.6).disc(14.5, 5.5 + b, 2.6)
    turban.paint(cv, TURBAN)
    for x in range(11, 22):
        if (x, 10 + b) in turban.pts:
            cv.put(x, 10 + b, R["rose"][0] if x % 3 == 0 else R["rose"][2])
    cv.put(19, 7 + b, R["frost"][4])
    cv.put(19, 8 + b, R["frost"][3])
    cv.put(20, 8 + b, R["frost"][2])
    # Eye, and the loupe screwed into it.
    if blink:
        cv.put(19, 12 + b, INK)
        cv.put(20, 12 + b, INK)
    else:
        cv.put(19, 11 + b, INK)
        cv.put(19, 12 + b, INK)
    cv.put(18, 13 + b, R["skin"][0])
    for x, y, c in ((20, 11, R["gold"][3]), (21, 11, R["gold"][2]), (21, 12, R["gold"][1]),
                    (22, 11, R["frost"][3]), (22, 12, R["frost"][2])):
        cv.put(x, y + b, c)
    # Arms: held at the belly, or thrown up for joy.
    if hands == "held":
        arm = Mask().line(18, 18 + b, 20, 21 + b, 2)
        hand = (20.5, 22 + b)
        back = None
    elif hands == "wave":
        arm = Mask().line(19, 18 + b, 23, 14 + b, 2)
        hand = (23.5, 13 + b)
        back = None
    else:
        arm = Mask().line(19, 18 + b, 24, 12 + b, 2)
        hand = (24.5, 11 + b)
        back = Mask().line(13, 18 + b, 9, 12 + b, 2)
    if back is not None:
        back.dilated().flat(cv, INK)
        back.paint(cv, ROBE)
        bh = Mask().disc(8.5, 11 + b, 1.3)
        bh.dilated().flat(cv, INK)
        bh.paint(cv, SKIN)
    arm.dilated().flat(cv, INK)
    arm.paint(cv, [R["violet"][1], R["violet"][2], R["violet"][3]])
    h = Mask().disc(hand[0], hand[1], 1.3)
    h.dilated().flat(cv, INK)
    h.paint(cv, SKIN)
    cv.outline(INK)
    if sparkle >= 0:
        spots = [(6, 5), (26, 4), (28, 16), (4, 18), (11, 2), (24, 24)]
        for j in range(3):
            x, y = spots[(sparkle + j * 2) % len(spots)]
            twinkle(cv, x, y, 1 + (sparkle + j) % 2, R["frost"][3] if j % 2 else R["flame"][3])
    return cv


def make_jeweler():
    idle = [jeweler(0), jeweler(0), jeweler(1), jeweler(1, blink=True)]
    joy = [jeweler(0, "wave", mouth=True, sparkle=0), jeweler(-1, "up", mouth=True, sparkle=1, squash=-1),
           jeweler(-3, "up", mouth=True, sparkle=2, squash=-1), jeweler(-2, "up", mouth=True, sparkle=3),
           jeweler(1, "wave", mouth=True, sparkle=4, squash=1), jeweler(0, "wave", mouth=True, sparkle=5)]
    path = save_sheet("jeweler", strip(idle + joy, 32, 32), 32, 32, pivot=FEET)
    clips = [clip("idle", path, range(4), 4, True), clip("joy", path, range(4, 10), 10, True)]
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Joy", "clip": "joy"}]
    # Both from any state and allowed to restart their own state: a trigger set while its state
    # already plays is used up at once instead of waiting to throw the jeweler back later.
    transitions = [{"from": "any", "to": "Joy", "conditions": [trig("joy")], "toSelf": True},
                   {"from": "any", "to": "Idle", "conditions": [trig("idle")], "toSelf": True}]
    save_controller("jeweler", [param("joy", "trigger"), param("idle", "trigger")], clips, states, transitions,
                    default="Idle")


def jewel(k):
    """16x16, centre: a cut frost-blue gem; a glint runs over its facets and a sparkle pops."""
    cv = Canvas(16, 16)
    y0 = 4 + (1 if k in (2, 3, 4) else 0)
    crown = Mask().poly([(3, y0 + 3), (5.5, y0), (10.5, y0), (13, y0 + 3)])
    pavilion = Mask().poly([(3, y0 + 3), (13, y0 + 3), (8, y0 + 10)])
    gem = Mask().add(crown.pts).add(pavilion.pts)
    gem.dilated().flat(cv, INK)
    crown.paint(cv, [R["frost"][2], R["frost"][3], R["frost"][4]])
    pavilion.paint(cv, [R["frost"][0], R["frost"][1], R["frost"][2]], band=2)
    for x in range(3, 13):
        cv.put(x, y0 + 3, R["frost"][4] if x % 2 else R["frost"][3])
    for j in range(1, 6):  # facet lines down the pavilion
        cv.put(8, y0 + 3 + j, R["frost"][3] if j < 4 else R["frost"][2])
        cv.put(6 - j // 3, y0 + 3 + j // 2, R["frost"][2])
    glint = 4 + (k * 2) % 8
    for dy in range(3):
        x = glint + dy
        if (x, y0 + dy) in crown.pts:
            cv.put(x, y0 + dy, R["bone"][3])
    if k in (1, 2, 3):
        twinkle(cv, 12, y0 - 1, [1, 2, 1][k - 1], R["frost"][4])
    if k == 4:
        twinkle(cv, 3, y0 + 7, 1, R["frost"][4])
    return cv


def make_jewel():
    path = save_sheet("jewel", strip([jewel(k) for k in range(6)], 16, 16), 16, 16, pivot=CENTRE)
    idle_controller("jewel", path, 6, 8)


# --- Hidden zone light ------------------------------------------------------------------------------------

def hidden_light():
    """48x48, centre: a soft warm glow in stepped rings, brightest in the middle; no outline."""
    cv = Canvas(48, 48)
    c = 23.5
    for y in range(48):
        for x in range(48):
            d = math.hypot(x - c, y - c) / 23.5
            if d >= 1:
                continue
            level = int((1 - d) ** 1.6 * 6) / 6  # stepped, so it reads as pixel art
            if level <= 0:
                if dither(x, y, 0.35 * (1 - d) * 4):
                    cv.put(x, y, with_alpha(FLAME[1], 28))
                continue
            tone = mix(FLAME[1], FLAME[3], level)
            cv.put(x, y, with_alpha(tone, int(24 + 100 * level)))
    return cv


def main():
    make_lever()
    make_laser()
    save_sheet("appear_platform", appear_platform(), pivot=CENTRE)
    make_door_and_key()
    make_core()
    make_jeweler()
    make_jewel()
    save_sheet("hidden_light", hidden_light(), pivot=CENTRE)


if __name__ == "__main__":
    main()
