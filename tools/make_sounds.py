#!/usr/bin/env python3
"""Synthesises the game's sound effects into data/audio/sfx/*.wav and its looping chiptune tracks
into data/audio/music/*.ogg (Ogg Vorbis through oggenc, from tools/packages.txt); the later levels' sounds and tracks come from make_sounds_level.py,
which shares this file's kit.

16-bit mono 22050 Hz (the music encoded from that). The quick effects are each under half a second; the longer ones (a death, the
game-over sting) under three. Standard library only, with fixed seeds, so the files come out the
same byte for byte on every run. Usage: tools/make_sounds.py [SFX_DIR [MUSIC_DIR]]
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
SEED = 20240611


def envelope(t, length, attack=0.005):
    """A quick fade in and an exponential-ish fade out, so no effect clicks at its ends."""
    if t < attack:
        return t / attack
    return max(0.0, 1.0 - (t - attack) / (length - attack)) ** 2


def render(length, voice):
    """Samples of `voice(t, i)` over `length` seconds, shaped by the envelope."""
    count = int(length * RATE)
    return [voice(i / RATE, i) * envelope(i / RATE, length) for i in range(count)]


def sweep(f0, f1, length, shape=math.sin):
    """A tone gliding from f0 to f1 Hz; the phase is integrated so the glide is smooth."""
    phase = 0.0
    out = []
    for i in range(int(length * RATE)):
        f = f0 + (f1 - f0) * i / (length * RATE)
        phase += 2 * math.pi * f / RATE
        out.append(shape(phase))
    return out


def square(phase):
    return 1.0 if math.sin(phase) >= 0 else -1.0


def noise_source(rng):
    return lambda t, i: rng.uniform(-1.0, 1.0)


def lowpass(samples, amount):
    """One-pole low-pass: amount 0..1, higher is duller."""
    out, last = [], 0.0
    for s in samples:
        last = last * amount + s * (1 - amount)
        out.append(last)
    return out


def jump(rng):
    length = 0.22
    tone = sweep(220, 660, length, square)
    return [0.35 * s * envelope(i / RATE, length) for i, s in enumerate(tone)]


def footstep(rng):
    length = 0.09
    thud = lowpass(render(length, noise_source(rng)), 0.85)
    return [1.8 * s for s in thud]


def fireball(rng):
    length = 0.38
    roar = lowpass(render(length, noise_source(rng)), 0.6)
    tone = sweep(520, 140, length)
    return [0.55 * r + 0.3 * t * envelope(i / RATE, length) for i, (r, t) in enumerate(zip(roar, tone))]


def hit(rng):
    length = 0.16
    crack = render(length, noise_source(rng))
    tone = sweep(180, 60, length)
    return [0.45 * c * math.exp(-30 * i / RATE) + 0.5 * t * envelope(i / RATE, length)
            for i, (c, t) in enumerate(zip(crack, tone))]


def pickup(rng):
    # Two rising notes, a fourth apart (B5, E6).
    half = 0.08
    first = render(half, lambda t, i: math.sin(2 * math.pi * 988 * t))
    second = render(half * 2, lambda t, i: math.sin(2 * math.pi * 1319 * t))
    return [0.4 * s for s in first + second]


def button_click(rng):
    length = 0.04
    return render(length, lambda t, i: 0.5 * math.sin(2 * math.pi * 1800 * t) * math.exp(-90 * t))


EFFECTS = {
    "jump": jump,
    "footstep": footstep,
    "fireball": fireball,
    "hit": hit,
    "pickup": pickup,
    "button_click": button_click,
}


def blip(freq, length, shape=square, decay=0.0):
    """One note of `shape` at `freq` Hz with the usual envelope and an optional extra decay."""
    return render(length, lambda t, i: shape(2 * math.pi * freq * t) * math.exp(-decay * t))


def notes(sequence, gap=0.0, shape=square):
    """Notes one after another: [(freq, length), ...]."""
    out = []
    for freq, length in sequence:
        out += blip(freq, length, shape) if freq else [0.0] * int(length * RATE)
        out += [0.0] * int(gap * RATE)
    return out


def overlay(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def hurt(rng):
    length = 0.26
    tone = sweep(600, 150, length, square)
    crunch = render(0.08, noise_source(rng))
    return overlay([0.3 * s * envelope(i / RATE, length) for i, s in enumerate(tone)], [0.35 * c for c in crunch])


def death(rng):
    # A falling minor arpeggio (E5 C5 A4 F4) over a low rumble that dies away.
    fall = notes([(659, 0.14), (523, 0.14), (440, 0.14), (349, 0.5)], shape=square)
    rumble = lowpass(render(1.2, noise_source(rng)), 0.93)
    return overlay([0.22 * s for s in fall], [2.2 * r for r in rumble])


def checkpoint(rng):
    # The brazier catches: a quick rising C major arpeggio over a breath of fire.
    sparkle = notes([(523, 0.07), (659, 0.07), (784, 0.07), (1047, 0.35)], shape=lambda p: math.sin(p) * 0.6 +
                    0.4 * square(p))
    whoosh = lowpass(render(0.6, noise_source(rng)), 0.75)
    return overlay([0.25 * s for s in sparkle], [0.5 * w for w in whoosh])


def balloon_burst(rng):
    length = 0.18
    pop = render(length, noise_source(rng))
    squeak = sweep(1600, 900, 0.05)
    return overlay([0.7 * p * math.exp(-40 * i / RATE) for i, p in enumerate(pop)],
                   [0.2 * s * envelope(i / RATE, 0.05) for i, s in enumerate(squeak)])


def game_over(rng):
    # A slow fall from A4 to E4 with a dark fifth underneath; the last note rings.
    lead = notes([(440, 0.32), (392, 0.32), (349, 0.32), (330, 1.1)], gap=0.02,
                 shape=lambda p: 0.6 * square(p) + 0.4 * math.sin(p))
    low = notes([(110, 0.66), (98, 0.66), (82.4, 1.1)], shape=lambda p: 2 / math.pi * math.asin(math.sin(p)))
    return overlay([0.2 * s for s in lead], [0.35 * s for s in low])


def button_hover(rng):
    length = 0.05
    return render(length, lambda t, i: 0.3 * square(2 * math.pi * 1320 * t) * math.exp(-60 * t))


def explosion(rng):
    length = 0.7
    boom = render(length, noise_source(rng))
    out, last = [], 0.0
    for i, s in enumerate(boom):
        amount = 0.7 + 0.28 * i / len(boom)  # the boom darkens as it fades
        last = last * amount + s * (1 - amount)
        out.append(last)
    thump = sweep(120, 40, 0.3)
    mixed = overlay([1.6 * s for s in out], [0.45 * s * envelope(i / RATE, 0.3) for i, s in enumerate(thump)])
    top = max(abs(s) for s in mixed)
    return [0.9 * s / top for s in mixed]


# Longer than the quick effects above, so kept apart from their half-second rule.
MORE_EFFECTS = {
    "hurt": hurt,
    "death": death,
    "checkpoint": checkpoint,
    "balloon_burst": balloon_burst,
    "game_over": game_over,
    "button_hover": button_hover,
    "explosion": explosion,
}


# --- Music ----------------------------------------------------------------------------------------
# A track is voices of notes on a grid of eighth notes, rendered into a ring of exactly the track's
# length, so a note's tail that runs past the end lands at the start and the loop has no seam.

def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


NOTE = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def pitch(name):
    """'F#5' -> MIDI number."""
    return NOTE[name[:-1]] + 12 * (int(name[-1]) + 1)


def duty_square(duty):
    return lambda phase: 1.0 if (phase / (2 * math.pi)) % 1.0 < duty else -1.0


def triangle(phase):
    f = (phase / (2 * math.pi)) % 1.0
    return 4 * abs(f - 0.5) - 1


class Ring:
    def __init__(self, seconds):
        self.size = int(round(seconds * RATE))
        self.samples = [0.0] * self.size

    def note(self, start, length, freq, shape, volume, attack=0.004, release=0.05, decay=0.0):
        """Adds a note from `start` seconds for `length` seconds (plus its release tail)."""
        first = int(round(start * RATE))
        held = int(length * RATE)
        tail = int(release * RATE)
        step = 2 * math.pi * freq / RATE
        for i in range(held + tail):
            t = i / RATE
            env = min(1.0, t / attack) if t < attack else 1.0
            if decay:
                env *= max(0.35, math.exp(-decay * t))
            if i >= held:
                env *= 1.0 - (i - held) / tail
            self.samples[(first + i) % self.size] += volume * env * shape(i * step)

    def add(self, start, samples, volume):
        first = int(round(start * RATE))
        for i, s in enumerate(samples):
            self.samples[(first + i) % self.size] += volume * s

    def normalized(self, peak=0.85):
        top = max(abs(s) for s in self.samples) or 1.0
        return [s * peak / top for s in self.samples]


def melody(ring, eighth, phrase, shape, volume, octave=0, legato=0.9, decay=0.0):
    """phrase: 'E5:2 A4:1 -:2 ...' in eighths; '-' is a rest."""
    at = 0
    for token in phrase.split():
        name, count = token.split(":")
        count = float(count)
        if name != "-":
            ring.note(at * eighth, count * eighth * legato, midi(pitch(name) + 12 * octave), shape, volume,
                      decay=decay)
        at += count
    return at


def kick():
    length = 0.14
    tone = sweep(150, 45, length)
    return [s * math.exp(-18 * i / RATE) for i, s in enumerate(tone)]


def snare(rng):
    length = 0.14
    body = lowpass([rng.uniform(-1, 1) for _ in range(int(length * RATE))], 0.35)
    tone = sweep(220, 160, length)
    return [(0.8 * b + 0.3 * t) * math.exp(-22 * i / RATE) for i, (b, t) in enumerate(zip(body, tone))]


def hat(rng):
    length = 0.035
    raw = [rng.uniform(-1, 1) for _ in range(int(length * RATE))]
    dull = lowpass(raw, 0.5)
    return [(r - d) * math.exp(-90 * i / RATE) for i, (r, d) in enumerate(zip(raw, dull))]


def drums(ring, eighth, bars, pattern, rng):
    """pattern: one string per instrument over a bar of eighths, 'x' hits, '.' rests."""
    sounds = {"kick": (kick(), 0.55), "snare": (snare(rng), 0.32), "hat": (hat(rng), 0.16)}
    for bar in range(bars):
        for name, steps in pattern.items():
            wave_, volume = sounds[name]
            for k, step in enumerate(steps):
                if step == "x":
                    ring.add((bar * len(steps) + k) * eighth, wave_, volume)


def bass_line(ring, eighth, roots, figure, shape, volume):
    """roots: a MIDI root per bar; figure: offsets in semitones per eighth ('.' rests)."""
    for bar, root in enumerate(roots):
        for k, step in enumerate(figure):
            if step != ".":
                ring.note((bar * len(figure) + k) * eighth, eighth * 0.8, midi(root + int(step)), shape, volume)


def arpeggio(ring, eighth, chords, shape, volume):
    """Sixteenth notes up and down each bar's chord, quietly, under the tune."""
    sixteenth = eighth / 2
    for bar, chord in enumerate(chords):
        order = chord + chord[-2:0:-1]
        for k in range(16):
            ring.note((bar * 16 + k) * sixteenth, sixteenth * 0.7, midi(order[k % len(order)]), shape, volume,
                      release=0.02)


