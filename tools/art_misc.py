"""Effects, village and dungeon features, the damage digits, the spell
marks and the 64x64 victory picture."""
import math

from bmp import Canvas, FONT, KEY, Rng, mix, shade
import pixelart as pa
import art_items

STONE = (150, 146, 156)


# ---- effects ------------------------------------------------------------------

def star_burst(col, core, spikes=8, r_out=14, r_in=5, seed=1, jag=True):
    L = pa.layer()
    rng = Rng(seed)
    pts = []
    for k in range(spikes * 2):
        a = math.pi * k / spikes + 0.2
        r = r_out * (0.75 + 0.25 * rng.uniform()) if k % 2 == 0 else r_in
        if not jag and k % 2 == 0:
            r = r_out
        pts.append((16 + r * math.cos(a), 16 + r * math.sin(a)))
    L.poly(pts, col)
    inner = [(16 + (x - 16) * 0.55, 16 + (y - 16) * 0.55) for x, y in pts]
    L.poly(inner, core)
    pa.ball(L, 16, 16, 3, 3, (255, 255, 255), gloss=0.1)
    return pa.finish(L, shade(col, -0.7), bevel=False)


def bash():
    L = star_burst((250, 200, 60), (255, 250, 200), 7, 15, 5, seed=3)
    for a in (0.3, 1.9, 3.6, 5.0):
        L.line(16 + 9 * math.cos(a), 16 + 9 * math.sin(a), 16 + 15 * math.cos(a), 16 + 15 * math.sin(a),
               (255, 255, 255))
    return L


def spore_cloud():
    """Spores that tile seamlessly in 3x3: every dot wraps round the edges."""
    L = pa.layer()
    rng = Rng(41)
    for _ in range(9):
        cx, cy, r = rng.rand(32), rng.rand(32), rng.range(3, 5)
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = math.hypot(x - cx, y - cy)
                if d <= r and ((x + y) % 2 == 0 or d < r * 0.5):
                    L.set(x % 32, y % 32, shade((196, 200, 120), 0.15 - d / r * 0.3))
    for _ in range(40):
        x, y = rng.rand(32), rng.rand(32)
        L.set(x, y, rng.choice(((230, 230, 150), (170, 180, 90), (250, 250, 210))))
    return L


def smoke():
    L = pa.layer()
    for (x, y, r, c) in ((12, 20, 7, 110), (20, 18, 7, 130), (16, 11, 6, 150), (9, 12, 4, 140), (23, 9, 4, 160)):
        pa.ball(L, x, y, r, r * 0.9, (c, c, c + 8), gloss=0.3)
    return pa.finish(L, (50, 50, 56), bevel=False)


def sparkle(L, x, y, r, col):
    for k in range(-r, r + 1):
        L.set(x + k, y, col if abs(k) < r else shade(col, -0.2))
        L.set(x, y + k, col if abs(k) < r else shade(col, -0.2))
    L.set(x, y, (255, 255, 255))


def stardust():
    L = pa.layer()
    rng = Rng(43)
    for (x, y, r) in ((9, 9, 4), (22, 13, 5), (13, 23, 3), (25, 25, 3), (6, 18, 2), (18, 5, 2), (17, 17, 2)):
        sparkle(L, x, y, r, rng.choice(((255, 240, 140), (200, 240, 255), (255, 200, 240))))
    for _ in range(10):
        L.set(rng.range(2, 29), rng.range(2, 29), (255, 255, 220))
    return pa.finish(L, (60, 50, 80), bevel=False)


