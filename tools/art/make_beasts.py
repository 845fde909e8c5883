#!/usr/bin/env python3
"""The beasts of the caves and the ravine, and their balls: sprites/ and animations/ enemy_goblin,
enemy_golem, enemy_slime, slime_ball, enemy_bat, enemy_wraith, enemy_wisp and enemy_rhino.

    python3 tools/art/make_beasts.py

Each creature is drawn from a few painted masks per frame; one row of the sheet per animation
(idle, move, attack, hurt, die, and the goblin's throw). Creatures face right except the rhino,
whose graphic faces left at positive scale (its component mirrors it to face the way it runs).
The goblin and the golem are held at 0.4 scale by their components and the wraith at 0.5, the
rhino's graphic at 5: their sheets' pixels per unit are scaled to match, so every sprite keeps the
game's 16 pixels a unit on screen.
"""
import math

from artcommon import CENTRE, FEET, clip, end_of, is_, param, save_controller, save_sheet, trig, when
from pngkit import INK, RAMP, Canvas, Mask, Sheet, mix, with_alpha

R = RAMP
COLUMNS = 6
ROWS = ("idle", "move", "attack", "hurt", "die")
COUNTS = {"idle": 4, "move": 6, "attack": 6, "hurt": 2, "die": 6, "throw": 4}
RATES = {"idle": 6, "move": 10, "attack": 12, "hurt": 10, "die": 10, "throw": 12}


def finish(cv, hurt=False, dying=0.0):
    cv.outline(INK)
    if hurt:
        cv = cv.map_pixels(lambda x, y, c: c if c == INK else mix(c, R["bone"][3], 0.6))
    if dying > 0:
        cv = cv.map_pixels(lambda x, y, c: with_alpha(mix(c, R["stone"][1], dying * 0.7), int(255 * (1 - dying * 0.8))))
    return cv


def sheet_of(rows, w, h):
    sheet = Sheet(w, h, COLUMNS, len(rows))
    for r, frames in enumerate(rows):
        for k, frame in enumerate(frames):
            sheet.place(r * COLUMNS + k, frame)
    return sheet.canvas


def frames_of(row, count):
    return list(range(row * COLUMNS, row * COLUMNS + count))


def phase(k, n):
    return math.sin(2 * math.pi * k / n)


# --- Goblin: green, big-eared, a torch-club; a ground slam and a thrown ember --------------------

GOB_W, GOB_H = 32, 32


def goblin(anim, k):
    cv = Canvas(GOB_W, GOB_H)
    n = COUNTS[anim]
    bob = round(phase(k, n)) if anim in ("idle", "move") else 0
    crouch = 0
    club = -40
    if anim == "attack":
        club = [-40, -80, -110, 40, 70, 70][k]
        crouch = [0, 1, 2, 3, 2, 1][k]
    if anim == "throw":
        club = [-40, -100, 30, 0][k]
    die = k / 5 if anim == "die" else 0
    base = GOB_H - 2 + crouch
    step = phase(k, n) * 3 if anim == "move" else 0
    legs = Mask()
    legs.line(13, base - 8, 12 - step, base, 3)
    legs.line(18, base - 8, 19 + step, base, 3)
    legs.paint(cv, [R["wood"][0], R["wood"][1], R["wood"][2]])
    body = Mask().ellipse(16, base - 12 + bob, 7, 6)
    body.paint(cv, [R["moss"][1], R["moss"][2], R["moss"][3]])
    belt = Mask().rect(10, base - 9 + bob, 13, 2)
    belt.paint(cv, [R["wood"][1], R["wood"][2], R["wood"][3]])
    head = Mask().ellipse(17, base - 21 + bob, 6, 5)
    head.poly([(11, base - 23 + bob), (4, base - 27 + bob), (12, base - 20 + bob)])
    head.poly([(22, base - 23 + bob), (29, base - 27 + bob), (21, base - 20 + bob)])
    head.paint(cv, [R["moss"][1], R["moss"][2], R["moss"][3]])
    cv.put(19, base - 22 + bob, R["flame"][3])
    cv.put(15, base - 22 + bob, R["flame"][3])
    cv.line(16, base - 18 + bob, 20, base - 18 + bob, R["ink"][0])
    # The club from the front hand, with an ember at its head.
    a = math.radians(club)
    hx, hy = 21, base - 13 + bob
    ex, ey = hx + 9 * math.cos(a + math.pi / 2), hy - 9 * math.sin(a + math.pi / 2)
    arm = Mask().line(17, base - 15 + bob, hx, hy, 2)
    arm.paint(cv, [R["moss"][1], R["moss"][2], R["moss"][3]])
    cv.line(hx, hy, ex, ey, R["wood"][2], 2)
    cv.disc(ex, ey, 2.2, R["flame"][2])
    cv.put(round(ex), round(ey), R["flame"][4])
    if anim == "attack" and k >= 3:
        r = 4 + (k - 3) * 4
        for dx in range(-r, r + 1):
            if abs(dx) > r - 3:
                cv.put(16 + dx, base, R["flame"][1 + (k % 3)])
                cv.put(16 + dx, base - 1, with_alpha(R["flame"][3], 160))
    cv = finish(cv, hurt=anim == "hurt", dying=die)
    if anim == "die":
        cv = cv.shifted(0, k)
    return cv


