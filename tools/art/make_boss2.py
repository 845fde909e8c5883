#!/usr/bin/env python3
"""The second boss, the frost oracle, and everything its fight puts on screen: sprites/boss2 with
animations/boss2, its thrown shard, homing dart, defensive orbs, the laser beam, the laser spots,
the teleport flash, the countdown's rune and the (invisible) teleport area.

    python3 tools/art/make_boss2.py

The oracle floats: a hooded robe of frost and violet with a crystal mask, two crystal hands and a
hem of drifting rime. Frames 64x80 at 32 px a unit (the fight holds it at scale 2, so it shows at
the game's usual 16 px a unit, 4 x 5 units), pivot at the bottom centre; it faces right. Rows:
float (6), attack (4), hurt (2), die (10).
"""
import math

from artcommon import CENTRE, FEET, clip, end_of, save_controller, save_sheet, trig, when
from pngkit import CLEAR, INK, Canvas, Mask, RAMP, Sheet, mix, with_alpha

R = RAMP
FW, FH = 64, 80
COLUMNS = 10
ROBE = [R["violet"][0], R["violet"][1], R["violet"][2]]
ROBE_LIGHT = R["violet"][3]
FROST = R["frost"]
MASK = [R["frost"][2], R["frost"][3], R["frost"][4]]
EYE = R["flame"][3]
WHITE = R["frost"][4]

ANIMS = [("float", 6, 8, True), ("attack", 4, 10, False), ("hurt", 2, 10, False), ("die", 10, 6, False)]


def pose(**kw):
    p = {"bob": 0, "wave": 0, "hands": 0, "glow": 0, "recoil": 0, "cracks": 0, "shatter": 0.0, "flash": 0.0}
    p.update(kw)
    return p


def crystal(cv, cx, cy, r, shades, glow=0):
    m = Mask().poly([(cx, cy - r * 1.6), (cx + r, cy), (cx, cy + r * 1.2), (cx - r, cy)])
    m.dilated().flat(cv, INK)
    m.paint(cv, shades, light=(-1, -1))
    if glow:
        for k in range(glow):
            cv.put(cx, cy - k, WHITE)
        Mask().disc(cx, cy, r + 2 + glow).sub(m.dilated().pts).flat(cv, with_alpha(FROST[3], 60 + 30 * glow))