def flames(outer=(230, 70, 20), mid=(250, 150, 30), inner=(255, 240, 140)):
    L = pa.layer()
    for (x, h, w) in ((9, 18, 6), (17, 26, 8), (25, 16, 6)):
        pa.flat_poly(L, [(x - w, 31), (x - w + 1, 31 - h * 0.5), (x - 1, 31 - h * 0.8), (x, 31 - h),
                         (x + 2, 31 - h * 0.6), (x + w, 31 - h * 0.4), (x + w - 1, 31)], outer)
        pa.flat_poly(L, [(x - w + 3, 31), (x - 1, 31 - h * 0.6), (x + 1, 31 - h * 0.75),
                         (x + w - 2, 31 - h * 0.3), (x + w - 3, 31)], mid)
        pa.flat_poly(L, [(x - 2, 31), (x, 31 - h * 0.45), (x + 2, 31)], inner)
    return pa.finish(L, (90, 20, 10), bevel=False)


def acid():
    L = pa.layer()
    green = (120, 220, 60)
    pa.ball(L, 16, 23, 12, 6, green, gloss=0.5)
    for (x, y, r) in ((9, 12, 3), (21, 9, 2.5), (26, 16, 2), (5, 18, 2), (15, 5, 1.8)):
        pa.ball(L, x, y, r, r * 1.2, green, gloss=0.6)
    for (x, y) in ((12, 22), (19, 24), (23, 21)):
        pa.ball(L, x, y, 1.6, 1.6, (220, 255, 160), gloss=0.2)
    return pa.finish(L, (30, 70, 20), bevel=False)


def frost():
    L = pa.layer()
    ice, white = (150, 220, 250), (240, 250, 255)
    for k in range(6):
        a = math.pi * k / 3 + math.pi / 6
        x1, y1 = 16 + 13 * math.cos(a), 16 + 13 * math.sin(a)
        L.line(16, 16, x1, y1, ice, 2)
        for t in (0.45, 0.7):
            bx, by = 16 + 13 * t * math.cos(a), 16 + 13 * t * math.sin(a)
            for s in (-1, 1):
                b = a + s * 0.8
                L.line(bx, by, bx + 4 * math.cos(b), by + 4 * math.sin(b), white)
    pa.ball(L, 16, 16, 3, 3, white)
    return pa.finish(L, (30, 70, 110), bevel=False)


def magic_flash():
    L = star_burst((230, 90, 250), (250, 210, 255), 6, 14, 6, seed=7, jag=False)
    for a in range(0, 360, 30):
        r = math.radians(a)
        L.set(int(16 + 14.5 * math.cos(r)), int(16 + 14.5 * math.sin(r)), (120, 230, 255))
    return L


def blindness():
    L = pa.layer()
    for (x, y, r) in ((11, 17, 8), (21, 15, 8), (16, 22, 7), (16, 10, 6)):
        pa.ball(L, x, y, r, r * 0.85, (60, 40, 80), gloss=0.25)
    pa.ball(L, 16, 16, 7, 4, (230, 226, 210), gloss=0.2)
    pa.ball(L, 16, 16, 2.5, 2.5, (30, 20, 30))
    L.line(8, 22, 24, 10, (220, 40, 40), 2)
    return pa.finish(L, (20, 10, 30), bevel=False)


def lightning_burst():
    L = pa.layer()
    rng = Rng(47)
    pa.ball(L, 16, 16, 6, 6, (230, 244, 255), gloss=0.1)
    for k in range(7):
        a = 2 * math.pi * k / 7 + 0.3
        x, y = 16.0, 16.0
        pts = [(x, y)]
        for step in range(4):
            r = 3.5 * (step + 1)
            j = rng.uniform(-0.45, 0.45)
            pts.append((16 + r * math.cos(a + j), 16 + r * math.sin(a + j)))
        for p0, p1 in zip(pts, pts[1:]):
            L.line(p0[0], p0[1], p1[0], p1[1], (190, 225, 255), 2 if p0 == pts[0] else 1)
    return pa.finish(L, (60, 50, 120), bevel=False)


def stink_cloud(big=True):
    L = pa.layer()
    col = (160, 190, 60)
    for (x, y, r) in ((10, 19, 8), (22, 19, 8), (16, 12, 8), (16, 24, 7)):
        pa.ball(L, x, y, r, r * 0.85, col, gloss=0.3)
    for (x, y) in ((9, 15), (19, 9), (23, 22), (13, 25)):
        L.set(x, y, (230, 240, 150))
    for x in (8, 16, 24):
        L.line(x, 6, x + 2, 3, (200, 210, 100))
        L.line(x + 2, 3, x, 1, (200, 210, 100))
    return pa.finish(L, (50, 70, 20), bevel=False)


