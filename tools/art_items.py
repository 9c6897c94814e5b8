"""Objects: weapons, armour, potions, scrolls, rings, books, food, gems,
gold, chests, furniture and remains, each drawn on a transparent 32x32
layer from the item's name (and its Type from "Liste.xml" when known).
Colour words in a name ("Red", "Jade", "Moonsteel" ...) tint the picture."""
import math

from bmp import Rng, name_seed, shade
import pixelart as pa
from art_creatures import look_colour, words as _words

WOOD = (132, 86, 44)
DARKWOOD = (90, 56, 30)
IRON = (150, 154, 166)
STEEL = (196, 204, 216)
GOLD = (232, 186, 52)
LEATHER = (146, 96, 54)
BONE = (228, 218, 188)

MATERIALS = [
    # word in the name -> (metal or main colour)
    ('moonsteel', (214, 226, 246)), ('duskglass', (150, 110, 200)), ('stormglass', (120, 210, 230)),
('hollow', (120, 116, 132)), ('vexsteel', (110, 130, 170)),
    ('mirror', (226, 236, 246)), ('gilded', GOLD), ('gold', GOLD), ('golden', GOLD), ('silver', (210, 214, 226)),
    ('bronze', (196, 134, 64)), ('brass', (206, 172, 70)), ('copper', (204, 118, 66)), ('jade', (80, 176, 120)),
    ('onyx', (46, 42, 52)), ('bone', BONE), ('iron', IRON), ('steel', STEEL), ('tin', (180, 184, 188)),
    ('ember', (236, 110, 40)), ('shadow', (70, 56, 96)), ('oilskin', (92, 96, 56)), ('runed', (170, 190, 220)),
    ('ironbark', (90, 70, 50)), ('wicker', (196, 160, 96)), ('oaken', WOOD), ('ash', (176, 150, 110)),
    ('riverstone', (130, 136, 140)), ('thorn', (90, 110, 60)), ('wyrm', (120, 160, 110)), ('fen', (96, 120, 80)),
    ('bog', (100, 96, 70)), ('marsh', (96, 120, 80)), ('warden', (170, 176, 190)),
]

LIQUIDS = [
    ('red', (214, 36, 40)), ('blue', (50, 96, 230)), ('green', (60, 190, 70)), ('amber', (236, 156, 36)),
    ('murky', (106, 110, 60)), ('violet', (156, 74, 214)), ('purple', (150, 70, 200)), ('yellow', (236, 220, 60)),
    ('white', (236, 236, 236)), ('black', (40, 36, 44)), ('pink', (240, 130, 180)), ('orange', (240, 130, 40)),
    ('silver', (200, 206, 220)), ('gold', GOLD), ('brown', (130, 84, 40)), ('grey', (140, 140, 150)),
    ('clear', (190, 230, 240)), ('cyan', (80, 210, 220)),
]


def material(name, default):
    n = name.lower()
    for word, col in MATERIALS:
        if word in n:
            return col
    return default


