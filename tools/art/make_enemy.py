#!/usr/bin/env python3
"""The patrolling enemy, a cinder slug: a soft slug under a shell of cooled lava whose cracks glow
when it is angry. sprites/enemy_slug and animations/enemy_slug.

Frames 32x32, facing right (the patrol mirrors it), its belly on the bottom row. Rows: walk (4),
attack (4), hurt (2), die (6).
"""
from artcommon import FEET, clip, end_of, is_, param, save_controller, save_sheet, trig, when
from pngkit import INK, Canvas, Mask, RAMP, Sheet, mix, with_alpha

R = RAMP
FRAME = 32
COLUMNS = 6
BODY = [R["rose"][0], R["rose"][1], R["rose"][2]]
BELLY = R["rose"][3]
SHELL = [R["stone"][0], R["stone"][1], R["stone"][2]]
GLOW = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]
EYE = R["flame"][3]

ANIMS = [("walk", 4, 8, True), ("attack", 4, 10, False), ("hurt", 2, 10, False), ("die", 6, 9, False)]


def pose(**kw):
    p = {"stretch": 0, "hump": 0, "head_up": 0, "lunge": 0, "mouth": 0, "glow": 1, "eye": "open",
         "squash": 0, "melt": 0.0, "shell": "whole", "stalk": 0, "flare": 0}
    p.update(kw)
    return p


def shell_mask(p, sx, sy):
    m = Mask().ellipse(sx, sy, 7 + p["squash"], 5.5 - p["squash"] * 0.5)
    m.pts = {(x, y) for x, y in m.pts if y <= sy + 3}
    for bx, by, r in ((sx - 3.5, sy - 4, 2.0), (sx + 1, sy - 5, 2.2), (sx + 4.5, sy - 3, 1.6)):
        m.disc(bx, by - p["hump"] * 0.5, r)
    return m


def cracks(cv, p, sx, sy):
    """Zigzags of glowing magma across the shell; brighter with `glow`."""
    g = p["glow"]
    lines = [[(sx - 6, sy + 1), (sx - 4, sy - 1), (sx - 2, sy), (sx, sy - 3), (sx + 1, sy - 5)],
             [(sx + 2, sy + 2), (sx + 3, sy - 1), (sx + 5, sy - 2), (sx + 6, sy)],
             [(sx - 3, sy - 4), (sx - 2, sy - 2)]]
    for line in lines[:2 + (g >= 2)]:
        for (x0, y0), (x1, y1) in zip(line, line[1:]):
            steps = max(abs(x1 - x0), abs(y1 - y0), 1)
            for s in range(int(steps) + 1):
                x, y = x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps
                cv.put(round(x), round(y), GLOW[min(3, g)] if s % 2 == 0 else GLOW[max(0, g - 1)])
    if g >= 3:
        for x, y in ((sx - 4, sy - 1), (sx, sy - 3), (sx + 3, sy - 1)):
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                cv.put(x + dx, y + dy, with_alpha(GLOW[2], 140))


