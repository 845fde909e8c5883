#!/usr/bin/env python3
"""The hero, a small fire mage, in six skins: sprites/player_<n> and animations/player_<n>.

Each frame is drawn from a pose (where the feet, hands, head and cape are), so every skin moves
the same and only palettes, hats and capes differ. Frames are 32x32, feet on the bottom row, facing
right; one row of the sheet per animation.
"""
import math

from artcommon import FEET, clip, end_of, is_, param, save_controller, save_sheet, trig, when
from pngkit import INK, Canvas, Mask, RAMP, Sheet, mix, pts_disc

R = RAMP
FRAME = 32
COLUMNS = 6

# name, frame count, frame rate, loop
ANIMS = [
    ("idle", 4, 6, True),
    ("run", 6, 14, True),
    ("jump", 2, 10, False),
    ("fall", 2, 8, True),
    ("wall", 2, 6, True),
    ("dash", 3, 15, False),
    ("attack", 4, 16, False),
    ("hurt", 2, 10, False),
    ("die", 6, 8, False),
]


def shades(name, a, b, c):
    return [R[name][a], R[name][b], R[name][c]]


SKINS = [
    {"name": "Ember", "hat": "pointed", "cape": "long",
     "robe": shades("flame", 0, 1, 2), "cape_c": shades("violet", 0, 1, 2), "hat_c": shades("ember", 0, 1, 2),
     "trim": shades("gold", 1, 2, 3), "hair": R["wood"][1], "boots": shades("wood", 0, 1, 2),
     "tip": "flame"},
    {"name": "Ashen", "hat": "hood", "cape": "long",
     "robe": shades("stone", 2, 3, 4), "cape_c": shades("stone", 0, 1, 2), "hat_c": shades("stone", 1, 2, 3),
     "trim": shades("ember", 1, 2, 3), "hair": R["bone"][2], "boots": shades("stone", 0, 1, 2),
     "tip": None},
    {"name": "Moss", "hat": "bent", "cape": "short",
     "robe": shades("moss", 1, 2, 3), "cape_c": shades("wood", 1, 2, 3), "hat_c": shades("moss", 0, 1, 2),
     "trim": shades("gold", 1, 2, 3), "hair": R["ember"][1], "boots": shades("wood", 0, 1, 2),
     "tip": "leaf"},
    {"name": "Frost", "hat": "tall", "cape": "long",
     "robe": shades("frost", 1, 2, 3), "cape_c": shades("bone", 1, 2, 3), "hat_c": shades("frost", 0, 1, 2),
     "trim": shades("frost", 2, 3, 4), "hair": R["bone"][3], "boots": shades("night", 1, 2, 3),
     "tip": "star"},
    {"name": "Dusk", "hat": "wide", "cape": "tattered",
     "robe": shades("violet", 1, 2, 3), "cape_c": shades("rose", 0, 1, 2), "hat_c": shades("violet", 0, 1, 2),
     "trim": shades("gold", 1, 2, 3), "hair": R["night"][0], "boots": shades("night", 0, 1, 2),
     "tip": "moon"},
    {"name": "Sunwright", "hat": "crown", "cape": "long",
     "robe": shades("bone", 1, 2, 3), "cape_c": shades("ember", 0, 1, 2), "hat_c": shades("gold", 1, 2, 3),
     "trim": shades("gold", 1, 2, 3), "hair": R["flame"][1], "boots": shades("wood", 1, 2, 3),
     "tip": "flamehair"},
]

SKIN_TONE = shades("skin", 1, 2, 3)
FLAME = [R["flame"][0], R["flame"][2], R["flame"][4]]


def pose(**kw):
    p = {"bob": 0, "lean": 0, "back_foot": (-2, 0), "front_foot": (2, 0), "back_hand": (-2, 4),
         "front_hand": (2, 4), "cape": 10, "cape_len": 10, "tilt": 0, "eye": "open", "flame": 0,
         "flick": 0, "mouth": False, "streaks": 0, "hatless": False}
    p.update(kw)
    return p


