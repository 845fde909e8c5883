#!/usr/bin/env python3
"""Interface art for the level map, the difficulty screen, the loading screen, the result dialog
and the heads-up counters: stars, panels, the level button and its lock, the loading bar, the
counter icons and the two map pages. Stills, drawn for a 1280x720 canvas and shown scaled up by
whole numbers (docs/art.md gives the sizes they are meant for).
"""
import math
import random

from artcommon import save_sheet
from make_collectibles import CHESTS, coin_face
from make_ui import bevel_frame, gem, rivet
from pngkit import INK, Canvas, Mask, RAMP, dither, mix, pts_disc, pts_line, with_alpha

R = RAMP
GOLD = R["gold"]
FACE = R["night"]
FLAME = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]
IRON = [R["stone"][1], R["stone"][2], R["stone"][3], R["stone"][4]]


def star_points(cx, cy, r_out, r_in):
    pts = []
    for j in range(10):
        a = math.pi / 2 + j * math.pi / 5
        r = r_out if j % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy - math.sin(a) * r))
    return pts


# --- Stars ---------------------------------------------------------------------------------------------

def star(lit):
    """24x24: a five-point star, burning gold when earned, a dark empty socket when not."""
    cv = Canvas(24, 24)
    m = Mask().poly(star_points(12, 12.6, 11.5, 4.8))
    if lit:
        m.paint(cv, [GOLD[1], GOLD[2], GOLD[3]], band=2)
        inner = Mask().poly(star_points(12, 12.6, 5.5, 2.4))
        inner.flat(cv, R["flame"][4])
        cv.put(8, 9, R["bone"][3])
        cv.put(9, 8, R["bone"][3])
    else:
        m.paint(cv, [FACE[0], FACE[1], FACE[2]], band=1)
        inner = Mask().poly(star_points(12, 12.6, 5.5, 2.4))
        inner.flat(cv, FACE[0])
    cv.outline(INK)
    if lit:
        for x, y in ((2, 3), (21, 2), (22, 20)):
            cv.put(x, y, FLAME[3])
            cv.put(x + 1, y, with_alpha(FLAME[2], 150))
            cv.put(x, y + 1, with_alpha(FLAME[2], 150))
    return cv


# --- Panels ----------------------------------------------------------------------------------------------

def banner(cv, x0, x1, y0, y1, shades):
    """A ribbon with folded tails across a panel's top edge; its face is x0+4 .. x1-4, y0+3 .. y1-3."""
    tails = Mask().poly([(x0 - 16, y0 + 6), (x0 + 8, y0 + 6), (x0 + 10, y1 + 2), (x0 - 4, y1 + 4), (x0 - 10, y1 - 4)])
    tails.poly([(x1 - 8, y0 + 6), (x1 + 16, y0 + 6), (x1 + 10, y1 - 4), (x1 + 4, y1 + 4), (x1 - 10, y1 + 2)])
    tails.dilated().flat(cv, INK)
    tails.paint(cv, [shades[0], shades[0], shades[1]])
    ribbon = Mask().poly([(x0, y0), (x1, y0), (x1 - 6, y1), (x0 + 6, y1)])
    ribbon.dilated().flat(cv, INK)
    ribbon.paint(cv, [shades[0], shades[1], shades[2]], light=(0, -1), band=2)
    for x in range(x0 + 4, x1 - 3):
        cv.put(x, y0 + 3, mix(shades[2], GOLD[3], 0.5))
        cv.put(x, y1 - 3, shades[0])


def result_panel():
    """224x160: the end-of-level dialog, a gold frame with an ember banner for the title."""
    cv = Canvas(224, 160)
    bevel_frame(cv, 0, 12, 224, 148, GOLD, FACE[2])
    # Faint rays of light fanning up from the bottom of the face: the level is won.
    for x in range(4, 220):
        for y in range(30, 156):
            a = math.atan2(160 - y, x - 112)
            if int(a * 18 / math.pi) % 2 and dither(x, y, 0.12):
                cv.put(x, y, FACE[3])
    banner(cv, 34, 190, 2, 30, [R["ember"][0], R["ember"][1], R["ember"][2]])
    for fx in (44, 180):
        for k, (dx, dy) in enumerate(((0, 0), (0, -1), (-1, -1), (1, -2), (0, -3))):
            cv.put(fx + dx, 4 + dy, FLAME[min(3, k)])
    for x, y in ((6, 18), (214, 18), (6, 150), (214, 150)):
        gem(cv, x + 1.5, y + 2, R["ember"])
    for x in (60, 110, 160):
        rivet(cv, x, 154)
    return cv


