#!/usr/bin/env python3
"""The music of the frozen heights, levels 9 to 12 of the second world: frost_heights.ogg (levels 9
and 10) and frost_peaks.ogg (levels 11 and 12, the climb to the second boss).

    python3 tools/make_sounds_frost.py

Shares the synthesis kit of tools/make_sounds.py and make_sounds_level.py (16-bit mono 22050 Hz,
fixed seeds, standard library only); each track is rendered as a ring, so it loops without a seam.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_sounds import SEED, Ring, duty_square, triangle, write_music  # noqa: E402
from make_sounds_level import bass_steps, broken_chords, drum_kit, melody, soft_lead  # noqa: E402


def frost_heights(rng):
    # 132 beats a minute, 16 bars of 4/4 in D minor: 29 s. Snowfields under the night: a glassy
    # bell arpeggio over a slow bass, a tune that leans on the second and the sixth, brushed drums.
    eighth = 60 / 132 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("A5:3 F5:1 E5:2 D5:2 "
            "E5:2 F5:2 A5:4 "
            "A#5:3 A5:1 G5:2 F5:2 "
            "E5:6 -:2 "
            "D5:2 E5:2 F5:2 A5:2 "
            "G5:3 F5:1 E5:2 C5:2 "
            "D5:2 F5:2 E5:2 A4:2 "
            "D5:6 -:2 "
            "F5:3 G5:1 A5:2 C6:2 "
            "A#5:2 A5:2 G5:4 "
            "A5:3 A#5:1 A5:2 F5:2 "
            "E5:4 C#5:2 E5:2 "
            "D5:3 E5:1 F5:2 D5:2 "
            "A#4:2 D5:2 G5:4 "
            "F5:2 E5:2 D5:2 C#5:2 "
            "D5:6 -:2")
    assert melody(ring, eighth, tune, soft_lead, 0.15, legato=0.85, decay=1.6) == 128
    roots = [38, 38, 34, 33, 38, 36, 34, 38, 29, 31, 29, 33, 38, 34, 33, 38]
    bass_steps(ring, eighth, roots, "0 . 7 . 12 . 7 .", triangle, 0.28)
    chords = [[62, 65, 69], [62, 65, 69], [58, 62, 65], [57, 61, 64], [62, 65, 69], [60, 64, 67],
              [58, 62, 65], [62, 65, 69], [65, 69, 72], [67, 70, 74], [65, 69, 72], [57, 61, 64],
              [62, 65, 69], [58, 62, 65], [57, 61, 64], [62, 65, 69]]
    broken_chords(ring, eighth, [[n + 12 for n in c] for c in chords], [0, 1, 2, 1], duty_square(0.125), 0.035,
                  step=0.5)
    drum_kit(ring, eighth, 16, {"kick": "x...x...", "snare": "....x...", "hat": "x.x.x.xx"}, rng, gain=0.55)
    return ring.normalized()


def frost_peaks(rng):
    # 160 beats a minute, 16 bars of 4/4 in E minor: 24 s. The last climb before the boss: a
    # pulsing octave bass, a lead in sharp leaps, a busy kit.
    eighth = 60 / 160 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("E5:1 G5:1 B5:1 E6:1 D6:2 B5:2 "
            "C6:2 B5:1 A5:1 F#5:4 "
            "G5:1 B5:1 D6:1 G6:1 F#6:2 D6:2 "
            "E6:6 -:2 "
            "B5:2 A5:1 G5:1 F#5:2 E5:2 "
            "G5:2 F#5:1 E5:1 D#5:4 "
            "E5:1 F#5:1 G5:1 A5:1 B5:2 D6:2 "
            "B5:6 -:2 "
            "C6:2 B5:1 A5:1 G5:2 E5:2 "
            "A5:2 G5:1 F#5:1 D5:4 "
            "B5:2 A5:1 G5:1 F#5:2 D#5:2 "
            "E5:4 B4:2 E5:2 "
            "E5:1 G5:1 B5:1 E6:1 G6:2 F#6:2 "
            "E6:2 D6:1 C6:1 B5:2 A5:2 "
            "G5:2 F#5:2 D#5:2 F#5:2 "
            "E5:6 -:2")
    assert melody(ring, eighth, tune, duty_square(0.25), 0.12, legato=0.75, decay=2.4) == 128
    roots = [28, 36, 31, 28, 35, 31, 33, 35, 36, 38, 35, 28, 28, 36, 35, 28]
    bass_steps(ring, eighth, roots, "0 12 0 12 0 12 0 12", triangle, 0.3)
    chords = [[64, 67, 71], [60, 64, 67], [67, 71, 74], [64, 67, 71], [71, 75, 78], [67, 71, 74],
              [69, 72, 76], [71, 75, 78], [60, 64, 67], [62, 66, 69], [71, 75, 78], [64, 67, 71],
              [64, 67, 71], [60, 64, 67], [71, 75, 78], [64, 67, 71]]
    broken_chords(ring, eighth, chords, [0, 2, 1, 2], duty_square(0.125), 0.03, step=0.5)
    drum_kit(ring, eighth, 16, {"kick": "x..xx.x.", "snare": "..x...x.", "hat": "xxxxxxxx"}, rng)
    melody(ring, eighth, tune, duty_square(0.125), 0.035, octave=-1, legato=0.5)
    return ring.normalized()


MUSIC = {"frost_heights": frost_heights, "frost_peaks": frost_peaks}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write_music(os.path.join(root, "data", "audio", "music"), MUSIC, f"{SEED}-music", 33)


if __name__ == "__main__":
    main()