# --- Parts ----------------------------------------------------------------------------------------

def cape_mask(skin, p, nx, ny):
    """The cape hangs from the neck at `cape` degrees from straight down, towards the back."""
    a = math.radians(p["cape"])
    length = p["cape_len"] * (0.75 if skin["cape"] == "short" else 1.0)
    ux, uy = -math.sin(a), math.cos(a)  # along the cape
    vx, vy = uy, -ux                    # across it, pointing forward
    hx, hy = nx + ux * length, ny + uy * length
    w0, w1 = 2.0, 3.6
    wave = 1.0 if p["flick"] % 2 else -1.0
    pts = [(nx + vx * w0, ny + vy * w0),
           (hx + vx * w1, hy + vy * w1),
           (hx + ux * 1.2 + vx * 1.2, hy + uy * 1.2 + vy * 1.2 + wave * 0.5),
           (hx - ux * 0.2, hy - uy * 0.2),
           (hx + ux * 1.4 - vx * 1.6, hy + uy * 1.4 - vy * 1.6 - wave * 0.5),
           (hx - vx * w1, hy - vy * w1),
           (nx - vx * w0, ny - vy * w0)]
    m = Mask().poly(pts)
    if skin["cape"] == "tattered":
        # Bites out of the hem, so it reads as worn rather than neat.
        for k in (-2, 1):
            m.sub(pts_disc(hx + vx * k + ux * 0.5, hy + vy * k + uy * 0.5, 0.8))
    return m


def boot(fx, fy):
    return Mask().rect(fx - 1, fy - 1, 3, 2).add([(fx + 2, fy)])


def hat(canvas, skin, p, hx, hy):
    """hx, hy: top centre of the head."""
    style, c, trim = skin["hat"], skin["hat_c"], skin["trim"]
    t = p["tilt"]
    tip = None
    if style in ("pointed", "bent", "tall"):
        brim = Mask().ellipse(hx + 0.5, hy + 1, 5.5, 1)
        height = {"pointed": 8, "bent": 7, "tall": 10}[style]
        bend = {"pointed": -3, "bent": 3, "tall": 0}[style] + t
        cone = Mask().poly([(hx - 3.5, hy + 1), (hx + 4.5, hy + 1), (hx + 1 + bend * 0.4, hy - height * 0.55),
                            (hx + bend, hy - height), (hx - 1 + bend * 0.3, hy - height * 0.5)])
        cone.dilated().flat(canvas, INK)
        cone.paint(canvas, c)
        brim.dilated().flat(canvas, INK)
        brim.paint(canvas, c)
        for x in range(int(hx - 3), int(hx + 4)):
            canvas.put(x, int(hy), trim[1])
        canvas.put(int(hx + 2), int(hy), trim[2])
        tip = (hx + bend, hy - height)
    elif style == "wide":
        brim = Mask().ellipse(hx + 0.5, hy + 1, 7.5, 1.2)
        cone = Mask().poly([(hx - 3, hy + 1), (hx + 4, hy + 1), (hx + 2 + t, hy - 4), (hx - 2 + t, hy - 5)])
        cone.dilated().flat(canvas, INK)
        cone.paint(canvas, c)
        brim.dilated().flat(canvas, INK)
        brim.paint(canvas, c)
        for x in range(int(hx - 2), int(hx + 4)):
            canvas.put(x, int(hy - 1), trim[1])
        tip = (hx - 2 + t, hy - 5)
    elif style == "hood":
        hood = Mask().ellipse(hx + 0.5, hy + 3, 4.5, 4).poly(
            [(hx - 4, hy + 1), (hx - 7 + t, hy + 7), (hx - 2, hy + 7)])
        opening = set(pts_disc(hx + 3.5, hy + 4.5, 2.9))
        hood.sub(opening)
        hood.paint(canvas, c)
        # An ember-red lining shows at the edge of the opening.
        for x, y in hood.pts:
            if any((x + dx, y + dy) in opening for dx, dy in ((1, 0), (0, 1), (1, 1))):
                canvas.put(x, y, trim[1])
        canvas.put(int(hx - 4), int(hy + 6), trim[2])
    elif style == "crown":
        # A circlet over hair that burns: the hair is drawn as flames.
        hair = Mask().ellipse(hx + 0.5, hy + 1, 4, 2).poly(
            [(hx - 4, hy + 1), (hx - 3 + t, hy - 3 - p["flick"] % 2), (hx - 1, hy), (hx + t, hy - 4),
             (hx + 2, hy), (hx + 3 + t, hy - 2 - (p["flick"] + 1) % 2), (hx + 5, hy + 2)])
        hair.dilated().flat(canvas, INK)
        hair.paint(canvas, [R["flame"][0], R["flame"][1], R["flame"][3]])
        band = Mask().rect(hx - 3, hy + 1, 8, 1)
        band.paint(canvas, c)
        canvas.put(int(hx + 1), int(hy), c[2])
        canvas.put(int(hx + 1), int(hy + 1), R["ember"][3])
        return
    if tip and skin["tip"] == "flame":
        fx, fy = int(round(tip[0])), int(round(tip[1]))
        f = p["flick"] % 3
        canvas.put(fx, fy - 1 - (f == 1), FLAME[1])
        canvas.put(fx, fy, FLAME[2])
        canvas.put(fx - 1, fy, FLAME[0])
        canvas.put(fx + (1 if f == 2 else -1), fy - 1, FLAME[0])
    elif tip and skin["tip"] == "leaf":
        fx, fy = int(round(tip[0])), int(round(tip[1]))
        for dx, dy in ((0, 0), (1, 0), (1, -1), (2, -1)):
            canvas.put(fx + dx, fy + dy, R["moss"][3])
        canvas.put(fx + 1, fy + 1, R["moss"][2])
    elif tip and skin["tip"] == "star":
        fx, fy = int(round(tip[0])), int(round(tip[1]))
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            canvas.put(fx + dx, fy + dy, R["gold"][3])
        canvas.put(fx, fy, R["bone"][3])
    elif tip and skin["tip"] == "moon":
        fx, fy = int(round(tip[0])), int(round(tip[1]))
        for dx, dy in ((0, -1), (-1, 0), (-1, 1), (0, 2)):
            canvas.put(fx + dx, fy + dy, R["gold"][3])


