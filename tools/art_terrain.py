"""Map squares: opaque 32x32 tiles drawn edge to edge so that they tile
seamlessly (walls, floors, doors, stairs, rock, water, the village's signs
and gate). Each function takes a random source and returns a Canvas."""
import math

from bmp import Canvas, Rng, mix, name_seed, shade
import pixelart as pa
import art_items

MORTAR = (34, 30, 38)


def _noise_fill(C, base, rng, amount=8, step=1):
    C.rect(0, 0, C.w, C.h, base)
    pa.mottle(C, 0, 0, C.w, C.h, rng, amount, step)


def bricks(rng, base=(104, 100, 112), mortar=MORTAR, rows=4, width=16, vary=10, chip=True):
    """Stone blocks in courses; the pattern repeats every 32 pixels."""
    C = Canvas(32, 32, mortar)
    h = 32 // rows
    for r in range(rows):
        off = (width // 2) if r % 2 else 0
        for k in range(-1, 32 // width + 1):
            x0 = k * width + off
            tone = rng.range(-vary, vary) / 100.0
            col = shade(base, tone)
            for y in range(r * h, r * h + h - 1):
                for x in range(x0, x0 + width - 1):
                    xx = x % 32
                    if 0 <= x - x0:
                        c = shade(col, rng.range(-6, 6) / 100.0)
                        if y == r * h:
                            c = shade(col, 0.22)
                        elif x == x0:
                            c = shade(col, 0.12)
                        elif y == r * h + h - 2:
                            c = shade(col, -0.28)
                        elif x == x0 + width - 2:
                            c = shade(col, -0.18)
                        C.set(xx, y, c)
            if chip and rng.chance(0.35):
                cx, cy = (x0 + rng.range(2, width - 4)) % 32, r * h + rng.range(2, h - 3)
                C.set(cx, cy, shade(col, -0.35))
                C.set((cx + 1) % 32, cy, shade(col, -0.2))
    return C


def wall(rng):
    return bricks(rng)


def shaded_wall(rng):
    C = bricks(rng, base=(84, 80, 92))
    for y in range(32):
        for x in range(32):
            C.set(x, y, shade(C.get(x, y), -0.25 * y / 31))
    return C


def limestone_wall(rng):
    return bricks(rng, base=(196, 184, 150), mortar=(120, 108, 86), rows=2, width=32, vary=6)


def damaged_wall(rng):
    C = bricks(rng)
    # Cracks running from a knocked-out hole.
    C.ellipse(19, 13, 5, 4, (40, 34, 40))
    C.ellipse(19.5, 13.5, 3.5, 2.5, (22, 18, 24))
    for pts in (((15, 12), (11, 8), (8, 9), (4, 4)), ((23, 15), (26, 20), (25, 24), (29, 29)),
                ((18, 17), (16, 22), (12, 25), (11, 30))):
        for a, b in zip(pts, pts[1:]):
            C.line(a[0], a[1], b[0], b[1], (28, 24, 30))
    return C


def earth(rng):
    """Solid rock: dark lumps with lit tops, darker than any floor."""
    C = Canvas(32, 32)
    _noise_fill(C, (52, 40, 32), rng, 14, 2)
    for _ in range(11):
        x, y = rng.rand(32), rng.rand(32)
        r = rng.range(2, 4)
        col = shade((74, 58, 44), rng.range(-10, 10) / 100)
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    f = 0.18 if dx + dy < -r // 2 else (-0.2 if dx + dy > r // 2 else 0)
                    C.set((x + dx) % 32, (y + dy) % 32, shade(col, f))
    for _ in range(14):
        C.set(rng.rand(32), rng.rand(32), (30, 22, 18))
    return C


def quartz(rng):
    """Rock shot through with milky quartz: the veins leave each edge where
    the next square's veins come in, so a seam of quartz reads as one
    branching network, not as the same mark repeated in every square."""
    C = earth(rng)
    vein, glint = (200, 196, 206), (246, 244, 250)

    def wander(points):
        for a, b in zip(points, points[1:]):
            C.line(a[0], a[1], b[0], b[1], vein, 1)

    # across: in at the left edge at y 21, out at the right edge at y 21
    wander([(0, 21), (6, 18), (11, 19), (16, 13), (21, 12), (26, 16), (31, 21)])
    # down: in at the top edge at x 9, out at the bottom at x 9
    wander([(9, 0), (11, 6), (8, 11), (12, 19), (10, 25), (9, 31)])
    # a short branch that stops inside the square
    wander([(21, 12), (24, 7), (28, 5)])
    wander([(12, 19), (17, 24), (20, 29)])
    for (x, y) in ((16, 13), (11, 6), (24, 7), (26, 16), (17, 24), (6, 18)):
        C.set(x, y, glint)
        C.set(x + 1, y, shade(vein, -0.1))
    for _ in range(9):
        x, y = rng.rand(32), rng.rand(32)
        C.set(x, y, shade(vein, -0.25))
    return C


def flagstones(rng, base, joint, cells, variant=0):
    """Paving of rectangles given as (x, y, w, h) in 32x32."""
    C = Canvas(32, 32, joint)
    for (x0, y0, w, h) in cells:
        col = shade(base, rng.range(-8, 8) / 100)
        for y in range(y0, y0 + h - 1):
            for x in range(x0, x0 + w - 1):
                c = shade(col, rng.range(-5, 5) / 100)
                if y == y0 or x == x0:
                    c = shade(c, 0.12)
                elif y == y0 + h - 2 or x == x0 + w - 2:
                    c = shade(c, -0.15)
                C.set(x % 32, y % 32, c)
    return C


def floor(rng, variant=0):
    """Packed brown earth, trodden smooth; the variants add pebbles, a crack
    or a damp stain."""
    C = Canvas(32, 32)
    _noise_fill(C, (104, 78, 56), rng, 6, 1)
    pa.mottle(C, 0, 0, 32, 32, rng, 5, 4)
    for _ in range(18):
        x, y = rng.rand(32), rng.rand(32)
        C.set(x, y, shade(C.get(x, y), -0.25))
    for _ in range(8):
        x, y = rng.rand(32), rng.rand(32)
        C.set(x, y, shade(C.get(x, y), 0.2))
    _floor_variant(C, rng, variant)
    return C


def _floor_variant(C, rng, variant):
    if variant == 1:  # pebbles
        for _ in range(7):
            x, y = rng.range(3, 27), rng.range(3, 27)
            C.set(x, y, (168, 156, 140))
            C.set(x + 1, y, (140, 130, 118))
            C.set(x, y + 1, (70, 54, 40))
            C.set(x + 1, y + 1, (70, 54, 40))
    elif variant == 2:  # a crack
        pts = ((3, 5), (9, 9), (8, 14), (14, 18), (21, 19), (26, 25))
        for a, b in zip(pts, pts[1:]):
            C.line(a[0], a[1], b[0], b[1], (52, 38, 28))
            C.line(a[0], a[1] + 1, b[0], b[1] + 1, shade(C.get(b[0], b[1]), 0.15))
    elif variant == 3:  # a damp stain
        for y in range(32):
            for x in range(32):
                d = ((x - 18) / 9.0) ** 2 + ((y - 14) / 6.0) ** 2
                if d < 1:
                    C.set(x, y, shade(C.get(x, y), -0.25 * (1 - d) - 0.05))


def stone_floor(rng, variant=0):
    """Small square cobbles in offset rows; the variants add moss or leave
    one stone missing."""
    C = Canvas(32, 32, (46, 42, 44))
    for r in range(4):
        off = 4 if r % 2 else 0
        for k in range(-1, 5):
            x0, y0 = k * 8 + off, r * 8
            col = shade((124, 118, 112), rng.range(-12, 12) / 100)
            if variant == 2 and (r, k) == (2, 2):
                continue
            for y in range(y0, y0 + 7):
                for x in range(x0, x0 + 7):
                    corner = (x - x0 in (0, 6)) and (y - y0 in (0, 6))
                    if corner:
                        continue
                    c = shade(col, rng.range(-4, 4) / 100)
                    if y == y0 or x == x0:
                        c = shade(col, 0.16)
                    elif y == y0 + 6 or x == x0 + 6:
                        c = shade(col, -0.22)
                    C.set(x % 32, y % 32, c)
    if variant == 1:
        for _ in range(60):
            x, y = rng.rand(32), rng.rand(32)
            if sum(C.get(x, y)) < 160 or rng.chance(0.15):
                C.set(x, y, rng.choice(((70, 120, 50), (56, 100, 40), (90, 140, 60))))
    elif variant == 2:
        for y in range(16, 23):
            for x in range(20, 27):
                C.set(x, y, shade((40, 30, 26), rng.range(-8, 8) / 100))
        C.rect(20, 16, 27, 17, (24, 18, 16))
    return C


def slab_floor(rng, variant=0):
    cells = [(0, 0, 16, 16), (16, 0, 16, 16), (0, 16, 16, 16), (16, 16, 16, 16)]
    C = flagstones(rng, (100, 98, 104), (50, 48, 56), cells)
    for _ in range(6):  # wear
        x, y = rng.rand(32), rng.rand(32)
        C.set(x, y, shade(C.get(x, y), -0.18))
    if variant == 1:
        pts = ((17, 2), (22, 8), (20, 12), (25, 14))
        for a, b in zip(pts, pts[1:]):
            C.line(a[0], a[1], b[0], b[1], (46, 44, 52))
        C.line(3, 20, 9, 27, (46, 44, 52))
    elif variant == 2:
        # lichen creeping out of the joints: soft, dull, low stains that stay
        # part of the floor instead of reading as something lying on it
        for (cx, cy, r) in ((15, 15, 4), (1, 26, 3), (29, 9, 3)):
            for y in range(cy - r, cy + r + 1):
                for x in range(cx - r, cx + r + 1):
                    d = ((x - cx) ** 2 + (y - cy) ** 2) / float(r * r)
                    if d <= 1 and rng.chance(0.8 - 0.4 * d):
                        c = C.get(x % 32, y % 32)
                        C.set(x % 32, y % 32, mix(c, (100, 120, 80), 0.5 * (1 - d) + 0.12))
    return C


def grey_floor(rng):
    C = Canvas(32, 32)
    for ty in range(2):
        for tx in range(2):
            base = (150, 150, 158) if (tx + ty) % 2 == 0 else (128, 128, 138)
            for y in range(ty * 16, ty * 16 + 16):
                for x in range(tx * 16, tx * 16 + 16):
                    c = shade(base, rng.range(-3, 3) / 100)
                    if y == ty * 16 or x == tx * 16:
                        c = shade(base, 0.2)
                    elif y == ty * 16 + 15 or x == tx * 16 + 15:
                        c = shade(base, -0.25)
                    C.set(x, y, c)
    # polished sheen
    for k in range(6):
        C.set(3 + k, 10 - k, shade(C.get(3 + k, 10 - k), 0.3))
        C.set(19 + k, 26 - k, shade(C.get(19 + k, 26 - k), 0.3))
    return C


def floor_boards(rng):
    C = Canvas(32, 32)
    for k in range(4):
        base = shade((138, 92, 52), rng.range(-10, 10) / 100)
        for y in range(32):
            for x in range(k * 8, k * 8 + 8):
                grain = math.sin((y + k * 7) * 0.7 + (x - k * 8) * 0.4) * 0.06
                c = shade(base, grain + rng.range(-3, 3) / 100)
                if x == k * 8:
                    c = shade(base, 0.18)
                elif x == k * 8 + 7:
                    c = (58, 36, 22)
                C.set(x, y, c)
        seam = (rng.range(4, 27) + k * 11) % 32
        C.rect(k * 8, seam, k * 8 + 7, seam + 1, (70, 44, 26))
        C.set(k * 8 + 2, (seam + 3) % 32, (64, 40, 24))
        C.set(k * 8 + 5, (seam + 3) % 32, (64, 40, 24))
    return C


def red_carpet(rng):
    C = Canvas(32, 32)
    for y in range(32):
        for x in range(32):
            weave = 0.05 if (x + y) % 2 else -0.05
            C.set(x, y, shade((150, 22, 34), weave + rng.range(-3, 3) / 100))
    gold = (214, 170, 60)
    for cx, cy in ((8, 8), (24, 24)):
        C.poly([(cx, cy - 4), (cx + 4, cy), (cx, cy + 4), (cx - 4, cy)], gold)
        C.poly([(cx, cy - 2), (cx + 2, cy), (cx, cy + 2), (cx - 2, cy)], (120, 16, 28))
    for cx, cy in ((24, 8), (8, 24)):
        C.set(cx, cy, gold)
        C.set(cx - 1, cy, (180, 120, 50))
        C.set(cx + 1, cy, (180, 120, 50))
    return C


def grass(rng):
    C = Canvas(32, 32)
    _noise_fill(C, (64, 120, 48), rng, 10, 1)
    for _ in range(70):
        x, y = rng.rand(32), rng.rand(32)
        h = rng.range(2, 4)
        col = shade((84, 150, 60), rng.range(-15, 20) / 100)
        lean = rng.choice((-1, 0, 1))
        for k in range(h):
            C.set((x + (lean if k == h - 1 else 0)) % 32, (y - k) % 32, col)
        C.set(x, (y + 1) % 32, (44, 84, 34))
    for _ in range(3):
        x, y = rng.rand(32), rng.rand(32)
        col = rng.choice(((240, 230, 110), (240, 240, 240), (220, 120, 180)))
        C.set(x, y, col)
    return C


def water(rng):
    C = Canvas(32, 32)
    for y in range(32):
        for x in range(32):
            v = math.sin((x + y * 0.5) * 2 * math.pi / 16) * math.sin(y * 2 * math.pi / 32 * 2) * 0.08
            C.set(x, y, shade((36, 92, 168), v + rng.range(-3, 3) / 100))
    for (x0, y0) in ((3, 6), (19, 10), (9, 21), (24, 26)):
        for k in range(6):
            yy = y0 + (1 if k in (0, 5) else 0)
            C.set((x0 + k) % 32, yy % 32, (150, 200, 236))
        C.set((x0 + 2) % 32, (y0 - 1) % 32, (210, 236, 250))
    return C


def black(rng):
    return Canvas(32, 32, (0, 0, 0))


def rock_heap(rng):
    C = floor(rng)
    L = pa.layer()
    stones = [(10, 22, 7, 6), (21, 23, 7, 5), (15, 16, 7, 6), (8, 14, 4, 4), (24, 15, 5, 4), (16, 26, 6, 4)]
    for (x, y, rx, ry) in stones:
        pa.ball(L, x, y, rx, ry, shade((120, 108, 96), rng.range(-12, 12) / 100))
    pa.finish(L, (28, 22, 22))
    pa.to_canvas(L, C, 0, 0)
    return C


def torch_wall(rng):
    C = wall(rng)
    # light on the stones around the flame
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 16, y - 9)
            if d < 16:
                C.set(x, y, mix(C.get(x, y), (255, 190, 90), (1 - d / 16) * 0.45))
    C.rect(14, 16, 18, 27, (88, 56, 30))
    C.rect(14, 16, 15, 27, (122, 82, 44))
    C.rect(12, 24, 20, 26, (60, 60, 66))
    C.rect(13, 14, 19, 17, (70, 66, 70))
    flame = pa.layer()
    pa.flat_poly(flame, [(16, 2), (20, 9), (19, 14), (13, 14), (12, 9)], (240, 120, 30))
    pa.flat_poly(flame, [(16, 5), (18, 10), (17, 13), (15, 13), (14, 10)], (255, 220, 90))
    flame.set(16, 11, (255, 255, 220))
    pa.to_canvas(flame, C, 0, 0)
    return C


def fountain(rng):
    C = wall(rng)
    C.rect(4, 18, 28, 30, (120, 118, 128))
    C.bevel(4, 18, 28, 30, (170, 170, 178), (70, 68, 76), 2)
    C.rect(7, 20, 25, 27, (40, 100, 170))
    for x in range(8, 24, 3):
        C.set(x, 21, (160, 210, 240))
    # spout: a lion's head
    L = pa.layer()
    pa.ball(L, 16, 8, 5, 5, (176, 160, 120))
    L.set(14, 7, (40, 30, 20))
    L.set(18, 7, (40, 30, 20))
    L.rect(15, 10, 18, 12, (60, 40, 30))
    pa.finish(L, (40, 34, 30))
    pa.to_canvas(L, C, 0, 0)
    for y in range(12, 21):
        C.set(16, y, (150, 200, 240))
        C.set(17, y, (90, 150, 210))
    return C


def door_frame(rng, inside):
    """Stone jambs and lintel around a 20x26 opening filled by `inside`."""
    C = wall(rng)
    C.rect(5, 4, 27, 32, (26, 22, 26))
    inside(C)
    C.rect(4, 3, 28, 5, (132, 126, 136))
    C.rect(4, 3, 6, 32, (124, 118, 128))
    C.rect(26, 3, 28, 32, (80, 76, 88))
    return C


def _planks(C, x0, y0, x1, y1, wood=(122, 78, 40)):
    for x in range(x0, x1):
        k = (x - x0) // 5
        base = shade(wood, (k % 2) * 0.06 - 0.03)
        for y in range(y0, y1):
            c = shade(base, math.sin(y * 0.9 + k) * 0.05)
            if (x - x0) % 5 == 4:
                c = shade(wood, -0.45)
            C.set(x, y, c)


def door(rng):
    def inside(C):
        _planks(C, 6, 5, 26, 32)
        for y in (9, 25):
            C.rect(6, y, 26, y + 2, (62, 62, 70))
            for x in (8, 15, 22):
                C.set(x, y, (150, 150, 160))
        C.ellipse(22, 18, 2, 2, (200, 170, 70))
        C.set(21, 17, (250, 230, 140))
    return door_frame(rng, inside)


def open_door(rng):
    def inside(C):
        sub = floor(Rng(5))
        for y in range(5, 32):
            for x in range(6, 26):
                C.set(x, y, shade(sub.get(x, y), -0.3 + 0.3 * (y - 5) / 27))
        # the door leaf swung inward, seen edge-on along the left jamb
        _planks(C, 6, 5, 10, 31, (110, 70, 36))
        C.rect(10, 5, 11, 31, (50, 32, 18))
        C.rect(6, 9, 10, 11, (62, 62, 70))
        C.rect(6, 25, 10, 27, (62, 62, 70))
    return door_frame(rng, inside)


def broken_door(rng):
    def inside(C):
        sub = floor(Rng(6))
        for y in range(5, 32):
            for x in range(6, 26):
                C.set(x, y, shade(sub.get(x, y), -0.3))
        # splintered boards hanging from the hinges and lying on the floor
        C.poly([(6, 5), (12, 5), (11, 10), (13, 14), (9, 13), (8, 18), (6, 19)], (112, 72, 38))
        C.poly([(6, 5), (8, 5), (8, 18), (6, 19)], (138, 94, 52))
        C.poly([(20, 5), (26, 5), (26, 13), (23, 10), (22, 12)], (104, 66, 34))
        C.line(12, 28, 24, 24, (120, 78, 42), 2)
        C.line(14, 24, 19, 30, (96, 62, 32), 2)
        C.rect(6, 9, 9, 11, (62, 62, 70))
    return door_frame(rng, inside)


def open_secret_door(rng):
    C = wall(rng)
    sub = floor(Rng(7))
    for y in range(6, 32):
        for x in range(7, 25):
            C.set(x, y, shade(sub.get(x, y), -0.45 + 0.3 * (y - 6) / 26))
    # the stone slab pivoted to the right edge
    C.rect(24, 6, 28, 32, (110, 106, 118))
    C.rect(24, 6, 25, 32, (140, 136, 150))
    C.rect(27, 6, 28, 32, (60, 56, 66))
    C.rect(6, 5, 26, 6, (50, 46, 56))
    return C


def broken_wall(rng):
    """A gap knocked through the bricks, rubble heaped at its sides."""
    C = floor(rng)
    wall_ = bricks(Rng(8))
    for y in range(32):
        edge_l = 6 + (y * 5 % 4)
        edge_r = 25 - (y * 3 % 4)
        for x in range(32):
            if x < edge_l or x > edge_r:
                C.set(x, y, wall_.get(x, y))
            elif x in (edge_l, edge_r):
                C.set(x, y, (30, 26, 30))
    L = pa.layer()
    for (x, y, r) in ((9, 26, 3), (12, 21, 2), (23, 24, 3), (20, 29, 2), (8, 14, 2), (24, 12, 2)):
        pa.ball(L, x, y, r + 0.5, r, shade((110, 104, 112), rng.range(-10, 10) / 100))
    pa.finish(L, (30, 26, 30))
    pa.to_canvas(L, C, 0, 0)
    return C


def stairs(rng, down):
    C = floor(rng)
    if down:
        # a square well with steps going down into darkness
        C.rect(3, 3, 29, 29, (16, 12, 16))
        for k in range(6):
            y = 4 + k * 4
            inset = k * 2
            tone = 150 - k * 22
            C.rect(4 + inset, y, 28 - inset, y + 3, (tone, tone - 6, tone - 14))
            C.rect(4 + inset, y, 28 - inset, y + 1, (tone + 30, tone + 24, tone + 14))
        C.frame(3, 3, 29, 29, (150, 140, 130), 1)
        C.poly([(16, 30), (11, 25), (21, 25)], (230, 200, 90))
    else:
        # steps climbing up and away, lighter as they rise
        C.rect(3, 2, 29, 30, (40, 36, 40))
        for k in range(7):
            y = 26 - k * 4
            inset = k
            tone = 96 + k * 20
            C.rect(4 + inset, y, 28 - inset, y + 4, (tone, tone - 4, tone - 12))
            C.rect(4 + inset, y, 28 - inset, y + 1, (min(255, tone + 40), min(255, tone + 36), tone + 20))
            C.rect(4 + inset, y + 3, 28 - inset, y + 4, (tone // 2, tone // 2, tone // 2))
        C.line(3, 29, 10, 2, (150, 110, 60), 2)
        C.line(28, 29, 21, 2, (120, 86, 46), 2)
        C.poly([(16, 1), (11, 6), (21, 6)], (230, 200, 90))
    return C


def counter(rng):
    C = Canvas(32, 32)
    _planks(C, 0, 0, 32, 32, (132, 86, 46))
    C.rect(0, 0, 32, 10, (160, 110, 64))
    C.rect(0, 0, 32, 1, (200, 150, 96))
    C.rect(0, 9, 32, 11, (70, 44, 24))
    C.rect(0, 31, 32, 32, (60, 38, 20))
    C.set(6, 4, (230, 200, 80))
    C.set(7, 4, (200, 170, 60))
    C.set(22, 5, (230, 200, 80))
    return C


def steps_vert(rng):
    C = Canvas(32, 32)
    for k in range(4):
        y = k * 8
        tone = 150 - k * 10
        C.rect(0, y, 32, y + 8, (tone, tone - 4, tone - 10))
        C.rect(0, y, 32, y + 2, (tone + 40, tone + 36, tone + 28))
        C.rect(0, y + 7, 32, y + 8, (60, 56, 60))
    pa.mottle(C, 0, 0, 32, 32, rng, 5)
    return C


def _gate_strip():
    """The whole open gate, 96x32: stone piers, an arch, the raised
    portcullis under it and the paving running through."""
    C = Canvas(96, 32)
    ground = slab_floor(Rng(12))
    stone = bricks(Rng(13), base=(118, 112, 124))
    for y in range(32):
        for x in range(96):
            C.set(x, y, shade(ground.get(x % 32, y), -0.45 * max(0.0, 1 - y / 26.0)))
    for x in range(96):
        if x < 10 or x > 85:
            top = 32
        else:
            t = (x - 10) / 75.0
            top = int(round(15 - 11 * math.sin(t * math.pi)))
        for y in range(top):
            C.set(x, y, stone.get(x % 32, y))
        if 10 <= x <= 85:
            for y in range(max(0, top - 3), top):
                C.set(x, y, (176, 170, 160) if (x // 4) % 2 else (150, 144, 136))
        if 10 <= x <= 85:
            C.set(x, top, (60, 56, 66))
            # the portcullis drawn up into the arch: bars, a cross-bar, spikes
            bottom = min(top + 9, 17)
            if x % 5 == 0:
                for y in range(top + 1, bottom):
                    C.set(x, y, (58, 56, 64))
                C.set(x, bottom, (200, 200, 210))
                C.set(x, bottom + 1, (150, 150, 160))
            elif x % 5 == 1:
                for y in range(top + 1, bottom):
                    C.set(x, y, (104, 102, 112))
            if top + 1 < bottom - 3:
                C.set(x, bottom - 3, (70, 68, 76))
                C.set(x, bottom - 4, (120, 118, 128))
        if x in (9, 86):
            for y in range(32):
                C.set(x, y, (70, 66, 76))
    return C


def tower_gate(rng, part):
    strip = _gate_strip()
    return strip.crop(part * 32, 0, 32, 32)


def sign(rng, emblem):
    """A painted board hung on the wall, with the shop's emblem."""
    C = wall(rng)
    C.rect(9, 1, 10, 5, (40, 36, 40))
    C.rect(22, 1, 23, 5, (40, 36, 40))
    C.rect(3, 5, 29, 29, (90, 58, 30))
    C.rect(4, 6, 28, 28, (150, 108, 60))
    C.bevel(3, 5, 29, 29, (190, 146, 92), (60, 38, 20), 1)
    icon = art_items.emblem(emblem)
    pa.to_canvas(icon, C, 0, 1)
    return C


# ---- the village's dressing: trees, hedges, fences, gardens, a well, the
# fountain and the market. Each stands on the very ground it is put on in
# the village (the same picture as that ground's own square), so it joins
# its neighbours without a seam.

def ground(name):
    return terrain_for(name, Rng(name_seed(name)))


def _shadow(C, cx, cy, rx, ry, f=-0.35):
    for y in range(32):
        for x in range(32):
            d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
            if d < 1:
                C.set(x, y, shade(C.get(x, y), f * (1 - d * 0.5)))


def tree(rng):
    """A round leafy tree: a broad crown over a short trunk and its shadow."""
    C = ground('Grass')
    _shadow(C, 19, 26, 12, 5)
    L = pa.layer()
    L.rect(14, 20, 19, 29, (104, 70, 40))
    L.rect(14, 20, 15, 29, (136, 96, 56))
    pa.flat_poly(L, [(12, 29), (14, 26), (15, 29)], (104, 70, 40))
    pa.flat_poly(L, [(21, 29), (18, 26), (18, 29)], (90, 60, 34))
    for (x, y, r, c) in ((16, 13, 12, (46, 100, 42)), (10, 14, 7, (54, 112, 46)), (22, 14, 7, (50, 106, 44)),
                         (13, 8, 7, (66, 130, 52)), (20, 9, 6, (62, 124, 50)), (15, 17, 7, (50, 104, 44))):
        pa.ball(L, x, y, r, r * 0.9, c, gloss=0.35)
    for _ in range(30):
        x, y = rng.range(6, 26), rng.range(3, 22)
        if L.get(x, y) is not None:
            L.set(x, y, rng.choice(((110, 170, 70), (36, 84, 36), (90, 150, 60))))
    pa.finish(L, (22, 40, 20))
    pa.to_canvas(L, C, 0, 0)
    return C


def pine_tree(rng):
    """A dark fir: stacked tiers of needles narrowing to a point."""
    C = ground('Grass')
    _shadow(C, 19, 27, 11, 4)
    L = pa.layer()
    L.rect(14, 24, 18, 30, (96, 64, 38))
    for k, (y0, y1, half) in enumerate(((17, 27, 12), (10, 20, 9), (3, 13, 6))):
        col = shade((34, 86, 54), 0.05 * k)
        pa.poly(L, [(16, y0 - 4), (16 + half, y1), (16 - half, y1)], col, across=0.5)
        for x in range(16 - half + 2, 16 + half - 1, 3):
            L.set(x, y1 - 1, shade(col, -0.35))
    for _ in range(14):
        x, y = rng.range(8, 24), rng.range(4, 26)
        if L.get(x, y) is not None:
            L.set(x, y, (70, 130, 80))
    pa.finish(L, (16, 34, 22))
    pa.to_canvas(L, C, 0, 0)
    return C


def hedge(rng):
    """A clipped box hedge filling its square, so hedges join in any
    direction: dense dark leaf clumps, lit on top, its south face in shade."""
    C = Canvas(32, 32, (30, 70, 34))
    for k in range(60):
        x, y = rng.rand(32), rng.rand(25)
        r = rng.range(2, 4)
        col = shade((44, 104, 46), rng.range(-12, 14) / 100)
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    f = 0.2 if dx + dy < -r // 2 else (-0.25 if dx + dy > r // 2 else 0)
                    C.set((x + dx) % 32, max(0, min(24, y + dy)), shade(col, f))
    for y in range(25, 32):
        for x in range(32):
            C.set(x, y, shade((30, 66, 32), rng.range(-10, 10) / 100 - 0.05 * (y - 25)))
    C.rect(0, 24, 32, 25, (22, 50, 24))
    for _ in range(20):
        C.set(rng.rand(32), rng.rand(24), (110, 170, 80))
    return C


def fence(rng, along):
    """A split-rail fence on grass, running across (along='h') or down ('v')
    the square and meeting the next piece at the edges."""
    C = ground('Grass')
    wood, dark, light = (140, 100, 58), (84, 56, 32), (182, 140, 92)
    if along == 'h':
        for y in (12, 19):
            C.rect(0, y + 2, 32, y + 3, shade(C.get(0, y + 2), -0.35))
            C.rect(0, y, 32, y + 2, wood)
            C.rect(0, y, 32, y + 1, light)
        for x in (3, 19):
            C.rect(x + 1, 24, x + 5, 26, shade(C.get(x, 25), -0.35))
            C.rect(x, 9, x + 4, 25, wood)
            C.rect(x, 9, x + 1, 25, light)
            C.rect(x + 3, 9, x + 4, 25, dark)
            C.rect(x, 9, x + 4, 10, light)
    else:
        C.rect(17, 0, 19, 32, shade(C.get(17, 0), -0.3))
        for x in (13, 15):
            C.rect(x, 0, x + 2, 32, wood)
            C.rect(x, 0, x + 1, 32, light)
        for y in (4, 20):
            C.rect(13, y + 8, 20, y + 10, shade(C.get(13, y + 9), -0.35))
            C.rect(11, y, 19, y + 8, wood)
            C.rect(11, y, 19, y + 2, light)
            C.rect(18, y, 19, y + 8, dark)
    return C


def _soil(rng):
    C = Canvas(32, 32)
    for y in range(32):
        for x in range(32):
            furrow = -0.12 if (y % 8) in (6, 7) else 0.0
            C.set(x, y, shade((92, 62, 40), furrow + rng.range(-8, 8) / 100))
    for _ in range(20):
        C.set(rng.rand(32), rng.rand(32), (120, 88, 60))
    return C


def flower_bed(rng):
    """Dug earth in rows of leafy flowers, many colours."""
    C = _soil(rng)
    blooms = ((220, 60, 70), (250, 220, 80), (240, 240, 240), (170, 100, 220), (250, 150, 190))
    for row in range(4):
        for k in range(4):
            x, y = 4 + k * 8 + (row % 2) * 4, 3 + row * 8
            C.ellipse(x, y + 1, 3, 2, (56, 120, 46))
            c = rng.choice(blooms)
            for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
                C.set((x + dx) % 32, y + dy, c)
            C.set(x % 32, y, (250, 240, 160))
    return C


def vegetable_bed(rng):
    """Dug earth in rows of cabbages."""
    C = _soil(rng)
    for row in range(4):
        for k in range(4):
            x, y = 4 + k * 8 + (row % 2) * 3, 4 + row * 8
            C.ellipse(x, y, 3.6, 3.0, (96, 150, 70))
            C.ellipse(x - 0.5, y - 0.5, 2.2, 1.8, (150, 200, 110))
            C.set(x - 1, y - 1, (200, 230, 160))
            C.rect(x - 3, y + 2, x + 4, y + 3, (70, 46, 30))
    return C


def well(rng):
    """A round stone well under a little shingled roof, its bucket on a rope."""
    C = ground('StoneFloor')
    _shadow(C, 18, 24, 13, 6)
    L = pa.layer()
    pa.ball(L, 16, 21, 12, 8, (140, 136, 132), gloss=0.3)
    for k in range(12):
        a = math.radians(k * 30)
        L.set(int(16 + 11 * math.cos(a)), int(21 + 7 * math.sin(a)), (96, 92, 90))
    L.ellipse(16, 20, 7.5, 4.5, (20, 30, 44))
    L.ellipse(15, 19.5, 4, 2, (46, 80, 110))
    for x in (5, 26):
        L.rect(x, 4, x + 2, 22, (120, 82, 46))
    pa.flat_poly(L, [(2, 7), (16, 0), (30, 7), (27, 9), (5, 9)], (150, 70, 50))
    for k in range(3):
        L.line(5 + k * 2, 8 - k, 27 - k * 2, 8 - k, (120, 52, 40))
    L.line(16, 9, 16, 15, (180, 160, 120))
    L.rect(14, 15, 19, 19, (110, 74, 40))
    L.rect(14, 15, 19, 16, (150, 104, 60))
    pa.finish(L)
    pa.to_canvas(L, C, 0, 0)
    return C


def _fountain_picture():
    """The market fountain, 64x64: a round stone basin, water, and a jet
    from a carved column in the middle."""
    C = Canvas(64, 64)
    cob = ground('StoneFloor')
    for y in range(64):
        for x in range(64):
            C.set(x, y, cob.get(x % 32, y % 32))
    rng = Rng(41)
    for y in range(64):
        for x in range(64):
            d = math.hypot(x + 0.5 - 32, y + 0.5 - 33)
            if d < 29:
                if d >= 24:
                    lit = 0.25 if (x + y) < 60 else -0.15
                    seg = int(math.degrees(math.atan2(y - 33, x - 32)) // 20)
                    C.set(x, y, shade((156, 150, 144), lit + (seg % 2) * 0.06))
                    if abs(d - 24.5) < 0.6 or abs(d - 28.5) < 0.6:
                        C.set(x, y, (80, 76, 76))
                else:
                    v = math.sin(d * 0.9) * 0.06 + rng.range(-3, 3) / 100
                    C.set(x, y, shade((44, 104, 150), v))
    for r in (10, 16, 21):
        for a in range(0, 360, 9):
            x, y = 32 + r * math.cos(math.radians(a)), 33 + r * math.sin(math.radians(a))
            if rng.chance(0.6):
                C.set(int(x), int(y), (150, 200, 230))
    L = pa.layer(64, 64)
    pa.ball(L, 32, 33, 6, 5, (170, 164, 156), gloss=0.4)
    L.rect(29, 22, 36, 33, (160, 154, 148))
    L.rect(29, 22, 30, 33, (200, 196, 190))
    pa.ball(L, 32, 21, 5, 2.5, (180, 176, 170))
    pa.finish(L, (40, 38, 44))
    pa.to_canvas(L, C, 0, 0)
    for k in range(9):
        a = math.radians(200 + k * 17.5)
        for t in range(12):
            f = t / 11
            x = 32 + math.cos(a) * 13 * f
            y = 18 - 9 * math.sin(math.pi * f * 0.8) + math.sin(a) * 6 * f
            C.set(int(x), int(y), (200, 230, 250) if t % 3 else (255, 255, 255))
    for (x, y) in ((20, 30), (44, 29), (26, 40), (39, 41), (32, 12)):
        C.set(x, y, (255, 255, 255))
    return C


def fountain_part(rng, part):
    return _fountain_picture().crop((part % 2) * 32, (part // 2) * 32, 32, 32)


def stall(rng, colour):
    """A market stall: a striped awning over a counter of goods."""
    C = ground('SlabFloor')
    _shadow(C, 17, 27, 15, 5)
    L = pa.layer()
    L.rect(3, 8, 5, 28, (110, 76, 44))
    L.rect(27, 8, 29, 28, (110, 76, 44))
    L.rect(2, 17, 30, 27, (150, 104, 60))
    L.rect(2, 17, 30, 19, (186, 140, 90))
    goods = ((210, 40, 40), (240, 200, 60), (110, 170, 60)) if colour == 'red' else ((200, 180, 120),
                                                                                      (230, 230, 220), (150, 90, 50))
    for k in range(6):
        x = 6 + k * 4
        pa.ball(L, x, 16, 2, 1.8, goods[k % 3], gloss=0.6)
    stripe = (200, 44, 44) if colour == 'red' else (60, 140, 70)
    for x in range(1, 31):
        c = stripe if (x // 4) % 2 == 0 else (236, 232, 220)
        L.rect(x, 2, x + 1, 10, c)
        if x % 4 == 2:
            L.set(x, 10, c)
    L.rect(1, 2, 31, 3, shade(stripe, 0.3))
    pa.finish(L)
    pa.to_canvas(L, C, 0, 0)
    return C


def bed(rng):
    """A bed along the wall: a pillow at the head, a patched quilt."""
    C = ground('FloorBoards')
    L = pa.layer()
    L.rect(5, 2, 27, 30, (110, 70, 40))
    L.rect(7, 4, 25, 10, (236, 232, 220))
    L.rect(7, 4, 25, 5, (250, 250, 246))
    for yy in range(11, 29, 6):
        for xx in range(7, 25, 6):
            col = ((170, 60, 60), (70, 90, 160), (200, 170, 90))[(xx // 6 + yy // 6) % 3]
            L.rect(xx, yy, xx + 6, yy + 6, col)
    L.line(7, 11, 25, 11, (240, 230, 200))
    pa.finish(L)
    pa.to_canvas(L, C, 0, 0)
    return C


def hearth(rng):
    """A stone fireplace with a fire of logs, a flagstone in front."""
    C = ground('FloorBoards')
    L = pa.layer()
    stone = bricks(Rng(44), base=(140, 132, 126), rows=4, width=8)
    for y in range(0, 22):
        for x in range(2, 30):
            L.set(x, y, stone.get(x, y))
    L.rect(8, 8, 24, 22, (30, 20, 18))
    L.rect(6, 6, 26, 8, (170, 164, 156))
    L.rect(4, 22, 28, 28, (120, 116, 112))
    L.rect(4, 22, 28, 23, (160, 156, 150))
    L.line(10, 20, 22, 18, (110, 70, 40), 2)
    L.line(10, 18, 22, 20, (90, 58, 34), 2)
    pa.flat_poly(L, [(11, 18), (14, 10), (16, 14), (18, 9), (21, 18)], (240, 120, 30))
    pa.flat_poly(L, [(13, 18), (16, 13), (19, 18)], (255, 220, 90))
    pa.finish(L)
    pa.to_canvas(L, C, 0, 0)
    return C


def wood_pile(rng):
    """Split logs stacked end-on beside a chopping block."""
    C = ground('Grass')
    _shadow(C, 17, 26, 14, 5)
    L = pa.layer()
    for row, (y, xs) in enumerate(((23, (6, 12, 18)), (17, (9, 15)), (11, (12,)))):
        for x in xs:
            pa.ball(L, x, y, 3.4, 3.4, (150, 104, 60), gloss=0.3)
            L.ellipse(x, y, 1.8, 1.8, (200, 160, 110))
            L.set(x, y, (120, 80, 44))
    L.rect(22, 20, 29, 27, (120, 84, 48))
    L.ellipse(25.5, 20, 3.5, 1.5, (190, 150, 100))
    L.line(24, 19, 28, 13, (120, 84, 48), 1)
    pa.flat_poly(L, [(26, 13), (30, 11), (30, 15)], (170, 174, 186))
    pa.finish(L)
    pa.to_canvas(L, C, 0, 0)
    return C


def terrain_for(name, rng, look=''):
    """Map square by tile name; unknown names fall back on their keywords
    and then on the words of their look description."""
    n = name.lower() + ' ' + look.lower()
    exact = {
        'wall': wall, 'shadedwall': shaded_wall, 'limestonewall': limestone_wall,
        'damagedwall': damaged_wall, 'brokenwall': broken_wall, 'secretdoor': wall,
        'earth': earth, 'quartz': quartz, 'rockheap': rock_heap, 'black': black,
        'torchwall': torch_wall, 'fountain': fountain, 'door': door, 'opendoor': open_door,
        'brokendoor': broken_door, 'opensecretdoor': open_secret_door,
        'floor': lambda r: floor(r, 0), 'floorvariant1': lambda r: floor(r, 1),
        'floorvariant2': lambda r: floor(r, 2), 'floorvariant3': lambda r: floor(r, 3),
        'stonefloor': lambda r: stone_floor(r, 0), 'stonefloorvariant1': lambda r: stone_floor(r, 1),
        'stonefloorvariant2': lambda r: stone_floor(r, 2),
        'slabfloor': lambda r: slab_floor(r, 0), 'slabfloorvariant1': lambda r: slab_floor(r, 1),
        'slabfloorvariant2': lambda r: slab_floor(r, 2),
        'greyfloor': grey_floor, 'floorboards': floor_boards, 'redcarpet': red_carpet,
        'grass': grass, 'water': water, 'stairsdown': lambda r: stairs(r, True),
        'stairsup': lambda r: stairs(r, False), 'counter': counter, 'stepsvert': steps_vert,
        'towergateleft': lambda r: tower_gate(r, 0), 'towergatecenter': lambda r: tower_gate(r, 1),
        'towergateright': lambda r: tower_gate(r, 2),
        'armorysign': lambda r: sign(r, 'armory'), 'armorsign': lambda r: sign(r, 'armor'),
        'genstoresign': lambda r: sign(r, 'genstore'), 'magicsign': lambda r: sign(r, 'magic'),
        'innsign': lambda r: sign(r, 'inn'), 'alchemysign': lambda r: sign(r, 'alchemy'),
        'tree': tree, 'pinetree': pine_tree, 'hedge': hedge, 'fenceh': lambda r: fence(r, 'h'),
        'fencev': lambda r: fence(r, 'v'), 'flowerbed': flower_bed, 'vegetablebed': vegetable_bed, 'well': well,
        'fountainnw': lambda r: fountain_part(r, 0), 'fountainne': lambda r: fountain_part(r, 1),
        'fountainsw': lambda r: fountain_part(r, 2), 'fountainse': lambda r: fountain_part(r, 3),
        'stallred': lambda r: stall(r, 'red'), 'stallgreen': lambda r: stall(r, 'green'), 'bed': bed,
        'hearth': hearth, 'woodpile': wood_pile,
    }
    key = ''.join(ch for ch in name.lower() if ch.isalnum())
    if key in exact:
        return exact[key](rng)
    for word, fn in (('secret', wall), ('wall', wall), ('door', door), ('stairs', lambda r: stairs(r, True)),
                     ('water', water), ('grass', grass), ('carpet', red_carpet), ('board', floor_boards),
                     ('slab', lambda r: slab_floor(r, 0)), ('stone', lambda r: stone_floor(r, 0)),
                     ('sign', lambda r: sign(r, 'genstore')), ('gate', lambda r: tower_gate(r, 1)),
                     ('earth', earth), ('rock', earth), ('black', black)):
        if word in n:
            return fn(rng)
    return floor(rng, 0)
