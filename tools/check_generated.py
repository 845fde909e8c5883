#!/usr/bin/env python3
"""Re-runs every data generator listed in data/GENERATED.md in a temporary copy of the tree and fails,
naming the files, when a shipped file differs from what its generator writes, when a generator
writes a file that is not shipped, or when a file under data/ is not listed at all.

    python3 tools/check_generated.py          # from anywhere; exit 0 clean, 1 drift, 2 bad list

data/GENERATED.md holds the list: each table row `| `GLOB`, `GLOB` | `COMMAND` |` says that COMMAND
(run from the top of the tree) writes the files matching those globs, and `| `GLOB` | hand-made |` marks files
nobody generates. A new generator is one more row. No two generators write the same file, so they
run side by side.
"""
import concurrent.futures
import fnmatch
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LIST = "data/GENERATED.md"
HAND_MADE = "hand-made"
# | `GLOB`, `GLOB` | `COMMAND` |   or   | `GLOB` | hand-made |
ROW = re.compile(r"^\|\s*((?:`[^`]+`[\s,]*)+)\|\s*(?:`([^`]+)`|(hand-made))\s*\|")
WORKERS = 6  # the build machine is shared
OLD = 946684800  # 2000-01-01, before any generator ran


def read_list(root):
    """(glob, command or HAND_MADE) pairs in the order written."""
    rows = []
    with open(os.path.join(root, LIST), encoding="utf-8") as f:
        for line in f:
            match = ROW.match(line.strip())
            if match:
                for pattern in re.findall(r"`([^`]+)`", match.group(1)):
                    rows.append((pattern, match.group(2) or HAND_MADE))
    return rows


def matches(path, pattern):
    # fnmatch's * crosses slashes; a glob here names one folder unless it says **.
    if "**" in pattern:
        return fnmatch.fnmatchcase(path, pattern.replace("**/", "*"))
    return path.count("/") == pattern.count("/") and fnmatch.fnmatchcase(path, pattern)


def owner(path, rows):
    """The command (or HAND_MADE) of the first row whose glob takes `path`, or None."""
    for pattern, command in rows:
        if matches(path, pattern):
            return command
    return None


def tree_files(root):
    """Every file git knows or would add (tracked and untracked, not ignored), relative to root."""
    out = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=root,
                         check=True, capture_output=True).stdout
    return sorted({p for p in out.decode().split("\0") if p and os.path.isfile(os.path.join(root, p))})


def same(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def run(command, copy):
    started = time.monotonic()
    done = subprocess.run(command, shell=True, cwd=copy, capture_output=True, text=True,
                          env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
    return command, done.returncode, done.stdout + done.stderr, time.monotonic() - started


def main():
    rows = read_list(ROOT)
    if not rows:
        print(f"{LIST}: no rows of the form | `GLOB` | `COMMAND` | or | `GLOB` | hand-made |")
        return 2
    commands = list(dict.fromkeys(command for _, command in rows if command != HAND_MADE))
    problems = []

    files = tree_files(ROOT)
    for path in files:
        if path.startswith("data/") and path != LIST and owner(path, rows) is None:
            problems.append(f"{path}: not listed in {LIST}; add a row naming its generator or marking it hand-made")

    with tempfile.TemporaryDirectory(prefix="emberline_generated_") as copy:
        for path in files:
            os.makedirs(os.path.dirname(os.path.join(copy, path)), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, path), os.path.join(copy, path))
        # Every copied file is dated in the past, so a generated file its generator no longer writes
        # shows up with its old date. The files stay, as some generators read others' output (the
        # scene list names the level scenes that exist).
        for path in files:
            os.utime(os.path.join(copy, path), (OLD, OLD))

        started = time.monotonic()
        with concurrent.futures.ThreadPoolExecutor(max_workers=WORKERS) as pool:
            for command, code, output, seconds in pool.map(lambda c: run(c, copy), commands):
                print(f"  {seconds:5.1f} s  {command}")
                if code != 0:
                    problems.append(f"{command}: exited with {code}:\n{output.rstrip()}")
        print(f"generators: {len(commands)} in {time.monotonic() - started:.1f} s")

        for path in files:
            command = owner(path, rows)
            if command in (None, HAND_MADE):
                continue
            written = os.path.join(copy, path)
            if not os.path.exists(written) or os.stat(written).st_mtime <= OLD:
                problems.append(f"{path}: listed as written by `{command}`, which no longer writes it "
                                f"(delete the file or fix the row in {LIST})")
            elif not same(written, os.path.join(ROOT, path)):
                problems.append(f"{path}: differs from what `{command}` writes; run it and commit the result")
        for path in files:
            if owner(path, rows) == HAND_MADE and os.path.exists(os.path.join(copy, path)) and not same(os.path.join(copy, path), os.path.join(ROOT, path)):
                problems.append(f"{path}: marked hand-made in {LIST}, but a generator rewrote it; list its generator")
        shipped = set(files)
        for path in tree_files_in_copy(copy):
            if path in shipped:
                continue
            problems.append(f"{path}: written by a generator but not in the tree "
                            f"(listed for `{owner(path, rows)}`); commit it or stop writing it")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with generated data")
        return 1
    print("generated data matches its generators")
    return 0


def tree_files_in_copy(copy):
    """Files the generators left in the copy that are not caches."""
    found = []
    for folder, dirs, names in os.walk(copy):
        dirs[:] = [d for d in dirs if d not in (".git", "__pycache__")]
        for name in names:
            found.append(os.path.relpath(os.path.join(folder, name), copy).replace(os.sep, "/"))
    return sorted(found)


if __name__ == "__main__":
    sys.exit(main())
