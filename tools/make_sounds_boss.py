#!/usr/bin/env python3
"""The sounds of the first boss and its fight's music.

    python3 tools/make_sounds_boss.py

Shares the synthesis kit of tools/make_sounds.py and make_sounds_level.py (16-bit mono 22050 Hz,
fixed seeds, standard library only). Effects: the maul's strike, the gun volley, the homing ball's
cast and its hit, the boss's hurt and death, and the sting that ends the fight's music. The boss
track is rendered as a ring, so it loops without a seam.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_sounds import SEED, Ring, duty_square, triangle, write_all  # noqa: E402
from make_sounds_level import (bass_steps, bell_shape, broken_chords, decay, drum_kit, finish, glide,  # noqa: E402
                               melody, mix, noise, scaled, svf)


def boss1_strike(rng):
    # An iron maul on stone: a heavy low hit, a clang and grit.
    hit = decay(glide(95, 38, 0.5, math.sin, curve=0.4), 6)
    clang = decay(glide(620, 590, 0.3, lambda p: math.sin(p) + 0.5 * math.sin(2.7 * p)), 12)
    grit = decay(svf(noise(rng, 0.4), 900, q=0.6), 9)
    return finish(mix(scaled(hit, 1.0), scaled(clang, 0.35), scaled(grit, 0.5)), 0.8)


def boss1_volley(rng):
    # Every gun at once: three cracks a hair apart over a burst of air.
    crack = decay(svf(noise(rng, 0.15), 2600, q=0.7), 28)
    boom = decay(glide(180, 70, 0.2, math.sin), 14)
    shot = mix(scaled(crack, 0.7), scaled(boom, 0.8))
    return finish(mix(shot, shot, shot, at=[0, 0.04, 0.09]), 0.75)


def boss1_cast(rng):
    # The homing ball leaves the maul: a rising roar of fire.
    roar = bell_shape(svf(noise(rng, 0.6), lambda i: 300 + 2200 * i / 13230, q=1.6), 0.3)
    tone = bell_shape(glide(160, 420, 0.6, duty_square(0.3)), 0.4)
    return finish(mix(scaled(roar, 0.7), scaled(tone, 0.3)), 0.65)


def boss1_ball_hit(rng):
    # The ball bursting on the player: a hiss and a pop.
    pop = decay(glide(700, 220, 0.08, math.sin), 24)
    hiss = decay(svf(noise(rng, 0.35), 3000, q=0.8), 10)
    return finish(mix(scaled(pop, 0.7), scaled(hiss, 0.6)), 0.6)


def boss1_hurt(rng):
    # A hollow iron ring where a fireball hit.
    ring = decay(glide(330, 300, 0.3, lambda p: math.sin(p) + 0.4 * math.sin(3.1 * p)), 9)
    return finish(mix(scaled(ring, 0.7), scaled(decay(svf(noise(rng, 0.1), 1400, q=1.0), 30), 0.4)), 0.55)


def boss1_death(rng):
    # The furnace fails: a long falling groan of metal, a flash of hiss, then the collapse.
    groan = bell_shape(glide(240, 55, 1.4, lambda p: math.sin(p) + 0.3 * math.sin(2.02 * p)), 0.15)
    flash = decay(svf(noise(rng, 0.5), 4000, q=0.7), 6)
    fall = decay(svf(noise(rng, 0.9), 400, q=0.6), 3)
    return finish(mix(scaled(groan, 0.8), scaled(flash, 0.5), scaled(fall, 0.7), at=[0, 0.35, 0.9]), 0.85)


def boss1_victory(rng):
    # The fight is over: the boss track gives way to a bright rising chord.
    notes = [glide(f, f, 1.2, triangle) for f in (392.0, 493.9, 587.3, 784.0)]
    chord = mix(*[bell_shape(n, 0.05) for n in notes], at=[0, 0.12, 0.24, 0.36])
    return finish(mix(chord, scaled(decay(svf(noise(rng, 0.2), 5000, q=0.5), 8), 0.15)), 0.6)


EFFECTS = {
    "boss1_strike": boss1_strike,
    "boss1_volley": boss1_volley,
    "boss1_cast": boss1_cast,
    "boss1_ball_hit": boss1_ball_hit,
    "boss1_hurt": boss1_hurt,
    "boss1_death": boss1_death,
    "boss1_victory": boss1_victory,
}


def boss1_theme(rng):
    # 160 beats a minute, 16 bars of 4/4 in D minor: 24 s. The warden's forge: a pounding octave
    # bass, a hammering kick on every beat, stabbing chords and a low brass-like lead.
    eighth = 60 / 160 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("D5:2 -:1 D5:1 F5:2 E5:2 "
            "D5:2 C5:2 A4:4 "
            "A#4:2 -:1 A#4:1 D5:2 C5:2 "
            "A4:6 -:2 "
            "D5:2 -:1 D5:1 F5:2 G5:2 "
            "A5:2 G5:2 F5:2 E5:2 "
            "F5:2 E5:2 D5:2 C#5:2 "
            "D5:6 -:2 "
            "A5:2 -:1 A5:1 A#5:2 A5:2 "
            "G5:2 F5:2 E5:4 "
            "F5:2 -:1 F5:1 G5:2 F5:2 "
            "E5:2 D5:2 C#5:4 "
            "D5:2 F5:2 A5:2 D6:2 "
            "C6:2 A#5:2 A5:2 G5:2 "
            "F5:2 E5:2 C#5:2 E5:2 "
            "D5:6 -:2")
    assert melody(ring, eighth, tune, duty_square(0.5), 0.11, legato=0.85, decay=1.5) == 128
    roots = [26, 26, 34, 33, 26, 29, 34, 26, 29, 31, 34, 33, 26, 36, 33, 26]
    bass_steps(ring, eighth, roots, "0 0 12 0 0 12 0 12", triangle, 0.34)
    chords = [[62, 65, 69], [62, 65, 69], [58, 62, 65], [57, 61, 64], [62, 65, 69], [65, 69, 72],
              [58, 62, 65], [62, 65, 69], [65, 69, 72], [67, 70, 74], [58, 62, 65], [57, 61, 64],
              [62, 65, 69], [60, 64, 67], [57, 61, 64], [62, 65, 69]]
    broken_chords(ring, eighth, chords, [0, 1, 2, 1], duty_square(0.25), 0.03, step=0.5)
    drum_kit(ring, eighth, 16, {"kick": "x.x.x.x.", "snare": "..x...x.", "hat": "xxxxxxxx"}, rng)
    return ring.normalized()


MUSIC = {"boss1": boss1_theme}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write_all(os.path.join(root, "data", "audio", "sfx"), EFFECTS, SEED, 3)
    write_all(os.path.join(root, "data", "audio", "music"), MUSIC, f"{SEED}-music", 33, ", loops")


if __name__ == "__main__":
    main()