def stink_ball():
    L = pa.layer()
    pa.ball(L, 16, 16, 8, 8, (150, 210, 60), gloss=0.7)
    pa.ball(L, 14, 14, 3, 3, (230, 255, 170), gloss=0.1)
    for (x, y) in ((5, 8), (27, 10), (6, 25), (26, 26), (16, 3), (16, 29)):
        L.set(x, y, (200, 240, 120))
        L.set(x + 1, y, (160, 200, 80))
    pa.finish(L, (40, 70, 20), bevel=False)
    pa.glow(L, 16, 16, 14, (180, 240, 80), 0.25)
    return L


def missile(orient):
    """A glowing bolt in flight, drawn along its direction of travel."""
    L = pa.layer()
    ends = {'vert': ((16, 2), (16, 29)), 'horiz': ((2, 16), (29, 16)),
            'slash': ((28, 3), (3, 28)), 'invslash': ((3, 3), (28, 28))}[orient]
    (x0, y0), (x1, y1) = ends
    L.line(x0, y0, x1, y1, (150, 80, 240), 5)
    L.line(x0, y0, x1, y1, (230, 160, 255), 3)
    L.line(x0, y0, x1, y1, (255, 255, 255), 1)
    return pa.finish(L, (50, 20, 90), bevel=False)


def detect_door():
    L = pa.layer()
    gold = (255, 220, 80)
    L.frame(8, 4, 24, 30, gold, 2)
    L.rect(10, 6, 22, 28, (200, 150, 60))
    L.line(16, 6, 16, 27, (150, 100, 40))
    L.rect(18, 16, 20, 18, (255, 250, 200))
    sparkle(L, 26, 6, 3, (255, 255, 220))
    return pa.finish(L, (60, 40, 0), bevel=False)


def detect_trap():
    L = pa.layer()
    red = (230, 40, 30)
    L.poly([(16, 2), (30, 28), (2, 28)], red)
    L.poly([(16, 8), (25, 25), (7, 25)], (250, 220, 60))
    L.rect(15, 12, 18, 20, (30, 20, 20))
    L.rect(15, 22, 18, 24, (30, 20, 20))
    return pa.finish(L, (70, 10, 10), bevel=False)


# ---- features -----------------------------------------------------------------

def pillar(top):
    L = pa.layer()
    x0, x1 = 9, 23
    if top:
        pa.slab(L, x0, 8, x1, 32, STONE, 0.6)
        pa.slab(L, 5, 0, 27, 5, shade(STONE, 0.1), 0.5)
        pa.slab(L, 7, 5, 25, 8, shade(STONE, -0.05), 0.5)
    else:
        pa.slab(L, x0, 0, x1, 24, STONE, 0.6)
        pa.slab(L, 7, 24, 25, 27, shade(STONE, -0.05), 0.5)
        pa.slab(L, 5, 27, 27, 32, shade(STONE, 0.05), 0.5)
    for x in (12, 16, 20):
        L.rect(x, 8 if top else 0, x + 1, 32 if top else 24, shade(STONE, -0.25))
    return pa.finish(L, (40, 36, 46), bevel=False)


