#!/usr/bin/env python3
"""Draws the widget gallery's pixel art, the window icon and the desktop icons as PNG files
(standard library only).

Each picture is a grid of characters, one per pixel; a palette maps characters to RGBA colours
and '.' is transparent. Run from anywhere; it writes under data/ and packaging/icons/:
    python3 tools/art/make_gallery_art.py
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")


def write_png(path, rows):
    """rows: list of lists of (r, g, b, a)."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *px) for px in row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


def hex_colour(text):
    text = text.lstrip("#")
    if len(text) == 6:
        text += "ff"
    return tuple(int(text[i:i + 2], 16) for i in range(0, 8, 2))


def paint(grid, palette):
    colours = {key: hex_colour(value) for key, value in palette.items()}
    colours["."] = (0, 0, 0, 0)
    width = len(grid[0])
    for line in grid:
        assert len(line) == width, line
    return [[colours[c] for c in line] for line in grid]


def side_by_side(*pictures):
    return [sum((p[y] for p in pictures), []) for y in range(len(pictures[0]))]


def stacked(*rows_of_pictures):
    out = []
    for row in rows_of_pictures:
        out += side_by_side(*row)
    return out


FLAME = {"o": "#3a1408", "r": "#c8361e", "a": "#f0782a", "y": "#ffd24a", "w": "#fff6c8", "k": "#1a0a06"}

EMBER_1 = [
    ".......o........",
    "......oro.......",
    "......ora.o.....",
    ".....orao.ro....",
    "....orraaoaro...",
    "...orraayaaro...",
    "...oraayyyaro...",
    "..oraayywyyaro..",
    "..oraywkwwkyaro.",
    "..oraywkwwkyaro.",
    "..oraayywwyyaro.",
    "..orraayyyyaaro.",
    "...orraaaaaarro.",
    "....orrrrrrrro..",
    ".....oooooooo...",
    "................",
]
EMBER_2 = [
    "........o.......",
    ".......oro......",
    ".....o.aro......",
    "....or.oaro.....",
    "...oraoaarro....",
    "...oraayaarro...",
    "...oraayyyaro...",
    "..oraayywyyaro..",
    "..oraywkwwkyaro.",
    "..oraywkwwkyaro.",
    "..oraayywwyyaro.",
    "..orraayyyyaaro.",
    "...orraaaaaarro.",
    "....orrrrrrrro..",
    ".....oooooooo...",
    "................",
]

CRATE = [
    "kkkkkkkkkkkkkkkk",
    "kbbbbbbbbbbbbbbk",
    "kbllllllllllllbk",
    "kbldddddddddlbbk",
    "kbldlddddddldlbk",
    "kblddlddddlddlbk",
    "kbldddlddlgddlbk",
    "kblddddllddddlbk",
    "kblddddllddddlbk",
    "kbldddlddlddglbk",
    "kblddlddddlddlbk",
    "kbldlddddddldlbk",
    "kbbdddddddddlbbk",
    "kbllllllllllllbk",
    "kbbbbbbbbbbbbbbk",
    "kkkkkkkkkkkkkkkk",
]
CRATE_COLOURS = {"k": "#2b1a10", "b": "#6b4226", "l": "#a86b3c", "d": "#8a5530", "g": "#c08850"}

COIN = [
    "................",
    ".....kkkkkk.....",
    "....kyyyyyyk....",
    "...kywwyyyyyk...",
    "..kywyyooyyyyk..",
    "..kwyyoyyoyyyk..",
    ".kyyyoyyyyyyyok.",
    ".kyyyoyyyyyyyok.",
    ".kyyyoyyyyyyyok.",
    ".kyyyyoyyoyyyok.",
    "..kyyyyooyyyok..",
    "..kyyyyyyyyyok..",
    "...kyyyyyyyok...",
    "....koooooook...",
    ".....kkkkkk.....",
    "................",
]
COIN_COLOURS = {"k": "#3b2a06", "y": "#f5c542", "w": "#fff3b0", "o": "#c08a1e"}

