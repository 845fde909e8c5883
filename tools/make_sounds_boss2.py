#!/usr/bin/env python3
"""The sounds of the second boss's fight, and its boss track.

    python3 tools/make_sounds_boss2.py

Shares the synthesis kit of tools/make_sounds.py and make_sounds_level.py (16-bit mono 22050 Hz,
fixed seeds, standard library only). The beam's hum and the track are rendered as rings, so they
loop without a seam; the victory sting plays once, after the track has faded out at the boss's death.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_sounds import SEED, Ring, duty_square, triangle, write_all, write_music  # noqa: E402
from make_sounds_level import (bass_steps, bell_shape, broken_chords, decay, drum_kit, finish, finish_loop,  # noqa: E402
                               fm_bell, glide, melody, mix, noise, scaled, soft_lead, svf)


def boss2_throw(rng):
    # A shard flung: a glassy chime over a rising whoosh.
    chime = fm_bell(1320, 0.35, ratio=2.76, index=1.8, fall=9)
    air = bell_shape(svf(noise(rng, 0.3), lambda i: 600 + i * 0.25, q=1.6), 0.4)
    return finish(mix(scaled(chime, 0.5), scaled(air, 0.6)), 0.6)


def boss2_homing(rng):
    # A seeking dart: a quick descending zip with a shimmer.
    zip_ = decay(glide(1800, 500, 0.18, triangle), 9)
    shimmer = decay(svf(noise(rng, 0.2), 4000, q=3.0), 14)
    return finish(mix(scaled(zip_, 0.6), scaled(shimmer, 0.3)), 0.5)


def boss2_countdown(rng):
    # One tick of the laser's countdown: a high bell that rings the alarm.
    tick = fm_bell(1760, 0.4, ratio=1.5, index=2.2, fall=8)
    return finish(mix(scaled(tick, 0.7), scaled(decay(svf(noise(rng, 0.05), 3000, q=2), 40), 0.2)), 0.6)


def boss2_beam_hum(rng):
    # The beam burning: two detuned saws and a crackle, as a loop.
    ring = Ring(1.0)
    ring.add(0, [0.25 * (math.sin(2 * math.pi * 110 * i / 22050) + 0.6 * math.sin(2 * math.pi * 221 * i / 22050)
                         + 0.3 * math.sin(2 * math.pi * 443 * i / 22050)) for i in range(22050)], 1.0)
    ring.add(0, svf(noise(rng, 1.0), 2500, q=1.2), 0.15)
    return finish_loop(ring.normalized(), 0.45)


def boss2_teleport(rng):
    # Gone in a gust of rime: a swept noise up, then a soft glassy pop.
    sweep = bell_shape(svf(noise(rng, 0.4), lambda i: 300 + i * 0.5, q=2.5), 0.6)
    pop = fm_bell(990, 0.25, ratio=3.1, index=1.2, fall=14)
    return finish(mix(scaled(sweep, 0.6), scaled(pop, 0.5), at=[0, 0.25]), 0.55)


def boss2_orb_hit(rng):
    # An orb of the ring striking: a cold crack.
    crack = decay(svf(noise(rng, 0.2), 3200, q=0.9), 18)
    tone = decay(glide(900, 600, 0.15, math.sin), 12)
    return finish(mix(scaled(crack, 0.7), scaled(tone, 0.4)), 0.55)


def boss2_hurt(rng):
    # The oracle hit: a glassy, wavering cry.
    cry = bell_shape(glide(660, 440, 0.3, lambda p: math.sin(p) + 0.4 * math.sin(2.01 * p)), 0.2)
    ring = fm_bell(1480, 0.3, ratio=2.4, index=1.0, fall=10)
    return finish(mix(scaled(cry, 0.6), scaled(ring, 0.3)), 0.55)


def boss2_death(rng):
    # It shatters: a long falling cry, a burst of breaking glass, and a low boom under both.
    cry = bell_shape(glide(880, 120, 1.4, lambda p: math.sin(p) + 0.3 * math.sin(3 * p)), 0.15)
    glass = decay(svf(noise(rng, 1.2), 5000, q=0.7), 3.5)
    boom = decay(glide(70, 35, 1.5, math.sin, curve=0.5), 2.5)
    chimes = mix(*[fm_bell(f, 0.9, ratio=2.76, index=1.4, fall=4) for f in (1568, 1865, 2349, 2793)],
                 at=[0.5, 0.62, 0.74, 0.86])
    return finish(mix(scaled(cry, 0.5), scaled(glass, 0.5), scaled(boom, 0.8), scaled(chimes, 0.35),
                      at=[0, 0.45, 0.45, 0]), 0.8)


def boss2_victory(rng):
    # The fight won: a rising arpeggio of bells.
    notes = [523.25, 659.25, 783.99, 1046.5, 1318.5]
    return finish(mix(*[fm_bell(f, 1.2, ratio=2.0, index=1.0, fall=3) for f in notes],
                      at=[0.0, 0.12, 0.24, 0.36, 0.48]), 0.7)


EFFECTS = {
    "boss2_throw": boss2_throw,
    "boss2_homing": boss2_homing,
    "boss2_countdown": boss2_countdown,
    "boss2_teleport": boss2_teleport,
    "boss2_orb_hit": boss2_orb_hit,
    "boss2_hurt": boss2_hurt,
    "boss2_death": boss2_death,
    "boss2_victory": boss2_victory,
}
LOOPS = {"boss2_beam": boss2_beam_hum}


def boss2_theme(rng):
    # 160 beats a minute, 16 bars of 4/4 in D minor: 24 s. The oracle's hall: a pounding bass in
    # octaves, stabbing minor chords, a tense lead that climbs by semitones and a full kit.
    eighth = 60 / 160 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("D5:2 F5:2 A5:2 G#5:2 "
            "A5:3 F5:1 D5:4 "
            "C5:2 D5:2 E5:2 F5:2 "
            "E5:6 -:2 "
            "D5:2 F5:2 A5:2 C6:2 "
            "A#5:3 A5:1 G5:4 "
            "F5:2 G5:2 A5:2 A#5:2 "
            "A5:6 -:2 "
            "D6:2 C6:2 A#5:2 A5:2 "
            "G5:2 A5:2 A#5:4 "
            "C6:2 A#5:2 A5:2 G5:2 "
            "F5:4 E5:4 "
            "D5:1 E5:1 F5:1 G5:1 A5:2 D6:2 "
            "C#6:3 A5:1 E5:4 "
            "F5:2 E5:2 D5:2 C#5:2 "
            "D5:6 -:2")
    assert melody(ring, eighth, tune, duty_square(0.25), 0.12, legato=0.75, decay=2.5) == 128
    roots = [38, 38, 36, 33, 38, 34, 36, 33, 34, 31, 36, 33, 38, 33, 34, 38]
    bass_steps(ring, eighth, roots, "0 0 12 0 0 12 0 12", triangle, 0.32)
    chords = [[62, 65, 69], [62, 65, 69], [60, 64, 67], [57, 61, 64], [62, 65, 69], [58, 62, 65],
              [60, 64, 67], [57, 61, 64], [58, 62, 65], [55, 58, 62], [60, 64, 67], [57, 61, 64],
              [62, 65, 69], [57, 61, 64], [58, 62, 65], [62, 65, 69]]
    broken_chords(ring, eighth, chords, [0, 2, 1, 2], duty_square(0.125), 0.035, step=0.5)
    drum_kit(ring, eighth, 16, {"kick": "x..x.xx.", "snare": "....x..x", "hat": "xxxxxxxx"}, rng)
    melody(ring, eighth, tune, soft_lead, 0.04, octave=-1, legato=0.6)
    return ring.normalized()


MUSIC = {"boss2": boss2_theme}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sfx = os.path.join(root, "data", "audio", "sfx")
    music = os.path.join(root, "data", "audio", "music")
    write_all(sfx, EFFECTS, f"{SEED}-boss2", 3)
    write_all(sfx, LOOPS, f"{SEED}-boss2", 2, ", loops")
    write_music(music, MUSIC, f"{SEED}-boss2-music", 33)


if __name__ == "__main__":
    main()