# --- Golem: a stone hulk with glowing veins and heavy fists ------------------------------------------

GOLEM_W, GOLEM_H = 40, 40


def golem(anim, k):
    cv = Canvas(GOLEM_W, GOLEM_H)
    n = COUNTS[anim]
    base = GOLEM_H - 2
    bob = round(phase(k, n) * 0.8) if anim == "idle" else (abs(round(phase(k, n))) if anim == "move" else 0)
    step = phase(k, n) * 3 if anim == "move" else 0
    fist = 0
    if anim == "attack":
        fist = [0, -6, -10, 4, 8, 6][k]
    die = k / 5 if anim == "die" else 0
    legs = Mask()
    legs.rect(round(12 - step), base - 9, 6, 9)
    legs.rect(round(22 + step), base - 9, 6, 9)
    legs.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
    torso = Mask().ellipse(20, base - 17 + bob, 12, 9)
    torso.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]], band=2)
    head = Mask().rect(16, base - 30 + bob, 10, 7)
    head.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    cv.rect(21, base - 28 + bob, 3, 2, R["flame"][3] if anim != "die" else R["stone"][0])
    for (x0, y0, x1, y1) in ((14, base - 20, 18, base - 14), (24, base - 22, 27, base - 16), (19, base - 13, 22, base - 10)):
        cv.line(x0, y0 + bob, x1, y1 + bob, R["ember"][3])
    arm_y = base - 19 + bob
    fx, fy = 33, arm_y + 8 + fist
    arm = Mask().line(27, arm_y, fx, fy, 4)
    arm.disc(fx, fy, 3.5)
    arm.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][4]])
    back = Mask().line(12, arm_y, 7, arm_y + 9, 4).disc(7, arm_y + 10, 3)
    back.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
    if anim == "attack" and k in (3, 4):
        for i in range(5):
            cv.put(fx + 3 + i, fy - 2 + i, with_alpha(R["bone"][3], 200 - i * 30))
    cv = finish(cv, hurt=anim == "hurt", dying=die)
    if anim == "die":
        cv = cv.shifted(0, k)
    return cv


# --- Slime: a violet blob that spits a homing glob --------------------------------------------------

SLIME_W, SLIME_H = 24, 16


def slime(anim, k):
    cv = Canvas(SLIME_W, SLIME_H)
    n = COUNTS[anim]
    squash = phase(k, n)
    rx, ry, lift = 8 + squash, 5 - squash, 0
    if anim == "move":
        lift = max(0, round(3 * math.sin(math.pi * k / (n - 1))))
    if anim == "attack":
        rx, ry = [(8, 5), (9, 4), (10, 3), (7, 6), (7, 6), (8, 5)][k]
    die = k / 5 if anim == "die" else 0
    if anim == "die":
        rx, ry = 8 + k, max(1, 5 - k)
    base = SLIME_H - 2 - lift
    blob = Mask().ellipse(12, base - ry, rx, ry)
    blob.paint(cv, [R["violet"][1], R["violet"][2], R["violet"][3]])
    cv.put(9, round(base - ry - 1), R["bone"][3])
    cv.put(15, round(base - ry - 1), R["bone"][3])
    cv.put(9, round(base - ry), R["ink"][0])
    cv.put(15, round(base - ry), R["ink"][0])
    if anim == "attack" and k in (3, 4):
        cv.disc(20, base - 6, 2, R["moss"][3])
    return finish(cv, hurt=anim == "hurt", dying=die)