def liquid(name):
    n = name.lower()
    for word, col in LIQUIDS:
        if word in n.split() or n.startswith(word):
            return col
    rng = Rng(name_seed(name))
    return (rng.range(60, 230), rng.range(60, 230), rng.range(60, 200))


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for k in range(n * 2):
        a = math.radians(-90 + k * 180 / n)
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def _diag(t, s=0.0, x0=5.0, y0=27.0, x1=27.0, y1=5.0):
    """Point at fraction t along the diagonal from (x0,y0) to (x1,y1), moved s
    pixels sideways (positive = down-right)."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    px, py = -dy / ln, dx / ln
    return (x0 + dx * t + px * s, y0 + dy * t + py * s)


# ---- weapons -------------------------------------------------------------

def sword(name, length=1.0, width=2.2, curve=0.0, blade=STEEL, guard=GOLD, grip=LEATHER, broken=False,
          thin=False, hilt='cross', flare=0.0, wavy=0.0):
    """A blade along the diagonal. hilt: 'cross', 'cup' (a round guard),
    'bowl' (a big shell guard), 'knuckle' (a bow from guard to pommel),
    'basket' (a cage over the hand) or 'swept' (rings around the grip);
    flare widens the blade towards the tip, wavy makes it ripple."""
    L = pa.layer()
    g = 0.28  # where the guard sits along the diagonal
    tip = g + (1 - g) * length
    edge_a, edge_b = [], []
    steps = 24
    for i in range(steps + 1):
        t = g + (tip - g) * i / steps
        f = i / steps
        w = width * (1 - f ** 6) if not thin else width * 0.6
        if flare:
            w = width * (1 + flare * f) * (1 - f ** 10)
        bend = curve * math.sin(f * math.pi * 0.9) + wavy * math.sin(f * math.pi * 5)
        edge_a.append(_diag(t, -w / 2 + bend))
        edge_b.append(_diag(t, w / 2 + bend))
    pts = edge_a + edge_b[::-1]
    if broken:
        cut = int(steps * 0.45)
        pts = edge_a[:cut] + [_diag(g + (tip - g) * 0.47, 0.3)] + edge_b[:cut][::-1]
    L.poly(pts, blade)
    # the lit edge and the fuller
    for i in range(1, (int(steps * 0.45) if broken else steps)):
        x, y = edge_a[i]
        L.set(int(round(x + 0.3)), int(round(y + 0.3)), shade(blade, 0.5))
    for i in range(2, (int(steps * 0.4) if broken else steps - 6)):
        t = g + (tip - g) * i / steps
        x, y = _diag(t, curve * math.sin(i / steps * math.pi * 0.9) + wavy * math.sin(i / steps * math.pi * 5) + 0.3)
        L.set(int(round(x)), int(round(y)), shade(blade, -0.3))
    # grip and pommel
    a, b = _diag(g - 0.02), _diag(g - 0.2)
    L.line(a[0], a[1], b[0], b[1], grip, 2)
    L.line(a[0] - 1, a[1], b[0] - 1, b[1], shade(grip, 0.25), 1)
    pa.ball(L, b[0] - 0.5, b[1] + 0.5, 2.2, 2.2, guard)
    # the guard
    c1, c2 = _diag(g, -5.5 * (1.2 if not thin else 1.0)), _diag(g, 5.5)
    if hilt in ('cross', 'knuckle', 'swept'):
        L.line(c1[0], c1[1], c2[0], c2[1], guard, 2)
        L.set(int(c1[0]), int(c1[1]), shade(guard, 0.4))
    if hilt == 'cup' or (thin and hilt == 'cross'):
        cg = _diag(g + 0.03)
        pa.ball(L, cg[0], cg[1], 3.5, 3.5, guard)
    elif hilt == 'bowl':
        cg = _diag(g + 0.02)
        pa.ball(L, cg[0], cg[1], 5.0, 5.0, guard)
        pa.ball(L, cg[0] + 0.8, cg[1] - 0.8, 2.6, 2.6, shade(guard, -0.35))
        q1, q2 = _diag(g + 0.02, -8), _diag(g + 0.02, 8)
        L.line(q1[0], q1[1], q2[0], q2[1], guard, 1)
    elif hilt == 'knuckle':
        k0, k1, k2 = _diag(g, 5.5), _diag(g - 0.12, 6.5), _diag(g - 0.21, 2.5)
        pa.stroke(L, [k0, k1, k2], guard, 1)
    elif hilt == 'basket':
        for k in range(5):
            cg = _diag(g - 0.02 - 0.04 * k, 2.8)
            pa.ball(L, cg[0], cg[1], 3.2, 3.2, guard if k % 2 == 0 else shade(guard, -0.3))
    elif hilt == 'swept':
        for (t, sd) in ((0.22, 4.0), (0.16, 4.5), (0.1, 3.5)):
            x, y = _diag(t, sd)
            pa.stroke(L, [c2, (x, y), _diag(t - 0.05, 1.0)], guard, 1)
    return pa.finish(L)


def hafted(kind, head=IRON, haft=WOOD):
    L = pa.layer()
    if kind == 'club':
        for i in range(20):
            t = i / 19
            x, y = _diag(0.05 + 0.9 * t)
            r = 1.2 + 2.8 * t
            pa.ball(L, x, y, r, r, haft, gloss=0.2)
        for k in range(4):
            x, y = _diag(0.55 + 0.1 * k, 1.5 * (-1) ** k)
            L.set(int(x), int(y), shade(haft, -0.4))
        return pa.finish(L)
    a, b = _diag(0.02), _diag(0.78)
    L.line(a[0], a[1], b[0], b[1], haft, 2)
    L.line(a[0] - 1, a[1], b[0] - 1, b[1], shade(haft, 0.25))
    hx, hy = _diag(0.8)
    if kind == 'mace':
        pa.ball(L, hx, hy, 4.5, 4.5, head)
        for ang in range(0, 360, 60):
            r = math.radians(ang)
            L.line(hx, hy, hx + 6.5 * math.cos(r), hy + 6.5 * math.sin(r), shade(head, -0.1), 1)
        pa.ball(L, hx, hy, 3.5, 3.5, head)
    elif kind == 'morningstar':
        pa.ball(L, hx, hy, 4.5, 4.5, head)
        for ang in range(0, 360, 45):
            r = math.radians(ang)
            L.set(int(hx + 6 * math.cos(r)), int(hy + 6 * math.sin(r)), STEEL)
            L.set(int(hx + 5 * math.cos(r)), int(hy + 5 * math.sin(r)), STEEL)
    elif kind == 'maul':
        c1, c2 = _diag(0.8, -7), _diag(0.8, 7)
        L.line(c1[0], c1[1], c2[0], c2[1], head, 7)
        L.line(c1[0] - 2, c1[1] - 2, c2[0] - 2, c2[1] - 2, shade(head, 0.35), 1)
    elif kind == 'hammer':
        c1, c2 = _diag(0.82, -6), _diag(0.82, 3)
        L.line(c1[0], c1[1], c2[0], c2[1], head, 5)
        s1 = _diag(0.82, 8)
        L.line(c2[0], c2[1], s1[0], s1[1], shade(head, -0.1), 2)
        L.line(c1[0] - 1, c1[1] - 1, c2[0] - 1, c2[1] - 1, shade(head, 0.4), 1)
    elif kind == 'flail':
        a, b = _diag(0.02), _diag(0.5)
        L.rect(0, 0, 32, 32, None)
        L.line(a[0], a[1], b[0], b[1], haft, 2)
        L.line(a[0] - 1, a[1], b[0] - 1, b[1], shade(haft, 0.25))
        for k in range(5):
            L.set(int(b[0] + 2 + k * 1.6), int(b[1] - 1 - k * 0.6), (120, 120, 130))
        bx, by = b[0] + 11, b[1] - 5
        pa.ball(L, bx, by, 4, 4, head)
        for ang in range(0, 360, 60):
            r = math.radians(ang)
            L.set(int(bx + 5.5 * math.cos(r)), int(by + 5.5 * math.sin(r)), STEEL)
    elif kind == 'ball':
        # a short handle, a long sagging chain and a plain heavy ball
        L.rect(0, 0, 32, 32, None)
        L.line(3, 29, 9, 21, haft, 3)
        L.line(2, 28, 8, 20, shade(haft, 0.25))
        L.rect(8, 19, 11, 22, (90, 90, 100))
        for k in range(9):
            t = k / 8
            x, y = 11 + 9 * t, 20 - 6 * math.sin(t * math.pi) + 4 * t
            L.set(int(x), int(y), (150, 150, 160) if k % 2 else (90, 90, 100))
        L.ellipse(23, 22, 6.5, 6.5, (66, 66, 76))
        L.ellipse(22.3, 21.3, 5.2, 5.2, (92, 92, 104))
        L.ellipse(21.5, 20.5, 3.2, 3.2, (112, 112, 124))
        L.ellipse(20.5, 19.5, 1.2, 1.2, (190, 190, 200))
    elif kind in ('axe', 'double axe'):
        sides = (9, -9) if kind == 'double axe' else (9,)
        for sd in sides:
            pts = [_diag(0.72, 0), _diag(0.62, sd), _diag(0.95, sd), _diag(0.85, 0)]
            pa.poly(L, pts, head)
            e1, e2 = _diag(0.62, sd), _diag(0.95, sd)
            L.line(e1[0], e1[1], e2[0], e2[1], shade(head, 0.5))
    return pa.finish(L)


def polearm(kind, head=STEEL, haft=WOOD):
    L = pa.layer()
    a, b = (3, 30), (24, 8)
    L.line(a[0], a[1], b[0], b[1], haft, 2)
    L.line(a[0] - 1, a[1], b[0] - 1, b[1], shade(haft, 0.25))
    kw = dict(x0=3.0, y0=30.0, x1=30.0, y1=2.0)
    if kind == 'spear':
        pts = [_diag(0.72, 0, **kw), _diag(0.8, -2.5, **kw), _diag(1.0, 0, **kw), _diag(0.8, 2.5, **kw)]
        pa.poly(L, pts, head)
        c1, c2 = _diag(0.72, -2, **kw), _diag(0.72, 2, **kw)
        L.line(c1[0], c1[1], c2[0], c2[1], (150, 40, 40), 1)
    elif kind == 'pike':
        pts = [_diag(0.76, -1.3, **kw), _diag(1.02, 0, **kw), _diag(0.76, 1.3, **kw)]
        pa.poly(L, pts, head)
    elif kind == 'glaive':
        pts = [_diag(0.7, -1, **kw), _diag(0.82, -4.5, **kw), _diag(1.0, -3, **kw), _diag(0.9, 1, **kw),
               _diag(0.7, 1, **kw)]
        pa.poly(L, pts, head)
    elif kind == 'bec':
        # a hammer face on one side, a long down-curved crow's beak on the other
        h1, h2 = _diag(0.8, -1, **kw), _diag(0.8, -6, **kw)
        L.line(h1[0], h1[1], h2[0], h2[1], shade(head, -0.1), 4)
        beak = [_diag(0.76, 1, **kw), _diag(0.78, 6, **kw), _diag(0.7, 11, **kw), _diag(0.84, 5, **kw),
                _diag(0.84, 1, **kw)]
        pa.poly(L, beak, head)
        top = [_diag(0.84, -1, **kw), _diag(0.97, 0, **kw), _diag(0.84, 1, **kw)]
        pa.poly(L, top, head)
    elif kind == 'halberd':
        pts = [_diag(0.7, 0, **kw), _diag(0.64, 7, **kw), _diag(0.86, 7, **kw), _diag(0.8, 0, **kw)]
        pa.poly(L, pts, head)
        spike = [_diag(0.78, -1, **kw), _diag(1.02, 0, **kw), _diag(0.78, 1, **kw)]
        pa.poly(L, spike, head)
        back = [_diag(0.74, 0, **kw), _diag(0.76, -5, **kw), _diag(0.79, 0, **kw)]
        pa.poly(L, back, shade(head, -0.2))
    return pa.finish(L)


def digging(kind, handle=WOOD, small=False):
    L = pa.layer()
    if kind == 'shovel' and small:
        # a short trowel-like spade with a pointed blade and a D grip
        L.line(9, 9, 18, 18, handle, 2)
        pa.stroke(L, [(9, 9), (5, 8), (4, 4), (8, 5), (9, 9)], handle, 1)
        pts = [(16, 17), (21, 14), (27, 22), (26, 28), (20, 26)]
        pa.poly(L, pts, (170, 170, 180))
        L.line(17, 17, 21, 15, (220, 220, 230))
    elif kind == 'shovel':
        # a long shaft, a T grip and a broad square blade
        a, b = (5, 4), (19, 18)
        L.line(a[0], a[1], b[0], b[1], handle, 2)
        L.line(1, 6, 7, 0, handle, 3)
        pts = [(16, 15), (25, 14), (31, 24), (28, 31), (17, 27), (14, 19)]
        pa.poly(L, pts, (136, 136, 146))
        L.line(16, 16, 25, 15, (200, 200, 210))
        L.line(20, 18, 25, 27, (100, 100, 110))
    elif kind == 'pick':
        a, b = (6, 28), (20, 10)
        L.line(a[0], a[1], b[0], b[1], WOOD, 2)
        L.line(a[0] - 1, a[1], b[0] - 1, b[1], shade(WOOD, 0.25))
        pts = [(6, 12), (12, 6), (19, 6), (26, 8), (31, 15), (24, 11), (19, 10), (12, 10)]
        pa.poly(L, pts, (140, 142, 152))
        L.line(8, 11, 13, 7, (210, 210, 220))
    else:  # bar
        L.line(6, 28, 24, 6, (110, 112, 124), 2)
        L.line(24, 6, 27, 4, (110, 112, 124), 2)
        L.line(27, 4, 29, 6, (110, 112, 124), 2)
        L.line(5, 28, 23, 6, (170, 172, 186))
    return pa.finish(L)


def staff(orb=(120, 200, 255), wood=(120, 80, 46)):
    L = pa.layer()
    L.line(6, 30, 22, 8, wood, 2)
    L.line(5, 30, 21, 8, shade(wood, 0.25))
    pa.stroke(L, [(22, 8), (20, 4), (22, 2)], wood)
    pa.stroke(L, [(22, 8), (26, 5), (26, 2)], wood)
    for y in (16, 22):
        L.set(int(6 + (30 - y) * 16 / 22) + 1, y, shade(wood, -0.4))
    pa.ball(L, 23, 5, 3.2, 3.2, orb, gloss=0.7)
    pa.finish(L)
    pa.glow(L, 23, 5, 7, orb, 0.35)
    return L


def wand(tip=(250, 240, 140), rod=(70, 50, 40)):
    L = pa.layer()
    L.line(8, 25, 22, 11, rod, 2)
    L.line(7, 25, 21, 11, shade(rod, 0.3))
    L.line(8, 25, 11, 22, GOLD, 2)
    pa.finish(L)
    cx, cy = 24, 9
    for dx, dy in ((0, -4), (0, 4), (-4, 0), (4, 0)):
        L.line(cx, cy, cx + dx, cy + dy, tip)
    for dx, dy in ((-2, -2), (2, 2), (2, -2), (-2, 2)):
        L.set(cx + dx, cy + dy, shade(tip, 0.3))
    L.set(cx, cy, (255, 255, 255))
    return L


def bow(long=False):
    L = pa.layer()
    pts = []
    r = 16 if long else 13
    for k in range(21):
        a = math.radians(-60 + 120 * k / 20)
        pts.append((6 + r * math.cos(a) * 0.9, 16 + r * math.sin(a) * (1.0 if long else 0.9)))
    pa.stroke(L, pts, WOOD, 2)
    L.line(pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], (230, 230, 220))
    L.rect(int(pts[10][0]) - 1, 14, int(pts[10][0]) + 2, 19, LEATHER)
    return pa.finish(L)


def arrow():
    L = pa.layer()
    L.line(5, 27, 25, 7, WOOD, 1)
    L.poly([(23, 5), (28, 4), (27, 9)], STEEL)
    L.line(5, 27, 8, 27, (230, 230, 230))
    L.line(5, 27, 5, 24, (230, 230, 230))
    L.line(7, 26, 9, 26, (200, 60, 60))
    return pa.finish(L)


def torch():
    L = pa.layer()
    L.line(9, 29, 18, 14, WOOD, 3)
    L.rect(16, 12, 21, 16, (80, 70, 60))
    pa.flat_poly(L, [(19, 2), (24, 9), (22, 13), (16, 13), (15, 8)], (240, 120, 30))
    pa.flat_poly(L, [(19, 5), (21, 10), (20, 12), (18, 12), (17, 9)], (255, 220, 90))
    return pa.finish(L)


# ---- armour --------------------------------------------------------------

# How each coat is cut, by a word of its name: sleeves (none, short, long),
# the hem's height and flare, and what it adds (pauldrons, a mail hood, a
# tabard, leather strips, a high collar), so that no two coats share one
# outline and differ only in colour.
ARMOUR_CUTS = [
    ('soft', dict(sleeves='none', hem=24, laces=True)),
    ('cord', dict(sleeves='long', hem=30, flare=3)),
    ('hard', dict(sleeves='none', hem=26, pauldrons='round')),
    ('studded', dict(sleeves='short', hem=28)),
    ('leather scale', dict(sleeves='long', hem=27)),
    ('light ring', dict(sleeves='short', hem=25, belt=True)),
    ('metal scale', dict(sleeves='short', hem=30, split=True)),
    ('heavy ring', dict(sleeves='long', hem=30, hood=True)),
    ('cuirass', dict(sleeves='none', hem=22, strips=True)),
    ('fenwarden', dict(sleeves='long', hem=28, tabard=(60, 110, 60))),
    ('mirror', dict(sleeves='short', hem=27, pauldrons='round', big=True)),
    ('brigandine', dict(sleeves='none', hem=30, flare=2, collar=True)),
    ('vexsteel', dict(sleeves='long', hem=29, pauldrons='spiked')),
]


def body_armour(name, look=''):
    n = (name + ' ' + look).lower()
    L = pa.layer()
    kind = None
    # the name decides the material; the look only when the name says nothing
    for text in (name.lower(), n):
        for word, k in (('plate', 'plate'), ('cuirass', 'plate'), ('brigandine', 'brigandine'),
                        ('scale', 'scale'), ('hauberk', 'scale'), ('ring', 'ring'), ('mail', 'ring'),
                        ('chain', 'ring'), ('stud', 'studded'), ('quilt', 'quilted'), ('gambeson', 'quilted'),
                        ('padded', 'quilted'), ('cord', 'quilted'), ('robe', 'robe'), ('leather', 'leather'),
                        ('jerkin', 'leather'), ('vest', 'leather'), ('hide', 'leather')):
            if kind is None and word in text:
                kind = k
    kind = kind or 'leather'
    base = {'plate': (176, 184, 200), 'brigandine': (150, 40, 46), 'scale': (140, 146, 156),
            'ring': (150, 156, 168), 'studded': (120, 76, 40), 'quilted': (210, 192, 150),
            'robe': (70, 80, 170), 'leather': (150, 98, 54)}[kind]
    base = material(name, base) if kind in ('plate', 'scale', 'ring', 'brigandine') else base
    if kind in ('scale', 'ring') and ('leather' in n.split()[:2] or 'light' in n.split()[:1]):
        base = (146, 96, 54)
    if 'mirror' in n:
        base = (224, 232, 244)
    if 'gilded' in n:
        base = (130, 40, 46)
    if 'vexsteel' in n or ('black' in n and kind == 'plate'):
        base = (60, 58, 72)
    if 'green' in n and kind == 'ring':
        base = (120, 160, 130)
    if 'cord' in n:
        base = (200, 176, 128)
    if 'hard' in n and kind == 'leather':
        base = (104, 64, 34)
    cut = next((c for word, c in ARMOUR_CUTS if word in n), dict(sleeves='short', hem=28))
    hem, flare = cut.get('hem', 28), cut.get('flare', 0)
    arms = {'none': [(26, 6), (25, 10), (24, hem)], 'short': [(26, 6), (29, 14), (25, 15), (24, hem)],
            'long': [(26, 6), (29, 12), (31, 22), (27, 23), (25, 14), (24, hem)]}[cut['sleeves']]
    right = [(x, y) for x, y in arms]
    right[-1] = (24 + flare, hem)
    left = [(32 - x, y) for x, y in right][::-1]
    torso = [(12, 4), (20, 4)] + right + left
    pa.poly(L, torso, base, across=0.35)
    L.poly([(13, 4), (16, 9), (19, 4)], None)
    top, bottom = 6, hem
    if kind == 'plate':
        L.line(16, 9, 16, bottom - 1, shade(base, -0.35))
        for y in range(bottom - 8, bottom - 1, 4):
            L.line(8, y, 24, y, shade(base, -0.3))
            L.line(8, y + 1, 24, y + 1, shade(base, 0.35))
        pa.ball(L, 12, 13, 3, 3, base, gloss=0.8)
        L.set(11, 12, (255, 255, 255))
    elif kind == 'ring':
        metal = (170, 174, 186)
        if 'light' in n or 'sewn' in n:
            for y in range(8, bottom, 4):
                for x in range(4 + (y // 4) % 2 * 2, 29, 4):
                    if L.get(x, y) is not None:
                        L.set(x, y, metal)
                        L.set(x + 1, y, shade(metal, -0.4))
        elif 'heavy' in n or 'large' in n:
            for y in range(8, bottom, 3):
                for x in range(1 + (y // 3) % 2 * 2, 31, 4):
                    if L.get(x, y) is not None and L.get(x + 1, y + 1) is not None:
                        L.rect(x, y, x + 2, y + 2, shade(base, -0.45))
                        L.set(x, y, shade(base, 0.4))
        else:
            for y in range(8, bottom, 2):
                for x in range(1 + (y // 2) % 2, 31, 2):
                    if L.get(x, y) is not None:
                        L.set(x, y, shade(L.get(x, y), -0.35))
    elif kind == 'scale':
        for y in range(8, bottom, 3):
            for x in range(2 + (y // 3) % 2 * 2, 30, 4):
                if L.get(x, y) is not None:
                    L.set(x - 1, y, shade(base, -0.45))
                    L.set(x + 2, y, shade(base, -0.45))
                    L.line(x, y + 1, x + 1, y + 1, shade(base, -0.45))
                    L.line(x, y - 1, x + 1, y - 1, shade(base, 0.35))
    elif kind == 'studded':
        for y in range(9, bottom - 2, 4):
            for x in range(5 + (y // 4) % 2 * 2, 28, 4):
                if L.get(x, y) is not None:
                    L.set(x, y, (220, 220, 230))
    elif kind == 'quilted':
        for k in range(-32, 32, 5):
            for t in range(32):
                for (x, y) in ((k + t, 4 + t), (k + 32 - t, 4 + t)):
                    if 0 <= x < 32 and 0 <= y < 32 and L.get(x, y) is not None:
                        L.set(x, y, shade(base, -0.2))
    elif kind == 'brigandine':
        for y in range(9, bottom - 1, 3):
            for x in range(7, 26, 3):
                if L.get(x, y) is not None:
                    L.set(x, y, GOLD)
    if 'violet' in n:
        L.line(6, 6, 8, 15, (150, 80, 210))
        L.line(26, 6, 24, 15, (150, 80, 210))
        L.line(8, bottom - 6, 24, bottom - 6, (150, 80, 210))
    elif kind == 'leather':
        L.line(16, 9, 16, bottom - 1, shade(base, -0.3))
        if cut.get('laces'):
            for y in range(11, bottom - 1, 3):
                L.set(15, y, (230, 210, 170))
                L.set(17, y, (230, 210, 170))
    if cut.get('split'):
        L.poly([(15, bottom - 6), (17, bottom - 6), (18, bottom), (14, bottom)], None)
    if cut.get('tabard'):
        pa.poly(L, [(12, 8), (20, 8), (21, bottom + 1), (11, bottom + 1)], cut['tabard'])
        L.line(16, 10, 16, bottom - 1, shade(cut['tabard'], -0.3))
    if cut.get('belt') or kind not in ('brigandine',):
        by = min(bottom - 5, 23)
        L.rect(8, by, 24, by + 2, shade(base, -0.45))
        L.rect(15, by, 18, by + 2, GOLD)
    if cut.get('strips'):
        for x in range(8, 25, 3):
            L.rect(x, bottom, x + 2, bottom + 6, (120, 80, 44))
    if cut.get('collar'):
        pa.poly(L, [(11, 2), (14, 2), (16, 7), (18, 2), (21, 2), (21, 7), (11, 7)], shade(base, -0.2))
    if cut.get('hood'):
        pa.ball(L, 16, 4.5, 7.5, 3.5, shade(base, -0.1))
        L.ellipse(16, 5, 2.6, 1.4, (40, 36, 44))
    if cut.get('pauldrons') == 'round':
        r = 5.2 if cut.get('big') else 4.2
        for x in (7, 25):
            pa.ball(L, x, 8, r, r * 0.8, shade(base, 0.1), gloss=0.6)
    elif cut.get('pauldrons') == 'spiked':
        for x, d in ((7, -1), (25, 1)):
            pa.ball(L, x, 8, 4.5, 3.8, shade(base, 0.15), gloss=0.6)
            L.poly([(x - 1.5, 6), (x + 4 * d, 0), (x + 1.5, 6)], (150, 90, 200))
    return pa.finish(L)


def shield(name, look=''):
    n = (name + ' ' + look).lower()
    L = pa.layer()
    face = material(name, (150, 96, 52))
    if 'metal' in n or 'steel' in n:
        face = (170, 176, 190)
    elif 'wooden' in n:
        face = (160, 110, 60)
    if 'buckler' in n or 'wicker' in n:
        pa.ball(L, 16, 16, 10, 10, face)
        if 'wicker' in n:
            for r in range(3, 10, 2):
                for a in range(0, 360, 12):
                    x = 16 + r * math.cos(math.radians(a + r * 10))
                    y = 16 + r * math.sin(math.radians(a + r * 10))
                    L.set(int(x), int(y), shade(face, -0.3))
        pa.ball(L, 16, 16, 3, 3, IRON)
    elif 'small' in n and 'metal' in n:
        # a steel buckler: a thick dark rim set with rivets, a raised boss
        L.ellipse(16, 16, 11, 11, (58, 60, 72))
        pa.ball(L, 16, 16, 7.5, 7.5, face, gloss=0.6)
        for a in range(0, 360, 45):
            r = math.radians(a)
            L.set(int(16.5 + 9.6 * math.cos(r)), int(16.5 + 9.6 * math.sin(r)), (236, 236, 244))
        L.ellipse(16, 16, 4, 4, (80, 82, 96))
        pa.ball(L, 16, 16, 3, 3, (190, 194, 206), gloss=0.8)
        L.set(15, 15, (255, 255, 255))
    elif 'small' in n and 'round' in n:
        pa.ball(L, 16, 16, 10, 10, face)
        for a in range(0, 360, 4):
            L.set(int(16 + 9 * math.cos(math.radians(a))), int(16 + 9 * math.sin(math.radians(a))),
                  shade(face, -0.3))
        pa.ball(L, 16, 16, 3, 3, STEEL)
    elif 'leather' in n and 'medium' in n:
        # an oval hide shield, stitched at the rim, with a boss
        pa.ball(L, 16, 16, 10, 14, face)
        for a in range(0, 360, 10):
            r = math.radians(a)
            L.set(int(16 + 8.5 * math.cos(r)), int(16 + 12.5 * math.sin(r)), (230, 210, 170))
        pa.ball(L, 16, 16, 3.5, 3.5, STEEL)
    elif 'ironbark' in n:
        # a dark wooden kite with two iron bands
        pts = [(6, 3), (26, 3), (27, 12), (16, 31), (5, 12)]
        pa.poly(L, pts, (78, 58, 40))
        for y in (8, 16):
            L.rect(5, y, 28, y + 2, (150, 154, 166))
            L.set(7, y, (220, 220, 230))
            L.set(24, y, (220, 220, 230))
        L.line(16, 4, 16, 28, (52, 38, 26))
    elif 'kite' in n:
        pts = [(16, 2), (26, 7), (24, 18), (16, 30), (8, 18), (6, 7)]
        pa.poly(L, pts, face)
        L.line(16, 4, 16, 27, shade(face, -0.35))
        L.line(9, 10, 23, 10, shade(face, -0.35))
    elif 'round' in n or 'banded' in n or 'aegis' in n or 'planks' in n:
        pa.ball(L, 16, 16, 13, 13, face)
        for r in (12,):
            for a in range(0, 360, 3):
                L.set(int(16 + r * math.cos(math.radians(a))), int(16 + r * math.sin(math.radians(a))),
                      shade(IRON, -0.1))
        if 'planks' in n:
            for x in (9, 14, 19, 24):
                L.line(x, 5, x, 27, shade(face, -0.35))
        if 'banded' in n:
            L.rect(4, 14, 29, 17, IRON)
            L.rect(14, 4, 17, 29, IRON)
        if 'aegis' in n:
            for a in range(0, 360, 45):
                r = math.radians(a + 22.5)
                c, d = math.cos(r), math.sin(r)
                L.poly([(16 + 12 * c - 2 * d, 16 + 12 * d + 2 * c), (16 + 16 * c, 16 + 16 * d),
                        (16 + 12 * c + 2 * d, 16 + 12 * d - 2 * c)], (200, 206, 224))
            for a in range(0, 360, 45):
                r = math.radians(a)
                L.set(int(16 + 8 * math.cos(r)), int(16 + 8 * math.sin(r)), (120, 220, 255))
            pa.ball(L, 16, 16, 4, 4, (120, 200, 250), gloss=0.8)
        else:
            pa.ball(L, 16, 16, 3.5, 3.5, STEEL)
    elif 'tower' in n or 'pavise' in n:
        pts = [(6, 5), (16, 2), (26, 5), (26, 28), (16, 30), (6, 28)]
        pa.poly(L, pts, face)
        L.rect(15, 4, 17, 29, shade(face, -0.3))
        L.rect(7, 14, 26, 16, shade(face, -0.3))
        for (x, y) in ((8, 7), (24, 7), (8, 26), (24, 26)):
            L.set(x, y, STEEL)
    else:  # heater
        pts = [(5, 4), (27, 4), (27, 14), (23, 22), (16, 29), (9, 22), (5, 14)]
        pa.poly(L, pts, face)
        inner = [(8, 7), (24, 7), (24, 14), (21, 20), (16, 25), (11, 20), (8, 14)]
        emblem = (190, 40, 40) if 'iron' not in n else (40, 70, 150)
        pa.poly(L, inner, shade(emblem, -0.1))
        L.line(16, 8, 16, 24, GOLD)
        L.line(10, 13, 22, 13, GOLD)
        L.rect(5, 4, 27, 5, shade(face, 0.4))
    return pa.finish(L)


def helm(name):
    n = name.lower()
    L = pa.layer()
    metal = material(name, IRON)
    if 'crown' in n:
        metal = material(name, GOLD) if 'silver' not in n else (214, 218, 230)
        pts = [(4, 24), (4, 10), (10, 17), (16, 7), (22, 17), (28, 10), (28, 24)]
        pa.poly(L, pts, metal)
        L.rect(4, 20, 28, 25, shade(metal, -0.1))
        for x, c in ((9, (210, 30, 40)), (16, (40, 120, 230)), (23, (30, 170, 80))):
            pa.ball(L, x, 22.5, 1.8, 1.8, c, gloss=0.8)
        for x, y in ((4, 9), (16, 6), (28, 9)):
            pa.ball(L, x, y, 1.6, 1.6, (255, 255, 255))
        return pa.finish(L)
    if 'cap' in n.split() and 'leather' in n:
        base = LEATHER
        pa.ball(L, 16, 19, 11, 10, base)
        L.rect(0, 20, 32, 32, None)
        L.rect(4, 19, 29, 23, shade(base, -0.25))
        L.line(16, 10, 16, 19, shade(base, -0.35))
        L.line(9, 13, 13, 10, shade(base, 0.4))
        for x in range(6, 27, 4):
            L.set(x, 21, (230, 210, 170))
        return pa.finish(L)
    if 'coif' in n or 'cap' in n or 'hood' in n:
        base = LEATHER if 'leather' in n else (150, 156, 170)
        pa.ball(L, 16, 15, 11, 11, base)
        L.rect(5, 15, 28, 29, base)
        pa.poly(L, [(5, 15), (27, 15), (28, 29), (4, 29)], base)
        pa.ball(L, 16, 18, 6, 7, (24, 18, 20))
        L.rect(10, 18, 23, 29, None)
        pa.ball(L, 16, 19, 5, 6, (230, 180, 140))
        L.set(14, 18, (40, 30, 30))
        L.set(18, 18, (40, 30, 30))
        return pa.finish(L)
    if 'great' in n or 'visor' in n:
        pa.poly(L, [(6, 6), (16, 3), (26, 6), (27, 28), (5, 28)], metal, across=0.4)
        L.rect(8, 13, 25, 15, (20, 16, 22))
        L.line(16, 4, 16, 27, shade(metal, 0.3))
        for y in (19, 22, 25):
            L.set(12, y, (20, 16, 22))
            L.set(20, y, (20, 16, 22))
        return pa.finish(L)
    pa.ball(L, 16, 17, 11, 11, metal)
    L.rect(0, 18, 32, 32, None)
    L.rect(4, 17, 29, 21, shade(metal, -0.15))
    L.rect(15, 17, 18, 27, shade(metal, -0.05))
    L.line(9, 10, 12, 8, shade(metal, 0.6))
    if 'horn' in n:
        pa.stroke(L, [(6, 14), (3, 10), (2, 4)], BONE, 3)
        pa.stroke(L, [(26, 14), (29, 10), (30, 4)], BONE, 3)
    return pa.finish(L)


def cloak(name, tint=None):
    n = name.lower()
    col = tint or (110, 80, 50)
    L = pa.layer()
    if 'oilskin' in n:
        # a bell-shaped cape hung from a broad collar, shining wet
        col = (60, 96, 60)
        pa.poly(L, [(11, 6), (21, 6), (25, 14), (30, 29), (2, 29), (7, 14)], col)
        pa.poly(L, [(7, 3), (25, 3), (27, 8), (5, 8)], shade(col, -0.3))
        for x0 in (9, 14, 19, 24):
            L.line(x0, 11, x0 - 2 + (x0 > 16) * 4, 26, shade(col, 0.5))
        pa.ball(L, 16, 6, 2, 2, (200, 200, 210))
        return pa.finish(L)
    if 'shadow' in n:
        # long and black, thinning into wisps of smoke at the hem
        col = (44, 38, 60)
        pa.poly(L, [(12, 3), (20, 3), (24, 10), (27, 22), (5, 22), (8, 10)], col)
        for k, x in enumerate((6, 10, 14, 18, 22, 26)):
            ln = 5 + (k * 3) % 5
            L.poly([(x - 2, 21), (x + 2, 21), (x + (1 if k % 2 else -1), 21 + ln)], col)
        L.rect(11, 3, 21, 6, shade(col, -0.2))
        pa.ball(L, 16, 5, 2, 2, (150, 90, 210))
        pa.finish(L)
        for (x, y) in ((4, 29), (13, 31), (21, 30), (28, 28), (9, 30), (25, 31)):
            L.set(x, y, (120, 110, 140))
        return L
    # a plain travelling cloak with its hood up
    pa.poly(L, [(12, 5), (20, 5), (24, 12), (29, 28), (22, 30), (16, 28), (10, 30), (3, 28), (8, 12)], col)
    pa.ball(L, 16, 7, 6, 6, shade(col, 0.05))
    L.ellipse(16, 8, 3.5, 4, (40, 28, 20))
    for x0, x1 in ((13, 10), (19, 22)):
        L.line(x0, 13, x1, 28, shade(col, -0.35))
    pa.ball(L, 16, 14, 1.6, 1.6, GOLD)
    return pa.finish(L)


def gloves(name):
    """Soft gloves with the fingers spread; gauntlets are plated mittens
    with wide flared cuffs; ember gauntlets add spiked knuckles and a glow."""
    n = name.lower()
    metal = 'gauntlet' in n
    col = material(name, (170, 172, 186) if metal else LEATHER)
    if 'ember' in n:
        col = (74, 60, 62)  # blackened iron, glowing at the seams
    L = pa.layer()
    for ox, flip in ((3, False), (17, True)):
        if not metal:
            pa.poly(L, [(ox + 1, 12), (ox + 11, 12), (ox + 11, 24), (ox + 1, 24)], col)
            for k in range(4):
                x = ox + 1 + k * 2.6
                top = 3 + abs(k - 1.5) * 2
                L.rect(int(x), int(top), int(x) + 2, 13, shade(col, 0.1 if k % 2 else -0.05))
            tx = ox - 3 if not flip else ox + 11
            L.rect(tx, 14, tx + 4, 19, col)
            L.rect(ox + 1, 24, ox + 11, 28, shade(col, -0.2))
            L.line(ox + 3, 16, ox + 9, 16, shade(col, -0.3))
            continue
        pa.poly(L, [(ox + 1, 6), (ox + 11, 6), (ox + 11, 22), (ox + 1, 22)], col)
        pa.ball(L, ox + 6, 6.5, 5, 3, shade(col, 0.1))
        tx = ox - 2 if not flip else ox + 11
        L.rect(tx, 12, tx + 3, 18, col)
        pa.poly(L, [(ox + 1, 21), (ox + 11, 21), (ox + 14, 30), (ox - 2, 30)], shade(col, -0.2))
        for y in (10, 14, 18):
            L.line(ox + 1, y, ox + 10, y, shade(col, -0.35) if 'ember' not in n else (255, 150, 50))
        if 'ember' in n:
            for k in range(3):
                x = ox + 1.5 + k * 3.5
                L.poly([(x, 5), (x + 1.5, -1), (x + 3, 5)], (250, 200, 120))
    if 'ember' in n:
        pa.glow(L, 16, 18, 14, (255, 120, 40), 0.35)
    return pa.finish(L)


def boots(name, tint=None):
    """Soft boots are low and slouched; hard boots tall with a turned-down
    cuff; hobnailed boots squat on thick nailed soles; strider boots tall,
    slim and buckled, with pointed toes."""
    n = name.lower()
    col = material(name, tint or (116, 72, 38))
    if 'soft' in n:
        col = (176, 132, 84)
    elif 'strider' in n:
        col = (120, 124, 134)
    L = pa.layer()
    for ox in (2, 15):
        if 'soft' in n:
            pa.poly(L, [(ox + 2, 13), (ox + 9, 12), (ox + 9, 21), (ox + 14, 23), (ox + 14, 27), (ox + 1, 27)], col)
            L.line(ox + 2, 15, ox + 9, 16, shade(col, -0.25))
            L.rect(ox + 1, 26, ox + 15, 28, (90, 64, 40))
        elif 'hobnail' in n:
            pa.poly(L, [(ox + 1, 9), (ox + 10, 9), (ox + 10, 19), (ox + 15, 21), (ox + 15, 26), (ox, 26)], col)
            for y in range(11, 19, 2):
                L.line(ox + 3, y, ox + 8, y, (220, 200, 160))
            L.rect(ox, 25, ox + 16, 30, (46, 36, 28))
            for x in range(ox + 1, ox + 15, 2):
                L.set(x, 30, (200, 200, 210))
        elif 'strider' in n:
            pa.poly(L, [(ox + 3, 2), (ox + 9, 2), (ox + 9, 21), (ox + 15, 25), (ox + 9, 27), (ox + 2, 27)], col)
            for y in (7, 13, 19):
                L.rect(ox + 2, y, ox + 10, y + 1, GOLD)
            L.rect(ox + 2, 26, ox + 12, 28, (40, 30, 24))
        else:
            pa.poly(L, [(ox + 2, 7), (ox + 9, 7), (ox + 9, 20), (ox + 14, 22), (ox + 14, 27), (ox + 1, 27)], col)
            pa.poly(L, [(ox, 3), (ox + 11, 3), (ox + 10, 9), (ox + 1, 9)], shade(col, 0.2))
            L.rect(ox + 1, 26, ox + 15, 28, (40, 30, 24))
    return pa.finish(L)


# ---- magic items and paper ------------------------------------------------

def book(name):
    n = name.lower()
    if 'beginner' in n:
        cover, mark = (50, 80, 170), 'star'
    elif 'necromancer' in n:
        cover, mark = (40, 34, 44), 'skull'
    elif 'advanced' in n or 'sorcery' in n:
        cover, mark = (120, 50, 150), 'eye'
    elif 'vadivi' in n or 'power' in n:
        cover, mark = (160, 30, 36), 'rune'
    else:
        rng = Rng(name_seed(name))
        cover, mark = (rng.range(60, 170), rng.range(40, 140), rng.range(40, 160)), 'rune'
    L = pa.layer()
    thick = mark != 'star'  # the beginner's book is a slim one; tomes are thick and clasped
    if thick:
        L.poly([(7, 6), (26, 4), (30, 27), (11, 31)], (236, 226, 196))
        for k in range(3):
            L.line(9 + k, 29 + k * 0.6, 27 + k, 26 + k * 0.5, (200, 190, 160))
    else:
        L.poly([(7, 6), (25, 4), (27, 26), (9, 29)], (236, 226, 196))
        L.line(8, 29, 26, 27, (200, 190, 160))
    pa.poly(L, [(5, 5), (23, 3), (25, 25), (7, 28)], cover)
    L.line(5, 5, 7, 28, shade(cover, -0.4), 2)
    if thick:
        for (x, y) in ((22, 4), (24, 24), (6, 26), (5, 6)):
            L.rect(x - 1, y - 1, x + 2, y + 2, (180, 170, 150))
        L.rect(24, 13, 29, 16, (180, 170, 150))
    cx, cy = 15, 15
    if mark == 'star':
        L.poly(star_points(cx + 0.5, cy + 0.5, 6.5, 2.6), GOLD)
    elif mark == 'skull':
        pa.ball(L, cx, cy - 1, 4, 4, BONE)
        L.rect(cx - 2, cy + 2, cx + 3, cy + 5, BONE)
        L.set(cx - 2, cy - 1, (30, 20, 20))
        L.set(cx + 2, cy - 1, (30, 20, 20))
        L.set(cx - 1, cy - 1, (30, 20, 20))
        L.set(cx + 1, cy - 1, (30, 20, 20))
    elif mark == 'eye':
        pa.ball(L, cx, cy, 5, 3, (240, 230, 200), gloss=0.2)
        pa.ball(L, cx, cy, 2, 2, (220, 180, 40))
        L.set(cx, cy, (20, 10, 10))
    else:
        L.line(cx - 3, cy - 4, cx + 3, cy + 4, GOLD)
        L.line(cx + 3, cy - 4, cx - 3, cy + 4, GOLD)
        L.line(cx, cy - 5, cx, cy + 5, GOLD)
    L.rect(6, 8, 24, 9, shade(cover, 0.25))
    return pa.finish(L)


def scroll():
    L = pa.layer()
    paper = (236, 222, 176)
    pa.poly(L, [(8, 6), (24, 6), (24, 26), (8, 26)], paper, across=0.2)
    for y in range(10, 23, 3):
        L.line(11, y, 21 - (y % 4), y, (120, 100, 70))
    pa.ball(L, 16, 5, 10, 2.5, shade(paper, -0.1))
    pa.ball(L, 16, 27, 10, 2.5, shade(paper, -0.1))
    L.rect(5, 4, 7, 7, (150, 110, 60))
    L.rect(25, 4, 27, 7, (150, 110, 60))
    L.rect(5, 26, 7, 29, (150, 110, 60))
    L.rect(25, 26, 27, 29, (150, 110, 60))
    pa.ball(L, 20, 22, 2.5, 2.5, (190, 30, 30))
    L.line(20, 24, 19, 28, (190, 30, 30))
    L.line(21, 24, 23, 28, (190, 30, 30))
    return pa.finish(L)


def potion(name, look=''):
    """A bottle whose shape the look names: a round flask (the default), a
    tall "vial" or a "cone" flask; the liquid's colour comes from the name."""
    col = liquid(name)
    lw = set(_words(look))
    L = pa.layer()
    glass = (200, 224, 236)
    cork = (150, 100, 56)
    if 'vial' in lw:
        pa.poly(L, [(12, 7), (20, 7), (21, 29), (11, 29)], glass, across=0.2)
        pa.poly(L, [(13, 13), (19, 13), (20, 28), (12, 28)], col, across=0.3)
        L.rect(11, 5, 21, 8, shade(glass, -0.15))
        L.rect(13, 1, 19, 6, cork)
        L.rect(13, 1, 19, 2, shade(cork, 0.3))
        L.line(13, 9, 13, 26, (255, 255, 255))
    elif 'cone' in lw:
        pa.poly(L, [(13, 9), (19, 9), (28, 28), (4, 28)], glass, across=0.2)
        pa.poly(L, [(11, 16), (21, 16), (27, 27), (5, 27)], col, across=0.3)
        L.rect(13, 4, 19, 10, glass)
        L.rect(12, 1, 20, 5, cork)
        L.rect(12, 1, 20, 2, shade(cork, 0.3))
        L.line(11, 14, 7, 24, (255, 255, 255))
    else:
        pa.ball(L, 16, 20, 9, 9, glass, gloss=0.3)
        L.rect(13, 5, 20, 13, glass)
        pa.ball(L, 16, 21, 8, 7.5, col)
        L.rect(13, 2, 20, 6, cork)
        L.rect(13, 2, 20, 3, shade(cork, 0.3))
        L.set(11, 16, (255, 255, 255))
        L.set(11, 17, (255, 255, 255))
        L.set(12, 15, (255, 255, 255))
    pa.finish(L)
    return L


