"""The sounds of the later levels: foes, traps, doors and keys, the jeweler, coins and chests, the
end-of-level fanfare, and three more tracks (the level map, levels 2 and 3).

Called by tools/make_sounds.py, whose synthesis kit it shares: 16-bit mono 22050 Hz, fixed seeds,
standard library only. Each effect is normalised to its own peak and faded in and out over a few
milliseconds so it never clicks; the three loops (saw, lava, laser) are rendered in a ring like the
music, so their last sample leads straight into their first.
"""
import math

from make_sounds import (RATE, Ring, duty_square, hat, kick, melody, midi, notes, pitch, snare, square,
                         triangle)

TAU = 2 * math.pi


# --- Kit ------------------------------------------------------------------------------------------

def finish(samples, peak, fade_in=0.003, fade_out=0.015):
    """Scales to `peak` and fades both edges, so the effect starts and ends on silence."""
    top = max(abs(s) for s in samples) or 1.0
    count = len(samples)
    head, tail = int(fade_in * RATE), int(fade_out * RATE)
    out = []
    for i, s in enumerate(samples):
        gain = min(1.0, i / head if head else 1.0, (count - 1 - i) / tail if tail else 1.0)
        out.append(s * peak / top * gain)
    return out


def finish_loop(samples, peak):
    """Scales a ring to `peak` and turns it so it starts at its quietest, smoothest point: the loop
    stays seamless and the first play starts without a click."""
    top = max(abs(s) for s in samples) or 1.0
    count = len(samples)
    start = min(range(count), key=lambda i: abs(samples[i]) + abs(samples[(i + 1) % count] - samples[i]))
    return [samples[(start + i) % count] * peak / top for i in range(count)]


def svf(samples, cutoff, q=0.7, mode="band"):
    """A state-variable filter (stable at any cutoff). `cutoff` is Hz or a function of the sample
    index, for sweeps; mode 'low', 'band' or 'high'."""
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = []
    fixed = not callable(cutoff)
    g = math.tan(math.pi * min(cutoff, RATE * 0.45) / RATE) if fixed else 0.0
    for i, v0 in enumerate(samples):
        if not fixed:
            g = math.tan(math.pi * min(cutoff(i), RATE * 0.45) / RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        v3 = v0 - ic2
        v1 = a1 * ic1 + g * a1 * v3
        v2 = ic2 + g * v1
        ic1, ic2 = 2 * v1 - ic1, 2 * v2 - ic2
        out.append(v1 if mode == "band" else v2 if mode == "low" else v0 - k * v1 - v2)
    return out


def ring_filter(samples, *args, **kwargs):
    """`svf` around a ring: a first lap settles the filter into the loop's steady state, so the
    second lap (the one kept) ends exactly where it begins."""
    twice = svf(samples + samples, *args, **kwargs)
    return twice[len(samples):]


def noise(rng, length):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(length * RATE))]


def glide(f0, f1, length, shape=math.sin, curve=1.0):
    """A tone from f0 to f1 Hz; curve > 1 lingers near f0 before the glide."""
    count = int(length * RATE)
    phase, out = 0.0, []
    for i in range(count):
        phase += TAU * (f0 + (f1 - f0) * (i / count) ** curve) / RATE
        out.append(shape(phase))
    return out


def decay(samples, rate, delay=0.0):
    """Multiplies by exp(-rate * t) after `delay` seconds."""
    return [s * math.exp(-rate * max(0.0, i / RATE - delay)) for i, s in enumerate(samples)]


def bell_shape(samples, peak_at):
    """A swell to the peak at `peak_at` (0..1 of the length) and a fall: the shape of a whoosh."""
    count = len(samples)
    out = []
    for i, s in enumerate(samples):
        x = i / count
        rise = x / peak_at if x < peak_at else (1 - x) / (1 - peak_at)
        out.append(s * math.sin(math.pi / 2 * rise) ** 2)
    return out


