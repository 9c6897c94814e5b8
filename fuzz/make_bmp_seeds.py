#!/usr/bin/env python3
"""Writes the BMP reader's seed corpus, fuzz/corpus/bmp/: small pictures in
the forms paint programs write (1, 4, 8, 16, 24 and 32 bits, bit fields,
top-down rows, the old 12-byte header) and a few damaged ones.
Standard library only; the output is the same on every run."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'bmp')
W, H = 5, 3
PIXELS = [[((x * 60) % 256, (y * 90) % 256, ((x + y) * 40) % 256) for x in range(W)] for y in range(H)]


def rows(bpp, palette=None, masks=None):
    out = b''
    for y in reversed(range(H)):
        bits = ''
        row = b''
        for x in range(W):
            r, g, b = PIXELS[y][x]
            if bpp == 24:
                row += bytes((b, g, r))
            elif bpp == 32:
                row += bytes((b, g, r, 0))
            elif bpp == 16:
                row += struct.pack('<H', ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)) if masks is None else \
                    struct.pack('<H', ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3))
            else:
                bits += format((x + y) % (1 << bpp), '0%db' % bpp)
        if bits:
            bits += '0' * (-len(bits) % 8)
            row = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
        row += b'\0' * (-len(row) % 4)
        out += row
    return out


def bmp(bpp, compression=0, palette_size=0, masks=None, top_down=False, core=False):
    palette = b''.join(bytes((i * 50 % 256, i * 90 % 256, i * 20 % 256) + (() if core else (0,)))
                       for i in range(palette_size))
    data = rows(bpp, masks=masks)
    mask_bytes = b''.join(struct.pack('<I', m) for m in masks) if masks else b''
    if core:
        header = struct.pack('<IHHHH', 12, W, H, 1, bpp)
    else:
        header = struct.pack('<IiiHHIIiiII', 40, W, -H if top_down else H, 1, bpp, compression, len(data),
                             2835, 2835, palette_size, 0)
    off = 14 + len(header) + len(mask_bytes) + len(palette)
    return b'BM' + struct.pack('<IHHI', off + len(data), 0, 0, off) + header + mask_bytes + palette + data


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = {
        'rgb24.bmp': bmp(24),
        'rgb24_top_down.bmp': bmp(24, top_down=True),
        'rgb32.bmp': bmp(32),
        'rgb555.bmp': bmp(16),
        'rgb565_fields.bmp': bmp(16, compression=3, masks=(0xF800, 0x07E0, 0x001F)),
        'rgb32_fields.bmp': bmp(32, compression=3, masks=(0xFF0000, 0x00FF00, 0x0000FF)),
        'pal8.bmp': bmp(8, palette_size=7),
        'pal4.bmp': bmp(4, palette_size=16),
        'pal1.bmp': bmp(1, palette_size=2),
        'core24.bmp': bmp(24, core=True),
        'core8.bmp': bmp(8, palette_size=256, core=True),
    }
    whole = seeds['rgb24.bmp']
    seeds['truncated.bmp'] = whole[:len(whole) - 7]
    seeds['rle8.bmp'] = bmp(8, compression=1, palette_size=4)
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
