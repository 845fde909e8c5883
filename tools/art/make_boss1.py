#!/usr/bin/env python3
"""The first boss, the Cinder Warden, and its shots: sprites/ and animations/ boss1, boss1_gun,
boss1_bullet and boss1_ball.

    python3 tools/art/make_boss1.py

The warden is a furnace in iron plate, 3 units wide and 4 tall, with a glowing grate for a chest.
One row of its sheet per animation: idle, walk, strike (its maul comes down on frame 3, where the
blow lands), shoot (the grate flares as the guns fire), cast (it hurls its homing ball), hurt and
death. The death holds still, flashes white, then the furnace goes dark and crumbles: the player
sees the fight end before the rewards appear. It faces right at positive scale.
"""
import math

from artcommon import CENTRE, FEET, clip, end_of, is_, param, save_controller, save_sheet, trig, when
from pngkit import INK, RAMP, Canvas, Mask, Sheet, mix, with_alpha

R = RAMP
W, H = 56, 72
COLUMNS = 8
ROWS = ("idle", "walk", "strike", "shoot", "cast", "hurt", "death")
COUNTS = {"idle": 4, "walk": 6, "strike": 6, "shoot": 4, "cast": 5, "hurt": 2, "death": 8}
RATES = {"idle": 5, "walk": 8, "strike": 10, "shoot": 10, "cast": 10, "hurt": 10, "death": 6}
STRIKE_FRAME = 3        # the maul hits the ground
REWARDS_FRAME = 6       # the rewards appear while the furnace crumbles
WHITE = R["flame"][4]


def phase(k, n):
    return math.sin(2 * math.pi * k / n)


def warden(anim, k):
    cv = Canvas(W, H)
    n = COUNTS[anim]
    base = H - 2
    bob = round(phase(k, n)) if anim in ("idle", "walk") else 0
    step = phase(k, n) * 4 if anim == "walk" else 0
    glow = 3
    if anim == "shoot":
        glow = 4 if k in (1, 2) else 3
    dark = anim == "death" and k >= 4
    # Legs: two iron pillars.
    legs = Mask()
    legs.rect(round(16 - step), base - 14, 8, 14)
    legs.rect(round(32 + step), base - 14, 8, 14)
    legs.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
    # The furnace body and its rivets.
    body = Mask().rect(10, base - 48 + bob, 36, 34)
    body.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]], band=2)
    for x in (13, 43):
        for y in range(base - 45, base - 16, 7):
            cv.put(x, y + bob, R["stone"][4])
    # The grate: ember bars behind iron.
    fire = R["stone"][0] if dark else R["flame"][glow]
    cv.rect(18, base - 40 + bob, 20, 16, R["ember"][1] if not dark else R["stone"][0])
    for i in range(5):
        cv.rect(19 + i * 4, base - 39 + bob, 2, 14, fire)
    # Head: a helm with a slit of fire.
    helm = Mask().rect(18, base - 60 + bob, 20, 12)
    helm.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][4]])
    cv.rect(22, base - 55 + bob, 12, 2, R["stone"][0] if dark else R["flame"][3])
    # Chimney horns.
    for x in (19, 35):
        cv.rect(x, base - 65 + bob, 3, 5, R["stone"][2])
        if not dark:
            cv.put(x + 1, base - 67 + bob - (k % 2), with_alpha(R["flame"][2], 200))
    # The maul arm.
    lift = {"strike": [-14, -20, -8, 10, 8, 2], "cast": [0, -10, -16, -6, 0]}.get(anim)
    dy = lift[k] if lift else 0
    hx, hy = 52, base - 30 + dy
    arm = Mask().line(44, base - 40 + bob, hx - 2, hy, 4)
    arm.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    if anim == "cast" and k in (2, 3):
        cv.disc(hx - 2, hy - 4, 4, R["flame"][3])
        cv.disc(hx - 2, hy - 4, 2, WHITE)
    else:
        head = Mask().rect(hx - 6, hy - 3, 9, 8)
        head.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][3]])
    if anim == "strike" and k == STRIKE_FRAME:
        for i in range(6):
            cv.put(hx - 8 + i * 3, base - 1, with_alpha(R["flame"][3], 230 - i * 30))
    cv.outline(INK)
    if anim == "hurt":
        cv = cv.map_pixels(lambda x, y, c: c if c == INK else mix(c, R["bone"][3], 0.6))
    if anim == "death":
        if k in (2, 3):  # the flash
            cv = cv.map_pixels(lambda x, y, c: with_alpha(WHITE, c[3]) if c[3] else c)
        elif k >= 4:
            fade = (k - 4) / 4
            cv = cv.map_pixels(lambda x, y, c: with_alpha(mix(c, R["stone"][0], 0.5), int(c[3] * (1 - fade * 0.8))))
            cv = cv.shifted(0, (k - 4) * 3)
    return cv