def menu_theme(rng):
    # 120 beats a minute, 8 bars of 4/4 in A minor: 16 s.
    eighth = 0.25
    ring = Ring(8 * 8 * eighth)
    tune = ("E5:2 A4:1 C5:1 E5:2 D5:1 C5:1 "
            "C5:3 A4:1 F4:2 A4:2 "
            "G4:1 C5:1 E5:1 G5:1 E5:2 D5:2 "
            "D5:6 -:2 "
            "E5:2 A5:2 G5:1 E5:1 C5:2 "
            "D5:2 C5:1 A4:1 C5:4 "
            "B4:1 D5:1 G5:2 F5:1 E5:1 D5:2 "
            "E5:4 G#4:2 B4:2")
    assert melody(ring, eighth, tune, duty_square(0.25), 0.16, decay=1.5) == 64
    bass_line(ring, eighth, [45, 41, 48, 43, 45, 41, 43, 40], "0.7.12.7.", triangle, 0.3)
    chords = [[69, 72, 76], [65, 69, 72], [67, 72, 76], [67, 71, 74],
              [69, 72, 76], [65, 69, 72], [67, 71, 74], [64, 68, 71]]
    arpeggio(ring, eighth, chords, duty_square(0.125), 0.045)
    drums(ring, eighth, 8, {"kick": "x...x...", "hat": "..x...x."}, rng)
    return ring.normalized()


