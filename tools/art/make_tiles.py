#!/usr/bin/env python3
"""The level tileset: sprites/tiles.png (8x8 tiles of 16x16 px), its sheet, and the Tiled tileset
levels/tiles.tsj with a bool "collides" on every tile (false on decorations and backdrop tiles).

Textures wrap at 16 px so equal tiles side by side show no seam.
"""
import math
import os
import random

from artcommon import CENTRE, DATA, save_sheet, write_json
from pngkit import INK, Canvas, Mask, RAMP, with_alpha

R = RAMP
T = 16
COLS, ROWS = 8, 8
DIRT = [R["wood"][0], R["wood"][1], R["wood"][2], R["wood"][3]]
GRASS = [R["moss"][0], R["moss"][1], R["moss"][2], R["moss"][3]]
STONE = R["stone"]
GLOW = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]


def tile():
    return Canvas(T, T)


# --- Ground ---------------------------------------------------------------------------------------

def dirt(cv, seed, embers=False, rocks=False):
    """Packed earth with pebbles; specks wrap around the tile so fills tile seamlessly."""
    cv.rect(0, 0, T, T, DIRT[1])
    rng = random.Random(seed)
    for _ in range(18):
        x, y = rng.randrange(T), rng.randrange(T)
        cv.put(x, y, DIRT[0])
        cv.put((x + 1) % T, y, DIRT[0])
    for _ in range(7):
        x, y = rng.randrange(T), rng.randrange(T)
        cv.put(x, y, DIRT[2])
        cv.put(x, (y + 1) % T, DIRT[0])
    if rocks:
        for _ in range(3):
            x, y = rng.randrange(2, T - 3), rng.randrange(2, T - 3)
            m = Mask().ellipse(x + 0.5, y + 0.5, 1.5, 1)
            m.dilated().flat(cv, DIRT[0])
            m.paint(cv, [STONE[1], STONE[2], STONE[3]])
    if embers:
        pts = [(3, 9), (4, 10), (5, 10), (6, 11), (7, 11), (8, 12), (9, 12), (10, 11), (11, 11), (12, 10)]
        for x, y in pts:
            cv.put(x, y, GLOW[1])
            cv.put(x, y + 1, GLOW[0])
        for x, y in pts[2::3]:
            cv.put(x, y, GLOW[3])
            cv.put(x, y - 1, with_alpha(GLOW[2], 150))


def grass_top(cv, seed, flowers=False):
    """A grassy lip over the top rows: a lit crown, ragged drips into the earth, blade tips."""
    rng = random.Random(seed)
    for x in range(T):
        depth = 5 + (1 if (x * 7 + seed) % 5 < 2 else 0) - (1 if (x * 3 + seed) % 7 == 0 else 0)
        cv.set(x, 0, INK)
        cv.set(x, 1, GRASS[3])
        cv.set(x, 2, GRASS[3] if (x + seed) % 3 else GRASS[2])
        for y in range(3, depth):
            cv.set(x, y, GRASS[2] if y < depth - 1 else GRASS[1])
        cv.set(x, depth, GRASS[1] if rng.random() < 0.5 else GRASS[0])
        cv.set(x, depth + 1, DIRT[0])
    for x in range(1, T - 1, 3):
        x2 = x + rng.randrange(2)
        cv.set(x2, 0, GRASS[3])  # a blade tip breaking the outline
        cv.set(x2, 1, GRASS[2])
    if flowers:
        for x, c in ((3, R["gold"][3]), (9, R["rose"][3]), (13, R["bone"][3])):
            cv.set(x, 0, c)
            cv.set(x, 1, R["flame"][3])


