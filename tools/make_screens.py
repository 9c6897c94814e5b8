#!/usr/bin/env python3
"""Draws the pictures of the screens into media/ui and the staircase
picture into media, at the exact sizes the windows expect (see
media/ui/README.md). Same pixel style as the sprite sheet: its tiles and
figures are reused, enlarged. Deterministic, standard library only.

    python3 tools/make_screens.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp import Canvas, Rng, mix, save_bmp, shade, text_width  # noqa: E402
import pixelart as pa  # noqa: E402
import art_creatures  # noqa: E402
import art_items  # noqa: E402
import art_misc  # noqa: E402
import art_terrain  # noqa: E402

MEDIA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'media'))
GOLD = (232, 190, 84)
GOLD_DARK = (120, 84, 30)
INK = (18, 14, 24)
PARCHMENT = (236, 227, 187)


# ---- helpers ------------------------------------------------------------------

def tile_fill(C, x0, y0, x1, y1, tile, scale=1, dim=0.0):
    big = tile.scaled(scale) if scale > 1 else tile
    for y in range(y0, y1):
        row = big.px[((y - y0) % big.h) * big.w:((y - y0) % big.h + 1) * big.w]
        for x in range(x0, x1):
            c = row[(x - x0) % big.w]
            C.px[y * C.w + x] = shade(c, -dim) if dim else c


def stone_bg(C, x0, y0, x1, y1, seed=1, scale=2, dim=0.0, base=(96, 92, 106)):
    tile_fill(C, x0, y0, x1, y1, art_terrain.bricks(Rng(seed), base=base), scale, dim)


def panel(C, x0, y0, x1, y1, fill=(0, 0, 0), frame=GOLD, t=4, rivets=True):
    """A bevelled metal frame t pixels wide; the inside is filled with
    `fill`, or left as it is when fill is None."""
    def ring(i, col_top, col_bottom):
        a0, b0, a1, b1 = x0 + i, y0 + i, x1 - i, y1 - i
        C.rect(a0, b0, a1, b0 + 1, col_top)
        C.rect(a0, b0, a0 + 1, b1, col_top)
        C.rect(a0, b1 - 1, a1, b1, col_bottom)
        C.rect(a1 - 1, b0, a1, b1, col_bottom)
    dark = shade(frame, -0.7)
    ring(0, dark, dark)
    for i in range(1, t - 1):
        f = 0.35 if i == 1 else 0.0
        ring(i, shade(frame, f), shade(frame, -0.3 if i == t - 2 else 0.0))
    ring(t - 1, dark, shade(frame, -0.45))
    if fill is not None:
        C.rect(x0 + t, y0 + t, x1 - t, y1 - t, fill)
    if rivets and x1 - x0 > 24 and y1 - y0 > 24:
        for (x, y) in ((x0 + 2, y0 + 2), (x1 - 3, y0 + 2), (x0 + 2, y1 - 3), (x1 - 3, y1 - 3)):
            C.rect(x - 1, y - 1, x + 2, y + 2, shade(frame, 0.55))
            C.set(x + 1, y + 1, shade(frame, -0.5))


def frame_around(C, x, y, w, h, frame=GOLD, t=4):
    """A frame drawn just outside the rectangle (x, y, w, h), leaving it."""
    panel(C, x - t, y - t, x + w + t, y + h + t, None, frame, t)


def stamp(C, layer, x, y, scale=1):
    """A transparent layer enlarged `scale` times onto an opaque canvas."""
    for yy in range(layer.h):
        for xx in range(layer.w):
            c = layer.px[yy * layer.w + xx]
            if c is not None:
                C.rect(x + xx * scale, y + yy * scale, x + (xx + 1) * scale, y + (yy + 1) * scale, c)


def title(C, cx, y, text, scale, face=GOLD, depth=None):
    w = text_width(text, scale)
    C.block_text(cx - w // 2, y, text, face, scale, depth=depth if depth is not None else max(2, scale // 2))


def caption(C, cx, y, text, col=(220, 214, 196), scale=1, shadow=(0, 0, 0)):
    C.text_centered(cx, y, text, col, scale, shadow)


def glow_at(C, cx, cy, r, col, strength=0.6):
    for y in range(max(0, int(cy - r)), min(C.h, int(cy + r) + 1)):
        for x in range(max(0, int(cx - r)), min(C.w, int(cx + r) + 1)):
            d = math.hypot(x - cx, y - cy) / r
            if d < 1:
                C.px[y * C.w + x] = mix(C.px[y * C.w + x], col, (1 - d) ** 2 * strength)


def torch(C, x, y, scale=2):
    """A wall torch (the sprite, enlarged) with light thrown around it."""
    glow_at(C, x + 16 * scale, y + 9 * scale, 70 * scale // 2, (255, 180, 90), 0.45)
    t = art_terrain.torch_wall(Rng(3))
    # only the torch itself: the pixels that differ from a plain wall
    plain = art_terrain.wall(Rng(3))
    L = pa.layer()
    for yy in range(32):
        for xx in range(10, 22):
            if t.get(xx, yy) != plain.get(xx, yy) and (yy < 17 or 12 <= xx < 20):
                L.set(xx, yy, t.get(xx, yy))
    stamp(C, L, x, y, scale)


def stars(C, x0, y0, x1, y1, n, seed):
    rng = Rng(seed)
    for _ in range(n):
        x, y = rng.range(x0, x1 - 1), rng.range(y0, y1 - 1)
        b = rng.range(150, 255)
        C.set(x, y, (b, b, min(255, b + 20)))
        if rng.chance(0.12):
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                C.set(x + dx, y + dy, (b // 2, b // 2, b // 2 + 20))


def mountains(C, y_base, peaks, col, seed):
    rng = Rng(seed)
    for x in range(C.w):
        h = 0
        for (px_, py_, wdt) in peaks:
            h = max(h, py_ - abs(x - px_) * py_ / wdt)
        h += rng.range(-2, 2)
        top = int(y_base - h)
        C.rect(x, max(0, top), x + 1, C.h, col)


# ---- start-up screens ----------------------------------------------------------

def castle(C, x, base, scale, lit=(255, 200, 90), stone=(30, 26, 40)):
    """A dark hill-top keep with lit windows."""
    s = scale
    C.rect(x, base - 60 * s, x + 80 * s, base, stone)
    C.rect(x - 20 * s, base - 40 * s, x, base, stone)
    C.rect(x + 80 * s, base - 40 * s, x + 100 * s, base, stone)
    C.rect(x + 25 * s, base - 100 * s, x + 55 * s, base - 60 * s, stone)
    for k in range(4):
        C.rect(x + 25 * s + k * 8 * s, base - 106 * s, x + 25 * s + k * 8 * s + 4 * s, base - 100 * s, stone)
    for k in range(10):
        C.rect(x + k * 8 * s, base - 66 * s, x + k * 8 * s + 4 * s, base - 60 * s, stone)
    for k in range(3):
        C.rect(x - 20 * s + k * 8 * s, base - 45 * s, x - 20 * s + k * 8 * s + 4 * s, base - 40 * s, stone)
        C.rect(x + 80 * s + k * 8 * s, base - 45 * s, x + 80 * s + k * 8 * s + 4 * s, base - 40 * s, stone)
    for (wx, wy) in ((37, 88), (12, 45), (62, 45), (35, 30), (-12, 25), (88, 25)):
        C.rect(x + wx * s, base - wy * s, x + wx * s + 4 * s, base - wy * s + 6 * s, lit)
        glow_at(C, x + wx * s + 2 * s, base - wy * s + 3 * s, 10 * s, lit, 0.25)
    C.rect(x + 32 * s, base - 18 * s, x + 48 * s, base, (12, 8, 14))
    C.ellipse(x + 40 * s, base - 18 * s, 8 * s, 6 * s, (12, 8, 14))


def splash():
    C = Canvas(802, 602)
    C.vgradient(0, 0, 802, 420, (8, 8, 30), (70, 40, 70))
    stars(C, 0, 0, 802, 300, 260, 7)
    C.ellipse(690, 262, 34, 34, (236, 232, 206))
    C.ellipse(700, 254, 31, 31, mix((8, 8, 30), (70, 40, 70), 0.6))
    glow_at(C, 684, 266, 110, (200, 200, 255), 0.12)
    mountains(C, 430, [(120, 140, 170), (330, 90, 150), (560, 160, 190), (760, 110, 140)], (36, 28, 52), 3)
    mountains(C, 470, [(60, 60, 120), (300, 120, 160), (520, 70, 140), (720, 90, 130)], (26, 20, 36), 4)
    C.ellipse(370, 392, 120, 40, (26, 20, 36))
    castle(C, 330, 370, 1)
    C.rect(0, 470, 802, 602, (20, 16, 26))
    # the mouth of the dungeon, red light rising from below
    C.ellipse(401, 560, 120, 70, (10, 6, 10))
    glow_at(C, 401, 590, 150, (220, 60, 20), 0.5)
    C.ellipse(401, 572, 86, 40, (40, 8, 6))
    for k in range(6):
        x = 330 + k * 28
        C.rect(x, 560 + (k % 2) * 6, x + 22, 568 + (k % 2) * 6, (60, 40, 40))
    title(C, 401, 60, 'VEXHOLM', 14, GOLD, depth=7)
    caption(C, 401, 178, 'The depths beneath the village', (210, 200, 230), 3)
    wiz = art_creatures.player_wizard('up', 1)
    stamp(C, wiz, 401 - 48, 470, 3)
    C.text(790 - 6 * 25, 588, 'An original dungeon crawl', (150, 140, 160))
    return C


def start_menu():
    C = Canvas(1024, 768)
    stone_bg(C, 0, 0, 1024, 768, 11, 2, dim=0.25)
    for y in range(768):
        v = abs(y - 384) / 384
        for x in range(1024):
            d = abs(x - 512) / 512
            C.px[y * 1024 + x] = shade(C.px[y * 1024 + x], -0.35 * max(v, d))
    panel(C, 262, 40, 762, 330, (14, 10, 22))
    title(C, 512, 78, 'VEXHOLM', 11, GOLD, depth=5)
    caption(C, 512, 180, 'A dungeon crawl beneath the village', (200, 196, 220), 2)
    for k, name in enumerate(('Kobold', 'Orc', 'Green Dragon', 'Troll', 'Floating Eye')):
        stamp(C, art_creatures.creature_layer(name), 322 + k * 80, 226, 2)
    torch(C, 96, 300, 3)
    torch(C, 832, 300, 3)
    # recesses for the three buttons
    for (x, y, w) in ((380, 394, 241), (357, 487, 281), (352, 577, 290)):
        C.rect(x - 8, y - 8, x + w + 8, y + 68, (12, 10, 16))
        C.bevel(x - 8, y - 8, x + w + 8, y + 68, (40, 36, 48), (130, 124, 140), 2)
    caption(C, 512, 724, 'F1 in the game shows the keys', (190, 184, 170), 2)
    return C


def menu_button(w, h, label, down):
    C = Canvas(w, h)
    if down:
        C.vgradient(0, 0, w, h, (120, 84, 34), (60, 36, 12))
    else:
        C.vgradient(0, 0, w, h, (62, 60, 78), (28, 26, 38))
    C.bevel(0, 0, w, h, GOLD if down else (150, 144, 160), GOLD_DARK if down else (14, 12, 18), 2)
    C.frame(3, 3, w - 3, h - 3, (20, 14, 10) if down else (90, 86, 100))
    face = (255, 236, 150) if down else (210, 206, 220)
    tw = text_width(label, 4)
    C.block_text((w - tw) // 2, (h - 28) // 2, label, face, 4, depth=2)
    if down:
        for x in (5, w - 14):
            C.poly([(x, h // 2), (x + 4, h // 2 - 4), (x + 8, h // 2), (x + 4, h // 2 + 4)], GOLD)
    return C


def dashboard():
    C = Canvas(1024, 768)
    stone_bg(C, 0, 0, 1024, 768, 23, 2, dim=0.35)
    # bars
    panel(C, 8, 8, 242, 96, (8, 6, 12))
    for y, label, col in ((33, 'HP', (255, 90, 80)), (57, 'MANA', (140, 140, 255))):
        C.text(20, y, label, col)
        C.rect(54, y - 2, 199, y + 9, (60, 56, 66))
        C.rect(55, y - 1, 198, y + 8, (0, 0, 0))
    C.text(20, 78, 'Vexholm', (150, 130, 90))
    # message area
    frame_around(C, 250, 10, 746, 79)
    C.rect(250, 10, 996, 89, (232, 220, 184))
    # statistics column: black under the labels
    panel(C, 10, 108, 166, 584, (0, 0, 0))
    # mini-map
    C.text_centered(92, 610, 'MAP', GOLD, 2, (0, 0, 0))
    frame_around(C, 27, 639, 131, 83)
    C.rect(27, 639, 158, 722, (0, 0, 0))
    # play field
    frame_around(C, 172, 118, 800, 640, GOLD, 4)
    C.rect(172, 118, 972, 758, (0, 0, 0))
    for y in (200, 520):
        torch(C, 983, y, 1)
    return C


def small_button(label, state, icon=None):
    """Roll and Start: 160x48, looks Up, Over and Down."""
    w, h = 160, 48
    C = Canvas(w, h)
    top, bottom = {'up': ((70, 66, 86), (30, 28, 40)), 'over': ((100, 94, 120), (44, 40, 58)),
                   'down': ((110, 78, 30), (56, 34, 12))}[state]
    C.vgradient(0, 0, w, h, top, bottom)
    light, dark = ((150, 144, 160), (14, 12, 18)) if state != 'down' else ((14, 12, 18), GOLD)
    C.bevel(0, 0, w, h, light, dark, 2)
    off = 1 if state == 'down' else 0
    face = {'up': (210, 206, 220), 'over': (255, 246, 200), 'down': (255, 226, 140)}[state]
    tw = text_width(label, 3)
    x = (w - tw) // 2 + (12 if icon else 0)
    C.block_text(x + off, (h - 21) // 2 + off, label, face, 3, depth=2)
    if icon:
        stamp(C, icon, 10 + off, 8 + off, 1)
    if state == 'over':
        C.frame(2, 2, w - 2, h - 2, GOLD)
    return C


def die_icon():
    L = pa.layer()
    L.rect(4, 4, 26, 26, (240, 236, 226))
    for (x, y) in ((9, 9), (20, 9), (14, 14), (9, 20), (20, 20)):
        L.rect(x, y, x + 3, y + 3, (150, 20, 30))
    return pa.finish(L)


def arrow_icon():
    L = pa.layer()
    L.poly([(6, 10), (16, 10), (16, 4), (27, 15), (16, 26), (16, 20), (6, 20)], (90, 200, 90))
    return pa.finish(L)


# ---- game screens ------------------------------------------------------------

def leather_bg(C, x0, y0, x1, y1, seed, base=(70, 46, 32)):
    rng = Rng(seed)
    for y in range(y0, y1):
        for x in range(x0, x1):
            C.px[y * C.w + x] = shade(base, rng.range(-5, 5) / 100)
    pa.mottle(C, x0, y0, x1, y1, rng, 4, 6)
    for x in range(x0 + 6, x1 - 6, 4):
        C.set(x, y0 + 6, shade(base, 0.3))
        C.set(x, y1 - 7, shade(base, 0.3))
    for y in range(y0 + 6, y1 - 6, 4):
        C.set(x0 + 6, y, shade(base, 0.3))
        C.set(x1 - 7, y, shade(base, 0.3))


def inventory():
    C = Canvas(753, 635)
    leather_bg(C, 0, 0, 753, 635, 31)
    C.bevel(0, 0, 753, 635, (130, 96, 64), (30, 20, 14), 3)
    C.rect(24, 16, 433, 33, (0, 0, 0))                      # prompt line
    frame_around(C, 24, 40, 384, 480)                      # the pack list
    C.rect(24, 40, 408, 520, (0, 0, 0))
    frame_around(C, 432, 62, 300, 350)                     # worn items
    C.rect(432, 62, 732, 412, (0, 0, 0))
    title(C, 582, 18, 'EQUIPMENT', 3, GOLD, depth=2)
    C.rect(436, 458, 670, 484, (0, 0, 0))                  # load / capacity
    C.frame(434, 456, 672, 486, GOLD_DARK)
    panel(C, 22, 528, 682, 600, (0, 0, 0), GOLD, 3)        # the six ratings
    C.text(30, 612, 'Space: use the chosen item  -  Esc: close', (200, 180, 130))
    for k, name in enumerate(('Gold Coins', 'Red Potion', 'Scroll')):
        stamp(C, art_items.item_layer(name), 690, 430 + k * 56, 1)
    return C


SLOTS = [('A', 135, 28), ('B', 135, 90), ('C', 135, 140), ('D', 130, 264), ('E', 40, 40), ('F', 40, 82),
         ('G', 60, 157), ('H', 20, 302), ('I', 230, 80), ('J', 213, 156), ('K', 255, 156)]


def silhouette():
    """300x350: a standing figure with the eleven places of worn items."""
    C = Canvas(300, 350, (0, 0, 0))
    body = (30, 36, 56)
    edge = (70, 84, 120)
    L = pa.layer(300, 350)
    L.ellipse(151, 44, 20, 22, body)                        # head
    L.rect(141, 62, 162, 84, body)                          # neck
    L.poly([(104, 84), (198, 84), (214, 112), (224, 186), (200, 186), (190, 130), (186, 230), (116, 230),
            (112, 130), (102, 186), (78, 186), (88, 112)], body)
    L.poly([(116, 228), (150, 228), (146, 300), (124, 300)], body)   # legs
    L.poly([(152, 228), (186, 228), (178, 300), (156, 300)], body)
    L.rect(118, 296, 148, 306, body)
    L.rect(154, 296, 184, 306, body)
    pa.outline(L, edge, corners=True)
    stamp(C, L, 0, 0)
    slab = art_items.stone_slab()
    for key, x, y in SLOTS:
        C.rect(x - 3, y - 3, x + 35, y + 35, GOLD_DARK)
        C.bevel(x - 3, y - 3, x + 35, y + 35, GOLD, (60, 40, 14), 1)
        C.rect(x - 1, y - 1, x + 33, y + 33, (0, 0, 0))
        C.blit(slab, x, y)
        lx = x - 10 if x > 60 else x + 37
        if key == 'H':
            lx = x + 37
        C.text(lx, y + 12, key, GOLD)
    C.text_centered(150, 336, 'A-K: take off', (110, 110, 140))
    return C


def pointer():
    """32x32 mouse pointer over the figure: a gold arrow on the key colour."""
    L = pa.layer()
    L.poly([(1, 1), (1, 22), (6, 17), (10, 26), (14, 24), (10, 16), (17, 16)], GOLD)
    L.line(3, 5, 3, 17, (255, 240, 180))
    pa.finish(L, (20, 12, 4))
    return pa.keyed(L)


def spells():
    """850x490: an open spell book; the book list lies on the left page and
    the spell list on the right one."""
    C = Canvas(850, 490, (40, 24, 18))
    leather_bg(C, 0, 0, 850, 490, 41, (88, 30, 34))
    C.bevel(0, 0, 850, 490, (150, 70, 70), (30, 10, 12), 3)
    for (x0, x1) in ((40, 424), (426, 810)):
        rng = Rng(x0)
        for y in range(30, 460):
            for x in range(x0, x1):
                edge = min(x - x0, x1 - 1 - x, y - 30, 459 - y)
                f = rng.range(-3, 3) / 100 - (0.18 if edge < 6 else 0) - 0.12 * max(0, 1 - abs(x - 425) / 30)
                C.px[y * 850 + x] = shade(PARCHMENT, f)
    C.rect(424, 26, 426, 464, (60, 30, 20))
    for x in (44, 430):
        for y in range(34, 456, 3):
            C.set(x + 376 if x == 44 else x, y, (200, 186, 140))
    C.block_text(96, 60, 'Spell Books', (110, 40, 40), 3, depth=1, dark=(180, 160, 120))
    C.block_text(496, 46, 'Spells', (110, 40, 40), 3, depth=1, dark=(180, 160, 120))
    C.frame(93, 125, 356, 364, (160, 120, 80))
    C.frame(493, 85, 756, 388, (160, 120, 80))
    C.text(100, 384, 'Up/Down to choose', (90, 60, 40))
    C.text(100, 398, 'Left/Right: books or spells', (90, 60, 40))
    C.text(100, 412, 'Space to select  Esc to close', (90, 60, 40))
    stamp(C, art_misc.stardust(), 690, 392, 2)
    stamp(C, art_items.item_layer("Beginner's Magik"), 300, 40, 2)
    stamp(C, art_misc.spell_mark(1, 'dart'), 640, 28, 2)
    # ribbon marker in the margin
    C.poly([(790, 30), (800, 30), (800, 478), (795, 470), (790, 478)], (160, 30, 40))
    return C


def shop():
    """690x628: the shop counter; the list on the left, the shop's picture at
    the top right, and black fields under the captions."""
    C = Canvas(690, 628)
    art_terrain_boards = art_terrain.floor_boards(Rng(51))
    tile_fill(C, 0, 0, 690, 628, art_terrain_boards, 2, dim=0.45)
    C.bevel(0, 0, 690, 628, (150, 110, 70), (30, 18, 10), 3)
    frame_around(C, 24, 24, 383, 447)
    C.rect(24, 24, 407, 471, (0, 0, 0))
    frame_around(C, 432, 32, 223, 176)
    C.rect(432, 32, 655, 208, (0, 0, 0))
    C.rect(440, 232, 657, 265, (0, 0, 0))                    # shop name
    C.frame(437, 229, 660, 268, GOLD_DARK)
    C.rect(58, 484, 218, 525, (0, 0, 0))                     # Buy / Sell
    C.frame(56, 482, 220, 527, GOLD_DARK)
    panel(C, 10, 530, 616, 600, (0, 0, 0), GOLD, 3)          # answers
    # shelves with goods
    for k, y in enumerate((300, 380)):
        C.rect(430, y + 34, 680, y + 40, (110, 70, 36))
        C.rect(430, y + 40, 680, y + 42, (50, 30, 16))
        goods = (('Red Potion', 'Blue Potion', 'Scroll', 'Green Potion', 'Gold Ring', 'Ruby'),
                 ('Iron Helm', 'Dagger (Bodkin)', 'Bread', 'Apple', 'Pint of Ale', 'Wand'))[k]
        for j, name in enumerate(goods):
            stamp(C, art_items.item_layer(name), 436 + j * 40, y, 1)
    C.text(440, 470, 'B: buy   S: sell', (230, 210, 150))
    C.text(440, 484, 'Up/Down: choose', (230, 210, 150))
    C.text(440, 498, 'Space: confirm', (230, 210, 150))
    C.text(440, 512, 'Esc: leave the shop', (230, 210, 150))
    return C


def shop_scene(kind):
    """223x176 picture of one shop: its keeper behind the counter, its goods
    on the shelves, its sign above."""
    C = Canvas(223, 176)
    wall_tile = {'inn': art_terrain.floor_boards(Rng(61)), 'magic': art_terrain.bricks(Rng(62), (70, 60, 100)),
                 'alchemist': art_terrain.bricks(Rng(63), (90, 100, 80))}.get(
        kind, art_terrain.bricks(Rng(64), (110, 100, 96)))
    tile_fill(C, 0, 0, 223, 176, wall_tile, 2, dim=0.25)
    goods = {
        'armor': ['Iron Helm', 'Medium Metal Shield', 'Soft Leather Armor', 'Horned Casque', 'Gauntlets',
                  'Hard Leather Boots', 'Runed Aegis', 'Cloak'],
        'alchemist': ['Red Potion', 'Blue Potion', 'Green Potion', 'Scroll', 'Amber Potion', 'Violet Potion',
                      'Scroll', 'Murky Potion'],
        'magic': ["Beginner's Magik", 'Gold Ring', 'Wand', "Necromancer's Tome", 'Staff', 'Jade Ring',
                  'Ancient Ruby Amulet', 'Opal'],
        'genstore': ['Bread', 'Apple', 'Dwarven Shovel', 'Iron Spike', 'Meat', 'Dwarven Pick', 'Red Mushroom',
                     'Barrel'],
        'armory': ['Longsword', 'Mace', 'Spear', 'Sabre', 'War Hammer', 'Rapier', 'Flail', 'Battle Axe (European)'],
        'inn': ['Pint of Ale', 'Pint of Ale', 'Bread', 'Meat', 'Pint of Ale', 'Apple', 'Barrel', 'Tapped Barrel'],
    }[kind]
    for row in range(2):
        y = 14 + row * 42
        C.rect(4, y + 32, 219, y + 37, (120, 78, 40))
        C.rect(4, y + 37, 219, y + 39, (50, 30, 16))
        for j in range(4):
            name = goods[row * 4 + j]
            stamp(C, art_items.item_layer(name), 12 + j * 54 + (row * 20 if j == 3 else 0) - row * 4, y, 1)
    keeper = {'armor': 'Shopkeeper', 'alchemist': 'Alchemist', 'magic': 'Novice Mage', 'genstore': 'Servant',
              'armory': 'Battle-Scarred Veteran', 'inn': 'Happy, Singing Drunk'}[kind]
    stamp(C, art_creatures.creature_layer(keeper), 140, 72, 2)
    C.rect(0, 132, 223, 176, (120, 78, 40))
    C.rect(0, 132, 223, 136, (170, 120, 70))
    C.rect(0, 172, 223, 176, (60, 36, 18))
    for x in range(0, 223, 24):
        C.rect(x, 136, x + 1, 172, (90, 58, 30))
    sign = art_terrain.sign(Rng(65), {'armor': 'armor', 'alchemist': 'alchemy', 'magic': 'magic',
                                      'genstore': 'genstore', 'armory': 'armory', 'inn': 'inn'}[kind])
    C.blit(sign.crop(2, 4, 28, 26).scaled(2), 16, 96)
    name = {'armor': 'Armor Shoppe', 'alchemist': "Alchemist's", 'magic': 'Magik Shoppe',
            'genstore': 'General Store', 'armory': 'Armory', 'inn': 'Cock and Camel'}[kind]
    caption(C, 111 + 20, 150, name, (255, 236, 170), 1, (40, 20, 10))
    C.bevel(0, 0, 223, 176, (200, 170, 110), (40, 24, 12), 2)
    return C


def help_screen():
    """800x639: the help text box stays black; around it a dark frame with
    the wizard and a torch."""
    C = Canvas(800, 639)
    stone_bg(C, 0, 0, 800, 639, 71, 2, dim=0.55)
    frame_around(C, 48, 56, 593, 537, (60, 170, 60), 4)
    C.rect(48, 56, 641, 593, (0, 0, 0))
    C.rect(648, 512, 780, 592, (0, 0, 0))
    C.frame(645, 509, 783, 595, (40, 120, 40))
    stamp(C, art_creatures.player_wizard('down', 1), 664, 120, 3)
    torch(C, 680, 300, 2)
    C.text(660, 230, 'Good luck,', (120, 220, 120))
    C.text(660, 242, 'adventurer!', (120, 220, 120))
    C.text(48, 612, 'Esc closes this page.', (100, 180, 100))
    return C


def help_title():
    C = Canvas(393, 41)
    C.vgradient(0, 0, 393, 41, (30, 60, 30), (8, 20, 8))
    C.bevel(0, 0, 393, 41, (120, 220, 120), (10, 40, 10), 2)
    title(C, 196, 10, 'VEXHOLM  HELP', 3, (150, 240, 150), depth=2)
    return C


def keypad_picture():
    """145x121: the numeric keypad and the way each key moves."""
    C = Canvas(145, 121, (0, 0, 0))
    kw, kh = 45, 37
    arrows = {'7': (-1, -1), '8': (0, -1), '9': (1, -1), '4': (-1, 0), '5': (0, 0), '6': (1, 0),
              '1': (-1, 1), '2': (0, 1), '3': (1, 1)}
    for r, row in enumerate(('789', '456', '123')):
        for c, ch in enumerate(row):
            x0, y0 = 2 + c * (kw + 2), 2 + r * (kh + 3)
            C.rect(x0, y0, x0 + kw, y0 + kh, (30, 60, 30))
            C.bevel(x0, y0, x0 + kw, y0 + kh, (90, 180, 90), (10, 30, 10), 2)
            C.text(x0 + 5, y0 + 5, ch, (200, 255, 200))
            dx, dy = arrows[ch]
            cx, cy = x0 + kw // 2 + 4, y0 + kh // 2 + 2
            if dx == 0 and dy == 0:
                C.ellipse(cx, cy, 4, 4, (255, 240, 120))
            else:
                ex, ey = cx + dx * 11, cy + dy * 9
                C.line(cx - dx * 6, cy - dy * 5, ex, ey, (255, 240, 120), 2)
                ang = math.atan2(dy, dx)
                for s in (-1, 1):
                    a = ang + math.pi + s * 0.6
                    C.line(ex, ey, ex + 6 * math.cos(a), ey + 6 * math.sin(a), (255, 240, 120), 2)
    return C


KEY_ACTIONS = {
    'A': 'Aim', 'B': 'Buy', 'C': 'Close', 'D': 'Drop', 'E': 'Eat', 'G': 'Get', 'I': 'Pack', 'J': 'Jam',
    'K': 'Keys', 'L': 'Learn', 'M': 'Cast', 'O': 'Open', 'P': 'Peer', 'Q': 'Quaff', 'R': 'Read', 'S': 'Seek',
    'T': 'Take', 'U': 'Up', 'W': 'Wear', 'X': 'Swap', 'Esc': 'Quit', 'F1': 'Help', 'F2': 'About',
    'F5': 'Save', 'F8': 'Load', 'F11': 'Wait', 'F12': 'Wait', '`': 'Run', '1': 'Run', 'Space': 'Select',
    'Shift': 'T/D', 'Ctrl': 'Wait',
}
MOVE_KEYS = {'Up', 'Down', 'Left', 'Right', 'N7', 'N8', 'N9', 'N4', 'N5', 'N6', 'N1', 'N2', 'N3'}


def keyboard_picture():
    """772x385: a US keyboard, the game's keys lit: green to move, gold for
    commands, blue for the screens and the system keys."""
    C = Canvas(772, 385, (22, 20, 28))
    C.bevel(0, 0, 772, 385, (70, 66, 84), (8, 6, 10), 3)
    u = 35  # one key unit in pixels

    def key(x, y, w, label, cap=None, move=False):
        x0, y0 = int(12 + x * u), int(34 + y * u)
        x1, y1 = x0 + int(w * u) - 3, y0 + u - 3
        act = KEY_ACTIONS.get(cap or label)
        if move:
            face = (50, 130, 60)
        elif act and (cap or label) in ('Esc', 'F1', 'F2', 'F5', 'F8', 'F11', 'F12', 'Space', 'Shift', 'Ctrl'):
            face = (50, 80, 150)
        elif act:
            face = (150, 110, 40)
        else:
            face = (70, 68, 80)
        C.rect(x0, y0, x1, y1, face)
        C.bevel(x0, y0, x1, y1, shade(face, 0.4), shade(face, -0.5), 2)
        C.text(x0 + 4, y0 + 4, label, (245, 240, 230) if (act or move) else (170, 166, 180))
        sub = 'Move' if move and label != '5' else ('Wait' if move else act)
        if label in ('Up', 'Down', 'Left', 'Right'):
            sub = None
        if sub:
            C.text(x0 + 2, y1 - 11, sub[:max(1, (x1 - x0 - 1) // 6)], (255, 255, 255))
    # function row
    key(0, 0, 1, 'Esc')
    for i in range(12):
        key(2 + i + (i // 4) * 0.5, 0, 1, 'F%d' % (i + 1))
    # number row
    row = ['`', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=']
    for i, k in enumerate(row):
        key(i, 1.2, 1, k)
    key(13, 1.2, 2, 'Back')
    key(0, 2.2, 1.5, 'Tab')
    for i, k in enumerate('QWERTYUIOP'):
        key(1.5 + i, 2.2, 1, k)
    key(11.5, 2.2, 1, '[')
    key(12.5, 2.2, 1, ']')
    key(13.5, 2.2, 1.5, '\\')
    key(0, 3.2, 1.75, 'Caps')
    for i, k in enumerate('ASDFGHJKL'):
        key(1.75 + i, 3.2, 1, k)
    key(10.75, 3.2, 1, ';')
    key(11.75, 3.2, 1, "'")
    key(12.75, 3.2, 2.25, 'Enter')
    key(0, 4.2, 2.25, 'Shift')
    for i, k in enumerate('ZXCVBNM'):
        key(2.25 + i, 4.2, 1, k)
    key(9.25, 4.2, 1, ',')
    key(10.25, 4.2, 1, '.')
    key(11.25, 4.2, 1, '/')
    key(12.25, 4.2, 2.75, 'Shift')
    key(0, 5.2, 1.5, 'Ctrl')
    key(1.5, 5.2, 1.25, 'Alt')
    key(2.75, 5.2, 8.5, 'Space')
    key(11.25, 5.2, 1.25, 'Alt')
    key(12.5, 5.2, 1.5, 'Ctrl')
    # arrows
    key(15.3, 4.2, 1, 'Up', move=True)
    key(14.3, 5.2, 1, 'Left', move=True)
    key(15.3, 5.2, 1, 'Down', move=True)
    key(16.3, 5.2, 1, 'Right', move=True)
    # numeric keypad
    for r, row in enumerate(('789', '456', '123')):
        for c, ch in enumerate(row):
            key(17.6 + c, 1.2 + r, 1, ch, cap='N' + ch, move=True)
    key(17.6, 4.2, 2, '0')
    key(19.6, 4.2, 1, '.')
    C.text(12, 12, 'VEXHOLM - KEYBOARD LAYOUT (US)', GOLD)
    # legend
    ly = 258
    for k, (col, text) in enumerate((((50, 130, 60), 'Move (numbers: diagonals too, 5 waits)'),
                                     ((150, 110, 40), 'Commands'),
                                     ((50, 80, 150), 'Screens and system keys'))):
        x = 12 + k * 250
        C.rect(x, ly, x + 14, ly + 10, col)
        C.text(x + 20, ly + 2, text[:38], (220, 216, 200))
    notes = ['Shift+T: tunnel    Shift+D: disarm a trap    ` or 1, then a direction: run',
             'In the pack: Up/Down choose, Space uses it. Take off: T then the slot letter A-K.',
             'F11, F12 or Ctrl: pass a turn.   Esc: close a screen, or quit.']
    for k, line in enumerate(notes):
        C.text(12, 282 + k * 14, line, (200, 196, 180))
    for k, name in enumerate(('WizardRight2', 'WizardRight4', 'WizardRight6')):
        stamp(C, art_creatures.player_wizard('right', 2 + 2 * k), 640 + k * 40, 326, 1)
    return C


def about_picture():
    C = Canvas(273, 57)
    C.vgradient(0, 0, 273, 57, (40, 30, 60), (12, 8, 20))
    C.bevel(0, 0, 273, 57, (150, 130, 190), (6, 4, 10), 2)
    title(C, 136, 12, 'VEXHOLM', 4, GOLD, depth=2)
    stamp(C, art_creatures.player_wizard('down', 1), 6, 14, 1)
    stamp(C, art_creatures.creature_layer('Troll'), 236, 14, 1)
    return C


def staircases():
    """1024x768; what shows is the top-left 800x640: a torch-lit stair
    running away into the dark, seen in perspective."""
    C = Canvas(1024, 768, (0, 0, 0))
    vx, vy = 400.0, 170.0
    half, floor_y, ceil_y = 380.0, 640.0, -120.0
    brick = art_terrain.bricks(Rng(81), base=(88, 84, 100))
    step = art_terrain.slab_floor(Rng(82))
    torches = ((2.2, -1), (2.2, 1), (5.0, -1), (5.0, 1))
    for y in range(768):
        for x in range(1024):
            dx, dy = x + 0.5 - vx, y + 0.5 - vy
            z_side = half / abs(dx) if dx else 1e9
            if dy > 0:
                z_flat = (floor_y - vy) / dy
            elif dy < 0:
                z_flat = (vy - ceil_y) / -dy
            else:
                z_flat = 1e9
            z = min(z_side, z_flat)
            if z > 14:
                continue
            if z_side < z_flat:  # a side wall
                u = int(z * 40) % 32
                v = int((vy + dy * z) / 6) % 32
                c = brick.get(u, v)
            elif dy > 0:  # the steps
                wx = dx * z
                s_ = z * 3.0
                edge = s_ - int(s_)
                c = step.get(int(wx / 8) % 32, int(s_ * 8) % 32)
                if edge < 0.1:
                    c = shade(c, 0.4)
                elif edge > 0.62:
                    c = shade(c, -0.55 - 0.2 * (edge - 0.62) / 0.38)
            else:  # the vault
                c = shade(brick.get(int(dx * z / 8) % 32, int(z * 40) % 32), -0.3)
            light = min(0.85, 0.95 / (z ** 0.9))
            for (tz, side) in torches:
                d = math.hypot(z - tz, (dx * z / half) - side * 0.95, ((vy + dy * z) - 380) / 300.0)
                light += 0.55 * max(0.0, 1 - d / 1.3)
            c = mix((0, 0, 0), c, min(1.0, light))
            if light > 0.6:
                c = mix(c, (255, 170, 80), min(0.35, (light - 0.6) * 0.5))
            C.px[y * 1024 + x] = c
    for (tz, side) in torches:
        x = int(vx + side * half * 0.97 / tz)
        y = int(vy + (380 - vy) / tz)
        scale = max(1, int(round(4 / tz)))
        torch(C, x - 16 * scale, y - 10 * scale, scale)
    return C


def write(folder, name, canvas, size):
    assert (canvas.w, canvas.h) == size, (name, canvas.w, canvas.h, size)
    save_bmp(os.path.join(folder, name), canvas)


def main():
    ui = os.path.join(MEDIA, 'ui')
    os.makedirs(ui, exist_ok=True)
    write(ui, 'splash.bmp', splash(), (802, 602))
    write(ui, 'startmenu.bmp', start_menu(), (1024, 768))
    for name, w, label in (('newgame', 241, 'NEW GAME'), ('loadgame', 281, 'LOAD GAME'), ('exit', 290, 'EXIT')):
        write(ui, name + '_up.bmp', menu_button(w, 60, label, False), (w, 60))
        write(ui, name + '_down.bmp', menu_button(w, 60, label, True), (w, 60))
    write(ui, 'dashboard.bmp', dashboard(), (1024, 768))
    for state in ('up', 'over', 'down'):
        write(ui, 'roll_%s.bmp' % state, small_button('ROLL', state, die_icon()), (160, 48))
        write(ui, 'start_%s.bmp' % state, small_button('START', state, arrow_icon()), (160, 48))
    write(ui, 'inventory.bmp', inventory(), (753, 635))
    write(ui, 'silhouette.bmp', silhouette(), (300, 350))
    write(ui, 'silhouette_pointer.bmp', pointer(), (32, 32))
    write(ui, 'spells.bmp', spells(), (850, 490))
    write(ui, 'shop.bmp', shop(), (690, 628))
    for kind in ('armor', 'alchemist', 'magic', 'genstore', 'armory', 'inn'):
        write(ui, 'shop_%s.bmp' % kind, shop_scene(kind), (223, 176))
    write(ui, 'help.bmp', help_screen(), (800, 639))
    write(ui, 'help_title.bmp', help_title(), (393, 41))
    write(ui, 'help_keypad.bmp', keypad_picture(), (145, 121))
    write(ui, 'keyboard.bmp', keyboard_picture(), (772, 385))
    write(ui, 'about.bmp', about_picture(), (273, 57))
    write(MEDIA, 'staircases.bmp', staircases(), (1024, 768))


if __name__ == '__main__':
    main()
