"""Drawing on transparent 32x32 layers for the sprite and icon tools.

A layer is a Canvas whose empty pixels are None. Shapes are filled in flat
colours with a light from the upper left; `finish` then bevels the figure's
edges and rings it with a dark outline, the look that keeps small sprites
readable on any floor."""
import math

from bmp import Canvas, KEY, mix, not_key, shade

OUTLINE = (18, 12, 22)
LIGHT = (-0.55, -0.83)  # direction the light comes from (x, y)


def layer(w=32, h=32):
    return Canvas(w, h, None)


def ball(L, cx, cy, rx, ry, col, gloss=0.45, rim=0.45):
    """Filled ellipse lit from the upper left."""
    if rx <= 0 or ry <= 0:
        return
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            nx = (x + 0.5 - cx) / rx
            ny = (y + 0.5 - cy) / ry
            d = nx * nx + ny * ny
            if d > 1.0:
                continue
            lit = -(nx * LIGHT[0] + ny * LIGHT[1])
            f = lit * gloss if lit > 0 else lit * rim
            if d > 0.7:
                f -= (d - 0.7) * 0.5
            L.set(x, y, shade(col, f))


def slab(L, x0, y0, x1, y1, col, across=0.3):
    """Rectangle whose left side is lit and right side shaded."""
    w = max(1, x1 - x0 - 1)
    for x in range(x0, x1):
        f = across * (0.5 - (x - x0) / w)
        L.rect(x, y0, x + 1, y1, shade(col, f))


def poly(L, pts, col, across=0.3):
    """Polygon shaded from left (lit) to right."""
    xs = [p[0] for p in pts]
    lo, hi = min(xs), max(xs)
    tmp = layer(L.w, L.h)
    tmp.poly(pts, col)
    w = max(1.0, hi - lo)
    for y in range(L.h):
        for x in range(L.w):
            if tmp.px[y * L.w + x] is not None:
                L.set(x, y, shade(col, across * (0.5 - (x - lo) / w)))


def flat_poly(L, pts, col):
    L.poly(pts, col)


def stroke(L, pts, col, width=1, hi=None):
    """Poly-line; `hi` adds a highlight one pixel up-left for thick strokes."""
    for a, b in zip(pts, pts[1:]):
        L.line(a[0], a[1], b[0], b[1], col, width)
    if hi:
        for a, b in zip(pts, pts[1:]):
            L.line(a[0] - (width // 2), a[1] - (width // 2), b[0] - (width // 2), b[1] - (width // 2), hi, 1)


def px(L, pts, col):
    for x, y in pts:
        L.set(x, y, col)


def bevel_edges(L, up=0.22, down=0.25):
    src = list(L.px)
    w, h = L.w, L.h
    for y in range(h):
        for x in range(w):
            c = src[y * w + x]
            if c is None:
                continue
            top = y == 0 or src[(y - 1) * w + x] is None
            left = x == 0 or src[y * w + x - 1] is None
            bottom = y == h - 1 or src[(y + 1) * w + x] is None
            right = x == w - 1 or src[y * w + x + 1] is None
            if top or left:
                L.px[y * w + x] = shade(c, up)
            elif bottom or right:
                L.px[y * w + x] = shade(c, -down)


def outline(L, col=OUTLINE, corners=False):
    src = list(L.px)
    w, h = L.w, L.h
    nb = ((1, 0), (-1, 0), (0, 1), (0, -1))
    if corners:
        nb = nb + ((1, 1), (-1, -1), (1, -1), (-1, 1))
    for y in range(h):
        for x in range(w):
            if src[y * w + x] is not None:
                continue
            for dx, dy in nb:
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h and src[yy * w + xx] is not None:
                    L.px[y * w + x] = col
                    break


def finish(L, col=OUTLINE, bevel=True, corners=False):
    if bevel:
        bevel_edges(L)
    outline(L, col, corners)
    return L


def merge(dst, src):
    """Paints `src` over `dst` (both layers)."""
    for i, c in enumerate(src.px):
        if c is not None:
            dst.px[i] = c


def mirrored(L):
    out = layer(L.w, L.h)
    for y in range(L.h):
        for x in range(L.w):
            out.px[y * L.w + x] = L.px[y * L.w + L.w - 1 - x]
    return out


def shifted(L, dx, dy):
    out = layer(L.w, L.h)
    for y in range(L.h):
        for x in range(L.w):
            c = L.px[y * L.w + x]
            if c is not None:
                out.set(x + dx, y + dy, c)
    return out


def to_canvas(L, canvas, ox, oy):
    """Stamps the layer onto an opaque canvas; empty pixels stay as they are."""
    for y in range(L.h):
        for x in range(L.w):
            c = L.px[y * L.w + x]
            if c is not None:
                canvas.set(ox + x, oy + y, not_key(c))


def keyed(L):
    """The layer as a canvas on the transparent key."""
    c = Canvas(L.w, L.h, KEY)
    to_canvas(L, c, 0, 0)
    return c


def glow(L, cx, cy, r, col, strength=0.8):
    """Soft radial tint over what is already drawn (and fills empty pixels
    near the centre), for light and magic."""
    for y in range(int(cy - r), int(cy + r) + 1):
        for x in range(int(cx - r), int(cx + r) + 1):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / r
            if d >= 1 or not (0 <= x < L.w and 0 <= y < L.h):
                continue
            f = (1 - d) * strength
            old = L.px[y * L.w + x]
            if old is None:
                if f > 0.35:
                    L.px[y * L.w + x] = shade(col, f - 0.35)
            else:
                L.px[y * L.w + x] = mix(old, col, f)


def mottle(C, x0, y0, x1, y1, rng, amount=10, step=1):
    """Per-pixel (or per-block) random brightness noise on an opaque canvas."""
    for y in range(y0, y1, step):
        for x in range(x0, x1, step):
            v = rng.range(-amount, amount) / 100.0
            for yy in range(y, min(y1, y + step)):
                for xx in range(x, min(x1, x + step)):
                    c = C.get(xx, yy)
                    C.set(xx, yy, shade(c, v))


def rim_light(L, col=(168, 176, 204), dark=90):
    """Dark figures vanish on a dark floor: their edge pixels just inside the
    outline take a cool rim light, stronger where the light comes from."""
    src = list(L.px)
    w, h = L.w, L.h

    def empty(x, y):
        if not (0 <= x < w and 0 <= y < h):
            return True
        c = src[y * w + x]
        return c is None or c == OUTLINE

    for y in range(h):
        for x in range(w):
            c = src[y * w + x]
            if c is None or c == OUTLINE:
                continue
            if 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2] >= dark:
                continue
            if empty(x - 1, y) or empty(x, y - 1):
                L.px[y * w + x] = mix(c, col, 0.5)
            elif empty(x + 1, y) or empty(x, y + 1):
                L.px[y * w + x] = mix(c, col, 0.28)
    return L