def ring(name):
    """A gold band with a red stone; a copper ring is a twisted band with no
    stone; a jade ring is one thick carved ring with a flat signet."""
    n = name.lower()
    band = material(name, GOLD)
    L = pa.layer()

    def hole(rx, ry, cy=21):
        for y in range(32):
            for x in range(32):
                dx, dy = (x + 0.5 - 16) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy < 1:
                    L.set(x, y, None)

    if 'copper' in n:
        pa.ball(L, 16, 18, 11, 9, band)
        hole(7.5, 5.5, 18)
        for a in range(0, 360, 20):
            r = math.radians(a)
            L.set(int(16 + 9.3 * math.cos(r)), int(18 + 7.3 * math.sin(r)), shade(band, -0.4))
            L.set(int(16 + 9.3 * math.cos(r + 0.12)), int(18 + 7.3 * math.sin(r + 0.12)), shade(band, 0.4))
        return pa.finish(L)
    if 'jade' in n:
        band = (70, 170, 110)
        pa.ball(L, 16, 20, 11, 9, band)
        hole(5.5, 4, 22)
        L.rect(10, 7, 23, 14, shade(band, 0.1))
        L.rect(12, 9, 21, 12, shade(band, -0.3))
        L.set(16, 10, (220, 250, 230))
        return pa.finish(L)
    stone = (70, 200, 220) if 'onyx' not in n else (20, 16, 24)
    stone = (220, 40, 50) if 'onyx' not in n else stone
    pa.ball(L, 16, 20, 10, 8, band)
    hole(6.5, 4.6)
    pa.ball(L, 16, 10, 5, 5, stone, gloss=0.8)
    L.rect(10, 12, 22, 14, shade(band, -0.1))
    L.set(14, 8, (255, 255, 255))
    return pa.finish(L)


