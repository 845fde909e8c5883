#!/usr/bin/env python3
"""The ravine's backdrop, for the second world's levels: sprites/backdrop_ravine_sky, _far, _mid and
_near (512 x 256, each wrapping left to right like the first world's in make_backdrop.py). A cold
dusk over frosted peaks, cliff walls falling away into a blue haze, hanging rope bridges.

    python3 tools/art/make_backdrop_ravine.py
"""
import math
import random

from artcommon import save_sheet
from make_backdrop import H, W, periodic_noise, ridge
from pngkit import RAMP, Canvas, dither, mix, with_alpha

R = RAMP


def sky():
    cv = Canvas(W, H)
    stops = [(0, R["night"][1]), (70, R["frost"][0]), (150, R["frost"][1]), (210, R["frost"][2]), (257, R["frost"][3])]
    for y in range(H):
        for k in range(len(stops) - 1):
            (y0, c0), (y1, c1) = stops[k], stops[k + 1]
            if y0 <= y < y1:
                t = (y - y0) / (y1 - y0)
                break
        for x in range(W):
            cv.set(x, y, c1 if dither(x, y, t) else c0)
    rng = random.Random(11)
    for _ in range(90):
        x, y = rng.randrange(W), rng.randrange(0, 120)
        cv.set(x, y, R["frost"][4] if rng.random() < 0.3 else R["frost"][3])
    # A pale moon.
    for y in range(30, 56):
        for x in range(380, 406):
            if (x - 393) ** 2 + (y - 43) ** 2 <= 144:
                cv.set(x, y, mix(R["bone"][3], R["frost"][4], 0.4))
    return cv


def far():
    cv = Canvas(W, H)
    heights = [90 + v for v in periodic_noise(21, W, [(5, 34), (13, 10), (41, 3)])]
    ridge(cv, heights, R["frost"][1], rim=R["frost"][3])
    for x in range(W):  # snow caps
        h = int(heights[x])
        for y in range(h, min(H, h + 3)):
            if h < 95:
                cv.set(x, y, R["frost"][4])
    return cv


def mid():
    cv = Canvas(W, H)
    left = [150 + v for v in periodic_noise(22, W, [(7, 26), (23, 6)])]
    ridge(cv, left, R["night"][3], rim=R["violet"][2], top_shade=R["violet"][1])
    # A rope bridge slung across a notch.
    for x in range(120, 260):
        sag = 12 * math.sin(math.pi * (x - 120) / 140)
        y = int(140 + sag)
        cv.set(x, y, R["wood"][2])
        if x % 6 == 0:
            cv.set(x, y - 1, R["wood"][1])
            cv.set(x, y + 1, R["wood"][1])
    return cv


def near():
    cv = Canvas(W, H)
    heights = [200 + v for v in periodic_noise(23, W, [(4, 20), (17, 7), (53, 2)])]
    ridge(cv, heights, R["night"][1], rim=R["stone"][2], top_shade=R["night"][2])
    # Haze rising out of the ravine's depth.
    for y in range(220, H):
        for x in range(W):
            if dither(x, y, (y - 220) / 40 * 0.5):
                cv.set(x, y, mix(cv.get(x, y), R["frost"][2], 0.5))
    return cv


def main():
    for name, make in (("sky", sky), ("far", far), ("mid", mid), ("near", near)):
        save_sheet(f"backdrop_ravine_{name}", make(), pivot=[0.5, 0.0])


if __name__ == "__main__":
    main()
