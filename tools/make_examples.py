#!/usr/bin/env python3
"""Writes the example projects in examples/: a JSON file per project and the
.Tav file made from it by `zolktav-cli load` (the JSON is then rewritten as
`zolktav-cli dump` gives it).

    python3 tools/make_examples.py [path/to/zolktav-cli]

The beams are described below the way a user enters them; this script stores
them the way the program's input transfer does (material constants of the input
unit, Lb 0 -> span, the moment position, section properties from the section
routine through `zolktav-cli section`), so the files look like the program's own.
"""
import json
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "examples")


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def general(v):
    """The shortest plain form of a size, as the designation shows it (4.5, 400)."""
    v = f32(v)
    return str(int(v)) if v == int(v) else repr(v)


def section_properties(cli, sizes, built_up):
    designation = "x".join(general(s) for s in sizes)
    args = [cli, "section", "H-" + designation] + (["--built-up"] if built_up else [])
    out = json.loads(subprocess.run(args, check=True, capture_output=True, text=True).stdout)
    # The record keeps the routine's single-precision outputs as doubles.
    return {k: f32(float(v)) for k, v in out.items()}


def material(input_unit):
    if input_unit == 0:
        return {"E": 2100.0, "G": 810.0, "Poisson": 0.3, "Density": 7.85e-3}
    E = 2090.418212890625
    return {"E": E, "G": f32(E / f32(2.6)), "Poisson": 0.3, "Density": 7.85e-3}


def load_record(kind, value, *numbers, height=0.0):
    """A load as the load list stores it; value in kg, N, kg/m2 or N/m2."""
    lengths = list(numbers) + [0.0] * (4 - len(numbers))
    return {"type": kind, "value": value / 1000.0, "lengths": lengths,
            "height": 0.0 if kind == 1 else height}


def empty_beam():
    return {
        "MemberName": "", "SectionName": "", "SizeText": "",
        "B": 0.0, "H": 0.0, "tw": 0.0, "tf": 0.0, "r": 0.0,
        "Span": 0.0, "BucklingLength": 0.0,
        "Allowables": {"Ft": 0.0, "Fb": 0.0, "Fs": 0.0},
        "Material": {"E": 0.0, "G": 0.0, "Poisson": 0.0, "Density": 0.0},
        "F": 0.0, "GradeName": "",
        "Ix": 0.0, "Zx": 0.0, "A": 0.0, "Asx": 0.0, "iy": 0.0,
        "SectionConstant": 0.0, "SelfWeight": 0.0,
        "DeflLimitLong": 0.0, "DeflLimitShort": 0.0,
        "SpanRatioLong": 0, "SpanRatioShort": 0,
        "IxPercent": 0.0, "ZxPercent": 0.0, "AsxPercent": 0.0,
        "NoCalc": 0, "ShortTerm": 0, "IgnoreSelfWeight": 0, "OwnDeflLimits": 0,
        "SectionKind": 0, "SizeIndex": 0, "SupportType": 0,
        "MomentPosMode": 0, "MomentPos": 0.0, "LoadCount": 0,
        "LoadType": [0] * 20, "LoadValue": [0.0] * 20,
        "LoadLengths": [[0.0] * 4 for _ in range(20)], "LoadHeight": [0.0] * 20,
    }


def table_entries(series, table_type):
    name = ["Ｈ形鋼(細幅)", "Ｈ形鋼(中幅)", "Ｈ形鋼(広幅)", "Ｈ形鋼(外法一定)"][series]
    path = os.path.join(ROOT, "data", name + ("_New" if table_type == 1 else "") + ".TBL")
    with open(path, encoding="cp932") as f:
        return [line.strip().strip('"') for line in f if not line.startswith('"*')]


