#!/usr/bin/env python3
"""The enemies of the ruins and what they shoot: sprites/ and animations/ enemy_knight,
enemy_archer, enemy_bomber, enemy_spikeball, enemy_bolt, arrow, enemy_bomb and enemy_fireball.

Characters face right (gameplay mirrors them) and stand on the bottom row but one of their frames;
one row of the sheet per animation. The knight and the archer share a skeleton (feet, knees, hips,
shoulders, hands) and differ in what they wear and hold. Projectiles point right, the way they fly
at positive scale.
"""
import math
import random

from artcommon import CENTRE, FEET, clip, end_of, is_, param, save_controller, save_sheet, trig, when
from make_fireballs import cloud, fireburst
from pngkit import INK, Canvas, Mask, RAMP, Sheet, mix, with_alpha

R = RAMP
COLUMNS = 6


def shades(name, a, b, c):
    return [R[name][a], R[name][b], R[name][c]]


FLAME = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]
IRON = [R["stone"][0], R["stone"][1], R["stone"][2]]
IRON_LIT = [R["stone"][1], R["stone"][2], R["stone"][3]]
STEEL = [R["stone"][3], R["bone"][2], R["bone"][3]]
HOT_STEEL = [R["ember"][3], R["flame"][2], R["flame"][4]]
TABARD = shades("ember", 0, 1, 2)
GOLD = shades("gold", 1, 2, 3)
HOSTILE = [R["rose"][1], R["rose"][2], R["rose"][3], R["bone"][3]]  # enemy shots: rose, not the hero's orange


def ash(cv, t=0.6):
    return cv.map_pixels(lambda x, y, c: c if c == INK else mix(c, R["stone"][1], t))


def flash(cv):
    """The hurt flash: everything but the outline washes towards bone white."""
    return cv.map_pixels(lambda x, y, c: c if c == INK else mix(c, R["bone"][3], 0.65))


def smoke(cv, x0, y0, phase, count=4):
    for k in range(count + phase):
        x = x0 + (k * 5) % 11 + phase
        y = y0 - k * 3 - phase * 2
        cv.disc(x, y, 1.6 - k * 0.2, with_alpha(R["stone"][3], max(40, 220 - k * 40)))
    return cv


def lay_down(cv, degrees, w, h, shift=0):
    """Rotates a figure drawn on a larger canvas and sets it on the frame's floor (row h - 2)."""
    rot = cv.rotated(degrees)
    x0, y0, x1, y1 = rot.bounds()
    out = Canvas(w, h)
    out.blit(rot, (w - (x1 - x0 + 1)) // 2 - x0 + shift, (h - 2) - y1)
    return out


def rows_to_sheet(rows, fw, fh):
    sheet = Sheet(fw, fh, COLUMNS, len(rows))
    for r, row in enumerate(rows):
        for k, fr in enumerate(row):
            sheet.place(r * COLUMNS + k, fr)
    return sheet


def frames_of(row, count):
    return list(range(row * COLUMNS, row * COLUMNS + count))


# --- The shared skeleton -----------------------------------------------------------------------------

def pose(**kw):
    p = {"bob": 0, "lean": 0, "crouch": 0, "back_foot": (-2, 0), "front_foot": (2, 0), "back_hand": (-2, 5),
         "front_hand": (3, 4), "weapon": 60, "glow": 2, "flick": 0, "trail": None, "hot": False,
         "draw": 0, "bolt": False, "string": 0, "dropped": False, "bow_down": False, "reach": 11}
    p.update(kw)
    return p


def leg(cv, hip, foot, length, width, colors, boot_colors):
    """Thigh and shin; the knee bends forward when hip and foot come closer than the leg is long."""
    dx, dy = foot[0] - hip[0], foot[1] - hip[1]
    d = max(0.1, math.hypot(dx, dy))
    out = math.sqrt(max(0.0, length * length / 4 - d * d / 4))
    knee = ((hip[0] + foot[0]) / 2 + out * abs(dy) / d, (hip[1] + foot[1]) / 2 - out * dx / d * 0.3)
    m = Mask().line(hip[0], hip[1], knee[0], knee[1], width).line(knee[0], knee[1], foot[0], foot[1] - 1, width)
    m.dilated().flat(cv, INK)
    m.paint(cv, colors)
    b = Mask().rect(foot[0] - 1, foot[1] - 1, 4, 2)
    b.dilated().flat(cv, INK)
    b.paint(cv, boot_colors)
    return knee


def limb(cv, a, b, width, colors, hand_colors, hand_r=1.0):
    arm = Mask().line(a[0], a[1], b[0], b[1], width)
    hand = Mask().disc(b[0], b[1], hand_r)
    arm.dilated().flat(cv, INK)
    hand.dilated().flat(cv, INK)
    arm.paint(cv, colors)
    hand.paint(cv, hand_colors)


def skeleton(p, w, h, ox=0):
    """Where the joints are for pose p on a w x h canvas (feet on row h - 2)."""
    base = h - 2
    b, l, c = p["bob"], p["lean"], p["crouch"]
    cx = ox + w // 2
    hip_y = base - 9 + b + c
    j = {"base": base, "cx": cx, "hip": (cx - 0.5 + l * 0.5, hip_y), "top": hip_y - 11,
         "neck": (cx + l, hip_y - 11), "head": (cx + 0.5 + l * 1.2, hip_y - 15)}
    j["back_sh"] = (cx - 3 + l, hip_y - 10)
    j["front_sh"] = (cx + 2 + l, hip_y - 10)
    j["back_hand"] = (j["back_sh"][0] + p["back_hand"][0], j["back_sh"][1] + p["back_hand"][1])
    j["front_hand"] = (j["front_sh"][0] + p["front_hand"][0], j["front_sh"][1] + p["front_hand"][1])
    j["back_foot"] = (cx - 1 + p["back_foot"][0], base - p["back_foot"][1])
    j["front_foot"] = (cx + p["front_foot"][0], base - p["front_foot"][1])
    return j


# --- The ember knight ----------------------------------------------------------------------------

KNIGHT_W, KNIGHT_H = 32, 40
# name, frames, rate, loop
KNIGHT_ANIMS = [("idle", 4, 5, True), ("walk", 6, 10, True), ("attack", 6, 12, False), ("hurt", 2, 10, False),
                ("die", 6, 8, False)]
KNIGHT_HIT_FRAME = 3  # the blade comes down through the box in front of the knight


def sword(cv, hand, degrees, colors, length=11):
    a = math.radians(degrees)
    u, v = (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))
    hx, hy = hand

    def at(s, t):
        return (hx + u[0] * s + v[0] * t, hy + u[1] * s + v[1] * t)

    blade = Mask().poly([at(1.5, -1.2), at(length, -1.2), at(length + 2.5, 0), at(length, 1.2), at(1.5, 1.2)])
    guard = Mask().poly([at(0.6, -3), at(2.0, -3), at(2.0, 3), at(0.6, 3)])
    grip = Mask().line(*at(-3, 0), *at(0, 0))
    for m in (blade, guard, grip):
        m.dilated().flat(cv, INK)
    blade.paint(cv, colors, light=(-1, -1))
    # The fuller: a line of the lightest shade down the blade's middle.
    for s in range(3, length):
        x, y = at(s, 0)
        cv.put(x, y, colors[2])
    grip.flat(cv, R["wood"][1])
    guard.paint(cv, GOLD)
    pommel = at(-3.5, 0)
    cv.put(pommel[0], pommel[1], R["gold"][3])