def mix(*tracks, at=None):
    """Sums tracks; `at` gives each one's start in seconds (default all at 0)."""
    starts = [int(a * RATE) for a in (at or [0.0] * len(tracks))]
    out = [0.0] * max(s + len(t) for s, t in zip(starts, tracks))
    for start, track in zip(starts, tracks):
        for i, v in enumerate(track):
            out[start + i] += v
    return out


def scaled(samples, gain):
    return [s * gain for s in samples]


def fm_bell(freq, length, ratio=3.5, index=2.5, fall=6.0):
    """A struck bell: a sine whose phase is wobbled by a faster sine that dies away quicker."""
    return [math.sin(TAU * freq * t + index * math.exp(-fall * 1.5 * t) * math.sin(TAU * freq * ratio * t))
            * math.exp(-fall * t) for t in (i / RATE for i in range(int(length * RATE)))]


def pluck(rng, freq, length, damping=0.996):
    """A plucked string: a burst of noise around a delay line, averaged each pass."""
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    out = []
    for i in range(int(length * RATE)):
        k = i % period
        value = line[k]
        line[k] = damping * 0.5 * (value + line[(k + 1) % period])
        out.append(value)
    return out


def saw_wave(phase):
    return (phase / TAU) % 1.0 * 2 - 1


# --- Foes -----------------------------------------------------------------------------------------

def melee_swing(rng):
    # A sword cutting the air: noise through a band that sweeps up and back as the blade passes.
    length = 0.26
    count = int(length * RATE)
    air = svf(noise(rng, length), lambda i: 500 + 2200 * math.sin(math.pi * i / count) ** 2, q=1.6)
    return finish(bell_shape(air, 0.45), 0.6)


def enemy_shot(rng):
    # The archer's bolt: a thin falling zap with a pinch of noise at the release.
    length = 0.2
    zap = decay(glide(1300, 260, length, duty_square(0.3), curve=0.6), 9)
    snap = decay(svf(noise(rng, 0.03), 2500, q=1.0), 80)
    return finish(mix(scaled(zap, 0.5), scaled(snap, 0.9)), 0.5)


def throw(rng):
    # A bomb lobbed underarm: a low whoosh and a small rising "hup".
    length = 0.24
    count = int(length * RATE)
    air = bell_shape(svf(noise(rng, length), lambda i: 300 + 900 * i / count, q=1.2), 0.35)
    hup = bell_shape(glide(260, 420, 0.12, triangle), 0.3)
    return finish(mix(air, scaled(hup, 0.35)), 0.55)


def arrow_shot(rng):
    # A trap's bowstring: a short low twang, then the hiss of the arrow leaving.
    twang = decay(pluck(rng, 196, 0.3, damping=0.99), 11)
    hiss = bell_shape(svf(noise(rng, 0.16), 3200, q=0.8, mode="high"), 0.15)
    return finish(mix(scaled(twang, 0.8), scaled(hiss, 0.35), at=[0.0, 0.02]), 0.6)


# --- Traps ----------------------------------------------------------------------------------------

def fire_trap(rng):
    # A jet of flame: a roar that swells at once and burns down, with crackles over it.
    length = 0.55
    count = int(length * RATE)
    roar = svf(noise(rng, length), lambda i: 1400 - 900 * i / count, mode="low", q=0.9)
    roar = [s * min(1.0, i / (0.04 * RATE)) * math.exp(-3.5 * i / RATE) for i, s in enumerate(roar)]
    crackle = [0.0] * count
    for _ in range(22):
        at = rng.randrange(int(0.02 * RATE), count - 200)
        size = rng.uniform(0.3, 1.0) * math.exp(-3 * at / RATE)
        for k in range(60):
            crackle[at + k] += size * rng.uniform(-1, 1) * math.exp(-k / 12)
    return finish(mix(roar, scaled(crackle, 0.5)), 0.7)


