#!/usr/bin/env python3
"""Draws the sprite sheet "essentials.bmp" from media/tiles.csv (tile
number, name, x, y, w, h, group): plain lettered placeholders until the real
art replaces them. Pure blue (0,0,255) is the transparent key."""
import csv
import hashlib
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from bmp import Canvas, save_bmp  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'media')
KEY = (0, 0, 255)


def colour_of(name):
    h = hashlib.md5(name.encode()).digest()
    c = (64 + h[0] % 192, 64 + h[1] % 192, h[2] % 160)
    return c


def main():
    path = os.path.join(ROOT, 'tiles.csv')
    rows = []
    if os.path.exists(path):
        with open(path, newline='') as f:
            rows = [r for r in csv.DictReader(f)]
    height = 32
    for r in rows:
        height = max(height, int(r['y']) + int(r['h']))
    height = (height + 31) // 32 * 32
    sheet = Canvas(1024, height, KEY)
    for r in rows:
        x, y, w, h = int(r['x']), int(r['y']), int(r['w']), int(r['h'])
        name, group = r['name'], r['group']
        c = colour_of(name)
        if group in ('terrain', 'picture'):
            sheet.rect(x, y, x + w, y + h, tuple(v // 2 for v in c))
            sheet.frame(x, y, x + w, y + h, c, 1)
        elif w >= 32:
            sheet.rect(x + 4, y + 4, x + w - 4, y + h - 4, c)
            sheet.frame(x + 3, y + 3, x + w - 3, y + h - 3, (0, 0, 0), 1)
        else:
            sheet.rect(x + 1, y + 1, x + w - 1, y + h - 1, (240, 240, 240))
        if w >= 32:
            label = ''.join(ch for ch in name if ch.isalnum())[:2].upper() or '?'
            sheet.text_centered(x + w // 2, y + (h - 14) // 2, label, (255, 255, 255), 2, shadow=(0, 0, 0))
    save_bmp(os.path.join(ROOT, 'essentials.bmp'), sheet)


if __name__ == '__main__':
    main()