def swing_trail(cv, centre, a0, a1, radius):
    """The crescent the blade leaves as it comes down round the shoulder: brightest at its rim,
    fading towards where the swing began."""
    steps = 40
    for s in range(steps + 1):
        t = s / steps
        a = math.radians(a0 + (a1 - a0) * t)
        depth = 1 + int(4 * t)
        for r in range(radius - depth, radius + 1):
            x, y = centre[0] + math.cos(a) * r, centre[1] + math.sin(a) * r
            c = FLAME[3] if r == radius else FLAME[2] if r >= radius - 2 else FLAME[1]
            cv.put(x, y, with_alpha(c, int(90 + 150 * t)))


def knight(p, w=KNIGHT_W, h=KNIGHT_H, ox=0):
    cv = Canvas(w, h)
    j = skeleton(p, w, h, ox)
    blade = HOT_STEEL if p["hot"] else STEEL
    reach = p["reach"]
    behind = p["weapon"] < -95 or p["weapon"] > 200
    if p["trail"]:
        swing_trail(cv, j["front_sh"], p["trail"][0], p["trail"][1], 11)
    if behind and not p["dropped"]:
        sword(cv, j["front_hand"], p["weapon"], blade, reach)
    # Back arm (in shadow), back leg, front leg.
    limb(cv, j["back_sh"], j["back_hand"], 2, [IRON[0], IRON[0], IRON[1]], [IRON[0], IRON[1], IRON[1]], 1.2)
    leg(cv, (j["hip"][0] - 1.5, j["hip"][1]), j["back_foot"], 10, 3, [IRON[0], IRON[0], IRON[1]],
        [IRON[0], IRON[0], IRON[1]])
    leg(cv, (j["hip"][0] + 1.5, j["hip"][1]), j["front_foot"], 10, 3, IRON_LIT, IRON)
    # Breastplate: broad shoulders narrowing to the belt.
    top, hip_y, l = j["top"], j["hip"][1], p["lean"]
    cx = j["cx"]
    bp = Mask().disc(j["back_sh"][0] - 0.5, j["back_sh"][1], 2.6)
    bp.dilated().flat(cv, INK)
    bp.paint(cv, IRON)
    chest = Mask().poly([(cx - 6 + l, top), (cx + 6 + l, top), (cx + 4.5 + l * 0.6, hip_y - 1),
                         (cx - 4.5 + l * 0.6, hip_y - 1)])
    chest.dilated().flat(cv, INK)
    chest.paint(cv, IRON_LIT, band=1)
    # A seam of ember glowing through the plate: the knight burns inside.
    g = p["glow"]
    seam = [(cx + 1 + l, top + 2), (cx + l, top + 3), (cx + 1 + l, top + 4), (cx + l, top + 5)]
    for k, (x, y) in enumerate(seam):
        cv.put(x, y, FLAME[min(3, g - (k % 2))] if g > 0 else IRON[0])
    # The tabard: ember-red cloth hanging over the hips.
    sway = (p["flick"] % 2) * 0.6
    tab = Mask().poly([(cx - 2.5 + l * 0.6, top + 3), (cx + 3.5 + l * 0.6, top + 3), (cx + 3 + l * 0.3 + sway, hip_y + 5),
                       (cx + 0.5 + l * 0.3 + sway, hip_y + 4), (cx - 2 + l * 0.3 + sway, hip_y + 5)])
    tab.dilated().flat(cv, INK)
    tab.paint(cv, TABARD)
    ex, ey = cx + 0.5 + l * 0.6, top + 6
    for dx, dy in ((0, 0), (0, 1), (-1, 1), (1, 1), (0, 2)):
        cv.put(ex + dx, ey + dy, GOLD[1] if dy != 1 or dx == 0 else GOLD[0])
    for x in range(int(cx - 5 + l * 0.6), int(cx + 6 + l * 0.6)):
        if (x, hip_y - 2) in chest.pts or (x, hip_y - 2) in tab.pts:
            cv.put(x, hip_y - 2, GOLD[0] if x % 3 else GOLD[1])
    # The great helm, with a visor slit lit from inside and a crest of flame.
    hx, hy = j["head"]
    hy += 1
    helm = Mask().rect(hx - 4, hy - 3, 8, 7).sub([(hx - 4, hy - 3), (hx + 3, hy - 3)])
    helm.add([(hx + x, hy - 4) for x in range(-3, 3)])
    helm.add([(hx + 4, hy), (hx + 4, hy + 1)])  # the visor's ridge juts forward
    helm.dilated().flat(cv, INK)
    helm.paint(cv, IRON_LIT)
    if g > 0:
        crest(cv, hx - 0.5, hy - 5, p["flick"], g)
    for x in range(int(hx), int(hx + 5)):
        cv.put(x, hy, FLAME[min(3, g)] if g > 0 else INK)
    if g > 1:
        cv.put(hx + 3, hy, R["flame"][4])
    for y in range(int(hy + 2), int(hy + 4)):
        cv.put(hx + 2, y, IRON[0])  # breathing holes
    for x in range(int(hx - 3), int(hx + 4)):
        cv.put(x, hy + 4, IRON[0])  # the gorget's shadow under the helm
    # Pauldron and front arm, then the sword in front of everything.
    pd = Mask().disc(j["front_sh"][0] + 0.5, j["front_sh"][1], 2.6)
    limb(cv, j["front_sh"], j["front_hand"], 2, IRON_LIT, IRON_LIT, 1.3)
    pd.dilated().flat(cv, INK)
    pd.paint(cv, IRON_LIT)
    cv.put(j["front_sh"][0] + 1, j["front_sh"][1] - 1, R["stone"][4])
    if not behind and not p["dropped"]:
        sword(cv, j["front_hand"], p["weapon"], blade, reach)
    return cv