def plate_click(rng):
    # A stone plate sinking: a dry click and a short thunk below it.
    click = decay(svf(noise(rng, 0.03), 1800, q=2.0), 120)
    thunk = decay(glide(170, 90, 0.09), 40)
    return finish(mix(scaled(click, 1.2), scaled(thunk, 0.6), at=[0.0, 0.006]), 0.6, fade_in=0.001)


def saw_loop(rng):
    # A spinning blade, one second round: a buzzing whine that wavers with the teeth. Every partial
    # and the wobble finish a whole number of turns in the second, so the ring closes exactly.
    ring = []
    for i in range(RATE):
        t = i / RATE
        wobble = 1.0 + 0.25 * math.sin(TAU * 12 * t)
        buzz = 0.5 * saw_wave(TAU * 110 * t) + 0.3 * saw_wave(TAU * 221 * t)
        whine = 0.22 * math.sin(TAU * 1760 * t + 0.8 * math.sin(TAU * 6 * t)) + 0.1 * math.sin(TAU * 2640 * t)
        ring.append(wobble * (buzz + whine))
    grit = ring_filter(noise(rng, 1.0), 3000, q=1.5)
    mixed = [s + 0.35 * g * (1.0 + 0.5 * math.sin(TAU * 12 * i / RATE)) for i, (s, g) in enumerate(zip(ring, grit))]
    return finish_loop(ring_filter(mixed, 5000, mode="low"), 0.45)


def saw_hurt(rng):
    # The saw bites: a metal screech over a grinding burst.
    length = 0.32
    grind = decay(svf(noise(rng, length), 2400, q=3.0), 9)
    screech = decay([math.sin(TAU * 2300 * t + 2.0 * math.sin(TAU * 310 * t))
                     for t in (i / RATE for i in range(int(length * RATE)))], 11)
    return finish(mix(grind, scaled(screech, 0.45)), 0.7)


def blade_swoosh(rng):
    # A heavy pendulum blade passing: a longer, deeper sweep than a sword, with a faint ring of steel.
    length = 0.46
    count = int(length * RATE)
    air = svf(noise(rng, length), lambda i: 250 + 1300 * math.sin(math.pi * i / count) ** 3, q=2.0)
    steel = fm_bell(2600, length, ratio=1.41, index=0.6, fall=5)
    return finish(mix(bell_shape(air, 0.5), scaled(bell_shape(steel, 0.5), 0.08)), 0.6)


def lava_loop(rng):
    # Two seconds of molten rock: a low churn with bubbles that rise and pop. Bubbles near the end
    # of the ring wrap round to the start, like the music's tails.
    size = 2 * RATE
    churn = ring_filter(noise(rng, 2.0), 180, mode="low", q=0.8)
    ring = [3.0 * c for c in churn]
    for _ in range(14):
        start = rng.randrange(size)
        f0 = rng.uniform(140, 260)
        length = rng.uniform(0.035, 0.07)
        bubble = glide(f0, f0 * rng.uniform(1.8, 2.6), length, curve=2.0)
        bubble = bell_shape(bubble, 0.7)
        volume = rng.uniform(0.25, 0.5)
        for k, s in enumerate(bubble):
            ring[(start + k) % size] += volume * s
    return finish_loop(ring, 0.55)


def lava_hurt(rng):
    # Flesh meets lava: a hot sizzle with a short dull burn under it.
    length = 0.42
    sizzle = [s * (0.6 + 0.4 * rng.random()) for s in svf(noise(rng, length), 3600, q=0.7, mode="high")]
    sizzle = [s * min(1.0, i / (0.01 * RATE)) * math.exp(-6 * i / RATE) for i, s in enumerate(sizzle)]
    burn = decay(svf(noise(rng, 0.2), 400, q=1.0, mode="low"), 12)
    return finish(mix(sizzle, scaled(burn, 2.0)), 0.6)