def altar(right, broken):
    L = pa.layer()
    stone = (170, 164, 150)
    cloth = (150, 30, 40)
    if not right:
        pa.slab(L, 4, 14, 32, 18, shade(stone, 0.1), 0.3)
        pa.slab(L, 6, 18, 32, 30, stone, 0.3)
        L.rect(10, 14, 32, 24, cloth)
        L.rect(10, 24, 32, 25, (220, 180, 60))
        L.rect(8, 9, 10, 14, (240, 236, 220))
        L.set(9, 7, (255, 200, 80))
        L.set(9, 8, (255, 150, 40))
    else:
        pa.slab(L, 0, 14, 28, 18, shade(stone, 0.1), 0.3)
        pa.slab(L, 0, 18, 26, 30, stone, 0.3)
        L.rect(0, 14, 22, 24, cloth)
        L.rect(0, 24, 22, 25, (220, 180, 60))
        L.rect(22, 9, 24, 14, (240, 236, 220))
        L.set(23, 7, (255, 200, 80))
        L.set(23, 8, (255, 150, 40))
        L.rect(0, 16, 2, 20, (220, 180, 60))
    if broken:
        cut = [(18, 12), (22, 18), (17, 23), (21, 31), (32, 31), (32, 12)] if not right else \
            [(0, 12), (12, 12), (9, 18), (14, 24), (10, 31), (0, 31)]
        tmp = pa.layer()
        tmp.poly(cut, (1, 1, 1))
        for i, c in enumerate(tmp.px):
            if c is not None:
                L.px[i] = None
        rng = Rng(51 + right)
        for _ in range(4):
            x = rng.range(4, 28)
            pa.ball(L, x, 29, 2.5, 1.8, stone)
        L.line(8 if not right else 20, 20, 14 if not right else 26, 28, (60, 56, 52))
    return pa.finish(L, (40, 34, 30))


def tombstone(kind):
    L = pa.layer()
    stone = (150, 150, 160)
    if kind == 1:
        pa.slab(L, 8, 8, 24, 29, stone, 0.5)
        pa.ball(L, 16, 9, 8, 6, stone)
        L.rect(15, 10, 17, 20, (70, 70, 80))
        L.rect(12, 13, 20, 15, (70, 70, 80))
    else:  # a square stone, leaning over
        pa.poly(L, [(9, 9), (21, 5), (26, 27), (12, 29)], shade(stone, -0.05), 0.5)
        L.line(12, 14, 20, 12, (80, 80, 90))
        L.line(13, 18, 21, 16, (80, 80, 90))
        L.line(14, 22, 19, 21, (80, 80, 90))
    pa.ball(L, 16, 29, 13, 2.5, (90, 70, 50), gloss=0.1)
    for x in (6, 11, 22, 26):
        L.set(x, 27, (70, 130, 50))
        L.set(x, 26, (90, 160, 60))
    return pa.finish(L, (36, 34, 40))


def statue_head():
    L = pa.layer()
    stone = (170, 166, 158)
    pa.slab(L, 7, 24, 25, 31, shade(stone, -0.1), 0.4)
    pa.ball(L, 16, 14, 8, 10, stone)
    pa.ball(L, 16, 6, 8, 3.5, shade(stone, -0.05))
    L.rect(12, 12, 15, 14, (80, 76, 72))
    L.rect(18, 12, 21, 14, (80, 76, 72))
    L.line(16, 13, 15, 18, shade(stone, -0.35))
    L.line(13, 21, 19, 21, shade(stone, -0.4))
    L.line(20, 6, 23, 12, (90, 86, 80))
    return pa.finish(L, (40, 38, 36))


def tomb_debris():
    L = pa.layer()
    pa.ball(L, 16, 24, 13, 6, (110, 80, 52), gloss=0.2)
    for (x, y, r) in ((8, 19, 3), (22, 18, 3.5), (15, 16, 2.5)):
        pa.ball(L, x, y, r + 1, r, (150, 150, 160))
    L.line(10, 26, 14, 22, (230, 222, 196), 2)
    pa.ball(L, 23, 26, 2.5, 2, (230, 222, 196))
    return pa.finish(L, (40, 30, 24))


# ---- digits, spells, victory -------------------------------------------------

DIGIT_CHARS = {'Zero': '0', 'One': '1', 'Two': '2', 'Three': '3', 'Four': '4', 'Five': '5', 'Six': '6',
               'Seven': '7', 'Eight': '8', 'Nine': '9', 'Minus': '-', 'Plus': '+'}