def edges(cv, left=False, right=False, bottom=False, top=False):
    """Ink on the exposed sides, with a lit rim on the left and a shaded one on the right/bottom."""
    for y in range(T):
        if left:
            cv.set(0, y, INK)
            if cv.get(1, y) in (DIRT[1], DIRT[0], DIRT[2]):
                cv.set(1, y, DIRT[2])
        if right:
            cv.set(T - 1, y, INK)
            cv.set(T - 2, y, DIRT[0])
    for x in range(T):
        if bottom:
            cv.set(x, T - 1, INK)
            cv.set(x, T - 2, DIRT[0])
        if top:
            cv.set(x, 0, INK)
    if left and top:
        cv.set(0, 0, (0, 0, 0, 0))
        cv.set(1, 0, INK)
        cv.set(0, 1, INK)
    if right and top:
        cv.set(T - 1, 0, (0, 0, 0, 0))
        cv.set(T - 2, 0, INK)
        cv.set(T - 1, 1, INK)
    if left and bottom:
        cv.set(0, T - 1, (0, 0, 0, 0))
    if right and bottom:
        cv.set(T - 1, T - 1, (0, 0, 0, 0))


def ground(top=False, left=False, right=False, bottom=False, seed=1, flowers=False, embers=False, rocks=False):
    cv = tile()
    dirt(cv, seed, embers, rocks)
    if top:
        grass_top(cv, seed, flowers)
    edges(cv, left, right, bottom, False)
    if top:
        # Grass spills round the corners of an exposed side.
        for side, x in ((left, 0), (right, T - 1)):
            if side:
                for y in range(1, 6):
                    cv.set(x, y, INK)
                inner = 1 if x == 0 else T - 2
                for y in range(2, 6):
                    cv.set(inner, y, GRASS[1])
                cv.set(x, 0, (0, 0, 0, 0))
    return cv


def inner_corner(corner, seed):
    """Earth all round with a notch of outline where two exposed edges meet diagonally."""
    cv = tile()
    dirt(cv, seed)
    if corner in ("tl", "tr"):
        # Open above-left/right: grass tufts curl into the corner.
        x0 = 0 if corner == "tl" else T - 3
        for dx in range(3):
            for dy in range(3):
                cv.put(x0 + dx, dy, GRASS[1 + (dy == 0)])
        cx = 0 if corner == "tl" else T - 1
        cv.set(cx, 0, INK)
    else:
        cx = 0 if corner == "bl" else T - 1
        cv.set(cx, T - 1, INK)
        cv.set(cx + (1 if corner == "bl" else -1), T - 1, DIRT[0])
        cv.set(cx, T - 2, DIRT[0])
    return cv


# --- Stone ----------------------------------------------------------------------------------------

def bricks(cv, shades, seed, mossy=False, cracked=False, top=False):
    """Courses of 8x4 blocks, every other course offset by half a block."""
    rng = random.Random(seed)
    cv.rect(0, 0, T, T, shades[0])
    for row in range(4):
        off = 4 if row % 2 else 0
        for k in range(3):
            x0 = k * 8 - off
            y0 = row * 4
            m = Mask().rect(x0 + 1, y0 + 1, 7, 3)
            m.pts = {((x % T), y) for x, y in m.pts}
            tone = shades[1] if rng.random() < 0.7 else shades[2]
            m.paint(cv, [shades[0], tone, shades[3]], band=1)
    if cracked:
        x, y = 9, 2
        for _ in range(9):
            cv.put(x, y, shades[0])
            x += rng.choice((-1, 0, 1))
            y += 1
    if mossy:
        for x in range(T):
            depth = 1 + (x * 5 + seed) % 3
            for y in range(depth):
                cv.put(x, y, GRASS[2] if y == 0 else GRASS[1])
        for x in (3, 11):
            for y in range(3, 7):
                cv.put(x, y, GRASS[1])
    if top:
        for x in range(T):
            cv.set(x, 0, INK)
            cv.set(x, 1, shades[3])
    return cv


def platform(left, right, seed):
    """A floating slab: the top 7 rows, with a lit top and a dark underside."""
    cv = tile()
    slab = Mask().rect(0 if not left else 1, 1, T - (not left and 0) - (1 if left else 0) - (1 if right else 0), 6)
    if left:
        slab.sub([(1, 6)])
    if right:
        slab.sub([(T - 2, 6)])
    slab.paint(cv, [STONE[1], STONE[2], STONE[3]], light=(0, -1), band=2)
    for x in range(T):
        if (x, 1) in slab.pts:
            cv.put(x, 1, STONE[4])
    for x in (4, 12):
        if (x, 3) in slab.pts:
            cv.put(x, 2, STONE[1])
            cv.put(x, 3, STONE[1])
    # Outline just round the slab.
    out = Canvas(T, T)
    out.blit(cv, 0, 0)
    outline_within(out, left, right)
    # A little hanging moss under the middle.
    rng = random.Random(seed)
    for x in range(3, 13, 4):
        if rng.random() < 0.6:
            out.put(x, 8, GRASS[1])
            out.put(x, 9, GRASS[0])
    return out


