#!/usr/bin/env python3
"""The frozen heights' backdrop, for the second world's levels 9 to 12: sprites/backdrop_frost_sky,
_far, _mid and _near (512 x 256, each wrapping left to right like make_backdrop.py's). A violet
night with a curtain of cold light, icy peaks, snowy ridges with pines, and crystal spires in the
near drifts: the look of the second world's map page.

    python3 tools/art/make_backdrop_frost.py
"""
import math
import random

from artcommon import save_sheet
from make_backdrop import H, W, periodic_noise, ridge
from pngkit import RAMP, Canvas, dither, hexc, mix

R = RAMP


def sky():
    cv = Canvas(W, H)
    stops = [(0, R["night"][0]), (90, R["violet"][0]), (160, R["night"][3]), (210, R["violet"][1]),
             (257, R["frost"][1])]
    for y in range(H):
        for k in range(len(stops) - 1):
            (y0, c0), (y1, c1) = stops[k], stops[k + 1]
            if y0 <= y < y1:
                t = (y - y0) / (y1 - y0)
                break
        for x in range(W):
            cv.set(x, y, c1 if dither(x, y, t) else c0)
    # The curtain of cold light: a wavy band, brightest at its foot, fading upwards. Its wave has a
    # whole number of periods across the picture, so the wrap shows no seam.
    for x in range(W):
        foot = 118 + 14 * math.sin(2 * math.pi * x * 3 / W) + 6 * math.sin(2 * math.pi * x * 7 / W + 1.3)
        for j in range(46):
            y = int(foot) - j
            strength = (1 - j / 46) * (0.55 + 0.45 * math.sin(2 * math.pi * x * 11 / W) ** 2)
            if 0 <= y < H and dither(x, y, strength * 0.8):
                colour = R["frost"][3] if j < 6 else R["moss"][3] if j < 18 else R["frost"][2]
                cv.set(x, y, mix(cv.get(x, y), colour, 0.45))
    rng = random.Random(91)
    for _ in range(120):
        x, y = rng.randrange(W), rng.randrange(0, 170)
        cv.set(x, y, R["frost"][4] if rng.random() < 0.35 else R["bone"][2])
    for y in range(70, 94):
        for x in range(96, 120):
            inside = (x - 108) ** 2 + (y - 82) ** 2 <= 110
            bitten = (x - 113) ** 2 + (y - 79) ** 2 <= 80
            if inside and not bitten:
                cv.set(x, y, mix(R["bone"][3], R["frost"][4], 0.5))
    return cv


def far():
    cv = Canvas(W, H)
    heights = [158 + v for v in periodic_noise(31, W, [(6, 34), (15, 10), (47, 3)])]
    ridge(cv, heights, R["frost"][1], rim=R["frost"][3])
    for x in range(W):
        h = int(heights[x])
        for y in range(h, min(H, h + 5)):
            if h < 160 or y < h + 2:
                cv.set(x, y, R["frost"][4] if y < h + 2 else R["frost"][3])
    return cv


def pine(cv, x, base, height, shades, snow):
    for j in range(height):
        half = int((j % 5 + 1) * (height - j) / height * 1.6)
        for i in range(-half, half + 1):
            y = base - j
            if 0 <= y < H:
                cv.set((x + i) % W, y, snow if (j % 5 == 4 and abs(i) < half) else shades[0 if i < 0 else 1])
    for y in range(base, min(H, base + 3)):
        cv.set(x % W, y, shades[0])


def mid():
    cv = Canvas(W, H)
    heights = [192 + v for v in periodic_noise(32, W, [(5, 18), (19, 5)])]
    ridge(cv, heights, R["violet"][0], rim=R["frost"][2], top_shade=R["frost"][3])
    for x in range(0, W, 37):
        pine(cv, x + 11, int(heights[(x + 11) % W]) + 2, 16 + x % 9, [R["night"][1], R["night"][2]], R["bone"][3])
    return cv


def near():
    cv = Canvas(W, H)
    heights = [224 + v for v in periodic_noise(33, W, [(4, 14), (17, 5), (53, 2)])]
    ridge(cv, heights, R["night"][1], rim=R["frost"][2], top_shade=R["bone"][2])
    for x0, h in ((60, 26), (230, 18), (410, 30)):
        base = int(heights[x0])
        for j in range(h):
            half = max(0, int(4 * (1 - j / h)) + 1)
            for i in range(-half, half + 1):
                shade = R["violet"][2] if i < 0 else R["violet"][3] if i == 0 else R["violet"][1]
                cv.set(x0 + i, base - j, shade)
        cv.set(x0, base - h, R["frost"][4])
    # Powder blowing off the drifts.
    for y in range(226, H):
        for x in range(W):
            if dither(x, y, (y - 226) / 30 * 0.35):
                cv.set(x, y, mix(cv.get(x, y), hexc("#c4dcec"), 0.35))
    return cv


def main():
    for name, make in (("sky", sky), ("far", far), ("mid", mid), ("near", near)):
        save_sheet(f"backdrop_frost_{name}", make(), pivot=[0.5, 0.0])


if __name__ == "__main__":
    main()
