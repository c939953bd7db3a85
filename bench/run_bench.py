#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every benchmark of the game and prints one table.

usage: run_bench.py BUILD_DIR [--runs N] [--credits-seconds S]

Start-up is timed from just before the process is started to its first
painted frame, noted by a probe preloaded into the game and into a bare Qt
window alike; the two are started alternately so that the machine's load
falls on both. Under Xvfb when it is installed, else offscreen.
"""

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

SOURCE = Path(__file__).resolve().parent.parent


def run(command, env, cwd, timeout=120):
    result = subprocess.run(command, env=env, cwd=cwd, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        raise SystemExit(f"bench: {' '.join(map(str, command))} failed ({result.returncode})")
    return result.stdout


def key_values(text):
    values = {}
    for line in text.splitlines():
        key, sep, value = line.partition("=")
        if sep:
            values[key.strip()] = float(value)
    return values


def start_display():
    """An Xvfb of our own on a free display number, or None for offscreen."""
    if not shutil.which("Xvfb"):
        return None, None
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        return None, None
    return server, ":" + number


class Machine:
    """A home, a config folder and a working folder of its own, and a null
    sound card, so the real sound path runs without a speaker."""

    def __init__(self, root, display):
        self.root = Path(root)
        home = self.root / "home"
        home.mkdir()
        (home / ".asoundrc").write_text("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        # The windows at their design size, the bare window's size.
        (self.root / "config" / "kite3").mkdir(parents=True)
        (self.root / "config" / "kite3" / "kite3.conf").write_text("[General]\nscale=100\n")
        self.cwd = self.root / "play"
        self.cwd.mkdir()
        self.env = dict(os.environ)
        self.env.update(HOME=str(home), XDG_CONFIG_HOME=str(self.root / "config"),
                        XDG_DATA_HOME=str(self.root / "data"), XDG_RUNTIME_DIR=str(self.root))
        os.chmod(self.root, 0o700)
        for name in ("KITE_ASSETS", "LD_PRELOAD", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)
        if display:
            self.env["DISPLAY"] = display
            self.env["QT_QPA_PLATFORM"] = "xcb"
        else:
            self.env["QT_QPA_PLATFORM"] = "offscreen"
        # The same assets without the pictures: every picture becomes a flat
        # placeholder; the music and sounds stay.
        self.no_pictures = self.root / "no-pictures"
        self.no_pictures.mkdir()
        (self.no_pictures / "audio").symlink_to(SOURCE / "assets" / "audio")

    def first_frame(self, command, probe):
        """Milliseconds from the start of the process to its first frame, and
        its resident memory then (kB)."""
        out = self.root / "probe.txt"
        if out.exists():
            out.unlink()
        env = dict(self.env, LD_PRELOAD=str(probe), KITE_PROBE_OUT=str(out), KITE_PROBE_EXIT="1")
        started = time.monotonic_ns()
        subprocess.run([str(word) for word in command], env=env, cwd=self.cwd, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)
        values = key_values(out.read_text().replace(" ", "\n"))
        return (values["frame_ns"] - started) / 1e6, values["rss_kb"]


def core_benchmarks(build):
    text = run([str(build / "bench" / "game_bench"), "--benchmark_format=json"], os.environ, build)
    rows = []
    for b in json.loads(text)["benchmarks"]:
        extra = ", ".join(f"{k} {b[k]:.0f}" for k in ("actions", "lastDate") if k in b)
        rows.append((f"core: {b['name']}", f"{b['real_time']:.2f} {b['time_unit']}", "", extra))
    return rows


def browser_budgets():
    """The site in headless Chromium (web/tests/bench.mjs), when ./kite has
    built it and installed the page's tooling; otherwise no rows."""
    site = SOURCE / "build" / "web"
    script = SOURCE / "web" / "tests" / "bench.mjs"
    if not (site / "index.html").exists() or not (SOURCE / "web" / "node_modules" / "puppeteer-core").exists():
        return []
    web = key_values(run(["node", str(script), str(site)], dict(os.environ), SOURCE / "web", timeout=600))
    rows = [
        ("browser: bytes before the first window", f"{web['first_window_compressed_kb']:.1f} KB",
         "as sent, pre-compressed", "goal <= 250 KB"),
        ("browser: navigation -> first window", f"{web['first_window_ms']:.1f} ms", "headless Chromium, loopback",
         "goal <= 500 ms"),
        ("browser: bytes before the game answers", f"{web['game_started_compressed_kb']:.1f} KB",
         "the module come and started", ""),
        ("browser: navigation -> game answers", f"{web['game_started_ms']:.1f} ms", "headless Chromium, loopback",
         ""),
        ("browser: 继续 -> next frame", f"{web['continue_frame_median_ms']:.1f} ms",
         f"worst {web['continue_frame_worst_ms']:.1f} ms", "goal <= 16 ms (one frame)"),
    ]
    return rows + lighthouse(site)