def beam_record(cli, spec, input_unit, table_type):
    b = empty_beam()
    kind = spec["kind"]
    b["MemberName"] = spec["name"]
    b["Material"] = material(input_unit)
    b["Span"] = spec["span"]
    b["BucklingLength"] = spec.get("Lb", 0) or spec["span"]
    b["F"], b["GradeName"] = spec.get("grade", (2.4, "SS400"))
    own = spec.get("own_limits")
    b["DeflLimitLong"], b["DeflLimitShort"], b["SpanRatioLong"], b["SpanRatioShort"] = \
        own if own else (2.0, 3.0, 300, 200)
    b["OwnDeflLimits"] = 1 if own else 0
    b["SectionKind"] = kind
    if kind <= 3:
        entries = table_entries(kind, table_type)
        entry = spec["section"]
        b["SizeIndex"] = entries.index(entry)
        b["SizeText"] = " " + entry
        sizes = [float(x) for x in entry[2:].split("x")]
    elif kind == 4:
        sizes = spec["plates"]
    if kind <= 4:
        b["H"], b["B"], b["tw"], b["tf"], b["r"] = sizes
        prefix = "H-" if kind <= 3 else "BH-"
        b["SectionName"] = prefix + "x".join(general(s) for s in sizes)
        p = section_properties(cli, sizes, kind == 4)
        b["Ix"], b["Zx"], b["Asx"], b["A"] = p["Ix"], p["Zx"], p["As"], p["A"]
        b["iy"], b["SectionConstant"] = p["iy"], p["SectionConstant"]
        b["SelfWeight"] = p["weight"] / 1000.0
    else:
        b["SizeIndex"] = -99
        b["Ix"], b["Zx"], b["Asx"], b["A"] = spec["properties"]
        b["SelfWeight"] = b["A"] * 0.785 / 1000.0
    b["IxPercent"], b["ZxPercent"], b["AsxPercent"] = spec.get("percent", (100.0, 100.0, 100.0))
    b["NoCalc"] = spec.get("no_calc", 0)
    b["ShortTerm"] = spec.get("short_term", 0)
    b["IgnoreSelfWeight"] = spec.get("ignore_self_weight", 0)
    b["SupportType"] = spec.get("support", 0)
    at = spec.get("moment_at")
    b["MomentPosMode"] = 1 if at is not None else 0
    b["MomentPos"] = at if at is not None and b["SupportType"] == 0 else b["Span"] / 2
    loads = spec["loads"]
    b["LoadCount"] = len(loads)
    for i, l in enumerate(loads):
        b["LoadType"][i] = l["type"]
        b["LoadValue"][i] = l["value"]
        b["LoadLengths"][i] = l["lengths"]
        b["LoadHeight"][i] = l["height"]
    return b


def project(cli, beams, unit_mode, table_type, heading="梁断面算定結果"):
    input_unit = unit_mode // 2
    records = [beam_record(cli, s, input_unit, table_type) for s in beams]
    records += [empty_beam() for _ in range(50 - len(records))]
    aux = [{"TableType": table_type if i < len(beams) else 0, "Reserved": "00" * 160,
            "ReservedTexts": [""] * 20} for i in range(50)]
    return {
        "header": {"VersionText": "", "ProductText": ""},
        "settings": {"BeamCount": len(beams), "UnitMode": unit_mode, "ReportHeading": heading,
                     "PageNumbering": 2, "FirstPageNumber": 1},
        "beams": records, "aux": aux,
    }


