#!/usr/bin/env python3
"""Times what a user waits for and prints the table of the speed goals, now
against goal, and then the table of the earlier goals that must keep holding.

Everything runs on 50-beam projects of 20 loads each and on the largest legal
project file (all written by build/bench/write_bench_projects). Ratios are
taken pair by pair from interleaved runs (A B A B ...), so that a drift of the
machine's speed moves both sides alike; quote the medians. The windows run on
a virtual X screen (Xvfb) of the script's own, with openbox where a row says
so; the pieces are bench/spawn_to_still.py (a start seen from outside) and
bench/click_to_still.py (a click seen from outside).

Usage: python3 bench/speed_table.py [--runs N] [--cpus 2,3] [--build build]
                                    [--display :N] [--skip-outside]"""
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
sys.path.insert(0, str(ROOT / "bench"))


def start_xvfb(display=None):
    """An Xvfb of its own: on `display` when given, else on the first free number."""
    if not shutil.which("Xvfb"):
        return None, None
    numbers = [int(display.lstrip(":"))] if display else range(140, 200)
    for number in numbers:
        if Path(f"/tmp/.X{number}-lock").exists():
            if display:
                raise SystemExit(f"display {display} is in use")
            continue
        proc = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                return proc, f":{number}"
            time.sleep(0.05)
        proc.kill()
    return None, None