def amulet(name):
    n = name.lower()
    L = pa.layer()
    chain = GOLD if 'bone' not in n else (150, 110, 70)
    for a in range(200, 341, 6):
        r = math.radians(a)
        L.set(int(16 + 11 * math.cos(r)), int(14 + 11 * math.sin(r)), chain)
    for a in range(20, 160, 12):
        r = math.radians(a)
        x, y = 16 + 11 * math.cos(r), 14 + 4 * math.sin(r)
        L.set(int(x), int(y), chain)
    L.line(5, 14, 12, 19, chain)
    L.line(27, 14, 20, 19, chain)
    if 'bone' in n:
        pa.poly(L, [(12, 18), (20, 18), (18, 29), (14, 29)], BONE)
        L.set(15, 22, (60, 40, 30))
        L.set(17, 22, (60, 40, 30))
    elif 'overseer' in n:
        # the ruby set as an eye in a golden triangle, rays all round
        for a in range(0, 360, 30):
            r = math.radians(a)
            L.line(16 + 6 * math.cos(r), 22 + 6 * math.sin(r), 16 + 10 * math.cos(r), 22 + 10 * math.sin(r),
                   (250, 220, 120))
        pa.poly(L, [(16, 13), (24, 28), (8, 28)], GOLD)
        pa.ball(L, 16, 23, 4, 2.6, (250, 236, 210), gloss=0.1)
        pa.ball(L, 16, 23, 2, 2, (210, 30, 46), gloss=0.8)
        L.set(16, 23, (20, 10, 10))
    else:
        pa.ball(L, 16, 23, 6, 6, GOLD)
        stone = (210, 30, 46)
        pa.ball(L, 16, 23, 4, 4, stone, gloss=0.8)
    pa.finish(L)
    if 'overseer' in n:
        pa.glow(L, 16, 23, 10, (255, 80, 80), 0.3)
    return L


