#!/usr/bin/env python3
"""Soak: plays every shipped level headless, in a loop, under AddressSanitizer and
UndefinedBehaviorSanitizer, with random inputs and random kills while the game saves.

    tools/soak.py [--minutes 60] [--workers 2] [--build-dir build-soak] [--kill-chance 0.4]

Builds the game with -fsanitize=address,undefined in its own build folder (build-soak/ by
default), then until the time is up each worker picks a level, plays it with either the level's
recorded play-through (which reaches the end and saves the result) or random input, and with the
given chance kills it with SIGKILL at a random moment. Each worker keeps one data folder for the
whole soak, so kills land on a store that has been written many times. After every run the store
is checked with SQLite directly: integrity, no file moved aside as damaged, no key lost, no coin
counter gone down. At the end it prints the figures: runs, kills, sanitizer findings (with the
log files that hold them), store problems, and the peak memory of each level's first and last
runs. Exits 1 when there was any finding or store problem.
"""
import argparse
import json
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
STORE = "prefs.sqlite3"
ACTIONS_2D = ["move"]
BUTTONS = ["jump", "attack", "collect", "dash", "interact", "up", "down"]


def build(build_dir: Path, jobs: int) -> Path:
    flags = "-fsanitize=address,undefined -fno-omit-frame-pointer -O1 -g"
    if not (build_dir / "CMakeCache.txt").exists():
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build_dir), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Debug", f"-DCMAKE_CXX_FLAGS={flags}", f"-DCMAKE_C_FLAGS={flags}",
                        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined",
                        "-DEMBERLINE_TESTS=OFF", "-DEMBERLINE_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["nice", "-n", "19", "cmake", "--build", str(build_dir), "--target", "emberline",
                    "--parallel", str(jobs)], check=True)
    return build_dir / "emberline"


def shipped_levels() -> list:
    scenes = json.loads((ROOT / "data" / "scenes" / "scene_list.json").read_text())["scenes"]
    return [name for name in scenes if re.fullmatch(r"\d+Game", name)]


def random_script(rng: random.Random, frames: int) -> str:
    lines = ["# soak: random input"]
    frame = 0
    while frame < frames:
        frame += rng.randint(1, 40)
        roll = rng.random()
        if roll < 0.35:
            lines.append(f"{frame} axis move {rng.choice([-1, -0.5, 0, 0.5, 1])} {rng.choice([-1, 0, 0, 1])}")
        elif roll < 0.75:
            lines.append(f"{frame} press {rng.choice(BUTTONS)}")
        elif roll < 0.9:
            button = rng.choice(BUTTONS)
            lines.append(f"{frame} hold {button}")
            lines.append(f"{frame + rng.randint(1, 60)} release {button}")
        else:
            lines.append(f"{frame} key {rng.choice(['Space', 'Escape', 'Return', 'Left', 'Right'])} tap")
    return "\n".join(lines) + "\n"


def store_state(folder: Path):
    """(problem or None, {key: value}) read with SQLite directly, not through the game."""
    file = folder / STORE
    aside = sorted(p.name for p in folder.glob(STORE + ".corrupt-*") if not p.name.endswith(("-wal", "-shm")))
    if aside:
        return f"moved aside as damaged: {aside}", {}
    if not file.exists():
        return None, {}
    try:
        db = sqlite3.connect(f"file:{file}?mode=ro", uri=True, timeout=5)
        result = db.execute("PRAGMA integrity_check").fetchone()[0]
        if result != "ok":
            return f"integrity check: {result}", {}
        values = dict(db.execute("SELECT key, value FROM prefs").fetchall())
        db.close()
        return None, values
    except sqlite3.Error as error:
        return f"cannot be read: {error}", {}


def lost(before: dict, after: dict) -> str:
    missing = sorted(set(before) - set(after))
    if missing:
        return f"keys lost: {missing[:5]}"
    for key, value in before.items():
        counter = key == "coins" or key.startswith("coinsTotal-")
        if counter and isinstance(value, int) and isinstance(after.get(key), int) and after[key] < value:
            return f"{key} went down from {value} to {after[key]}"
    return ""


class Figures:
    def __init__(self):
        self.lock = threading.Lock()
        self.runs = 0
        self.kills = 0
        self.failures = []       # runs that ended with an unexpected status
        self.store_problems = []
        self.memory = {}         # level -> [peak KiB of each run, in order]

    def add_memory(self, level, kib):
        with self.lock:
            self.memory.setdefault(level, []).append(kib)