def key_badge(cv, cx, cy):
    disc = Mask().disc(cx, cy, 10)
    disc.dilated().flat(cv, INK)
    disc.paint(cv, [GOLD[0], GOLD[2], GOLD[3]], band=1)
    face = Mask().disc(cx, cy, 7.5)
    face.dilated().flat(cv, INK)
    face.flat(cv, FACE[1])
    bow = Mask().disc(cx - 3, cy, 2.6)
    bow.sub(pts_disc(cx - 3, cy, 0.8))
    key = Mask().add(bow.pts).rect(cx - 0.5, cy - 0.5, 6, 2).rect(cx + 2.5, cy + 1.5, 1, 2).rect(cx + 4.5, cy + 1.5, 1, 3)
    key.dilated().flat(cv, INK)
    key.paint(cv, [GOLD[1], GOLD[2], GOLD[3]])


def key_panel():
    """112x64: the barred door's key panel, an iron frame with a key badge on its top edge."""
    cv = Canvas(112, 64)
    bevel_frame(cv, 0, 8, 112, 56, IRON, FACE[1])
    for x, y in ((6, 14), (104, 14), (6, 56), (104, 56)):
        rivet(cv, x, y)
    key_badge(cv, 55.5, 9.5)
    return cv


def difficulty_panel():
    """224x160: the difficulty screen's board, stone with gold corners and a brazier crest."""
    cv = Canvas(224, 160)
    bevel_frame(cv, 0, 14, 224, 146, IRON, FACE[1])
    for cx, cy in ((0, 14), (223, 14), (0, 159), (223, 159)):
        sx, sy = (1 if cx == 0 else -1), (1 if cy == 14 else -1)
        corner = Mask().poly([(cx, cy), (cx + sx * 14, cy), (cx, cy + sy * 14)])
        corner.paint(cv, [GOLD[0], GOLD[2], GOLD[3]])
        cv.line(cx + sx * 14, cy, cx, cy + sy * 14, INK)
    for path in ([(8, 150), (14, 142), (13, 134), (20, 128)], [(216, 150), (208, 142), (211, 134)]):
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            cv.line(x0, y0, x1, y1, R["ember"][1])
        cv.put(path[1][0], path[1][1], FLAME[2])
    # The crest: a brazier bowl breaking the top edge, flames rising from it.
    bowl = Mask().poly([(96, 12), (128, 12), (122, 24), (102, 24)])
    bowl.dilated().flat(cv, INK)
    bowl.paint(cv, [GOLD[0], GOLD[2], GOLD[3]], band=1)
    for x in range(98, 127):
        cv.put(x, 11, R["ember"][2])
    for k, (dx, h) in enumerate(((-8, 6), (-3, 10), (3, 9), (8, 5))):
        tongue = Mask().poly([(112 + dx - 3, 11), (112 + dx + 3, 11), (112 + dx + 0.5, 11 - h)])
        tongue.paint(cv, [FLAME[0], FLAME[1], FLAME[3]], light=(0, -1))
    cv.put(112, 5, R["flame"][4])
    return cv


# --- Level map buttons -------------------------------------------------------------------------------------

def level_button(state):
    """40x40: a round medallion for a level number; normal, hover, pressed (sunk by a pixel)."""
    cv = Canvas(40, 40)
    d = 1 if state == "pressed" else 0
    if state != "pressed":
        Mask().disc(19.5, 21, 18).flat(cv, R["wood"][0])
    ring = Mask().disc(19.5, 19.5 + d, 18)
    ring.dilated().flat(cv, INK)
    ring.paint(cv, [GOLD[0], GOLD[1] if state == "normal" else GOLD[2], GOLD[3]], band=1)
    for j in range(8):  # notches round the ring
        a = j * math.pi / 4 + math.pi / 8
        cv.put(19.5 + math.cos(a) * 16.5 + 0.5, 19.5 + d + math.sin(a) * 16.5 + 0.5, GOLD[0])
    face = Mask().disc(19.5, 19.5 + d, 13.5)
    face.dilated().flat(cv, INK)
    tone = {"normal": [FACE[1], FACE[2], FACE[3]], "hover": [R["ember"][0], R["ember"][1], R["ember"][2]],
            "pressed": [FACE[0], FACE[1], FACE[2]]}[state]
    face.paint(cv, tone, band=2)
    cv.outline(INK)
    return cv


