#!/usr/bin/env python3
"""Draws the watcher's program icon at build time: icon group 104 with two images (16 x 16 and
32 x 32, 32 bits with alpha), an eye on a dark rounded square, for the shell's file lists.

  make_icon.py <outdir>   writes pelksw.ico and pelksw_icon.rc"""
import os
import struct
import sys

DARK, WHITE, BLUE, BLACK = (40, 45, 60), (250, 250, 250), (40, 110, 210), (10, 10, 15)


def pixel(x, y, n):
    """Colour (r, g, b, a) at the centre of pixel (x, y) of an n x n image."""
    u, v = (x + 0.5) / n * 16 - 8, (y + 0.5) / n * 16 - 8  # a 16-unit grid centred on 0
    corner = max(abs(u) - 5.5, 0) ** 2 + max(abs(v) - 5.5, 0) ** 2
    if corner > 2.5 ** 2:
        return (0, 0, 0, 0)
    if (u / 6.5) ** 2 + (v / 3.6) ** 2 <= 1:  # the white of the eye
        d = u * u + v * v
        if d <= 1.3 ** 2:
            return BLACK + (255,)
        if d <= 3.0 ** 2:
            return BLUE + (255,)
        return WHITE + (255,)
    return DARK + (255,)


def image(n):
    """One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, then the AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    rows, mask = b"", b""
    stride = ((n + 31) // 32) * 4
    for y in reversed(range(n)):
        bits = 0
        for x in range(n):
            r, g, b, a = pixel(x, y, n)
            rows += bytes((b, g, r, a))
            bits = (bits << 1) | (1 if a == 0 else 0)
        mask += bits.to_bytes((n + 7) // 8, "big").ljust(stride, b"\0")
    return header + rows + mask


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    images = [image(16), image(32)]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, img in zip((16, 32), images):
        data += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    data += b"".join(images)
    icon = os.path.join(out, "pelksw.ico")
    with open(icon, "wb") as f:
        f.write(data)
    with open(os.path.join(out, "pelksw_icon.rc"), "w") as f:
        f.write('104 ICON "%s"\n' % icon.replace("\\", "/"))


if __name__ == "__main__":
    main()
