#!/usr/bin/env python3
"""Start-up time of the windows program: from the process start to the main
window's first paint, median of several runs (goal: under 0.5 s).

The program, with ZOLKTAV_STARTUP_PROBE set, writes "shown" after its first
paint and leaves at once. Runs on a virtual X screen when Xvfb is there (as a
user sees it), else on Qt's offscreen platform.

Usage: python3 bench/startup_time.py [--runs N] [--offscreen] [PROJECT.Tav]"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def start_xvfb():
    if not shutil.which("Xvfb"):
        return None, None
    for number in range(140, 200):
        if Path(f"/tmp/.X{number}-lock").exists():
            continue
        proc = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                return proc, f":{number}"
            time.sleep(0.05)
        proc.kill()
    return None, None


def one_run(program, env, project):
    args = [str(program)] + ([str(project)] if project else [])
    start = time.perf_counter()
    proc = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline()
    elapsed = time.perf_counter() - start
    proc.wait(timeout=10)
    if line.strip() != "shown":
        raise SystemExit(f"the program did not report its window (got {line!r})")
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--offscreen", action="store_true")
    parser.add_argument("project", nargs="?")
    args = parser.parse_args()

    built = ROOT / "build" / "bin"
    if not (built / "zolktav").exists():
        raise SystemExit("build first: bash tools/build.sh")
    with tempfile.TemporaryDirectory() as home:
        # A copy of the program folder and a private HOME keep the user's
        # settings and defaults files out of it.
        folder = Path(home) / "bin"
        shutil.copytree(built, folder, symlinks=True)
        for own in ("ZOLKTav.INI", "ZolkTav.Def"):
            (folder / own).unlink(missing_ok=True)
        env = dict(os.environ, HOME=home, ZOLKTAV_STARTUP_PROBE="1")
        xvfb = None
        if not args.offscreen:
            xvfb, display = start_xvfb()
            if xvfb:
                env["DISPLAY"] = display
                env.pop("QT_QPA_PLATFORM", None)
        if not xvfb:
            env["QT_QPA_PLATFORM"] = "offscreen"
        try:
            project = Path(args.project).resolve() if args.project else None
            one_run(folder / "zolktav", env, project)  # warm the file cache
            times = [one_run(folder / "zolktav", env, project) for _ in range(args.runs)]
        finally:
            if xvfb:
                xvfb.kill()
    median = statistics.median(times)
    where = "Xvfb" if xvfb else "offscreen"
    print(f"start-up to main window shown ({where}, {args.runs} runs): "
          f"median {median * 1000:.0f} ms, min {min(times) * 1000:.0f} ms, max {max(times) * 1000:.0f} ms")
    print("goal < 500 ms:", "met" if median < 0.5 else "NOT met")
    return 0 if median < 0.5 else 1


if __name__ == "__main__":
    sys.exit(main())