def crest(cv, x, y, flick, g):
    """A plume of flame streaming back from the helm's top, taller when the knight is roused."""
    tall = 4 + (g >= 3)
    for k, dx in enumerate((1, 0, -1, -2)):
        hgt = tall - k + ((flick + k) % 2) - (k == 0) * 2
        for s in range(max(1, hgt)):
            c = FLAME[3] if s == 0 else FLAME[2] if s < 2 else FLAME[1] if s < 4 else FLAME[0]
            cv.put(x + dx - s * 0.5, y - s, c)
    cv.put(x - 1, y + 1, GOLD[1])
    cv.put(x, y + 1, GOLD[2])


def knight_rows():
    idle = [pose(weapon=-58, front_hand=(3, 3), flick=k, bob=(0, 0, 1, 1)[k], glow=2 + (k == 1)) for k in range(4)]
    legs = [((-3, 0), (3, 0), 0), ((-2, 2), (1, 0), 1), ((0, 2), (-1, 0), 0),
            ((3, 0), (-3, 0), 0), ((1, 0), (-2, 2), 1), ((-1, 0), (0, 2), 0)]
    walk = [pose(weapon=-58 + 3 * (k % 3), reach=10, front_hand=(3, 3 + (k % 3 == 1)), back_hand=(-1 - (k % 3), 5),
                 back_foot=bf, front_foot=ff, bob=bb, flick=k, lean=1) for k, (bf, ff, bb) in enumerate(legs)]
    attack = [
        pose(weapon=-100, front_hand=(1, -2), back_hand=(0, 3), lean=-1, reach=9, back_foot=(-4, 0), front_foot=(3, 0),
             glow=3, flick=0),
        pose(weapon=-150, front_hand=(-1, -7), back_hand=(1, -3), lean=-2, bob=1, back_foot=(-4, 0),
             front_foot=(3, 0), glow=3, flick=1, hot=True),
        pose(weapon=-60, front_hand=(3, -4), back_hand=(2, 1), lean=1, reach=9, back_foot=(-5, 0), front_foot=(4, 0),
             glow=3, flick=0, hot=True),
        pose(weapon=50, front_hand=(5, 1), back_hand=(3, 4), lean=2, bob=1, back_foot=(-5, 0), front_foot=(5, 0),
             glow=3, flick=1, hot=True, trail=(-95, 55), reach=9),
        pose(weapon=75, front_hand=(4, 4), back_hand=(2, 5), lean=2, bob=1, back_foot=(-5, 0), front_foot=(5, 0),
             glow=2, flick=0),
        pose(weapon=-25, front_hand=(3, 3), back_hand=(-1, 5), lean=1, reach=9, back_foot=(-3, 0), front_foot=(3, 0),
             glow=2, flick=1),
    ]
    hurt = [flash(knight(pose(weapon=-80, front_hand=(0, 2), back_hand=(-4, 1), lean=-2, back_foot=(-4, 0),
                              front_foot=(2, 1), glow=1, flick=0))),
            knight(pose(weapon=-65, front_hand=(2, 3), back_hand=(-3, 3), lean=-1, back_foot=(-3, 0),
                        front_foot=(2, 0), glow=2, flick=1))]
    rows = [[knight(p).outline(INK) for p in row] for row in (idle, walk, attack)]
    rows.append([f.outline(INK) for f in hurt])
    rows.append(knight_die())
    return rows


def knight_die():
    W, H = KNIGHT_W, KNIGHT_H
    stagger = pose(weapon=-80, front_hand=(1, 1), back_hand=(-4, 0), lean=-2, back_foot=(-4, 0), front_foot=(2, 1),
                   glow=2, flick=0)
    kneel = pose(weapon=80, front_hand=(5, 4), back_hand=(-2, 4), crouch=4, lean=1, back_foot=(-5, 0),
                 front_foot=(3, 0), glow=1, flick=1)
    slump = pose(weapon=95, front_hand=(5, 6), back_hand=(1, 6), crouch=5, lean=3, back_foot=(-5, 0),
                 front_foot=(3, 0), glow=1, flick=0)
    lying = pose(dropped=True, front_hand=(1, 6), back_hand=(-1, 6), back_foot=(-1, 0), front_foot=(1, 0),
                 glow=0)
    out = [knight(stagger).outline(INK), knight(kneel).outline(INK), knight(slump).outline(INK)]
    big = 48
    falling = lay_down(knight(lying, big, big, 0), 55, W, H, shift=0)
    out.append(with_sword(falling.copy(), 8, 0).outline(INK))
    flat = lay_down(knight(lying, big, big, 0), 90, W, H, shift=0)
    out.append(embers(with_sword(flat.copy(), 1, 1).outline(INK), 0))
    gone = with_sword(flat.copy(), 1, 1).outline(INK)
    out.append(smoke(ash(gone), 12, 30, 1))
    return out


def with_sword(cv, tilt, resting):
    """The dropped sword: falling in front of the body, then lying flat on the floor before it."""
    out = cv.copy()
    if resting:
        sword(out, (18, cv.h - 3), 0, STEEL, 10)
    else:
        sword(out, (20, cv.h - 6), tilt, STEEL, 9)
    return out


def embers(cv, phase):
    for k, (x, y) in enumerate(((9, 30), (15, 28), (21, 31), (25, 29))):
        cv.put(x + phase, y - phase * 2, FLAME[(k + phase) % 3])
    return cv


# --- The archer ----------------------------------------------------------------------------------

ARCHER_W, ARCHER_H = 32, 40
ARCHER_ANIMS = [("idle", 4, 5, True), ("walk", 6, 10, True), ("attack", 6, 10, False), ("hurt", 2, 10, False),
                ("die", 6, 8, False)]
ARCHER_RELEASE = 4  # the frame the bolt leaves the string
CLOAK = shades("violet", 0, 1, 2)
LEATHER = shades("wood", 0, 1, 2)
HOOD = shades("night", 1, 2, 3)


