#!/usr/bin/env python3
"""The ten weapons' projectiles: sprites/fireball_<n> and animations/fireball_<n>.

Each sheet holds four 16x16 flying frames (facing right, the way it flies at positive scale) on
the top row and six 32x32 explosion frames below, all centred on the projectile. The controller
flies in a loop until "explode", then plays the burst once and calls Deactivate at its end.
"""
import math
import random

from artcommon import CENTRE, clip, end_of, param, save_controller, save_sheet, trig, when
from pngkit import INK, Canvas, Mask, RAMP, hexc, mix, pts_ring, with_alpha

R = RAMP
FLY, BURST = 16, 32
FLY_FRAMES, BURST_FRAMES = 4, 6


def ramp_of(*colors):
    return [hexc(c) if isinstance(c, str) else c for c in colors]


# name, shape of the projectile, shape of the burst, colours dark -> light (4), smoke colour
WEAPONS = [
    ("ember bolt", "fire", "round", [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]], R["stone"][2]),
    ("azure flame", "fire", "round", [R["frost"][1], R["frost"][2], R["frost"][3], R["frost"][4]], R["stone"][3]),
    ("verdant wisp", "wisp", "swirl", [R["moss"][1], R["moss"][2], R["moss"][3], hexc("#e0f0a0")], R["moss"][0]),
    ("void orb", "orb", "ring", [R["violet"][1], R["violet"][2], R["violet"][3], hexc("#f0d8ff")], R["night"][3]),
    ("sun star", "star", "rays", [R["gold"][1], R["gold"][2], R["gold"][3], R["flame"][4]], R["wood"][3]),
    ("blood shard", "shard", "shards", [R["ember"][0], R["rose"][1], R["rose"][2], R["rose"][3]], R["night"][3]),
    ("frost shard", "shard", "shards", [R["frost"][2], R["frost"][3], R["frost"][4], hexc("#ffffff")], R["frost"][1]),
    ("magma rock", "rock", "rocks", [R["ember"][1], R["ember"][3], R["flame"][2], R["flame"][4]], R["stone"][1]),
    ("spark ring", "ring", "spark", [R["gold"][2], R["flame"][3], R["flame"][4], hexc("#ffffff")], R["stone"][3]),
    ("twin comet", "twin", "twin", [R["rose"][1], R["rose"][2], R["rose"][3], R["bone"][3]], R["violet"][1]),
]


# --- Flying ---------------------------------------------------------------------------------------

def flame_tail(cv, c, k, cx, cy, length, seed):
    """Licks of flame trailing left from (cx, cy), flickering with frame k."""
    rng = random.Random(seed * 10 + k)
    for i in range(length):
        x = cx - 2 - i
        spread = max(0, 2.2 - i * 0.35) + 0.6
        wob = math.sin(k * 1.7 + i * 1.3) * 0.8
        for y in range(int(cy - spread + wob), int(cy + spread + wob) + 1):
            if rng.random() < 0.85 - i * 0.08:
                shade = c[2] if i < 2 else c[1] if i < 4 else c[0]
                cv.put(x, y, shade)