def face(canvas, skin, p, cx, cy):
    if skin["hat"] != "crown" and skin["hat"] != "hood":
        # A fringe of hair under the brim and a lock at the back.
        for x in range(int(cx - 3), int(cx + 3)):
            canvas.put(x, int(cy - 2), skin["hair"])
        canvas.put(int(cx - 3), int(cy - 1), skin["hair"])
        canvas.put(int(cx - 3), int(cy), skin["hair"])
        canvas.put(int(cx - 2), int(cy - 1), skin["hair"])
    ex, ey = int(cx + 2), int(cy)
    if p["eye"] == "open":
        canvas.put(ex, ey, INK)
        canvas.put(ex, ey + 1, INK)
    elif p["eye"] == "closed":
        canvas.put(ex, ey + 1, INK)
        canvas.put(ex - 1, ey + 1, INK)
    elif p["eye"] == "hurt":
        canvas.put(ex - 1, ey, INK)
        canvas.put(ex, ey + 1, INK)
        canvas.put(ex - 1, ey + 2, INK)
    elif p["eye"] == "glare":
        canvas.put(ex, ey, INK)
        canvas.put(ex, ey + 1, INK)
        canvas.put(ex - 1, ey - 1, INK)
    # A cheek of warmth.
    canvas.put(ex, ey + 2, R["ember"][3])
    if p["mouth"]:
        canvas.put(ex + 1, ey + 2, INK)


