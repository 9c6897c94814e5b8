#!/usr/bin/env python3
"""Draws the pictures of the start-up screens into media/ui and the
staircase picture into media: the splash, the start menu with its three
button pairs, and the status-panel background. Deterministic."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from bmp import Canvas, save_bmp  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'media')
GOLD = (232, 196, 92)
DARK = (18, 16, 28)


def stone_texture(c, x0, y0, x1, y1, seed, base=(60, 58, 70)):
    rnd = random.Random(seed)
    for y in range(y0, y1):
        for x in range(x0, x1):
            v = rnd.randint(-10, 10)
            c.set(x, y, tuple(max(0, min(255, base[i] + v)) for i in range(3)))
    # mortar lines of a brick wall
    for y in range(y0, y1, 24):
        c.rect(x0, y, x1, y + 2, (30, 28, 36))
        off = 0 if (y // 24) % 2 == 0 else 32
        for x in range(x0 + off, x1, 64):
            c.rect(x, y, x + 2, min(y1, y + 24), (30, 28, 36))


def splash():
    c = Canvas(802, 602)
    c.vgradient(0, 0, 802, 602, (10, 10, 40), (60, 20, 20))
    rnd = random.Random(7)
    for _ in range(300):
        c.set(rnd.randrange(802), rnd.randrange(380), (220, 220, 255))
    # a mountain hall
    for x in range(802):
        h = 420 - int(90 * abs(((x % 260) - 130) / 130.0))
        c.rect(x, h, x + 1, 602, (24, 20, 30))
    c.rect(341, 470, 461, 602, (8, 6, 10))
    c.frame(336, 465, 466, 602, GOLD, 4)
    c.text_centered(401, 120, "VEXHOLM", GOLD, 12, shadow=(0, 0, 0))
    c.text_centered(401, 240, "THE DEPTHS BELOW THE VILLAGE", (200, 200, 220), 3)
    return c


def start_menu():
    c = Canvas(1024, 768)
    stone_texture(c, 0, 0, 1024, 768, 11)
    c.rect(300, 60, 724, 330, DARK)
    c.frame(300, 60, 724, 330, GOLD, 4)
    c.text_centered(512, 130, "VEXHOLM", GOLD, 9, shadow=(0, 0, 0))
    c.text_centered(512, 250, "A DUNGEON CRAWL", (200, 200, 220), 3)
    return c


def button(w, h, label, down):
    c = Canvas(w, h)
    top, bottom = ((90, 60, 20), (40, 24, 8)) if down else ((40, 40, 56), (16, 16, 24))
    c.vgradient(0, 0, w, h, top, bottom)
    c.frame(0, 0, w, h, GOLD if down else (120, 110, 90), 3)
    c.text_centered(w // 2, (h - 28) // 2, label, (255, 240, 180) if down else (200, 200, 210), 4)
    return c


def dashboard():
    c = Canvas(1024, 768, (8, 8, 12))
    stone_texture(c, 0, 0, 1024, 768, 23, base=(40, 38, 48))
    c.rect(10, 100, 166, 590, (0, 0, 0))
    c.frame(10, 100, 166, 590, (110, 100, 80), 2)
    c.rect(20, 20, 210, 80, (0, 0, 0))
    c.frame(20, 20, 210, 80, (110, 100, 80), 2)
    c.text(26, 32, "HP", (255, 80, 80), 2)
    c.text(26, 56, "MP", (128, 128, 255), 2)
    c.rect(20, 630, 166, 730, (0, 0, 0))
    c.frame(20, 630, 166, 730, (110, 100, 80), 2)
    c.frame(168, 114, 976, 762, GOLD, 3)
    c.frame(246, 6, 1000, 93, GOLD, 3)
    return c


def staircases():
    c = Canvas(1024, 768, (0, 0, 0))
    c.vgradient(0, 0, 800, 640, (30, 26, 40), (4, 4, 8))
    for i in range(10):
        x0 = 160 + i * 24
        y0 = 120 + i * 44
        c.rect(x0, y0, 800 - x0, y0 + 30, (90 - i * 6, 84 - i * 6, 100 - i * 6))
        c.rect(x0, y0 + 30, 800 - x0, y0 + 36, (20, 18, 26))
    c.text_centered(400, 40, "DESCENDING", GOLD, 5)
    return c


def main():
    ui = os.path.join(ROOT, 'ui')
    os.makedirs(ui, exist_ok=True)
    save_bmp(os.path.join(ui, 'splash.bmp'), splash())
    save_bmp(os.path.join(ui, 'startmenu.bmp'), start_menu())
    for name, w, label in (('newgame', 241, 'NEW GAME'), ('loadgame', 281, 'LOAD GAME'), ('exit', 290, 'EXIT')):
        save_bmp(os.path.join(ui, name + '_up.bmp'), button(w, 60, label, False))
        save_bmp(os.path.join(ui, name + '_down.bmp'), button(w, 60, label, True))
    save_bmp(os.path.join(ui, 'dashboard.bmp'), dashboard())
    save_bmp(os.path.join(ROOT, 'staircases.bmp'), staircases())


if __name__ == '__main__':
    main()
