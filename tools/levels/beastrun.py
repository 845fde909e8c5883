"""The play-through finder of the cave and ravine levels (make_level6_run.py, make_level8_run.py),
after make_level3_run.py: each step re-runs the level headless from its first frame, reads the
trace, waits until the player (and the watched enemies) reach a state and acts on the next frame.

The run is found at the extreme difficulty, where one hit kills, so it takes no hit at all; every
enemy it fights is waited for until dead at that difficulty's health. The same script therefore
finishes the level at every difficulty (the scenario tests replay it at 1, 2 and 3).
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PLAYER_PATHS = ("Level/Actors/Players/Player_0/Player", "Player")  # leaving the ground unparents it
WINDOW = 900
DIFFICULTY = 3


def fields_of(o):
    return {c["type"]: c["fields"] for c in o["components"]}


def play(binary, scene, commands, frames, folder, watched, data_root=None, skip=0):
    script = os.path.join(folder, "in.txt")
    with open(script, "w") as f:
        f.write("".join(f"{frame} {text}\n" for frame, text in commands))
    trace = os.path.join(folder, "trace.jsonl")
    paths = list(PLAYER_PATHS) + sorted(set(watched.values()))
    args = [binary, "--headless", "--scene", scene, "--pref", f"dificulty=int:{DIFFICULTY}", "--seed", "1",
            "--frames", str(frames), "--input", script, "--data-dir", os.path.join(folder, "data"),
            "--trace", trace, "--trace-objects", ",".join(paths)]
    if data_root:
        args += ["--data-root", data_root]
    subprocess.run(args, capture_output=True, check=False)
    states = []
    with open(trace) as f:
        for index, line in enumerate(f):
            if index < skip:
                states.append(None)
                continue
            entry = json.loads(line)
            by_path = {o["path"]: o for o in entry["objects"]}
            found = [by_path[p] for p in PLAYER_PATHS if p in by_path]
            if not found:
                states.append(None)
                continue
            o = found[0]
            fields = fields_of(o)
            state = {"f": entry["frame"], "x": o["position"][0], "y": o["position"][1],
                     "vx": o.get("velocity", [0, 0])[0], "vy": o.get("velocity", [0, 0])[1],
                     "hp": fields["Health"]["currentHealth"]}
            for key, path in watched.items():
                w = by_path.get(path)
                state[key] = None if w is None else {"x": w["position"][0], "y": w["position"][1],
                                                     "on": w["activeInScene"], "f": fields_of(w)}
            states.append(state)
    return states


# Conditions on the state s, given the frame l of the step before.
def x_at(v): return lambda s, l: s["x"] >= v
def x_left_of(v): return lambda s, l: s["x"] <= v
def landed(): return lambda s, l: abs(s["vy"]) < 0.01 and s["f"] > l + 3
def x_landed(v): return lambda s, l: s["x"] >= v and abs(s["vy"]) < 0.01 and s["f"] > l + 3
def apex(): return lambda s, l: s["vy"] <= 1.0
def wait(n): return lambda s, l: s["f"] >= l + n
def gone(key): return lambda s, l: s[key] is None or not s[key]["on"]
def dead(key):
    return lambda s, l: gone(key)(s, l) or s[key]["f"].get("Health", {}).get("dead", False)
def near(key, d):
    return lambda s, l: s[key] is not None and s[key]["on"] and abs(s[key]["x"] - s["x"]) <= d


def right(): return "axis move 1 0"
def left(): return "axis move -1 0"
def stop(): return "axis move 0 0"


def shoot_until(key, gap=20, rounds=40):
    """A fireball every `gap` frames until the watched enemy is dead."""
    steps = [(lambda s, l: True, lambda s: [] if dead(key)(s, 0) else ["press attack"])]
    for _ in range(rounds):
        steps.append((lambda s, l: dead(key)(s, l) or s["f"] >= l + gap,
                      lambda s: [] if dead(key)(s, 0) else ["press attack"]))
    return steps + [(dead(key), [])]


def take_chest(x, coins_wait=110):
    """Stops on the chest (its coins fall on the player), opens it and waits for the coins."""
    return [(x_at(x), [stop()]), (wait(8), ["press collect"]), (wait(coins_wait), [right()])]


def find_step(states, start, condition, last):
    for s in states[start:]:
        if s and condition(s, last):
            return s
    return None


def write_script(path, level, script_name, commands, marks):
    lines = [f"# Level {level} played through; written by tools/levels/{script_name} (dificulty {DIFFICULTY}, "
             "seed 1); it finishes at every difficulty."]
    for i, (frame, text) in enumerate(commands):
        for at, name in marks:
            if at == i:
                lines.append(f"# section {name}")
        lines.append(f"{frame} {text}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def run(level, script_name, sections, watched, frames_limit=12000):
    binary = sys.argv[1]
    data_root = sys.argv[sys.argv.index("--data-root") + 1] if "--data-root" in sys.argv else None
    scene = f"{level}Game"
    out = os.path.join(ROOT, "tests", "scenarios", f"level{level}_full_run.txt")
    commands, marks, last = [], [], 0
    with tempfile.TemporaryDirectory() as folder:
        for name, steps in sections:
            marks.append((len(commands), name))
            for condition, texts in steps:
                states = play(binary, scene, commands, min(frames_limit, last + WINDOW), folder, watched, data_root,
                              last)
                hit = find_step(states, last + (1 if commands else 0), condition, last)
                if hit is None:
                    end = next((s for s in reversed(states) if s), None)
                    write_script(f"/tmp/level{level}_partial.txt", level, script_name, commands, marks)
                    sys.exit(f"section {name}: a step never happened; the player ended at "
                             f"{ {k: end[k] for k in ('f', 'x', 'y', 'hp')} if end else None}")
                if callable(texts):
                    texts = texts(hit)
                at = hit["f"] + (1 if commands else 0)
                commands += [(at, text) for text in texts]
                commands.sort(key=lambda c: c[0])
                last = hit["f"]
            end = play(binary, scene, commands, last + 2, folder, {}, data_root, last)[-1]
            print(f"section {name}: done at frame {last}, player at "
                  f"{end and (round(end['x'], 2), round(end['y'], 2))} health {end and end['hp']}", file=sys.stderr)
    write_script(out, level, script_name, commands, marks)
    print(f"{out}: {len(commands)} commands, last at frame {commands[-1][0]}")
