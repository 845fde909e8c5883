#!/usr/bin/env python3
"""The sounds of the cave and ravine beasts, and the music of levels 6 and 8.

    python3 tools/make_sounds_beasts.py

Shares the synthesis kit of tools/make_sounds.py and make_sounds_level.py (16-bit mono 22050 Hz,
fixed seeds, standard library only): every effect is normalised to its peak and faded at its edges;
the bat's wing beat and the two tracks are rendered as rings, so they loop without a seam.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_sounds import RATE, SEED, Ring, duty_square, midi, triangle, write_all, write_music  # noqa: E402
from make_sounds_level import (bass_steps, bell_shape, broken_chords, decay, drum_kit, finish, finish_loop,  # noqa: E402
                               glide, melody, mix, noise, ring_filter, scaled, soft_lead, svf)


def goblin_slam(rng):
    # The club hits the ground: a low thump with a crackle of embers.
    thump = decay(glide(110, 45, 0.35, math.sin, curve=0.5), 10)
    crackle = decay(svf(noise(rng, 0.3), 1800, q=0.8), 14)
    return finish(mix(scaled(thump, 1.0), scaled(crackle, 0.5)), 0.7)


def goblin_throw(rng):
    # A cackle and a hurled ember: two quick rising yelps over a whoosh.
    yelp = mix(bell_shape(glide(520, 760, 0.08, triangle), 0.3), bell_shape(glide(560, 820, 0.08, triangle), 0.3),
               at=[0, 0.1])
    air = bell_shape(svf(noise(rng, 0.25), 900, q=1.4), 0.5)
    return finish(mix(scaled(yelp, 0.4), scaled(air, 0.6)), 0.55)


def golem_blow(rng):
    # Stone on stone: a deep hit and a rattle of gravel.
    hit = decay(glide(80, 40, 0.45, math.sin, curve=0.4), 7)
    gravel = decay(svf(noise(rng, 0.4), 700, q=0.6), 9)
    return finish(mix(scaled(hit, 1.0), scaled(gravel, 0.6)), 0.75)


def slime_shot(rng):
    # A wet spit: a bubbly glide down, band-passed noise on top.
    blob = decay(glide(700, 180, 0.22, lambda p: math.sin(p) + 0.4 * math.sin(3 * p)), 8)
    wet = decay(svf(noise(rng, 0.2), 1200, q=3.0), 12)
    return finish(mix(scaled(blob, 0.8), scaled(wet, 0.4)), 0.55)


def slime_step(rng):
    # One squelch of the slime's hop.
    squelch = bell_shape(svf(noise(rng, 0.12), lambda i: 400 + 1500 * i / (0.12 * RATE), q=4.0), 0.4)
    return finish(squelch, 0.35)


def slime_burst(rng):
    # The glob bursting: a pop and a splash.
    pop = decay(glide(900, 300, 0.06, math.sin), 30)
    splash = decay(svf(noise(rng, 0.3), 2200, q=0.9), 11)
    return finish(mix(scaled(pop, 0.7), scaled(splash, 0.6)), 0.6)


def bat_flap(rng):
    # Leathery wing beats, five a second, in a ring: it loops while the bat lives.
    length = 0.8
    count = int(length * RATE)
    air = noise(rng, length)
    beat = [air[i] * (0.5 - 0.5 * math.cos(2 * math.pi * 4 * i / count)) ** 3 for i in range(count)]
    return finish_loop(ring_filter(beat, 600, q=1.1), 0.25)


def bat_screech(rng):
    # A thin squeak as it hurts.
    return finish(bell_shape(glide(2400, 3100, 0.12, triangle), 0.2), 0.35)


def wraith_call(rng):
    # The wraith's summoning wail: a wavering falling moan with breath.
    length = 0.55
    count = int(length * RATE)
    moan = bell_shape(glide(520, 300, length, lambda p: math.sin(p + 0.8 * math.sin(p * 0.5))), 0.3)
    moan = [s * (0.8 + 0.2 * math.sin(2 * math.pi * 7 * i / RATE)) for i, s in enumerate(moan)]
    breath = bell_shape(svf(noise(rng, length), lambda i: 1200 - 600 * i / count, q=2.0), 0.4)
    return finish(mix(scaled(moan, 0.7), scaled(breath, 0.3)), 0.55)


def rhino_snort(rng):
    # A snort and a stamp as the runner charges.
    snort = bell_shape(svf(noise(rng, 0.2), 500, q=1.5), 0.2)
    stamp = decay(glide(90, 50, 0.2, math.sin), 16)
    return finish(mix(scaled(snort, 0.6), scaled(stamp, 0.8), at=[0, 0.12]), 0.6)


def beast_hurt(rng):
    # A grunt for any beast that takes a fireball.
    grunt = decay(glide(260, 170, 0.16, duty_square(0.4)), 10)
    return finish(mix(scaled(grunt, 0.6), scaled(decay(svf(noise(rng, 0.1), 900, q=1.0), 30), 0.4)), 0.5)


def beast_death(rng):
    # A falling howl into a dusty thud.
    howl = bell_shape(glide(420, 110, 0.5, lambda p: math.sin(p) + 0.3 * math.sin(2 * p)), 0.2)
    dust = decay(svf(noise(rng, 0.5), 500, q=0.7), 6)
    return finish(mix(scaled(howl, 0.7), scaled(dust, 0.5), at=[0, 0.3]), 0.6)


EFFECTS = {
    "goblin_slam": goblin_slam,
    "goblin_throw": goblin_throw,
    "golem_blow": golem_blow,
    "slime_shot": slime_shot,
    "slime_step": slime_step,
    "slime_burst": slime_burst,
    "bat_screech": bat_screech,
    "wraith_call": wraith_call,
    "rhino_snort": rhino_snort,
    "beast_hurt": beast_hurt,
    "beast_death": beast_death,
}
LOOPS = {"bat_flap": bat_flap}


def level6_theme(rng):
    # 120 beats a minute, 16 bars of 4/4 in A minor: 32 s. The caves: a slow dripping arpeggio, a
    # low drone of a bass and a sparse tune, soft drums with echoing hats.
    eighth = 60 / 120 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("E5:3 C5:1 A4:4 "
            "B4:2 C5:2 E5:2 D5:2 "
            "C5:3 B4:1 G4:4 "
            "A4:6 -:2 "
            "E5:3 F5:1 E5:2 C5:2 "
            "D5:3 E5:1 F5:2 A5:2 "
            "G5:3 E5:1 C5:2 D5:2 "
            "E5:6 -:2 "
            "A5:3 G5:1 E5:4 "
            "F5:2 E5:2 D5:2 C5:2 "
            "B4:3 C5:1 D5:2 G4:2 "
            "C5:6 -:2 "
            "E5:2 D5:2 C5:2 B4:2 "
            "A4:2 C5:2 F5:4 "
            "E5:2 D#5:2 E5:2 B4:2 "
            "A4:6 -:2")
    assert melody(ring, eighth, tune, soft_lead, 0.16, legato=0.9, decay=1.2) == 128
    roots = [33, 33, 31, 33, 29, 29, 31, 28, 33, 29, 31, 36, 33, 29, 28, 33]
    bass_steps(ring, eighth, roots, "0 . . 0 7 . 0 .", triangle, 0.3)
    chords = [[69, 72, 76], [69, 72, 76], [67, 71, 74], [69, 72, 76], [65, 69, 72], [65, 69, 74],
              [67, 72, 76], [64, 68, 71], [69, 72, 76], [65, 69, 72], [67, 71, 74], [60, 64, 67],
              [69, 72, 76], [65, 69, 72], [64, 68, 71], [69, 72, 76]]
    broken_chords(ring, eighth, [[n + 12 for n in c] for c in chords], [0, 2, 1, 2], duty_square(0.125), 0.03,
                  step=0.5)
    drum_kit(ring, eighth, 16, {"kick": "x.....x.", "snare": "....x...", "hat": "..x...x."}, rng, gain=0.6)
    return ring.normalized()


def level8_theme(rng):
    # 150 beats a minute, 16 bars of 4/4 in G minor: 25.6 s. The ravine: a driving bass in octaves,
    # a wide-leaping lead and a busy hat, brighter than the caves.
    eighth = 60 / 150 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("G5:1 A#5:1 D6:1 A#5:1 G5:2 D5:2 "
            "F5:2 D#5:1 D5:1 C5:4 "
            "D#5:1 G5:1 C6:1 G5:1 D#5:2 C5:2 "
            "D5:6 -:2 "
            "G5:1 A#5:1 D6:1 F6:1 D6:2 A#5:2 "
            "C6:2 A#5:1 A5:1 F5:4 "
            "D#5:2 F5:2 G5:2 A5:2 "
            "A#5:6 -:2 "
            "D6:2 C6:1 A#5:1 A5:2 F5:2 "
            "G5:2 F5:1 D#5:1 D5:4 "
            "C5:1 D#5:1 G5:1 C6:1 A#5:2 G5:2 "
            "A5:4 F#5:2 A5:2 "
            "G5:1 A#5:1 D6:1 A#5:1 G6:2 F6:2 "
            "D#6:2 D6:1 C6:1 A#5:2 A5:2 "
            "G5:2 D5:2 A#5:2 A5:2 "
            "G5:6 -:2")
    assert melody(ring, eighth, tune, duty_square(0.25), 0.12, legato=0.8, decay=2.2) == 128
    roots = [31, 29, 36, 38, 31, 29, 36, 34, 38, 31, 36, 38, 31, 39, 38, 31]
    bass_steps(ring, eighth, roots, "0 12 0 12 0 12 0 12", triangle, 0.3)
    chords = [[67, 70, 74], [65, 69, 72], [60, 63, 67], [62, 66, 69], [67, 70, 74], [65, 69, 72],
              [63, 67, 70], [70, 74, 77], [62, 66, 69], [67, 70, 74], [60, 63, 67], [62, 66, 69],
              [67, 70, 74], [63, 67, 70], [62, 66, 69], [67, 70, 74]]
    broken_chords(ring, eighth, chords, [0, 1, 2, 1], duty_square(0.125), 0.03, step=0.5)
    drum_kit(ring, eighth, 16, {"kick": "x..x..x.", "snare": "..x...x.", "hat": "xxxxxxxx"}, rng)
    melody(ring, eighth, tune, duty_square(0.125), 0.035, octave=-1, legato=0.5)
    return ring.normalized()


MUSIC = {"level6": level6_theme, "level8": level8_theme}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sfx = os.path.join(root, "data", "audio", "sfx")
    music = os.path.join(root, "data", "audio", "music")
    write_all(sfx, EFFECTS, SEED, 1)
    write_all(sfx, LOOPS, SEED, 1, ", loops")
    write_music(music, MUSIC, f"{SEED}-music", 33)


if __name__ == "__main__":
    main()