def lock():
    """16x16: the padlock over a level button that is not open yet."""
    cv = Canvas(16, 16)
    for x, y in pts_disc(7.5, 6, 4.5):
        if math.hypot(x - 7.5, y - 6) > 2.6 and y <= 7:
            cv.put(x, y, IRON[2] if x < 8 else IRON[1])
    body = Mask().rect(2, 7, 12, 8)
    body.dilated().flat(cv, INK)
    body.paint(cv, [GOLD[0], GOLD[2], GOLD[3]], band=1)
    for x, y in ((7, 9), (8, 9), (7, 10), (8, 10), (7, 11), (8, 11), (7, 12), (8, 12)):
        cv.put(x, y, INK)
    cv.put(6, 10, INK)
    cv.put(9, 10, INK)
    return cv.outline(INK)


# --- Loading bar -------------------------------------------------------------------------------------------

def loading_frame():
    """160x16; the slot for the fill is the 152x8 inside starting at (4, 4)."""
    cv = Canvas(160, 16)
    hole = bevel_frame(cv, 0, 0, 160, 16, GOLD, R["ember"][0], corner=2)
    for x, y in hole.pts:
        if dither(x, y, 0.3):
            cv.put(x, y, mix(R["ember"][0], INK, 0.4))
    for x in (40, 80, 120):
        cv.put(x, 1, GOLD[3])
        cv.put(x, 14, GOLD[0])
    return cv


def loading_fill():
    """152x8, pivot at its left: a bar of fire, even along its length so it stretches cleanly."""
    cv = Canvas(152, 8)
    rows = [FLAME[3], R["flame"][4], FLAME[2], FLAME[2], FLAME[1], FLAME[1], FLAME[0], R["ember"][1]]
    for y, c in enumerate(rows):
        for x in range(152):
            cv.set(x, y, c)
    return cv


# --- Heads-up icons ------------------------------------------------------------------------------------------

def chest_icon(kind):
    k = CHESTS[kind]
    cv = Canvas(16, 16)
    body = Mask().rect(2, 7, 12, 7)
    lid = Mask().rect(2, 4, 12, 3).sub([(2, 4), (13, 4)])
    lid.paint(cv, [k["body"][1], k["body"][2], k["body"][3]])
    body.paint(cv, [k["body"][0], k["body"][1], k["body"][3]], band=1)
    for x in range(2, 14):
        cv.put(x, 7, k["body"][0])
    for x0 in (4, 10):
        for y in range(4, 14):
            cv.put(x0, y, k["band"][2] if y < 7 else k["band"][1])
    plate = Mask().rect(7, 6, 2, 3)
    plate.paint(cv, [k["lock"][0], k["lock"][2], k["lock"][3]])
    return cv.outline(INK)


def coin_icon():
    cv = Canvas(16, 16)
    coin_face(cv, 7.5, 7.5, 5.6, 5.6)
    cv.put(5, 4, R["bone"][3])
    cv.put(6, 3, R["bone"][3])
    return cv


# --- Map pages ----------------------------------------------------------------------------------------------

MAP_W, MAP_H = 320, 180


def wave(x, terms):
    return sum(a * math.sin(x * f + p) for a, f, p in terms)


