#!/usr/bin/env python3
"""Review sheets for the art (not shipped with the game).

Writes into the output folder (default /tmp):
  sprites.png  every picture of media/essentials.bmp, enlarged 2x, with the
               names of the tiles.csv rows that use it underneath; keyed
               sprites are shown over a dungeon floor so outlines and the
               transparency can be judged (sprites_<n>.png: the same in
               pages of 96, easier to view);
  icons.png    every icon of media/ui/icons.bmp, enlarged 2x, with its keys;
  ui_*.png     each screen picture of media/ui and "staircases.bmp".

    python3 tools/contact_sheet.py [output folder] [--no-ui]
"""
import csv
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp import Canvas, KEY, Rng, load_bmp, save_png, text_width  # noqa: E402
import art_terrain  # noqa: E402

MEDIA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'media'))
CELL_W, LINE = 104, 9
BG, INK, DIM = (28, 26, 34), (236, 232, 220), (150, 146, 160)


def wrap(text, width_chars):
    out, cur = [], ''
    for word in text.split(' '):
        while len(word) > width_chars:
            if cur:
                out.append(cur)
                cur = ''
            out.append(word[:width_chars])
            word = word[width_chars:]
        if not cur:
            cur = word
        elif len(cur) + 1 + len(word) <= width_chars:
            cur += ' ' + word
        else:
            out.append(cur)
            cur = word
    if cur:
        out.append(cur)
    return out


def grid(entries, cols=12, lines=3):
    """entries: (picture canvas, keyed flag, [label lines]) -> one canvas."""
    pic_h = max(e[0].h for e in entries) * 2
    cell_h = pic_h + 6 + LINE * lines + 6
    rows = (len(entries) + cols - 1) // cols
    sheet = Canvas(cols * CELL_W, rows * cell_h, BG)
    floor = art_terrain.floor(Rng(1))
    for i, (pic, keyed, labels) in enumerate(entries):
        cx, cy = (i % cols) * CELL_W, (i // cols) * cell_h
        big = pic.scaled(2)
        ox = cx + (CELL_W - big.w) // 2
        oy = cy + 4 + (pic_h - big.h)
        if keyed:
            for y in range(big.h):
                for x in range(big.w):
                    sheet.set(ox + x, oy + y, floor.get((x // 2) % 32, (y // 2) % 32))
        sheet.blit(big, ox, oy, KEY if keyed else None)
        sheet.frame(ox - 1, oy - 1, ox + big.w + 1, oy + big.h + 1, (70, 66, 80))
        for k, line in enumerate(labels[:lines]):
            col = INK if k == 0 else DIM
            sheet.text(cx + (CELL_W - text_width(line)) // 2, cy + pic_h + 8 + k * LINE, line, col)
    return sheet


def sprite_sheet(out):
    sheet = load_bmp(os.path.join(MEDIA, 'essentials.bmp'))
    with open(os.path.join(MEDIA, 'tiles.csv'), newline='') as f:
        rows = list(csv.DictReader(f))
    order, names = [], {}
    for r in rows:
        k = (int(r['x']), int(r['y']), int(r['w']), int(r['h']))
        if k not in names:
            order.append((k, r.get('group', '')))
            names[k] = []
        names[k].append(r['name'])
    entries = []
    for (x, y, w, h), group in order:
        pic = sheet.crop(x, y, w, h)
        keyed = group not in ('terrain', 'picture')
        label = names[(x, y, w, h)][0]
        extra = names[(x, y, w, h)][1:]
        lines = wrap(label, 16)
        if extra:
            lines.append('= ' + ', '.join(extra))
        entries.append((pic, keyed, lines))
    save_png(os.path.join(out, 'sprites.png'), grid(entries, lines=3))
    # the same in pages of 96, easier to look at on a screen
    for n in range(0, len(entries), 96):
        save_png(os.path.join(out, 'sprites_%d.png' % (n // 96 + 1)), grid(entries[n:n + 96], lines=3))


def icon_sheet(out):
    path = os.path.join(MEDIA, 'ui', 'icons.bmp')
    if not os.path.exists(path):
        return
    sheet = load_bmp(path)
    keys = {}
    with open(os.path.join(MEDIA, 'ui', 'icons.txt')) as f:
        for line in f:
            line = line.rstrip('\n')
            if '\t' in line:
                k, i = line.rsplit('\t', 1)
                keys.setdefault(int(i), []).append(k)
    per_row = sheet.w // 32
    entries = []
    for i in sorted(keys):
        pic = sheet.crop((i % per_row) * 32, (i // per_row) * 32, 32, 32)
        lines = wrap(keys[i][0], 16)
        if len(keys[i]) > 1:
            lines.append('= ' + ', '.join(keys[i][1:]))
        entries.append((pic, False, lines))
    save_png(os.path.join(out, 'icons.png'), grid(entries, lines=3))


def ui_sheets(out):
    folder = os.path.join(MEDIA, 'ui')
    for f in sorted(os.listdir(folder)):
        if f.endswith('.bmp') and f != 'icons.bmp':
            save_png(os.path.join(out, 'ui_' + f[:-4] + '.png'), load_bmp(os.path.join(folder, f)))
    save_png(os.path.join(out, 'ui_staircases.png'), load_bmp(os.path.join(MEDIA, 'staircases.bmp')))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    out = args[0] if args else '/tmp'
    os.makedirs(out, exist_ok=True)
    sprite_sheet(out)
    icon_sheet(out)
    if '--no-ui' not in sys.argv:
        ui_sheets(out)
    print('review sheets written to', out)


if __name__ == '__main__':
    main()