def bow(cv, grip, p):
    """A recurved bow held upright in the front hand; the string is pulled back to `draw` pixels
    behind the grip (0: at rest)."""
    gx, gy = grip
    if p["bow_down"]:
        pts = [(gx - 1 + s * 0.9, gy + 2 + s * 0.45 - abs(s) * 0.1) for s in range(-7, 8)]
    else:
        pts = [(gx + 2.6 - (s / 7.0) ** 2 * 3.2 + (1 if abs(s) == 7 else 0) * 0.8, gy + s) for s in range(-7, 8)]
    arc = Mask()
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        arc.line(x0, y0, x1, y1)
    arc.dilated().flat(cv, INK)
    arc.paint(cv, [R["wood"][1], R["wood"][2], R["wood"][3]])
    top, bottom = pts[0], pts[-1]
    nock = (gx - p["draw"], gy) if not p["bow_down"] else None
    string = with_alpha(R["bone"][2], 255)
    if nock:
        wob = p["string"]
        for a, b in ((top, (nock[0] + wob, nock[1])), ((nock[0] + wob, nock[1]), bottom)):
            for x, y in Mask().line(a[0], a[1], b[0], b[1]).pts:
                cv.put(x, y, string)
    if p["bolt"] and nock:
        # The bolt on the string: a dark shaft with a hostile glowing head.
        x0 = nock[0]
        for x in range(int(x0), int(gx + 5)):
            cv.put(x, gy, R["wood"][0])
        tip = gx + 5
        cv.put(tip, gy, HOSTILE[2])
        cv.put(tip + 1, gy, HOSTILE[3])
        cv.put(tip, gy - 1, HOSTILE[1])
        cv.put(tip, gy + 1, HOSTILE[1])
        if p["glow"] >= 3:
            for dx, dy in ((2, 0), (1, -1), (1, 1), (0, -2), (0, 2)):
                cv.put(tip + dx, gy + dy, with_alpha(HOSTILE[2], 150))


def archer(p, w=ARCHER_W, h=ARCHER_H, ox=0):
    cv = Canvas(w, h)
    j = skeleton(p, w, h, ox)
    cx, top, hip_y, l = j["cx"], j["top"], j["hip"][1], p["lean"]
    # The quiver on the back: bolts with rose heads peeking over the shoulder.
    qx, qy = cx - 5 + l, top + 1
    quiver = Mask().poly([(qx - 1, qy - 1), (qx + 2, qy - 2), (qx + 4, qy + 8), (qx + 1, qy + 9)])
    quiver.dilated().flat(cv, INK)
    quiver.paint(cv, LEATHER)
    for k in range(2 if not p["dropped"] else 0):
        bx, by = qx + k * 1.5, qy - 3 - k
        cv.put(bx, by, HOSTILE[2])
        cv.put(bx + 0.5, by + 1, R["wood"][1])
    # The cloak behind: a long hem that sways as the archer moves.
    sway = p["flick"] % 2
    cloak = Mask().poly([(cx - 4 + l, top), (cx + 3 + l, top), (cx + 1 + l * 0.5, hip_y + 2),
                         (cx - 7 + l * 0.3 - sway, hip_y + 5), (cx - 5 + l * 0.5, top + 4)])
    cloak.dilated().flat(cv, INK)
    cloak.paint(cv, CLOAK)
    limb(cv, j["back_sh"], j["back_hand"], 2, [LEATHER[0], LEATHER[0], LEATHER[1]], shades("skin", 0, 1, 1), 1.0)
    leg(cv, (j["hip"][0] - 1, j["hip"][1]), j["back_foot"], 10, 2, [R["night"][0], R["night"][1], R["night"][2]],
        [LEATHER[0], LEATHER[0], LEATHER[1]])
    leg(cv, (j["hip"][0] + 1, j["hip"][1]), j["front_foot"], 10, 2, [R["night"][1], R["night"][2], R["night"][3]],
        LEATHER)
    # The jerkin: leather, narrow, belted with a gold buckle.
    body = Mask().poly([(cx - 4 + l, top), (cx + 4 + l, top), (cx + 4 + l * 0.6, hip_y + 1), (cx - 4 + l * 0.6, hip_y + 1)])
    body.dilated().flat(cv, INK)
    body.paint(cv, LEATHER, band=1)
    for x in range(int(cx - 4 + l * 0.6), int(cx + 5 + l * 0.6)):
        if (x, hip_y - 2) in body.pts:
            cv.put(x, hip_y - 2, R["night"][1])
    cv.put(cx + 1 + l * 0.6, hip_y - 2, GOLD[2])
    # A strap across the chest, for the quiver.
    for s in range(7):
        cv.put(cx - 3 + l + s, top + 1 + s, R["wood"][0])
    # The hood: a point at the back, a shadowed opening with two eyes burning in it.
    hx, hy = j["head"]
    hood = Mask().ellipse(hx, hy, 4, 4).poly([(hx - 4, hy - 1), (hx - 6, hy + 3 - sway), (hx - 2, hy + 2)])
    hood.add([(hx - 1, hy - 5), (hx, hy - 5)])
    hood.dilated().flat(cv, INK)
    hood.paint(cv, HOOD)
    face = Mask().ellipse(hx + 2, hy + 0.5, 2, 2.5)
    face.flat(cv, R["night"][0])
    g = p["glow"]
    eye = FLAME[min(3, g)] if g > 0 else R["night"][2]
    cv.put(hx + 2, hy, eye)
    cv.put(hx + 4, hy, eye)
    if g >= 3:
        cv.put(hx + 3, hy - 1, with_alpha(FLAME[2], 120))
    # A short mantle over the shoulders.
    mantle = Mask().ellipse(cx + l, top + 1, 5, 2)
    mantle.dilated().flat(cv, INK)
    mantle.paint(cv, CLOAK)
    # Front arm and the bow.
    if not p["dropped"]:
        bow(cv, j["front_hand"], p)
    limb(cv, j["front_sh"], j["front_hand"], 2, LEATHER, shades("skin", 0, 1, 2), 1.0)
    if p["draw"] and not p["bow_down"]:
        # The drawing hand holds the string: drawn last, so it sits on the string.
        hand = Mask().disc(j["front_hand"][0] - p["draw"], j["front_hand"][1], 0.9)
        hand.dilated().flat(cv, INK)
        hand.paint(cv, shades("skin", 0, 1, 2))
    return cv