def laser_hum(rng):
    # A beam, one second round: a mains-like hum with a thin shimmer that pulses six times a second.
    out = []
    for i in range(RATE):
        t = i / RATE
        hum = 0.45 * math.sin(TAU * 120 * t) + 0.25 * saw_wave(TAU * 240 * t) + 0.12 * math.sin(TAU * 360 * t)
        shimmer = 0.12 * math.sin(TAU * 2400 * t + 1.5 * math.sin(TAU * 30 * t))
        out.append(hum + shimmer * (0.6 + 0.4 * math.sin(TAU * 6 * t)))
    return finish_loop(ring_filter(out, 4000, mode="low"), 0.3)


# --- Levers, doors and keys -----------------------------------------------------------------------

def switch(rng):
    # A lever thrown: the catch lets go, then the handle knocks home.
    first = decay(svf(noise(rng, 0.03), 2600, q=3.0), 140)
    second = decay(svf(noise(rng, 0.05), 1300, q=2.5), 90)
    knock = decay(glide(220, 140, 0.06), 50)
    return finish(mix(scaled(first, 0.7), second, scaled(knock, 0.4), at=[0.0, 0.055, 0.055]), 0.6,
                  fade_in=0.001)


def door_open(rng):
    # Bars grinding up into the wall, then a clunk as they stop.
    length = 0.62
    count = int(length * RATE)
    grind = svf(noise(rng, length), lambda i: 220 + 260 * i / count, q=4.0)
    rattle = [1.0 + 0.4 * math.sin(TAU * 23 * i / RATE) for i in range(count)]
    grind = [g * r * min(1.0, i / (0.05 * RATE)) for i, (g, r) in enumerate(zip(grind, rattle))]
    groan = [0.25 * saw_wave(TAU * (70 + 30 * i / count) * i / RATE) for i in range(count)]
    groan = svf(groan, 500, mode="low")
    clunk = decay(mix(glide(120, 60, 0.14), scaled(svf(noise(rng, 0.05), 900, q=1.5), 0.8)), 30)
    body = mix(grind, groan)
    body = [s * (1.0 if i < count - 0.05 * RATE else (count - i) / (0.05 * RATE)) for i, s in enumerate(body)]
    return finish(mix(body, scaled(clunk, 1.4), at=[0.0, length - 0.07]), 0.7)


def door_locked(rng):
    # The bars rattle in their frame and will not give: three knocks and a low "no".
    knocks = [decay(svf(noise(rng, 0.04), 700 + 150 * k, q=3.0), 90) for k in range(3)]
    no = decay(notes([(147, 0.09), (110, 0.16)], shape=lambda p: 0.6 * square(p) + 0.4 * math.sin(p)), 3)
    no = svf(no, 900, mode="low")
    return finish(mix(*knocks, scaled(no, 0.35), at=[0.0, 0.05, 0.1, 0.06]), 0.6, fade_in=0.001)


def key_pickup(rng):
    # A ring of keys: two quick bell notes a fifth apart, with a jingle of metal between them.
    low = fm_bell(1568, 0.35, ratio=2.76, index=1.2, fall=9)
    high = fm_bell(2349, 0.3, ratio=2.76, index=1.2, fall=10)
    jingle = decay(svf(noise(rng, 0.08), 5000, q=4.0), 50)
    return finish(mix(low, high, scaled(jingle, 0.3), at=[0.0, 0.07, 0.03]), 0.55, fade_in=0.002)


def core_collect(rng):
    # A glowing core gathered in: a rising, shimmering swell on two voices a fifth apart.
    length = 0.55
    shimmer = lambda p: math.sin(p) + 0.3 * math.sin(2 * p)
    lower = glide(330, 990, length, shimmer, curve=0.7)
    upper = glide(495, 1485, length, shimmer, curve=0.7)
    sparkle = svf(noise(rng, length), 6000, q=6.0)
    vibrato = [1.0 + 0.3 * math.sin(TAU * 14 * i / RATE) for i in range(int(length * RATE))]
    voiced = [(lo + 0.6 * up) * v for lo, up, v in zip(lower, upper, vibrato)]
    return finish(bell_shape(mix(voiced, scaled(sparkle, 0.4)), 0.7), 0.55)


