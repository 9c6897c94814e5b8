"""Picture helpers shared by the content tools: an RGB canvas with simple
shapes, a 5x7 pixel font, a small deterministic random source, and writers
for 24-bit BMP and PNG (readers too, for the review tools). Standard library
only, so every tool gives the same bytes on every machine."""
import struct
import zlib

# 5x7 glyphs, one string per row, '1' = ink. Lower case has its own shapes
# so captions read as ordinary text.
FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'J': ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'Q': ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    'Z': ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    'a': ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    'b': ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    'c': ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
    'd': ["00001", "00001", "01101", "10011", "10001", "10001", "01111"],
    'e': ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    'f': ["00110", "01001", "01000", "11100", "01000", "01000", "01000"],
    'g': ["00000", "01111", "10001", "10001", "01111", "00001", "01110"],
    'h': ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    'i': ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    'j': ["00010", "00000", "00110", "00010", "00010", "10010", "01100"],
    'k': ["10000", "10000", "10010", "10100", "11000", "10100", "10010"],
    'l': ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    'm': ["00000", "00000", "11010", "10101", "10101", "10001", "10001"],
    'n': ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    'o': ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    'p': ["00000", "00000", "11110", "10001", "11110", "10000", "10000"],
    'q': ["00000", "00000", "01101", "10011", "01111", "00001", "00001"],
    'r': ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    's': ["00000", "00000", "01110", "10000", "01110", "00001", "11110"],
    't': ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
    'u': ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    'v': ["00000", "00000", "10001", "10001", "10001", "01010", "00100"],
    'w': ["00000", "00000", "10001", "10001", "10101", "10101", "01010"],
    'x': ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
    'y': ["00000", "00000", "10001", "10001", "01111", "00001", "01110"],
    'z': ["00000", "00000", "11111", "00010", "00100", "01000", "11111"],
    '0': ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '4': ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    '7': ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    '8': ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    '9': ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    ' ': ["00000"] * 7,
    '.': ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    ',': ["00000", "00000", "00000", "00000", "01100", "00100", "01000"],
    ':': ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    ';': ["00000", "01100", "01100", "00000", "01100", "00100", "01000"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    '+': ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    '=': ["00000", "00000", "11111", "00000", "11111", "00000", "00000"],
    '?': ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    '!': ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "'": ["00100", "00100", "01000", "00000", "00000", "00000", "00000"],
    '"': ["01010", "01010", "00000", "00000", "00000", "00000", "00000"],
    '(': ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ')': ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    '[': ["01110", "01000", "01000", "01000", "01000", "01000", "01110"],
    ']': ["01110", "00010", "00010", "00010", "00010", "00010", "01110"],
    '/': ["00001", "00001", "00010", "00100", "01000", "10000", "10000"],
    '\\': ["10000", "10000", "01000", "00100", "00010", "00001", "00001"],
    '<': ["00010", "00100", "01000", "10000", "01000", "00100", "00010"],
    '>': ["01000", "00100", "00010", "00001", "00010", "00100", "01000"],
    '_': ["00000", "00000", "00000", "00000", "00000", "00000", "11111"],
    '~': ["00000", "00000", "01000", "10101", "00010", "00000", "00000"],
    '`': ["01000", "00100", "00010", "00000", "00000", "00000", "00000"],
    '*': ["00000", "10101", "01110", "11111", "01110", "10101", "00000"],
    '#': ["01010", "01010", "11111", "01010", "11111", "01010", "01010"],
    '&': ["01100", "10010", "10100", "01000", "10101", "10010", "01101"],
    '%': ["11000", "11001", "00010", "00100", "01000", "10011", "00011"],
    '^': ["00100", "01010", "10001", "00000", "00000", "00000", "00000"],
    '|': ["00100", "00100", "00100", "00100", "00100", "00100", "00100"],
}

KEY = (0, 0, 255)


def text_width(s, scale=1):
    return max(0, (len(s) * 6 - 1) * scale)


