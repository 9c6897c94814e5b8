#!/usr/bin/env python3
"""Draws the sprite sheet "essentials.bmp" from media/tiles.csv.

tiles.csv has the columns tile, name, x, y, w, h, group and an optional
look. Each row's picture is chosen by its group and drawn from its name:

  terrain  opaque map square (walls, floors, doors, stairs, rock, water ...)
  feature  keyed overlay: pillars, altars, graves, statue head, tomb debris
  player   the walk frames "Wizard<Dir><n>" and other named pictures
  effect   keyed effect (bursts, clouds, bolts, detection marks, rubble)
  digit    8x10 damage glyph ("Zero".."Nine", "Minus", "Plus")
  picture  "Victory", 64x64, opaque
  monster  creature, sorted into a body plan by the words of its name
  item     object, by its name and its Type in "Liste.xml"
  spell    a rune mark (spell entries are never drawn by the game)

The optional `look` is a short description. For monsters its first word
names the body plan ("humanoid", "dragon", "blob", "skeleton" ...) and its
colour, garment and weapon words dress the figure; for items it gives
colours (and the shape when the name says nothing); map squares and effects
go by their exact names and use the look only for names they do not know.
A look "=Other" draws the row as the tile named Other. Rows that share a
position (aliases) are drawn once, by the first of them. Pure blue (0,0,255) is the transparent key and
appears nowhere else.

    python3 tools/make_sprites.py [sheet.bmp]
"""
import csv
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp import Canvas, KEY, Rng, name_seed, not_key, save_bmp  # noqa: E402
import pixelart as pa  # noqa: E402
import art_creatures  # noqa: E402
import art_items  # noqa: E402
import art_misc  # noqa: E402
import art_terrain  # noqa: E402

MEDIA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'media'))
ITEM_SECTIONS = ('Weapons', 'Armor', 'Objects', 'Potions')
WALK = re.compile(r'^Wizard(Right|Left|Up|Down)([1-8])$')


def read_rows(path):
    with open(path, newline='') as f:
        return [r for r in csv.DictReader(f)]


def item_types(path):
    """Name -> Type of every item entry of "Liste.xml" (empty if unreadable)."""
    types = {}
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError):
        return types
    for section in root:
        if section.tag in ITEM_SECTIONS:
            for entry in section:
                if 'Name' in entry.attrib:
                    types.setdefault(entry.attrib['Name'], entry.attrib.get('Type', ''))
    return types


def picture(row, types):
    """(canvas, keyed) for one row of tiles.csv."""
    name, group = row['name'], (row.get('group') or '').strip().lower()
    look = (row.get('look') or '').strip()
    key = ''.join(ch for ch in name.lower() if ch.isalnum())
    rng = Rng(name_seed(name))
    if group == 'terrain':
        return art_terrain.terrain_for(name, rng, look), False
    if name in art_misc.DIGIT_CHARS:
        return art_misc.digit(name), True
    if group == 'picture' or name == 'Victory':
        return art_misc.victory(), False
    m = WALK.match(name)
    if m:
        return pa.keyed(art_creatures.player_wizard(m.group(1).lower(), int(m.group(2)))), True
    if name == 'Wizard':
        return pa.keyed(art_creatures.player_wizard('down', 1)), True
    if group == 'spell':
        digits = ''.join(ch for ch in name if ch.isdigit())
        return pa.keyed(art_misc.spell_mark(int(digits) if digits else name_seed(name) % 16, look)), True
    if group == 'monster':
        return pa.keyed(art_creatures.creature_layer(name, look)), True
    if group == 'item':
        return pa.keyed(art_items.item_layer(name, types.get(name, ''), look)), True
    layer = art_misc.effect_layer(name) or art_misc.feature_layer(name)
    if layer is None and key.startswith('happy'):
        layer = art_creatures.creature_layer('Happy, Singing Drunk')
    if layer is None:
        guess = art_items.item_layer(name, types.get(name, ''), look)
        if not _is_question(guess):
            layer = guess
    if layer is None:
        layer = art_creatures.creature_layer(name, look)
    return pa.keyed(layer), True


_QUESTION = None


def _is_question(layer):
    global _QUESTION
    if _QUESTION is None:
        _QUESTION = art_items.question().px
    return layer.px == _QUESTION


def resolve_aliases(rows):
    """A look of "=Other" draws the row like the tile named Other."""
    by_name = {r['name']: r for r in rows}
    out = []
    for r in rows:
        look = (r.get('look') or '').strip()
        if look.startswith('=') and look[1:] in by_name:
            target = dict(by_name[look[1:]])
            target.update(x=r['x'], y=r['y'], w=r['w'], h=r['h'])
            r = target
        out.append(r)
    return out


def build(rows, types):
    height = 32
    for r in rows:
        height = max(height, int(r['y']) + int(r['h']))
    height = (height + 31) // 32 * 32
    sheet = Canvas(1024, height, KEY)
    done = set()
    for r in rows:
        x, y, w, h = int(r['x']), int(r['y']), int(r['w']), int(r['h'])
        if (x, y) in done:
            continue
        done.add((x, y))
        pic, keyed = picture(r, types)
        for yy in range(h):
            for xx in range(w):
                c = pic.get(xx, yy) if xx < pic.w and yy < pic.h else KEY
                if not keyed:
                    c = not_key(c)
                sheet.set(x + xx, y + yy, c)
    return sheet


def main():
    rows = resolve_aliases(read_rows(os.path.join(MEDIA, 'tiles.csv')))
    types = item_types(os.path.join(MEDIA, 'Liste.xml'))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(MEDIA, 'essentials.bmp')
    save_bmp(out, build(rows, types))


if __name__ == '__main__':
    main()