def gun(k):
    """A short cannon on a swivel, facing +x; frame 1 is the muzzle flash."""
    cv = Canvas(20, 12)
    Mask().rect(2, 3, 14, 6).paint(cv, [R["stone"][0], R["stone"][2], R["stone"][3]])
    cv.disc(4, 6, 3, R["gold"][1])
    cv.outline(INK)
    if k == 1:
        cv.disc(18, 6, 2, R["flame"][3])
        cv.put(19, 6, WHITE)
    return cv


def bullet(k):
    cv = Canvas(10, 10)
    Mask().ellipse(5, 5, 3.5 + 0.5 * (k % 2), 2.5).paint(cv, [R["ember"][2], R["flame"][2], R["flame"][4]])
    cv.outline(INK)
    return cv


def ball(k):
    """The homing ball: a white-hot core in a swirl of embers."""
    cv = Canvas(20, 20)
    r = 5 + 0.6 * phase(k, 4)
    Mask().disc(10, 10, r).paint(cv, [R["ember"][2], R["flame"][1], R["flame"][3]])
    cv.disc(9, 9, 2, WHITE)
    for i in range(4):
        a = k * 1.4 + i * 1.57
        cv.put(round(10 + 8 * math.cos(a)), round(10 + 8 * math.sin(a)), with_alpha(R["flame"][2], 200))
    cv.outline(INK)
    return cv


def sheet_of(rows, w, h):
    sheet = Sheet(w, h, COLUMNS, len(rows))
    for r, frames in enumerate(rows):
        for k, frame in enumerate(frames):
            sheet.place(r * COLUMNS + k, frame)
    return sheet.canvas


def frames_of(row, count):
    return list(range(row * COLUMNS, row * COLUMNS + count))


def make_warden():
    rows = [[warden(a, k) for k in range(COUNTS[a])] for a in ROWS]
    path = save_sheet("boss1", sheet_of(rows, W, H), W, H, pivot=FEET)
    events = {"strike": [(STRIKE_FRAME / RATES["strike"], "DamagePlayer")],
              "death": [(REWARDS_FRAME / RATES["death"], "AppearRewards"),
                        (end_of(COUNTS["death"], RATES["death"]), "Deactivate")]}
    clips = [clip(name, path, frames_of(r, COUNTS[name]), RATES[name], name in ("idle", "walk"), events.get(name))
             for r, name in enumerate(ROWS)]
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"}, {"name": "Strike", "clip": "strike"},
              {"name": "Shoot", "clip": "shoot"}, {"name": "Cast", "clip": "cast"}, {"name": "Hurt", "clip": "hurt"},
              {"name": "Die", "clip": "death"}]
    params = [param("moving", "bool", False), param("grounded", "bool", False), param("meleeAttack", "trigger"),
              param("rangedAttack", "trigger"), param("volley", "trigger"), param("hurt", "trigger"),
              param("die", "trigger")]
    busy = ("Idle", "Walk")
    t = [when([trig("die")], "any", "Die")]
    t += [when([trig("meleeAttack")], s, "Strike") for s in busy + ("Shoot", "Cast")]
    t += [when([trig("rangedAttack")], s, "Cast") for s in busy + ("Shoot",)]
    t += [when([trig("volley")], s, "Shoot") for s in busy]
    t += [when([trig("hurt")], s, "Hurt") for s in busy]
    t += [when(None, s, "Idle", exit_time=1) for s in ("Strike", "Shoot", "Cast", "Hurt")]
    t += [when([is_("moving", True)], "Idle", "Walk"), when([is_("moving", False)], "Walk", "Idle")]
    save_controller("boss1", params, clips, states, t, default="Idle")


def make_shots():
    gun_path = save_sheet("boss1_gun", sheet_of([[gun(0), gun(1)]], 20, 12), 20, 12, count=2, pivot=[0.2, 0.5])
    save_controller("boss1_gun", [], [clip("rest", gun_path, [0], 1, True)], [{"name": "Rest", "clip": "rest"}], [],
                    default="Rest")
    shot = save_sheet("boss1_bullet", sheet_of([[bullet(0), bullet(1)]], 10, 10), 10, 10, count=2, pivot=CENTRE)
    save_controller("boss1_bullet", [], [clip("fly", shot, [0, 1], 12, True)], [{"name": "Fly", "clip": "fly"}], [],
                    default="Fly")
    orb = save_sheet("boss1_ball", sheet_of([[ball(k) for k in range(4)]], 20, 20), 20, 20, count=4, pivot=CENTRE)
    save_controller("boss1_ball", [], [clip("fly", orb, range(4), 12, True)], [{"name": "Fly", "clip": "fly"}], [],
                    default="Fly")


def main():
    make_warden()
    make_shots()


if __name__ == "__main__":
    main()
