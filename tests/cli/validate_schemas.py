#!/usr/bin/python3
"""Validates every JSON document zolktav-cli writes for the examples (and the
kept golden outputs) against the installed schemas, and shows that the schemas
refuse documents of another shape.

usage: validate_schemas.py CLI SCHEMA_DIR SOURCE_DIR
"""
import copy
import glob
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

cli, schema_dir, source = sys.argv[1:4]
failures = []


def schema(name):
    with open(os.path.join(schema_dir, "zolktav-%s.schema.json" % name), encoding="utf-8") as f:
        s = json.load(f)
    jsonschema.Draft202012Validator.check_schema(s)
    return jsonschema.Draft202012Validator(s)


validators = {n: schema(n) for n in ["check", "suggest", "diagram", "section", "dump", "cmq"]}


def run(args, codes=(0, 1)):
    p = subprocess.run([cli] + args, capture_output=True)
    if p.returncode not in codes:
        failures.append("%s: exit %d: %s" % (" ".join(args), p.returncode, p.stderr.decode(errors="replace")))
        return None
    return p.stdout.decode("utf-8")


def validate(name, label, text, first_key_format=True):
    if text is None:
        return None
    pairs = json.loads(text, object_pairs_hook=lambda kv: kv)
    doc = json.loads(text)
    if first_key_format and (not pairs or pairs[0] != ("format", 1)):
        failures.append("%s: \"format\": 1 is not the first member" % label)
    errors = sorted(validators[name].iter_errors(doc), key=lambda e: list(e.path))
    for e in errors[:5]:
        failures.append("%s: %s at %s" % (label, e.message[:300], "/".join(map(str, e.path))))
    return doc


def refused(name, label, doc):
    if validators[name].is_valid(doc):
        failures.append("the %s schema takes %s" % (name, label))


has_cmq = subprocess.run([cli, "cmq", "--help"], capture_output=True).returncode == 0
projects = sorted(glob.glob(os.path.join(source, "examples", "*.Tav")))
if not projects:
    failures.append("no examples found")
checked = None
for project in projects:
    base = os.path.basename(project)
    checked = validate("check", base + " check", run(["check", "--json", project])) or checked
    validate("check", base + " check with options",
             run(["check", "--json", "--fb-rule", "2005", "--thick-plate-f", "--si-code-f", project]))
    validate("suggest", base + " suggest", run(["suggest", "--json", "--top", "2", project]))
    count = json.loads(run(["dump", project]))["settings"]["BeamCount"]
    for n in range(1, count + 1):
        validate("diagram", "%s diagram %d" % (base, n), run(["diagram", project, "--beam", str(n), "--points", "8"]))
    dumped = validate("dump", base + " dump", run(["dump", project]))
    if has_cmq:
        validate("cmq", base + " cmq", run(["cmq", "--json", project]))
# A beam with every extension of its auxiliary record: judged at the largest
# moment, Lb given, check options, member conditions with braces.
with tempfile.TemporaryDirectory() as scratch:
    doc = json.loads(run(["dump", projects[0]]))
    doc["aux"][0].update({
        "MomentAtMax": True, "LbGiven": True,
        "CheckOptions": {"FbRule": "2005", "ThickPlateF": False, "SICodeF": False},
        "Member": {"Ends": "fixed-fixed", "Fixity": 1.0, "LongEndMoments": None,
                   "SeismicEndMoments": [5.0, -5.0], "Braces": [2.0], "BracingInVerdict": True}})
    extended_json = os.path.join(scratch, "extended.json")
    extended = os.path.join(scratch, "extended.Tav")
    with open(extended_json, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False)
    if run(["load", extended_json, "-o", extended], codes=(0,)) is not None:
        ext = validate("check", "extended check", run(["check", "--json", extended]))
        if ext and "MemberChecks" not in ext["beams"][0]:
            failures.append("extended check: no MemberChecks for the beam with member conditions")
        validate("dump", "extended dump", run(["dump", extended]))
        validate("diagram", "extended diagram", run(["diagram", extended, "--beam", "1", "--points", "8"]))
        if has_cmq:
            validate("cmq", "extended cmq", run(["cmq", "--json", extended]))
for designation, extra in [("H-400x200x8x13x13", []), ("H-100x50x5x7x8", []), ("BH-600x250x12x25x0", ["--built-up"])]:
    validate("section", "section " + designation, run(["section", designation] + extra, codes=(0,)))
# The kept outputs hold what the examples do not: texts that are not CP932,
# values that are not finite, every section kind.
for path in sorted(glob.glob(os.path.join(source, "tests", "cli", "golden", "*.json"))):
    name = "check" if path.endswith(".check.json") else "dump"
    with open(path, encoding="utf-8") as f:
        validate(name, os.path.relpath(path, source), f.read())

# Strong enough to tell: a flag written as a boolean, a yes/no as a number, a
# field no one wrote, a missing result, another format.
if checked:
    beam = checked["beams"][0]
    for label, change in [
        ("a judgement flag as true", lambda d: d["beams"][0]["BeamJudgement"].update(DesignNG=True)),
        ("an unknown field", lambda d: d["beams"][0].update(Extra=1)),
        ("a missing result", lambda d: d["beams"][0]["CheckResults"].pop("Sigma")),
        ("format 2", lambda d: d.update(format=2)),
        ("no units", lambda d: d.pop("units")),
    ]:
        doc = copy.deepcopy(checked)
        change(doc)
        refused("check", label, doc)
if dumped:
    doc = copy.deepcopy(dumped)
    doc["beams"][0]["NoCalc"] = True
    refused("dump", "a record flag as true", doc)
    doc = copy.deepcopy(dumped)
    doc["beams"].pop()
    refused("dump", "49 beam slots", doc)
    doc = copy.deepcopy(dumped)
    del doc["format"], doc["units"]
    if not validators["dump"].is_valid(doc):
        failures.append("the dump schema refuses a dump without a format, which load takes")

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