def level_theme(rng):
    # 160 beats a minute, 16 bars of 4/4 in E minor: 24 s.
    eighth = 60 / 160 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("E5:1 E5:1 G5:1 E5:1 B5:2 A5:1 G5:1 "
            "E5:2 C5:1 E5:1 G5:3 -:1 "
            "F#5:1 F#5:1 A5:1 F#5:1 D5:2 E5:1 F#5:1 "
            "G5:2 F#5:1 E5:1 B4:4 "
            "E5:1 E5:1 G5:1 E5:1 B5:2 C6:1 B5:1 "
            "A5:2 G5:1 E5:1 C5:2 E5:2 "
            "D5:1 F#5:1 A5:1 D6:1 C6:2 A5:2 "
            "B5:4 D#5:2 F#5:2 "
            "G5:3 E5:1 C5:2 E5:2 "
            "F#5:3 D5:1 A4:2 D5:2 "
            "E5:1 G5:1 B5:1 E6:1 D6:1 B5:1 G5:2 "
            "B5:6 -:2 "
            "C6:2 B5:1 A5:1 G5:2 E5:2 "
            "D6:2 C6:1 A5:1 F#5:2 D5:2 "
            "D#5:1 F#5:1 B5:1 F#5:1 D#6:2 B5:2 "
            "B5:2 A5:1 F#5:1 D#5:2 B4:2")
    assert melody(ring, eighth, tune, duty_square(0.5), 0.12, legato=0.85, decay=2.0) == 128
    roots = [40, 36, 38, 40, 40, 36, 38, 35, 36, 38, 40, 40, 36, 38, 35, 35]
    bass_line(ring, eighth, roots, "0012007.", triangle, 0.34)
    drums(ring, eighth, 16, {"kick": "x...x.x.", "snare": "..x...x.", "hat": "xxxxxxxx"}, rng)
    # A quiet echo of the tune an octave down on a thin square fills out the middle.
    melody(ring, eighth, tune, duty_square(0.125), 0.035, octave=-1, legato=0.5)
    return ring.normalized()


