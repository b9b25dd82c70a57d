#!/usr/bin/env python3
"""Times a click as a user sees it: from the mouse button's release on 計算書
(or 個 別ﾁｪｯｸ) until the screen is still, with the real program on its own
virtual X screen and the 50-beam, 20-load project open.

The screen is read back from the X server (XGetImage of the root window) as
fast as it goes; a row-by-row checksum tells which rows changed. The press is
done once a large part of the screen (more than MIN_ROWS rows) differs from
the picture before the click (the button's own pressed look is a few rows),
and the screen has then been unchanged for --quiet ms. The figure is the time
of the last change. The first press of each button and --warm further ones
(each window closed in between: the report with Esc and 「はい」, the check
window with Esc) are timed. Nothing here asserts a time; it prints a table.

The yardstick is a bare dialog on the same path (build/bench/bare_dialog): a
bare main window whose button, where 計算書 is, opens a dialog with a label of
the report window's size and place. It is pressed and closed (Esc) the same
way, the first press and --warm further ones ("bare" in the JSON). The
screen has a window manager (openbox) when it is installed, as a user's has.

Usage: python3 bench/click_to_still.py [--build build] [--warm 7] [--quiet 100]
       [--display :N] [--json]   (needs xvfb, xdotool; libX11 and libXtst come with them)
CLICK_DEBUG=1 prints the windows shown before and after each press."""
import argparse
import ctypes
import ctypes.util
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCREEN_W, SCREEN_H = 1280, 1024
MIN_ROWS = 100
# Client positions at 96 dpi (the twips layout / 15, below the menu bar and
# toolbar), as tools/drive_session.sh clicks them.
FIRST_BEAM = (40, 101)
CHECK_BUTTON = (435, 500)
REPORT_BUTTON = (489, 500)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """The root window's pixels and a mouse button, straight through Xlib/XTest."""

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise SystemExit(f"cannot open display {display}")
        self.root = self.x.XDefaultRootWindow(self.dpy)

    def rows(self):
        """One checksum per row of the screen."""
        image = self.x.XGetImage(self.dpy, self.root, 0, 0, SCREEN_W, SCREEN_H, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            raise SystemExit("XGetImage failed")
        line = image.contents.bytes_per_line
        data = ctypes.string_at(image.contents.data, line * SCREEN_H)
        self.x.XDestroyImage(image)
        return [zlib.crc32(data[i:i + line]) for i in range(0, len(data), line)]

    def press_release(self):
        """The left button down and up at the pointer; returns the time of the release."""
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.x.XSync(self.dpy, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x.XSync(self.dpy, 0)
        return time.perf_counter()


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout.split()


def wait_still(screen, before, quiet, timeout=20.0):
    """Seconds from the click until the last change, once the screen has
    changed widely and been still for `quiet` seconds since."""
    clicked = screen.press_release()
    last_rows, last_change, wide = before, clicked, False
    while True:
        rows = screen.rows()
        now = time.perf_counter()
        if rows != last_rows:
            last_rows, last_change = rows, now
            if not wide:
                wide = sum(a != b for a, b in zip(rows, before)) > MIN_ROWS
        elif wide and now - last_change >= quiet:
            return last_change - clicked
        if now - clicked > timeout:
            shot = Path(tempfile.gettempdir()) / "click_to_still-unsettled.png"
            subprocess.run(["import", "-window", "root", str(shot)], capture_output=True)
            changed = sum(a != b for a, b in zip(rows, before))
            raise SystemExit(f"the screen did not settle ({changed} rows changed, wide: {wide}; "
                             f"the screen is in {shot})")


def settle(screen, quiet=0.3, timeout=10.0):
    """Waits until nothing has moved for `quiet` seconds; returns the rows."""
    start = last_change = time.perf_counter()
    last = screen.rows()
    while time.perf_counter() - last_change < quiet:
        if time.perf_counter() - start > timeout:
            break
        time.sleep(0.01)
        rows = screen.rows()
        if rows != last:
            last, last_change = rows, time.perf_counter()
    return last


TITLE = "ZOLK-Tav"
BARE_TITLE = "bare dialog yardstick"


def visible(title=TITLE):
    """The windows of that title on the screen, by id and title."""
    return {w: " ".join(xdotool("getwindowname", w)) for w in xdotool("search", "--onlyvisible", "--name", title)}


def only_main(main, title=TITLE):
    """Whether the main window is the only one shown (the report window and
    the main window bear the same title)."""
    return set(visible(title)) == {main}


def close_with(main, title, first, *answers):
    # The first key goes to the window given the focus, the answers to the
    # box that then holds it.
    others = set(visible(title)) - {main}
    if not others:
        return
    xdotool("windowfocus", "--sync", max(others, key=int))
    for key in (first, *answers):
        xdotool("key", key)
        time.sleep(0.5)


def time_button(screen, main, button, keys, presses, quiet, title=TITLE):
    times = []
    for _ in range(presses):
        if os.environ.get("CLICK_DEBUG"):
            print("before", main, visible(title), file=sys.stderr)
        if not only_main(main, title):
            raise SystemExit(f"more than the main window is shown: {visible(title)}")
        xdotool("windowfocus", "--sync", main)
        xdotool("mousemove", "--window", main, *button)
        before = settle(screen)
        times.append(wait_still(screen, before, quiet))
        if os.environ.get("CLICK_DEBUG"):
            print("shown", times[-1], visible(title), file=sys.stderr)
        close_with(main, title, *keys)
        settle(screen)
        if not only_main(main, title):
            raise SystemExit(f"the window did not close: {visible(title)}")
    return times


def time_bare_dialog(build, env, screen, presses, quiet):
    """The same presses on the bare dialog yardstick."""
    app = subprocess.Popen([str(build / "bench" / "bare_dialog")], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        xdotool("search", "--sync", "--onlyvisible", "--name", BARE_TITLE)
        settle(screen, 0.5)
        main, = visible(BARE_TITLE)
        return time_button(screen, main, REPORT_BUTTON, ["Escape"], presses, quiet, BARE_TITLE)
    finally:
        app.kill()
        app.wait()
        settle(screen)


def start_xvfb(display=None):
    """An Xvfb of its own: on `display` (":28") when given, else on the first free number."""
    for number in ([int(display.lstrip(":"))] if display else range(201, 240)):
        if Path(f"/tmp/.X{number}-lock").exists():
            if display:
                raise SystemExit(f"display {display} is in use")
            continue
        proc = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                return proc, f":{number}"
            time.sleep(0.05)
        proc.kill()
    raise SystemExit("no free display")


def measure(build, warm, quiet, display=None):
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
        xvfb, display = start_xvfb(display)
        app = manager = None
        try:
            os.environ["DISPLAY"] = display
            env = dict(os.environ, HOME=home, DISPLAY=display, CUPS_SERVER="/nonexistent")
            env.pop("QT_QPA_PLATFORM", None)
            env.pop("QT_SCALE_FACTOR", None)
            if shutil.which("openbox"):
                manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(0.5)
            app = subprocess.Popen([str(folder / "zolktav"), str(work / "fifty-beams.Tav")], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            xdotool("search", "--sync", "--onlyvisible", "--name", "fifty-beams")
            screen = Screen(display)
            settle(screen, 0.5)
            main, = visible()
            xdotool("windowfocus", "--sync", main)
            xdotool("mousemove", "--window", main, *FIRST_BEAM, "click", "1")
            settle(screen, 0.5)

            check = time_button(screen, main, CHECK_BUTTON, ["Escape"], 1 + warm, quiet)
            # The report asks before it closes: 「はい」, the first button.
            report = time_button(screen, main, REPORT_BUTTON, ["Escape", "Return"], 1 + warm, quiet)
            app.kill()
            app.wait()
            app = None
            settle(screen)
            bare = time_bare_dialog(build, env, screen, 1 + warm, quiet)
            start = time.perf_counter()
            for _ in range(20):
                screen.rows()
            poll = (time.perf_counter() - start) / 20
            return {"check": [t * 1000 for t in check], "report": [t * 1000 for t in report],
                    "bare": [t * 1000 for t in bare], "poll_ms": poll * 1000}
        finally:
            for proc in (app, manager):
                if proc:
                    proc.kill()
                    proc.wait()
            xvfb.terminate()
            xvfb.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--warm", type=int, default=7, help="warm presses after the first")
    parser.add_argument("--quiet", type=float, default=100, help="ms without a change that count as still")
    parser.add_argument("--json", action="store_true")
    parser.add_argument("--display", default="", help="the display number to start Xvfb on, e.g. :28")
    args = parser.parse_args()
    build = Path(args.build)
    for needed in (build / "bin" / "zolktav", build / "bench" / "write_bench_projects", build / "bench" / "bare_dialog"):
        if not needed.exists():
            raise SystemExit(f"{needed} is missing: build first (cmake --build {build})")
    result = measure(build, args.warm, args.quiet / 1000, args.display or None)
    if args.json:
        print(json.dumps(result))
        return 0
    bare = result["bare"]
    print("| Click until the screen is still (Xvfb, 50 beams) | first | warm median | warm min | warm max "
          "| first / bare warm | warm / bare warm |")
    print("|---|---|---|---|---|---|---|")
    for name, label in (("report", "計算書"), ("check", "個 別ﾁｪｯｸ"), ("bare", "a bare dialog on the same path")):
        t = result[name]
        print(f"| {label} | {t[0]:.0f} ms | {statistics.median(t[1:]):.0f} ms | {min(t[1:]):.0f} ms "
              f"| {max(t[1:]):.0f} ms | {t[0] / statistics.median(bare[1:]):.2f}× "
              f"| {statistics.median(t[1:]) / statistics.median(bare[1:]):.2f}× |")
    print(f"(one look at the screen takes {result['poll_ms']:.0f} ms: the figures are that coarse)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