def spawned(args, env):
    """Wall seconds from the spawn of a command to its exit, its output thrown away
    (posix_spawn: the least the script itself adds to a short command)."""
    null = os.open(os.devnull, os.O_RDWR)
    try:
        actions = [(os.POSIX_SPAWN_DUP2, null, 0), (os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
        start = time.perf_counter()
        pid = os.posix_spawn(str(args[0]), [str(a) for a in args], env, file_actions=actions)
        _, status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
    finally:
        os.close(null)
    code = os.waitstatus_to_exitcode(status)
    if code not in (0, 1):
        raise SystemExit(f"{' '.join(map(str, args))} ended with {code}")
    return elapsed


def until_shown(args, env):
    """Wall seconds from the start to the line "shown" (the program's own first paint)."""
    start = time.perf_counter()
    proc = subprocess.Popen([str(a) for a in args], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)
    line = proc.stdout.readline()
    elapsed = time.perf_counter() - start
    proc.wait(timeout=60)
    if line.strip() != "shown":
        raise SystemExit(f"{args[0]} did not report its window (got {line!r})")
    return elapsed


def paired(run, a, b, env, runs):
    """Median time of A and B and the median of the ratios A/B of each pair."""
    run(a, env)
    run(b, env)
    ta, tb = [], []
    for _ in range(runs):
        ta.append(run(a, env))
        tb.append(run(b, env))
    return statistics.median(ta), statistics.median(tb), statistics.median(x / y for x, y in zip(ta, tb))


def alone(run, a, env, runs):
    run(a, env)
    return statistics.median(run(a, env) for _ in range(runs))


def google_bench(program, env, filter_, repetitions=5):
    """Median real time in ms (and the counters) of each benchmark that the filter selects."""
    out = subprocess.run([str(program), f"--benchmark_filter={filter_}", "--benchmark_format=json",
                          f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true"],
                         env=env, capture_output=True, text=True, check=True).stdout
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median" or b.get("run_type") == "iteration":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
            result[b["run_name"].split("/")[0]] = b["real_time"] * scale
            if "per_beam" in b:
                result[b["run_name"].split("/")[0] + ".per_beam_us"] = b["per_beam"] * 1e6
    return result


def first_press(program, env, runs):
    times = []
    for _ in range(runs):
        out = subprocess.run([str(program), "--benchmark_filter=BM_FirstPress/", "--benchmark_format=json"],
                             env=env, capture_output=True, text=True, check=True).stdout
        b = json.loads(out)["benchmarks"][0]
        times.append(b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]])
    return statistics.median(times)


def script_json(name, build, *extra):
    out = subprocess.run([sys.executable, str(ROOT / "bench" / name), "--build", str(build), "--json", *extra],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise SystemExit(f"bench/{name}: {out.stderr.strip() or out.stdout.strip()}")
    return json.loads(out.stdout)


def print_table(title, rows):
    print(f"| {title} | Now | Yardstick | Goal | |")
    print("|---|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--cpus", default="", help="processors to pin every run to, e.g. 2,3")
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--display", default="", help="the X display number to start Xvfb on, e.g. :28")
    parser.add_argument("--skip-outside", action="store_true", help="leave out the rows seen from outside")
    args = parser.parse_args()
    if args.cpus:
        os.sched_setaffinity(0, {int(c) for c in args.cpus.split(",")})
    build = Path(args.build)
    cli = build / "bin" / "zolktav-cli"
    bench = build / "bench"
    for needed in (cli, build / "bin" / "zolktav", bench / "write_bench_projects", bench / "report_window_bench",
                   bench / "bare_process", bench / "suggest_bench", bench / "bare_window_bench",
                   bench / "member_bench"):
        if not needed.exists():
            raise SystemExit(f"{needed} is missing: build first (cmake --build {build})")
    rows, earlier = [], []

    def row(table, what, now, yardstick, goal, met):
        table.append((what, now, yardstick, goal, "met" if met else "MISSED"))

    with tempfile.TemporaryDirectory() as home:
        work = Path(home)
        subprocess.run([str(bench / "write_bench_projects"), str(work)], check=True)
        fifty, largest, heavy = work / "fifty-beams.Tav", work / "largest.Tav", work / "fifty-heavy.Tav"
        # A copy of the program folder and a private HOME keep the user's
        # settings and defaults out of it.
        folder = work / "bin"
        shutil.copytree(build / "bin", folder, symlinks=True)
        for own in ("ZOLKTav.INI", "ZolkTav.Def"):
            (folder / own).unlink(missing_ok=True)
        env = dict(os.environ, HOME=home)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "ZOLKTAV_STARTUP_PROBE"):
            env.pop(name, None)
        offscreen = dict(env, QT_QPA_PLATFORM="offscreen")
        ccli = folder / "zolktav-cli"

        # The command line, against a C++ process that does nothing: what
        # starting the program itself costs (its libraries, its set-up).
        bare_process = [bench / "bare_process"]
        tv, tb, rv = paired(spawned, [ccli, "--version"], bare_process, env, args.runs)
        tcheck, _, rc = paired(spawned, [ccli, "check", fifty], bare_process, env, args.runs)
        _, _, rcv = paired(spawned, [ccli, "check", fifty], [ccli, "--version"], env, args.runs)
        row(rows, "`zolktav-cli check` of 50 beams × 20 loads",
            f"{tcheck * 1000:.1f} ms = {rc:.2f}× a bare process, {rcv:.2f}× `--version` "
            f"(`--version` {tv * 1000:.1f} ms = {rv:.2f}×)",
            f"a bare C++ process, {tb * 1000:.1f} ms", "≤ 3× (2×)", rc <= 3)

        ts = alone(spawned, [ccli, "suggest", heavy, "--series", "all"], env, args.runs)
        ti = google_bench(bench / "suggest_bench", env, "BM_Suggest50BeamsNoneFits")["BM_Suggest50BeamsNoneFits"]
        row(rows, "`suggest`, no size passes, 50 beams, all four series",
            f"{ts * 1000:.1f} ms as a process, {ti:.1f} ms in-process", "—",
            "≤ 10 ms as a process, ≤ 4 ms in-process", ts <= 0.010 and ti <= 4)

        xvfb, display = start_xvfb(args.display or None)
        try:
            screen = dict(env, DISPLAY=display) if xvfb else offscreen
            where = "Xvfb" if xvfb else "offscreen"
            probe = dict(screen, ZOLKTAV_STARTUP_PROBE="1")
            bare = [bench / "bare_window_bench"]
            _, bare_in, r1 = paired(until_shown, [folder / "zolktav"], bare, probe, args.runs)
            _, _, r2 = paired(until_shown, [folder / "zolktav", fifty], bare, probe, args.runs)
            now = f"in-process (spawn to the program's first paint, {where}) {r1:.2f}×, {r2:.2f}× with the file"
            yard = f"bare window {bare_in * 1000:.0f} ms in-process"
            met = r1 <= 1.3 and r2 <= 1.4
            if xvfb and shutil.which("openbox") and not args.skip_outside:
                xvfb.terminate()
                xvfb.wait()
                xvfb = None
                seen = script_json("spawn_to_still.py", build, "--runs", str(args.runs),
                                   *(["--display", args.display] if args.display else []))
                import spawn_to_still
                o1, o2 = spawn_to_still.ratios(seen)
                now += f"; from outside (spawn until the screen is still, openbox) {o1:.2f}×, {o2:.2f}×"
                yard += f", {statistics.median(seen['bare']):.0f} ms outside"
                met = met and o1 <= 1.3 and o2 <= 1.4
            else:
                now += "; from outside: not measured (needs Xvfb and openbox)"
                met = False
            row(rows, "main window shown / a bare QMainWindow with a label", now, yard,
                "≤ 1.3×, ≤ 1.4× with the file, both ways", met)
        finally:
            if xvfb:
                xvfb.terminate()
                xvfb.wait()

        pdf = work / "out.pdf"
        t = alone(spawned, [ccli, "report", fifty, "-o", pdf], env, args.runs)
        row(rows, "`zolktav-cli report` of 50 beams × 20 loads to PDF", f"{t * 1000:.0f} ms", "—", "≤ 100 ms",
            t <= 0.100)

        if shutil.which("Xvfb") and shutil.which("xdotool") and not args.skip_outside:
            seen = script_json("click_to_still.py", build, *(["--display", args.display] if args.display else []))
            rw = statistics.median(seen["report"][1:])
            if "bare" in seen:
                bw = statistics.median(seen["bare"][1:])
                row(rows, "計算書 click until the screen is still, warm / first (XTest click, screen grabs)",
                    f"{rw:.0f} ms / {seen['report'][0]:.0f} ms = {rw / bw:.2f}× / {seen['report'][0] / bw:.2f}×",
                    f"a bare dialog on the same path: {bw:.0f} ms warm, {seen['bare'][0]:.0f} ms first",
                    "≤ 1.5× / ≤ 2.5× the bare dialog", rw <= 1.5 * bw and seen["report"][0] <= 2.5 * bw)
            else:
                row(rows, "計算書 click until the screen is still, warm / first (XTest click, screen grabs)",
                    f"{rw:.0f} ms / {seen['report'][0]:.0f} ms", "a bare dialog: not measured",
                    "≤ 1.5× / ≤ 2.5× the bare dialog", False)
            cw = statistics.median(seen["check"][1:])
            row(earlier, "a click on 個 別ﾁｪｯｸ until its window is still (Xvfb)",
                f"{cw:.0f} ms warm, {seen['check'][0]:.0f} ms first", "—", "≤ 50 ms warm", cw <= 50)

        m = google_bench(bench / "member_bench", env, ".*")
        added = m["BM_MemberGirders.per_beam_us"] - m["BM_PlainGirders.per_beam_us"]
        row(rows, "member checks of 50 girders × 20 loads (fixed ends, seismic end moments, braces)",
            f"{added:.1f} µs a beam added ({m['BM_PlainGirders.per_beam_us']:.1f} → "
            f"{m['BM_MemberGirders.per_beam_us']:.1f} µs)", "the plain check of the same beams",
            "≤ 10 µs a beam added", added <= 10)

        # The goals of the wave before, which must keep holding.
        w = google_bench(bench / "report_window_bench", offscreen, ".*")
        first = first_press(bench / "report_window_bench", offscreen, max(3, args.runs // 2))
        warm = w["BM_OpenReportWindow50Beams"]
        row(earlier, "計算書 → first page shown, 50 beams (in-process)", f"{warm:.0f} ms warm, {first:.0f} ms first press",
            f"bare window: {w['BM_BareWindow']:.0f} ms", "≤ 100 ms warm, ≤ 150 ms first", warm <= 100 and first <= 150)
        turns = [w["BM_PageTurn"], w["BM_Zoom200"], w["BM_ZoomPageWidth"], w["BM_ZoomWholePage"]]
        row(earlier, "page turn / 200 % / 幅合わせ / 全体表示", " / ".join(f"{t:.0f}" for t in turns) + " ms", "—",
            "≤ 30 ms each", max(turns) <= 30)
        runs = max(3, args.runs // 3)
        tc = alone(spawned, [ccli, "check", largest], env, runs)
        td = alone(spawned, [ccli, "dump", largest], env, runs)
        xvfb, display = start_xvfb(args.display or None)
        try:
            opened = dict(dict(env, DISPLAY=display) if xvfb else offscreen, ZOLKTAV_STARTUP_PROBE="opened")
            to = alone(until_shown, [folder / "zolktav", largest], opened, runs)
        finally:
            if xvfb:
                xvfb.terminate()
                xvfb.wait()
        size = largest.stat().st_size / 1e6
        row(earlier, f"largest legal file ({size:.2f} MB): `check` / `dump` / window open",
            f"{tc:.2f} s / {td:.2f} s / {to:.2f} s", "—", "≤ 0.5 s / ≤ 1.5 s / ≤ 1 s",
            tc <= 0.5 and td <= 1.5 and to <= 1)

    print_table("What a user waits for", rows)
    print()
    print_table("Earlier goals, kept", earlier)
    return 0 if all(r[4] == "met" for r in rows + earlier) else 1


if __name__ == "__main__":
    sys.exit(main())