def fly_frame(shape, c, k, seed):
    cv = Canvas(FLY, FLY)
    cx, cy = 10, 8
    if shape == "fire":
        flame_tail(cv, c, k, cx, cy, 7, seed)
        Mask().disc(cx, cy, 3 + (k % 2) * 0.4).paint(cv, [c[0], c[1], c[2]], light=(1, -1))
        cv.put(cx, cy - 1, c[3])
        cv.put(cx + 1, cy - 1, c[3])
        cv.put(cx + 1, cy, c[3])
    elif shape == "wisp":
        for i in range(9):
            a = k * math.pi / 2 + i * 0.7
            r = 3.2 - i * 0.25
            x, y = cx - i * 0.9 + math.cos(a) * r * 0.4, cy + math.sin(a) * r
            cv.disc(x, y, max(0.3, 1.4 - i * 0.14), c[1] if i > 3 else c[2])
        Mask().disc(cx, cy, 2.4).paint(cv, [c[1], c[2], c[3]], light=(1, -1))
        for j in range(2):
            a = k * math.pi / 2 + j * math.pi
            cv.put(int(round(cx + math.cos(a) * 4.5)), int(round(cy + math.sin(a) * 4.5)), c[3])
    elif shape == "orb":
        for i in range(4):
            cv.put(cx - 4 - i * 2, cy + (i + k) % 3 - 1, c[1] if i < 2 else c[0])
        back, front = [], []
        for s in range(24):
            a = s / 24 * 2 * math.pi + k * math.pi / 8
            p = (int(round(cx + math.cos(a) * 5.5)), int(round(cy + math.sin(a) * 1.8 - math.cos(a) * 0.8)))
            (front if math.sin(a) > 0 else back).append(p)
        for p in back:
            cv.put(p[0], p[1], c[1])
        Mask().disc(cx, cy, 3.3).paint(cv, [c[0], c[1], c[2]], light=(1, -1))
        cv.put(cx + 1, cy - 2, c[3])
        for p in front:
            cv.put(p[0], p[1], c[3])
    elif shape == "star":
        for i in range(5):
            cv.put(cx - 4 - i, cy + ((i + k) % 2), c[1] if i < 3 else c[0])
        a0 = k * math.pi / 8
        pts = []
        for s in range(8):
            r = 5.2 if s % 2 == 0 else 2.0
            a = a0 + s * math.pi / 4
            pts.append((cx + 0.5 + math.cos(a) * r, cy + 0.5 + math.sin(a) * r))
        Mask().poly(pts).paint(cv, [c[1], c[2], c[3]], light=(1, -1))
        cv.put(cx, cy, c[3])
    elif shape == "shard":
        flame_tail(cv, [c[0], c[1], c[2]], k, cx - 2, cy, 4, seed)
        pts = [(cx + 5.5, cy + 0.5), (cx, cy - 2), (cx - 4, cy + 0.5), (cx, cy + 3)]
        m = Mask().poly(pts)
        m.paint(cv, [c[0], c[1], c[2]], light=(0, -1))
        for x in range(cx - 2, cx + 4):
            cv.put(x, cy, c[3] if (x + k) % 4 else c[2])
        if k % 2 == 0:
            cv.put(cx + 2, cy - 2, c[3])
    elif shape == "rock":
        flame_tail(cv, [R["stone"][1], c[1], c[2]], k, cx - 1, cy, 6, seed)
        rock = Canvas(FLY, FLY)
        m = Mask().poly([(cx - 3, cy - 2), (cx, cy - 4), (cx + 4, cy - 2), (cx + 4, cy + 2), (cx + 1, cy + 4),
                         (cx - 3, cy + 3)])
        m.paint(rock, [R["stone"][0], R["stone"][1], R["stone"][2]])
        for x, y in ((cx - 1, cy - 1), (cx, cy), (cx + 1, cy), (cx + 2, cy + 1), (cx, cy + 1), (cx - 1, cy + 2)):
            rock.put(x, y, c[2])
        rock.put(cx + 1, cy, c[3])
        rock = rock.rotated(90 * k, cx + 0.5, cy + 0.5)
        cv.blit(rock, 0, 0)
    elif shape == "ring":
        r = 4 + (k % 2) * 0.6
        for x, y in pts_ring(cx, cy, r, r - 1.6):
            cv.put(x, y, c[2] if (x + y + k) % 3 else c[3])
        cv.put(cx, cy, c[3])
        rng = random.Random(seed * 7 + k)
        for _ in range(3):
            a = rng.random() * 2 * math.pi
            x, y = cx + math.cos(a) * (r + 1.5), cy + math.sin(a) * (r + 1.5)
            cv.put(int(x), int(y), c[3])
        for i in range(3):
            cv.put(cx - r - 2 - i * 2, cy + (k + i) % 2, c[1])
    elif shape == "twin":
        for j, ph in enumerate((0, math.pi)):
            for i in range(6, -1, -1):
                a = (k - i * 0.5) * math.pi / 2 + ph
                x, y = cx - i * 1.1, cy + math.sin(a) * 3
                if i == 0:
                    Mask().disc(x, y, 1.9).paint(cv, [c[1], c[2], c[3]], light=(1, -1))
                else:
                    cv.put(int(round(x)), int(round(y)), c[1] if i < 3 else c[0])
    return cv.outline(INK)


# --- Bursting -------------------------------------------------------------------------------------

def smoke_ramp(smoke):
    return [mix(smoke, INK, 0.35), smoke, mix(smoke, hexc("#f4ecdc"), 0.3)]