def worker(index, binary, levels, deadline, kill_chance, logs, figures, seed):
    rng = random.Random(seed)
    folder = Path(tempfile.mkdtemp(prefix=f"ember-soak-{index}-"))
    data = folder / "data"
    scripts = folder / "scripts"
    scripts.mkdir()
    environment = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                       ASAN_OPTIONS=f"log_path={logs}/asan:detect_leaks=1:abort_on_error=0",
                       UBSAN_OPTIONS=f"log_path={logs}/ubsan:print_stacktrace=1")
    previous = {}
    run = 0
    while time.time() < deadline:
        run += 1
        level = rng.choice(levels)
        number = level[:-len("Game")]
        recorded = ROOT / "tests" / "scenarios" / f"level{number}_full_run.txt"
        if recorded.exists() and rng.random() < 0.5:
            # The recorded play-through reaches the end, where the level's result is saved.
            script, frames = recorded, 9500
        else:
            frames = rng.randint(600, 9500)
            script = scripts / f"run{run}.txt"
            script.write_text(random_script(rng, frames))
        command = [str(binary), "--headless", "--scene", level, "--frames", str(frames), "--seed",
                   str(rng.randint(1, 1 << 30)), "--input", str(script), "--data-dir", str(data),
                   "--pref", f"dificulty=int:{rng.randint(1, 3)}"]
        started = time.time()
        errors_file = folder / "stderr.txt"
        with open(errors_file, "wb") as errors_out:
            process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=errors_out,
                                       preexec_fn=lambda: os.nice(19))
        # A whole run takes about a second per 2000 frames here; a kill lands anywhere in it.
        kill_at = started + rng.uniform(0.1, max(0.5, frames / 1500)) if rng.random() < kill_chance else None
        killed = False
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if kill_at and time.time() >= kill_at:
                os.kill(process.pid, signal.SIGKILL)
                _, status, usage = os.wait4(process.pid, 0)
                killed = True
                break
            time.sleep(0.01)
        process.returncode = os.waitstatus_to_exitcode(status)
        errors = errors_file.read_text(errors="replace")
        problem, values = store_state(data)
        with figures.lock:
            figures.runs += 1
            figures.kills += killed
            if not killed and process.returncode != 0:
                figures.failures.append(f"{' '.join(command)} -> {process.returncode}: {errors[-400:]}")
            if problem is None:
                problem = lost(previous, values) or None
            if problem:
                figures.store_problems.append(f"worker {index} run {run} ({level}, killed={killed}): {problem}")
        if not killed:
            figures.add_memory(level, usage.ru_maxrss)
        if not problem:
            previous = values
        if os.environ.get("EMBERLINE_SOAK_VERBOSE"):
            print(f"[{index}] {level} frames={frames} killed={killed} rc={process.returncode} "
                  f"{time.time() - started:.1f}s keys={len(values)} coins={values.get('coins')}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--minutes", type=float, default=60)
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--build-dir", type=Path, default=ROOT / "build-soak")
    parser.add_argument("--build-jobs", type=int, default=4)
    parser.add_argument("--kill-chance", type=float, default=0.4)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    options = parser.parse_args()

    binary = build(options.build_dir, options.build_jobs)
    levels = shipped_levels()
    logs = Path(tempfile.mkdtemp(prefix="ember-soak-logs-"))
    print(f"soak: {len(levels)} levels {levels}, {options.workers} workers, {options.minutes} minutes, "
          f"seed {options.seed}; sanitizer logs in {logs}", flush=True)
    figures = Figures()
    deadline = time.time() + options.minutes * 60
    threads = [threading.Thread(target=worker, args=(i, binary, levels, deadline, options.kill_chance, logs,
                                                     figures, options.seed + i))
               for i in range(options.workers)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()

    findings = sorted(logs.glob("*san.*"))
    print(f"soak: {figures.runs} runs, {figures.kills} killed, {len(findings)} sanitizer reports, "
          f"{len(figures.store_problems)} store problems, {len(figures.failures)} runs failed")
    for level, peaks in sorted(figures.memory.items()):
        first, last = peaks[:3], peaks[-3:]
        print(f"soak: memory {level}: {len(peaks)} whole runs, peak KiB first {first}, last {last}")
    for finding in findings:
        print(f"soak: finding {finding}:\n{finding.read_text()[:2000]}")
    for problem in figures.store_problems + figures.failures:
        print(f"soak: {problem}")
    return 1 if findings or figures.store_problems or figures.failures else 0


if __name__ == "__main__":
    sys.exit(main())
