#!/usr/bin/env python3
"""Writes the section tables and the steel-grade table of the program folder.

    python3 tools/make_tables.py            # writes into data/

The series tables come from tools/h-sections.csv (series, edition, H, B, tw, tf,
r in mm); the grades are listed below. The files are CP932 text with CRLF line
ends, one field per line; a field starting with "*" is a comment. The generated
files are committed, so the build does not need Python.
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERIES = {
    "0": "Ｈ形鋼(細幅)",
    "1": "Ｈ形鋼(中幅)",
    "2": "Ｈ形鋼(広幅)",
    "3": "Ｈ形鋼(外法一定)",
}
EDITIONS = {"old": ("", "旧ＪＩＳ"), "2000": ("_New", "JIS G 3192-2000")}

# Steel grades and their F values in kg/cm2 (plates up to 40 mm).
GRADES = [
    ("SS400", 2400), ("SM400A", 2400), ("SM400B", 2400), ("SM400C", 2400),
    ("SN400A", 2400), ("SN400B", 2400), ("SN400C", 2400),
    ("SM490A", 3300), ("SM490B", 3300), ("SM490C", 3300),
    ("SN490B", 3300), ("SN490C", 3300),
    ("SM490YA", 3600), ("SM490YB", 3600), ("SM520B", 3600), ("SM520C", 3600),
]


def quoted(text):
    if '"' in text:
        raise ValueError("a table field cannot hold a double quote: " + text)
    return '"' + text + '"'


def designation(row):
    # H-HxBxtwxtfxr: no brackets and no exponent letters, which the number
    # extractor would read as something else.
    text = "H-" + "x".join(row[k] for k in ("H", "B", "tw", "tf", "r"))
    if any(c in text for c in "()eE"):
        raise ValueError("unusable designation " + text)
    return text


def write(path, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp932")
    with open(path, "wb") as f:
        f.write(data)


def main(out_dir):
    with open(os.path.join(HERE, "h-sections.csv"), newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    for code, name in SERIES.items():
        for edition, (suffix, title) in EDITIONS.items():
            entries = [designation(r) for r in rows
                       if r["series"] == code and r["edition"] in (edition, "both")]
            if not entries:
                raise ValueError("no sections for series %s, edition %s" % (code, edition))
            lines = [quoted("*%s  %s  H x B x tw x tf x r (mm)" % (name, title))]
            lines += [quoted(e) for e in entries]
            write(os.path.join(out_dir, name + suffix + ".TBL"), lines)
    lines = [quoted("*鋼種") + "," + quoted("*F値(kg/cm2)")]
    lines += ["%s,%d" % (quoted(g), F) for g, F in GRADES]
    write(os.path.join(out_dir, "Ｈ形鋼Ｆ値.TBL"), lines)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "data"))
