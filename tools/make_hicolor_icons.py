#!/usr/bin/env python3
"""Writes the program icon as PNG files for the desktop's icon theme, drawn by
the same routine as data/ZOLKTav.ICO (tools/make_icon.py), so both always agree:
packaging/icons/hicolor/<N>x<N>/apps/zolktav.png for N = 16 ... 256, and the
same design as scalable pictures: scalable/apps/zolktav.svg and the project
file's icon scalable/mimetypes/application-x-zolktav.svg (a page with the design).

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


# The design of make_icon.colour_at in a unit square of 256: H-section,
# check mark, tile.
DESIGN = """\
  <defs>
    <linearGradient id="steel" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#d7e1eb"/><stop offset="1" stop-color="#b9c1ca"/>
    </linearGradient>
    <linearGradient id="tile" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#4682d2"/><stop offset="1" stop-color="#1e4696"/>
    </linearGradient>
  </defs>
  <rect x="5.12" y="5.12" width="245.76" height="245.76" rx="40.96" fill="url(#tile)"/>
  <path d="M51.2 40.96h153.6v30.72H143.36v112.64h61.44v30.72H51.2v-30.72h61.44V71.68H51.2z" fill="url(#steel)"/>
  <path d="M143.36 168.96l30.72 35.84l56.32-76.8" fill="none" stroke="#3cbe50" stroke-width="28.16"
        stroke-linecap="round" stroke-linejoin="round"/>
"""


def app_svg():
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
            + DESIGN + '</svg>\n')


def file_svg():
    # A white page with a folded corner, the design in its lower part.
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
            '  <path d="M40 8h132l52 52v188H40z" fill="#fafafa" stroke="#7a7a7a" stroke-width="6"\n'
            '        stroke-linejoin="round"/>\n'
            '  <path d="M172 8v52h52" fill="#e0e0e0" stroke="#7a7a7a" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <g transform="translate(60 92) scale(0.5625)">\n'
            + DESIGN.replace("\n  ", "\n    ").replace("  <defs>", "    <defs>", 1) +
            '  </g>\n</svg>\n')


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "packaging" / "icons" / "hicolor"
    for size in SIZES:
        out = root / f"{size}x{size}" / "apps" / "zolktav.png"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(png(size, render(size)))
        print(out)
    for sub, text in (("apps/zolktav.svg", app_svg()), ("mimetypes/application-x-zolktav.svg", file_svg())):
        out = root / "scalable" / sub
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(text)
        print(out)


if __name__ == "__main__":
    main()
