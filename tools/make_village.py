#!/usr/bin/env python3
"""Writes "media/VillageMap.xml" from the ASCII plan tools/content/village.txt.

The game reads each square as an offset from the tile number of "Wall" (the
last entry of that name in "Liste.xml"), so this tool takes the tile numbers
from the committed media/Liste.xml; run make_liste.py first. The plan's
legend maps each character to a tile name; "@x,y" after a name lists the
only squares where that character may stand, which pins the squares the
game relies on (arrival, cast, pillars, furniture) to the plan.

Offsets must lie in -9..99: the game reads the squares' text with 16-bit
positions, and two characters per value keep the text well inside them.
Standard library only; the output is the same on every run.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
PLAN = os.path.join(HERE, 'content', 'village.txt')
MEDIA = os.path.join(HERE, '..', 'media')
WIDTH, HEIGHT = 128, 80
NAMED_BY_ATTRIBUTE = ('Player', 'Monsters', 'Weapons', 'Armor', 'Objects', 'Potions')


class PlanError(Exception):
    pass


def tile_numbers(path):
    """Tile name -> the numbers of the entries carrying it, in file order."""
    root = ET.parse(path).getroot()
    numbers = {}
    n = 0
    for section in root:
        for entry in section:
            n += 1
            name = entry.get('Name') if section.tag in NAMED_BY_ATTRIBUTE else entry.tag
            numbers.setdefault(name, []).append(n)
    return numbers


def read_plan(path):
    legend, marks, rows = {}, {}, []
    part = None
    with open(path, encoding='ascii') as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if part != 'map' and (line.startswith(';') or not line.strip()):
                continue
            if line in ('legend:', 'map:'):
                part = line[:-1]
                continue
            if part == 'legend':
                body = line.split(';', 1)[0].split()
                if len(line) < 3 or line[1] != ' ' or len(body) < 2:
                    raise PlanError('village.txt line %d: expected "<char> <tile> [@x,y ...]"' % lineno)
                char, tile = line[0], body[1]
                if char in legend:
                    raise PlanError('village.txt line %d: "%s" is defined twice' % (lineno, char))
                legend[char] = tile
                places = set()
                for token in body[2:]:
                    m = re.fullmatch(r'@(\d+),(\d+)', token)
                    if not m:
                        raise PlanError('village.txt line %d: "%s" is not @x,y' % (lineno, token))
                    places.add((int(m.group(1)), int(m.group(2))))
                if places:
                    marks[char] = places
            elif part == 'map':
                rows.append(line)
            else:
                raise PlanError('village.txt line %d: text before "legend:"' % lineno)
    if len(rows) != HEIGHT:
        raise PlanError('the map has %d rows, not %d' % (len(rows), HEIGHT))
    for y, row in enumerate(rows, 1):
        if len(row) != WIDTH:
            raise PlanError('map row %d has %d columns, not %d' % (y, len(row), WIDTH))
        for x, ch in enumerate(row, 1):
            if ch not in legend:
                raise PlanError('map square (%d,%d): "%s" is not in the legend' % (x, y, ch))
    for char, places in marks.items():
        found = {(x, y) for y, row in enumerate(rows, 1) for x, ch in enumerate(row, 1) if ch == char}
        if found != places:
            missing = sorted(places - found)
            extra = sorted(found - places)
            raise PlanError('"%s" (%s): missing at %s, unexpected at %s' % (char, legend[char], missing, extra))
    return legend, rows


def build(plan_path, liste_path):
    legend, rows = read_plan(plan_path)
    numbers = tile_numbers(liste_path)
    if 'Wall' not in numbers:
        raise PlanError('Liste.xml has no "Wall" tile')
    wall = numbers['Wall'][-1]
    offsets = {}
    for char, tile in legend.items():
        if tile not in numbers:
            raise PlanError('legend "%s": Liste.xml has no tile "%s"' % (char, tile))
        if len(numbers[tile]) > 1:
            raise PlanError('legend "%s": Liste.xml has %d tiles named "%s"' % (char, len(numbers[tile]), tile))
        offset = numbers[tile][0] - wall
        if not -9 <= offset <= 99:
            raise PlanError('legend "%s": "%s" lies %d tiles from "Wall"; move it within -9..99'
                            % (char, tile, offset))
        offsets[char] = offset
    squares = ''.join('%d;' % offsets[ch] for row in rows for ch in row)
    return ('<?xml version="1.0" encoding="us-ascii"?>\n'
            '<!-- The village of Vexholm, made by tools/make_village.py from tools/content/village.txt. -->\n'
            '<map><squares>' + squares + '</squares></map>\n')


def main():
    try:
        text = build(PLAN, os.path.join(MEDIA, 'Liste.xml'))
    except (PlanError, ET.ParseError, OSError) as e:
        print('make_village.py: %s' % e, file=sys.stderr)
        return 1
    with open(os.path.join(MEDIA, 'VillageMap.xml'), 'w', newline='\n', encoding='ascii') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
