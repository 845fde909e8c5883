#!/usr/bin/env python3
"""What the player gathers: the spinning coin, the three chests (wood, silver, gold) that open
once, and the star-shaped cluster that holds coins. Chests and the coin get controllers.
"""
import math

from artcommon import CENTRE, FEET, clip, save_controller, save_sheet
from pngkit import INK, Canvas, Mask, RAMP, mix, pts_disc, with_alpha

R = RAMP
FLAME = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]
GOLD = R["gold"]


def strip(frames, w, h):
    cv = Canvas(w * len(frames), h)
    for k, f in enumerate(frames):
        cv.blit(f, k * w, 0)
    return cv


# --- Coin -------------------------------------------------------------------------------------------

COIN_HALF_WIDTHS = [4.6, 3.6, 2.0, 0.6, 2.0, 3.6]


def coin_face(cv, cx, cy, rx, ry=4.6):
    """A gold coin turned so its face is rx wide (rx < 1: seen edge on). Stamped with a flame."""
    face = Mask().ellipse(cx, cy, max(rx, 0.6), ry)
    face.dilated().flat(cv, INK)
    if rx < 1:
        face.paint(cv, [GOLD[0], GOLD[2], GOLD[3]])
        return
    face.paint(cv, [GOLD[1], GOLD[2], GOLD[3]], band=1)
    rim = {(x, y) for x, y in face.pts if any(p not in face.pts for p in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))}
    for x, y in face.pts:
        if (x, y) not in rim and x >= cx + rx * 0.5 - 0.5:
            cv.put(x, y, GOLD[1])  # the far side of the rim, in shadow
    if rx > 1.5:
        # An embossed inner ring and a flame stamped in the middle, darker gold.
        inner = Mask().ellipse(cx, cy, rx - 1.8, ry - 1.8)
        core = Mask().ellipse(cx, cy, rx - 2.6, ry - 2.6)
        for x, y in inner.pts - core.pts:
            cv.put(x, y, GOLD[1] if x <= cx else GOLD[3])
        if rx > 3:
            for x, y in ((0, -2), (0, -1), (-1, 0), (0, 0), (-1, 1), (0, 1)):
                cv.put(cx + 0.5 + x, cy + 0.5 + y, GOLD[1])
            cv.put(cx + 0.5, cy + 1.5, R["ember"][3])


def coin(k):
    """12x12 (0.75 units, the coin itself 10 px: 0.6 units), centre."""
    cv = Canvas(12, 12)
    coin_face(cv, 5.5, 5.5, COIN_HALF_WIDTHS[k])
    if k == 0:
        cv.put(3, 3, R["bone"][3])
        cv.put(4, 2, R["bone"][3])
    if k == 1:
        cv.put(9, 1, R["bone"][3])
    return cv


def make_coin():
    path = save_sheet("coin", strip([coin(k) for k in range(6)], 12, 12), 12, 12, pivot=CENTRE)
    save_controller("coin", [], [clip("spin", path, range(6), 10, True)], [{"name": "Idle", "clip": "spin"}], [])


# --- Chests ---------------------------------------------------------------------------------------------

# Each chest: body ramp, band (strap) ramp, lock ramp, and a gem or none.
CHESTS = {
    "chest_1": {"body": [R["wood"][0], R["wood"][1], R["wood"][2], R["wood"][3]],
                "band": [R["stone"][0], R["stone"][1], R["stone"][2], R["stone"][3]],
                "lock": [GOLD[0], GOLD[1], GOLD[2], GOLD[3]], "gem": None},
    "chest_2": {"body": [R["stone"][1], R["stone"][2], R["stone"][3], R["stone"][4]],
                "band": [R["frost"][0], R["frost"][1], R["frost"][2], R["frost"][3]],
                "lock": [R["bone"][0], R["bone"][1], R["bone"][2], R["bone"][3]], "gem": R["frost"]},
    "chest_3": {"body": [GOLD[0], GOLD[1], GOLD[2], GOLD[3]],
                "band": [R["ember"][0], R["ember"][1], R["ember"][2], R["ember"][3]],
                "lock": [R["bone"][1], R["bone"][2], R["bone"][3], R["flame"][4]], "gem": R["rose"]},
}

W, H = 24, 24          # frame
X0, X1 = 2, 22         # the chest is 20 px wide (1.25 units) ...
BASE = 23              # ... standing on the bottom row, 16 px tall closed (1 unit)
BODY_TOP = 15
LID_TOP = 8


