#!/usr/bin/env python3
"""Draws the launcher's pictures at build time: the command and stock bitmaps and the close
button's skin of the image library (glyphset.<dpi>.dll) and the program's own icons (tray
entries, program, folder).

  make_pictures.py glyphs <dpi> <outdir>   bitmaps + glyphset.rc for one screen dpi
  make_pictures.py icons <outdir>          .ico files + icons.rc

Pictures are simple shapes on a 16-unit grid, filled without smoothing so that the bitmaps'
transparent colour RGB(1, 254, 1) stays exact at the edges."""
import math
import os
import struct
import sys

KEY = (1, 254, 1)
RED, GREEN, BLUE = (200, 30, 30), (30, 150, 50), (30, 80, 200)
DARK, GREY, WHITE = (40, 40, 50), (130, 130, 140), (255, 255, 255)
YELLOW, ORANGE, SKY = (235, 190, 40), (240, 130, 20), (90, 170, 235)


def rect(x0, y0, x1, y1, c):
    return lambda x, y: c if x0 <= x < x1 and y0 <= y < y1 else None


def disc(cx, cy, r, c):
    return lambda x, y: c if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else None


def ring(cx, cy, r, w, c, gap_from=None, gap_to=None):
    def f(x, y):
        d = math.hypot(x - cx, y - cy)
        if not r - w / 2 <= d <= r + w / 2:
            return None
        if gap_from is not None:
            a = math.degrees(math.atan2(cx - x, cy - y)) % 360  # 0 at the top, counter-clockwise
            if gap_from <= a <= gap_to or (gap_from > gap_to and (a >= gap_from or a <= gap_to)):
                return None
        return c
    return f


def line(x0, y0, x1, y1, w, c):
    def f(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / float(dx * dx + dy * dy or 1)))
        return c if math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= w / 2 else None
    return f


def poly(points, c):
    def f(x, y):
        inside = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return c if inside else None
    return f


def arrow(direction, c, x=8, y=8, size=6):
    """A solid arrow through (x, y) pointing 'left', 'right', 'up' or 'down'."""
    s = size
    shapes = {
        'right': [line(x - s, y, x + 1, y, 2.5, c), poly([(x, y - s + 1), (x + s, y), (x, y + s - 1)], c)],
        'left': [line(x - 1, y, x + s, y, 2.5, c), poly([(x, y - s + 1), (x - s, y), (x, y + s - 1)], c)],
        'down': [line(x, y - s, x, y + 1, 2.5, c), poly([(x - s + 1, y), (x, y + s), (x + s - 1, y)], c)],
        'up': [line(x, y - 1, x, y + s, 2.5, c), poly([(x - s + 1, y), (x, y - s), (x + s - 1, y)], c)],
    }
    return shapes[direction]


def window(x0, y0, x1, y1, c):
    return [rect(x0, y0, x1, y1, DARK), rect(x0 + 1, y0 + 3, x1 - 1, y1 - 1, WHITE),
            rect(x0 + 1, y0 + 1, x1 - 1, y0 + 3, c)]


def cross(x, y, s, c):
    return [line(x - s, y - s, x + s, y + s, 2.2, c), line(x - s, y + s, x + s, y - s, 2.2, c)]


def keyboard(extra):
    keys = [rect(2 + 3 * i, 7, 4 + 3 * i, 9, WHITE) for i in range(4)]
    return [rect(1, 5, 15, 14, DARK)] + keys + [rect(4, 11, 12, 12.5, WHITE)] + extra


def circle_arrow(c, head_at_left=True):
    return [ring(8, 8, 5.5, 2.2, c, 20, 70),
            poly([(1.5, 2.5), (7, 2.5), (2.5, 7.5)] if head_at_left else [(14.5, 2.5), (9, 2.5), (13.5, 7.5)], c)]


def page(x0, y0, x1, y1):
    return [rect(x0, y0, x1, y1, DARK), rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, WHITE)]


def lines(x0, x1, ys, c):
    return [rect(x0, y, x1, y + 1.2, c) for y in ys]


def screen_turned(direction):
    return [rect(3, 1, 13, 15, DARK), rect(4, 2, 12, 14, SKY)] + arrow(direction, WHITE, size=4)


STAR = [(8, 1), (10, 6), (15, 6), (11, 9.5), (12.5, 15), (8, 11.5), (3.5, 15), (5, 9.5), (1, 6), (6, 6)]

