#!/usr/bin/env python3
"""Prints what a screen reader sees of the running zolktav: the AT-SPI tree of
its windows (role, name, value or description) as the accessibility bus holds it."""
import sys
import pyatspi


def value_of(node):
    try:
        v = node.queryValue()
        return str(v.currentValue)
    except Exception:
        pass
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return ""


def walk(node, depth, out, limit):
    if depth > limit:
        return
    try:
        role = node.getRoleName()
        name = node.name or ""
        states = node.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
    except Exception:
        return
    if not showing and depth > 1:
        return
    extra = value_of(node)
    desc = node.description or ""
    rels = []
    try:
        for r in node.getRelationSet():
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                rels.append("labelled-by " + (r.getTarget(0).name or ""))
    except Exception:
        pass
    line = "  " * depth + f"[{role}] {name!r}"
    if extra and extra != name:
        line += f" value={extra!r}"
    if desc:
        line += f" description={desc!r}"
    if rels:
        line += " " + ", ".join(rels)
    out.append(line)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out, limit)


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else "zolktav"
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for app in desktop:
        if app is None or wanted not in (app.name or ""):
            continue
        walk(app, 0, out, 30)
    print("\n".join(out) if out else f"no application named {wanted} on the accessibility bus")


main()