def hand_flame(canvas, x, y, size, flick):
    if size <= 0:
        return
    r = {1: 1.2, 2: 2.2, 3: 3.2}[size]
    glow = Mask().disc(x, y, r + 1)
    for px, py in glow.pts:
        if (px + py + flick) % 2 == 0:
            canvas.put(px, py, (255, 179, 71, 150))
    core = Mask().disc(x, y, r)
    core.paint(canvas, [R["flame"][0], R["flame"][2], R["flame"][4]], light=(1, -1))
    canvas.put(int(x), int(y), R["flame"][4])
    if size >= 2:
        canvas.put(int(x) - 1, int(y - r) - 1, R["flame"][3])
        canvas.put(int(x) + 1, int(y - r) - 1 - flick % 2, R["flame"][2])


def figure(skin, p, size=FRAME):
    """The hero without its outer outline, on a canvas of `size` (feet at size - 2)."""
    cv = Canvas(size, size)
    base = size - 2
    ox = size // 2 - 16
    b, l = p["bob"], p["lean"]
    hip_y = base - 4 + b
    neck = (ox + 15.5 + l, base - 11 + b)
    # The cape first: it is behind everything.
    cape = cape_mask(skin, p, neck[0] - 0.5, neck[1])
    cape.dilated().flat(cv, INK)
    cape.paint(cv, skin["cape_c"])
    # Back arm and back leg, a shade darker: they are in shadow.
    back_sh = (ox + 13.5 + l, base - 10 + b)
    bh = (back_sh[0] + p["back_hand"][0], back_sh[1] + p["back_hand"][1])
    arm = Mask().line(back_sh[0], back_sh[1], bh[0], bh[1], 2)
    arm.dilated().flat(cv, INK)
    arm.paint(cv, [skin["robe"][0], skin["robe"][0], skin["robe"][1]])
    Mask().disc(bh[0], bh[1], 0.8).paint(cv, [SKIN_TONE[0], SKIN_TONE[0], SKIN_TONE[1]])
    for foot, shade in ((p["back_foot"], 0), (p["front_foot"], 1)):
        fx, fy = ox + 15 + foot[0], base - foot[1]
        leg = Mask().line(ox + 15 + (-1 if shade == 0 else 1) + l // 2, hip_y, fx, fy - 1, 2)
        leg.paint(cv, [R["night"][1], R["night"][2 + shade], R["night"][3]])
        bt = boot(fx, fy)
        bt.dilated().flat(cv, INK)
        bt.paint(cv, skin["boots"] if shade else [skin["boots"][0]] * 2 + [skin["boots"][1]])
    # The robe: a bell from shoulders to hem, belted.
    top = base - 11 + b
    hem = base - 3 + b
    sway = -1 if l > 0 else (1 if l < 0 else 0)
    robe = Mask().poly([(ox + 13 + l, top), (ox + 19 + l, top), (ox + 21 + sway + l * 0.5, hem),
                        (ox + 10 + sway + l * 0.5, hem)])
    robe.dilated().flat(cv, INK)
    robe.paint(cv, skin["robe"], band=1)
    belt_y = base - 7 + b
    for x in range(int(ox + 12 + l), int(ox + 20 + l)):
        if (x, belt_y) in robe.pts:
            cv.put(x, belt_y, skin["trim"][1])
    cv.put(int(ox + 17 + l), belt_y, skin["trim"][2])
    for x, y in robe.pts:
        if y == hem:
            cv.put(x, y, skin["trim"][0])
    # Head and hat.
    hx, hy = ox + 16.5 + l, base - 15 + b
    head = Mask().ellipse(hx, hy, 3.5, 3)
    head.dilated().flat(cv, INK)
    head.paint(cv, SKIN_TONE)
    face(cv, skin, p, hx, hy)
    if not p["hatless"]:
        hat(cv, skin, p, hx - 0.5, hy - 3.5)
    elif skin["hat"] in ("hood",):
        pass
    # Front arm over the body.
    sh = (ox + 18.5 + l, base - 10 + b)
    fh = (sh[0] + p["front_hand"][0], sh[1] + p["front_hand"][1])
    arm = Mask().line(sh[0], sh[1], fh[0], fh[1], 2)
    hand = Mask().disc(fh[0], fh[1], 0.9)
    arm.dilated().flat(cv, INK)
    hand.dilated().flat(cv, INK)
    arm.paint(cv, [skin["robe"][0], skin["robe"][1], skin["robe"][2]])
    hand.paint(cv, SKIN_TONE)
    hand_flame(cv, fh[0] + 2, fh[1] - 1, p["flame"], p["flick"])
    # Speed streaks of a dash: embers left behind.
    for k in range(p["streaks"]):
        y = base - 12 + b + k * 4
        x0 = ox + 2 + (k * 3 + p["flick"]) % 4
        for x in range(x0, x0 + 5 - k):
            cv.put(x, y, R["flame"][1 + (x % 2)])
    return cv


def finish(cv):
    return cv.outline(INK)


def lay_down(cv, degrees, size=FRAME, shift=0):
    """Rotates a figure drawn on a larger canvas and sets it on the frame's floor."""
    rot = cv.rotated(degrees)
    x0, y0, x1, y1 = rot.bounds()
    out = Canvas(size, size)
    dx = (size - (x1 - x0 + 1)) // 2 - x0 + shift
    dy = (size - 2) - y1
    out.blit(rot, dx, dy)
    return out


# --- The frames -------------------------------------------------------------------------------------

def frames_for(skin):
    rows = []
    rows.append([pose(bob=0, cape=18, flick=0),
                 pose(bob=0, cape=20, flick=1, front_hand=(2, 3)),
                 pose(bob=1, cape=22, flick=2, front_hand=(2, 3), back_hand=(-2, 3)),
                 pose(bob=1, cape=20, flick=1, eye="closed")])
    legs = [((-3, 0), (3, 0), 0), ((-2, 2), (1, 0), 1), ((0, 3), (-1, 0), 0),
            ((3, 0), (-3, 0), 0), ((1, 0), (-2, 2), 1), ((-1, 0), (0, 3), 0)]
    hands = [((3, 2), (-3, 3)), ((2, 3), (-2, 3)), ((0, 4), (0, 4)),
             ((-3, 3), (3, 2)), ((-2, 3), (2, 3)), ((0, 4), (0, 4))]
    rows.append([pose(lean=1, bob=bb, back_foot=bf, front_foot=ff, back_hand=bh, front_hand=fh,
                      cape=42 + 8 * (k % 2), flick=k)
                 for k, ((bf, ff, bb), (fh, bh)) in enumerate(zip(legs, hands))])
    rows.append([pose(bob=-1, back_foot=(-1, 1), front_foot=(2, 0), front_hand=(3, -2), back_hand=(-3, 1),
                      cape=5, flick=0),
                 pose(bob=-2, back_foot=(-2, 3), front_foot=(2, 2), front_hand=(4, -1), back_hand=(-3, 0),
                      cape=20, flick=1, mouth=True)])
    rows.append([pose(bob=-1, back_foot=(-2, 1), front_foot=(2, 0), front_hand=(2, -5), back_hand=(-3, -4),
                      cape=150, cape_len=9, flick=0, tilt=1),
                 pose(bob=-1, back_foot=(-1, 0), front_foot=(3, 1), front_hand=(3, -5), back_hand=(-2, -5),
                      cape=160, cape_len=9, flick=1, tilt=2)])
    rows.append([pose(lean=2, back_foot=(-2, 0), front_foot=(5, 4), front_hand=(3, -5), back_hand=(-1, 4),
                      cape=20, flick=0, eye="glare"),
                 pose(lean=2, bob=1, back_foot=(-2, 0), front_foot=(5, 3), front_hand=(3, -4), back_hand=(-1, 4),
                      cape=26, flick=1, eye="glare")])
    rows.append([pose(lean=2, bob=2, back_foot=(-4, 0), front_foot=(3, 0), front_hand=(3, 1), back_hand=(-4, 1),
                      cape=55, flick=0, eye="glare"),
                 pose(lean=3, bob=1, back_foot=(-5, 1), front_foot=(3, 0), front_hand=(4, 0), back_hand=(-5, 0),
                      cape=82, cape_len=12, flick=1, streaks=3, eye="glare"),
                 pose(lean=3, bob=1, back_foot=(-4, 2), front_foot=(3, 0), front_hand=(4, 1), back_hand=(-5, 1),
                      cape=76, cape_len=12, flick=2, streaks=2, eye="glare")])
    rows.append([pose(lean=-1, back_foot=(-3, 0), front_foot=(2, 0), front_hand=(-3, 0), back_hand=(-2, 3),
                      cape=14, flame=1, flick=0, eye="glare"),
                 pose(lean=1, back_foot=(-3, 0), front_foot=(3, 0), front_hand=(4, -1), back_hand=(-3, 2),
                      cape=24, flame=2, flick=1, eye="glare", mouth=True),
                 pose(lean=2, back_foot=(-3, 0), front_foot=(3, 0), front_hand=(6, 0), back_hand=(-4, 1),
                      cape=30, flame=3, flick=2, eye="glare", mouth=True),
                 pose(lean=1, back_foot=(-2, 0), front_foot=(2, 0), front_hand=(4, 2), back_hand=(-2, 3),
                      cape=16, flame=0, flick=1)])
    rows.append([pose(lean=-2, back_foot=(-3, 0), front_foot=(1, 1), front_hand=(-1, -3), back_hand=(-4, -2),
                      cape=-10, tilt=-2, eye="hurt", mouth=True),
                 pose(lean=-1, bob=1, back_foot=(-3, 0), front_foot=(2, 0), front_hand=(1, 1), back_hand=(-3, 2),
                      cape=2, tilt=-1, eye="hurt")])
    return rows


def die_frames(skin):
    big = 48
    stand_hurt = pose(lean=-2, back_foot=(-3, 0), front_foot=(1, 1), front_hand=(-1, -3), back_hand=(-4, -2),
                      cape=-12, tilt=-3, eye="hurt", mouth=True)
    kneel = pose(bob=3, back_foot=(-4, 0), front_foot=(2, 0), front_hand=(2, 2), back_hand=(-3, 3),
                 cape=4, tilt=-2, eye="hurt")
    slump = pose(bob=4, lean=2, back_foot=(-4, 0), front_foot=(2, 0), front_hand=(3, 5), back_hand=(-1, 5),
                 cape=25, tilt=2, eye="closed")
    lying = pose(back_foot=(-1, 0), front_foot=(1, 0), front_hand=(1, 4), back_hand=(-1, 4), cape=0,
                 eye="closed", hatless=True)
    out = [finish(figure(skin, stand_hurt)), finish(figure(skin, kneel)), finish(figure(skin, slump))]
    falling = finish(lay_down(figure(skin, lying, big), 65, shift=-3))
    out.append(with_hat(skin, falling, 0, in_air=True))
    flat = finish(lay_down(figure(skin, lying, big), 90, shift=-4))
    out.append(with_hat(skin, flat.copy(), 0))
    out.append(fade(with_hat(skin, flat.copy(), 1)))
    return out


def hat_piece(skin, phase):
    hatcv = Canvas(FRAME, FRAME)
    hat(hatcv, skin, pose(flick=phase), 16, 20)
    x0, y0, x1, y1 = hatcv.bounds()
    piece = hatcv.crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1)
    tmp = Canvas(piece.w + 2, piece.h + 2)
    tmp.blit(piece, 1, 1)
    return tmp.outline(INK)


