#!/usr/bin/env python3
"""The parallax backdrop (sprites/backdrop_sky, _far, _mid, _near: 512x256 each, seamless left to
right) and three drifting clouds (sprites/cloud_0..2).

Every height profile is built from noise whose period divides the width, so the right edge of a
layer meets its own left edge. Far layers are paler and outline-free (air between us and them);
the near layer is nearly black with an ember rim light.
"""
import math
import random

from artcommon import save_sheet
from pngkit import INK, Canvas, Mask, RAMP, dither, mix, with_alpha

R = RAMP
W, H = 512, 256
SKY = R["sky"]


def periodic_noise(seed, width, periods):
    """A smooth 1D noise of `width` samples that wraps; periods: [(lattice count, amplitude)]."""
    rng = random.Random(seed)
    out = [0.0] * width
    for count, amp in periods:
        vals = [rng.uniform(-1, 1) for _ in range(count)]
        for x in range(width):
            f = x * count / width
            i = int(f)
            t = f - i
            t = t * t * (3 - 2 * t)
            a, b = vals[i % count], vals[(i + 1) % count]
            out[x] += (a + (b - a) * t) * amp
    return out


def sky():
    cv = Canvas(W, H)
    stops = [(0, SKY[0]), (50, SKY[1]), (100, SKY[2]), (140, SKY[3]), (170, SKY[4]), (195, SKY[5]), (257, SKY[6])]
    for y in range(H):
        for k in range(len(stops) - 1):
            (y0, c0), (y1, c1) = stops[k], stops[k + 1]
            if y0 <= y < y1:
                t = (y - y0) / (y1 - y0)
                break
        for x in range(W):
            cv.set(x, y, c1 if dither(x, y, t) else c0)
    rng = random.Random(7)
    for _ in range(70):
        x, y = rng.randrange(W), rng.randrange(0, 110)
        c = R["bone"][3] if rng.random() < 0.3 else R["bone"][2]
        cv.set(x, y, c)
        if rng.random() < 0.15:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                cv.set((x + dx) % W, y + dy, mix(cv.get((x + dx) % W, y + dy), c, 0.5))
    return cv


def ridge(cv, heights, fill, rim=None, rim_side=-1, top_shade=None):
    """Fills below a height profile; `rim` lights the slope that faces the glow."""
    for x in range(W):
        h = int(heights[x])
        for y in range(max(0, h), H):
            cv.set(x, y, fill)
        if rim is not None:
            prev = int(heights[(x + rim_side) % W])
            if prev > h:  # this column rises out of the side the light comes from
                for y in range(h, min(H, h + min(4, prev - h + 1))):
                    cv.set(x, y, rim)
            cv.set(x, h, rim if prev >= h else fill)
        if top_shade is not None:
            cv.set(x, h, top_shade)


def far():
    cv = Canvas(W, H)
    n = periodic_noise(11, W, [(4, 26), (32, 5), (128, 1.5)])
    peaks = periodic_noise(12, W, [(10, 1.0), (20, 0.45)])
    # Ridged noise: folding it at zero makes sharp crests instead of round humps.
    base = [150 + v - 55 * (1 - min(1.0, abs(p))) for v, p in zip(n, peaks)]
    # A volcano: one cone that glows at its mouth, far off.
    vx = 360
    for x in range(W):
        d = min(abs(x - vx), W - abs(x - vx))
        cone = 62 + d * 0.9
        if cone < base[x]:
            base[x] = cone if d > 9 else 70 + (9 - d) * 0.4
    ridge(cv, base, SKY[2], rim=SKY[3], rim_side=-1)
    # Haze towards the foot of the range.
    for y in range(150, H):
        level = (y - 150) / 106
        for x in range(W):
            if cv.alpha(x, y) and dither(x, y, level * 0.8):
                cv.set(x, y, SKY[3])
    # The crater glow and a lava thread down the slope.
    for x in range(vx - 8, vx + 9):
        cv.set(x, int(base[x]), R["flame"][1])
        cv.set(x, int(base[x]) + 1, R["ember"][2])
    y = int(base[vx])
    x = vx + 2
    for k in range(40):
        cv.set(x, y + k, R["ember"][2] if k % 5 else R["flame"][1])
        if k % 6 == 5:
            x += 1
    # Its plume leans with the wind and thins as it climbs.
    for k in range(22):
        px = vx + k * 1.6 + math.sin(k * 0.7) * 2
        py = 64 - k * 2.6
        for qx, qy in Mask().disc(px, py, 2 + k * 0.35).pts:
            if 0 <= qy < H and cv.alpha(qx % W, qy) == 0 and dither(qx, qy, 0.7 - k * 0.028):
                cv.set(qx % W, qy, SKY[3] if k > 6 else SKY[4])
    return cv


