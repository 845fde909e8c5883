#!/usr/bin/env python3
"""Synthesises the game's placeholder sound effects into data/audio/sfx/*.wav.

16-bit mono 22050 Hz, each under half a second. Standard library only, with a fixed seed, so the
files come out the same byte for byte on every run. Usage: tools/make_sounds.py [OUTPUT_DIR]
"""
import math
import os
import random
import struct
import sys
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


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "audio", "sfx")
    os.makedirs(folder, exist_ok=True)
    for name, make in EFFECTS.items():
        samples = make(random.Random(f"{SEED}-{name}"))
        assert len(samples) < RATE // 2, f"{name} is not under half a second"
        path = os.path.join(folder, name + ".wav")
        write_wav(path, samples)
        print(f"{path}: {len(samples) / RATE:.3f} s")


if __name__ == "__main__":
    main()