def chest_body(cv, k):
    body = Mask().rect(X0, BODY_TOP, X1 - X0, BASE - BODY_TOP + 1)
    body.dilated().flat(cv, INK)
    body.paint(cv, [k["body"][0], k["body"][1], k["body"][3]], band=1)
    for x in range(X0 + 1, X1 - 1):  # plank lines
        cv.put(x, BODY_TOP + 4, k["body"][0])
    for x0 in (X0 + 3, X1 - 5):
        band = Mask().rect(x0, BODY_TOP, 2, BASE - BODY_TOP + 1)
        band.paint(cv, [k["band"][0], k["band"][1], k["band"][3]], light=(-1, 0))
    cv.put(X0 + 3, BASE - 1, k["band"][3])
    cv.put(X1 - 5, BASE - 1, k["band"][3])


def chest_lid_closed(cv, k, lift=0):
    top = LID_TOP - lift
    lid = Mask().rect(X0, top + 2, X1 - X0, BODY_TOP - top - 2).ellipse((X0 + X1) / 2 - 0.5, top + 3, (X1 - X0) / 2 - 0.5, 3)
    lid.pts = {(x, y) for x, y in lid.pts if y < BODY_TOP - lift and X0 <= x < X1}
    lid.dilated().flat(cv, INK)
    lid.paint(cv, [k["body"][1], k["body"][2], k["body"][3]], band=1)
    for x0 in (X0 + 3, X1 - 5):
        band = Mask()
        band.pts = {(x, y) for x, y in lid.pts if x0 <= x < x0 + 2}
        band.paint(cv, [k["band"][0], k["band"][2], k["band"][3]], light=(-1, 0))
    for x in range(X0, X1):  # the lid's lip
        cv.put(x, BODY_TOP - 1 - lift, k["body"][0])


def chest_lock(cv, k, open_=False):
    cx = (X0 + X1) // 2
    plate = Mask().rect(cx - 2, BODY_TOP - 2 if not open_ else BODY_TOP + 2, 4, 5 if not open_ else 3)
    plate.dilated().flat(cv, INK)
    plate.paint(cv, [k["lock"][0], k["lock"][2], k["lock"][3]])
    if not open_:
        cv.put(cx - 1, BODY_TOP + 1, INK)
        cv.put(cx, BODY_TOP + 1, INK)
        cv.put(cx - 1, BODY_TOP, INK)
    if k["gem"] and not open_:
        cv.put(cx - 1, BODY_TOP - 1, k["gem"][3])
        cv.put(cx, BODY_TOP - 1, k["gem"][2])


def chest_lid_open(cv, k, stage):
    """The lid swung back, its inside towards us: stage 1 half way (seen steeply, 4 rows), 2 wide
    open (standing up behind the chest, 8 rows)."""
    depth = 4 if stage == 1 else 8
    bottom = BODY_TOP - 2
    inside = Mask().rect(X0, bottom - depth + 1, X1 - X0, depth)
    if stage == 2:
        inside.sub([(X0, bottom - depth + 1), (X1 - 1, bottom - depth + 1)])
    inside.dilated().flat(cv, INK)
    inside.paint(cv, [k["body"][0], k["body"][1], k["body"][2]], light=(0, -1))
    for x0 in (X0 + 3, X1 - 5):
        for y in range(bottom - depth + 1, bottom + 1):
            cv.put(x0, y, k["band"][1])
            cv.put(x0 + 1, y, k["band"][0])


def chest_opening(cv, k, bright):
    """The open mouth of the chest seen from a little above: a lit hollow with coins in it."""
    hollow = Mask().rect(X0 + 1, BODY_TOP - 1, X1 - X0 - 2, 3)
    hollow.flat(cv, FLAME[1] if bright else FLAME[0])
    for x in range(X0 + 1, X1 - 1):
        cv.put(x, BODY_TOP - 1, FLAME[3] if bright else FLAME[2])
    for x, c in ((5, GOLD[3]), (6, GOLD[2]), (9, GOLD[3]), (14, GOLD[2]), (15, GOLD[3]), (18, GOLD[3])):
        cv.put(x, BODY_TOP + (x % 2), c)
    for x in range(X0, X1):
        cv.put(x, BODY_TOP + 2, k["body"][0])