def jewel_collect(rng):
    # A cut jewel: a quick glassy climb up an E major chord.
    tones = [fm_bell(midi(n), 0.3, ratio=4.0, index=0.9, fall=10) for n in (88, 92, 95, 100)]
    return finish(mix(*tones, at=[0.0, 0.05, 0.1, 0.15]), 0.5, fade_in=0.002)


def syllable(freq, rise, length, formants):
    """One babbled syllable: a buzzy voice gliding by `rise` (a ratio), through two vowel formants."""
    voice = bell_shape(glide(freq, freq * rise, length, duty_square(0.3)), 0.35)
    return [a + 0.6 * b for a, b in zip(svf(voice, formants[0], q=5.0), svf(voice, formants[1], q=6.0))]


def jeweler_voice(rng):
    # The jeweler's cheerful chatter: a few chirped syllables with bright vowels, ending on a lift.
    vowels = [(800, 1200), (500, 1900), (350, 2300), (550, 900)]
    parts, starts, at = [], [], 0.0
    for k in range(6):
        length = rng.uniform(0.055, 0.085)
        rise = 1.35 if k == 5 else rng.choice((0.85, 1.1, 1.2))
        parts.append(syllable(rng.uniform(380, 520), rise, length, vowels[rng.randrange(len(vowels))]))
        starts.append(at)
        at += length + rng.uniform(0.01, 0.025)
    return finish(mix(*parts, at=starts), 0.55)


# --- Coins, chests and the end of a level ---------------------------------------------------------

def coin(rng):
    # The bright little two-step: a short E6 and a held B6, on a narrow square.
    shape = duty_square(0.25)
    first = [shape(TAU * 1319 * i / RATE) for i in range(int(0.05 * RATE))]
    second = decay([shape(TAU * 1976 * i / RATE) for i in range(int(0.17 * RATE))], 14)
    return finish(svf(first + second, 6000, mode="low"), 0.4, fade_in=0.001)


def chest_open(rng):
    # A lid on old hinges: a creak that wavers in pitch, then a bright sparkle of what is inside.
    length = 0.3
    count = int(length * RATE)
    phase, creak = 0.0, []
    for i in range(count):
        phase += TAU * (180 + 70 * math.sin(TAU * 3 * i / RATE) + 15 * rng.uniform(-1, 1)) / RATE
        creak.append(saw_wave(phase) * (0.7 + 0.3 * rng.random()))
    creak = bell_shape(svf(creak, 1100, q=3.0), 0.3)
    sparkle = mix(*[fm_bell(midi(n), 0.25, ratio=4.0, index=0.8, fall=12) for n in (84, 88, 91, 96)],
                  at=[0.0, 0.035, 0.07, 0.105])
    return finish(mix(creak, scaled(sparkle, 0.5), at=[0.0, 0.22]), 0.55)


def level_finish(rng):
    # The fanfare: a triplet run up to a held C major chord on bright squares, with a snare roll and
    # a splash of cymbal on the last chord. About two and a half seconds.
    eighth = 0.18
    length = 2.5
    ring = Ring(length)
    lead = duty_square(0.25)
    run = [(0, 1 / 3, "G4"), (1 / 3, 1 / 3, "C5"), (2 / 3, 1 / 3, "E5"), (1, 1.5, "G5"), (2.5, 0.5, "E5"),
           (3, 1, "G5")]
    for at, held, name in run:
        ring.note(at * eighth, held * eighth * 0.9, midi(pitch(name)), lead, 0.16, decay=3)
    hold = 4 * eighth
    for name, volume in (("C6", 0.16), ("G5", 0.1), ("E5", 0.1)):
        ring.note(hold, 1.3, midi(pitch(name)), lead, volume, release=0.4, decay=1.2)
    for at, name in ((0, "C3"), (1, "G2"), (4, "C3")):
        ring.note(at * eighth, 1.3 if at == 4 else eighth * 0.9, midi(pitch(name)), triangle, 0.35, release=0.3)
    roll = snare(rng)
    for k in range(8):
        ring.add(k * eighth / 2, roll, 0.08 + 0.02 * k)
    cymbal = decay(svf(noise(rng, 1.6), 5000, q=0.6, mode="high"), 2.5)
    ring.add(hold, cymbal, 0.25)
    ring.add(hold, kick(), 0.5)
    return finish(ring.samples, 0.75, fade_out=0.3)


