#!/usr/bin/env python3
"""Writes the game data "media/Liste.xml" and its sprite manifest
"media/tiles.csv" from the tables in tools/content/:

  tiles.csv     map tiles, features, player frames, effects, digits, pictures
  monsters.csv  the 187 monster kinds, in row order
  items.csv     the item entries, in file order (the first 109 are the kinds)
  spells.csv    the 16 spells

tools/content/README.md explains every column. Entry order is tile order, and
tile numbers are persisted (saved games, the village map's offsets from
"Wall"): once saves exist, append new entries at the end only.

The sprite manifest lists tile, name, x, y, w, h, group and a drawing hint
("look") for make_sprites.py. A look of "=Name" means the tile shares the
picture of the tile Name. Standard library only; the output is the same on
every run.
"""
import csv
import io
import os
import re
import sys
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, 'content')
MEDIA = os.path.join(HERE, '..', 'media')
SHEET = 'essentials.bmp'
SHEET_CELLS = 32  # 32x32 cells per row of the 1024-wide sheet

MONSTER_FIELDS = ['Level', 'HPRoll', 'HPSides', 'DamRoll', 'DamSides', 'Dam2Roll', 'Dam2Sides', 'Dam3Roll',
                  'Dam3Sides', 'AC', 'Sleep', 'DetectRadius', 'ExpForKill', 'AttackTypes', 'AttackDesc', 'Weapon',
                  'Spells', 'MoveType', 'Speed', 'Carries', 'MaxGoldObj', 'Multiply', 'Invisible', 'ThroughDoor',
                  'ThroughWall', 'ThroughCreat', 'PicksUp', 'Digs', 'Def', 'Intel']
# Words of the monster "flags" column and the attribute each sets to "Yes".
FLAG_WORDS = {'multiply': 'Multiply', 'invisible': 'Invisible', 'door': 'ThroughDoor', 'wall': 'ThroughWall',
              'creat': 'ThroughCreat', 'picks': 'PicksUp', 'digs': 'Digs'}
ITEM_SECTIONS = ('Weapons', 'Armor', 'Objects', 'Potions')
TILE_SECTIONS = ('Terrain', 'Features', 'Player', 'Effects')
# Entries whose tile name is the Name attribute rather than the element name.
NAMED_BY_ATTRIBUTE = ('Player', 'Monsters') + ITEM_SECTIONS
SIZES = {'digit': (8, 10), 'picture': (64, 64)}
ITEM_KINDS = 109


class ContentError(Exception):
    pass


def read_table(name, columns):
    path = os.path.join(CONTENT, name)
    with open(path, newline='', encoding='ascii') as f:
        rows = list(csv.DictReader(f))
    if not rows or list(rows[0].keys()) != columns:
        raise ContentError('%s: the columns must be %s' % (name, ','.join(columns)))
    return rows


def dice(text, where):
    m = re.fullmatch(r'(\d+)d(\d+)', text)
    if not m:
        raise ContentError('%s: dice "%s" is not NdM' % (where, text))
    return int(m.group(1)), int(m.group(2))


def integer(text, where, lo=-32768, hi=32767):
    if not re.fullmatch(r'-?\d+', text):
        raise ContentError('%s: "%s" is not a whole number' % (where, text))
    v = int(text)
    if not lo <= v <= hi:
        raise ContentError('%s: %d is outside %d..%d' % (where, v, lo, hi))
    return v


def yes_no(text, where):
    if text not in ('Yes', 'No'):
        raise ContentError('%s: Passable must be "Yes" or "No", not "%s"' % (where, text))
    return text


class Entry:
    def __init__(self, section, element, tile_name, passable, attrs, group, look, size=(32, 32)):
        self.section = section
        self.element = element
        self.tile_name = tile_name
        self.passable = passable
        self.attrs = attrs  # [(attribute, value)] after the common four; Name is written first
        self.group = group
        self.look = look
        self.size = size
        self.x = self.y = None


