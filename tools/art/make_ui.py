#!/usr/bin/env python3
"""Interface art: panel, buttons, health bar, hearts, pause button, game-over panel, the title
logo, the menu arrow and the controls-screen icons. Text is drawn by the game's font over these.

Panels and buttons are drawn to be cut in nine (see docs/art.md for the border widths): their
corners carry the detail and their middles are flat so they stretch cleanly.
"""
import math

from artcommon import clip, save_controller, save_sheet
from pngkit import INK, Canvas, Mask, RAMP, dither, mix, pts_disc

R = RAMP
GOLD = R["gold"]
FACE = R["night"]
FLAME = [R["ember"][2], R["flame"][1], R["flame"][3], R["flame"][4]]


# --- Frames and plates --------------------------------------------------------------------------

def bevel_frame(cv, x, y, w, h, metal, inner, corner=3):
    """A metal frame three pixels wide with an inked outer and inner edge, lit from the top left."""
    outer = Mask().rect(x, y, w, h)
    for cx, cy in ((x, y), (x + w - 1, y), (x, y + h - 1), (x + w - 1, y + h - 1)):
        for k in range(corner - 1):
            for j in range(corner - 1 - k):
                outer.sub([(cx + (k if cx == x else -k), cy + (j if cy == y else -j))])
    outer.flat(cv, INK)
    body = Mask()
    body.pts = {(px, py) for px, py in outer.pts
                if all((px + dx, py + dy) in outer.pts for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
    body.paint(cv, [metal[0], metal[1], metal[3]], band=1)
    hole = Mask().rect(x + 4, y + 4, w - 8, h - 8)
    hole.dilated().flat(cv, INK)
    hole.flat(cv, inner)
    # A lip of shadow under the frame's top edge, inside.
    for px in range(x + 4, x + w - 4):
        cv.put(px, y + 4, mix(inner, INK, 0.4))
    return hole


def rivet(cv, x, y):
    cv.put(x, y, GOLD[3])
    cv.put(x + 1, y, GOLD[2])
    cv.put(x, y + 1, GOLD[1])
    cv.put(x + 1, y + 1, GOLD[0])


def gem(cv, x, y, color_ramp):
    m = Mask().poly([(x, y - 2.5), (x + 2.5, y), (x, y + 2.5), (x - 2.5, y)])
    m.dilated().flat(cv, INK)
    m.paint(cv, [color_ramp[1], color_ramp[2], color_ramp[3]])
    cv.put(x - 1, y - 1, R["bone"][3])


def panel():
    cv = Canvas(48, 48)
    bevel_frame(cv, 0, 0, 48, 48, GOLD, FACE[2])
    for x, y in ((4, 4), (43, 4), (4, 43), (43, 43)):
        gem(cv, x, y, R["ember"])
    for x, y in ((15, 1), (31, 1), (15, 45), (31, 45)):
        rivet(cv, x, y)
    return cv


def button(state):
    """96x32: normal, hover (warmer, with an ember edge) or pressed (sunk by two pixels)."""
    cv = Canvas(96, 32)
    down = 2 if state == "pressed" else 0
    if state != "pressed":
        # The plate's lower lip, seen as a shadowed thickness.
        lip = Mask().rect(1, 4, 94, 27)
        lip.flat(cv, INK)
        Mask().rect(2, 26, 92, 4).flat(cv, R["wood"][0])
    metal = GOLD if state != "normal" else [R["wood"][1], R["wood"][2], R["wood"][3], GOLD[2]]
    face = R["wood"][2] if state == "hover" else R["wood"][1] if state == "normal" else R["wood"][0]
    hole = bevel_frame(cv, 0, down, 96, 28, metal, face, corner=3)
    # A grain on the plate that stays out of the middle, where the label goes.
    for x, y in hole.pts:
        if (y - down) in (7, 21) and x % 7 not in (0, 1) and (x < 20 or x > 76):
            cv.put(x, y, mix(face, INK, 0.25))
    if state == "hover":
        for x, y in hole.pts:
            if y == down + 5:
                cv.put(x, y, mix(face, FLAME[2], 0.5))
        gem(cv, 7, 14 + down, R["ember"])
        gem(cv, 88, 14 + down, R["ember"])
    return cv


def healthbar():
    frame = Canvas(104, 16)
    hole = bevel_frame(frame, 0, 0, 104, 16, GOLD, R["ember"][0], corner=2)
    for x, y in hole.pts:
        if dither(x, y, 0.3):
            frame.put(x, y, mix(R["ember"][0], INK, 0.4))
    fill = Canvas(96, 8)
    for y in range(8):
        c = [R["rose"][3], R["ember"][3], R["ember"][2], R["ember"][2], R["ember"][2], R["ember"][1], R["ember"][1],
             R["ember"][0]][y]
        for x in range(96):
            fill.set(x, y, c)
    for x in range(0, 96, 2):
        fill.set(x, 1, R["flame"][3])
    return frame, fill


def heart_icon(kind):
    cv = Canvas(16, 16)
    cx, cy = 7.5, 7
    m = Mask().disc(cx - 2.5, cy - 1.5, 2.6).disc(cx + 2.5, cy - 1.5, 2.6)
    m.poly([(cx - 5.4, cy - 1), (cx + 5.4, cy - 1), (cx, cy + 5)])
    m.paint(cv, [FACE[1], FACE[2], FACE[3]])
    if kind != "empty":
        fullm = Mask()
        fullm.pts = {(x, y) for x, y in m.pts if kind == "full" or x < 8}
        fullm.paint(cv, [R["ember"][1], R["ember"][2], R["rose"][3]])
        cv.put(cx - 3, cy - 3, R["bone"][3])
        cv.put(cx - 2, cy - 3, R["bone"][3])
    return cv.outline(INK)


def health_row(kind):
    """Ten heart slots in a row, one per hit point of a full bar. The bar's background shows the
    player's maximum as framed empty slots and its foreground the hearts left, both cut by fill,
    so each cut falls between two slots and full health looks full."""
    cv = Canvas(160, 16)
    for k in range(10):
        cv.blit(heart_icon(kind), k * 16, 0)
    return cv


def pause_button(state):
    cv = Canvas(32, 32)
    down = 1 if state == "pressed" else 0
    if state != "pressed":
        Mask().disc(15.5, 17, 14).flat(cv, R["wood"][0])
    ring = Mask().disc(15.5, 15.5 + down, 14)
    ring.paint(cv, [GOLD[0], GOLD[1] if state == "normal" else GOLD[2], GOLD[3]], band=1)
    face = Mask().disc(15.5, 15.5 + down, 11)
    face.dilated().flat(cv, INK)
    face.paint(cv, [FACE[1], FACE[2] if state != "hover" else FACE[3], FACE[3]])
    for x0 in (10, 18):
        bar = Mask().rect(x0, 9 + down, 4, 14)
        bar.dilated().flat(cv, INK)
        bar.paint(cv, [R["bone"][1], R["bone"][2], R["bone"][3]])
    return cv.outline(INK)


def gameover_panel():
    """192x128: an iron-and-ember frame with a banner across the top for the title text."""
    cv = Canvas(192, 128)
    hole = bevel_frame(cv, 0, 12, 192, 116, [R["stone"][1], R["stone"][2], R["stone"][3], R["stone"][4]], FACE[1])
    # Cracks of ember light in the panel's face, kept to the corners.
    for path in ([(8, 118), (14, 112), (13, 106), (20, 100)], [(184, 118), (178, 110), (180, 104)],
                 [(8, 24), (14, 30), (12, 36)]):
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            cv.line(x0, y0, x1, y1, R["ember"][1])
        x, y = path[1]
        cv.put(x, y, FLAME[2])
    # The banner: a dark ribbon with folded tails, over the top edge.
    ribbon = Mask().poly([(26, 2), (166, 2), (160, 28), (32, 28)])
    tails = Mask().poly([(10, 8), (34, 8), (36, 30), (22, 32), (16, 24)]).poly(
        [(158, 8), (182, 8), (176, 24), (170, 32), (156, 30)])
    tails.dilated().flat(cv, INK)
    tails.paint(cv, [R["ember"][0], R["ember"][0], R["ember"][1]])
    ribbon.dilated().flat(cv, INK)
    ribbon.paint(cv, [R["ember"][0], R["ember"][1], R["ember"][2]], light=(0, -1), band=2)
    for x in range(30, 163):
        cv.put(x, 5, mix(R["ember"][2], GOLD[3], 0.5))
        cv.put(x, 25, R["ember"][0])
    # Small flames at the banner's ends.
    for fx in (36, 156):
        for k, (dx, dy) in enumerate(((0, 0), (0, -1), (-1, -1), (1, -2), (0, -3))):
            cv.put(fx + dx, 3 + dy, FLAME[min(3, k)])
    for x, y in ((6, 18), (182, 18), (6, 120), (182, 120)):
        rivet(cv, x, y)
    return cv


# --- The logo -----------------------------------------------------------------------------------------

GLYPHS = {
    "E": ["111111", "111111", "110000", "111100", "111100", "110000", "111111", "111111"],
    "M": ["11000011", "11100111", "11111111", "11011011", "11000011", "11000011", "11000011", "11000011"],
    "B": ["111110", "111111", "110011", "111110", "111111", "110011", "111111", "111110"],
    "R": ["111110", "111111", "110011", "111111", "111110", "110111", "110011", "110011"],
    "L": ["110000", "110000", "110000", "110000", "110000", "110000", "111111", "111111"],
    "I": ["111111", "111111", "001100", "001100", "001100", "001100", "111111", "111111"],
    "N": ["110011", "111011", "111011", "111111", "110111", "110111", "110011", "110011"],
}


def word_mask(text, x0, y0, scale=2, gap=2):
    m = Mask()
    x = x0
    for ch in text:
        rows = GLYPHS[ch]
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == "1":
                    m.rect(x + i * scale, y0 + j * scale, scale, scale)
        x += len(rows[0]) * scale + gap
    # Round every outer corner by a pixel: the letters read as cast, not cut.
    corners = set()
    for px, py in m.pts:
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            if (px + dx, py) not in m.pts and (px, py + dy) not in m.pts:
                corners.add((px, py))
    m.sub(corners)
    return m, x - gap


def logo():
    text = "EMBERLINE"
    scale, gap = 3, 4
    cv = Canvas(224, 56)
    _, width = word_mask(text, 0, 0, scale, gap)
    x0 = (cv.w - width) // 2
    y0 = 16
    tall = 8 * scale
    letters, _ = word_mask(text, x0, y0, scale, gap)
    # Drop shadow, an ink outline, then the burning fill: white-hot on top, embers at the foot.
    letters.moved(1, 3).dilated(1, corners=True).flat(cv, FACE[0])
    letters.dilated(1, corners=True).flat(cv, INK)
    bands = [FLAME[3], FLAME[3], FLAME[2], FLAME[2], FLAME[2], FLAME[1], FLAME[1], FLAME[1],
             FLAME[1], FLAME[0], FLAME[0], R["ember"][1], R["ember"][1], R["ember"][1], R["ember"][0], R["ember"][0]]
    for x, y in letters.pts:
        f = (y - y0) * 16 / tall
        k = int(f)
        c = bands[k]
        if k < 15 and dither(x, y, f - k):
            c = bands[k + 1]
        cv.set(x, y, c)
    for x, y in letters.pts:
        if (x, y - 1) not in letters.pts:
            cv.set(x, y, R["flame"][4])
        elif (x - 1, y) not in letters.pts and (y - y0) < tall // 2:
            cv.set(x, y, FLAME[3])
    # Tongues of flame off a few letter tops.
    for i, h in ((0, 8), (2, 6), (4, 9), (6, 6), (8, 7)):
        fx = x0 + sum(len(GLYPHS[c][0]) * scale + gap for c in text[:i]) + 4
        tongue = Mask().poly([(fx - 2.5, y0), (fx + 3.5, y0), (fx + 2, y0 - h * 0.6), (fx - 0.5, y0 - h)])
        tongue.dilated().flat(cv, INK)
        tongue.paint(cv, [FLAME[0], FLAME[1], FLAME[3]], light=(0, -1))
    # The line: a glowing ember thread under the word, tapered at both ends.
    ly = y0 + tall + 6
    for x in range(x0 - 4, x0 + width + 4):
        t = (x - (x0 - 4)) / (width + 8)
        thick = 2 if 0.12 < t < 0.88 else 1
        cv.set(x, ly - 1, INK)
        for k in range(thick):
            cv.set(x, ly + k, FLAME[3] if k == 0 else FLAME[1])
        cv.set(x, ly + thick, INK)
    for x, y in ((x0 - 7, ly), (x0 + width + 6, ly), (x0 - 10, ly - 1), (x0 + width + 9, ly + 1)):
        cv.set(x, y, FLAME[2])
    return cv


# --- Cursor and icons ------------------------------------------------------------------------------------

def arrow(phase):
    """The menu navigator's pointer: a flame-tipped arrow pointing right."""
    cv = Canvas(16, 16)
    head = Mask().poly([(6, 2.5), (14, 8), (6, 13.5), (8, 8)])
    shaft = Mask().rect(2, 7, 6, 2)
    shaft.paint(cv, [GOLD[0], GOLD[1], GOLD[2]])
    head.paint(cv, [GOLD[1], GOLD[2], GOLD[3]])
    cv.put(9, 8, R["ember"][2])
    cv.put(10, 8, R["ember"][3])
    for k in range(3):
        cv.put(1 - phase + k % 2, 6 + k * 2 - k // 2, FLAME[1 + phase])
    cv.put(1, 8, FLAME[2])
    return cv.outline(INK)


def keycap(pressed=False, width=16, glyph=None):
    cv = Canvas(width, 16)
    d = 1 if pressed else 0
    Mask().rect(1, 3, width - 2, 12).flat(cv, R["stone"][0])
    top = Mask().rect(1, 1 + d, width - 2, 12 - d)
    top.sub([(1, 1 + d), (width - 2, 1 + d)])
    top.paint(cv, [R["stone"][2], R["bone"][1] if not pressed else R["stone"][3], R["bone"][2]])
    for x in range(3, width - 3):
        cv.put(x, 11 + d * 0, R["stone"][3])
    if glyph:
        glyph(cv, d)
    return cv.outline(INK)


def arrow_glyph(direction):
    def draw(cv, d):
        pts = {"up": [(8, 3), (11, 7), (5, 7)], "down": [(8, 11), (11, 7), (5, 7)],
               "left": [(4, 7), (8, 4), (8, 10)], "right": [(12, 7), (8, 4), (8, 10)]}[direction]
        Mask().poly([(x + 0.0, y + d + 0.0) for x, y in pts]).flat(cv, INK)
    return draw


def face_buttons(which):
    """Four round buttons in a diamond; the named one lit."""
    cv = Canvas(16, 16)
    spots = {"north": (7.5, 3.5), "west": (3.5, 7.5), "east": (11.5, 7.5), "south": (7.5, 11.5)}
    for name, (x, y) in spots.items():
        m = Mask().disc(x, y, 2.4)
        if name == which:
            m.paint(cv, [R["ember"][1], R["ember"][3], R["flame"][3]])
        else:
            m.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    return cv.outline(INK)


def dpad(which):
    cv = Canvas(16, 16)
    cross = Mask().rect(5, 1, 6, 14).rect(1, 5, 14, 6)
    cross.paint(cv, [R["stone"][0], R["stone"][1], R["stone"][2]])
    arms = {"up": (5, 1, 6, 4), "down": (5, 11, 6, 4), "left": (1, 5, 4, 6), "right": (11, 5, 4, 6)}
    x, y, w, h = arms[which]
    Mask().rect(x, y, w, h).paint(cv, [R["ember"][1], R["ember"][3], R["flame"][3]])
    cv.put(7, 7, R["stone"][0])
    cv.put(8, 8, R["stone"][0])
    return cv.outline(INK)


def shoulder(side, trigger=False):
    cv = Canvas(16, 16)
    if trigger:
        m = Mask().ellipse(7.5, 9, 5, 6)
        m.pts = {(x, y) for x, y in m.pts if y >= 4}
    else:
        m = Mask().rect(2, 6, 12, 6)
        m.sub([(2, 6), (13, 6)])
    m.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    # A notch on the outer side says which hand: left or right.
    nx = 3 if side == "left" else 11
    for y in range(7, 11):
        cv.put(nx, y, R["ember"][3])
        cv.put(nx + 1, y, R["ember"][2])
    return cv.outline(INK)


def stick(pressed=False):
    cv = Canvas(16, 16)
    Mask().disc(7.5, 8.5, 6.5).paint(cv, [R["stone"][0], R["stone"][1], R["stone"][1]])
    top = Mask().disc(7.5, 7.5 + (1 if pressed else 0), 4.5)
    top.dilated().flat(cv, INK)
    top.paint(cv, [R["stone"][2], R["stone"][3], R["bone"][2]] if not pressed else [R["ember"][1], R["ember"][3], R["flame"][3]])
    return cv.outline(INK)


def menu_button(kind):
    cv = Canvas(16, 16)
    plate = Mask().ellipse(7.5, 7.5, 6, 4.5)
    plate.paint(cv, [R["stone"][1], R["stone"][2], R["stone"][3]])
    if kind == "menu":
        for y in (5, 7, 9):
            cv.rect(5, y, 6, 1, INK)
    else:
        cv.frame(4, 5, 4, 4, INK)
        cv.frame(8, 6, 4, 4, INK)
    return cv.outline(INK)


def pointer_hand():
    """A touch: a fingertip with rings."""
    cv = Canvas(16, 16)
    for x, y in pts_disc(7.5, 6.5, 5):
        if abs(math.hypot(x - 7.5, y - 6.5) - 4.5) < 0.6:
            cv.put(x, y, R["flame"][3])
    finger = Mask().rect(6, 5, 4, 10).disc(7.5, 5.5, 2)
    finger.dilated().flat(cv, INK)
    finger.paint(cv, [R["skin"][1], R["skin"][2], R["skin"][3]])
    return cv.outline(INK)


ICONS = [
    ("key", lambda: keycap()), ("key pressed", lambda: keycap(True)),
    ("key up", lambda: keycap(glyph=arrow_glyph("up"))), ("key down", lambda: keycap(glyph=arrow_glyph("down"))),
    ("key left", lambda: keycap(glyph=arrow_glyph("left"))), ("key right", lambda: keycap(glyph=arrow_glyph("right"))),
    ("pad south", lambda: face_buttons("south")), ("pad east", lambda: face_buttons("east")),
    ("pad west", lambda: face_buttons("west")), ("pad north", lambda: face_buttons("north")),
    ("dpad up", lambda: dpad("up")), ("dpad down", lambda: dpad("down")),
    ("dpad left", lambda: dpad("left")), ("dpad right", lambda: dpad("right")),
    ("shoulder left", lambda: shoulder("left")), ("shoulder right", lambda: shoulder("right")),
    ("trigger left", lambda: shoulder("left", True)), ("trigger right", lambda: shoulder("right", True)),
    ("stick", lambda: stick()), ("stick pressed", lambda: stick(True)),
    ("menu", lambda: menu_button("menu")), ("view", lambda: menu_button("view")),
    ("touch", pointer_hand), ("heart", lambda: heart_icon("full")),
]


def main():
    save_sheet("ui_panel", panel())
    cv = Canvas(96, 32 * 3)
    for k, state in enumerate(("normal", "hover", "pressed")):
        cv.blit(button(state), 0, k * 32)
    save_sheet("ui_button", cv, 96, 32)
    frame, fill = healthbar()
    save_sheet("ui_healthbar_frame", frame)
    save_sheet("ui_healthbar_fill", fill, pivot=[0.0, 0.5])
    save_sheet("ui_health_slots", health_row("empty"), pivot=[0.0, 0.5])
    save_sheet("ui_health_hearts", health_row("full"), pivot=[0.0, 0.5])
    cv = Canvas(48, 16)
    for k, kind in enumerate(("full", "half", "empty")):
        cv.blit(heart_icon(kind), k * 16, 0)
    save_sheet("ui_hearts", cv, 16, 16)
    cv = Canvas(96, 32)
    for k, state in enumerate(("normal", "hover", "pressed")):
        cv.blit(pause_button(state), k * 32, 0)
    save_sheet("ui_pause", cv, 32, 32)
    save_sheet("ui_gameover_panel", gameover_panel())
    save_sheet("ui_logo", logo())
    cv = Canvas(32, 16)
    for k in range(2):
        cv.blit(arrow(k), k * 16, 0)
    path = save_sheet("ui_arrow", cv, 16, 16)
    save_controller("ui_arrow", [], [clip("flicker", path, [0, 1], 6, True)], [{"name": "Idle", "clip": "flicker"}], [])
    cols = 8
    cv = Canvas(16 * cols, 16 * ((len(ICONS) + cols - 1) // cols))
    for k, (_, make) in enumerate(ICONS):
        cv.blit(make(), (k % cols) * 16, (k // cols) * 16)
    save_sheet("ui_icons", cv, 16, 16)
    wide = Canvas(48, 32)
    wide.blit(keycap(width=48), 0, 0)
    wide.blit(keycap(True, width=48), 0, 16)
    save_sheet("ui_key_wide", wide, 48, 16)


if __name__ == "__main__":
    main()