def with_hat(skin, cv, phase, in_air=False):
    """The hat knocked off: tumbling in the air, then left standing on the floor by the hero's head,
    smoking."""
    piece = hat_piece(skin, phase)
    out = Canvas(FRAME, FRAME)
    if in_air:
        spun = Canvas(piece.w + 6, piece.h + 6)
        spun.blit(piece, 3, 3)
        spun = spun.rotated(35)
        out.blit(spun, FRAME - spun.w + 2, 0)
        out.blit(cv, 0, 0)
        return out
    out.blit(piece, FRAME - piece.w, FRAME - 1 - piece.h)
    out.blit(cv, 0, 0)
    smoke = R["stone"][3]
    for k in range(3 + phase * 2):
        out.put(FRAME - piece.w // 2 - 1 + (k % 2) - phase, FRAME - 2 - piece.h - k * 2, with_alpha(smoke, 210 - k * 30))
    return out


def with_alpha(c, a):
    return (c[0], c[1], c[2], max(0, min(255, a)))


def fade(cv):
    """The last frame of dying: the body dims into ash, so the respawn reads as a new start."""
    ash = R["stone"][1]
    return cv.map_pixels(lambda x, y, c: c if c == INK else mix(c, ash, 0.55))


def build(n, skin):
    rows = frames_for(skin)
    sheet = Sheet(FRAME, FRAME, COLUMNS, len(ANIMS))
    for r, row in enumerate(rows):
        for k, p in enumerate(row):
            sheet.place(r * COLUMNS + k, finish(figure(skin, p)))
    for k, fr in enumerate(die_frames(skin)):
        sheet.place(8 * COLUMNS + k, fr)
    path = save_sheet(f"player_{n}", sheet.canvas, FRAME, FRAME, pivot=FEET)
    controller(n, path)


def frames_of(anim):
    row = [a[0] for a in ANIMS].index(anim)
    return list(range(row * COLUMNS, row * COLUMNS + ANIMS[row][1]))


def controller(n, sheet):
    clips = []
    for name, count, rate, loop in ANIMS:
        events = None
        if name == "run":
            events = [(1 / rate, "steep"), (4 / rate, "steep")]  # the two footfalls
        elif name == "die":
            events = [(end_of(count, rate), "CheckRespawn")]
        clips.append(clip(name, sheet, frames_of(name), rate, loop, events))
    states = [{"name": s, "clip": c} for s, c in
              [("Idle", "idle"), ("Run", "run"), ("Jump", "jump"), ("Fall", "fall"), ("Wall", "wall"),
               ("Dash", "dash"), ("Attack", "attack"), ("Hurt", "hurt"), ("Die", "die")]]
    params = [param("run", "bool", False), param("grounded", "bool", True), param("wall", "bool", False),
              param("Dash", "trigger"), param("attack", "trigger"), param("hurt", "trigger"),
              param("die", "trigger")]
    t = [when([trig("die")], "any", "Die")]
    alive = ["Idle", "Run", "Jump", "Fall", "Wall", "Dash", "Attack"]
    # Hurt from every living state, but never out of Die: the death must run to CheckRespawn.
    t += [when([trig("hurt")], s, "Hurt") for s in alive]
    t += [when([trig("Dash")], s, "Dash") for s in ("Idle", "Run", "Jump", "Fall", "Attack")]
    t += [when([trig("attack")], s, "Attack") for s in ("Idle", "Run", "Jump", "Fall")]
    t += [when([is_("wall", True), is_("grounded", False)], s, "Wall") for s in ("Jump", "Fall", "Run", "Idle")]
    t += [
        when([is_("grounded", False)], "Idle", "Jump"),
        when([is_("run", True)], "Idle", "Run"),
        when([is_("grounded", False)], "Run", "Jump"),
        when([is_("run", False)], "Run", "Idle"),
        when([is_("grounded", True), is_("run", True)], "Jump", "Run"),
        when([is_("grounded", True)], "Jump", "Idle"),
        when(None, "Jump", "Fall", exit_time=1),
        when([is_("grounded", True), is_("run", True)], "Fall", "Run"),
        when([is_("grounded", True)], "Fall", "Idle"),
        when([is_("wall", False), is_("grounded", True)], "Wall", "Idle"),
        when([is_("wall", False)], "Wall", "Fall"),
    ]
    for s in ("Dash", "Attack", "Hurt"):
        t += [when([is_("grounded", False)], s, "Fall", exit_time=1),
              when([is_("run", True)], s, "Run", exit_time=1),
              when(None, s, "Idle", exit_time=1)]
    save_controller(f"player_{n}", params, clips, states, t, default="Idle")


def main():
    for n, skin in enumerate(SKINS):
        build(n, skin)


if __name__ == "__main__":
    main()