def digit(name):
    """8x10 light glyph with a dark outline on the key colour."""
    C = Canvas(8, 10, KEY)
    glyph = FONT[DIGIT_CHARS[name]]
    ink = set()
    for gy, row in enumerate(glyph):
        for gx, bit in enumerate(row):
            if bit == '1':
                ink.add((gx + 1, gy + 1))
    for (x, y) in list(ink):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (x + dx, y + dy) not in ink:
                    C.set(x + dx, y + dy, (24, 10, 10))
    for (x, y) in ink:
        C.set(x, y, mix((255, 255, 210), (255, 190, 90), (y - 1) / 6.0))
    return C


def spell_mark(index, look=''):
    """A small picture per spell (the game never draws these tiles; they
    follow the look words when there are some)."""
    L = pa.layer()
    w = look.lower()
    ring = (90, 70, 160)
    for a in range(0, 360, 8):
        r = math.radians(a)
        L.set(int(16 + 13 * math.cos(r)), int(16 + 13 * math.sin(r)), ring)
    if 'dart' in w:
        L.line(8, 24, 22, 10, (120, 180, 255), 2)
        L.poly([(20, 8), (26, 6), (24, 12)], (200, 230, 255))
    elif 'eye' in w:
        pa.ball(L, 16, 20, 5, 4.5, (230, 222, 196))
        L.rect(13, 19, 15, 21, (30, 20, 20))
        L.rect(17, 19, 19, 21, (30, 20, 20))
        pa.ball(L, 16, 10, 6, 3, (240, 236, 220), gloss=0.2)
        pa.ball(L, 16, 10, 2, 2, (60, 120, 220))
    elif 'broken door' in w:
        L.poly([(10, 6), (22, 6), (22, 14), (18, 17), (22, 20), (22, 27), (10, 27)], (140, 90, 50))
        L.line(14, 6, 14, 27, (90, 56, 30))
        L.line(22, 14, 25, 18, (255, 220, 120))
    elif 'door' in w:
        L.rect(10, 6, 22, 27, (140, 90, 50))
        L.rect(19, 16, 21, 18, (230, 200, 80))
        sparkle(L, 25, 8, 3, (255, 250, 200))
        sparkle(L, 7, 22, 2, (255, 250, 200))
    elif 'candle' in w or 'flame' in w:
        L.rect(14, 16, 18, 27, (240, 236, 220))
        L.poly([(16, 5), (19, 12), (16, 15), (13, 12)], (250, 160, 40))
        L.poly([(16, 8), (17, 12), (16, 14), (15, 12)], (255, 240, 160))
    elif 'magnifying' in w:
        for a in range(0, 360, 10):
            r = math.radians(a)
            L.set(int(13 + 6 * math.cos(r)), int(13 + 6 * math.sin(r)), (200, 200, 210))
        pa.ball(L, 13, 13, 5, 5, (170, 220, 240), gloss=0.6)
        L.line(18, 18, 25, 25, (120, 80, 40), 3)
    elif 'flask' in w:
        pa.ball(L, 16, 19, 7, 7, (80, 200, 90))
        L.rect(14, 7, 18, 13, (200, 224, 236))
        L.rect(15, 15, 17, 23, (255, 255, 255))
        L.rect(12, 18, 20, 20, (255, 255, 255))
    elif 'cross' in w:
        L.rect(13, 6, 19, 26, (220, 40, 40))
        L.rect(6, 13, 26, 19, (220, 40, 40))
    elif 'cloud' in w:
        for (x, y, r) in ((11, 17, 6), (21, 17, 6), (16, 12, 6)):
            pa.ball(L, x, y, r, r * 0.8, (140, 200, 80))
    elif 'spiral' in w or 'portal' in w or 'swirl' in w:
        col = (170, 110, 240) if 'portal' in w else (240, 200, 90)
        for k in range(120):
            a = k * 0.2
            r = 1 + k * 0.09
            L.set(int(16 + r * math.cos(a)), int(16 + r * math.sin(a)), col)
    elif 'zigzag' in w:
        pa.stroke(L, [(20, 4), (12, 15), (19, 16), (11, 28)], (250, 230, 60), 2)
    elif 'moon' in w:
        pa.ball(L, 16, 16, 9, 9, (240, 230, 160))
        pa.ball(L, 20, 13, 8, 8, (40, 30, 80))
    elif 'chain' in w:
        for (x, y) in ((9, 22), (14, 17), (22, 9)):
            for a in range(0, 360, 30):
                r = math.radians(a)
                L.set(int(x + 3 * math.cos(r)), int(y + 2 * math.sin(r)), (190, 194, 206))
    elif 'ice' in w or 'shard' in w:
        L.poly([(16, 4), (21, 14), (16, 28), (11, 14)], (170, 226, 250))
        L.line(16, 5, 16, 27, (240, 250, 255))
    elif 'rock' in w:
        for (x, y, r) in ((12, 18, 5), (21, 20, 4), (16, 11, 4)):
            pa.ball(L, x, y, r, r, (150, 130, 110))
        for (x, y) in ((9, 26), (24, 27), (17, 27)):
            L.set(x, y, (150, 130, 110))
    else:
        rng = Rng(100 + index)
        col = (120 + rng.rand(120), 120 + rng.rand(120), 200)
        pts = [(16 + 9 * math.cos(math.radians(a)), 16 + 9 * math.sin(math.radians(a)))
               for a in range(-90, 270, 360 // (3 + index % 5))]
        for k in range(len(pts)):
            a, b = pts[k], pts[(k + 2) % len(pts)]
            L.line(a[0], a[1], b[0], b[1], col)
    return pa.finish(L, (30, 20, 60), bevel=False)


def victory():
    """64x64, opaque: the crowned wizard raises his staff over the fallen
    troll, in a burst of light."""
    C = Canvas(64, 64)
    for y in range(64):
        for x in range(64):
            d = math.hypot(x - 44, y - 8) / 60
            a = math.atan2(y - 8, x - 44)
            ray = 0.14 if int((a + math.pi) / (math.pi / 10)) % 2 == 0 else 0.0
            C.set(x, y, mix((30, 18, 56), (250, 210, 110), max(0.0, 0.8 - d) * 0.85 + ray * (1 - d)))
    for y in range(50, 64):
        for x in range(64):
            C.set(x, y, shade((120, 110, 112), -0.08 * ((x // 8 + y // 5) % 2) - 0.25 * (y - 50) / 14))
        if y in (50, 56):
            C.rect(0, y, 64, y + 1, (64, 58, 66))
    L = pa.layer(64, 64)
    # the fallen preacher troll on its back: tusked head, robe with a white
    # collar, a clawed arm flung out, big feet, its book dropped open
    troll, robe = (104, 160, 88), (112, 50, 140)
    T = pa.layer(64, 64)
    pa.ball(T, 23, 54, 12, 5.5, robe)
    T.poly([(14, 50), (20, 49), (19, 53), (14, 54)], (236, 236, 230))
    T.line(33, 54, 40, 51, troll, 3)
    T.line(33, 57, 40, 60, troll, 3)
    pa.ball(T, 41.5, 50.5, 2.6, 2, troll)
    pa.ball(T, 41.5, 60.5, 2.6, 2, troll)
    T.line(14, 50, 9, 41, troll, 3)
    for k in range(3):
        T.line(8 + k * 1.5, 40, 6 + k * 2, 37, (236, 230, 210))
    pa.ball(T, 8, 53, 7, 6, troll)
    pa.ball(T, 3, 57, 4, 3, shade(troll, 0.1))
    T.poly([(11, 48), (16, 43), (14, 50)], troll)
    T.line(4, 49, 12, 47, (60, 50, 40), 2)
    for x in (1, 5):
        T.line(x, 57, x, 53, (250, 250, 235))
    for (x, y) in ((6, 51), (10, 52)):
        for dx, dy in ((-1, -1), (1, 1), (1, -1), (-1, 1), (0, 0)):
            T.set(x + dx, y + dy, (20, 14, 20))
    T.poly([(22, 60), (30, 58), (32, 63), (23, 64)], (40, 34, 44))
    T.line(24, 60, 30, 59, (236, 226, 196))
    pa.merge(L, pa.shifted(T, 0, -3))
    # the wizard, crowned, his staff raised high
    blue, dark, skin = (56, 86, 196), (36, 56, 140), (232, 190, 150)
    pa.poly(L, [(40, 24), (50, 24), (55, 50), (35, 50)], blue, 0.4)
    L.rect(35, 48, 56, 51, dark)
    L.rect(38, 50, 42, 53, (84, 56, 36))
    L.rect(48, 50, 52, 53, (84, 56, 36))
    pa.ball(L, 45, 18, 6, 6.5, skin)
    for ex in (42, 47):
        L.rect(ex, 17, ex + 2, 19, (24, 26, 56))
        L.set(ex, 17, (250, 250, 255))
        L.line(ex - 1, 15, ex + 2, 15, (180, 180, 190))
    L.rect(44, 19, 46, 21, shade(skin, -0.15))
    L.poly([(39, 21), (51, 21), (48, 28), (45, 35), (42, 28)], (236, 236, 240))
    L.line(43, 23, 47, 23, (150, 80, 80))
    L.line(45, 35, 45, 47, GOLDEN)
    L.poly([(39, 13), (39, 6), (42, 10), (45, 4), (48, 10), (51, 6), (51, 13)], GOLDEN)
    L.rect(39, 11, 52, 14, shade(GOLDEN, -0.15))
    L.set(45, 12, (220, 30, 40))
    L.line(40, 27, 34, 36, blue, 4)
    pa.ball(L, 33, 37, 2.2, 2.2, skin)
    L.line(50, 27, 56, 17, blue, 4)
    pa.ball(L, 57, 16, 2.2, 2.2, skin)
    L.line(51, 30, 60, 3, (132, 86, 44), 3)
    pa.finish(L, (20, 12, 24))
    pa.ball(L, 60.5, 3.5, 3.5, 3.5, (170, 240, 255), gloss=0.9)
    for (x, y, r) in ((52, 4, 2), (62, 12, 2), (8, 10, 3), (22, 6, 2)):
        sparkle(L, x, y, r, (255, 250, 220))
    pa.to_canvas(L, C, 0, 0)
    return C


GOLDEN = (240, 196, 60)


EFFECTS = {
    'bash': bash, 'sporecloud': spore_cloud, 'smoke': smoke, 'stardust': stardust, 'fire': flames,
    'acid': acid, 'frost': frost, 'magicmissile': magic_flash, 'blindness': blindness,
    'magic missile': lightning_burst, 'stinkingcloud': stink_cloud, 'stinking cloud': stink_cloud,
    'stinkball': stink_ball, 'missilevert': lambda: missile('vert'), 'missilehoriz': lambda: missile('horiz'),
    'missileslash': lambda: missile('slash'), 'missileinvslash': lambda: missile('invslash'),
    'detectdoor': detect_door, 'detecttrap': detect_trap, 'rubble': art_items.rubble,
}

FEATURES = {
    'pillarbase': lambda: pillar(False), 'pillartop': lambda: pillar(True),
    'altarleft': lambda: altar(False, False), 'altarright': lambda: altar(True, False),
    'brokenaltarleft': lambda: altar(False, True), 'brokenaltarright': lambda: altar(True, True),
    'tombstone': lambda: tombstone(1), 'tombstone2': lambda: tombstone(2), 'statuehead': statue_head,
    'tombdebris': tomb_debris,
}


def effect_layer(name):
    fn = EFFECTS.get(name.lower()) or EFFECTS.get(name.lower().replace(' ', ''))
    return fn() if fn else None


def feature_layer(name):
    fn = FEATURES.get(''.join(ch for ch in name.lower() if ch.isalnum()))
    return fn() if fn else None