def tile_entries():
    rows = read_table('tiles.csv', ['section', 'name', 'passable', 'type', 'group', 'look'])
    out = []
    for i, r in enumerate(rows, 2):
        where = 'tiles.csv line %d' % i
        section, name = r['section'], r['name']
        if section not in TILE_SECTIONS:
            raise ContentError('%s: unknown section "%s"' % (where, section))
        if r['group'] not in ('terrain', 'feature', 'player', 'effect', 'digit', 'picture'):
            raise ContentError('%s: unknown group "%s"' % (where, r['group']))
        passable = yes_no(r['passable'], where)
        if section == 'Player':
            out.append(Entry(section, 'Tile', name, passable, [('Name', name)], r['group'], r['look']))
            continue
        if not re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*', name):
            raise ContentError('%s: "%s" cannot be an element name' % (where, name))
        attrs = [('Type', r['type'] or 'Tile')] if section == 'Terrain' else []
        out.append(Entry(section, name, name, passable, attrs, r['group'], r['look'],
                         SIZES.get(r['group'], (32, 32))))
    return out


def monster_entries():
    cols = ['name', 'level', 'hp', 'attacks', 'verbs', 'dice', 'ac', 'sleep', 'detect', 'exp', 'weapon', 'spells',
            'move', 'speed', 'carries', 'drops', 'flags', 'def', 'intel', 'look']
    out = []
    for i, r in enumerate(read_table('monsters.csv', cols), 2):
        where = 'monsters.csv line %d (%s)' % (i, r['name'])
        hp = dice(r['hp'], where)
        pairs = [dice(d, where) for d in r['dice'].split()]
        if len(pairs) != 3:
            raise ContentError('%s: "dice" needs three pairs' % where)
        flags = r['flags'].split()
        for f in flags:
            if f not in FLAG_WORDS:
                raise ContentError('%s: unknown flag "%s"' % (where, f))
        v = {'Level': integer(r['level'], where), 'HPRoll': hp[0], 'HPSides': hp[1],
             'DamRoll': pairs[0][0], 'DamSides': pairs[0][1], 'Dam2Roll': pairs[1][0], 'Dam2Sides': pairs[1][1],
             'Dam3Roll': pairs[2][0], 'Dam3Sides': pairs[2][1], 'AC': integer(r['ac'], where),
             'Sleep': integer(r['sleep'], where), 'DetectRadius': integer(r['detect'], where),
             'ExpForKill': integer(r['exp'], where), 'AttackTypes': r['attacks'], 'AttackDesc': r['verbs'],
             'Weapon': r['weapon'], 'Spells': r['spells'], 'MoveType': r['move'],
             'Speed': integer(r['speed'], where), 'Carries': r['carries'], 'MaxGoldObj': r['drops'],
             'Def': r['def'], 'Intel': integer(r['intel'], where)}
        for word, attr in FLAG_WORDS.items():
            v[attr] = 'Yes' if word in flags else 'No'
        attrs = [('Name', r['name'])] + [(f, v[f]) for f in MONSTER_FIELDS]
        out.append(Entry('Monsters', 'Monster', r['name'], 'No', attrs, 'monster', r['look']))
    return out


def item_entries():
    cols = ['section', 'name', 'type', 'level', 'weight', 'value', 'dice', 'ac', 'passable', 'look']
    out = []
    for i, r in enumerate(read_table('items.csv', cols), 2):
        where = 'items.csv line %d (%s)' % (i, r['name'])
        section = r['section']
        if section not in ITEM_SECTIONS:
            raise ContentError('%s: unknown section "%s"' % (where, section))
        d = dice(r['dice'], where)
        level = integer(r['level'], where)
        weight = integer(r['weight'], where, -2**31, 2**31 - 1)
        value = integer(r['value'], where, -2**31, 2**31 - 1)
        attrs = [('Name', r['name']), ('Type', r['type'])]
        if section in ('Weapons', 'Armor'):
            attrs += [('DamRoll', d[0]), ('DamSides', d[1])]
        if section == 'Armor':
            attrs.append(('AC', integer(r['ac'], where)))
        attrs += [('Level', level), ('Weight', weight), ('Value', value)]
        element = {'Weapons': 'Weapon', 'Armor': 'Armor', 'Objects': 'Object', 'Potions': 'Potion'}[section]
        out.append(Entry(section, element, r['name'], yes_no(r['passable'], where), attrs, 'item', r['look']))
    return out


