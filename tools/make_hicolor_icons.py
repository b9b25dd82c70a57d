#!/usr/bin/env python3
"""Writes the program icon as PNG files for the desktop's icon theme, drawn by
the same routine as data/ZOLKTav.ICO (tools/make_icon.py), so both always agree:
packaging/icons/hicolor/<N>x<N>/apps/zolktav.png for N = 16 ... 256.

Usage: python3 tools/make_hicolor_icons.py [OUT_FOLDER]"""
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_icon import render  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "packaging" / "icons" / "hicolor"
    for size in SIZES:
        out = root / f"{size}x{size}" / "apps" / "zolktav.png"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(png(size, render(size)))
        print(out)


if __name__ == "__main__":
    main()