def lighthouse(site):
    """Lighthouse's mobile preset (simulated slow 4G, a slower CPU) on the
    site; no rows when Lighthouse is not installed."""
    script = SOURCE / "web" / "tests" / "lighthouse.mjs"
    if not (SOURCE / "web" / "node_modules" / "lighthouse").exists():
        return []
    lh = key_values(run(["node", str(script), str(site)], dict(os.environ), SOURCE / "web", timeout=600))
    mobile = "Lighthouse, mobile preset"
    return [
        ("browser: Lighthouse performance", f"{lh['performance']:.0f}", mobile, "goal >= 95"),
        ("browser: Lighthouse accessibility", f"{lh['accessibility']:.0f}", mobile, "goal 100"),
        ("browser: Lighthouse best practices", f"{lh['best_practices']:.0f}", mobile, "goal 100"),
        ("browser: first contentful paint", f"{lh['fcp_ms'] / 1000:.2f} s", mobile, "goal <= 1.2 s"),
        ("browser: largest contentful paint", f"{lh['lcp_ms'] / 1000:.2f} s", mobile, "goal <= 2.5 s"),
        ("browser: total blocking time", f"{lh['tbt_ms']:.0f} ms", mobile, ""),
    ]


def median(values):
    return statistics.median(values)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--drive-runs", type=int, default=3)
    parser.add_argument("--credits-seconds", type=int, default=60)
    args = parser.parse_args()
    build = args.build.resolve()
    game = build / "app" / "kite3"
    bare = build / "bench" / "bare_window"
    probe = build / "bench" / "libframe_probe.so"
    drive = build / "bench" / "game_drive"

    load_before = Path("/proc/loadavg").read_text().split()[:3]
    rows = core_benchmarks(build)

    server, display = start_display()
    try:
        with tempfile.TemporaryDirectory(prefix="kite-bench-") as root:
            machine = Machine(root, display)
            # Once each first, so both find the libraries in the page cache.
            programs = {"game": [game], "bare": [bare], "text": [bare, "text"]}
            for command in programs.values():
                machine.first_frame(command, probe)
            frames = {name: [] for name in programs}
            memory = {name: [] for name in programs}
            for _ in range(args.runs):
                for name, command in programs.items():
                    ms, rss = machine.first_frame(command, probe)
                    frames[name].append(ms)
                    memory[name].append(rss / 1024)
            game_ms, bare_ms, text_ms = (median(frames[name]) for name in ("game", "bare", "text"))
            rows.append(("start-up: first frame, game", f"{game_ms:.1f} ms", f"bare window {bare_ms:.1f} ms",
                         f"ratio {game_ms / bare_ms:.2f} (goal <= 1.15)"))
            rows.append(("start-up: bare window with text", f"{text_ms:.1f} ms", f"bare window {bare_ms:.1f} ms",
                         f"ratio {text_ms / bare_ms:.2f}; game / this {game_ms / text_ms:.2f}"))
            game_mb, bare_mb, text_mb = (median(memory[name]) for name in ("game", "bare", "text"))
            rows.append(("memory: startup window", f"{game_mb:.1f} MB", f"bare window {bare_mb:.1f} MB",
                         f"ratio {game_mb / bare_mb:.2f} (goal <= 40 MB)"))
            rows.append(("memory: bare window with text", f"{text_mb:.1f} MB", f"bare window {bare_mb:.1f} MB",
                         f"ratio {text_mb / bare_mb:.2f}"))

            drives = {"pictures": [], "placeholders": []}
            for _ in range(args.drive_runs):
                drives["pictures"].append(key_values(run([drive, "memory"], machine.env, machine.cwd)))
                env = dict(machine.env, KITE_ASSETS=str(machine.no_pictures))
                drives["placeholders"].append(key_values(run([drive, "memory"], env, machine.cwd)))

            def drive_median(kind, key):
                return median([d[key] for d in drives[kind]])

            room_mb = drive_median("pictures", "room_rss_kb") / 1024
            if min(d["room_synthesizer_mapped"] for d in drives["pictures"]) < 1:
                raise SystemExit("bench: the music's synthesizer was not loaded in the room")
            rows.append(("memory: room, music playing", f"{room_mb:.1f} MB", f"bare window {bare_mb:.1f} MB",
                         f"ratio {room_mb / bare_mb:.2f} (goal <= 60 MB)"))
            for key, label in (("name_box_ms", "wait: 开始游戏 -> name box"),
                               ("main_window_ms", "wait: name box OK -> main window")):
                with_pictures = drive_median("pictures", key)
                without = drive_median("placeholders", key)
                rows.append((label, f"{with_pictures:.1f} ms", f"without pictures {without:.1f} ms",
                             f"{with_pictures - without:+.1f} ms (goal <= +16 ms)"))

            rescales = [key_values(run([drive, "scale"], machine.env, machine.cwd)) for _ in range(args.drive_runs)]
            for key, label in (("scale_150_ms", "re-render: scale 100% -> 150%"),
                               ("scale_200_ms", "re-render: scale 150% -> 200%"),
                               ("scale_100_ms", "re-render: scale 200% -> 100%"),
                               ("fullscreen_on_ms", "re-render: fullscreen on"),
                               ("fullscreen_off_ms", "re-render: fullscreen off")):
                rows.append((label, f"{median([r[key] for r in rescales]):.1f} ms", "to the next frame",
                             "goal <= 16.7 ms (one frame)"))

            week = key_values(run([drive, "timers"], machine.env, machine.cwd))
            rows.append(("timers: study week, 1000 ms ticks", f"worst {week['week_worst_error_ms']:.1f} ms off",
                         f"{week['week_intervals']:.0f} intervals", "goal <= 5 ms"))
            credits = key_values(run([drive, "credits", str(args.credits_seconds)], machine.env, machine.cwd,
                                     timeout=args.credits_seconds + 60))
            rows.append((f"timers: credits' 10 ms strips, {credits['credits_seconds']:.0f} s",
                         f"{credits['credits_lost_ticks']:.0f} ticks lost",
                         f"{credits['credits_ticks']:.0f} ticks", "goal 0 lost"))
    finally:
        if server:
            server.terminate()
            server.wait()

    rows.extend(browser_budgets())

    load_after = Path("/proc/loadavg").read_text().split()[:3]
    print(f"kite bench  {time.strftime('%Y-%m-%d %H:%M')}  {os.cpu_count()} cores  "
          f"load {' '.join(load_before)} -> {' '.join(load_after)}  "
          f"{'Xvfb ' + display if display else 'offscreen'}  start-ups: {args.runs} each, in turn")
    widths = [max(len(row[i]) for row in rows) for i in range(4)]
    for row in rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())


if __name__ == "__main__":
    main()
