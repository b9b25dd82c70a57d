#!/usr/bin/env python3
"""Times what a user waits for and prints the table of the speed goals.

Everything runs on 50-beam projects of 20 loads each and on the largest legal
project file (both written by build/bench/write_bench_projects). Ratios are
taken pair by pair from interleaved runs (A B A B ...), so that a drift of the
machine's speed moves both sides alike; quote the medians. The windows run on
a virtual X screen (Xvfb) when there is one, else offscreen.

Usage: python3 bench/speed_table.py [--runs N] [--cpus 2,3] [--build build]"""
import argparse
import json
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


def run_process(args, env, until_shown=False):
    """Wall seconds from the start to the exit, or to the line "shown"."""
    start = time.perf_counter()
    if until_shown:
        proc = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = proc.stdout.readline()
        elapsed = time.perf_counter() - start
        proc.wait(timeout=60)
        if line.strip() != "shown":
            raise SystemExit(f"{args[0]} did not report its window (got {line!r})")
        return elapsed
    proc = subprocess.run(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if proc.returncode not in (0, 1):
        raise SystemExit(f"{' '.join(map(str, args))} ended with {proc.returncode}")
    return elapsed


def paired(a, b, env, runs, until_shown=False):
    """Median time of A and B and the median of the ratios A/B of each pair."""
    run_process(a, env, until_shown)
    run_process(b, env, until_shown)
    ta, tb = [], []
    for _ in range(runs):
        ta.append(run_process(a, env, until_shown))
        tb.append(run_process(b, env, until_shown))
    return statistics.median(ta), statistics.median(tb), statistics.median(x / y for x, y in zip(ta, tb))


def alone(a, env, runs, until_shown=False):
    run_process(a, env, until_shown)
    return statistics.median(run_process(a, env, until_shown) for _ in range(runs))


def google_bench(program, env, filter_, repetitions=5):
    """Median real time in ms of each benchmark that the filter selects."""
    out = subprocess.run([str(program), f"--benchmark_filter={filter_}", "--benchmark_format=json",
                          f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true"],
                         env=env, capture_output=True, text=True, check=True).stdout
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median" or b.get("run_type") == "iteration":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
            result[b["run_name"].split("/")[0]] = b["real_time"] * scale
    return result


def first_press(program, env, runs):
    times = []
    for _ in range(runs):
        out = subprocess.run([str(program), "--benchmark_filter=BM_FirstPress/", "--benchmark_format=json"],
                             env=env, capture_output=True, text=True, check=True).stdout
        b = json.loads(out)["benchmarks"][0]
        times.append(b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]])
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--cpus", default="", help="processors to pin every run to, e.g. 2,3")
    parser.add_argument("--build", default=str(ROOT / "build"))
    args = parser.parse_args()
    if args.cpus:
        os.sched_setaffinity(0, {int(c) for c in args.cpus.split(",")})
    build = Path(args.build)
    cli = build / "bin" / "zolktav-cli"
    bench = build / "bench"
    for needed in (cli, build / "bin" / "zolktav", bench / "write_bench_projects", bench / "report_window_bench",
                   bench / "bare_process", bench / "suggest_bench"):
        if not needed.exists():
            raise SystemExit(f"{needed} is missing: build first (cmake --build {build})")
    rows = []

    def row(what, now, yardstick, goal, met):
        rows.append((what, now, yardstick, goal, "met" if met else "MISSED"))

    with tempfile.TemporaryDirectory() as home:
        work = Path(home)
        subprocess.run([str(bench / "write_bench_projects"), str(work)], check=True)
        fifty, largest = work / "fifty-beams.Tav", work / "largest.Tav"
        # A copy of the program folder and a private HOME keep the user's
        # settings and defaults out of it.
        folder = work / "bin"
        shutil.copytree(build / "bin", folder, symlinks=True)
        for own in ("ZOLKTav.INI", "ZolkTav.Def"):
            (folder / own).unlink(missing_ok=True)
        env = dict(os.environ, HOME=home)
        offscreen = dict(env, QT_QPA_PLATFORM="offscreen")
        xvfb, display = start_xvfb()
        screen = dict(env, DISPLAY=display) if xvfb else offscreen
        screen.pop("QT_QPA_PLATFORM", None) if xvfb else None
        where = "Xvfb" if xvfb else "offscreen"
        try:
            # The report window, inside the process (offscreen: the painting
            # is the program's own, the same on any screen).
            w = google_bench(bench / "report_window_bench", offscreen, ".*")
            first = first_press(bench / "report_window_bench", offscreen, max(3, args.runs // 2))
            warm = w["BM_OpenReportWindow50Beams"]
            row("計算書 → first page shown, 50 beams", f"{warm:.0f} ms warm, {first:.0f} ms first press",
                f"bare window: {w['BM_BareWindow']:.0f} ms", "≤ 100 ms warm, ≤ 150 ms first",
                warm <= 100 and first <= 150)
            turns = [w["BM_PageTurn"], w["BM_Zoom200"], w["BM_ZoomPageWidth"], w["BM_ZoomWholePage"]]
            row("page turn / 200 % / 幅合わせ / 全体表示", " / ".join(f"{t:.0f}" for t in turns) + " ms", "—",
                "≤ 30 ms each", max(turns) <= 30)

            if xvfb and shutil.which("xdotool"):
                seen = json.loads(subprocess.run(
                    [sys.executable, str(ROOT / "bench" / "click_to_still.py"), "--build", str(build), "--json"],
                    capture_output=True, text=True, check=True).stdout)
                rw, cw = (statistics.median(seen[k][1:]) for k in ("report", "check"))
                row("the same, seen from outside: a click on 計算書 under Xvfb until the screen is still",
                    f"{seen['report'][0]:.0f} ms first, {rw:.0f} ms warm",
                    f"a click on 個 別ﾁｪｯｸ until its window is still: {cw:.0f} ms warm, {seen['check'][0]:.0f} ms first",
                    "report ≤ 150 ms warm; the check window ≤ 50 ms", rw <= 150 and cw <= 50)

            ccli = folder / "zolktav-cli"
            _, _, ratio = paired([ccli, "check", fifty], [ccli, "--version"], env, args.runs)
            row("`zolktav-cli check` of 50 beams / `--version`", f"{ratio:.2f}", "a bare start", "≤ 1.1",
                ratio <= 1.1)
            # Against a C++ process that does nothing: what starting the
            # program itself costs (its libraries, its set-up) on top of exec.
            bare_process = [bench / "bare_process"]
            tv, tb, rv = paired([ccli, "--version"], bare_process, env, args.runs)
            tcheck, _, rc = paired([ccli, "check", fifty], bare_process, env, args.runs)
            row("`zolktav-cli check` of 50 beams × 20 loads / a bare C++ process",
                f"{rc:.2f}× ({tcheck * 1000:.1f} ms; `--version` {rv:.2f}×, {tv * 1000:.1f} ms)",
                f"bare process {tb * 1000:.1f} ms", "≤ 3× (2×)", rc <= 3)
            heavy = work / "fifty-heavy.Tav"
            ts = alone([ccli, "suggest", heavy, "--series", "all"], env, args.runs)
            sb = google_bench(bench / "suggest_bench", env, "BM_Suggest50BeamsNoneFits")
            ti = sb["BM_Suggest50BeamsNoneFits"]
            row("`suggest`, no size passes, 50 beams, all four series", f"{ts * 1000:.0f} ms as a process, "
                f"{ti:.1f} ms in-process", "—", "≤ 10 ms as a process, ≤ 4 ms in-process", ts <= 0.010 and ti <= 4)
            pdf = work / "out.pdf"
            t = alone([ccli, "report", fifty, "-o", pdf], env, max(3, args.runs // 2))
            row("`zolktav-cli report` of 50 beams to PDF", f"{t:.2f} s", "—", "≤ 0.5 s", t <= 0.5)

            probe = dict(screen, ZOLKTAV_STARTUP_PROBE="1")
            bare = [bench / "bare_window_bench"]
            main_t, bare_t, r1 = paired([folder / "zolktav"], bare, probe, args.runs, True)
            _, _, r2 = paired([folder / "zolktav", fifty], bare, probe, args.runs, True)
            row(f"main window shown / a bare QMainWindow with a label ({where})",
                f"{r1:.2f}× ({r2:.2f}× with a 50-beam file argument)", f"bare window {bare_t * 1000:.0f} ms",
                "≤ 1.5×", max(r1, r2) <= 1.5)

            runs = max(3, args.runs // 3)
            tc = alone([ccli, "check", largest], env, runs)
            td = alone([ccli, "dump", largest], env, runs)
            opened = dict(screen, ZOLKTAV_STARTUP_PROBE="opened")
            to = alone([folder / "zolktav", largest], opened, runs, True)
            size = largest.stat().st_size / 1e6
            row(f"largest legal file ({size:.2f} MB): `check` / `dump` / window open",
                f"{tc:.2f} s / {td:.2f} s / {to:.2f} s", "—", "≤ 0.5 s / ≤ 1.5 s / ≤ 1 s",
                tc <= 0.5 and td <= 1.5 and to <= 1)
        finally:
            if xvfb:
                xvfb.kill()

    print("| What a user waits for | Now | Yardstick | Goal | |")
    print("|---|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")
    return 0 if all(r[4] == "met" for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
