#!/usr/bin/env python3
"""Makes the seeds of the fuzz targets in tests/fuzz/corpus/ from examples/ and data/,
plus a few small hand-made inputs. Run from anywhere: python3 tools/make_fuzz_seeds.py"""
import json
import shutil
import struct
from pathlib import Path

root = Path(__file__).resolve().parent.parent
corpus = root / "tests" / "fuzz" / "corpus"


def folder(target):
    path = corpus / target
    path.mkdir(parents=True, exist_ok=True)
    return path


for target in ("fuzz_project_file", "fuzz_check_report"):
    shutil.copy(root / "examples" / "office-floor.Tav", folder(target) / "office-floor.Tav")
    shutil.copy(root / "examples" / "workshop-conventional.Tav", folder(target) / "workshop.Tav")
(folder("fuzz_project_file") / "short").write_bytes(b"ZOLK")

# Small damaged projects: the ways a file goes wrong, each cut short soon after the
# fault so that the fuzzer works on small inputs. Offsets are those of the example:
# header texts up to 21, BeamCount 21, UnitMode 23, heading text 25, beam 1 from 45.
example = (root / "examples" / "office-floor.Tav").read_bytes()


def damaged(name, offset=None, value=None, cut=None):
    data = bytearray(example)
    if offset is not None:
        data[offset:offset + len(value)] = value
    (folder("fuzz_project_file") / name).write_bytes(bytes(data[:cut]))


damaged("header-only", cut=21)
damaged("cut-in-beam-1", cut=300)
damaged("beam-count-51", 21, struct.pack("<h", 51), cut=400)
damaged("beam-count-negative", 21, struct.pack("<h", -1), cut=400)
damaged("unit-mode-9", 23, struct.pack("<h", 9), cut=400)
damaged("heading-too-long", 25, struct.pack("<H", 0xFFFF), cut=400)
damaged("member-name-too-long", 45, struct.pack("<H", 0x8000), cut=400)
damaged("product-text-other", 13, b"ZOLK-Tab", cut=400)

# The loader's seed is the dump of an example without its indentation (smaller).
project = json.loads((root / "examples" / "office-floor.json").read_text(encoding="utf-8"))
(folder("fuzz_project_json") / "office-floor.json").write_text(
    json.dumps(project, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
(folder("fuzz_project_json") / "shapes.json").write_text(
    '{"header":{"VersionText":"x","ProductText":{"bytes":"81"}},'
    '"n":[1e400,-0.0,18446744073709551616,{"float":"7fc00000"}]}')

settings = folder("fuzz_settings_file")
(settings / "ZOLKTav.INI").write_bytes(
    ("[DataDir]\r\n/home/技術/データ\r\n[DataName]\r\n\"/home/a,b/梁.Tav\"\r\n[DataHistory]\r\n3\r\n"
     "/p/1.Tav\r\n \" /p/2.Tav\" \r\n/p/ｶﾅ.Tav\r\n").encode("cp932"))
(settings / "lead-bytes.INI").write_bytes(
    b"[DataDir]\r\n/d\x81\r\n[DataName]\r\n\"/x,\x9f\"\r\n[DataHistory]\r\n2\r\n/p/a\xe0,/p/b\n")

# The defaults file as the program writes its built-in values, and a cut one.
heading = "梁断面算定結果".encode("cp932")
defaults = (struct.pack("<hiiih12sffiiffiih", 1, 100, 100, 100, 0, bytes(12), 2.0, 3.0, 300, 200,
                        2.5, 3.5, 250, 170, 3)
            + struct.pack("<H", len(heading)) + heading + struct.pack("<hhh", 2, 1, 1))
(folder("fuzz_defaults_file") / "ZolkTav.Def").write_bytes(defaults)
(folder("fuzz_defaults_file") / "short.Def").write_bytes(defaults[:30])

for n, table in enumerate(sorted((root / "data").glob("*.TBL")), start=1):
    shutil.copy(table, folder("fuzz_table_files") / f"table-{n}.TBL")

# The first byte is the number of places the extractor may fill.
for name, text in [("designation", "\x05H-400x200x8x13x13"), ("built-up", "\x05BH-600×300×12×25×6"),
                   ("load-line", "\x08 4  等分布  1.5e3  0 6 0 0 2.0"), ("signs", "\x03-1.e-2+.5 1,000 ７"),
                   ("empty", "\x00")]:
    (folder("fuzz_number_extractor") / name).write_text(text, encoding="utf-8")
