#!/usr/bin/env python3
"""Builds tools/art/preview.png: every sprite sheet under data/sprites at 2x on one contact sheet,
each labelled with its name, plus the backdrop layers stacked as the game shows them. For review
only; nothing reads it.
"""
import glob
import os

from artcommon import HERE, SPRITES
from pngkit import Canvas, hexc, label, read_png

SCALE = 2
MAX_W = 2120
BG = [hexc("#5a6e78"), hexc("#667a84")]


def checker(w, h):
    cv = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            cv.set(x, y, BG[((x // 16) + (y // 16)) % 2])
    return cv


def main():
    names = sorted(os.path.basename(p)[:-4] for p in glob.glob(os.path.join(SPRITES, "*.png")))
    images = [(n, read_png(os.path.join(SPRITES, n + ".png"))) for n in names]
    layers = [img for n, img in images if n.startswith("backdrop_")]
    if layers:
        stacked = Canvas(layers[0].w, layers[0].h)
        for order in ("backdrop_sky", "backdrop_far", "backdrop_mid", "backdrop_near"):
            for n, img in images:
                if n == order:
                    stacked.blit(img, 0, 0)
        images.append(("backdrop stacked", stacked))
    # Shelf packing, tallest first, so the sheet stays compact.
    images.sort(key=lambda item: (-item[1].h, item[0]))
    placed, x, y, shelf = [], 8, 8, 0
    for n, img in images:
        w, h = img.w * SCALE, img.h * SCALE + 10
        if x + w > MAX_W - 8 and x > 8:
            x, y, shelf = 8, y + shelf + 8, 0
        placed.append((n, img, x, y))
        x += max(w, len(n) * 4 + 4) + 8
        shelf = max(shelf, h)
    out = checker(MAX_W, y + shelf + 8)
    for n, img, px, py in placed:
        label(out, px, py, n, hexc("#f4ecdc"))
        out.blit(img.scaled(SCALE), px, py + 8)
    path = os.path.join(HERE, "preview.png")
    out.save(path)
    print(os.path.relpath(path, os.path.dirname(os.path.dirname(HERE))))


if __name__ == "__main__":
    main()