def cloud(cv, x, y, r, smoke, k, seed, thin=False):
    """A cluster of overlapping puffs lit from the upper left; `thin` dithers it away."""
    rng = random.Random(seed)
    puffs = []
    for j in range(5):
        a = j * 2 * math.pi / 5 + rng.random()
        d = r * 0.55
        puffs.append((x + math.cos(a) * d, y + math.sin(a) * d * 0.8 - k * 0.5, r * (0.45 + rng.random() * 0.2)))
    puffs.append((x, y - 0.5, r * 0.6))
    puffs.sort(key=lambda p: -p[1])  # lower puffs behind, upper in front
    shades = smoke_ramp(smoke)
    for px, py, pr in puffs:
        m = Mask().disc(px, py, pr)
        if thin:
            m.pts = {(qx, qy) for qx, qy in m.pts if (qx + qy * 2) % 3 == 0}
            m.flat(cv, with_alpha(shades[2], 170))
        else:
            m.paint(cv, shades, band=1)


def fireburst(cv, bx, by, scale, k, c, smoke, seed, twist=0.0):
    """A ragged ball of fire that swells, hollows into smoke and drifts off."""
    rng = random.Random(seed)
    ph = [rng.random() * 6.3 for _ in range(3)]

    def edge(a, radius):
        return radius * (1 + 0.18 * math.sin(5 * a + ph[0] + twist * k) + 0.12 * math.sin(3 * a + ph[1]))

    if k == 0:
        Mask().disc(bx, by, 2.5 * scale + 0.5).flat(cv, c[3])
        for j in range(4):
            a = j * math.pi / 2 + ph[2]
            for s in range(2, int(6 * scale) + 1):
                cv.put(bx + math.cos(a) * s, by + math.sin(a) * s, c[2] if s > 3 else c[3])
        return
    radius = [0, 6, 9, 10, 10, 10][k] * scale
    if k <= 3:
        for y in range(int(by - radius * 1.4), int(by + radius * 1.4) + 1):
            for x in range(int(bx - radius * 1.4), int(bx + radius * 1.4) + 1):
                dx, dy = x - bx, y - by
                d = math.hypot(dx, dy)
                a = math.atan2(dy, dx)
                rr = edge(a, radius)
                if d > rr:
                    continue
                f = d / rr
                if k == 3 and f < 0.45:
                    continue  # the middle has burnt out
                shade = c[3] if f < 0.35 - 0.08 * k else c[2] if f < 0.62 else c[1] if f < 0.85 else c[0]
                cv.put(x, y, shade)
        if k >= 2:
            for j in range(6):
                a = j * math.pi / 3 + ph[2]
                d = radius + 1 + k
                cv.put(bx + math.cos(a) * d, by + math.sin(a) * d, c[3] if k == 2 else c[2])
        if k == 3:
            cloud(cv, bx, by, radius * 0.55, smoke, 0, seed)
    elif k == 4:
        cloud(cv, bx, by - 1, radius * 0.8, smoke, 1, seed)
        for j in range(5):
            a = j * 2 * math.pi / 5 + ph[1]
            cv.put(bx + math.cos(a) * (radius + 2), by + math.sin(a) * (radius + 1), c[1])
    else:
        cloud(cv, bx, by - 3, radius * 0.8, smoke, 2, seed, thin=True)