# ---- treasure and food ----------------------------------------------------

GEMS = {'opal': (236, 236, 244), 'sapphire': (40, 80, 220), 'ruby': (220, 30, 50), 'diamond': (220, 244, 255),
        'emerald': (40, 190, 90), 'amethyst': (160, 80, 210), 'topaz': (240, 190, 60)}


def gem(name):
    n = name.lower()
    col = next((c for w, c in GEMS.items() if w in n), liquid(name))
    L = pa.layer()
    if 'emerald' in n:
        pts = [(9, 8), (23, 8), (27, 12), (27, 22), (23, 26), (9, 26), (5, 22), (5, 12)]
        pa.poly(L, pts, col, across=0.5)
        L.poly([(10, 12), (22, 12), (22, 22), (10, 22)], shade(col, 0.2))
        L.line(10, 12, 22, 12, shade(col, 0.6))
    elif 'opal' in n:
        # a rough, lumpy milky stone with fire playing in it
        pa.ball(L, 15, 18, 8, 6.5, col, gloss=0.2)
        pa.ball(L, 20, 16, 5, 4.5, col, gloss=0.2)
        pa.ball(L, 11, 15, 3.5, 3, col, gloss=0.2)
        rng = Rng(5)
        for _ in range(26):
            x, y = rng.range(8, 24), rng.range(11, 24)
            if L.get(x, y) is not None:
                L.set(x, y, rng.choice(((150, 220, 200), (240, 170, 210), (170, 200, 250), (250, 226, 150))))
    elif 'sapphire' in n:
        # a pear drop, point up
        pts = [(16, 4), (21, 11), (24, 18), (22, 25), (16, 28), (10, 25), (8, 18), (11, 11)]
        pa.poly(L, pts, col, across=0.5)
        L.poly([(16, 8), (19, 17), (16, 24), (13, 17)], shade(col, 0.3))
        L.line(16, 5, 16, 26, shade(col, -0.25))
    elif 'ruby' in n:
        # a tall hexagon cut, lit table and star facets
        pts = [(16, 4), (25, 10), (25, 22), (16, 28), (7, 22), (7, 10)]
        pa.poly(L, pts, col, across=0.5)
        L.poly([(16, 10), (20, 13), (20, 19), (16, 22), (12, 19), (12, 13)], shade(col, 0.25))
        for (a, b) in (((16, 4), (16, 10)), ((25, 10), (20, 13)), ((25, 22), (20, 19)), ((16, 28), (16, 22)),
                       ((7, 22), (12, 19)), ((7, 10), (12, 13))):
            L.line(a[0], a[1], b[0], b[1], shade(col, -0.3))
    else:
        crown = [(6, 12), (11, 6), (21, 6), (26, 12)]
        pa.poly(L, crown + [(16, 28)], col, across=0.5)
        L.poly([(6, 12), (26, 12), (16, 28)], shade(col, -0.1))
        L.poly([(11, 12), (21, 12), (16, 28)], shade(col, 0.15))
        L.poly([(11, 6), (21, 6), (19, 12), (13, 12)], shade(col, 0.35))
        L.line(6, 12, 26, 12, shade(col, 0.5))
    L.set(12, 9, (255, 255, 255))
    L.set(13, 8, (255, 255, 255))
    return pa.finish(L)


