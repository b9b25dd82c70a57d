#!/usr/bin/env python3
"""Draws the hand pointer shown over the buttons, options and combo boxes and
writes it as a Windows cursor file (data/Hand_point.cur, 32 x 32, hot spot at
the tip of the index finger).

Run from the repository root:  python3 tools/make_hand_cursor.py
"""
import struct
import sys
from pathlib import Path

SIZE = 32
HOT_X, HOT_Y = 6, 0


def hand_shape():
    """The filled pixels of a pointing hand, index finger up."""
    filled = set()

    def rect(x0, y0, x1, y1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                filled.add((x, y))

    def round_top(x0, x1, y):
        # Rounds the top of a finger by leaving its two top corners off.
        filled.discard((x0, y))
        filled.discard((x1, y))

    rect(4, 0, 8, 16)          # index finger
    round_top(4, 8, 0)
    rect(9, 9, 12, 16)         # middle finger
    round_top(9, 12, 9)
    rect(13, 10, 16, 16)       # ring finger
    round_top(13, 16, 10)
    rect(17, 12, 20, 17)       # little finger
    round_top(17, 20, 12)
    rect(4, 16, 20, 25)        # palm
    for i in range(6):         # thumb, slanting in from the lower left
        rect(0 + i // 2, 14 + i, 4, 15 + i)
    rect(6, 26, 19, 30)        # wrist
    for x in (4, 5, 20):
        filled.discard((x, 25))
    return filled


def pixels():
    filled = hand_shape()
    image = [[None] * SIZE for _ in range(SIZE)]  # None: transparent
    for (x, y) in filled:
        edge = any((x + dx, y + dy) not in filled for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        image[y][x] = (0, 0, 0) if edge else (255, 255, 255)
    # Knuckle lines between the fingers.
    for x in (9, 13, 17):
        for y in range(13, 17):
            if image[y][x] is not None:
                image[y][x] = (0, 0, 0)
    return image


def cursor_bytes():
    image = pixels()
    xor = bytearray()
    for y in reversed(range(SIZE)):  # bottom-up rows
        for x in range(SIZE):
            p = image[y][x]
            xor += bytes((0, 0, 0, 0)) if p is None else bytes((p[2], p[1], p[0], 255))
    mask = bytearray()
    for y in reversed(range(SIZE)):
        row = 0
        for x in range(SIZE):
            if image[y][x] is None:
                row |= 1 << (31 - x)
        mask += struct.pack(">I", row)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    body = header + xor + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, HOT_X, HOT_Y, len(body), 6 + 16)
    return directory + entry + body


def main():
    root = Path(__file__).resolve().parent.parent
    out = root / "data" / "Hand_point.cur"
    if len(sys.argv) > 1:
        out = Path(sys.argv[1])
    out.write_bytes(cursor_bytes())
    print(out)


if __name__ == "__main__":
    main()