def burst_frame(style, c, smoke, k, seed):
    cv = Canvas(BURST, BURST)
    cx, cy = 15.5, 15.5
    rng = random.Random(seed * 100 + 7)
    debris = [(rng.random() * 2 * math.pi, 0.7 + rng.random() * 0.6) for _ in range(10)]
    if style in ("round", "swirl"):
        fireburst(cv, cx, cy, 1.0, k, c, smoke, seed, twist=0.9 if style == "swirl" else 0.0)
    elif style == "twin":
        fireburst(cv, cx - 3.5, cy + 3, 0.62, k, c, smoke, seed)
        fireburst(cv, cx + 3.5, cy - 3, 0.62, max(0, k - 1) if k < 5 else 5, c, smoke, seed + 1)
    elif style == "ring":
        radius = [3, 6, 9, 11, 12, 12.5][k]
        width = [3, 3, 2.5, 2, 1.5, 1][k]
        if k <= 1:
            fireburst(cv, cx, cy, 0.5, k, c, smoke, seed)
        for x, y in pts_ring(cx, cy, radius, radius - width):
            cv.put(x, y, c[2] if (x + y) % 2 else c[1])
        if k == 2:
            Mask().disc(cx, cy, 2).paint(cv, [c[0], c[1], c[3]])
        for j in range(8 if k >= 2 else 0):
            a = j * math.pi / 4 + k * 0.4
            d = radius + 2 - (k >= 4) * 2
            if (j + k) % 2 or k < 4:
                cv.put(int(cx + math.cos(a) * d), int(cy + math.sin(a) * d), c[3])
    elif style == "rays":
        length = [4, 9, 13, 14, 12, 8][k]
        for j in range(8):
            a = j * math.pi / 4 + (math.pi / 8 if j % 2 else 0)
            l = length if j % 2 == 0 else length * 0.6
            start = 0 if k < 3 else (k - 2) * 3
            for s in range(int(start), int(l)):
                x, y = cx + math.cos(a) * s, cy + math.sin(a) * s
                cv.put(int(x), int(y), c[3] if s < l * 0.5 else c[2])
        if k < 4:
            Mask().disc(cx, cy, [3, 4, 3.5, 2][k]).paint(cv, [c[1], c[2], c[3]])
        for j, (a, sp) in enumerate(debris[:6] if k >= 2 else []):
            d = (k + 1) * 2.2 * sp
            cv.put(int(cx + math.cos(a) * d), int(cy + math.sin(a) * d), c[3] if k < 5 else c[1])
    elif style in ("shards", "rocks"):
        if k < 4:
            fireburst(cv, cx, cy, 0.6, k, c, smoke, seed)
        elif k == 4:
            cloud(cv, cx, cy - 1, 5, smoke, 1, seed)
        else:
            cloud(cv, cx, cy - 3, 5, smoke, 2, seed, thin=True)
        for j, (a, sp) in enumerate(debris[:7]):
            d = 2 + k * 2.3 * sp
            x, y = cx + math.cos(a) * d, cy + math.sin(a) * d + (k * k * 0.25 if style == "rocks" else 0)
            if style == "shards":
                dx, dy = math.cos(a), math.sin(a)
                m = Mask().poly([(x + dx * 3, y + dy * 3), (x - dy, y + dx), (x - dx * 2, y - dy * 2), (x + dy, y - dx)])
                if k < 5 or j % 2:
                    m.paint(cv, [c[0], c[1], c[3]])
            else:
                size = 1.6 - 0.1 * k
                m = Mask().disc(x, y, size)
                m.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
                if k < 4:
                    cv.put(int(x), int(y), c[2])
    elif style == "spark":
        radius = [2, 5, 8, 10, 11, 11][k]
        if k < 3:
            Mask().disc(cx, cy, [3, 3.5, 2][k]).flat(cv, c[3])
        for j in range(6):
            a0 = j * math.pi / 3 + k * 0.5
            x, y = cx, cy
            for s in range(int(radius)):
                a = a0 + math.sin(s * 1.7 + j) * 0.5
                x, y = x + math.cos(a), y + math.sin(a)
                if s > (k - 2) * 2:
                    cv.put(int(x), int(y), c[3] if s % 3 else c[1])
    # A final dim-out: the burst thins to nothing so the pooled fireball can vanish cleanly.
    if k == BURST_FRAMES - 1:
        cv.map_pixels(lambda x, y, col: with_alpha(col, col[3] // 2) if (x + y) % 2 else col)
    return cv.outline(INK) if k < BURST_FRAMES - 1 else cv


def build(n, weapon):
    _, shape, style, colors, smoke = weapon
    width = max(FLY * FLY_FRAMES, BURST * BURST_FRAMES)
    cv = Canvas(width, FLY + BURST)
    frames = []
    for k in range(FLY_FRAMES):
        cv.blit(fly_frame(shape, colors, k, n), k * FLY, 0)
        frames.append((k * FLY, 0, FLY, FLY))
    for k in range(BURST_FRAMES):
        cv.blit(burst_frame(style, colors, smoke, k, n), k * BURST, FLY)
        frames.append((k * BURST, FLY, BURST, BURST))
    sheet = save_sheet(f"fireball_{n}", cv, pivot=CENTRE, frames=frames)
    fly = clip("fly", sheet, range(FLY_FRAMES), 14, True)
    rate = 18
    burst = clip("explode", sheet, range(FLY_FRAMES, FLY_FRAMES + BURST_FRAMES), rate, False,
                 [(end_of(BURST_FRAMES, rate), "Deactivate")])
    save_controller(f"fireball_{n}", [param("explode", "trigger")], [fly, burst],
                    [{"name": "Fly", "clip": "fly"}, {"name": "explode", "clip": "explode"}],
                    [when([trig("explode")], "Fly", "explode")], default="Fly")


def main():
    for n, weapon in enumerate(WEAPONS):
        build(n, weapon)


if __name__ == "__main__":
    main()
