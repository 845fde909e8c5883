"""A tiny pixel-art kit: RGBA canvases, shapes, shaded masks, outlines, dithering and a PNG writer.

Standard library only, so the game's art can be rebuilt anywhere Python 3 runs. Everything here
is deterministic: the same calls give the same bytes.
"""
import math
import os
import struct
import zlib

Color = tuple  # (r, g, b, a), 0..255 each

CLEAR = (0, 0, 0, 0)


def hexc(text, alpha=255):
    """'#rrggbb' -> (r, g, b, a)."""
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def with_alpha(color, alpha):
    return (color[0], color[1], color[2], alpha)


def mix(a, b, t):
    """Linear mix of two colours, t 0 (a) .. 1 (b); alpha mixes too."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


# --- The ember palette -------------------------------------------------------------------------
# Every sprite draws from these ramps so the whole game reads as one set. Ramps run dark -> light.

INK = hexc("#1a0f14")  # the outline of everything
PALETTE = {
    "ink": ["#1a0f14"],
    "night": ["#140c1a", "#22142a", "#35203a", "#4c2c48"],
    "ember": ["#5c1f24", "#8f2a22", "#c2402a", "#e8602e"],
    "flame": ["#d9622b", "#f08a30", "#ffb347", "#ffd66b", "#fff2b0"],
    "wood": ["#3a2119", "#5a3424", "#7e4e32", "#a8714a"],
    "skin": ["#8a4a3a", "#c07458", "#e8a07a", "#f8c8a0"],
    "stone": ["#2a2030", "#40344a", "#5e5068", "#7e6e86", "#a898a8"],
    "moss": ["#26301e", "#3e4c26", "#64702e", "#98a040"],
    "frost": ["#1e2a4a", "#2e4e7a", "#4a86b0", "#8cd0e0", "#e0f6f8"],
    "violet": ["#2e1a40", "#4e2a66", "#7a44a0", "#b07ad0"],
    "gold": ["#6a4210", "#a06a1c", "#d8a030", "#f8d860"],
    "bone": ["#6a5a5a", "#a09088", "#d8c8b4", "#f4ecdc"],
    "rose": ["#5a1a34", "#962c50", "#d0507a", "#f08aa8"],
    "sky": ["#1c1228", "#2e1a36", "#4a2440", "#74303e", "#a84a3e", "#d8743e", "#f0a050"],
}
RAMP = {name: [hexc(c) for c in colors] for name, colors in PALETTE.items()}


def ramp(name, *indices):
    """Picks shades of a named ramp: ramp('ember', 0, 2, 3) -> [dark, mid, light]."""
    colors = RAMP[name]
    return [colors[i] for i in indices] if indices else list(colors)


# --- Shapes: each yields the pixels it covers ----------------------------------------------------

def pts_rect(x, y, w, h):
    for j in range(int(y), int(y + h)):
        for i in range(int(x), int(x + w)):
            yield i, j


def pts_ellipse(cx, cy, rx, ry):
    """Pixels whose centres fall in the ellipse; cx, cy in pixel-centre terms (x + 0.5 is a centre
    between pixels), so even sizes are drawn with cx = n + 0.5."""
    rx2, ry2 = (rx + 0.35) ** 2, (ry + 0.35) ** 2
    for j in range(math.floor(cy - ry - 1), math.ceil(cy + ry + 2)):
        for i in range(math.floor(cx - rx - 1), math.ceil(cx + rx + 2)):
            dx, dy = i - cx, j - cy
            if rx2 > 0 and ry2 > 0 and dx * dx / rx2 + dy * dy / ry2 <= 1.0:
                yield i, j


def pts_disc(cx, cy, r):
    return pts_ellipse(cx, cy, r, r)


def pts_ring(cx, cy, r_out, r_in):
    inner = set(pts_disc(cx, cy, r_in)) if r_in >= 0 else set()
    for p in pts_disc(cx, cy, r_out):
        if p not in inner:
            yield p


def pts_poly(points):
    """Even-odd fill of a polygon sampled at pixel centres."""
    ys = [p[1] for p in points]
    n = len(points)
    for j in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
        yc = j + 0.5
        xs = []
        for k in range(n):
            (x0, y0), (x1, y1) = points[k], points[(k + 1) % n]
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for i in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1):
                yield i, j


def pts_line(x0, y0, x1, y1, width=1):
    """A Bresenham line; width > 1 stamps a square brush."""
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    lo, hi = -((width - 1) // 2), width // 2
    while True:
        for j in range(lo, hi + 1):
            for i in range(lo, hi + 1):
                yield x0 + i, y0 + j
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither(x, y, level):
    """True where a 4x4 ordered dither of `level` (0..1) puts ink."""
    return BAYER4[y & 3][x & 3] + 0.5 < level * 16


# --- Canvas -------------------------------------------------------------------------------------

class Canvas:
    """An RGBA image, (0, 0) at the top left."""

    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = bytearray(bytes(fill) * (w * h))

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        if not self.inside(x, y):
            return CLEAR
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def alpha(self, x, y):
        return self.px[(y * self.w + x) * 4 + 3] if self.inside(x, y) else 0

    def set(self, x, y, c):
        """Replaces the pixel, transparency included."""
        x, y = math.floor(x), math.floor(y)
        if self.inside(x, y):
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c)

    def put(self, x, y, c):
        """Paints over the pixel: opaque colours replace, translucent ones blend."""
        x, y = math.floor(x), math.floor(y)
        if not self.inside(x, y) or c[3] == 0:
            return
        if c[3] == 255:
            self.set(x, y, c)
            return
        d = self.get(x, y)
        a = c[3] / 255.0
        out_a = a + d[3] / 255.0 * (1 - a)
        if out_a <= 0:
            return
        rgb = [(c[k] * a + d[k] * (d[3] / 255.0) * (1 - a)) / out_a for k in range(3)]
        self.set(x, y, (int(round(rgb[0])), int(round(rgb[1])), int(round(rgb[2])), int(round(out_a * 255))))

    def fill(self, points, c):
        for x, y in points:
            self.put(x, y, c)

    def rect(self, x, y, w, h, c):
        self.fill(pts_rect(x, y, w, h), c)

    def frame(self, x, y, w, h, c):
        """A one-pixel rectangle border."""
        for i in range(x, x + w):
            self.put(i, y, c)
            self.put(i, y + h - 1, c)
        for j in range(y + 1, y + h - 1):
            self.put(x, j, c)
            self.put(x + w - 1, j, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        self.fill(pts_line(x0, y0, x1, y1, width), c)

    def disc(self, cx, cy, r, c):
        self.fill(pts_disc(cx, cy, r), c)

    def ellipse(self, cx, cy, rx, ry, c):
        self.fill(pts_ellipse(cx, cy, rx, ry), c)

    def poly(self, points, c):
        self.fill(pts_poly(points), c)

    def dither_fill(self, points, c, level, ox=0, oy=0):
        for x, y in points:
            if dither(x + ox, y + oy, level):
                self.put(x, y, c)

    def blit(self, src, x, y, flip=False, opacity=1.0):
        for j in range(src.h):
            for i in range(src.w):
                c = src.get(src.w - 1 - i if flip else i, j)
                if c[3]:
                    if opacity < 1.0:
                        c = with_alpha(c, int(c[3] * opacity))
                    self.put(x + i, y + j, c)

    def copy(self):
        out = Canvas(self.w, self.h)
        out.px = bytearray(self.px)
        return out

    def crop(self, x, y, w, h):
        out = Canvas(w, h)
        for j in range(h):
            for i in range(w):
                out.set(i, j, self.get(x + i, y + j))
        return out

    def flipped(self):
        out = Canvas(self.w, self.h)
        out.blit(self, 0, 0, flip=True)
        return out

    def rotated(self, degrees, cx=None, cy=None):
        """Nearest-neighbour rotation about (cx, cy) (default: the centre), same size; quarter
        turns are exact."""
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        a = math.radians(degrees)
        ca, sa = round(math.cos(a), 9), round(math.sin(a), 9)
        out = Canvas(self.w, self.h)
        for j in range(self.h):
            for i in range(self.w):
                dx, dy = i + 0.5 - cx, j + 0.5 - cy
                sx = cx + dx * ca + dy * sa
                sy = cy - dx * sa + dy * ca
                out.set(i, j, self.get(math.floor(sx), math.floor(sy)))
        return out

    def shifted(self, dx, dy):
        out = Canvas(self.w, self.h)
        out.blit(self, dx, dy)
        return out

    def opaque(self, x, y):
        return self.alpha(x, y) > 0

    def outline(self, c=INK, corners=False):
        """Rings every opaque shape with `c` on its transparent neighbours (4-neighbour by
        default: the rounder pixel-art look)."""
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if corners:
            steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        edge = []
        for y in range(self.h):
            for x in range(self.w):
                if self.alpha(x, y) == 0 and any(self.alpha(x + dx, y + dy) > 96 for dx, dy in steps):
                    edge.append((x, y))
        for x, y in edge:
            self.set(x, y, c)
        return self

    def replace(self, mapping):
        """Swaps exact colours (palette swaps)."""
        for y in range(self.h):
            for x in range(self.w):
                c = self.get(x, y)
                if c in mapping:
                    self.set(x, y, mapping[c])
        return self

    def map_pixels(self, fn):
        for y in range(self.h):
            for x in range(self.w):
                c = self.get(x, y)
                if c[3]:
                    self.set(x, y, fn(x, y, c))
        return self

    def scaled(self, k):
        out = Canvas(self.w * k, self.h * k)
        for y in range(self.h):
            for x in range(self.w):
                c = self.get(x, y)
                if c[3]:
                    for j in range(k):
                        i0 = ((y * k + j) * out.w + x * k) * 4
                        out.px[i0:i0 + 4 * k] = bytes(c) * k
        return out

    def bounds(self):
        """(x0, y0, x1, y1) of the opaque pixels, inclusive; None when empty."""
        xs, ys = [], []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[(y * self.w + x) * 4 + 3]:
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None

    def save(self, path):
        write_png(path, self.w, self.h, self.px)


# --- Masks: shapes painted with a shade ramp lit from the upper left --------------------------------

class Mask:
    """A set of pixels that is painted at once with a shade ramp, so parts get a lit edge and a
    shadowed edge automatically."""

    def __init__(self):
        self.pts = set()

    def add(self, points):
        self.pts.update(points)
        return self

    def sub(self, points):
        self.pts.difference_update(set(points))
        return self

    def rect(self, x, y, w, h):
        return self.add(pts_rect(x, y, w, h))

    def ellipse(self, cx, cy, rx, ry):
        return self.add(pts_ellipse(cx, cy, rx, ry))

    def disc(self, cx, cy, r):
        return self.add(pts_disc(cx, cy, r))

    def poly(self, points):
        return self.add(pts_poly(points))

    def line(self, x0, y0, x1, y1, width=1):
        return self.add(pts_line(x0, y0, x1, y1, width))

    def dilated(self, n=1, corners=False):
        """The mask grown by n pixels (4-neighbour steps, or 8 with corners)."""
        out = Mask()
        out.pts = set(self.pts)
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)] + ([(1, 1), (1, -1), (-1, 1), (-1, -1)] if corners else [])
        for _ in range(n):
            grown = set(out.pts)
            for x, y in out.pts:
                for dx, dy in steps:
                    grown.add((x + dx, y + dy))
            out.pts = grown
        return out

    def moved(self, dx, dy):
        out = Mask()
        out.pts = {(x + dx, y + dy) for x, y in self.pts}
        return out

    def paint(self, canvas, shades, light=(-1, -1), band=1):
        """shades: [dark, mid, light] (or [dark, mid]). A pixel whose neighbour towards the light
        is outside the shape takes the light shade; one whose neighbour away from it is outside
        takes the dark shade (band: how many pixels deep the dark edge is)."""
        dark, mid = shades[0], shades[1]
        lit = shades[2] if len(shades) > 2 else mid
        lx, ly = light
        for x, y in self.pts:
            c = mid
            if any((x - lx * k, y - ly * k) not in self.pts for k in range(1, band + 1)):
                c = dark
            if (x + lx, y + ly) not in self.pts and ((x + lx, y) not in self.pts or (x, y + ly) not in self.pts):
                c = lit
            canvas.put(x, y, c)
        return self

    def flat(self, canvas, c):
        for x, y in self.pts:
            canvas.put(x, y, c)
        return self


# --- PNG ------------------------------------------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(w, h, rgba):
    """An 8-bit RGBA PNG; rows unfiltered, compressed at level 9 (deterministic)."""
    stride = w * 4
    raw = b"".join(b"\x00" + bytes(rgba[y * stride:(y + 1) * stride]) for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


def write_png(path, w, h, rgba):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png_bytes(w, h, rgba))


def read_png(path):
    """Reads an 8-bit RGBA or RGB PNG (what this kit writes, and plain exports) into a Canvas."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype in (2, 6), f"{path}: only 8-bit RGB(A) is read"
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    out = Canvas(w, h)
    for y, line in enumerate(rows):
        for x in range(w):
            px = line[x * bpp:(x + 1) * bpp]
            out.set(x, y, tuple(px) + ((255,) if bpp == 3 else ()))
    return out


# --- Sheets ----------------------------------------------------------------------------------------

class Sheet:
    """A grid of equal frames, numbered left to right, then top to bottom."""

    def __init__(self, frame_w, frame_h, columns, rows):
        self.fw, self.fh, self.cols, self.rows = frame_w, frame_h, columns, rows
        self.canvas = Canvas(frame_w * columns, frame_h * rows)

    def place(self, index, frame):
        x, y = (index % self.cols) * self.fw, (index // self.cols) * self.fh
        self.canvas.blit(frame, x, y)

    def frame(self, index):
        return self.canvas.crop((index % self.cols) * self.fw, (index // self.cols) * self.fh, self.fw, self.fh)


# --- A 3x5 label font (for the review contact sheet only; the game draws its text with its font) -----

_GLYPHS = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    "_": "000000000000111", "-": "000000111000000", ".": "000000000000010", " ": "000000000000000",
}


def label(canvas, x, y, text, c):
    for ch in text.upper():
        g = _GLYPHS.get(ch, _GLYPHS[" "])
        for k, bit in enumerate(g):
            if bit == "1":
                canvas.put(x + k % 3, y + k // 3, c)
        x += 4
    return x