def oracle(p):
    cv = Canvas(FW, FH)
    cx = 32 - p["recoil"]
    base = FH - 10 + p["bob"]          # the hem floats above the frame's bottom
    top = base - 58
    # Robe: a long bell widening to a ragged hem that waves.
    robe = Mask().poly([(cx - 6, top + 14), (cx + 6, top + 14), (cx + 17, base - 4), (cx - 17, base - 4)])
    for k in range(7):
        x = cx - 16 + k * 5.3
        drop = 4 + 3 * math.sin(k * 1.7 + p["wave"])
        robe.poly([(x - 3, base - 5), (x + 3, base - 5), (x + 0.5, base - 4 + drop)])
    hood = Mask().ellipse(cx, top + 12, 11, 12)
    hood.poly([(cx - 8, top + 2), (cx + 2, top - 6), (cx + 9, top + 4)])
    body = Mask().add(robe.pts).add(hood.pts)
    if p["shatter"] > 0:
        keep = {(x, y) for x, y in body.pts if ((x * 7 + y * 13) % 10) / 10.0 >= p["shatter"]}
        body.pts = keep
    body.dilated().flat(cv, INK)
    body.paint(cv, ROBE, light=(-1, -1), band=2)
    # Frost trim down the front and along the hem.
    for y in range(top + 20, base - 4):
        if (cx, y) in body.pts:
            cv.put(cx + (y // 6) % 2, y, FROST[2] if y % 3 else FROST[3])
    for x, y in list(body.pts):
        if (x, y + 1) not in body.pts and y > base - 8:
            cv.put(x, y, FROST[3])
            if (x + y) % 3 == 0:
                cv.put(x, y + 2, with_alpha(FROST[4], 120))
    if p["shatter"] < 0.6:
        # Crystal mask inside the hood, the eyes burning brighter as it casts.
        mask = Mask().ellipse(cx + 2, top + 13, 6, 7)
        mask.paint(cv, MASK, light=(-1, -1))
        eye = EYE if p["glow"] < 2 else R["flame"][4]
        for ex in (cx - 1, cx + 4):
            cv.put(ex, top + 12, eye)
            cv.put(ex + 1, top + 12, eye)
            if p["glow"]:
                cv.put(ex, top + 11, with_alpha(eye, 160))
        cv.put(cx + 2, top + 17, INK)
        cv.put(cx + 3, top + 17, INK)
        # Crown of three shards.
        for dx, r in ((-5, 2), (1, 3), (7, 2)):
            crystal(cv, cx + dx, top - 1 - r, r, MASK, glow=1 if p["glow"] > 1 else 0)
        # Floating hands: raised while it casts.
        hy = top + 34 - p["hands"] * 6
        crystal(cv, cx + 20, hy, 3, [FROST[1], FROST[2], FROST[4]], glow=p["glow"])
        crystal(cv, cx - 19, hy + 4 + p["hands"], 3, [FROST[1], FROST[2], FROST[3]], glow=max(0, p["glow"] - 1))
    # Cracks of light as it dies.
    for k in range(p["cracks"]):
        x0, y0 = cx - 8 + k * 5, top + 22 + (k * 9) % 20
        for s in range(7):
            cv.put(x0 + s // 2 * (1 if k % 2 else -1), y0 + s, WHITE if s % 2 == 0 else FROST[3])
    out = cv.outline(INK)
    if p["flash"] > 0:
        out = out.map_pixels(lambda x, y, c: c if c[3] == 0 else mix(c, WHITE, p["flash"]))
    return out


def shards(cv, spread, fade):
    for k in range(14):
        a = k * 2.4
        x = 32 + math.cos(a) * spread * (0.6 + (k % 3) * 0.3)
        y = 42 + math.sin(a) * spread * 0.8 - spread * 0.3
        crystal(cv, round(x), round(y), 2, [with_alpha(FROST[2], fade), with_alpha(FROST[3], fade),
                                           with_alpha(FROST[4], fade)])
    return cv


def boss_frames():
    floats = [oracle(pose(bob=b, wave=w)) for b, w in ((0, 0), (-1, 1), (-2, 2), (-2, 3), (-1, 4), (0, 5))]
    attack = [oracle(pose(hands=1, glow=1)), oracle(pose(hands=2, glow=2)), oracle(pose(hands=3, glow=3)),
              oracle(pose(hands=1, glow=1))]
    hurt = [oracle(pose(recoil=3, flash=0.7)), oracle(pose(recoil=2, flash=0.2))]
    die = [oracle(pose(recoil=2, flash=0.8)), oracle(pose(cracks=2)), oracle(pose(cracks=4, glow=2)),
           oracle(pose(cracks=6, glow=3, flash=0.4)), oracle(pose(cracks=6, flash=1.0)),
           oracle(pose(cracks=6, shatter=0.3, flash=0.6)), shards(oracle(pose(shatter=0.6)), 8, 255),
           shards(Canvas(FW, FH), 16, 220), shards(Canvas(FW, FH), 24, 140), shards(Canvas(FW, FH), 30, 60)]
    return [floats, attack, hurt, die]


def orb(size, shades, phase, spikes=0):
    cv = Canvas(size, size)
    c = size / 2 - 0.5
    m = Mask().disc(c, c, size / 2 - 2)
    for k in range(spikes):
        a = phase * 0.8 + k * 2 * math.pi / spikes
        m.line(c, c, c + math.cos(a) * (size / 2 - 0.5), c + math.sin(a) * (size / 2 - 0.5))
    m.dilated().flat(cv, INK)
    m.paint(cv, shades, light=(-1, -1))
    cv.put(c - 1, c - 1, WHITE)
    a = phase * math.pi / 2
    cv.put(c + math.cos(a) * (size / 2 - 1), c + math.sin(a) * (size / 2 - 1), with_alpha(WHITE, 200))
    return cv


def dart(phase):
    cv = Canvas(16, 10)
    m = Mask().poly([(15, 5), (6, 1), (8, 5), (6, 9)])
    m.dilated().flat(cv, INK)
    m.paint(cv, [R["violet"][1], R["violet"][3], WHITE])
    for k in range(5):
        x = 5 - k
        cv.put(x, 5 + ((k + phase) % 3 - 1), with_alpha(FROST[3], 220 - k * 40))
    return cv


def beam(frame):
    """One frame of the beam, 2 x 0.125 units native: the fight stretches it to 27 x 1.6. The first
    two frames ignite it (thin, then whole), the rest flicker."""
    cv = Canvas(128, 8)
    if frame == 0:
        rows = {3: WHITE, 4: WHITE}
    elif frame == 1:
        rows = {2: FROST[3], 3: WHITE, 4: WHITE, 5: FROST[3]}
    else:
        shift = frame % 2
        rows = {0: with_alpha(FROST[2], 120), 1: FROST[2 + shift], 2: FROST[3], 3: WHITE, 4: WHITE,
                5: FROST[3], 6: FROST[2 + (1 - shift)], 7: with_alpha(FROST[2], 120)}
    for y, c in rows.items():
        for x in range(128):
            wobble = (x // 8 + frame) % 3 == 0 and y in (0, 7)
            cv.put(x, y, CLEAR if wobble else c)
    # The muzzle glows brighter; it is the picture's far end from the origin, which the fight puts
    # at the far side of the arena (the picture is mirrored from the left spot).
    for x in range(122, 128):
        for y in rows:
            cv.put(x, y, WHITE)
    return cv


def spot(frame):
    cv = Canvas(32, 12)
    ring = Mask().ellipse(15.5, 6, 14, 4.5).sub(Mask().ellipse(15.5, 6, 11, 3).pts)
    ring.flat(cv, FROST[2 + frame])
    for k in range(6):
        a = k * math.pi / 3 + frame * 0.5
        cv.put(15.5 + math.cos(a) * 12.5, 6 + math.sin(a) * 3.8, WHITE)
    Mask().ellipse(15.5, 6, 10, 2.5).flat(cv, with_alpha(R["violet"][2], 90 + 50 * frame))
    return cv


def flash(frame):
    cv = Canvas(32, 48)
    h = [10, 30, 44, 40, 28, 12][frame]
    w = [4, 8, 12, 10, 6, 3][frame]
    alpha = [200, 255, 230, 180, 120, 60][frame]
    Mask().ellipse(15.5, 47 - h / 2, w, h / 2).flat(cv, with_alpha(FROST[3], alpha // 2))
    Mask().ellipse(15.5, 47 - h / 2, max(1, w // 2), h / 2 - 2).flat(cv, with_alpha(WHITE, alpha))
    for k in range(6):
        x = 15.5 + math.cos(k * 1.1 + frame) * (w + 3)
        y = 47 - h * (0.2 + 0.13 * k)
        cv.put(x, y, with_alpha(WHITE, alpha))
    return cv


def countdown_rune():
    """A frost ring drawn over the countdown's digits (its middle stays clear)."""
    cv = Canvas(48, 48)
    Mask().disc(23.5, 23.5, 22).sub(Mask().disc(23.5, 23.5, 19).pts).flat(cv, FROST[2])
    for k in range(8):
        a = k * math.pi / 4
        cv.put(23.5 + math.cos(a) * 20.5, 23.5 + math.sin(a) * 20.5, WHITE)
    return cv


def strip(frames, w, h):
    sheet = Sheet(w, h, len(frames), 1)
    for k, fr in enumerate(frames):
        sheet.place(k, fr)
    return sheet.canvas


def save_loop(name, frames, w, h, rate, pivot=CENTRE, ppu=16, loop=True, events=None):
    path = save_sheet(name, strip(frames, w, h), w, h, pivot=pivot, ppu=ppu)
    save_controller(name, [], [clip("loop", path, range(len(frames)), rate, loop, events)],
                    [{"name": "Loop", "clip": "loop"}], [], default="Loop")
    return path


def main():
    sheet = Sheet(FW, FH, COLUMNS, len(ANIMS))
    for r, row in enumerate(boss_frames()):
        for k, fr in enumerate(row):
            sheet.place(r * COLUMNS + k, fr)
    path = save_sheet("boss2", sheet.canvas, FW, FH, pivot=FEET, ppu=32)
    clips = []
    for r, (name, count, rate, loop) in enumerate(ANIMS):
        events = None
        if name == "die":
            # The shatter's white flash, then the rewards; the body goes once the shards fade.
            events = [(5 / rate, "AppearRewards"), (end_of(count, rate), "Deactivate")]
        clips.append(clip(name, path, range(r * COLUMNS, r * COLUMNS + count), rate, loop, events))
    states = [{"name": "Idle", "clip": "float"}, {"name": "Attack", "clip": "attack"},
              {"name": "Hurt", "clip": "hurt"}, {"name": "Die", "clip": "die"}]
    params = [{"name": n, "type": "trigger"} for n in ("attack", "hurt", "die")]
    t = [when([trig("die")], "any", "Die")]
    t += [when([trig("hurt")], s, "Hurt") for s in ("Idle", "Attack")]
    t += [when([trig("attack")], s, "Attack") for s in ("Idle", "Hurt")]
    t += [when(None, s, "Idle", exit_time=1) for s in ("Attack", "Hurt")]
    save_controller("boss2", params, clips, states, t, default="Idle")

    save_loop("boss2_shard", [orb(12, [R["violet"][1], R["violet"][2], R["violet"][3]], k, spikes=4)
                              for k in range(4)], 12, 12, 12)
    save_loop("boss2_dart", [dart(k) for k in range(3)], 16, 10, 12)
    save_loop("boss2_orb", [orb(12, [FROST[1], FROST[2], FROST[4]], k) for k in range(4)], 12, 12, 8)
    # The beam's origin is its muzzle end (pivot at the left middle); the fight mirrors it by scale.
    beam_path = save_sheet("boss2_beam", strip([beam(k) for k in range(5)], 128, 8), 128, 8, pivot=[0.0, 0.5], ppu=64)
    save_controller("boss2_beam", [], [clip("ignite", beam_path, [0, 1], 20, False), clip("burn", beam_path, [2, 3, 4], 16, True)],
                    [{"name": "Ignite", "clip": "ignite"}, {"name": "Burn", "clip": "burn"}],
                    [when(None, "Ignite", "Burn", exit_time=1)], default="Ignite")
    save_loop("boss2_spot", [spot(0), spot(1)], 32, 12, 3)
    save_loop("boss2_flash", [flash(k) for k in range(6)], 32, 48, 12, pivot=FEET, loop=False)
    save_sheet("boss2_countdown", countdown_rune(), pivot=CENTRE)
    area = Canvas(16, 16)
    area.rect(0, 0, 16, 16, with_alpha(WHITE, 255))
    save_sheet("boss2_area", area, pivot=CENTRE)


if __name__ == "__main__":
    main()