def star(rng):
    # A result star lighting up: a high bell struck twice, the second higher, and a glint of shimmer.
    first = fm_bell(1760, 0.3, ratio=2.0, index=1.5, fall=9)
    second = fm_bell(2637, 0.32, ratio=2.0, index=1.5, fall=9)
    glint = bell_shape(svf(noise(rng, 0.2), 7000, q=5.0), 0.3)
    return finish(mix(scaled(first, 0.7), second, scaled(glint, 0.3), at=[0.0, 0.05, 0.05]), 0.5, fade_in=0.002)


EFFECTS = {
    "melee_swing": melee_swing,
    "enemy_shot": enemy_shot,
    "throw": throw,
    "arrow_shot": arrow_shot,
    "fire_trap": fire_trap,
    "plate_click": plate_click,
    "saw_hurt": saw_hurt,
    "blade_swoosh": blade_swoosh,
    "lava_hurt": lava_hurt,
    "switch": switch,
    "door_locked": door_locked,
    "key_pickup": key_pickup,
    "core_collect": core_collect,
    "jewel_collect": jewel_collect,
    "jeweler_voice": jeweler_voice,
    "coin": coin,
    "chest_open": chest_open,
    "star": star,
}

# Longer ones: the door's grind and the fanfare.
LONG_EFFECTS = {
    "door_open": door_open,
    "level_finish": level_finish,
}

# Played on a loop while the thing is near; each ends where it starts.
LOOPS = {
    "saw_loop": saw_loop,
    "lava_loop": lava_loop,
    "laser_hum": laser_hum,
}


# --- Music ----------------------------------------------------------------------------------------

def drum_kit(ring, eighth, bars, pattern, rng, gain=1.0):
    """Like make_sounds.drums, with an overall gain so a calm track can keep its drums soft.
    `pattern` is one bar's {instrument: steps}, or a function of the bar number giving one."""
    sounds = {"kick": (kick(), 0.55), "snare": (snare(rng), 0.32), "hat": (hat(rng), 0.16)}
    for bar in range(bars):
        for name, steps in (pattern(bar) if callable(pattern) else pattern).items():
            wave_, volume = sounds[name]
            for k, step in enumerate(steps):
                if step == "x":
                    ring.add((bar * len(steps) + k) * eighth, wave_, volume * gain)


def bass_steps(ring, eighth, roots, figure, shape, volume):
    """roots: a MIDI root per bar; figure: semitone offsets per eighth, '.' a rest."""
    steps = figure.split()
    for bar, root in enumerate(roots):
        for k, step in enumerate(steps):
            if step != ".":
                ring.note((bar * len(steps) + k) * eighth, eighth * 0.8, midi(root + int(step)), shape, volume)


def broken_chords(ring, eighth, chords, order, shape, volume, step=1.0):
    """Each bar's chord played note by note in `order` (indices into the chord), `step` eighths apart."""
    per_bar = int(8 / step)
    for bar, chord in enumerate(chords):
        for k in range(per_bar):
            ring.note((bar * 8 + k * step) * eighth, step * eighth * 0.9, midi(chord[order[k % len(order)]]), shape,
                      volume, release=0.08, decay=2.5)