GLYPHS = {
    103: circle_arrow(BLUE),                                              # soft reset
    105: [ring(8, 8.5, 5.5, 2.4, RED, 325, 35), line(8, 1.5, 8, 8, 2.4, RED)],  # power off
    110: [line(8, 1, 8, 15, 3, GREY), line(1, 8, 15, 8, 3, GREY), line(3, 3, 13, 13, 3, GREY),
          line(3, 13, 13, 3, 3, GREY), disc(8, 8, 5, GREY), disc(8, 8, 2, KEY)],  # settings
    111: [rect(1, 1, 15, 15, RED)] + cross(8, 8, 4, WHITE),               # exit, close
    113: [rect(1, 2, 15, 12, DARK), rect(2, 3, 14, 11, (10, 10, 10)), rect(6, 12, 10, 15, DARK)],
    114: [ring(8, 8, 5.5, 2.2, GREEN, 20, 70), poly([(1.5, 2.5), (7, 2.5), (2.5, 7.5)], GREEN)],
    115: [disc(8, 8, 3.5, YELLOW)] + circle_arrow(BLUE, False),            # refresh today
    116: circle_arrow(RED) + [rect(7, 4.5, 9, 9.5, RED), rect(7, 10.5, 9, 12.5, RED)],
    117: lines(1, 10, (3, 7, 11), DARK) + arrow('right', BLUE, 12, 8, 3),  # sub-menu
    118: [rect(1, 3, 7, 6, ORANGE), rect(1, 5, 15, 14, YELLOW)],          # folder
    119: window(1, 1, 11, 10, BLUE) + window(5, 6, 15, 15, BLUE),          # tasks
    120: window(1, 1, 11, 10, BLUE) + cross(5, 5.5, 2.5, RED) + window(5, 6, 15, 15, BLUE),
    121: window(1, 1, 11, 10, BLUE) + window(5, 6, 15, 15, BLUE) + cross(10, 11, 3, RED),
    122: [line(8, 0.5, 8, 15.5, 1.5, ORANGE), line(0.5, 8, 15.5, 8, 1.5, ORANGE),
          line(2.5, 2.5, 13.5, 13.5, 1.5, ORANGE), line(2.5, 13.5, 13.5, 2.5, 1.5, ORANGE),
          disc(8, 8, 4.5, YELLOW)],                                       # today
    124: [line(5, 1, 10, 10, 1.6, GREY), line(11, 1, 6, 10, 1.6, GREY),
          ring(4.5, 12, 2.5, 1.6, RED), ring(11.5, 12, 2.5, 1.6, RED)],   # cut
    125: page(1, 1, 10, 12) + page(6, 4, 15, 15),                         # copy
    126: [rect(2, 2, 14, 15, ORANGE), rect(5, 1, 11, 4, GREY)] + page(5, 5, 13, 14),  # paste
    127: arrow('left', BLUE),                                             # back, return
    128: keyboard(arrow('up', GREEN, 8, 3, 3)),
    129: keyboard(arrow('down', RED, 8, 3, 3)),
    130: keyboard([]),
    131: [rect(1, 4, 15, 14, DARK), rect(5, 2, 10, 4, DARK), disc(8, 9, 3.5, SKY), disc(8, 9, 1.5, DARK)],
    132: [disc(8, 8, 7, RED), rect(4, 7, 12, 9, WHITE)],                  # stop processes
    135: window(1, 1, 15, 15, BLUE) + arrow('right', GREEN, 8, 9.5, 4),    # next task
    136: [rect(2, 3, 14, 13, DARK), rect(3, 4, 13, 11, GREY), line(6, 10, 8, 5, 1.5, WHITE),
          line(8, 5, 10, 10, 1.5, WHITE)],                                # keystrokes
    137: [disc(8, 8, 7, BLUE), ring(8, 6, 2.5, 1.6, WHITE, 200, 280), rect(7.2, 8, 8.8, 10, WHITE),
          rect(7.2, 11, 8.8, 12.6, WHITE)],                               # help
    138: [ring(6.5, 6.5, 4.5, 2, DARK), disc(6.5, 6.5, 3.4, SKY), line(10, 10, 14.5, 14.5, 2.6, DARK)],
    139: [poly(STAR, YELLOW)],                                            # favourites
    140: [disc(8, 8, 7, GREEN), line(5, 5, 11, 11, 3, WHITE), disc(5, 5, 2, WHITE), disc(11, 11, 2, WHITE)],
    435: arrow('down', BLUE),                                             # next page
    436: page(2, 1, 13, 15) + [line(8, 5, 8, 11, 2, GREEN), line(5, 8, 11, 8, 2, GREEN)],
    1501: [rect(1, 1, 15, 15, GREY)] + [rect(3 + 4 * i, 3, 5 + 4 * i, 13, DARK) for i in range(3)]
          + [rect(2 + 4 * i, 4 + 3 * i, 6 + 4 * i, 6 + 3 * i, ORANGE) for i in range(3)],  # control panel
    1502: [rect(1, 1, 7.5, 7.5, BLUE), rect(8.5, 1, 15, 7.5, BLUE), rect(1, 8.5, 7.5, 15, BLUE),
           rect(8.5, 8.5, 15, 15, BLUE)],                                 # start menu
    1503: page(1, 1, 13, 15) + lines(3, 11, (4, 7, 10), GREY) + cross(11.5, 11.5, 3, RED),
    1504: page(1, 1, 15, 15) + lines(6, 13, (4, 7.5, 11), GREY) + [disc(4, 4.5, 1.3, GREEN),
          disc(4, 8, 1.3, GREEN), disc(4, 11.5, 1.3, GREEN)],            # call log
    1505: screen_turned('right'),                                         # 90 degrees
    1506: screen_turned('left'),                                          # 270 degrees
    1507: screen_turned('down'),                                          # 180 degrees
    1508: screen_turned('up'),                                            # 0 degrees
    1509: [disc(8, 8, 7, BLUE), rect(7, 7, 9, 13, WHITE), rect(7, 3.5, 9, 5.5, WHITE)],  # information
}