def archer_rows():
    legs = [((-3, 0), (3, 0), 0), ((-2, 2), (1, 0), 1), ((0, 2), (-1, 0), 0),
            ((3, 0), (-3, 0), 0), ((1, 0), (-2, 2), 1), ((-1, 0), (0, 2), 0)]
    down = dict(bow_down=True, front_hand=(2, 6))
    idle = [pose(flick=k, bob=(0, 0, 1, 1)[k], glow=2 + (k == 2), back_hand=(-1, 5), **down) for k in range(4)]
    walk = [pose(flick=k, bob=bb, back_foot=bf, front_foot=ff, lean=1, back_hand=(-2 + (k % 3), 5), **down)
            for k, (bf, ff, bb) in enumerate(legs)]
    aim = dict(front_hand=(6, 0), back_foot=(-4, 0), front_foot=(3, 0))
    attack = [
        pose(flick=0, glow=2, back_hand=(2, 2), **aim),
        pose(flick=1, glow=2, back_hand=(4, 0), bolt=True, draw=1, **aim),
        pose(flick=0, glow=3, back_hand=(2, 0), bolt=True, draw=4, lean=-1, **aim),
        pose(flick=1, glow=3, back_hand=(0, 0), bolt=True, draw=6, lean=-1, **aim),
        pose(flick=0, glow=3, back_hand=(-3, -1), bolt=False, draw=0, string=1, lean=0, **aim),
        pose(flick=1, glow=2, back_hand=(-1, 3), bolt=False, draw=0, string=0, lean=0, **aim),
    ]
    hurt = [flash(archer(pose(flick=0, lean=-2, glow=1, back_hand=(-4, 1), back_foot=(-4, 0), front_foot=(2, 1),
                              bow_down=True, front_hand=(0, 5)))),
            archer(pose(flick=1, lean=-1, glow=2, back_hand=(-3, 3), bow_down=True, front_hand=(1, 6)))]
    rows = [[archer(p).outline(INK) for p in row] for row in (idle, walk, attack)]
    # The release frame: a spark where the bolt left the bow.
    spark = rows[2][ARCHER_RELEASE]
    j = skeleton(attack[ARCHER_RELEASE], ARCHER_W, ARCHER_H)
    fx, fy = j["front_hand"]
    for dx, dy, c in ((5, 0, HOSTILE[3]), (6, 0, HOSTILE[2]), (5, -1, HOSTILE[2]), (5, 1, HOSTILE[2]),
                      (7, -2, HOSTILE[1]), (7, 2, HOSTILE[1])):
        spark.put(fx + dx, fy + dy, c)
    rows.append([f.outline(INK) for f in hurt])
    rows.append(archer_die())
    return rows


def archer_die():
    W, H = ARCHER_W, ARCHER_H
    stagger = pose(flick=0, lean=-2, glow=2, back_hand=(-4, 0), back_foot=(-4, 0), front_foot=(2, 1),
                   bow_down=True, front_hand=(0, 5))
    kneel = pose(flick=1, crouch=4, lean=1, glow=1, back_hand=(-1, 5), back_foot=(-5, 0), front_foot=(3, 0),
                 bow_down=True, front_hand=(4, 6))
    slump = pose(flick=0, crouch=5, lean=3, glow=1, back_hand=(1, 6), back_foot=(-5, 0), front_foot=(3, 0),
                 dropped=True, front_hand=(4, 7))
    lying = pose(dropped=True, glow=0, front_hand=(1, 6), back_hand=(-1, 6), back_foot=(-1, 0), front_foot=(1, 0))
    out = [archer(stagger).outline(INK), archer(kneel).outline(INK)]
    out.append(with_bow(archer(slump), 0).outline(INK))
    big = 48
    out.append(with_bow(lay_down(archer(lying, big, big), 55, W, H, shift=-1), 0).outline(INK))
    flat = lay_down(archer(lying, big, big), 90, W, H, shift=0)
    out.append(with_bow(flat.copy(), 1).outline(INK))
    out.append(smoke(ash(with_bow(flat.copy(), 1).outline(INK)), 12, 30, 1))
    return out


def with_bow(cv, lying):
    """The dropped bow: fallen in front, lying flat once the archer is down."""
    b = Canvas(cv.w, cv.h)
    if lying:
        pts = [(3 + s, cv.h - 3 - 2.2 * math.sin(s / 12 * math.pi)) for s in range(13)]
    else:
        pts = [(26 + 0.3 * s, cv.h - 3 - s) for s in range(12)]
    m = Mask()
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        m.line(x0, y0, x1, y1)
    m.dilated().flat(b, INK)
    m.paint(b, [R["wood"][1], R["wood"][2], R["wood"][3]])
    b.blit(cv, 0, 0)
    return b


# --- The bomb imp ----------------------------------------------------------------------------------

IMP = 32
IMP_PPU = 8  # the thrower is always shown at half scale, so its pixels match the world's at 8 a unit
IMP_ANIMS = [("idle", 4, 6, True), ("attack", 4, 10, False), ("hurt", 2, 10, False), ("die", 6, 9, False)]
IMP_SKIN = shades("ember", 1, 2, 3)
IMP_BELLY = R["flame"][1]
HORN = shades("bone", 0, 1, 2)
WING = shades("violet", 0, 1, 2)


def bomb_ball(cv, x, y, spark, r=2.6):
    """A small black bomb with its fuse at the back (left) and a spark on the fuse."""
    ball = Mask().disc(x, y, r)
    ball.dilated().flat(cv, INK)
    ball.paint(cv, [R["night"][1], R["stone"][1], R["stone"][3]])
    cv.put(x - 1, y - 1, R["bone"][2])
    fx, fy = x - r * 0.7, y - r * 0.7
    cv.put(fx - 0.5, fy - 0.5, R["wood"][2])
    cv.put(fx - 1.5, fy - 1.5, R["wood"][2])
    if spark >= 0:
        sx, sy = fx - 2.5, fy - 2.5
        cv.put(sx, sy, R["flame"][4])
        for k, (dx, dy) in enumerate(((1, 0), (-1, 0), (0, 1), (0, -1))):
            if (k + spark) % 2 == 0:
                cv.put(sx + dx, sy + dy, R["flame"][2])


def imp_pose(**kw):
    p = {"bob": 0, "squash": 0, "arm": (4, 3), "back_arm": (-4, 2), "bomb": None, "wing": 0, "tail": 0,
         "eye": "open", "mouth": "grin", "lean": 0, "legs": 0}
    p.update(kw)
    return p