def outline_within(cv, left, right):
    edge = []
    for y in range(T):
        for x in range(T):
            if cv.alpha(x, y) == 0:
                ns = [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
                if any(0 <= a < T and 0 <= b < T and cv.alpha(a, b) for a, b in ns):
                    edge.append((x, y))
    for x, y in edge:
        cv.set(x, y, INK)
    # Where the slab runs on into the next tile, no outline across the join.
    for y in range(T):
        if not left and cv.get(0, y) == INK and cv.get(1, y) != INK and cv.alpha(1, y) == 0:
            cv.set(0, y, (0, 0, 0, 0))


def lava_rock(seed, variant=0):
    cv = tile()
    rng = random.Random(seed)
    cv.rect(0, 0, T, T, STONE[0])
    blobs = Mask()
    for x, y, r in ((4, 4, 3.5), (12, 5, 3), (8, 11, 4), (1, 12, 2.5), (15, 13, 2.5)):
        blobs.ellipse((x + variant * 5) % T, y, r, r * 0.8)
    blobs.pts = {(x % T, y % T) for x, y in blobs.pts}
    blobs.paint(cv, [STONE[0], STONE[1], STONE[2]])
    cracks = [(0, 8), (2, 8), (3, 7), (5, 7), (6, 8), (8, 7), (9, 6), (10, 6), (12, 7), (13, 8), (15, 8)]
    if variant:
        cracks = [(x, (y + 5) % T) for x, y in cracks]
    for x, y in cracks:
        cv.set(x, y, GLOW[1])
        cv.set(x, y + 1, GLOW[0])
        cv.put(x, y - 1, with_alpha(GLOW[1], 110))
    for x, y in cracks[1::4]:
        cv.set(x, y, GLOW[3])
    return cv


def crystal_block(seed):
    cv = tile()
    cv.rect(0, 0, T, T, STONE[1])
    dirt_like = random.Random(seed)
    for _ in range(12):
        cv.put(dirt_like.randrange(T), dirt_like.randrange(T), STONE[0])
    for x, h, ramp_name in ((3, 9, "frost"), (8, 12, "violet"), (12, 8, "frost")):
        crystal(cv, x, T - 2, h, 2, R[ramp_name])
    return cv


def crystal(cv, x, base, height, half, shades):
    m = Mask().poly([(x - half, base), (x - half, base - height + 2), (x + 0.5, base - height),
                     (x + half + 1, base - height + 2), (x + half + 1, base)])
    m.dilated().flat(cv, INK)
    m.paint(cv, [shades[1], shades[2], shades[3]], light=(-1, 0))
    for y in range(base - height + 2, base):
        cv.put(x, y, shades[-1])


def basalt(seed):
    cv = tile()
    cv.rect(0, 0, T, T, STONE[1])
    for k in range(4):
        x0 = k * 4
        col = Mask().rect(x0, 0, 4, T)
        col.paint(cv, [STONE[0], STONE[1 + (k % 2)], STONE[3]], light=(-1, 0))
    rng = random.Random(seed)
    for k in range(4):
        y = rng.randrange(T)
        for x in range(k * 4, k * 4 + 4):
            cv.set(x, y, STONE[0])
    return cv


def pillar(part):
    cv = tile()
    shaft = Mask().rect(3, 0, 10, T)
    shaft.paint(cv, [STONE[1], STONE[2], STONE[3]], light=(-1, 0), band=2)
    for x in (6, 9):
        for y in range(T):
            cv.put(x, y, STONE[1])
    if part == "top":
        cap = Mask().rect(1, 1, 14, 4)
        cap.paint(cv, [STONE[1], STONE[3], STONE[4]], band=1)
    if part == "base":
        foot = Mask().rect(1, 11, 14, 5)
        foot.paint(cv, [STONE[1], STONE[2], STONE[3]], band=1)
    out = Canvas(T, T)
    out.blit(cv, 0, 0)
    for y in range(T):
        for x in range(T):
            if cv.alpha(x, y) == 0 and any(cv.alpha(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out.set(x, y, INK)
    if part != "top":
        for x in range(T):
            if out.get(x, 0) == INK and cv.alpha(x, 1) == 0:
                out.set(x, 0, (0, 0, 0, 0))
    return out


def crate():
    cv = tile()
    box = Mask().rect(1, 1, 14, 14)
    box.paint(cv, [R["wood"][1], R["wood"][2], R["wood"][3]])
    for y in (5, 10):
        for x in range(2, 14):
            cv.put(x, y, R["wood"][1])
    for k in range(2, 14):
        cv.put(k, k, R["wood"][0])
        cv.put(k + 1, k, R["wood"][1])
    cv.frame(0, 0, T, T, INK)
    cv.frame(1, 1, T - 2, T - 2, R["wood"][0])
    for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
        cv.set(x, y, R["gold"][2])
    return cv


def wood_bridge(end):
    cv = tile()
    plank = Mask().rect(0, 2, T, 5)
    plank.paint(cv, [R["wood"][1], R["wood"][2], R["wood"][3]], light=(0, -1))
    for x in (5, 11):
        cv.put(x, 3, R["wood"][0])
        cv.put(x, 4, R["wood"][0])
        cv.put(x, 5, R["wood"][0])
    for x in range(T):
        cv.set(x, 1, INK)
        cv.set(x, 7, INK)
    for x in (2, 13):
        cv.put(x, 4, R["stone"][3])  # nail heads
    if end in ("left", "right"):
        px = 2 if end == "left" else T - 5
        post = Mask().rect(px, 0, 3, T)
        post.paint(cv, [R["wood"][0], R["wood"][1], R["wood"][2]], light=(-1, 0))
        for y in range(T):
            cv.set(px - 1, y, INK)
            cv.set(px + 3, y, INK)
        cv.set(px, 0, INK)
        cv.set(px + 1, 0, INK)
        cv.set(px + 2, 0, INK)
    return cv


# --- Non-solid: lava, hangings, plants ---------------------------------------------------------------

def lava(surface, phase=0):
    cv = tile()
    cv.rect(0, 0, T, T, GLOW[0])
    for y in range(T):
        for x in range(T):
            v = math.sin((x + phase) * 0.8) + math.sin(y * 0.9 + x * 0.3)
            if v > 1.0:
                cv.set(x, y, GLOW[1])
            elif v < -1.2:
                cv.set(x, y, R["ember"][1])
    if surface:
        for x in range(T):
            h = 3 + round(math.sin(x * math.pi / 4))
            for y in range(h):
                cv.set(x, y, (0, 0, 0, 0))
            cv.set(x, h, GLOW[3])
            cv.set(x, h + 1, GLOW[2])
            cv.set(x, h - 1, INK)
        for x, y in ((4, 8), (11, 10)):
            cv.set(x, y, GLOW[3])
            cv.set(x + 1, y - 1, GLOW[2])
    return cv


def chain():
    cv = tile()
    for k in range(4):
        y = k * 4
        if k % 2 == 0:
            cv.frame(6, y, 4, 5, INK)
            cv.put(7, y + 1, R["stone"][3])
            cv.put(7, y + 2, R["stone"][2])
        else:
            for yy in range(y, y + 5):
                cv.put(7, yy, INK)
                cv.put(8, yy, R["stone"][2])
    return cv


def vines(end=False):
    cv = tile()
    for x0, length in ((3, 16), (8, 11), (12, 16)):
        length = length if not end else length // 2 + 2
        for y in range(length):
            x = x0 + round(math.sin(y * 0.6 + x0) * 0.8)
            cv.put(x, y, GRASS[1])
            cv.put(x + 1, y, GRASS[0])
            if y % 4 == 2:
                cv.put(x - 1, y, GRASS[3])
                cv.put(x - 2, y + 1, GRASS[2])
    return cv.outline(INK)


def cobweb():
    cv = tile()
    c = with_alpha(R["bone"][2], 180)
    for k in range(5):
        cv.line(0, 0, 15 - k * 3, k * 3 + 1, c)
    for r in (4, 8, 12):
        for k in range(r):
            a = k / r * math.pi / 2
            cv.put(math.cos(a) * r, math.sin(a) * r, c)
    return cv


def sconce(phase=0):
    cv = tile()
    Mask().rect(6, 9, 4, 3).paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    Mask().rect(7, 12, 2, 3).paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
    flame = Mask().poly([(5.5, 9), (10.5, 9), (9.5, 5), (8, 2 + phase), (6.5, 5)])
    flame.paint(cv, [GLOW[0], GLOW[2], GLOW[3]], light=(0, -1))
    cv.put(8, 7, GLOW[3])
    cv.outline(INK)
    for y in range(1, 12):
        for x in range(2, 14):
            if cv.alpha(x, y) == 0 and math.hypot(x - 8, y - 6) < 6 and (x + y) % 2 == 0:
                cv.put(x, y, with_alpha(GLOW[2], 70))
    return cv


def ruin_window():
    cv = tile()
    bricks(cv, [R["night"][0], R["night"][1], R["night"][2], R["night"][3]], 41)
    arch = Mask().rect(4, 6, 8, 10).ellipse(7.5, 6, 4, 4)
    for x, y in arch.pts:
        cv.set(x, y, (0, 0, 0, 0))
    for x, y in arch.dilated().pts:
        if (x, y) not in arch.pts and 0 <= x < T and 0 <= y < T:
            cv.set(x, y, R["night"][3] if x < 8 else R["night"][0])
    return cv


def backdrop_wall(seed):
    return bricks(tile(), [R["night"][0], R["night"][1], R["night"][2], R["night"][3]], seed)


def plant(kind, seed):
    cv = tile()
    rng = random.Random(seed)
    base = T - 1
    if kind == "tuft":
        for x in range(4, 12):
            h = 2 + (x * 3 + seed) % 4
            for y in range(h):
                cv.put(x + (y > 2 and x % 2), base - y, GRASS[2] if y else GRASS[1])
            cv.put(x, base - h, GRASS[3])
    elif kind == "tall":
        for x in range(2, 14, 2):
            h = 6 + rng.randrange(6)
            lean = rng.choice((-1, 1))
            for y in range(h):
                cv.put(x + (lean if y > h * 0.6 else 0), base - y, GRASS[1 + (y > h // 2)])
    elif kind == "flowers":
        for x, c in ((4, R["rose"][3]), (8, R["gold"][3]), (11, R["bone"][3])):
            h = 4 + (x % 3)
            for y in range(h):
                cv.put(x, base - y, GRASS[1])
            cv.put(x - 1, base - h, c)
            cv.put(x + 1, base - h, c)
            cv.put(x, base - h - 1, c)
            cv.put(x, base - h + 1, c)
            cv.put(x, base - h, R["flame"][3])
            cv.put(x + 1, base - 2, GRASS[3])
    elif kind == "mushroom":
        for mx, h, r in ((5, 5, 3), (11, 3, 2)):
            Mask().rect(mx - 1, base - h, 2, h + 1).paint(cv, [R["bone"][1], R["bone"][2], R["bone"][3]])
            cap = Mask().ellipse(mx - 0.5, base - h, r, r * 0.7)
            cap.pts = {(x, y) for x, y in cap.pts if y <= base - h}
            cap.paint(cv, [R["ember"][1], R["ember"][2], R["ember"][3]])
            cv.put(mx - 1, base - h - 1, R["bone"][3])
    elif kind == "crystals":
        crystal(cv, 5, base, 7, 1, R["violet"])
        crystal(cv, 10, base, 10, 2, R["frost"])
        crystal(cv, 13, base, 5, 1, R["frost"])
        return cv
    elif kind == "pebbles":
        for x, y, r, hot in ((4, base - 1, 2, True), (9, base - 1, 1.6, False), (12, base - 2, 2.4, True)):
            m = Mask().ellipse(x, y, r, r * 0.8)
            m.paint(cv, [STONE[0], STONE[1], STONE[2]])
            if hot:
                cv.put(x, y, GLOW[2])
                cv.put(x - 1, y, GLOW[1])
    elif kind == "bones":
        for x0, y0, x1, y1 in ((3, base - 1, 10, base - 3), (7, base, 13, base - 1)):
            cv.line(x0, y0, x1, y1, R["bone"][2], 2)
            cv.disc(x0, y0, 1.2, R["bone"][3])
            cv.disc(x1, y1, 1.2, R["bone"][3])
    elif kind == "sign":
        Mask().rect(7, base - 8, 2, 9).paint(cv, [R["wood"][0], R["wood"][1], R["wood"][2]])
        board = Mask().poly([(2, base - 12), (12, base - 12), (14, base - 10), (12, base - 8), (2, base - 8)])
        board.paint(cv, [R["wood"][1], R["wood"][2], R["wood"][3]])
        cv.line(4, base - 10, 10, base - 10, R["wood"][0])
    elif kind == "bush":
        m = Mask()
        for x, y, r in ((4, base - 3, 3.5), (9, base - 5, 4.5), (13, base - 3, 3)):
            m.disc(x, y, r)
        m.pts = {(x, y) for x, y in m.pts if y <= base and 0 <= x < T}
        m.paint(cv, [GRASS[0], GRASS[1], GRASS[2]], band=2)
        for x, y in ((6, base - 6), (10, base - 7), (12, base - 4)):
            cv.put(x, y, GRASS[3])
        cv.put(8, base - 3, R["ember"][3])
    elif kind == "fern":
        for side in (-1, 1):
            for k in range(7):
                x, y = 8 + side * k, base - k * 1.3 + (k * k) * 0.12
                cv.put(x, y, GRASS[2])
                cv.put(x, y + 1, GRASS[1])
                if k % 2:
                    cv.put(x, y - 1, GRASS[3])
        for y in range(base - 8, base + 1):
            cv.put(8, y, GRASS[1])
    elif kind == "stalagmite":
        m = Mask().poly([(3, base + 1), (6, base - 9), (8, base - 6), (10, base - 11), (13, base + 1)])
        m.paint(cv, [STONE[1], STONE[2], STONE[3]], band=1)
    elif kind == "lantern":
        cv.line(8, 0, 8, 4, INK)
        body = Mask().rect(5, 5, 6, 7)
        body.paint(cv, [R["gold"][0], R["gold"][1], R["gold"][2]])
        Mask().rect(6, 6, 4, 5).flat(cv, GLOW[2])
        cv.put(7, 7, GLOW[3])
        cv.put(8, 8, GLOW[3])
        cv.rect(5, 12, 6, 1, R["gold"][0])
    elif kind == "emberflower":
        for y in range(6):
            cv.put(8, base - y, GRASS[1])
        cv.put(7, base - 2, GRASS[2])
        cv.put(9, base - 3, GRASS[2])
        petals = Mask().disc(8, base - 8, 2.6)
        petals.paint(cv, [R["ember"][2], R["flame"][1], R["flame"][3]])
        cv.put(8, base - 8, R["flame"][4])
    return cv.outline(INK)


# --- The set ----------------------------------------------------------------------------------------

def tiles():
    """(name, canvas, collides) in tile id order."""
    out = []

    def add(name, cv, solid=True):
        out.append((name, cv, solid))

    # Row 0: grassy tops.
    add("ground top-left", ground(top=True, left=True, seed=1))
    add("ground top", ground(top=True, seed=2))
    add("ground top-right", ground(top=True, right=True, seed=3))
    add("ground column top", ground(top=True, left=True, right=True, seed=4))
    add("ground top flowers", ground(top=True, seed=5, flowers=True))
    add("ground inner corner top-left", inner_corner("tl", 6))
    add("ground inner corner top-right", inner_corner("tr", 7))
    add("ground block", ground(top=True, left=True, right=True, bottom=True, seed=8))
    # Row 1: sides and fills.
    add("ground left", ground(left=True, seed=9))
    add("ground fill", ground(seed=10))
    add("ground right", ground(right=True, seed=11))
    add("ground column", ground(left=True, right=True, seed=12))
    add("ground fill rocks", ground(seed=13, rocks=True))
    add("ground fill ember vein", ground(seed=14, embers=True))
    add("ground inner corner bottom-left", inner_corner("bl", 15))
    add("ground inner corner bottom-right", inner_corner("br", 16))
    # Row 2: undersides and a floating slab.
    add("ground bottom-left", ground(left=True, bottom=True, seed=17))
    add("ground bottom", ground(bottom=True, seed=18))
    add("ground bottom-right", ground(right=True, bottom=True, seed=19))
    add("ground column bottom", ground(left=True, right=True, bottom=True, seed=20))
    add("platform left", platform(True, False, 21))
    add("platform middle", platform(False, False, 22))
    add("platform right", platform(False, True, 23))
    add("platform single", platform(True, True, 24))
    # Row 3: stone walls and a wooden bridge.
    wall = [STONE[0], STONE[1], STONE[2], STONE[3]]
    add("stone wall top", bricks(tile(), wall, 25, top=True))
    add("stone wall", bricks(tile(), wall, 26))
    add("stone wall cracked", bricks(tile(), wall, 27, cracked=True))
    add("stone wall mossy", bricks(tile(), wall, 28, mossy=True))
    add("stone wall dark", bricks(tile(), [R["night"][1], R["stone"][0], R["stone"][1], R["stone"][2]], 29))
    add("bridge left", wood_bridge("left"))
    add("bridge middle", wood_bridge("middle"))
    add("bridge right", wood_bridge("right"))
    # Row 4: rock, crystal, pillars, crate.
    add("lava-glow rock", lava_rock(33))
    add("lava-glow rock 2", lava_rock(34, 1))
    add("crystal rock", crystal_block(35))
    add("basalt", basalt(36))
    add("pillar top", pillar("top"))
    add("pillar middle", pillar("middle"))
    add("pillar base", pillar("base"))
    add("crate", crate())
    # Row 5: lava and hangings (no collision: lava hurts through its own trap objects).
    add("lava surface", lava(True), False)
    add("lava", lava(False), False)
    add("chain", chain(), False)
    add("vines", vines(), False)
    add("vines end", vines(True), False)
    add("cobweb", cobweb(), False)
    add("wall torch", sconce(), False)
    add("ruin window", ruin_window(), False)
    # Rows 6-7: things that stand on the ground.
    for k, kind in enumerate(["tuft", "tall", "flowers", "mushroom", "crystals", "pebbles", "bones", "sign",
                              "bush", "fern", "stalagmite", "lantern", "emberflower"]):
        names = {"tuft": "grass tuft", "tall": "tall grass", "crystals": "small crystals", "emberflower": "ember flower"}
        add(names.get(kind, kind), plant(kind, 50 + k), False)
    add("backdrop wall", backdrop_wall(63), False)
    add("backdrop wall window", ruin_window(), False)
    add("backdrop wall torch", with_backdrop(sconce(1)), False)
    assert len(out) == COLS * ROWS, len(out)
    return out


def with_backdrop(cv):
    back = backdrop_wall(64)
    back.blit(cv, 0, 0)
    return back


def save_tileset(name, entries, paint=lambda cv: cv):
    """sprites/<name>.png, its sheet and levels/<name>.tsj from tiles()' entries, each tile's picture
    passed through `paint` first."""
    sheet = Canvas(T * COLS, T * ROWS)
    for i, (_, cv, _) in enumerate(entries):
        sheet.blit(paint(cv), (i % COLS) * T, (i // COLS) * T)
    save_sheet(name, sheet, T, T, pivot=CENTRE)
    tsj = {
        "type": "tileset", "tiledversion": "1.8.2", "version": "1.8", "name": name,
        "image": f"../sprites/{name}.png", "imagewidth": sheet.w, "imageheight": sheet.h,
        "tilewidth": T, "tileheight": T, "columns": COLS, "tilecount": len(entries),
        "margin": 0, "spacing": 0,
        # No tile class ("type"): on a tile object Tiled's class names the prefab it places.
        "tiles": [{"id": i, "properties": [{"name": "collides", "type": "bool", "value": solid}]}
                  for i, (_, _, solid) in enumerate(entries)],
    }
    write_json(os.path.join(DATA, "levels", f"{name}.tsj"), tsj)


def main():
    save_tileset("tiles", tiles())


if __name__ == "__main__":
    main()