TILE_COLOURS = {
    "g": "#3f9b3a", "G": "#77d44f", "d": "#7a4b2a", "D": "#5c3620", "s": "#8a8f99", "S": "#5d626b",
    "b": "#a8482e", "B": "#6e2c1c", "m": "#d8c8b0", "w": "#2f6fc0", "W": "#7fb8f0", "l": "#e25a1a",
    "L": "#ffb030", "p": "#b07a42", "P": "#6b4226",
}
GRASS = [
    "GGGGGGGGGGGGGGGG", "GgGGgGGGgGGgGGgG", "ggggggggggggggggg"[:16], "gdgggdggggdggdgg",
    "ddgdddgddgdddgdd", "dddddddDdddddddd", "ddDdddddddddDddd", "dddddddddddddddd",
    "dddddDdddddddddd", "ddddddddddDddddd", "dDdddddddddddddd", "ddddddddDddddddd",
    "dddddddddddddDdd", "ddddDddddddddddd", "dddddddddddddddd", "DddddddDddddddDd",
]
DIRT = [
    "dddddddDdddddddd", "ddDdddddddddDddd", "dddddddddddddddd", "dddddDdddddddddd",
    "ddddddddddDddddd", "dDdddddddddddddd", "ddddddddDddddddd", "dddddddddddddDdd",
    "ddddDddddddddddd", "dddddddddddddddd", "DddddddDddddddDd", "dddDdddddddddddd",
    "ddddddddddddDddd", "dddddddDdddddddd", "dDdddddddddddddd", "ddddddddddDddddd",
]
STONE = [
    "ssssssSsssssssss", "ssssssSsssssssss", "ssssssSsssssssss", "SSSSSSSSSSSSSSSS",
    "sssSssssssssSsss", "sssSssssssssSsss", "sssSssssssssSsss", "SSSSSSSSSSSSSSSS",
    "ssssssssSsssssss", "ssssssssSsssssss", "ssssssssSsssssss", "SSSSSSSSSSSSSSSS",
    "ssSssssssssSssss", "ssSssssssssSssss", "ssSssssssssSssss", "SSSSSSSSSSSSSSSS",
]
BRICK = [
    "bbbbbbbmbbbbbbbm", "bbbbbbbmbbbbbbbm", "BBBBBBBmBBBBBBBm", "mmmmmmmmmmmmmmmm",
    "bbbmbbbbbbbmbbbb", "bbbmbbbbbbbmbbbb", "BBBmBBBBBBBmBBBB", "mmmmmmmmmmmmmmmm",
    "bbbbbbbmbbbbbbbm", "bbbbbbbmbbbbbbbm", "BBBBBBBmBBBBBBBm", "mmmmmmmmmmmmmmmm",
    "bbbmbbbbbbbmbbbb", "bbbmbbbbbbbmbbbb", "BBBmBBBBBBBmBBBB", "mmmmmmmmmmmmmmmm",
]
WATER = [
    "WWwwwwWWwwwwWWww", "wwWWwwwwWWwwwwWW", "wwwwwwwwwwwwwwww", "wwwwwWwwwwwwwWww",
] + ["wwwwwwwwwwwwwwww", "wwWwwwwwwwWwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwWwwwwwwww"] * 3
LAVA = [
    "LLllllLLllllLLll", "llLLllllLLllllLL", "llllllllllllllll", "lllllLlllllllLll",
] + ["llllllllllllllll", "llLllllllllLllll", "llllllllllllllll", "lllllllLllllllll"] * 3
PLANK = [
    "PPPPPPPPPPPPPPPP", "pppppppppppppppp", "pppPpppppppPpppp", "pppppppppppppppp",
    "PPPPPPPPPPPPPPPP",
] + ["................"] * 11
GRASS_EDGE = [row[:8] + "........" for row in GRASS]