def imp(p):
    cv = Canvas(IMP, IMP)
    base = IMP - 2
    b, sq, l = p["bob"], p["squash"], p["lean"]
    bx, by = 15 + l * 0.5, base - 7 + b + sq
    hx, hy = 16 + l, base - 15 + b + sq * 1.5
    # Wings behind: small and ragged, flapping with `wing`.
    wy = by - 5 - p["wing"]
    for side, dx in ((-1, -2), (1, 2)):
        tip = (bx + dx + side * 9, wy - 5 + p["wing"] * 2)
        wing = Mask().poly([(bx + dx, by - 3), (tip[0], tip[1]), (bx + dx + side * 8, wy + 3),
                            (bx + dx + side * 6, wy + 1), (bx + dx + side * 4, by + 1)])
        wing.dilated().flat(cv, INK)
        wing.paint(cv, WING if side < 0 else [WING[0], WING[0], WING[1]])
    # Tail curling up behind, with a flame at its tip.
    t = p["tail"]
    tail_pts = [(bx - 4, by + 3), (bx - 7, by + 2), (bx - 9, by - 1 + t), (bx - 9 + t, by - 4 + t)]
    tail = Mask()
    for (x0, y0), (x1, y1) in zip(tail_pts, tail_pts[1:]):
        tail.line(x0, y0, x1, y1)
    tail.dilated().flat(cv, INK)
    tail.flat(cv, IMP_SKIN[0])
    tx, ty = tail_pts[-1]
    for k, (dx, dy) in enumerate(((0, -1), (0, -2), (-1, -1), (1, -1))):
        cv.put(tx + dx, ty + dy, FLAME[3 - k % 3] if k else FLAME[3])
    # Legs: short, clawed.
    for k, dx in enumerate((-2, 2)):
        lift = p["legs"] if k == 0 else 0
        m = Mask().line(bx + dx, by + 3, bx + dx * 1.5, base - lift, 2)
        m.dilated().flat(cv, INK)
        m.paint(cv, IMP_SKIN if k else [IMP_SKIN[0]] * 2 + [IMP_SKIN[1]])
        cv.put(bx + dx * 1.5 + 1, base - lift, HORN[2])
    # Back arm.
    ba = (bx - 3 + p["back_arm"][0], by - 3 + p["back_arm"][1])
    m = Mask().line(bx - 3, by - 3, ba[0], ba[1], 1)
    m.dilated().flat(cv, INK)
    m.flat(cv, IMP_SKIN[0])
    # A round pot belly.
    body = Mask().ellipse(bx, by, 5 - sq * 0.3, 4.5 - sq * 0.5)
    body.dilated().flat(cv, INK)
    body.paint(cv, IMP_SKIN)
    Mask().ellipse(bx + 1, by + 1, 2.5, 2.5).flat(cv, IMP_BELLY)
    cv.put(bx + 1, by, R["flame"][2])
    # The big head with horns, pointed ears, glowing eyes and a wide grin.
    for side in (-1, 1):
        horn = Mask().poly([(hx + side * 2 - 1, hy - 4), (hx + side * 2 + 1, hy - 4), (hx + side * 4, hy - 9),
                            (hx + side * 3.2, hy - 8.5)])
        horn.dilated().flat(cv, INK)
        horn.paint(cv, HORN)
        ear = Mask().poly([(hx + side * 4, hy - 1), (hx + side * 8, hy - 3), (hx + side * 5, hy + 1)])
        ear.dilated().flat(cv, INK)
        ear.paint(cv, IMP_SKIN)
    head = Mask().ellipse(hx, hy, 5, 4.5)
    head.dilated().flat(cv, INK)
    head.paint(cv, IMP_SKIN)
    ex, ey = hx + 1, hy - 1
    if p["eye"] == "open":
        for x in (ex - 1, ex + 2):
            cv.put(x, ey, R["flame"][4])
            cv.put(x, ey + 1, R["gold"][2])
    elif p["eye"] == "squint":
        for x in (ex - 2, ex - 1, ex + 2, ex + 3):
            cv.put(x, ey + 1, INK)
    elif p["eye"] == "x":
        for cx0 in (ex - 1, ex + 2):
            for dx, dy in ((-1, -1), (1, 1), (0, 0), (1, -1), (-1, 1)):
                cv.put(cx0 + dx * 0.6, ey + dy * 0.6 + 0.5, INK)
    if p["mouth"] == "grin":
        for x in range(int(ex - 1), int(ex + 4)):
            cv.put(x, hy + 2, INK)
        cv.put(ex, hy + 2, R["bone"][3])
        cv.put(ex + 2, hy + 2, R["bone"][3])
        cv.put(ex + 4, hy + 1, INK)
    elif p["mouth"] == "open":
        Mask().rect(ex, hy + 1, 3, 2).flat(cv, INK)
        cv.put(ex + 1, hy + 2, R["ember"][0])
    else:
        cv.put(ex + 1, hy + 2, INK)
        cv.put(ex + 2, hy + 2, INK)
    # Front arm, holding the bomb when it has one.
    fa = (bx + 3 + p["arm"][0], by - 3 + p["arm"][1])
    m = Mask().line(bx + 3, by - 3, fa[0], fa[1], 1)
    m.dilated().flat(cv, INK)
    m.flat(cv, IMP_SKIN[1])
    if p["bomb"] is not None:
        bomb_ball(cv, fa[0] + 1, fa[1] - 2, p["bomb"])
    cv.put(fa[0], fa[1], IMP_SKIN[2])
    return cv


def imp_rows():
    idle = [imp_pose(bob=(0, -1, -1, 0)[k], wing=(0, 1, 2, 1)[k], tail=(0, 1, 1, 0)[k], arm=(4, 3 - (k % 2)))
            for k in range(4)]
    attack = [imp_pose(arm=(-10, -1), back_arm=(-3, 1), bomb=0, lean=-2, wing=1, mouth="open", legs=1),
              imp_pose(arm=(-3, -9), back_arm=(-4, -1), bomb=1, lean=-1, bob=-1, wing=2, mouth="open"),
              imp_pose(arm=(7, -4), back_arm=(-5, 2), lean=2, wing=0, mouth="grin", tail=1),
              imp_pose(arm=(6, 1), back_arm=(-4, 3), lean=1, wing=1, mouth="grin")]
    hurt = [flash(imp(imp_pose(squash=2, eye="squint", mouth="open", lean=-2, wing=2, arm=(2, -3), back_arm=(-5, -3)))),
            imp(imp_pose(squash=1, eye="squint", mouth="flat", lean=-1, wing=1))]
    rows = [[imp(p).outline(INK) for p in row] for row in (idle, attack)]
    rows.append([f.outline(INK) for f in hurt])
    die = [flash(imp(imp_pose(squash=2, eye="x", mouth="open", lean=-2, wing=2, arm=(1, -5), back_arm=(-5, -4)))),
           imp(imp_pose(squash=3, eye="x", mouth="open", lean=-1, wing=0, arm=(3, 2), back_arm=(-4, 3)))]
    die = [f.outline(INK) for f in die]
    slumped = imp(imp_pose(squash=4, eye="x", mouth="flat", wing=-1, arm=(3, 4), back_arm=(-3, 4), bob=2))
    die.append(slumped.copy().outline(INK))
    die.append(puff(ash(slumped.copy().outline(INK), 0.3), 0))
    die.append(puff(Canvas(IMP, IMP), 1))
    die.append(puff(Canvas(IMP, IMP), 2))
    rows.append(die)
    return rows


def puff(cv, k):
    """The imp goes up in a puff of smoke, leaving a few embers."""
    out = Canvas(IMP, IMP)
    if k == 0:
        out.blit(cv, 0, 0)
        fireburst(out, 15.5, 20, 0.8, 2, FLAME, R["stone"][2], 3)
    elif k == 1:
        cloud(out, 15.5, 18, 7, R["stone"][2], 1, 4)
    else:
        cloud(out, 15.5, 15, 7, R["stone"][2], 2, 4, thin=True)
    for j, (x, y) in enumerate(((9, 29), (14, 28), (20, 29), (23, 27))[: 2 + k]):
        out.put(x, y - k, FLAME[(j + k) % 3])
    return out.outline(INK) if k < 2 else out