def slime_ball(k):
    cv = Canvas(16, 16)
    r = 3.5 + 0.5 * phase(k, 4)
    Mask().disc(8, 8, r).paint(cv, [R["violet"][2], R["moss"][2], R["moss"][3]])
    cv.put(7, 6, R["bone"][3])
    for i in range(3):
        a = k * 1.6 + i * 2.1
        cv.put(round(8 + 6 * math.cos(a)), round(8 + 6 * math.sin(a)), with_alpha(R["moss"][3], 180))
    cv.outline(INK)
    return cv


def slime_burst(k):
    cv = Canvas(32, 32)
    for i in range(10):
        a = i * 0.63 + k * 0.1
        d = 3 + k * 2.4
        cv.disc(16 + d * math.cos(a), 16 + d * math.sin(a), max(0.6, 2.4 - k * 0.35),
                with_alpha(R["moss"][3] if i % 2 else R["violet"][3], max(30, 255 - k * 40)))
    return cv


# --- Bat: hangs folded, flaps to chase -------------------------------------------------------------

BAT_W, BAT_H = 24, 16


def bat(anim, k):
    cv = Canvas(BAT_W, BAT_H)
    die = k / 5 if anim == "die" else 0
    body = Mask().ellipse(12, 8, 3, 4)
    if anim == "idle":
        # Hanging upside down from the ceiling, wings wrapped.
        wings = Mask().ellipse(12, 9, 5, 5)
        wings.paint(cv, [R["night"][2], R["violet"][0], R["violet"][1]])
        body.paint(cv, [R["violet"][0], R["violet"][1], R["violet"][2]])
        cv.put(11, 11, R["rose"][3])
        cv.put(13, 11, R["rose"][3])
        cv.line(12, 1, 12, 3, R["stone"][2])
        return finish(cv)
    flap = [-4, -1, 3, 1, -2, 2][k % 6] if anim != "hurt" else 2
    wings = Mask()
    wings.poly([(10, 7), (1, 7 + flap), (3, 10 + flap // 2), (6, 9), (10, 10)])
    wings.poly([(14, 7), (23, 7 + flap), (21, 10 + flap // 2), (18, 9), (14, 10)])
    wings.paint(cv, [R["night"][2], R["violet"][1], R["violet"][2]])
    body.paint(cv, [R["violet"][0], R["violet"][1], R["violet"][3]])
    cv.put(11, 7, R["rose"][3])
    cv.put(14, 7, R["rose"][3])
    cv.put(10, 4, R["violet"][2])
    cv.put(15, 4, R["violet"][2])
    cv = finish(cv, hurt=anim == "hurt", dying=die)
    if anim == "die":
        cv = cv.shifted(0, k)
    return cv


# --- Wraith: a green shade that calls bats out of its robe --------------------------------------------

WRAITH_W, WRAITH_H = 32, 40


def wraith(anim, k):
    cv = Canvas(WRAITH_W, WRAITH_H)
    n = COUNTS[anim]
    bob = round(phase(k, n) * 1.5)
    die = k / 5 if anim == "die" else 0
    spread = [0, 2, 5, 7, 5, 2][k] if anim == "attack" else 0
    robe = Mask().ellipse(16, 18 + bob, 8 + spread // 2, 10)
    for i in range(5):
        robe.poly([(9 + i * 3, 26 + bob), (10 + i * 3 + 1, 33 + bob + (i + k) % 3), (12 + i * 3, 26 + bob)])
    robe.paint(cv, [R["moss"][0], R["moss"][2], R["moss"][3]], band=2)
    hood = Mask().ellipse(16, 10 + bob, 6, 6)
    hood.paint(cv, [R["moss"][0], R["moss"][1], R["moss"][3]])
    cv.ellipse(17, 11 + bob, 3, 3, R["night"][0])
    eye = R["frost"][4] if anim == "attack" else R["frost"][3]
    cv.put(16, 11 + bob, eye)
    cv.put(19, 11 + bob, eye)
    arms = Mask().line(10, 17 + bob, 3 - spread // 2, 20 + bob - spread, 2)
    arms.line(22, 17 + bob, 29 + spread // 2, 20 + bob - spread, 2)
    arms.paint(cv, [R["moss"][0], R["moss"][2], R["moss"][3]])
    if anim == "attack" and k >= 2:
        for i in range(6):
            a = i * 1.05 + k
            cv.put(round(16 + (4 + k) * math.cos(a)), round(18 + bob + (4 + k) * math.sin(a)),
                   with_alpha(R["frost"][3], 200))
    cv = finish(cv, hurt=anim == "hurt", dying=die)
    return cv


# --- Wisp: an ember moth that drifts from perch to perch over the ravine -------------------------------

WISP = 24


def wisp(anim, k):
    cv = Canvas(WISP, WISP)
    die = k / 5 if anim == "die" else 0
    flap = [3, 1, -2, -3, -1, 2][k % 6]
    wings = Mask()
    wings.ellipse(7, 9 + flap // 2, 6, 4 + abs(flap) // 2)
    wings.ellipse(17, 9 + flap // 2, 6, 4 + abs(flap) // 2)
    wings.paint(cv, [R["ember"][1], R["flame"][1], R["flame"][3]])
    body = Mask().ellipse(12, 12, 3, 6)
    body.paint(cv, [R["wood"][0], R["ember"][0], R["ember"][2]])
    cv.put(13, 8, R["flame"][4])
    cv.put(11, 8, R["flame"][4])
    cv.line(11, 6, 9, 3, R["wood"][1])
    cv.line(13, 6, 15, 3, R["wood"][1])
    if anim == "attack":
        cv.disc(12, 19, 1.5 + k % 2, with_alpha(R["flame"][4], 200))
    cv = finish(cv, hurt=anim == "hurt", dying=die)
    if anim == "die":
        cv = cv.shifted(0, k)
    return cv


# --- Rhino: an armoured charger; faces left ----------------------------------------------------------

RHINO_W, RHINO_H = 40, 28


def rhino(anim, k):
    cv = Canvas(RHINO_W, RHINO_H)
    n = COUNTS[anim]
    base = RHINO_H - 2
    bob = abs(round(phase(k, n) * 1.5)) if anim == "move" else 0
    die = k / 5 if anim == "die" else 0
    lower = [0, 1, 2, 3, 1, 0][k] if anim == "attack" else 0
    legs = Mask()
    for x, ph in ((11, 0), (17, 3), (26, 1), (32, 4)):
        swing = round(phase(k + ph, n) * 2) if anim == "move" else 0
        legs.rect(x + swing, base - 7, 4, 7)
    legs.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
    body = Mask().ellipse(22, base - 12 - bob, 13, 7)
    body.paint(cv, [R["stone"][1], R["bone"][1], R["bone"][2]], band=2)
    plates = Mask().ellipse(24, base - 16 - bob, 9, 3)
    plates.paint(cv, [R["rose"][0], R["rose"][1], R["rose"][2]])
    head = Mask().ellipse(9, base - 11 - bob + lower, 6, 5)
    head.paint(cv, [R["stone"][1], R["bone"][1], R["bone"][2]])
    horn = Mask().poly([(4, base - 12 - bob + lower), (0, base - 19 - bob + lower), (7, base - 14 - bob + lower)])
    horn.paint(cv, [R["bone"][1], R["bone"][2], R["bone"][3]])
    cv.put(8, base - 13 - bob + lower, R["ember"][3])
    if anim == "move":
        for i in range(3):
            cv.put(38 - i * 2, base - 1 - (k + i) % 3, with_alpha(R["stone"][3], 150))
    cv = finish(cv, hurt=anim == "hurt", dying=die)
    if anim == "die":
        cv = cv.shifted(0, k // 2)
    return cv


# --- Sheets and controllers ------------------------------------------------------------------------

def rows_for(draw, anims):
    return [[draw(a, k) for k in range(COUNTS[a])] for a in anims]


def clips_for(path, anims, events):
    out = []
    for r, name in enumerate(anims):
        count, rate = COUNTS[name], RATES[name]
        ev = list(events.get(name, []))
        if name == "die":
            ev.append((end_of(count, rate), "Deactivate"))
        out.append(clip(name, path, frames_of(r, count), rate, name in ("idle", "move"), ev or None))
    return out


def hurt_and_die(states_alive):
    t = [when([trig("die")], "any", "Die")]
    t += [when([trig("hurt")], s, "Hurt") for s in states_alive]
    t += [when(None, "Hurt", "Idle", exit_time=1)]
    return t


def make_goblin():
    anims = ROWS + ("throw",)
    path = save_sheet("enemy_goblin", sheet_of(rows_for(goblin, anims), GOB_W, GOB_H), GOB_W, GOB_H, pivot=FEET, ppu=6.4)
    clips = clips_for(path, anims, {})
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "move"}, {"name": "Aoe", "clip": "attack"},
              {"name": "Throw", "clip": "throw"}, {"name": "Hurt", "clip": "hurt"}, {"name": "Die", "clip": "die"}]
    params = [param("idle", "trigger"), param("fireballAttack", "trigger"), param("IsPerformingAoe", "bool", False),
              param("hurt", "trigger"), param("die", "trigger")]
    t = hurt_and_die(("Idle", "Walk", "Aoe", "Throw"))
    t += [when([is_("IsPerformingAoe", True)], s, "Aoe") for s in ("Idle", "Walk", "Throw")]
    t += [when([trig("fireballAttack")], s, "Throw") for s in ("Idle", "Walk")]
    t += [when([is_("IsPerformingAoe", False)], "Aoe", "Idle"), when(None, "Throw", "Idle", exit_time=1),
          when([trig("idle")], "Walk", "Idle")]
    save_controller("enemy_goblin", params, clips, states, t, default="Idle")


def make_golem():
    path = save_sheet("enemy_golem", sheet_of(rows_for(golem, ROWS), GOLEM_W, GOLEM_H), GOLEM_W, GOLEM_H, pivot=FEET,
                      ppu=6.4)
    # The fist lands on frame 3: the blow's strike then.
    clips = clips_for(path, ROWS, {"attack": [(3 / RATES["attack"], "DamagePlayer")]})
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "move"}, {"name": "Attack", "clip": "attack"},
              {"name": "Stand", "clip": "attack"}, {"name": "Hurt", "clip": "hurt"}, {"name": "Die", "clip": "die"}]
    params = [param("idle", "trigger"), param("meleeAttack", "trigger"), param("attackStanding", "trigger"),
              param("moving", "bool", False), param("hurt", "trigger"), param("die", "trigger")]
    t = hurt_and_die(("Idle", "Walk", "Attack", "Stand"))
    t += [when([trig("meleeAttack")], s, "Attack") for s in ("Idle", "Walk")]
    t += [when([trig("attackStanding")], s, "Stand") for s in ("Idle", "Walk")]
    t += [when(None, s, "Idle", exit_time=1) for s in ("Attack", "Stand")]
    t += [when([is_("moving", True)], "Idle", "Walk"), when([is_("moving", False)], "Walk", "Idle")]
    save_controller("enemy_golem", params, clips, states, t, default="Idle")


def make_slime():
    path = save_sheet("enemy_slime", sheet_of(rows_for(slime, ROWS), SLIME_W, SLIME_H), SLIME_W, SLIME_H, pivot=FEET)
    clips = clips_for(path, ROWS, {"move": [(2 / RATES["move"], "playFoot")]})
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "move"}, {"name": "Hurt", "clip": "hurt"},
              {"name": "Die", "clip": "die"}]
    params = [param("moving", "bool", False), param("hurt", "trigger"), param("die", "trigger")]
    t = hurt_and_die(("Idle", "Walk"))
    t += [when([is_("moving", True)], "Idle", "Walk"), when([is_("moving", False)], "Walk", "Idle")]
    save_controller("enemy_slime", params, clips, states, t, default="Idle")
    # The ball: its glob flies until "explode", then bursts once and switches its body off.
    cv = Canvas(16 * 4, 16 + 32)
    frames = []
    for k in range(4):
        cv.blit(slime_ball(k), k * 16, 0)
        frames.append((k * 16, 0, 16, 16))
    cv2 = Canvas(32 * 6, 16 + 32)
    cv2.blit(cv, 0, 0)
    for k in range(6):
        cv2.blit(slime_burst(k), k * 32, 16)
        frames.append((k * 32, 16, 32, 32))
    ball = save_sheet("slime_ball", cv2, pivot=CENTRE, frames=frames)
    save_controller("slime_ball", [param("explode", "trigger")],
                    [clip("fly", ball, range(4), 12, True),
                     clip("explode", ball, range(4, 10), 16, False, [(end_of(6, 16), "Deactivate")])],
                    [{"name": "Fly", "clip": "fly"}, {"name": "Explode", "clip": "explode"}],
                    [when([trig("explode")], "Fly", "Explode")], default="Fly")


# The bat chases within CHASE units and turns home beyond GIVE_UP: the gap keeps it from dithering at
# the edge of its reach.
BAT_CHASE, BAT_GIVE_UP = 6, 9
BAT_FOLLOW_SPEED, BAT_BACK_SPEED = 4.5, 3


def make_bat():
    path = save_sheet("enemy_bat", sheet_of(rows_for(bat, ROWS), BAT_W, BAT_H), BAT_W, BAT_H, pivot=CENTRE)
    clips = clips_for(path, ROWS, {})
    states = [{"name": "Idle", "clip": "idle"},
              {"name": "Chase", "clip": "move",
               "behaviours": [{"type": "Bat_Follow", "fields": {"movementSpeed": BAT_FOLLOW_SPEED}}]},
              {"name": "Back", "clip": "move",
               "behaviours": [{"type": "bat_back", "fields": {"movementSpeed": BAT_BACK_SPEED}}]},
              {"name": "Hurt", "clip": "hurt"}, {"name": "Die", "clip": "die"}]
    params = [param("Distance", "float", 100), param("arrived", "trigger"), param("hurt", "trigger"),
              param("die", "trigger")]
    t = [when([trig("die")], "any", "Die")]
    t += [when([trig("hurt")], s, "Hurt") for s in ("Chase", "Back", "Idle")]
    t += [when(None, "Hurt", "Chase", exit_time=1)]
    t += [when([{"parameter": "Distance", "less": BAT_CHASE}], s, "Chase") for s in ("Idle", "Back")]
    t += [when([{"parameter": "Distance", "greater": BAT_GIVE_UP}], "Chase", "Back"),
          when([trig("arrived")], "Back", "Idle")]
    save_controller("enemy_bat", params, clips, states, t, default="Idle")


def make_wraith():
    path = save_sheet("enemy_wraith", sheet_of(rows_for(wraith, ROWS), WRAITH_W, WRAITH_H), WRAITH_W, WRAITH_H,
                      pivot=CENTRE, ppu=8)
    # Frame 4 opens the robe wide: the bat comes out then.
    clips = clips_for(path, ROWS, {"attack": [(4 / RATES["attack"], "SpawnBat")]})
    states = [{"name": "Idle", "clip": "idle"}, {"name": "attack", "clip": "attack"}, {"name": "Hurt", "clip": "hurt"},
              {"name": "Die", "clip": "die"}]
    params = [param("hurt", "trigger"), param("die", "trigger")]
    t = hurt_and_die(("Idle", "attack")) + [when(None, "attack", "Idle", exit_time=1)]
    save_controller("enemy_wraith", params, clips, states, t, default="Idle")


def make_wisp():
    path = save_sheet("enemy_wisp", sheet_of(rows_for(wisp, ROWS), WISP, WISP), WISP, WISP, pivot=CENTRE)
    clips = clips_for(path, ROWS, {})
    # "arrived" (set on start) wakes it from its perch into flight.
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Fly", "clip": "move"}, {"name": "Hurt", "clip": "hurt"},
              {"name": "Die", "clip": "die"}]
    params = [param("arrived", "trigger"), param("hurt", "trigger"), param("die", "trigger")]
    t = hurt_and_die(("Idle", "Fly"))
    t = [x for x in t if x["to"] != "Idle" or x["from"] != "Hurt"] + [when(None, "Hurt", "Fly", exit_time=1)]
    t += [when([trig("arrived")], "Idle", "Fly")]
    save_controller("enemy_wisp", params, clips, states, t, default="Idle")


def make_rhino():
    path = save_sheet("enemy_rhino", sheet_of(rows_for(rhino, ROWS), RHINO_W, RHINO_H), RHINO_W, RHINO_H, pivot=FEET,
                      ppu=80)
    clips = clips_for(path, ROWS, {})
    states = [{"name": "Idle", "clip": "idle"}, {"name": "Run", "clip": "move"}, {"name": "Hurt", "clip": "hurt"},
              {"name": "Die", "clip": "die"}]
    params = [param("moving", "bool", True), param("hurt", "trigger"), param("die", "trigger")]
    t = hurt_and_die(("Idle", "Run"))
    t = [x for x in t if x["to"] != "Idle" or x["from"] != "Hurt"] + [when(None, "Hurt", "Run", exit_time=1)]
    t += [when([is_("moving", True)], "Idle", "Run"), when([is_("moving", False)], "Run", "Idle")]
    save_controller("enemy_rhino", params, clips, states, t, default="Run")


def main():
    make_goblin()
    make_golem()
    make_slime()
    make_bat()
    make_wraith()
    make_wisp()
    make_rhino()


if __name__ == "__main__":
    main()