def slug(p):
    cv = Canvas(FRAME, FRAME)
    base = FRAME - 2
    st, sq = p["stretch"], p["squash"]
    melt = p["melt"]
    # The soft body: a long low dome tapering to a tail on the left.
    body = Mask().ellipse(13 + st * 0.5, base - 3 + sq * 0.5 + melt * 1.5, 10 + st + melt * 3, 3.5 - sq * 0.5 - melt * 1.8)
    body.poly([(2 - st * 0.5, base), (7, base - 4 + melt * 2), (10, base)])
    body.pts = {(x, y) for x, y in body.pts if y <= base}
    hx, hy = 23 + st + p["lunge"], base - 5 - p["head_up"] + sq + melt * 4
    if melt < 0.9:
        body.disc(hx, hy, 3.8 - melt * 2)
        body.poly([(hx - 3, hy), (hx + 1, hy + 2), (hx - 5, base), (hx + 2, base)])
    body.pts = {(x, y) for x, y in body.pts if y <= base}
    body.dilated().flat(cv, INK)
    body.paint(cv, BODY)
    for x, y in body.pts:
        if y == base and (x, y - 1) in body.pts:
            cv.put(x, y, BELLY)
    # Eye stalks and eyes.
    if melt < 0.5:
        for k, (dx, lean) in enumerate(((-1, -1), (1, 1))):
            top = (hx + dx + lean + p["stalk"] * (k * 2 - 1) * 0.5, hy - 7 + p["stalk"] * 0.3)
            Mask().line(hx + dx, hy - 2, top[0], top[1], 1).flat(cv, BODY[1])
            eye = Mask().disc(top[0], top[1] - 0.5, 1.3)
            eye.dilated().flat(cv, INK)
            if p["eye"] == "open":
                eye.flat(cv, EYE)
                cv.put(top[0] + 0.5, top[1] - 0.5, INK)
            elif p["eye"] == "angry":
                eye.flat(cv, GLOW[3])
                cv.put(top[0] + 0.5, top[1] - 0.5, GLOW[0])
            else:
                eye.flat(cv, BODY[2])
                cv.put(top[0] - 0.5, top[1] - 0.5, INK)
                cv.put(top[0] + 0.5, top[1] - 0.5, INK)
        # Mouth: a dark slit, or a glowing maw when it spits.
        mx, my = hx + 2, hy + 1
        if p["mouth"]:
            for k in range(p["mouth"] + 1):
                cv.put(mx + k - 1, my, GLOW[2] if k else INK)
                cv.put(mx + k - 1, my + 1, INK)
        else:
            cv.put(mx, my + 1, INK)
            cv.put(mx + 1, my + 1, INK)
    # The shell on its back.
    if p["shell"] != "gone":
        sx, sy = 10.5 + st * 0.3, base - 9 + p["hump"] * -1 + sq + melt * 5
        shell = shell_mask(p, sx, sy)
        if p["shell"] == "split":
            # The shell breaks along a jagged line and its halves fall apart.
            def seam(y):
                return sx + (1 if (int(y) // 2) % 2 else -1) * 0.8
            left = Mask()
            left.pts = {(x - 1, y + 1) for x, y in shell.pts if x < seam(y)}
            right = Mask()
            right.pts = {(x + 2, y) for x, y in shell.pts if x >= seam(y)}
            for part in (left, right):
                part.dilated().flat(cv, INK)
                part.paint(cv, SHELL, band=2)
            sub = dict(p, glow=3)
            cracks(cv, sub, int(sx), int(sy))
        else:
            shell.dilated().flat(cv, INK)
            shell.paint(cv, SHELL, band=2)
            cracks(cv, p, int(sx), int(sy))
    # Flame spat forward when it attacks.
    if p["flare"]:
        fx, fy = hx + 4, hy + 1
        r = 1 + p["flare"] * 0.5
        Mask().ellipse(fx + r * 0.5, fy, r + 0.5, r * 0.8).paint(cv, [GLOW[0], GLOW[1], GLOW[3]], light=(1, -1))
        cv.put(fx + r, fy, GLOW[3])
    return cv.outline(INK)


def smoke(cv, phase):
    for k in range(4 + phase):
        x = 10 + (k * 5) % 13 + phase
        y = 20 - k * 3 - phase * 2
        cv.disc(x, y, 1.6 - k * 0.2, with_alpha(R["stone"][3], 220 - k * 40))
    return cv


def ash(cv):
    return cv.map_pixels(lambda x, y, c: c if c == INK else mix(c, R["stone"][1], 0.6))


def frames():
    rows = []
    rows.append([pose(stretch=0, hump=0, stalk=0), pose(stretch=-2, hump=1, stalk=1),
                 pose(stretch=-1, hump=1, stalk=0), pose(stretch=1, hump=0, stalk=-1)])
    rows.append([pose(stretch=-2, head_up=2, glow=2, eye="angry", lunge=-2),
                 pose(stretch=-1, head_up=4, glow=3, eye="angry", mouth=2, lunge=-1),
                 pose(stretch=0, head_up=1, glow=3, eye="angry", mouth=3, lunge=0, flare=3),
                 pose(stretch=0, head_up=0, glow=2, eye="angry", mouth=1, lunge=0, flare=1)])
    rows.append([pose(squash=2, eye="shut", glow=0, lunge=-2, stretch=-2),
                 pose(squash=1, eye="shut", glow=1, lunge=-1, stretch=-1)])
    die = [slug(pose(squash=2, eye="shut", glow=3, lunge=-2, stretch=-2)),
           slug(pose(squash=2, eye="shut", glow=3, head_up=-1)),
           slug(pose(squash=2, eye="shut", shell="split", melt=0.2)),
           slug(pose(squash=2, eye="shut", shell="split", melt=0.6)),
           smoke(slug(pose(squash=2, shell="split", melt=1.0)), 0),
           smoke(ash(slug(pose(squash=2, shell="split", melt=1.0))), 1)]
    return [[slug(p) for p in row] for row in rows] + [die]


def main():
    sheet = Sheet(FRAME, FRAME, COLUMNS, len(ANIMS))
    for r, row in enumerate(frames()):
        for k, fr in enumerate(row):
            sheet.place(r * COLUMNS + k, fr)
    path = save_sheet("enemy_slug", sheet.canvas, FRAME, FRAME, pivot=FEET)

    def frames_of(row, count):
        return list(range(row * COLUMNS, row * COLUMNS + count))

    clips = [clip("idle", path, [0, 2], 3, True)]
    for r, (name, count, rate, loop) in enumerate(ANIMS):
        events = None
        if name == "attack":
            events = [(2 / rate, "DamagePlayer")]  # the frame the flame leaves its mouth
        elif name == "die":
            events = [(end_of(count, rate), "Deactivate")]
        clips.append(clip(name, path, frames_of(r, count), rate, loop, events))
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"},
              {"name": "Attack", "clip": "attack"}, {"name": "Hurt", "clip": "hurt"}, {"name": "Die", "clip": "die"}]
    params = [param("moving", "bool", False), param("grounded", "bool", True), param("attack", "trigger"),
              param("meleeAttack", "trigger"), param("hurt", "trigger"), param("die", "trigger")]
    t = [when([trig("die")], "any", "Die")]
    t += [when([trig("hurt")], s, "Hurt") for s in ("Idle", "Walk", "Attack")]
    t += [when([trig(a)], s, "Attack") for s in ("Idle", "Walk") for a in ("attack", "meleeAttack")]
    t += [when([is_("moving", True)], "Idle", "Walk"), when([is_("moving", False)], "Walk", "Idle")]
    for s in ("Attack", "Hurt"):
        t += [when([is_("moving", True)], s, "Walk", exit_time=1), when(None, s, "Idle", exit_time=1)]
    save_controller("enemy_slug", params, clips, states, t, default="Idle")


if __name__ == "__main__":
    main()
