#!/usr/bin/env python3
"""Draws the program's icon, an H-shaped steel section on a blue tile with a
check mark, and writes it as data/ZOLKTav.ICO (32-bit images of 16 to 128 px).

Usage: python3 tools/make_icon.py [OUT.ICO]"""
import math
import struct
import sys
from pathlib import Path

SIZES = (16, 24, 32, 48, 64, 128)
SAMPLES = 4  # supersampling per axis


def rounded_rect(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def near_segment(x, y, ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= w * w


def colour_at(x, y):
    """RGBA of the design at (x, y) in the unit square, or None outside."""
    # The H-section: two flanges and the web, in light steel grey.
    if (in_box(x, y, 0.20, 0.16, 0.80, 0.28) or in_box(x, y, 0.20, 0.72, 0.80, 0.84)
            or in_box(x, y, 0.44, 0.28, 0.56, 0.72)):
        shade = 0.86 + 0.12 * (1 - y)
        return (int(215 * shade), int(225 * shade), int(235 * shade), 255)
    # The check mark, in green, over the lower right.
    if (near_segment(x, y, 0.56, 0.66, 0.68, 0.80, 0.055)
            or near_segment(x, y, 0.68, 0.80, 0.90, 0.50, 0.055)):
        return (60, 190, 80, 255)
    # The tile: a blue gradient with rounded corners.
    if rounded_rect(x, y, 0.02, 0.02, 0.98, 0.98, 0.16):
        t = (x + y) / 2
        return (int(30 + 40 * (1 - t)), int(70 + 60 * (1 - t)), int(150 + 60 * (1 - t)), 255)
    return None


def render(size):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if c:
                        a = c[3] / 255
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [int(round(acc[i] / acc[3])) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row.append((rgb[0], rgb[1], rgb[2], int(round(alpha * 255))))
        rows.append(row)
    return rows


def dib(size, rows):
    """A BITMAPINFOHEADER, bottom-up BGRA pixels and the 1-bit AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for i, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[i // 8] |= 0x80 >> (i % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "ZOLKTav.ICO"
    images = [dib(s, render(s)) for s in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(SIZES))
    offset = 6 + 16 * len(SIZES)
    entries = b""
    for s, data in zip(SIZES, images):
        entries += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out.write_bytes(directory + entries + b"".join(images))
    print(f"{out}: {offset} bytes")


if __name__ == "__main__":
    main()