# --- The spike ball --------------------------------------------------------------------------------

BALL = 32
BALL_FRAMES = 4
SPIKES = 8


def spikeball(k):
    """An iron ball with eight spikes and glowing cracks, turned a quarter of a spike each frame."""
    cv = Canvas(BALL, BALL)
    cx = cy = 15.5
    turn = k * (2 * math.pi / SPIKES) / BALL_FRAMES
    spikes = Mask()
    for s in range(SPIKES):
        a = turn + s * 2 * math.pi / SPIKES
        u, v = (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))
        spikes.poly([(cx + u[0] * 5 + v[0] * 2, cy + u[1] * 5 + v[1] * 2),
                     (cx + u[0] * 11, cy + u[1] * 11),
                     (cx + u[0] * 5 - v[0] * 2, cy + u[1] * 5 - v[1] * 2)])
    spikes.dilated().flat(cv, INK)
    spikes.paint(cv, STEEL)
    ball = Mask().disc(cx, cy, 7)
    ball.dilated().flat(cv, INK)
    ball.paint(cv, [R["night"][1], R["stone"][1], R["stone"][2]], band=2)
    # Cracks of ember that turn with the ball, so the roll reads even between spikes.
    for s in range(3):
        a = turn * 1.0 + s * 2 * math.pi / 3
        for d in range(1, 6):
            wig = 0.5 * math.sin(d * 1.9 + s)
            x = cx + math.cos(a + wig * 0.3) * d
            y = cy + math.sin(a + wig * 0.3) * d
            cv.put(x, y, FLAME[3] if d < 3 else FLAME[2] if d < 4 else FLAME[1])
    cv.put(cx - 3, cy - 4, R["stone"][4])
    cv.put(cx - 2, cy - 5, R["stone"][3])
    return cv.outline(INK)


# --- Projectiles ------------------------------------------------------------------------------------

SHOT = 16


def bolt_fly(k):
    """The archer's bolt: a dark shaft with a burning rose head and sparks trailing."""
    cv = Canvas(SHOT, SHOT)
    y = 8
    for i in range(5):
        x = 3 - i
        cv.put(x + 2, y + ((i + k) % 3) - 1, with_alpha(HOSTILE[1], 220 - i * 40))
    shaft = Mask().rect(3, y, 8, 1)
    shaft.dilated().flat(cv, INK)
    shaft.flat(cv, R["wood"][1])
    for x, dy in ((3, -1), (4, -1), (3, 1), (4, 1)):
        cv.put(x, y + dy, R["bone"][2] if (x + k) % 2 else R["bone"][1])
    head = Mask().poly([(10, y - 2), (14.5, y + 0.5), (10, y + 3)])
    head.dilated().flat(cv, INK)
    head.paint(cv, HOSTILE[:3], light=(1, -1))
    cv.put(12, y, HOSTILE[3])
    if k % 2:
        cv.put(11, y - 1, HOSTILE[3])
    return cv.outline(INK)


def arrow_fly(k):
    """The trap's arrow: wood and iron, the fletching fluttering."""
    cv = Canvas(SHOT, SHOT)
    y = 8
    shaft = Mask().rect(2, y, 9, 1)
    shaft.dilated().flat(cv, INK)
    shaft.flat(cv, R["wood"][2])
    head = Mask().poly([(10, y - 2), (14, y + 0.5), (10, y + 3)])
    head.dilated().flat(cv, INK)
    head.paint(cv, IRON_LIT, light=(1, -1))
    cv.put(12, y, R["stone"][4])
    f = k % 2
    for dx in range(3):
        cv.put(2 + dx, y - 1 - (dx < 2) * f, R["ember"][2] if dx % 2 else R["bone"][2])
        cv.put(2 + dx, y + 1 + (dx < 2) * (1 - f), R["ember"][2] if dx % 2 else R["bone"][2])
    return cv.outline(INK)


def bomb_fly(k):
    cv = Canvas(SHOT, SHOT)
    bomb_ball(cv, 9, 9, k, r=3.4)
    # A few sparks thrown back off the fuse.
    for i in range(2):
        cv.put(2 + ((k + i) % 3), 2 + i * 2 + (k % 2), with_alpha(R["flame"][2], 200 - i * 60))
    return cv.outline(INK)


def fireball_fly(k):
    """A small red fireball, flickering: darker and redder than the hero's."""
    cv = Canvas(SHOT, SHOT)
    cx, cy = 10, 8
    c = [R["ember"][1], R["ember"][2], R["rose"][2], R["flame"][3]]
    rng = random.Random(40 + k)
    for i in range(7):
        x = cx - 2 - i
        spread = max(0, 2.2 - i * 0.35) + 0.6
        wob = math.sin(k * 1.7 + i * 1.3) * 0.8
        for y in range(int(cy - spread + wob), int(cy + spread + wob) + 1):
            if rng.random() < 0.85 - i * 0.08:
                cv.put(x, y, c[2] if i < 2 else c[1] if i < 4 else c[0])
    Mask().disc(cx, cy, 2.8 + (k % 2) * 0.4).paint(cv, [c[0], c[1], c[2]], light=(1, -1))
    cv.put(cx, cy - 1, c[3])
    cv.put(cx + 1, cy, c[3])
    return cv.outline(INK)


def bolt_burst(k):
    cv = Canvas(32, 32)
    fireburst(cv, 15.5, 15.5, 0.7, k, HOSTILE, R["night"][3], 11)
    return finish_burst(cv, k)


def arrow_burst(k):
    """The arrow breaks: the head drops, splinters fly and fall."""
    cv = Canvas(32, 32)
    cx, cy = 15.5, 15.5
    rng = random.Random(7)
    pieces = [(rng.uniform(-2.6, -0.4), rng.uniform(0.6, 1.4)) for _ in range(6)]
    if k < 2:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0))[: 4 + k * 2]:
            cv.put(cx + dx * (k + 1), cy + dy * (k + 1), R["bone"][3])
    for j, (a, sp) in enumerate(pieces):
        d = 1 + k * 2.0 * sp
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d + k * k * 0.35
        length = 3 if j % 2 else 2
        ang = a + k * 0.9 * (1 if j % 2 else -1)
        for s in range(length):
            cv.put(x + math.cos(ang) * s, y + math.sin(ang) * s, R["wood"][2] if s else R["wood"][3])
    hx, hy = cx + 2, cy + k * k * 0.5
    for x, y in ((hx, hy), (hx + 1, hy), (hx + 1, hy - 1), (hx + 1, hy + 1), (hx + 2, hy)):
        cv.put(x, y, R["stone"][3])
    return finish_burst(cv, k)