def chest_rays(cv, rays, strength):
    """Light fanning up out of the chest, over the lid."""
    for dx, length in rays:
        for s in range(length):
            x = 11.5 + dx * (0.6 + s * 0.3)
            y = BODY_TOP - 2 - s
            if y >= 0:
                tone = with_alpha(FLAME[3] if s < length // 2 else FLAME[2], max(40, strength - s * 18))
                cv.put(x, y, tone)
                cv.put(x + (1 if dx >= 0 else -1), y, with_alpha(tone, tone[3] // 2))


def chest(kind, stage):
    """0 shut, 1 rattling with a slit of light, 2 lid half way, 3 flung open with rays, 4 open."""
    k = CHESTS[kind]
    cv = Canvas(W, H)
    if stage >= 2:
        chest_lid_open(cv, k, 1 if stage == 2 else 2)
    chest_body(cv, k)
    if stage <= 1:
        chest_lid_closed(cv, k, lift=stage)
        if stage == 1:
            for x in range(X0 + 1, X1 - 1):
                cv.set(x, BODY_TOP - 1, FLAME[2] if x % 3 else FLAME[3])
        chest_lock(cv, k)
        return cv
    chest_opening(cv, k, stage == 3)
    chest_lock(cv, k, open_=True)
    if stage == 3:
        chest_rays(cv, [(-6, 9), (-2, 12), (2, 12), (6, 9)], 220)
        for x, y in ((3, 3), (20, 2), (12, 0), (16, 5)):
            cv.put(x, y, R["flame"][4])
    elif stage == 4:
        chest_rays(cv, [(-4, 5), (0, 7), (4, 5)], 150)
    return cv


def make_chests():
    for kind in CHESTS:
        path = save_sheet(kind, strip([chest(kind, s) for s in range(5)], W, H), W, H, pivot=FEET)
        clips = [clip("closed", path, [0], 1), clip("open", path, [1, 2, 3, 4], 10)]
        states = [{"name": "Closed", "clip": "closed"}, {"name": "openChest", "clip": "open"}]
        save_controller(kind, [], clips, states, [], default="Closed")


# --- Star chest -------------------------------------------------------------------------------------------

STAR_R_OUT, STAR_R_IN = 22.5, 10.5
# Coin sockets, in pixels from the centre (y up): the middle and one in each arm.
SOCKET_R = 13


def star_points(cx, cy, r_out, r_in, turn=0.0):
    pts = []
    for j in range(10):
        a = math.pi / 2 + j * math.pi / 5 + turn
        r = r_out if j % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy - math.sin(a) * r))
    return pts


def sockets():
    out = [(0.0, 0.0)]
    for j in range(5):
        a = math.pi / 2 + j * 2 * math.pi / 5
        out.append((math.cos(a) * SOCKET_R, math.sin(a) * SOCKET_R))
    return out


def star_chest():
    """48x48 (3 units), centre: a gold star-shaped frame with six round sockets the coins sit in."""
    cv = Canvas(48, 48)
    c = 24
    outer = Mask().poly(star_points(c, c, STAR_R_OUT, STAR_R_IN))
    inner = Mask().poly(star_points(c, c, STAR_R_OUT - 5, STAR_R_IN - 2.5))
    back = Mask()
    back.pts = set(inner.pts)
    frame = Mask()
    frame.pts = outer.pts - inner.pts
    # A dim ember pane inside the frame, then the gold frame round it.
    for x, y in back.pts:
        cv.put(x, y, with_alpha(R["ember"][0], 170) if (x + y) % 2 else with_alpha(R["ember"][1], 170))
    frame.paint(cv, [GOLD[1], GOLD[2], GOLD[3]], band=1)
    for x, y in star_points(c, c, STAR_R_OUT - 2.5, STAR_R_IN - 1.2)[::2]:
        cv.put(x, y, R["bone"][3])  # a glint near every point
    for sx, sy in sockets():
        x, y = c - 0.5 + sx, c - 0.5 - sy
        ring = Mask().disc(x, y, 3)
        ring.dilated().flat(cv, INK)
        ring.paint(cv, [GOLD[0], GOLD[1], GOLD[2]], band=1)
        Mask().disc(x, y, 1.5).flat(cv, mix(R["ember"][0], INK, 0.5))
    cv.outline(INK)
    return cv


def main():
    make_coin()
    make_chests()
    save_sheet("star_chest", star_chest(), pivot=CENTRE)


if __name__ == "__main__":
    main()