def soft_lead(phase):
    return 0.7 * math.sin(phase) + 0.3 * triangle(phase)


def map_theme(rng):
    # 90 beats a minute, 8 bars of 4/4 in F major: 21.3 s. A gentle tune over held bass notes and
    # rippling broken chords, with only a soft kick and hat.
    eighth = 60 / 90 / 2
    ring = Ring(8 * 8 * eighth)
    tune = ("A4:2 C5:2 F5:3 E5:1 "
            "D5:2 C5:2 A4:4 "
            "D5:2 F5:2 A#4:3 C5:1 "
            "C5:6 -:2 "
            "A4:2 C5:2 F5:2 G5:2 "
            "A5:3 G5:1 E5:4 "
            "F5:2 D5:2 A#4:2 D5:2 "
            "E5:4 G4:2 A#4:2")
    assert melody(ring, eighth, tune, soft_lead, 0.2, legato=0.95, decay=0.8) == 64
    bass = ("F2:4 C3:4 D2:4 A2:4 A#1:4 F2:4 C2:4 G2:4 "
            "F2:4 C3:4 A2:4 E3:4 A#1:4 F2:4 C2:4 A#2:4")
    assert melody(ring, eighth, bass, triangle, 0.18, legato=0.95, decay=0.6) == 64
    chords = [[65, 69, 72], [62, 65, 69], [62, 65, 70], [60, 64, 67],
              [65, 69, 72], [64, 69, 72], [62, 65, 70], [60, 64, 70]]
    broken_chords(ring, eighth, chords, [0, 1, 2, 1], duty_square(0.25), 0.035)
    drum_kit(ring, eighth, 8, {"kick": "x.......", "hat": "..x...x."}, rng, gain=0.5)
    return ring.normalized()


def level2_theme(rng):
    # 168 beats a minute, 16 bars of 4/4 in D minor: 22.9 s. Busier than the first level: a leaping
    # bass, a narrower lead, a sixteenth-note ripple under it and a pushier kick.
    eighth = 60 / 168 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("D5:1 F5:1 A5:1 F5:1 D6:2 C6:1 A5:1 "
            "A#5:2 A5:1 F5:1 D5:3 -:1 "
            "D5:1 F5:1 A#5:1 F5:1 D6:2 A#5:2 "
            "C6:2 A#5:1 A5:1 G5:2 E5:2 "
            "F5:1 F5:1 A5:1 F5:1 D5:2 E5:1 F5:1 "
            "A5:3 G5:1 F5:2 D5:2 "
            "G5:1 A#5:1 D6:1 A#5:1 G5:2 A#5:2 "
            "A5:4 C#5:2 E5:2 "
            "F5:2 D5:1 A#4:1 D5:2 F5:2 "
            "G5:2 E5:1 C5:1 E5:2 G5:2 "
            "A5:1 D6:1 A5:1 F5:1 D5:1 F5:1 A5:2 "
            "D6:6 -:2 "
            "A#5:2 A5:1 G5:1 D5:2 G5:2 "
            "C#6:2 A5:1 E5:1 C#5:2 E5:2 "
            "F5:1 A5:1 D6:1 A5:1 F5:2 D5:2 "
            "E5:2 C#5:1 E5:1 A4:2 C#5:2")
    assert melody(ring, eighth, tune, duty_square(0.25), 0.12, legato=0.8, decay=2.5) == 128
    roots = [38, 38, 34, 36, 38, 38, 31, 33, 34, 36, 38, 38, 31, 33, 38, 33]
    bass_steps(ring, eighth, roots, "0 0 12 0 7 0 10 12", triangle, 0.28)
    chords = [[62, 65, 69], [62, 65, 69], [58, 62, 65], [60, 64, 67], [62, 65, 69], [62, 65, 69],
              [55, 58, 62], [57, 61, 64], [58, 62, 65], [60, 64, 67], [62, 65, 69], [62, 65, 69],
              [55, 58, 62], [57, 61, 64], [62, 65, 69], [57, 61, 64]]
    broken_chords(ring, eighth, [[n + 12 for n in c] for c in chords], [0, 1, 2, 1], duty_square(0.125), 0.03,
                  step=0.5)
    drum_kit(ring, eighth, 16, {"kick": "x..x.x..", "snare": "..x...x.", "hat": "xxxxxxxx"}, rng)
    melody(ring, eighth, tune, duty_square(0.125), 0.035, octave=-1, legato=0.5)
    return ring.normalized()


