#!/usr/bin/env python3
"""Draws the item icons: media/ui/icons.bmp, a sheet of 32x32 icons, 16 to
a row, and media/ui/icons.txt, one "key<TAB>index" line per key (icon i
sits at x = (i % 16) * 32, y = (i // 16) * 32; several keys may share an
icon).

Keys are item base names: every item kind of "Liste.xml" by its exact Name,
plus the fixed keys the screens ask for ("What?", "StoneSlab", "Magic
Missile", the ale's "Pint" and "Ale", the book kinds sold or found under
their own names, the open chest). Each icon is the item's picture (the same
drawing as its map sprite, with the look of media/tiles.csv) laid on the
stone slab that also marks an empty equipment place, so icons look right
both in the lists and on the figure of worn items.

    python3 tools/make_icons.py
"""
import csv
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp import Canvas, save_bmp  # noqa: E402
import pixelart as pa  # noqa: E402
import art_items  # noqa: E402
import art_misc  # noqa: E402

MEDIA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'media'))
PER_ROW = 16
ITEM_SECTIONS = ('Weapons', 'Armor', 'Objects', 'Potions')
# Keys every build must have, whatever the item list holds.
FIXED = ["What?", "StoneSlab", "Dagger (Bodkin)", "Beginner's Magik", "Magic Missile", "Necromancer's Tome",
         "Advanced Sorcery", "Vadivi's Guide to Power", "Scroll", "Gold Coins", "Iron Spike", "Pint of Ale",
         "Small Iron Chest", "Open Small Iron Chest", "Rubble"]
# Keys that show another key's picture.
SAME_AS = {"Pint": "Pint of Ale", "Ale": "Pint of Ale"}


def read_items(path):
    """(Name, Type) of every item entry, in file order."""
    out = []
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError):
        return out
    for section in root:
        if section.tag in ITEM_SECTIONS:
            for entry in section:
                if 'Name' in entry.attrib:
                    out.append((entry.attrib['Name'], entry.attrib.get('Type', '')))
    return out


def read_looks(path):
    looks = {}
    try:
        with open(path, newline='') as f:
            for r in csv.DictReader(f):
                look = (r.get('look') or '').strip()
                if look and not look.startswith('='):
                    looks.setdefault(r['name'], look)
    except OSError:
        pass
    return looks


def magic_missile_icon():
    L = pa.layer()
    L.line(6, 26, 22, 10, (150, 80, 240), 4)
    L.line(6, 26, 22, 10, (230, 170, 255), 2)
    pa.finish(L, (50, 20, 90), bevel=False)
    art_misc.sparkle(L, 23, 9, 5, (255, 255, 255))
    return L


def icon(key, typ, look):
    slab = art_items.stone_slab()
    if key == 'StoneSlab':
        return slab
    if key == 'Magic Missile':
        layer = magic_missile_icon()
    elif key == 'Rubble':
        layer = art_items.rubble()
    else:
        layer = art_items.item_layer(key, typ, look)
    pa.to_canvas(layer, slab, 0, 0)
    return slab


def build(items, looks):
    keys = []
    types = {}
    for name, typ in items:
        types.setdefault(name, typ)
    for k in FIXED + [name for name, _ in items]:
        if k not in keys:
            keys.append(k)
    pictures, index = [], {}
    for k in keys:
        index[k] = len(pictures)
        pictures.append(icon(k, types.get(k, ''), looks.get(k, '')))
    for k, other in SAME_AS.items():
        if k not in index:
            index[k] = index[other]
    rows = (len(pictures) + PER_ROW - 1) // PER_ROW
    sheet = Canvas(PER_ROW * 32, rows * 32, (0, 0, 0))
    for i, pic in enumerate(pictures):
        sheet.blit(pic, (i % PER_ROW) * 32, (i // PER_ROW) * 32)
    order = keys + [k for k in SAME_AS if k not in keys]
    return sheet, [(k, index[k]) for k in order]


def main():
    items = read_items(os.path.join(MEDIA, 'Liste.xml'))
    looks = read_looks(os.path.join(MEDIA, 'tiles.csv'))
    sheet, manifest = build(items, looks)
    ui = os.path.join(MEDIA, 'ui')
    os.makedirs(ui, exist_ok=True)
    save_bmp(os.path.join(ui, 'icons.bmp'), sheet)
    with open(os.path.join(ui, 'icons.txt'), 'w', newline='\n') as f:
        for k, i in manifest:
            f.write('%s\t%d\n' % (k, i))


if __name__ == '__main__':
    main()
