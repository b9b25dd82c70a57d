#!/usr/bin/env python3
"""Times a start as a user sees it: from the spawn of the program until the
screen is still, on a virtual X screen of its own with a window manager
(openbox), against the yardstick of a bare QMainWindow with a label
(build/bench/bare_window_bench) started the same way. Runs are interleaved
(program, yardstick, program, ...) and the ratio is taken pair by pair.

The screen is read back as click_to_still.py reads it. A start is done once a
large part of the screen differs from the empty screen and it has then been
unchanged for --quiet ms; the figure is the time of the last change. The
program is then ended and the screen left to go empty again. Nothing here
asserts a time; it prints a table, or JSON with --json.

Usage: python3 bench/spawn_to_still.py [--build build] [--runs 11] [--quiet 100]
       [--display :N] [--json]   (needs xvfb, openbox; libX11 comes with them)"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import click_to_still  # noqa: E402  (the screen reader and the virtual screen)

ROOT = Path(__file__).resolve().parent.parent


def start_to_still(screen, empty, args, env, quiet, timeout=20.0):
    """Seconds from the spawn until the last change of the screen."""
    start = time.perf_counter()
    proc = subprocess.Popen([str(a) for a in args], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        last_rows, last_change, wide = empty, start, False
        while True:
            rows = screen.rows()
            now = time.perf_counter()
            if rows != last_rows:
                last_rows, last_change = rows, now
                if not wide:
                    wide = sum(a != b for a, b in zip(rows, empty)) > click_to_still.MIN_ROWS
            elif wide and now - last_change >= quiet:
                return last_change - start
            if now - start > timeout:
                raise SystemExit(f"{args[0]}: the screen did not settle")
            if proc.poll() is not None:
                raise SystemExit(f"{args[0]} ended with {proc.returncode} before its window was still")
    finally:
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        click_to_still.settle(screen)


def measure(build, runs, quiet, display=None):
    with tempfile.TemporaryDirectory() as home:
        work = Path(home)
        subprocess.run([str(build / "bench" / "write_bench_projects"), str(work)], check=True,
                       stdout=subprocess.DEVNULL)
        (work / "largest.Tav").unlink(missing_ok=True)
        # A copy of the program folder and a private HOME: built-in settings.
        folder = work / "bin"
        shutil.copytree(build / "bin", folder, symlinks=True)
        for own in ("ZOLKTav.INI", "ZolkTav.Def"):
            (folder / own).unlink(missing_ok=True)
        xvfb, display = click_to_still.start_xvfb(display)
        manager = None
        try:
            env = dict(os.environ, HOME=home, DISPLAY=display, CUPS_SERVER="/nonexistent")
            for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "ZOLKTAV_STARTUP_PROBE"):
                env.pop(name, None)
            manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            screen = click_to_still.Screen(display)
            empty = click_to_still.settle(screen, 0.5)
            program, bare = [folder / "zolktav"], [build / "bench" / "bare_window_bench"]
            with_file = program + [work / "fifty-beams.Tav"]
            # One of each first: the file cache and the fonts' caches warm.
            for args in (program, with_file, bare):
                start_to_still(screen, empty, args, env, quiet)
            result = {"program": [], "with_file": [], "bare": [], "bare_beside_file": []}
            for _ in range(runs):
                result["program"].append(start_to_still(screen, empty, program, env, quiet) * 1000)
                result["bare"].append(start_to_still(screen, empty, bare, env, quiet) * 1000)
                result["with_file"].append(start_to_still(screen, empty, with_file, env, quiet) * 1000)
                result["bare_beside_file"].append(start_to_still(screen, empty, bare, env, quiet) * 1000)
            start = time.perf_counter()
            for _ in range(20):
                screen.rows()
            result["poll_ms"] = (time.perf_counter() - start) / 20 * 1000
            return result
        finally:
            if manager:
                manager.kill()
                manager.wait()
            xvfb.terminate()
            xvfb.wait()


def ratios(result):
    """Median ratio of program to yardstick, pair by pair, without and with the file."""
    r1 = statistics.median(a / b for a, b in zip(result["program"], result["bare"]))
    r2 = statistics.median(a / b for a, b in zip(result["with_file"], result["bare_beside_file"]))
    return r1, r2


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--quiet", type=float, default=100, help="ms without a change that count as still")
    parser.add_argument("--json", action="store_true")
    parser.add_argument("--display", default="", help="the display number to start Xvfb on, e.g. :28")
    args = parser.parse_args()
    build = Path(args.build)
    for needed in (build / "bin" / "zolktav", build / "bench" / "write_bench_projects",
                   build / "bench" / "bare_window_bench"):
        if not needed.exists():
            raise SystemExit(f"{needed} is missing: build first (cmake --build {build})")
    if not shutil.which("openbox"):
        raise SystemExit("openbox is not installed")
    result = measure(build, args.runs, args.quiet / 1000, args.display or None)
    if args.json:
        print(json.dumps(result))
        return 0
    r1, r2 = ratios(result)
    print("| Spawn until the screen is still (Xvfb, openbox) | median | ratio to the bare window |")
    print("|---|---|---|")
    print(f"| the main window | {statistics.median(result['program']):.0f} ms | {r1:.2f}× |")
    print(f"| the main window with the 50-beam file | {statistics.median(result['with_file']):.0f} ms | {r2:.2f}× |")
    print(f"| a bare QMainWindow with a label | {statistics.median(result['bare']):.0f} ms | 1 |")
    print(f"(one look at the screen takes {result['poll_ms']:.0f} ms: the figures are that coarse)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