# An office floor in SI units (N, kN), G3192-2000 tables: loads of every type,
# both supports, a built-up and a typed-in section, one beam that does not pass.
OFFICE = [
    {"name": "G1", "kind": 0, "section": "H-400x200x8x13x13", "span": 7.2, "Lb": 2.4,
     "loads": [load_record(4, 4500, 0, 7.2, height=3.6)]},
    {"name": "G2", "kind": 1, "section": "H-390x300x10x16x13", "span": 9.0, "Lb": 3.0,
     "loads": [load_record(1, 42000, 3.0), load_record(1, 42000, 6.0),
               load_record(4, 3500, 0, 9.0, height=1.0)]},
    {"name": "G3", "kind": 0, "section": "H-450x200x9x14x13", "span": 8.0, "Lb": 2.0,
     "loads": [load_record(2, 4500, 0, 4.0, height=3.0), load_record(3, 4500, 4.0, 4.0, height=3.0),
               load_record(6, 3000, 1.0, 6.0, height=2.0),
               load_record(5, 2500, 0.5, 1.5, 4.0, 1.5, height=2.4)]},
    {"name": "CG1", "kind": 2, "section": "H-300x300x10x15x13", "span": 2.5, "support": 1,
     "loads": [load_record(1, 15000, 2.5), load_record(4, 5000, 0, 2.5, height=2.0),
               load_record(2, 2000, 0.5, 2.0, height=1.5)]},
    {"name": "WG1", "kind": 4, "plates": [800, 300, 12, 22, 7], "span": 16.0, "Lb": 4.0,
     "grade": (3.3, "SM490A"), "own_limits": (5.0, 6.0, 300, 200),
     "loads": [load_record(4, 5000, 0, 16.0, height=4.0), load_record(1, 60000, 8.0)]},
    {"name": "B1", "kind": 5, "properties": (4720.0, 472.0, 11.3, 46.78), "span": 5.0,
     "loads": [load_record(4, 3000, 0, 5.0, height=2.0)]},
    {"name": "G4", "kind": 0, "section": "H-250x125x6x9x8", "span": 7.0, "Lb": 1.75,
     "moment_at": 3.0,
     "loads": [load_record(4, 4000, 0, 7.0, height=1.5), load_record(1, 10000, 3.0)]},
    {"name": "G5", "kind": 3, "section": "H-500x200x9x16x13", "span": 7.5, "short_term": 1,
     "loads": [load_record(5, 9000, 0, 2.0, 3.5, 2.0, height=3.0)]},
]

# A workshop in conventional units (kg, t), old JIS tables: a slender web, own
# deflection limits, effective ratios, a beam not calculated.
WORKSHOP = [
    {"name": "RG1", "kind": 0, "section": "H-600x200x11x17x22", "span": 10.0, "Lb": 2.5,
     "loads": [load_record(4, 350, 0, 10.0, height=5.0), load_record(1, 3000, 5.0)]},
    {"name": "RG2", "kind": 4, "plates": [700, 200, 6, 16, 6], "span": 12.0, "Lb": 3.0,
     "own_limits": (4.0, 5.0, 300, 200),
     "loads": [load_record(4, 300, 0, 12.0, height=5.0)]},
    {"name": "CR1", "kind": 2, "section": "H-350x350x12x19x20", "span": 8.0,
     "own_limits": (1.5, 2.0, 600, 500),
     "loads": [load_record(1, 6000, 2.0), load_record(1, 6000, 3.2)]},
    {"name": "CB1", "kind": 1, "section": "H-244x175x7x11x16", "span": 1.8, "support": 1,
     "loads": [load_record(6, 600, 0, 1.8, height=2.0), load_record(3, 400, 0, 1.8, height=2.0)]},
    {"name": "SB1", "kind": 0, "section": "H-200x100x5.5x8x11", "span": 4.0, "Lb": 1.0,
     "percent": (80.0, 80.0, 100.0), "ignore_self_weight": 1,
     "loads": [load_record(4, 500, 0, 4.0, height=1.5)]},
    {"name": "SB2", "kind": 0, "section": "H-150x75x5x7x8", "span": 6.0, "no_calc": 1,
     "loads": [load_record(4, 800, 0, 6.0, height=2.0)]},
]


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "zolktav-cli")
    os.makedirs(OUT, exist_ok=True)
    for name, beams, mode, table in [("office-floor", OFFICE, 3, 1),
                                     ("workshop-conventional", WORKSHOP, 0, 0)]:
        doc = project(cli, beams, mode, table)
        path = os.path.join(OUT, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")
        tav = os.path.join(OUT, name + ".Tav")
        subprocess.run([cli, "load", path, "-o", tav], check=True)
        # Keep the JSON in the program's own form (float fields as floats, the
        # header as written), so that `dump` of the .Tav gives this very file.
        dumped = subprocess.run([cli, "dump", tav], check=True, capture_output=True).stdout
        with open(path, "wb") as f:
            f.write(dumped)


if __name__ == "__main__":
    main()