def coins(bag=False):
    L = pa.layer()
    if bag:
        sack = (170, 130, 80)
        pa.ball(L, 16, 20, 11, 10, sack)
        pa.poly(L, [(12, 9), (20, 9), (22, 4), (10, 4)], sack)
        L.rect(11, 9, 21, 11, (110, 70, 40))
        for (x, y) in ((7, 28), (24, 28), (20, 29)):
            pa.ball(L, x, y, 3, 1.6, GOLD)
        L.rect(13, 16, 19, 17, (110, 70, 40))
        pa.ball(L, 16, 21, 3.5, 3.5, GOLD)
        L.set(16, 21, shade(GOLD, -0.4))
        return pa.finish(L)
    for (x, y) in ((9, 25), (16, 26), (23, 25), (12, 21), (20, 21), (16, 17), (13, 13), (19, 12)):
        pa.ball(L, x, y, 5, 2.6, GOLD)
        L.line(x - 3, y, x + 2, y, shade(GOLD, -0.3))
    for (x, y) in ((11, 12), (21, 20)):
        L.set(x, y, (255, 255, 230))
    return pa.finish(L)


def food(name):
    n = name.lower()
    L = pa.layer()
    if 'apple' in n:
        pa.ball(L, 16, 18, 10, 9.5, (210, 36, 36))
        L.rect(15, 5, 17, 10, (100, 70, 40))
        pa.ball(L, 21, 7, 4, 2, (70, 160, 60))
        L.set(11, 13, (255, 210, 210))
    elif 'meat' in n:
        pa.ball(L, 19, 14, 9, 8, (170, 70, 50))
        pa.ball(L, 18, 13, 6, 5, (200, 100, 80))
        L.line(12, 20, 6, 27, BONE, 3)
        pa.ball(L, 5, 27, 2, 2, BONE)
        pa.ball(L, 7, 29, 2, 2, BONE)
    elif 'bread' in n or 'loaf' in n:
        pa.ball(L, 16, 18, 13, 8, (200, 140, 70))
        for x in (10, 15, 20):
            L.line(x, 13, x + 3, 17, (240, 200, 130))
    elif 'mushroom' in n:
        pa.ball(L, 16, 13, 11, 7, (210, 30, 30))
        L.rect(0, 14, 32, 32, None)
        L.rect(13, 14, 19, 27, (236, 226, 200))
        for (x, y) in ((11, 10), (18, 8), (22, 12), (14, 12)):
            L.set(x, y, (255, 255, 255))
            L.set(x + 1, y, (255, 255, 255))
    elif 'eel' in n:
        pa.stroke(L, [(4, 24), (10, 18), (17, 20), (23, 13), (28, 8)], (120, 90, 50), 3)
        pa.ball(L, 28, 7, 2.5, 2, (110, 80, 40))
    elif 'cake' in n:
        pa.ball(L, 16, 22, 12, 6, (170, 110, 50))
        L.rect(4, 14, 28, 22, (200, 140, 70))
        pa.ball(L, 16, 14, 12, 5, (240, 190, 60))
        L.line(10, 15, 10, 20, (240, 190, 60))
        L.line(20, 16, 20, 22, (240, 190, 60))
    elif 'trout' in n or 'fish' in n:
        pa.ball(L, 15, 16, 11, 5, (150, 120, 80))
        L.poly([(25, 16), (31, 10), (31, 22)], (130, 100, 60))
        L.set(8, 15, (20, 20, 20))
        for x in range(10, 24, 3):
            L.set(x, 19, (220, 160, 120))
    else:
        pa.poly(L, [(4, 24), (28, 24), (28, 16), (4, 10)], (236, 200, 80))
        for (x, y) in ((10, 18), (18, 20), (22, 18)):
            pa.ball(L, x, y, 1.5, 1.5, (200, 160, 50))
    return pa.finish(L)


def ale():
    L = pa.layer()
    pa.poly(L, [(8, 9), (22, 9), (22, 29), (8, 29)], (160, 110, 60), across=0.4)
    L.rect(9, 12, 21, 27, (220, 150, 40))
    L.rect(9, 12, 11, 27, (250, 200, 90))
    pa.ball(L, 15, 8, 8, 4, (250, 250, 240), gloss=0.1)
    pa.ball(L, 9, 7, 3, 3, (250, 250, 240), gloss=0.1)
    pa.stroke(L, [(22, 13), (27, 13), (27, 24), (22, 24)], (120, 80, 40), 2)
    L.rect(8, 28, 22, 30, (110, 74, 40))
    return pa.finish(L)


def spike():
    """A big square-shanked iron spike with a flat head: thick and dark
    enough to stand out from a grey floor and from any blade."""
    L = pa.layer()
    iron = (112, 106, 104)
    shank = [_diag(t, 0, 6, 6, 28, 28) for t in (0.12, 1.0)]
    for i in range(26):
        t = 0.12 + 0.88 * i / 25
        w = 3.2 * (1 - t) ** 0.7 + 0.4
        a, b = _diag(t, -w / 2, 6, 6, 28, 28), _diag(t, w / 2, 6, 6, 28, 28)
        L.line(a[0], a[1], b[0], b[1], iron, 2)
    for i in range(2, 24):
        t = 0.12 + 0.88 * i / 25
        x, y = _diag(t, -0.9 * (1 - t) - 0.2, 6, 6, 28, 28)
        L.set(int(round(x)), int(round(y)), (186, 180, 176))
    h1, h2 = _diag(0.1, -6, 6, 6, 28, 28), _diag(0.1, 6, 6, 6, 28, 28)
    L.line(h1[0], h1[1], h2[0], h2[1], shade(iron, -0.15), 4)
    L.line(h1[0] - 1, h1[1] - 1, h2[0] - 1, h2[1] - 1, (170, 164, 160), 1)
    return pa.finish(L)


# ---- containers, furniture, remains ---------------------------------------

def chest(small=False, opened=False):
    L = pa.layer()
    if small:
        body, band, x0, x1, y0, y1 = (120, 124, 136), (70, 72, 84), 6, 26, 16, 28
    else:
        body, band, x0, x1, y0, y1 = (140, 90, 46), (80, 82, 94), 2, 30, 15, 30
    lid = 6 if not small else 5
    if opened:
        # the lid thrown back, its lining showing, and the treasure inside
        top = y0 - (13 if not small else 11)
        pa.poly(L, [(x0 + 1, top), (x1 - 1, top), (x1, y0 - 1), (x0, y0 - 1)], shade(body, -0.05))
        L.rect(x0 + 3, top + 2, x1 - 3, y0 - 3, (150, 40, 48))
        for x in (x0 + 3, x1 - 5):
            L.rect(x, top, x + 2, y0 - 1, band)
    pa.poly(L, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)], body)
    for x in (x0 + 3, x1 - 5):
        L.rect(x, y0, x + 2, y1, band)
    if opened:
        L.rect(x0 + 1, y0 - 1, x1 - 1, y0 + 2, (30, 20, 16))
        for k in range(6):
            cx = x0 + 4 + k * (x1 - x0 - 8) / 5
            pa.ball(L, cx, y0 - 0.5 - (k % 2), 2.4, 1.6, GOLD)
        pa.ball(L, (x0 + x1) / 2 + 1, y0 - 2.5, 2, 2, (220, 30, 50), gloss=0.8)
        L.set(x0 + 5, y0 - 2, (255, 255, 220))
    else:
        pa.ball(L, (x0 + x1) / 2, y0, (x1 - x0) / 2, lid, shade(body, 0.1))
        L.rect(x0, y0, x1, y0 + 1, band)
        for x in (x0 + 3, x1 - 5):
            for y in range(y0 - lid, y0):
                if L.get(x, y) is not None:
                    L.set(x, y, band)
                    L.set(x + 1, y, band)
        cx = (x0 + x1) // 2
        L.rect(cx - 2, y0 - 1, cx + 2, y0 + 4, (220, 190, 80))
        L.set(cx, y0 + 2, (40, 30, 20))
    if small:
        for (x, y) in ((x0 + 1, y1 - 2), (x1 - 2, y1 - 2), (x0 + 1, y0 + 2), (x1 - 2, y0 + 2)):
            L.set(x, y, (200, 204, 214))
    return pa.finish(L)


