#!/usr/bin/env python3
"""The sounds of the movement aids, spike heads and boxes, and the music of levels 4 and 5.

    python3 tools/make_sounds_aids.py

Shares the synthesis kit of tools/make_sounds.py and make_sounds_level.py (16-bit mono 22050 Hz,
fixed seeds, standard library only); tools/make_sounds.py runs this too. The fan's hum is a loop
rendered in a ring, so its last sample leads into its first.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_sounds import (RATE, SEED, Ring, duty_square, melody, midi, triangle, write_all,
                         write_music)  # noqa: E402
from make_sounds_level import (bass_steps, broken_chords, decay, drum_kit, finish, finish_loop, fm_bell,  # noqa: E402
                               glide, mix, noise, ring_filter, scaled, soft_lead, svf)

TAU = 2 * math.pi


# --- Effects --------------------------------------------------------------------------------------

def trampoline(rng):
    # A springy boing: a pitch that bounces up and settles, over a drum-skin thump.
    n = int(0.32 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 180 + 260 * math.exp(-t * 9) * (1 + 0.35 * math.sin(t * 70))
        phase += TAU * f / RATE
        out.append(math.sin(phase) * math.exp(-t * 7))
    thump = decay(glide(120, 60, 0.08), 30)
    return finish(mix(out, scaled(thump, 0.7)), 0.6, fade_in=0.001)


def portal(rng):
    # A rising shimmer through a swirling band of noise.
    length = 0.55
    air = svf(noise(rng, length), lambda i: 500 + 3500 * i / (length * RATE), q=4.0)
    n = int(length * RATE)
    tone, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (300 + 900 * t / length) / RATE
        tone.append(math.sin(phase) * math.sin(math.pi * t / length) * (0.6 + 0.4 * math.sin(t * 60)))
    return finish(mix(scaled(air, 0.8), scaled(tone, 0.5)), 0.5, fade_out=0.08)


def platform_crumble(rng):
    # Stone giving way: a rattle of small knocks thinning out.
    n = int(0.5 * RATE)
    out = [0.0] * n
    at = 0.0
    while at < 0.42:
        knock = decay(svf(noise(rng, 0.04), rng.uniform(500, 1400), q=3.0), 90)
        start = int(at * RATE)
        for k, s in enumerate(knock):
            if start + k < n:
                out[start + k] += s * (1 - at)
        at += rng.uniform(0.02, 0.07)
    return finish(out, 0.55)


def platform_return(rng):
    # The stones settling back: a soft low rumble and a chime.
    rumble = decay(svf(noise(rng, 0.25), 220, q=1.2, mode="low"), 10)
    return finish(mix(scaled(rumble, 0.9), scaled(fm_bell(midi(76), 0.3, fall=9), 0.25), at=[0, 0.05]), 0.45)


def liana_grab(rng):
    # Leaves rustling and the creak of the vine taking the weight.
    rustle = decay(svf(noise(rng, 0.18), 3000, q=1.0, mode="high"), 18)
    creak = decay(glide(320, 260, 0.16, shape=duty_square(0.3)), 14)
    return finish(mix(scaled(rustle, 0.7), scaled(svf(creak, 700, q=2.0), 0.6), at=[0, 0.03]), 0.5)


def spike_slam(rng):
    # A heavy stone block hitting a wall: a deep boom and grit.
    boom = decay(glide(90, 40, 0.3), 12)
    grit = decay(svf(noise(rng, 0.2), 900, q=0.8), 25)
    return finish(mix(scaled(boom, 1.0), scaled(grit, 0.6)), 0.75, fade_in=0.001)


def spike_hurt(rng):
    # Spikes biting: a metallic clank.
    clank = fm_bell(midi(62), 0.22, ratio=2.76, index=4.0, fall=16)
    thud = decay(glide(160, 80, 0.07), 45)
    return finish(mix(clank, scaled(thud, 0.7)), 0.6, fade_in=0.001)


def spike_drop(rng):
    # A chain let go: a rattle falling in pitch.
    chain = [s * (0.5 + 0.5 * math.sin(i / RATE * 180)) for i, s in enumerate(
        svf(noise(rng, 0.4), lambda i: 4000 - 3000 * i / (0.4 * RATE), q=3.0))]
    return finish(decay(chain, 4), 0.5)


def box_home(rng):
    # The box pulled back by magic: a short sweep up and a pop.
    sweep = decay(glide(400, 1200, 0.16, shape=triangle), 8)
    pop = decay(glide(900, 500, 0.05), 60)
    return finish(mix(scaled(sweep, 0.6), scaled(pop, 0.7), at=[0, 0.15]), 0.5)


def fan_loop(rng):
    # A fan's steady whoosh with its blades' flutter, one second round.
    ring = Ring(1.0)
    air = ring_filter(noise(rng, 1.0), 700, q=0.9)
    n = len(air)
    blades = [math.sin(TAU * 24 * i / n) for i in range(n)]  # 24 Hz: whole cycles in the ring
    ring.samples = [a * (0.75 + 0.25 * b) for a, b in zip(air, blades)]
    return finish_loop(ring.samples, 0.35)


EFFECTS = {
    "trampoline": trampoline,
    "portal": portal,
    "platform_crumble": platform_crumble,
    "platform_return": platform_return,
    "liana_grab": liana_grab,
    "spike_slam": spike_slam,
    "spike_hurt": spike_hurt,
    "spike_drop": spike_drop,
    "box_home": box_home,
}
LOOPS = {"fan_loop": fan_loop}


# --- Music ----------------------------------------------------------------------------------------

def level4_theme(rng):
    # 150 beats a minute, 16 bars of 4/4 in G major with a lydian C#: 25.6 s. Airy and bouncing,
    # for the wind and the springs: a skipping bass, bells up high.
    eighth = 60 / 150 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("G5:1 B5:1 D6:1 B5:1 C#6:2 D6:2 "
            "E6:2 D6:1 B5:1 A5:4 "
            "G5:1 A5:1 B5:1 D6:1 E6:2 F#6:2 "
            "G6:4 D6:4 "
            "E6:1 D6:1 C#6:1 B5:1 A5:2 B5:2 "
            "G5:2 E5:2 F#5:4 "
            "A5:1 B5:1 C#6:1 D6:1 E6:2 C#6:2 "
            "D6:6 -:2 "
            "B5:1 D6:1 G6:1 D6:1 B5:2 G5:2 "
            "A5:1 C#6:1 E6:1 C#6:1 A5:2 F#5:2 "
            "G5:2 B5:2 D6:2 G6:2 "
            "F#6:4 D6:4 "
            "E6:2 C#6:1 A5:1 B5:2 G5:2 "
            "A5:2 F#5:1 D5:1 E5:2 F#5:2 "
            "G5:1 B5:1 D6:1 G6:1 F#6:2 D6:2 "
            "G6:6 -:2")
    assert melody(ring, eighth, tune, lambda p: soft_lead(p), 0.13, legato=0.85, decay=2.0) == 128
    roots = [43, 43, 40, 42, 45, 40, 45, 38, 43, 45, 43, 38, 45, 38, 43, 43]
    bass_steps(ring, eighth, roots, "0 . 7 12 0 . 7 12", triangle, 0.26)
    chords = [[67, 71, 74], [67, 71, 74], [64, 67, 71], [62, 66, 69], [69, 73, 76], [64, 67, 71],
              [69, 73, 76], [62, 66, 69], [67, 71, 74], [69, 73, 76], [67, 71, 74], [62, 66, 69],
              [69, 73, 76], [62, 66, 69], [67, 71, 74], [67, 71, 74]]
    broken_chords(ring, eighth, [[n + 12 for n in c] for c in chords], [0, 1, 2, 1], duty_square(0.125), 0.028,
                  step=0.5)
    drum_kit(ring, eighth, 16, {"kick": "x...x.x.", "snare": "..x...x.", "hat": "x.xxx.xx"}, rng, gain=0.8)
    return ring.normalized()


def level5_theme(rng):
    # 132 beats a minute, 16 bars of 4/4 in E phrygian: 29.1 s. Heavy and patient, for the stone
    # blocks: a stomping bass on the beat, a lead that creeps by half steps, a snare like a slam.
    eighth = 60 / 132 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("E5:2 F5:2 E5:1 D5:1 E5:2 "
            "G5:2 F5:1 E5:1 B4:4 "
            "E5:2 F5:2 G5:1 A5:1 B5:2 "
            "C6:2 B5:1 A5:1 G5:2 F5:2 "
            "E5:1 E5:1 G5:1 E5:1 B5:2 A5:2 "
            "G5:2 F5:1 D5:1 E5:4 "
            "C5:2 E5:2 G5:2 C6:2 "
            "B5:6 -:2 "
            "E6:2 D6:1 C6:1 B5:2 A5:2 "
            "G5:1 A5:1 B5:1 C6:1 B5:2 F5:2 "
            "A5:2 G5:1 F5:1 E5:2 D5:2 "
            "E5:4 B4:4 "
            "F5:2 G5:1 A5:1 B5:2 C6:2 "
            "D6:2 C6:1 B5:1 A5:2 F5:2 "
            "G5:1 F5:1 E5:1 D5:1 F5:2 D5:2 "
            "E5:6 -:2")
    assert melody(ring, eighth, tune, duty_square(0.5), 0.1, legato=0.75, decay=2.8) == 128
    roots = [28, 28, 29, 28, 28, 29, 36, 35, 28, 31, 33, 28, 29, 26, 29, 28]
    bass_steps(ring, eighth, roots, "0 0 12 0 0 0 12 1", triangle, 0.34)
    bass_steps(ring, eighth, roots, "0 . . . 0 . . .", duty_square(0.5), 0.05)
    chords = [[64, 67, 71], [64, 67, 71], [65, 69, 72], [64, 67, 71], [64, 67, 71], [65, 69, 72],
              [60, 64, 67], [59, 62, 66], [64, 67, 71], [67, 71, 74], [69, 72, 76], [64, 67, 71],
              [65, 69, 72], [62, 65, 69], [65, 69, 72], [64, 67, 71]]
    broken_chords(ring, eighth, chords, [0, 2, 1, 2], duty_square(0.25), 0.03, step=1.0)
    drum_kit(ring, eighth, 16, {"kick": "x...x...", "snare": "....x...", "hat": "x.x.x.x."}, rng, gain=1.1)
    return ring.normalized()


MUSIC = {"level4": level4_theme, "level5": level5_theme}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "data", "audio", "sfx")
    music_folder = os.path.join(root, "data", "audio", "music")
    write_all(folder, EFFECTS, SEED, 0.6)
    write_all(folder, LOOPS, SEED, 3, ", loops")
    write_music(music_folder, MUSIC, f"{SEED}-music", 30)


if __name__ == "__main__":
    main()