def ok_letters(c):
    return [ring(5, 8, 2.6, 1.6, c), line(10, 4.5, 10, 11.5, 1.6, c), line(10.5, 8.5, 13.5, 5, 1.6, c),
            line(11, 8, 13.5, 11.5, 1.6, c)]


# The close button's skin: four faces side by side (close, close pressed, OK, OK pressed), each
# a button square, the key colour around them so that the top bar shows through.
CLOSE_FACES = [
    [ring(8, 8, 6, 1.6, WHITE)] + cross(8, 8, 3, WHITE),
    [disc(8, 8, 6.8, WHITE)] + cross(8, 8, 3, DARK),
    [ring(8, 8, 6.5, 1.4, WHITE)] + ok_letters(WHITE),
    [disc(8, 8, 7.2, WHITE)] + ok_letters(DARK),
]
CLOSE_SKIN = 1500
BUTTON_UNITS = 26  # the button's side at 96 dpi


def tray_glyph(number, colour):
    dots = [(5, 5), (11, 11), (11, 5), (5, 11), (8, 8), (5, 8), (11, 8), (8, 5)]
    return [rect(1, 1, 15, 15, colour)] + [disc(x, y, 1.4, WHITE) for x, y in dots[:number]]


ICONS = {}
for i in range(8):
    ICONS[510 + i] = tray_glyph(i + 1, BLUE)    # tray entry i, menu closed
    ICONS[520 + i] = tray_glyph(i + 1, ORANGE)  # tray entry i, menu open
ICONS[737] = window(1, 2, 15, 14, BLUE)          # a program without a picture of its own
ICONS[738] = GLYPHS[118]                         # a folder


def render(shapes, size, background):
    """Rows of (r, g, b) from the top; background where no shape covers a pixel centre."""
    scale = 16.0 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y, colour = (px + 0.5) * scale, (py + 0.5) * scale, background
            for shape in shapes:
                c = shape(x, y)
                if c is not None:
                    colour = c
            row.append(colour)
        rows.append(row)
    return rows


def bmp_24(rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = b''.join(bytes(b for r, g, b_ in row for b in (b_, g, r)).ljust(stride, b'\0')
                      for row in reversed(rows))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return struct.pack('<2sIHHI', b'BM', 14 + len(header) + len(pixels), 0, 0, 54) + header + pixels


def ico(shapes, sizes):
    images = []
    for size in sizes:
        rows = render(shapes, size, None)
        xor = b''.join(bytes(v for c in row for v in ((c[2], c[1], c[0], 255) if c else (0, 0, 0, 0)))
                       for row in reversed(rows))
        mask_stride = ((size + 31) // 32) * 4
        mask = b''.join(bytes(sum(0x80 >> (x % 8) for x in range(i * 8, min(size, i * 8 + 8)) if not row[x])
                              for i in range(mask_stride)) for row in reversed(rows))
        header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append((size, header + xor + mask))
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b''.join(data for _, data in images)


def main():
    kind, args = sys.argv[1], sys.argv[2:]
    if kind == 'glyphs':
        dpi, outdir = int(args[0]), os.path.abspath(args[1])
        size = (16 * dpi + 48) // 96
        script = ['// Command and stock pictures at %d dpi (%d x %d pixels).' % (dpi, size, size)]
        for ident, shapes in sorted(GLYPHS.items()):
            name = 'glyph_%d.bmp' % ident
            with open(os.path.join(outdir, name), 'wb') as f:
                f.write(bmp_24(render(shapes, size, KEY)))
            script.append('%d BITMAP "%s"' % (ident, os.path.join(outdir, name)))
        side = (BUTTON_UNITS * dpi + 48) // 96
        faces = [render(shapes, side, KEY) for shapes in CLOSE_FACES]
        name = 'glyph_%d.bmp' % CLOSE_SKIN
        with open(os.path.join(outdir, name), 'wb') as f:
            f.write(bmp_24([sum((face[y] for face in faces), []) for y in range(side)]))
        script.append('%d BITMAP "%s"' % (CLOSE_SKIN, os.path.join(outdir, name)))
        rc = os.path.join(outdir, 'glyphset.rc')
    else:
        outdir = os.path.abspath(args[0])
        script = ['// The program\'s own icons: tray entries (closed, open), program, folder.']
        for ident, shapes in sorted(ICONS.items()):
            name = 'icon_%d.ico' % ident
            with open(os.path.join(outdir, name), 'wb') as f:
                f.write(ico(shapes, (16, 24, 32)))
            script.append('%d ICON "%s"' % (ident, os.path.join(outdir, name)))
        rc = os.path.join(outdir, 'icons.rc')
    with open(rc, 'w') as f:
        f.write('\n'.join(script) + '\n')


if __name__ == '__main__':
    main()