def mid():
    cv = Canvas(W, H)
    n = periodic_noise(23, W, [(8, 22), (16, 10), (64, 3)])
    heights = [165 + v for v in n]
    ridge(cv, heights, R["night"][2], rim=mix(R["night"][3], SKY[4], 0.5), rim_side=-1)
    # Dithered shading on the hills' lower halves.
    for x in range(W):
        for y in range(int(heights[x]) + 12, H):
            if dither(x, y, min(1.0, (y - heights[x] - 12) / 60)):
                cv.set(x, y, R["night"][1])
    rng = random.Random(5)
    # Distant pines along the hill tops.
    for _ in range(34):
        x = rng.randrange(W)
        h = rng.randrange(10, 22)
        y0 = int(heights[x]) + 2
        for k in range(h):
            half = int((k / h) * (h * 0.28)) + (1 if k > 2 else 0)
            for dx in range(-half, half + 1):
                cv.set((x + dx) % W, y0 - h + k, R["night"][2] if dx > 0 else mix(R["night"][2], R["night"][3], 0.6))
        cv.set(x % W, y0 - h - 1, R["night"][2])
    # A broken watchtower on one hill.
    tx = 140
    top = int(heights[tx]) - 46
    for y in range(top, int(heights[tx]) + 4):
        for x in range(tx - 7, tx + 8):
            lit = x < tx - 4
            cv.set(x, y, mix(R["night"][3], SKY[4], 0.4) if lit else R["night"][2])
    for x in range(tx - 9, tx + 10):
        for y in range(top - 4, top):
            cv.set(x, y, R["night"][2])
    for x in range(tx - 9, tx + 10, 4):
        for y in range(top - 8, top - 4):
            if x + 2 < tx + 10:
                cv.set(x, y, R["night"][2])
                cv.set(x + 1, y, R["night"][2])
    for y in range(top + 8, top + 13):
        cv.set(tx + 1, y, R["flame"][2])
        cv.set(tx + 2, y, R["flame"][1])
    # A ragged gap: the tower is a ruin.
    for k in range(9):
        cv.set(tx + 5 - k // 3, top - 8 + k, (0, 0, 0, 0))
        cv.set(tx + 6 - k // 3, top - 8 + k, (0, 0, 0, 0))
        cv.set(tx + 7, top - 8 + k, (0, 0, 0, 0))
    return cv


def tree(cv, x, ground_y, height, seed):
    rng = random.Random(seed)
    trunk = R["night"][0]
    rim = R["ember"][2]
    for y in range(ground_y - height, ground_y + 1):
        w = 2 + (1 if y > ground_y - 6 else 0)
        for dx in range(-w, w + 1):
            cv.set((x + dx) % W, y, trunk)
        cv.set((x - w - 1) % W, y, INK)
    canopy = Mask()
    for _ in range(9):
        cx = x + rng.randrange(-18, 19)
        cy = ground_y - height + rng.randrange(-10, 10)
        canopy.disc(cx, cy, rng.randrange(8, 14))
    canopy.pts = {(px % W, py) for px, py in canopy.pts if py < ground_y}
    top = min(py for _, py in canopy.pts)
    bottom = max(py for _, py in canopy.pts)
    for px, py in canopy.pts:
        shade = (py - top) / max(1, bottom - top)
        cv.set(px, py, R["night"][0] if dither(px, py, shade * 0.8) else R["night"][1])
    for px, py in canopy.pts:
        if ((px - 1) % W, py) not in canopy.pts or (px, py - 1) not in canopy.pts:
            cv.set(px, py, rim if ((px - 1) % W, py) not in canopy.pts else R["ember"][1])
        elif ((px + 1) % W, py) not in canopy.pts or (px, py + 1) not in canopy.pts:
            cv.set(px, py, INK)


def column(cv, x, ground_y, height, broken):
    shaft, lit = R["night"][1], R["ember"][1]
    for y in range(ground_y - height, ground_y + 1):
        for dx in range(-5, 6):
            c = lit if dx == -5 else INK if dx == 5 else shaft
            cv.set(x + dx, y, c)
    for dx in range(-8, 9):
        for y in range(ground_y - 4, ground_y + 1):
            cv.set(x + dx, y, shaft)
        cv.set(x + dx, ground_y - 5, lit)
    if broken:
        for k in range(6):
            for dx in range(-5 + k, 6):
                cv.set(x + dx, ground_y - height + k, (0, 0, 0, 0))
    else:
        for dx in range(-8, 9):
            for y in range(ground_y - height - 4, ground_y - height):
                cv.set(x + dx, y, shaft)
            cv.set(x + dx, ground_y - height - 5, lit)


def near():
    cv = Canvas(W, H)
    n = periodic_noise(31, W, [(4, 10), (16, 5), (64, 1.5)])
    ground = [206 + v for v in n]
    rng = random.Random(9)
    for x, h, seed in ((40, 44, 1), (196, 56, 2), (300, 38, 3), (455, 50, 4)):
        tree(cv, x, int(ground[x]) + 4, h, seed)
    column(cv, 120, int(ground[120]) + 2, 60, False)
    column(cv, 146, int(ground[146]) + 2, 34, True)
    column(cv, 380, int(ground[380]) + 2, 48, True)
    # An arch between two stubs.
    ax = 250
    ay = int(ground[ax])
    arch = Mask().rect(ax - 22, ay - 44, 44, 46)
    arch.sub(Mask().rect(ax - 12, ay - 24, 24, 30).ellipse(ax - 0.5, ay - 24, 12, 12).pts)
    arch.sub(Mask().rect(ax + 6, ay - 50, 20, 14).pts)  # its fallen corner
    for px, py in arch.pts:
        cv.set(px, py, R["night"][1])
    for px, py in arch.pts:
        if (px - 1, py) not in arch.pts or (px, py - 1) not in arch.pts:
            cv.set(px, py, R["ember"][1])
        elif (px + 1, py) not in arch.pts:
            cv.set(px, py, INK)
    for y in range(ay - 40, ay, 6):
        for x in range(ax - 21, ax + 22):
            if (x, y) in arch.pts and (x, y - 1) in arch.pts:
                cv.set(x, y, R["night"][0])
    # The ground itself, with grass along its crest.
    for x in range(W):
        g = int(ground[x])
        for y in range(g, H):
            cv.set(x, y, R["night"][0] if y > g + 3 else R["night"][1])
        cv.set(x, g, R["moss"][1])
        cv.set(x, g - 1, INK)
        if rng.random() < 0.4:
            cv.set(x, g - 2, R["moss"][0])
            cv.set(x, g - 1, R["moss"][1])
    # Fireflies / drifting embers.
    for _ in range(26):
        x, y = rng.randrange(W), rng.randrange(120, 220)
        if cv.alpha(x, y) == 0:
            cv.set(x, y, R["flame"][3])
            cv.set(x, y - 1, with_alpha(R["flame"][2], 120))
    return cv


def silhouette(cv, pts, body, rim):
    """Fills `pts` with `body`, lit on the top and left edges and inked on the right."""
    for px, py in pts:
        cv.set(px, py, body)
    for px, py in pts:
        if (px - 1, py) not in pts or (px, py - 1) not in pts:
            cv.set(px, py, rim)
        elif (px + 1, py) not in pts:
            cv.set(px, py, INK)


def near_keep():
    """Level 2's near layer: the keep's low curtain wall on its hill, with crenellated towers."""
    cv = Canvas(W, H)
    n = periodic_noise(41, W, [(4, 8), (16, 3)])
    ground = [212 + v for v in n]
    wall = set()
    for x in range(W):
        top = 190 if (x // 6) % 2 else 186  # merlons
        for y in range(top, int(ground[x]) + 1):
            wall.add((x, y))
    towers = ((64, 30, 150), (250, 36, 138), (420, 26, 158))
    for tx, width, top in towers:
        for x in range(tx - width // 2, tx + width // 2):
            merlon = 0 if ((x - tx) // 5) % 2 else 4
            for y in range(top + merlon, 190):
                wall.add((x, y))
    silhouette(cv, wall, R["night"][1], R["violet"][2])
    # Courses of stone: a darker line every six rows, broken every eight pixels.
    for px, py in wall:
        if py % 6 == 0 and (px + (py // 6) * 4) % 8 and (px, py - 1) in wall:
            cv.set(px, py, R["night"][0])
    # Lit arrow slits in the towers and along the wall.
    for tx, _, top in towers:
        for y in (top + 12, top + 26):
            for dy in range(5):
                cv.set(tx, y + dy, R["flame"][3])
    for x in range(20, W, 56):
        for dy in range(3):
            cv.set(x, 198 + dy, R["flame"][2])
    for x in range(W):
        g = int(ground[x])
        for y in range(g, H):
            cv.set(x, y, R["night"][0])
        cv.set(x, g, R["moss"][1])
    return cv


def near_depths():
    """Level 3's near layer: a cave's teeth, stalactites from above and stalagmites below, lava-lit."""
    cv = Canvas(W, H)
    rock = set()
    top = periodic_noise(51, W, [(8, 10), (32, 4)])
    floor = periodic_noise(52, W, [(8, 8), (32, 3)])
    rng = random.Random(53)
    for x in range(W):
        for y in range(0, int(24 + top[x]) + 1):
            rock.add((x, y))
        for y in range(int(214 + floor[x]), H):
            rock.add((x, y))
    for k in range(14):
        x0 = (k * W) // 14 + rng.randrange(0, 20)
        length, half = rng.randrange(30, 90), rng.randrange(5, 11)
        for dy in range(length):
            w = half * (1 - dy / length)
            for x in range(int(x0 - w), int(x0 + w) + 1):
                rock.add((x % W, int(20 + dy)))
        x1 = (k * W) // 14 + 18 + rng.randrange(0, 12)
        length, half = rng.randrange(16, 44), rng.randrange(4, 9)
        for dy in range(length):
            w = half * (1 - dy / length)
            for x in range(int(x1 - w), int(x1 + w) + 1):
                rock.add((x % W, int(216 - dy)))
    silhouette(cv, rock, R["night"][1], R["ember"][2])
    for _ in range(30):
        x, y = rng.randrange(W), rng.randrange(60, 200)
        if cv.alpha(x, y) == 0:
            cv.set(x, y, R["flame"][3])
    return cv


def cloud(w, h, seed):
    """Puffs drawn back to front, each with a lit crown and a shaded seam where it sits in front of
    the ones behind, over a flat, darker base."""
    cv = Canvas(w, h)
    rng = random.Random(seed)
    n = max(3, w // 14)
    puffs = []
    for k in range(n):
        cx = 6 + (w - 12) * (k + 0.5) / n + rng.uniform(-3, 3)
        r = rng.uniform(h * 0.28, h * 0.42) * (1.25 if 0 < k < n - 1 else 0.9)
        puffs.append((cx, h - 4 - r * 0.6, r))
    dark, mid_c, lit = SKY[3], mix(SKY[4], R["rose"][2], 0.3), R["flame"][2]
    soft = mix(mid_c, lit, 0.45)
    drawn = set()
    for cx, cy, r in sorted(puffs, key=lambda p: -p[2]):
        pts = {(x, y) for x, y in Mask().disc(cx, cy, r).pts if 0 <= x < w and 0 <= y < h - 3}
        for x, y in pts:
            c = mid_c
            if (x, y - 1) not in pts:
                c = lit
            elif (x, y - 2) not in pts and y < cy:
                c = soft
            elif (x, y) in drawn and ((x - 1, y) not in pts or (x + 1, y) not in pts) and y > cy - r * 0.3:
                c = mix(mid_c, dark, 0.5)  # the seam in front of an earlier puff
            cv.set(x, y, c)
        drawn |= pts
    for x, y in drawn:
        if (x, y + 3) not in drawn and (x, y + 1) in drawn and dither(x, y, 0.5):
            cv.set(x, y, dark)
        elif (x, y + 1) not in drawn:
            cv.set(x, y, dark)
    return cv


def main():
    for name, make in (("backdrop_sky", sky), ("backdrop_far", far), ("backdrop_mid", mid), ("backdrop_near", near),
                       ("backdrop_near_keep", near_keep), ("backdrop_near_depths", near_depths)):
        save_sheet(name, make(), pivot=[0.5, 0.0])
    for k, (w, h) in enumerate(((64, 24), (48, 20), (96, 30))):
        save_sheet(f"cloud_{k}", cloud(w, h, 100 + k))


if __name__ == "__main__":
    main()