def curve(points, steps=24):
    """A Catmull-Rom curve through the points (ends doubled), sampled densely."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t * t +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t ** 3) for k in range(2)))
    out.append(points[-1])
    return out


def sky(cv, bands, top, bottom, seed, stars=60):
    """Dithered bands of colour from `top` to `bottom`, with stars in the upper part."""
    n = len(bands) - 1
    for y in range(top, bottom):
        f = (y - top) / max(1, bottom - top) * n
        k = min(int(f), n - 1)
        for x in range(MAP_W):
            cv.set(x, y, bands[k + 1] if dither(x, y, f - k) else bands[k])
    rng = random.Random(seed)
    for _ in range(stars):
        x, y = rng.randrange(MAP_W), rng.randrange(top, top + (bottom - top) // 2)
        cv.set(x, y, R["bone"][3] if rng.random() < 0.3 else R["bone"][2])


def fill_below(cv, height, color, shade=None, rim=None, x_range=(0, MAP_W)):
    for x in range(*x_range):
        h = int(round(height(x)))
        for y in range(max(0, h), MAP_H):
            c = color if shade is None else shade(x, y, h)
            cv.set(x, y, c)
        if rim is not None and 0 <= h < MAP_H:
            cv.set(x, h, rim)


def trail(cv, points, edge, bed, stones):
    """The road between the level stops: a trodden bed with darker edges and paving stones."""
    path = curve(points)
    for x, y in path:
        for p in pts_disc(x, y, 3.2):
            cv.set(p[0], p[1], edge)
    for x, y in path:
        for p in pts_disc(x, y, 2.0):
            cv.set(p[0], p[1], bed)
    for i in range(0, len(path), 5):
        x, y = path[i]
        cv.set(int(x), int(y), stones)
        cv.set(int(x) + 1, int(y), stones)


def stop_pad(cv, x, y, shades, glow):
    """The clearing a level button sits on (centred on image point x, y)."""
    pad = Mask().ellipse(x - 0.5, y - 0.5 + 2, 11, 5)
    pad.moved(0, 2).flat(cv, with_alpha(INK, 140))
    pad.dilated().flat(cv, INK)
    pad.paint(cv, shades, light=(0, -1), band=2)
    ring = Mask().ellipse(x - 0.5, y - 0.5 + 2, 8, 3.2)
    inner = Mask().ellipse(x - 0.5, y - 0.5 + 2, 7, 2.4)
    for p in ring.pts - inner.pts:
        cv.put(p[0], p[1], glow)


def column(cv, x, base, height, broken=True):
    shaft = Mask().rect(x, base - height, 6, height)
    if broken:
        shaft.sub([(x + 4, base - height), (x + 5, base - height), (x + 5, base - height + 1)])
    shaft.dilated().flat(cv, INK)
    shaft.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]], light=(-1, 0))
    for j in range(base - height + 2, base, 2):
        cv.put(x + 2, j, R["stone"][1])
    cap = Mask().rect(x - 1, base - 2, 8, 2)
    cap.dilated().flat(cv, INK)
    cap.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])


def arch(cv, x, base, w, h):
    m = Mask().rect(x, base - h, w, h).ellipse(x + w / 2 - 0.5, base - h, w / 2 - 0.5, 5)
    m.sub(Mask().rect(x + 4, base - h + 3, w - 8, h).ellipse(x + w / 2 - 0.5, base - h + 3, w / 2 - 4.5, 4).pts)
    m.sub([(x + w - 1, base - h - 4), (x + w - 2, base - h - 4), (x + w - 1, base - h - 3)])
    m.dilated().flat(cv, INK)
    m.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]], band=1)


def tree(cv, x, base, size, leaves, trunk, rim):
    Mask().rect(x - 1, base - size, 2, size).flat(cv, trunk)
    crown = Mask().disc(x, base - size, size * 0.55).disc(x - size * 0.45, base - size * 0.75, size * 0.4).disc(
        x + size * 0.45, base - size * 0.8, size * 0.42)
    crown.dilated().flat(cv, INK)
    crown.paint(cv, [leaves[0], leaves[1], rim], light=(1, -1))


def pine(cv, x, base, h, shades, snow=None):
    m = Mask()
    for k in range(3):
        y = base - h + k * h / 3.5
        w = 2 + k * 2
        m.poly([(x - w, y + h / 3), (x + w + 1, y + h / 3), (x + 0.5, y)])
    m.rect(x, base - 2, 1, 2)
    m.dilated().flat(cv, INK)
    m.paint(cv, shades, band=1)
    if snow:
        for px, py in m.pts:
            if (px, py - 1) not in m.pts and (px + py) % 2 == 0:
                cv.put(px, py, snow)


def ember_specks(cv, seed, n, top, bottom, tones):
    rng = random.Random(seed)
    for _ in range(n):
        x, y = rng.randrange(MAP_W), rng.randrange(top, bottom)
        c = tones[rng.randrange(len(tones))]
        cv.put(x, y, c)
        if rng.random() < 0.3:
            cv.put(x, y - 1, with_alpha(c, 120))


def vignette(cv, strength=0.55):
    for y in range(MAP_H):
        for x in range(MAP_W):
            dx = abs(x + 0.5 - MAP_W / 2) / (MAP_W / 2)
            dy = abs(y + 0.5 - MAP_H / 2) / (MAP_H / 2)
            d = max(dx ** 6, dy ** 6)
            if dither(x, y, d * strength):
                cv.set(x, y, mix(cv.get(x, y), INK, 0.6))


# Where the level buttons go: image points of the 320x180 page (x right, y down). Shown at 4x,
# the canvas point is (4x - 640, 360 - 4y) from the centre (see docs/art.md).
WORLD1_STOPS = [(40, 140), (100, 112), (160, 136), (220, 104), (280, 124)]
WORLD2_STOPS = [(112, 112), (150, 138), (188, 110), (226, 138), (264, 112), (302, 128)]


def map_world1():
    """The ember ruins: dusk sky, the smoking volcano, ruins on a dark plateau, a lava crack, and
    the road from stop to stop."""
    cv = Canvas(MAP_W, MAP_H)
    sky(cv, R["sky"], 0, 84, 11)
    # Far range and the volcano, glowing at the crater.
    far = lambda x: 60 + wave(x, [(6, 0.031, 0.4), (3, 0.083, 1.1), (1.5, 0.19, 2.0)])
    fill_below(cv, far, mix(R["sky"][2], R["night"][2], 0.5))
    volcano = Mask().poly([(150, 84), (206, 30), (216, 30), (280, 84)])
    volcano.flat(cv, mix(R["sky"][2], R["night"][3], 0.4))
    for x, y in volcano.pts:
        if x > 211 + (y - 30) * 0.5 and dither(x, y, 0.5):
            cv.set(x, y, mix(R["sky"][2], R["night"][2], 0.6))
    for x in range(206, 217):
        cv.set(x, 30, FLAME[2])
        cv.set(x, 31, R["ember"][2])
    lava_path = curve([(211, 31), (208, 42), (213, 55), (209, 70), (212, 84)], 12)
    for x, y in lava_path:
        cv.set(int(x), int(y), R["ember"][3] if int(y) % 3 else FLAME[2])
    for k in range(40):
        x = 211 + math.sin(k * 0.5) * (2 + k * 0.25) + k * 0.6
        y = 28 - k * 0.7
        for p in pts_disc(x, y, 1 + k * 0.08):
            if dither(p[0], p[1], 0.5 - k * 0.01):
                cv.put(p[0], p[1], with_alpha(R["stone"][3], 160))
    # Mid hills with a ruined tower.
    mid = lambda x: 82 + wave(x, [(4, 0.05, 0.2), (2, 0.13, 1.7)])
    fill_below(cv, mid, R["night"][2])
    tower = Mask().rect(58, 56, 10, 30).rect(56, 54, 14, 3)
    for bx in (56, 60, 64, 68):
        tower.rect(bx, 51, 2, 3)
    tower.flat(cv, R["night"][2])
    cv.set(62, 62, FLAME[2])
    cv.set(62, 63, FLAME[1])
    # The plateau: dark earth, moss along its lip, darker downwards.
    ground = lambda x: 92 + wave(x, [(3, 0.04, 0.9), (1.5, 0.11, 0.3)])

    def earth(x, y, h):
        depth = (y - h) / (MAP_H - h)
        base = R["wood"][1] if depth < 0.35 else R["wood"][0] if depth < 0.75 else R["night"][1]
        if depth < 0.35 and dither(x, y, depth / 0.35):
            base = R["wood"][0]
        elif 0.35 <= depth < 0.75 and dither(x, y, (depth - 0.35) / 0.4):
            base = R["night"][1]
        if (x * 7 + y * 13) % 23 == 0:
            base = R["moss"][1] if depth < 0.5 else R["wood"][1]
        return base

    fill_below(cv, ground, None, earth)
    for x in range(MAP_W):
        h = int(round(ground(x)))
        cv.set(x, h - 1, INK)
        cv.set(x, h, R["moss"][2])
        cv.set(x, h + 1, R["moss"][1] if x % 3 else R["moss"][2])
    # A lava crack across the lower ground: a hot seam in a dark bed, glowing on the earth round it.
    crack = curve([(-4, 170), (40, 166), (84, 172), (124, 165), (170, 171), (214, 162), (262, 168), (324, 158)], 16)
    for x, y in crack:
        for p in pts_disc(x, y, 6):
            if dither(p[0], p[1], 0.35):
                cv.set(p[0], p[1], mix(cv.get(p[0], p[1]), R["ember"][1], 0.5))
    for x, y in crack:
        for p in pts_disc(x, y, 2.6):
            cv.set(p[0], p[1], INK)
    for x, y in crack:
        for p in pts_disc(x, y, 1.6):
            cv.set(p[0], p[1], R["ember"][2])
    for x, y in crack:
        cv.set(int(x), int(y), FLAME[2] if int(x) % 7 else R["flame"][4])
    # Rocks and tufts scattered over the plateau.
    rng = random.Random(17)
    for _ in range(14):
        x, y = rng.randrange(8, 312), rng.randrange(100, 156)
        if min(math.hypot(x - sx, y - sy) for sx, sy in WORLD1_STOPS) < 18:
            continue
        # Nor under a stop's row of stars, which the level map draws above its medallion.
        if any(abs(x - sx) < 20 and sy - 36 < y < sy for sx, sy in WORLD1_STOPS):
            continue
        rock = Mask().ellipse(x, y, 2.5 + rng.random() * 2, 1.6)
        rock.dilated().flat(cv, INK)
        rock.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
    for _ in range(60):
        x, y = rng.randrange(2, 318), rng.randrange(96, 158)
        for dx, dy in ((0, 0), (1, -1), (2, 0)):
            cv.set(x + dx, y + dy, R["moss"][1] if dy == 0 else R["moss"][2])
    # Ruins and trees on the plateau, away from the road.
    column(cv, 12, 110, 16)
    column(cv, 130, 100, 10)
    column(cv, 300, 106, 20, broken=False)
    arch(cv, 244, 148, 22, 18)
    for x, base, size in ((70, 100, 12), (188, 98, 10), (262, 96, 9), (22, 160, 11), (300, 160, 13)):
        tree(cv, x, base, size, [R["night"][1], R["night"][2]], R["night"][0], R["ember"][1])
    roads = [(-6, 150)] + WORLD1_STOPS + [(326, 118)]
    trail(cv, roads, R["wood"][1], R["wood"][3], R["bone"][1])
    for x, y in WORLD1_STOPS:
        stop_pad(cv, x, y, [R["stone"][1], R["stone"][2], R["stone"][3]], with_alpha(FLAME[2], 200))
    # Braziers along the road.
    for x, y in ((70, 128), (130, 126), (190, 122), (250, 116)):
        bowl = Mask().rect(x - 1, y - 3, 4, 2).rect(x, y - 1, 2, 2)
        bowl.dilated().flat(cv, INK)
        bowl.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
        flame = Mask().poly([(x - 1, y - 4), (x + 3, y - 4), (x + 1.5, y - 9)])
        flame.paint(cv, [FLAME[0], FLAME[1], FLAME[3]], light=(0, -1))
        for p in pts_disc(x + 0.5, y - 6, 5):
            if dither(p[0], p[1], 0.3) and cv.get(p[0], p[1])[3]:
                cv.put(p[0], p[1], with_alpha(FLAME[2], 70))
    ember_specks(cv, 5, 50, 20, 170, [FLAME[2], FLAME[3], R["ember"][3]])
    vignette(cv)
    return cv


def map_world2():
    """The frozen heights: a violet night with a moon and a curtain of cold light, icy peaks,
    snow fields with crystal spires and a frozen lake, and the road between the stops."""
    cv = Canvas(MAP_W, MAP_H)
    bands = [R["night"][0], R["violet"][0], R["night"][2], R["violet"][1], R["frost"][1]]
    sky(cv, bands, 0, 86, 23, stars=90)
    moon = Mask().disc(64, 22, 10)
    moon.sub(pts_disc(69, 19, 8))
    moon.paint(cv, [R["bone"][2], R["bone"][3], R["frost"][4]], light=(-1, -1))
    for k in range(MAP_W):
        y = 30 + wave(k, [(6, 0.03, 0.0), (3, 0.07, 1.3)])
        for j in range(14):
            if dither(k, int(y + j), 0.35 - j * 0.025):
                cv.put(k, int(y + j), with_alpha(R["frost"][3] if j < 5 else R["moss"][3], 120))
    peaks = lambda x: 58 + wave(x, [(10, 0.045, 0.3), (5, 0.11, 2.2), (2, 0.27, 0.7)])

    def icy(x, y, h):
        if y - h < 4 + (x % 3):
            return R["frost"][4] if y - h < 2 else R["frost"][3]
        return R["frost"][1] if (x + y) % 2 or y - h < 12 else R["frost"][0]

    fill_below(cv, peaks, None, icy)
    mid = lambda x: 86 + wave(x, [(4, 0.06, 1.0), (2, 0.15, 0.4)])
    fill_below(cv, mid, R["violet"][0])
    for x in (20, 50, 95, 140, 200, 236, 270, 305):
        pine(cv, x, int(mid(x)) + 3, 14, [R["night"][0], R["night"][1], R["violet"][1]])
    ground = lambda x: 96 + wave(x, [(3, 0.05, 2.0), (1.5, 0.12, 1.0)])

    def snow(x, y, h):
        depth = (y - h) / (MAP_H - h)
        c = R["bone"][3] if depth < 0.06 else R["bone"][2] if depth < 0.3 else R["frost"][2] if depth < 0.75 else R["frost"][1]
        if 0.2 < depth < 0.4 and dither(x, y, (depth - 0.2) / 0.2):
            c = R["frost"][2]
        elif 0.6 < depth < 0.75 and dither(x, y, (depth - 0.6) / 0.15):
            c = R["frost"][1]
        if (x * 11 + y * 5) % 29 == 0:
            c = R["frost"][4]
        return c

    fill_below(cv, ground, None, snow)
    for x in range(MAP_W):
        cv.set(x, int(round(ground(x))) - 1, INK)
    # A frozen lake in the foreground.
    lake = Mask().ellipse(230, 166, 70, 11)
    lake.dilated().flat(cv, R["frost"][0])
    lake.paint(cv, [R["frost"][0], R["frost"][1], R["frost"][3]], light=(0, -1), band=2)
    for k in range(6):
        x0 = 180 + k * 18
        for p in pts_line(x0, 160 + k % 3, x0 + 8, 163 + k % 3):
            cv.put(p[0], p[1], R["frost"][4])
    # Crystal spires.
    for x, base, h, ramp_name in ((14, 134, 22, "violet"), (128, 104, 14, "frost"), (300, 150, 26, "violet"),
                                  (252, 112, 12, "frost"), (186, 104, 10, "violet")):
        shard = Mask().poly([(x - 3, base), (x + 4, base), (x + 2, base - h), (x, base - h - 3)])
        shard.poly([(x + 3, base), (x + 8, base), (x + 7, base - h * 0.5)])
        shard.dilated().flat(cv, INK)
        shades = R[ramp_name]
        shard.paint(cv, [shades[1], shades[2], shades[3]], light=(-1, 0))
        cv.put(x, base - h + 2, R["frost"][4])
    for x in (60, 110, 170, 230):
        pine(cv, x, int(ground(x)) + 6, 16, [R["night"][1], R["night"][2], R["violet"][1]], snow=R["bone"][3])
    roads = [(-6, 124)] + WORLD2_STOPS + [(326, 100)]
    trail(cv, roads, R["stone"][1], R["stone"][2], R["stone"][3])
    for x, y in WORLD2_STOPS:
        stop_pad(cv, x, y, [R["stone"][1], R["stone"][2], R["stone"][3]], with_alpha(R["frost"][3], 220))
    ember_specks(cv, 9, 70, 0, 175, [R["bone"][3], R["frost"][4]])  # falling snow
    vignette(cv)
    return cv


def main():
    save_sheet("ui_star_lit", star(True))
    save_sheet("ui_star_unlit", star(False))
    save_sheet("ui_result_panel", result_panel())
    icons = Canvas(64, 16)
    for k, make in enumerate((lambda: chest_icon("chest_1"), lambda: chest_icon("chest_2"),
                              lambda: chest_icon("chest_3"), coin_icon)):
        icons.blit(make(), k * 16, 0)
    save_sheet("ui_hud_icons", icons, 16, 16)
    save_sheet("ui_key_panel", key_panel())
    save_sheet("ui_map_world1", map_world1())
    save_sheet("ui_map_world2", map_world2())
    buttons = Canvas(120, 40)
    for k, state in enumerate(("normal", "hover", "pressed")):
        buttons.blit(level_button(state), k * 40, 0)
    save_sheet("ui_level_button", buttons, 40, 40)
    save_sheet("ui_lock", lock())
    save_sheet("ui_difficulty_panel", difficulty_panel())
    save_sheet("ui_loading_frame", loading_frame())
    save_sheet("ui_loading_fill", loading_fill(), pivot=[0.0, 0.5])


if __name__ == "__main__":
    main()