def clamp8(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def mix(a, b, f):
    """Colour a moved towards b by f (0..1)."""
    return tuple(clamp8(a[i] + (b[i] - a[i]) * f + 0.5) for i in range(3))


def shade(c, f):
    """Lighter (f > 0, towards warm white) or darker (f < 0, towards a cool
    near-black) version of a colour; hue-shifted like hand-made pixel art."""
    if f >= 0:
        return mix(c, (255, 250, 225), min(1.0, f))
    return mix(c, (14, 10, 30), min(1.0, -f))


def not_key(c):
    """Visible pixels may never be the transparent key colour."""
    return (0, 0, 250) if c == KEY else c


class Rng:
    """Small xorshift source: the same numbers on every Python version."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s

    def rand(self, n):
        """0 .. n-1."""
        return self.next() % n if n > 0 else 0

    def range(self, a, b):
        """a .. b inclusive."""
        return a + self.rand(b - a + 1)

    def uniform(self, a=0.0, b=1.0):
        return a + (b - a) * (self.next() / 4294967296.0)

    def choice(self, seq):
        return seq[self.rand(len(seq))]

    def chance(self, p):
        return self.uniform() < p


def name_seed(name):
    return zlib.crc32(name.encode('latin-1', 'replace'))


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def get(self, x, y):
        return self.px[y * self.w + x]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            row = y * self.w
            lo, hi = max(0, x0), min(self.w, x1)
            if hi > lo:
                self.px[row + lo:row + hi] = [c] * (hi - lo)

    def frame(self, x0, y0, x1, y1, c, t=1):
        self.rect(x0, y0, x1, y0 + t, c)
        self.rect(x0, y1 - t, x1, y1, c)
        self.rect(x0, y0, x0 + t, y1, c)
        self.rect(x1 - t, y0, x1, y1, c)

    def bevel(self, x0, y0, x1, y1, light, dark, t=1):
        """Raised edge: light on top and left, dark on bottom and right."""
        for i in range(t):
            self.rect(x0 + i, y0 + i, x1 - i, y0 + i + 1, light)
            self.rect(x0 + i, y0 + i, x0 + i + 1, y1 - i, light)
            self.rect(x0 + i, y1 - i - 1, x1 - i, y1 - i, dark)
            self.rect(x1 - i - 1, y0 + i, x1 - i, y1 - i, dark)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        span = max(1, y1 - y0 - 1)
        for y in range(y0, y1):
            f = (y - y0) / span
            c = tuple(int(top[i] + (bottom[i] - top[i]) * f) for i in range(3))
            self.rect(x0, y, x1, y + 1, c)

    def hgradient(self, x0, y0, x1, y1, left, right):
        span = max(1, x1 - x0 - 1)
        for x in range(x0, x1):
            f = (x - x0) / span
            c = tuple(int(left[i] + (right[i] - left[i]) * f) for i in range(3))
            self.rect(x, y0, x + 1, y1, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        """Bresenham line; width > 1 stamps a square brush."""
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        lo = -(width // 2)
        while True:
            if width == 1:
                self.set(x0, y0, c)
            else:
                self.rect(x0 + lo, y0 + lo, x0 + lo + width, y0 + lo + width, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, cx, cy, rx, ry, c):
        """Filled ellipse centred on (cx, cy) (may be fractional)."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            dy = (y + 0.5 - cy) / ry if ry else 0
            if abs(dy) > 1:
                continue
            half = rx * (1 - dy * dy) ** 0.5
            self.rect(int(round(cx - half)), y, int(round(cx + half)), y + 1, c)

    def poly(self, pts, c):
        """Filled polygon (even-odd rule, pixel centres)."""
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                self.rect(int(round(xs[k])), y, int(round(xs[k + 1])), y + 1, c)

    def text(self, x, y, s, c, scale=1, shadow=None):
        for i, ch in enumerate(s):
            glyph = FONT.get(ch) or FONT.get(ch.upper(), FONT['?'])
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == '1':
                        px, py = x + (i * 6 + gx) * scale, y + gy * scale
                        if shadow:
                            o = max(1, scale // 2)
                            self.rect(px + o, py + o, px + scale + o, py + scale + o, shadow)
        for i, ch in enumerate(s):
            glyph = FONT.get(ch) or FONT.get(ch.upper(), FONT['?'])
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == '1':
                        px, py = x + (i * 6 + gx) * scale, y + gy * scale
                        self.rect(px, py, px + scale, py + scale, c)

    def text_centered(self, cx, y, s, c, scale=1, shadow=None):
        self.text(cx - text_width(s, scale) // 2, y, s, c, scale, shadow)

    def text_outlined(self, x, y, s, c, outline, scale=1):
        for ox, oy in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)):
            self.text(x + ox, y + oy, s, outline, scale)
        self.text(x, y, s, c, scale)

    def block_text(self, x, y, s, face, scale, depth=None, dark=(10, 8, 16)):
        """Big carved letters: each font pixel is a bevelled block, with an
        optional drop shadow `depth` pixels deep."""
        light, low = shade(face, 0.45), shade(face, -0.45)
        for i, ch in enumerate(s):
            glyph = FONT.get(ch) or FONT.get(ch.upper(), FONT['?'])
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit != '1':
                        continue
                    px, py = x + (i * 6 + gx) * scale, y + gy * scale
                    if depth:
                        self.rect(px + depth, py + depth, px + scale + depth, py + scale + depth, dark)
        for i, ch in enumerate(s):
            glyph = FONT.get(ch) or FONT.get(ch.upper(), FONT['?'])
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit != '1':
                        continue
                    px, py = x + (i * 6 + gx) * scale, y + gy * scale
                    self.rect(px, py, px + scale, py + scale, face)
                    t = max(1, scale // 5)
                    up = gy == 0 or glyph[gy - 1][gx] != '1'
                    down = gy == 6 or glyph[gy + 1][gx] != '1'
                    left = gx == 0 or row[gx - 1] != '1'
                    right = gx == 4 or row[gx + 1] != '1'
                    if up:
                        self.rect(px, py, px + scale, py + t, light)
                    if left:
                        self.rect(px, py, px + t, py + scale, light)
                    if down:
                        self.rect(px, py + scale - t, px + scale, py + scale, low)
                    if right:
                        self.rect(px + scale - t, py, px + scale, py + scale, low)

    def blit(self, other, x, y, key=None):
        """Copies `other` here; pixels equal to `key` are skipped."""
        for yy in range(other.h):
            ty = y + yy
            if not 0 <= ty < self.h:
                continue
            for xx in range(other.w):
                c = other.px[yy * other.w + xx]
                if key is not None and c == key:
                    continue
                self.set(x + xx, ty, c)

    def crop(self, x, y, w, h, fill=KEY):
        out = Canvas(w, h, fill)
        for yy in range(h):
            for xx in range(w):
                if 0 <= x + xx < self.w and 0 <= y + yy < self.h:
                    out.px[yy * w + xx] = self.px[(y + yy) * self.w + x + xx]
        return out

    def scaled(self, n):
        out = Canvas(self.w * n, self.h * n)
        for y in range(self.h):
            row = []
            for x in range(self.w):
                row.extend([self.px[y * self.w + x]] * n)
            for k in range(n):
                base = (y * n + k) * out.w
                out.px[base:base + out.w] = row
        return out

    def darken_rect(self, x0, y0, x1, y1, f):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = shade(self.px[y * self.w + x], -f)


def save_bmp(path, canvas):
    """24-bit uncompressed (BI_RGB) bottom-up BMP."""
    row_bytes = canvas.w * 3
    pad = (4 - row_bytes % 4) % 4
    data = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        base = y * canvas.w
        for x in range(canvas.w):
            r, g, b = canvas.px[base + x]
            data += bytes((b, g, r))
        data += b'\0' * pad
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.w, canvas.h, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + bytes(data))


def load_bmp(path):
    """Reads the 24-bit uncompressed BMPs that save_bmp writes."""
    with open(path, 'rb') as f:
        raw = f.read()
    offset = struct.unpack_from('<I', raw, 10)[0]
    w, h, _, bpp, comp = struct.unpack_from('<iiHHI', raw, 18)
    if bpp != 24 or comp != 0:
        raise ValueError('%s: not a 24-bit BI_RGB bitmap' % path)
    top_down = h < 0
    h = abs(h)
    stride = (w * 3 + 3) // 4 * 4
    c = Canvas(w, h)
    for y in range(h):
        src = offset + (y if top_down else h - 1 - y) * stride
        row = raw[src:src + w * 3]
        c.px[y * w:(y + 1) * w] = [(row[i + 2], row[i + 1], row[i]) for i in range(0, w * 3, 3)]
    return c


def save_png(path, canvas):
    """8-bit RGB PNG, no filtering."""
    raw = bytearray()
    for y in range(canvas.h):
        raw.append(0)
        for r, g, b in canvas.px[y * canvas.w:(y + 1) * canvas.w]:
            raw += bytes((r, g, b))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', canvas.w, canvas.h, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)