MUSIC = {
    "menu": menu_theme,
    "level": level_theme,
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def write_all(folder, effects, seed, limit, note=""):
    """Writes each effect as folder/<name>.wav; `limit` is the longest it may be, in seconds."""
    for name, make in effects.items():
        samples = make(random.Random(f"{seed}-{name}"))
        assert len(samples) < RATE * limit, f"{name} is not under {limit} s"
        path = os.path.join(folder, name + ".wav")
        write_wav(path, samples)
        print(f"{path}: {len(samples) / RATE:.3f} s{note}")


# Music ships as Ogg Vorbis, a tenth of the WAV's size. oggenc gives the same bytes on every run
# for the same samples, quality and stream serial, so the files can be checked against this script.
OGG_QUALITY = 3
OGG_SERIAL = 20240611


def write_music(folder, tracks, seed, limit, note=", loops"):
    """Writes each track as folder/<name>.ogg; `limit` is the longest it may be, in seconds."""
    for name, make in tracks.items():
        samples = make(random.Random(f"{seed}-{name}"))
        assert len(samples) < RATE * limit, f"{name} is not under {limit} s"
        path = os.path.join(folder, name + ".ogg")
        with tempfile.TemporaryDirectory() as scratch:
            wav = os.path.join(scratch, name + ".wav")
            write_wav(wav, samples)
            subprocess.run(["oggenc", "--quiet", "--quality", str(OGG_QUALITY), "--serial", str(OGG_SERIAL),
                            "--output", path, wav], check=True)
        print(f"{path}: {len(samples) / RATE:.3f} s{note}")


def main():
    import make_sounds_level as later  # imported here: it imports this file's kit in turn

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "audio", "sfx")
    music_folder = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "data", "audio", "music")
    os.makedirs(folder, exist_ok=True)
    os.makedirs(music_folder, exist_ok=True)
    write_all(folder, EFFECTS, SEED, 0.5)
    write_all(folder, MORE_EFFECTS, SEED, 3)
    write_music(music_folder, MUSIC, f"{SEED}-music", 25)
    write_all(folder, later.EFFECTS, SEED, 0.6)
    write_all(folder, later.LONG_EFFECTS, SEED, 3)
    write_all(folder, later.LOOPS, SEED, 3, ", loops")
    write_music(music_folder, later.MUSIC, f"{SEED}-music", 25)
    import make_sounds_aids  # the movement aids, spike heads and boxes; levels 4 and 5's music
    make_sounds_aids.main()


if __name__ == "__main__":
    main()