def spell_entries():
    cols = ['element', 'name', 'level', 'dice', 'range', 'mana', 'fail', 'look']
    out = []
    for i, r in enumerate(read_table('spells.csv', cols), 2):
        where = 'spells.csv line %d (%s)' % (i, r['name'])
        d = dice(r['dice'], where)
        attrs = [('Name', r['name']), ('Level', integer(r['level'], where)), ('DamRoll', d[0]), ('DamSides', d[1]),
                 ('Range', integer(r['range'], where)), ('ManaCost', integer(r['mana'], where)),
                 ('SpellFail', integer(r['fail'], where))]
        out.append(Entry('Spells', r['element'], r['element'], 'Yes', attrs, 'spell', r['look']))
    return out


def build():
    tiles = tile_entries()
    items = item_entries()
    # Sections stay in the order their entries come; an item section may not
    # be split, or the file order of the item kinds would change.
    entries = tiles + monster_entries() + items + spell_entries()
    order = []
    for e in entries:
        if not order or order[-1] != e.section:
            if e.section in order:
                raise ContentError('the entries of section %s must stand together' % e.section)
            order.append(e.section)
    if len(items) < ITEM_KINDS:
        raise ContentError('%d item entries; the game needs at least %d' % (len(items), ITEM_KINDS))
    if len(entries) > 490:
        raise ContentError('%d entries; the game reads at most 490' % len(entries))
    names = [e.tile_name for e in entries]
    dupes = sorted({n for n in names if names.count(n) > 1})
    if dupes:
        raise ContentError('tile names used twice: %s' % dupes)

    # Sprite cells: one 32x32 cell each, in entry order; aliases share the
    # cell of their target; the 64x64 pictures go below the grid.
    by_name = {e.tile_name: e for e in entries}
    cell = 0
    pictures = []
    for e in entries:
        if e.look.startswith('='):
            continue
        if e.size == (64, 64):
            pictures.append(e)
            continue
        e.x, e.y = 32 * (cell % SHEET_CELLS), 32 * (cell // SHEET_CELLS)
        cell += 1
    y = 32 * ((cell + SHEET_CELLS - 1) // SHEET_CELLS)
    for i, e in enumerate(pictures):
        e.x, e.y = 64 * i, y
    for e in entries:
        if e.look.startswith('='):
            target = by_name.get(e.look[1:])
            if target is None or target.x is None:
                raise ContentError('%s shares the picture of "%s", which has none' % (e.tile_name, e.look[1:]))
            e.x, e.y, e.size = target.x, target.y, target.size
    return entries, order


def liste_xml(entries, order):
    out = ['<?xml version="1.0" encoding="us-ascii"?>',
           '<!-- Vexholm game data, made by tools/make_liste.py from tools/content: edit those, not this file. -->',
           '<GameData>']
    for section in order:
        out.append('  <%s>' % section)
        for e in entries:
            if e.section != section:
                continue
            head = [kv for kv in e.attrs if kv[0] == 'Name']
            rest = [kv for kv in e.attrs if kv[0] != 'Name']
            common = [('SourceBMP', SHEET), ('XCoord', e.x), ('YCoord', e.y), ('Passable', e.passable)]
            line = '    <' + e.element
            for k, v in head + common + rest:
                line += ' %s=%s' % (k, quoteattr(str(v)))
            out.append(line + '/>')
        out.append('  </%s>' % section)
    out.append('</GameData>')
    return '\n'.join(out) + '\n'


def manifest(entries):
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator='\n')
    w.writerow(['tile', 'name', 'x', 'y', 'w', 'h', 'group', 'look'])
    for n, e in enumerate(entries, 1):
        w.writerow([n, e.tile_name, e.x, e.y, e.size[0], e.size[1], e.group, e.look])
    return buf.getvalue()


def main():
    try:
        entries, order = build()
    except ContentError as e:
        print('make_liste.py: %s' % e, file=sys.stderr)
        return 1
    with open(os.path.join(MEDIA, 'Liste.xml'), 'w', newline='\n', encoding='ascii') as f:
        f.write(liste_xml(entries, order))
    with open(os.path.join(MEDIA, 'tiles.csv'), 'w', newline='', encoding='ascii') as f:
        f.write(manifest(entries))
    return 0


if __name__ == '__main__':
    sys.exit(main())