def barrel(kind='full'):
    L = pa.layer()
    wood = (150, 98, 50)
    if kind == 'tapped':
        pa.ball(L, 16, 14, 13, 10, wood)
        for x in (6, 26):
            L.rect(x, 5, x + 1, 24, (70, 70, 80))
        pa.ball(L, 3.5, 14, 2.5, 9, shade(wood, 0.2))
        L.rect(2, 13, 5, 16, (200, 180, 80))
        L.rect(0, 15, 3, 17, (200, 180, 80))
        L.rect(6, 22, 9, 30, DARKWOOD)
        L.rect(22, 22, 25, 30, DARKWOOD)
        L.rect(5, 28, 27, 30, DARKWOOD)
        return pa.finish(L)
    if kind == 'empty':
        pa.poly(L, [(4, 12), (22, 12), (25, 17), (25, 25), (22, 30), (4, 30), (1, 25), (1, 17)], wood,
                across=0.5)
        for x in (7, 13, 19):
            L.line(x, 13, x, 29, shade(wood, -0.3))
        for y in (15, 26):
            L.rect(1, y, 26, y + 2, (80, 80, 92))
        pa.ball(L, 13, 12, 11, 4, shade(wood, 0.15))
        L.ellipse(13, 12.5, 8.5, 2.6, (26, 16, 12))
        pa.ball(L, 28, 19, 3, 10, shade(wood, 0.1))
        L.line(28, 10, 28, 28, shade(wood, -0.3))
        return pa.finish(L)
    pa.poly(L, [(8, 4), (24, 4), (27, 10), (27, 22), (24, 29), (8, 29), (5, 22), (5, 10)], wood, across=0.5)
    for x in (11, 16, 21):
        L.line(x, 5, x, 28, shade(wood, -0.3))
    for y in (8, 25):
        L.rect(5, y, 28, y + 2, (80, 80, 92))
    pa.ball(L, 16, 4.5, 8, 2.2, shade(wood, 0.2) if kind == 'full' else (30, 20, 14))
    if kind == 'full':
        L.line(10, 4, 22, 4, shade(wood, -0.25))
    return pa.finish(L)


def chair(second=False):
    L = pa.layer()
    wood = (150, 100, 56) if not second else (120, 76, 40)
    if not second:
        L.rect(8, 3, 11, 29, wood)
        L.rect(8, 17, 24, 20, shade(wood, 0.15))
        L.rect(21, 20, 24, 29, wood)
        L.rect(8, 7, 11, 9, shade(wood, -0.3))
        L.rect(8, 11, 11, 13, shade(wood, -0.3))
    else:
        L.rect(21, 3, 24, 29, wood)
        L.rect(8, 17, 24, 20, shade(wood, 0.15))
        L.rect(8, 20, 11, 29, wood)
        pa.ball(L, 16, 16.5, 7, 2, (150, 40, 40))
    return pa.finish(L)


def table():
    L = pa.layer()
    wood = (150, 100, 56)
    pa.poly(L, [(6, 8), (26, 8), (30, 16), (2, 16)], shade(wood, 0.15), across=0.2)
    L.rect(2, 16, 30, 19, shade(wood, -0.15))
    L.rect(4, 19, 7, 30, wood)
    L.rect(25, 19, 28, 30, wood)
    L.rect(9, 17, 11, 26, shade(wood, -0.3))
    L.rect(21, 17, 23, 26, shade(wood, -0.3))
    return pa.finish(L)


def splat(col, lumps, rng, flat=0.55):
    L = pa.layer()
    for _ in range(lumps):
        x, y = rng.range(7, 25), rng.range(12, 24)
        r = rng.range(3, 7)
        pa.ball(L, x, y, r, r * flat, col, gloss=0.25)
    for _ in range(5):
        x, y = rng.range(3, 29), rng.range(7, 28)
        pa.ball(L, x, y, 1.5, 1.2, col)
    return L


def vomit():
    rng = Rng(31)
    L = splat((170, 180, 60), 6, rng)
    for _ in range(8):
        x, y = rng.range(9, 23), rng.range(13, 22)
        L.set(x, y, rng.choice(((200, 120, 60), (120, 140, 40), (220, 210, 120))))
    return pa.finish(L, (50, 50, 20))


def blood():
    L = splat((170, 14, 20), 5, Rng(32))
    return pa.finish(L, (60, 6, 10))


def mud():
    rng = Rng(33)
    L = splat((110, 80, 46), 7, rng, flat=0.5)
    for (x, y) in ((12, 17), (20, 20)):
        L.set(x, y, (170, 140, 100))
        L.set(x + 1, y - 1, (150, 120, 80))
    return pa.finish(L, (40, 28, 16))


def bones():
    L = pa.layer()
    for (a, b) in (((5, 26), (22, 16)), ((8, 15), (27, 26))):
        L.line(a[0], a[1], b[0], b[1], BONE, 2)
        for (x, y) in (a, b):
            pa.ball(L, x, y - 1, 1.7, 1.7, BONE)
            pa.ball(L, x, y + 1, 1.7, 1.7, BONE)
    pa.ball(L, 16, 10, 6, 5.5, BONE)
    L.rect(13, 14, 20, 18, BONE)
    L.rect(13, 9, 15, 12, (40, 30, 30))
    L.rect(17, 9, 19, 12, (40, 30, 30))
    L.set(16, 13, (40, 30, 30))
    L.line(14, 16, 18, 16, (120, 110, 90))
    return pa.finish(L)


def corpse(name, tint=None):
    """A body lying in its blood, eyes crossed out. Each kind lies its own
    way and keeps its gear beside it, so the four read apart at a glance."""
    n = name.lower()
    L = pa.layer()
    dead = (20, 10, 10)

    def crossed(x, y):
        for dx, dy in ((-1, -1), (1, 1), (1, -1), (-1, 1), (0, 0)):
            L.set(x + dx, y + dy, dead)

    if 'kobold' in n:
        # small, curled on its side, with a tail and a long snout
        skin = tint or (186, 92, 52)
        pa.ball(L, 17, 25, 9, 3, (150, 12, 20), gloss=0.1)
        pa.stroke(L, [(22, 22), (27, 21), (29, 17), (27, 14)], skin, 2)
        pa.ball(L, 17, 20, 6, 4, (116, 80, 44))
        pa.ball(L, 10, 18, 3.5, 3.2, skin)
        pa.ball(L, 6, 19.5, 2.8, 1.6, skin)
        L.poly([(10, 15), (12, 11), (12, 15)], skin)
        crossed(10, 17)
        L.line(14, 23, 11, 26, skin, 1)
        return pa.finish(L)
    if 'orc' in n:
        # big and face down across the square, its axe dropped above it
        skin = tint or (80, 120, 56)
        L.line(6, 9, 20, 9, (120, 80, 44), 2)
        pa.poly(L, [(19, 5), (25, 3), (25, 13), (19, 11)], (150, 154, 166))
        pa.ball(L, 16, 26, 15, 4, (140, 12, 20), gloss=0.1)
        pa.ball(L, 17, 20, 11, 5.5, (88, 88, 100))
        L.line(8, 19, 26, 19, (60, 60, 70))
        pa.ball(L, 4.5, 20, 4.5, 4.5, skin)
        L.set(2, 23, (250, 250, 230))
        L.set(5, 23, (250, 250, 230))
        crossed(4, 19)
        pa.stroke(L, [(26, 22), (30, 26)], skin, 3)
        return pa.finish(L)
    if 'mage' in n:
        # on its back in a blue robe, the hat fallen off, the staff by the hand
        L.line(3, 28, 29, 8, (120, 80, 46), 2)
        pa.ball(L, 28.5, 7.5, 2.4, 2.4, (120, 220, 255), gloss=0.8)
        pa.ball(L, 17, 26, 13, 3.5, (150, 12, 20), gloss=0.1)
        pa.poly(L, [(11, 18), (27, 16), (30, 26), (11, 25)], (60, 74, 180))
        pa.ball(L, 7, 21, 4, 4, (226, 186, 150))
        pa.poly(L, [(4, 24), (11, 23), (8, 30)], (236, 236, 240))
        crossed(7, 20)
        pa.poly(L, [(1, 15), (9, 12), (3, 5)], (60, 74, 180))
        return pa.finish(L)
    # a rogue sprawled under a spread brown cloak, a knife gone from its hand
    skin = (214, 170, 130)
    cloth = tint or (96, 70, 48)
    pa.ball(L, 16, 25, 13, 3.5, (150, 12, 20), gloss=0.1)
    pa.poly(L, [(10, 14), (22, 12), (30, 22), (25, 28), (8, 27)], cloth)
    L.line(12, 16, 26, 26, shade(cloth, -0.35))
    pa.ball(L, 7, 16, 4.2, 4.2, skin)
    pa.ball(L, 7, 13.5, 4.4, 2.4, shade(cloth, -0.2))
    crossed(7, 17)
    L.line(2, 29, 7, 24, (200, 204, 214), 1)
    L.set(7, 24, (150, 110, 60))
    return pa.finish(L)


def rubble():
    L = pa.layer()
    rng = Rng(34)
    for (x, y, r) in ((9, 23, 5), (21, 24, 5), (15, 17, 5), (26, 18, 3), (5, 16, 3), (15, 27, 4)):
        pa.ball(L, x, y, r + 0.5, r * 0.85, shade((126, 116, 108), rng.range(-12, 12) / 100))
    for _ in range(8):
        L.set(rng.range(3, 29), rng.range(12, 30), (90, 84, 80))
    return pa.finish(L, (30, 24, 24))


def stone_slab():
    """The empty equipment place: a square of dressed stone (opaque)."""
    from bmp import Canvas
    C = Canvas(32, 32)
    rng = Rng(35)
    for y in range(32):
        for x in range(32):
            C.set(x, y, shade((96, 94, 104), rng.range(-6, 6) / 100))
    C.bevel(0, 0, 32, 32, (150, 148, 160), (46, 44, 52), 2)
    return C


def question():
    L = pa.layer()
    sack = (170, 130, 80)
    pa.ball(L, 16, 20, 11, 10, sack)
    pa.poly(L, [(12, 9), (20, 9), (22, 4), (10, 4)], sack)
    L.rect(11, 9, 21, 11, (110, 70, 40))
    pa.finish(L)
    from bmp import FONT
    glyph = FONT['?']
    for gy, row in enumerate(glyph):
        for gx, bit in enumerate(row):
            if bit == '1':
                L.rect(11 + gx * 2, 13 + gy * 2 - 1, 13 + gx * 2, 15 + gy * 2 - 1, (250, 240, 200))
    return L


def emblem(kind):
    """Small emblems for the shop signs (22x22 area centred in 32x32)."""
    L = pa.layer()
    if kind == 'armory':
        L.line(9, 24, 23, 8, STEEL, 2)
        L.line(23, 24, 9, 8, STEEL, 2)
        L.line(11, 18, 15, 22, GOLD)
        L.line(21, 18, 17, 22, GOLD)
    elif kind == 'armor':
        pa.poly(L, [(9, 9), (23, 9), (23, 16), (16, 25), (9, 16)], (60, 80, 170))
        L.line(16, 10, 16, 22, GOLD)
        L.line(10, 14, 22, 14, GOLD)
    elif kind == 'genstore':
        L.line(21, 8, 21, 20, WOOD, 2)
        L.poly([(18, 19), (24, 19), (23, 25), (19, 25)], (170, 174, 186))
        pa.ball(L, 13, 20, 6, 5, (200, 170, 110))
        pa.poly(L, [(10, 15), (16, 15), (17, 11), (9, 11)], (200, 170, 110))
        L.rect(9, 15, 17, 16, (110, 70, 40))
    elif kind == 'magic':
        pa.ball(L, 12, 16, 7, 7, (240, 230, 160))
        for y in range(32):
            for x in range(32):
                if (x + 0.5 - 15.5) ** 2 + (y + 0.5 - 13.5) ** 2 < 30:
                    L.set(x, y, None)
        L.poly(star_points(21.5, 20.5, 6, 2.4), (250, 250, 255))
    elif kind == 'inn':
        L.rect(11, 11, 19, 24, (220, 150, 40))
        L.rect(10, 9, 20, 12, (250, 250, 240))
        pa.stroke(L, [(19, 13), (22, 13), (22, 20), (19, 20)], (120, 80, 40))
    elif kind == 'alchemy':
        pa.ball(L, 16, 19, 6, 6, (60, 190, 70))
        L.rect(14, 9, 18, 14, (200, 224, 236))
        L.rect(14, 8, 18, 10, (150, 100, 56))
    return pa.finish(L)