def level3_theme(rng):
    # 180 beats a minute, 16 bars of 4/4 in B minor: 21.3 s. The most urgent: octave-jumping bass
    # doubled by a gritty square, a lead that leans on the leading tone and the flat second (C), a
    # snare that doubles up at each phrase's end.
    eighth = 60 / 180 / 2
    ring = Ring(16 * 8 * eighth)
    tune = ("B4:1 B4:1 D5:1 B4:1 F#5:2 E5:1 D5:1 "
            "C#5:1 D5:1 C#5:1 A#4:1 B4:4 "
            "B4:1 D5:1 G5:1 D5:1 B5:2 A5:1 G5:1 "
            "F#5:2 E5:1 C#5:1 A#4:2 C#5:2 "
            "B5:1 B5:1 A#5:1 B5:1 F#5:2 D5:2 "
            "E5:1 F#5:1 G5:1 F#5:1 D5:2 B4:2 "
            "C5:1 E5:1 G5:1 C6:1 B5:2 G5:2 "
            "A#5:4 F#5:2 C#5:2 "
            "E5:1 G5:1 B5:1 G5:1 E6:2 D6:1 B5:1 "
            "C#6:2 A#5:1 F#5:1 C#6:2 E6:2 "
            "D6:1 C#6:1 B5:1 F#5:1 D5:1 F#5:1 B5:2 "
            "B5:6 -:2 "
            "D6:2 B5:1 G5:1 D6:2 G6:2 "
            "F#6:2 E6:1 C#6:1 A#5:2 F#5:2 "
            "G5:1 C6:1 E6:1 C6:1 B5:2 G5:2 "
            "A#5:2 C#6:1 A#5:1 F#5:2 C#5:2")
    assert melody(ring, eighth, tune, duty_square(0.5), 0.11, legato=0.8, decay=2.5) == 128
    roots = [35, 35, 31, 30, 35, 35, 36, 30, 40, 30, 35, 35, 31, 30, 36, 30]
    bass_steps(ring, eighth, roots, "0 12 0 12 0 12 7 10", triangle, 0.32)
    bass_steps(ring, eighth, roots, "0 12 0 12 0 12 7 10", duty_square(0.5), 0.045)
    chords = [[71, 74, 78], [71, 74, 78], [67, 71, 74], [66, 70, 73], [71, 74, 78], [71, 74, 78],
              [72, 76, 79], [66, 70, 73], [64, 67, 71], [66, 70, 73], [71, 74, 78], [71, 74, 78],
              [67, 71, 74], [66, 70, 73], [72, 76, 79], [66, 70, 73]]
    broken_chords(ring, eighth, chords, [0, 2, 1, 2], duty_square(0.125), 0.03, step=0.5)
    plain = {"kick": "x.x..xx.", "snare": "..x...x.", "hat": "xxxxxxxx"}
    fill = {"kick": "x.x..xx.", "snare": "..x.xxxx", "hat": "xxxx...."}
    drum_kit(ring, eighth, 16, lambda bar: fill if bar % 4 == 3 else plain, rng)
    melody(ring, eighth, tune, duty_square(0.125), 0.035, octave=-1, legato=0.5)
    return ring.normalized()


MUSIC = {
    "map": map_theme,
    "level2": level2_theme,
    "level3": level3_theme,
}