PANEL = [
    "..kkkkkkkkkkkkkkkkkkkk..",
    ".kwwwwwwwwwwwwwwwwwwwwk.",
    "kwwbbbbbbbbbbbbbbbbbbwwk",
] + ["kwbbbbbbbbbbbbbbbbbbbbsk"] * 18 + [
    "kwbbbbbbbbbbbbbbbbbbbssk",
    ".kssssssssssssssssssssk.",
    "..kkkkkkkkkkkkkkkkkkkk..",
]
PANEL_COLOURS = {"k": "#1c1830", "w": "#9a92d0", "b": "#4a4480", "s": "#2e2a58"}

KNOB = [
    "................", ".....kkkkkk.....", "...kkwwwwwwkk...", "..kwwwwwwwwwwk..",
    "..kwwllllllwwk..", ".kwwlwwwwwwlwwk.", ".kwwlwwwwwwlwwk.", ".kwwlwwwwwwlwwk.",
    ".kwwlwwwwwwlwwk.", ".kwwlwwwwwwlwwk.", ".kwwlwwwwwwlwwk.", "..kwwllllllwwk..",
    "..kwwwwwwwwwwk..", "...kkwwwwwwkk...", ".....kkkkkk.....", "................",
]
KNOB_COLOURS = {"k": "#1c1830", "w": "#f0ecff", "l": "#b8b0e8"}

CHECK = [
    "................", "................", ".............gg.", "............ggg.",
    "...........ggg..", "..........ggg...", ".gg......ggg....", ".ggg....ggg.....",
    "..ggg..ggg......", "...gggggg.......", "....gggg........", ".....gg.........",
    "................", "................", "................", "................",
]
CHECK_COLOURS = {"g": "#3ad06a"}

ICON_COLOURS = dict(FLAME, n="#20183a", N="#2e2456")


def icon(size=32):
    """The ember in a dark disc; sizes are multiples of 16 so the flame scales by whole pixels."""
    scale = size // 16
    centre = (size - 1) / 2
    outer = size / 2 - 0.5
    ring = outer - 1.5 * size / 32
    rows = []
    flame = paint(EMBER_1, FLAME)
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = x - centre, y - centre
            d = (dx * dx + dy * dy) ** 0.5
            if d > outer:
                row.append((0, 0, 0, 0))
            elif d > ring:
                row.append(hex_colour(ICON_COLOURS["N"]))
            else:
                row.append(hex_colour(ICON_COLOURS["n"]))
        rows.append(row)
    # The flame, enlarged to fill the disc, a little below the middle.
    drop = max(1, size // 32)
    for y in range(16):
        for x in range(16):
            px = flame[y][x]
            if px[3]:
                for oy in range(scale):
                    for ox in range(scale):
                        if y * scale + oy + drop < size:
                            rows[y * scale + oy + drop][x * scale + ox] = px
    return rows


# The desktop's icon sizes; the 32 px one is the window icon in data/icons.
DESKTOP_ICON_SIZES = (48, 64, 128, 256)


def main():
    sprites = os.path.join(ROOT, "sprites", "gallery")
    write_png(os.path.join(sprites, "ember.png"), side_by_side(paint(EMBER_1, FLAME), paint(EMBER_2, FLAME)))
    write_png(os.path.join(sprites, "crate.png"), paint(CRATE, CRATE_COLOURS))
    write_png(os.path.join(sprites, "coin.png"), paint(COIN, COIN_COLOURS))
    write_png(os.path.join(sprites, "panel.png"), paint(PANEL, PANEL_COLOURS))
    write_png(os.path.join(sprites, "knob.png"), paint(KNOB, KNOB_COLOURS))
    write_png(os.path.join(sprites, "check.png"), paint(CHECK, CHECK_COLOURS))
    tiles = [paint(t, TILE_COLOURS) for t in (GRASS, DIRT, STONE, BRICK, GRASS_EDGE, WATER, LAVA, PLANK)]
    write_png(os.path.join(sprites, "tiles.png"), stacked(tiles[:4], tiles[4:]))
    write_png(os.path.join(ROOT, "icons", "emberline.png"), icon())
    packaging = os.path.join(ROOT, "..", "packaging", "icons")
    for size in DESKTOP_ICON_SIZES:
        write_png(os.path.join(packaging, f"emberline-{size}.png"), icon(size))


if __name__ == "__main__":
    main()
