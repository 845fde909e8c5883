#!/usr/bin/env python3
"""Writes the settings screen's icons: sprites/ui_settings_icons (16 x 16 frames): 0 the speaker
beside a volume slider, 1 the red cross laid over it while that volume is silent.

    python3 tools/art/make_settings_art.py
"""
from artcommon import save_sheet
from pngkit import INK, Canvas, RAMP

GOLD = RAMP["gold"]
EMBER = RAMP["ember"]


def speaker():
    cv = Canvas(16, 16)
    for y in range(6, 10):
        for x in range(2, 5):
            cv.put(x, y, GOLD[2] if y < 8 else GOLD[1])
    for x in range(5, 9):
        spread = x - 4
        for y in range(6 - spread, 10 + spread):
            cv.put(x, y, GOLD[3] if y < 8 else GOLD[2])
    # Two sound waves.
    for y in range(6, 10):
        cv.put(11, y, GOLD[3])
    for y in range(4, 12):
        cv.put(13, y, GOLD[2])
    return cv.outline(INK)


def mute_cross():
    cv = Canvas(16, 16)
    for i in range(3, 13):
        for dx in (0, 1):
            cv.put(i + dx, i, EMBER[3])
            cv.put(15 - i - dx, i, EMBER[3])
    return cv.outline(INK)


def main():
    icons = Canvas(32, 16)
    icons.blit(speaker(), 0, 0)
    icons.blit(mute_cross(), 16, 0)
    save_sheet("ui_settings_icons", icons, 16, 16)


if __name__ == "__main__":
    main()