def bomb_burst(k):
    cv = Canvas(48, 48)
    fireburst(cv, 23.5, 23.5, 1.5, k, FLAME, R["stone"][2], 23)
    rng = random.Random(5)
    for j in range(8 if k >= 1 else 0):
        a = rng.random() * 2 * math.pi
        d = 6 + k * 3.2 * (0.7 + rng.random() * 0.5)
        x, y = 23.5 + math.cos(a) * d, 23.5 + math.sin(a) * d + k * k * 0.3
        cv.put(x, y, R["night"][1] if j % 2 else FLAME[2])
        cv.put(x + 1, y, R["stone"][1] if j % 2 else FLAME[1])
    return finish_burst(cv, k)


def finish_burst(cv, k, last=5):
    if k == last:
        cv.map_pixels(lambda x, y, col: with_alpha(col, col[3] // 2) if (x + y) % 2 else col)
        return cv
    return cv.outline(INK)


def projectile(name, fly, burst, burst_size, fly_rate=14, burst_rate=16):
    """A sheet of four 16x16 flying frames over six burst frames, and its controller: Fly in a loop
    until "explode", then the burst once, calling Deactivate at its end. Without a burst: Fly only."""
    count = 6 if burst else 0
    width = max(SHOT * 4, burst_size * count)
    cv = Canvas(width, SHOT + (burst_size if burst else 0))
    frames = []
    for k in range(4):
        cv.blit(fly(k), k * SHOT, 0)
        frames.append((k * SHOT, 0, SHOT, SHOT))
    for k in range(count):
        cv.blit(burst(k), k * burst_size, SHOT)
        frames.append((k * burst_size, SHOT, burst_size, burst_size))
    sheet = save_sheet(name, cv, pivot=CENTRE, frames=frames)
    clips = [clip("fly", sheet, range(4), fly_rate, True)]
    states = [{"name": "Fly", "clip": "fly"}]
    params, t = [], []
    if burst:
        clips.append(clip("explode", sheet, range(4, 4 + count), burst_rate, False,
                          [(end_of(count, burst_rate), "Deactivate")]))
        states.append({"name": "Explode", "clip": "explode"})
        params = [param("explode", "trigger")]
        t = [when([trig("explode")], "Fly", "Explode")]
    save_controller(name, params, clips, states, t, default="Fly")


# --- Sheets and controllers ---------------------------------------------------------------------------

def character_clips(path, anims, attack_event, attack_frame):
    clips = []
    for r, (name, count, rate, loop) in enumerate(anims):
        events = None
        if name == "attack" and attack_event:
            events = [(attack_frame / rate, attack_event)]
        elif name == "die":
            events = [(end_of(count, rate), "Deactivate")]
        clips.append(clip(name, path, frames_of(r, count), rate, loop, events))
    return clips


def walker_controller(name, path, anims, attack_param, attack_event, attack_frame):
    """Idle and Walk swap on "moving"; the attack trigger plays the attack once; hurt and die as
    the health code sets them. Nothing leaves Die: its end switches the enemy off."""
    clips = character_clips(path, anims, attack_event, attack_frame)
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"},
              {"name": "Attack", "clip": "attack"}, {"name": "Hurt", "clip": "hurt"}, {"name": "Die", "clip": "die"}]
    params = [param("moving", "bool", False), param(attack_param, "trigger"), param("hurt", "trigger"),
              param("die", "trigger")]
    t = [when([trig("die")], "any", "Die")]
    t += [when([trig("hurt")], s, "Hurt") for s in ("Idle", "Walk", "Attack")]
    t += [when([trig(attack_param)], s, "Attack") for s in ("Idle", "Walk")]
    t += [when([is_("moving", True)], "Idle", "Walk"), when([is_("moving", False)], "Walk", "Idle")]
    for s in ("Attack", "Hurt"):
        t += [when([is_("moving", True)], s, "Walk", exit_time=1), when(None, s, "Idle", exit_time=1)]
    save_controller(name, params, clips, states, t, default="Idle")


def make_knight():
    sheet = rows_to_sheet(knight_rows(), KNIGHT_W, KNIGHT_H)
    path = save_sheet("enemy_knight", sheet.canvas, KNIGHT_W, KNIGHT_H, pivot=FEET)
    walker_controller("enemy_knight", path, KNIGHT_ANIMS, "meleeAttack", "DamagePlayer", KNIGHT_HIT_FRAME)


def make_archer():
    sheet = rows_to_sheet(archer_rows(), ARCHER_W, ARCHER_H)
    path = save_sheet("enemy_archer", sheet.canvas, ARCHER_W, ARCHER_H, pivot=FEET)
    walker_controller("enemy_archer", path, ARCHER_ANIMS, "rangedAttack", "RangedAttack", ARCHER_RELEASE)


def make_bomber():
    sheet = rows_to_sheet(imp_rows(), IMP, IMP)
    path = save_sheet("enemy_bomber", sheet.canvas, IMP, IMP, pivot=FEET, ppu=IMP_PPU)
    clips = character_clips(path, IMP_ANIMS, None, 0)
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Attack", "clip": "attack"},
              {"name": "Hurt", "clip": "hurt"}, {"name": "Die", "clip": "die"}]
    params = [param("attack", "trigger"), param("hurt", "trigger"), param("die", "trigger")]
    t = [when([trig("die")], "any", "Die")]
    t += [when([trig("hurt")], s, "Hurt") for s in ("Idle", "Attack")]
    t += [when([trig("attack")], s, "Attack") for s in ("Idle", "Hurt")]
    t += [when(None, s, "Idle", exit_time=1) for s in ("Attack", "Hurt")]
    save_controller("enemy_bomber", params, clips, states, t, default="Idle")


def make_spikeball():
    cv = Canvas(BALL * BALL_FRAMES, BALL)
    for k in range(BALL_FRAMES):
        cv.blit(spikeball(k), k * BALL, 0)
    path = save_sheet("enemy_spikeball", cv, BALL, BALL, pivot=CENTRE)
    save_controller("enemy_spikeball", [], [clip("roll", path, range(BALL_FRAMES), 12, True)],
                    [{"name": "Roll", "clip": "roll"}], [])


def main():
    make_knight()
    make_archer()
    make_bomber()
    make_spikeball()
    projectile("enemy_bolt", bolt_fly, bolt_burst, 32)
    projectile("arrow", arrow_fly, arrow_burst, 32, burst_rate=14)
    projectile("enemy_bomb", bomb_fly, bomb_burst, 48, fly_rate=12, burst_rate=14)
    projectile("enemy_fireball", fireball_fly, None, 0)


if __name__ == "__main__":
    main()