# ---- dispatch --------------------------------------------------------------

SWORD_WORDS = ('dagger', 'knife', 'dirk', 'sword', 'blade', 'sabre', 'saber', 'falchion', 'rapier', 'edge',
               'cutlass', 'foil', 'baselard', 'backsword', 'longsword', 'scimitar', 'bodkin', 'stiletto')
HAFTED_WORDS = (('flail', 'flail'), ('morningstar', 'morningstar'), ('maul', 'maul'), ('crusher', 'maul'),
                ('hammer', 'hammer'), ('mace', 'mace'), ('knobstick', 'mace'), ('cudgel', 'club'),
                ('club', 'club'), ('axe', 'axe'), ('chain', 'ball'))
POLE_WORDS = (('halberd', 'halberd'), ('glaive', 'glaive'), ('poleblade', 'glaive'), ('pike', 'pike'),
              ('lance', 'pike'), ('spear', 'spear'), ('sticker', 'spear'), ('trident', 'spear'),
              ('corbin', 'bec'))


def item_layer(name, typ='', look=''):
    """Picture of an item by its name; the Type breaks ties, and the look
    description (tiles.csv) gives colours and the shape of unknown names."""
    pic = _item_by_name(name, typ, look)
    if pic is None and look:
        pic = _item_by_name(look, '', look)
    return pic if pic is not None else question()


def _item_by_name(name, typ, look):
    n = name.lower().strip()
    w = _words(name)
    lw = set(_words(look))
    t = (typ or '').lower()
    tint = look_colour(look)
    exact = {
        'chest': lambda: chest(), 'small iron chest': lambda: chest(True),
        'open chest': lambda: chest(False, True), 'open small iron chest': lambda: chest(True, True),
        'barrel': lambda: barrel('full'), 'empty barrel': lambda: barrel('empty'),
        'tapped barrel': lambda: barrel('tapped'), 'table': table,
        'vomit': vomit, 'blood': blood, 'mud': mud, 'bones': bones, 'gold coins': lambda: coins(),
        'bag of gold coins': lambda: coins(True), 'pint of ale': ale, 'pint': ale, 'ale': ale,
        'scroll': scroll, 'iron spike': spike, 'rubble': rubble, 'torch': torch, 'arrow': arrow,
        'what?': question, 'wand': lambda: wand(tip=(250, 250, 250) if 'white' in lw else (250, 240, 140),
                                           rod=(40, 36, 44) if 'black' in lw else (70, 50, 40)),
        'staff': lambda: staff(),
    }
    if name == 'Chair ':
        return chair(True)
    if n == 'chair':
        return chair(False)
    if n in exact:
        return exact[n]()
    if n.startswith('dead '):
        return corpse(name, tint)
    # a known Type decides the family; the words only pick the variant
    if t in ('sword', 'hafted', 'pole', 'digging', 'dagger', 'axe'):
        return _weapon(name, n, w, lw, t, look, tint)
    if t == 'armor':
        return cloak(name, tint) if 'cloak' in w else body_armour(name, look)
    family = {'cloak': lambda: cloak(name, tint), 'shield': lambda: shield(name, look), 'helm': lambda: helm(name),
              'gloves': lambda: gloves(name), 'boots': lambda: boots(name, tint), 'ring': lambda: ring(name),
              'amulet': lambda: amulet(name), 'potion': lambda: potion(name, look), 'scroll': scroll,
              'book': lambda: book(name), 'gem': lambda: gem(name), 'gold': lambda: coins('bag' in w),
              'food': lambda: food(name), 'ale': ale, 'spike': spike, 'staff': staff}
    if t in family:
        return family[t]()
    if 'potion' in w or t == 'potion':
        return potion(name, look)
    if 'amulet' in w or t == 'amulet' or 'pendant' in w or 'necklace' in w:
        return amulet(name)
    if ('ring' in w and 'mail' not in w) or t == 'ring':
        return ring(name)
    if 'wand' in w or t == 'wand':
        rng = Rng(name_seed(name))
        return wand(tip=(rng.range(150, 255), rng.range(150, 255), rng.range(100, 255)))
    if 'staff' in w or t == 'staff':
        return staff()
    if t == 'book' or any(x in w for x in ('book', 'tome', 'magik', 'sorcery', 'guide', 'grimoire')):
        return book(name)
    if t == 'gem' or any(x in w for x in GEMS):
        return gem(name)
    if t == 'gold' or 'coins' in w:
        return coins('bag' in w)
    if t == 'scroll':
        return scroll()
    if t == 'food' or any(x in w for x in ('meat', 'apple', 'bread', 'mushroom', 'eel', 'honeycake', 'cake',
                                             'trout', 'fish', 'cheese', 'ration', 'loaf')):
        return food(name)
    if t == 'ale':
        return ale()
    if t == 'spike':
        return spike()
    if t == 'shield' or any(x in w for x in ('shield', 'buckler', 'aegis', 'pavise', 'roundshield')):
        return shield(name, look)
    if t == 'helm' or any(x in w for x in ('helm', 'coif', 'casque', 'crown', 'greathelm', 'cap')):
        return helm(name)
    if t == 'cloak' or 'cloak' in w or 'cape' in w:
        return cloak(name, tint)
    if t == 'gloves' or any(x in w for x in ('gloves', 'gauntlets', 'mitts')):
        return gloves(name)
    if t == 'boots' or 'boots' in w or 'shoes' in w:
        return boots(name, tint)
    if t == 'armor' or any(x in w for x in ('armor', 'armour', 'jerkin', 'gambeson', 'vest', 'coat', 'hauberk',
                                              'mail', 'scalemail', 'cuirass', 'plate', 'brigandine',
                                              'mirrorplate', 'robe')):
        return body_armour(name, look)
    if 'bow' in w:
        return bow('long' in w)
    return _weapon(name, n, w, lw, t, look, tint)


def _weapon(name, n, w, lw, t, look, tint):
    if t == 'sword':
        return _sword_for(name, look, tint)
    if t == 'digging' or any(x in w for x in ('shovel', 'pick', 'bar', 'mattock', 'spade')):
        kind = 'shovel' if ('shovel' in w or 'spade' in w) else ('pick' if 'pick' in w or 'mattock' in w else 'bar')
        return digging(kind, (190, 50, 40) if 'red' in lw else WOOD, small='small' in lw or 'gnomish' in n)
    for word, kind in POLE_WORDS:
        if word in n:
            return polearm(kind, head=material(name, tint or STEEL))
    for word, kind in HAFTED_WORDS:
        if word in w or word in n:
            head = material(name, tint or IRON) if kind != 'club' else IRON
            if 'bone' in lw:
                head = (230, 222, 196)
            if kind == 'axe' and 'double' in lw:
                kind = 'double axe'
            return hafted(kind, head=head, haft=WOOD if 'oak' not in n else (150, 100, 50))
    if any(x in n for x in SWORD_WORDS) or t == 'sword':
        return _sword_for(name, look, tint)
    if t in ('hafted', 'axe'):
        return hafted('mace' if t == 'hafted' else 'axe')
    if t == 'pole':
        return polearm('spear')
    if t == 'dagger':
        return _sword_for('dagger ' + name, look, tint)
    if t == 'chest':
        return chest('small' in w)
    if t in ('furniture',):
        return table()
    if t == 'cadaver':
        return corpse(name, tint)
    return None


def _sword_for(name, look='', tint=None):
    n = name.lower()
    lw = set(_words(look))
    blade = material(name, tint or STEEL)
    rng = Rng(name_seed(name))
    guard = rng.choice((GOLD, (180, 184, 196), (190, 120, 60), (120, 80, 160)))
    if 'gold' in lw:
        guard = GOLD
        if blade == GOLD:
            blade = (60, 56, 70) if 'black' in lw else STEEL
    grip = rng.choice((LEATHER, (80, 50, 30), (60, 60, 110), (120, 40, 40)))
    if 'duskglass' in n:
        # a dark glass blade: it must not read as the steel rapiers
        return sword(name, 1.05, 1.8, 0, (86, 58, 128), GOLD, grip, hilt='cup', thin=True)
    if 'broken' in n:
        L = sword(name, 0.62, 3.0, 0, (150, 140, 128), (150, 110, 70), (80, 50, 30), broken=True)
        # the snapped-off point lies beside the hilt
        tip = pa.layer()
        pa.poly(tip, [(20, 27), (28, 21), (26, 25), (22, 28)], (150, 140, 128))
        pa.finish(tip)
        pa.merge(L, tip)
        return L
    if 'bodkin' in n:
        return sword(name, 0.62, 1.7, 0, blade, (150, 150, 160), LEATHER)
    if 'gauche' in n:
        return sword(name, 0.58, 3.0, 0, blade, GOLD, (60, 60, 110), hilt='bowl')
    if 'flame' in n:
        return sword(name, 0.62, 3.2, 0, blade, guard, grip, wavy=1.0)
    if any(x in n for x in ('dagger', 'knife', 'dirk', 'stiletto', 'baselard')):
        return sword(name, 0.55, 2.6, 0, blade, guard, grip)
    if 'thrusting' in n:
        return sword(name, 0.8, 2.6, 0, blade, guard, grip, hilt='cup')
    if any(x in n for x in ('rapier', 'foil')):
        return sword(name, 1.05, 1.6, 0, blade, guard, grip, thin=True, hilt='swept')
    if 'cutlass' in n:
        return sword(name, 0.72, 3.6, 1.6, blade, guard, grip, hilt='basket')
    if 'falchion' in n:
        return sword(name, 0.86, 2.6, 0.6, blade, guard, grip, flare=0.8)
    if any(x in n for x in ('sabre', 'saber', 'scimitar')):
        return sword(name, 1.0, 2.2, 3.0, blade, guard, grip, hilt='knuckle')
    if 'kingsbane' in n or 'great' in n:
        return sword(name, 1.12, 4.0, 0, blade, guard, grip, hilt='knuckle')
    if 'longsword' in n:
        return sword(name, 1.05, 3.0, 0, blade, guard, grip)
    return sword(name, 0.85, 2.6, 0, blade, guard, grip)
