#!/usr/bin/env python3
"""Plays level 1 from start to the end zone and writes the input script of that run to
tests/scenarios/level1_full_run.txt, which the scenario tests replay (whole or in parts).

    python3 tools/levels/make_level1_run.py BUILD/emberline

The run is found, not typed: each step waits (by re-running the game headless and reading its
trace) until the player reaches a place or a state, then acts on the next frame. Run it again
after moving anything in make_level1.py; the tests find their moments in the trace, not by frame.

On the way it opens the chests that stand where it stops (nine of the eleven: not the two at the
bottom of the ledge and dash pits), takes the coins on its path and those the chests throw out,
visits the secret chamber and takes a coin of the star chest.
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "tests", "scenarios", "level1_full_run.txt")
PLAYER_PATHS = ("Level/Actors/Players/Player_0/Player", "Player")  # leaving the ground unparents it
# The archer's shots: a bolt in flight takes every fireball it meets, so the bot shoots between them.
BOLTS = tuple(f"Level/Enemies/Archer_5/Fireballs/Bolt_{i}" for i in range(3))


def play(binary, commands, frames, folder):
    script = os.path.join(folder, "in.txt")
    with open(script, "w") as f:
        f.write("".join(f"{frame} {text}\n" for frame, text in commands))
    trace = os.path.join(folder, "trace.jsonl")
    subprocess.run([binary, "--headless", "--scene", "1Game", "--pref", "dificulty=int:2", "--seed", "1",
                    "--frames", str(frames), "--input", script, "--data-dir", os.path.join(folder, "data"),
                    "--trace", trace, "--trace-objects", ",".join(PLAYER_PATHS + BOLTS)], capture_output=True,
                   check=False)
    states = []
    with open(trace) as f:
        for line in f:
            entry = json.loads(line)
            found = [o for o in entry["objects"] if o["path"] in PLAYER_PATHS]
            if not found:
                states.append(None)
                continue
            o = found[0]
            fields = {c["type"]: c["fields"] for c in o["components"]}
            states.append({"f": entry["frame"], "x": o["position"][0], "y": o["position"][1],
                           "vy": o.get("velocity", [0, 0])[1], "g": fields["Rigidbody2D"]["gravityScale"],
                           "dm": fields["PlayerMovement"]["doMove"],
                           "bolts": [b["position"][0] for b in entry["objects"]
                                     if b["path"] in BOLTS and b["activeInScene"]]})
    return states


# Conditions on the player's state s, given the frame l of the step before.
def x_at(v): return lambda s, l: s["x"] >= v
def x_landed(v): return lambda s, l: s["x"] >= v and abs(s["vy"]) < 0.01 and s["f"] > l + 3
def apex(): return lambda s, l: s["vy"] <= 1.0
def wait(n): return lambda s, l: s["f"] >= l + n
def cling(): return lambda s, l: s["g"] == 0 and s["dm"]
def low_at(v): return lambda s, l: s["x"] >= v and s["y"] < 5
def x_below(v): return lambda s, l: s["x"] <= v
def ahead(s): return [x - s["x"] for x in s["bolts"] if x > s["x"]]  # bolts still to come, how far
def no_bolts(n): return lambda s, l: not ahead(s) and s["f"] >= l + n
def bolt_near(d): return lambda s, l: any(a < d for a in ahead(s))
def bolt_launched(): return lambda s, l: any(a > 24 for a in ahead(s))


def shoot(n, gap=30):
    return [(wait(gap) if i else wait(1), ["press attack"]) for i in range(n)]


def open_chest(wait_coins):
    """Stopped at a chest: open it, and stay `wait_coins` frames for what it throws out."""
    return [(wait(10), ["press collect"])] + ([(wait(wait_coins), [])] if wait_coins else [])


def volley():
    return [(no_bolts(1), ["press attack"]), (wait(28), ["press attack"]), (wait(28), ["press attack"])]


def wall_jumps(n):
    steps = []
    for i in range(n):
        steps += [(cling(), ["axis move 0 0", "press jump"]), (wait(2), [f"axis move {-1 if i % 2 == 0 else 1} 0"])]
    return steps


# Each section is marked in the script by a comment line, so tests can replay up to one.
SECTIONS = [
    ("start", [(lambda s, l: True, ["axis move 1 0"]), (x_at(7.5), ["press jump"]), (x_landed(10.2), ["press jump"]),
               (x_at(15.6), ["axis move 0 0"]), *open_chest(0), *shoot(4), (wait(60), ["axis move 1 0"])]),
    ("ledge", [(x_landed(24.3), ["press jump"]), (x_landed(26.6), ["press jump"]), (x_landed(28.4), ["press jump"])]),
    ("grace", [(x_at(38.9), ["press jump"])]),
    ("airjump", [(x_landed(51.5), ["press jump"]), (apex(), ["press jump"]), (x_landed(61.4), ["press jump"]),
                 (apex(), ["press jump"])]),
    ("pit", [(x_landed(73.4), ["press jump"])]),
    ("arena", [(x_at(95.5), ["axis move 0 0"]), *open_chest(0), *shoot(4), (wait(50), ["axis move 1 0"]),
               (x_at(108), ["axis move 0 0"]), *shoot(4), (wait(50), ["axis move 1 0"])]),
    ("chimney", wall_jumps(4)),
    ("plateau", [(x_at(135.6), ["press collect"])]),
    ("jumpcut", [(x_at(149.4), ["key Space down"]), (wait(5), ["key Space up"]),
                 (x_landed(155.4), ["key Space down"]), (wait(5), ["key Space up"]),
                 (x_landed(161.4), ["key Space down"]), (wait(5), ["key Space up"])]),
    ("dash", [(x_landed(175.0), ["axis move 0 0", "key B tap"]), (wait(12), ["axis move 1 0", "press jump"]),
              (apex(), ["press jump"])]),
    ("dashwall", [(x_landed(192.5), ["axis move 0 0", "key B tap"]), (cling(), ["press jump"]),
                  (wait(8), ["press jump", "axis move 1 0"])]),
    ("room3", [(x_at(205), ["axis move 0 0"]), *open_chest(0), *shoot(4), (wait(50), ["axis move 1 0"]),
               (x_at(219.5), ["axis move 0 0"]), *open_chest(0), *shoot(4), (wait(50), ["axis move 1 0"])]),
    ("balloons", [(low_at(244.5), ["axis move 0 0"]), *shoot(3, 40), (wait(40), ["press jump"]),
                  (apex(), ["press attack"]), (wait(90), ["axis move -1 0"])]),
    ("secret", [(x_below(236.4), ["axis move 0 0"]), *open_chest(150), (wait(1), ["axis move 1 0"])]),
    ("steps", [(x_landed(256.4), ["press jump"]), (x_landed(259.4), ["press jump"]),
               (x_landed(262.4), ["press jump"]), (x_landed(265.4), ["press jump"]),
               (x_landed(268.2), ["press jump"])]),
    # Waits for the fireballs to burn out first, so none reaches the gate's knight as its room wakes.
    ("slug4", [(x_at(276), ["axis move 0 0"]), *open_chest(0), *shoot(4), (wait(170), ["axis move 1 0"])]),
    # The knight takes three of the four fireballs; the bot waits for the fourth to burn out, or it
    # meets the archer's first bolt and the bot, waiting for that bolt, walks into the archer.
    ("gate", [(x_at(308.6), ["press jump"]), (x_landed(320.3), ["axis move 0 0"]), *shoot(4), (wait(170), [])]),
    # Out of the bolts' reach at 321, the bot sets off as a bolt leaves and jumps it on the way; it
    # opens the chest where it lands, jumps the next bolt, and shoots rounds of three fireballs 28
    # frames apart (the archer's hurt lasts 0.4 s) while no bolt is coming; the second round flies on
    # if the first was enough.
    ("archer", [(bolt_launched(), ["axis move 1 0"]), (bolt_near(1.6), ["press jump"]),
                (x_landed(343.0), ["axis move 0 0"]), *open_chest(60), (bolt_near(1.6), ["press jump"]),
                *volley(), *volley(), (wait(40), ["axis move 1 0"])]),
    ("finish", [(x_at(360.8), ["axis move 0 0"]), *open_chest(120), (wait(1), ["axis move 1 0"]),
                # A jump brings the star chest's coins down; the end zone stops the game as it is entered.
                (x_at(364.6), ["press jump"]), (x_at(370.5), ["axis move 0 0"])]),
]
FRAMES = 5400


def main():
    binary = sys.argv[1]
    commands, marks, last = [], [], 0
    with tempfile.TemporaryDirectory() as folder:
        for name, steps in SECTIONS:
            marks.append((len(commands), name))
            for condition, texts in steps:
                states = play(binary, commands, FRAMES, folder)
                hit = next((s for s in states[last + (1 if commands else 0):] if s and condition(s, last)), None)
                if hit is None:
                    partial = os.path.join(tempfile.gettempdir(), "level1_full_run.partial.txt")
                    with open(partial, "w") as f:
                        f.write("".join(f"{frame} {text}\n" for frame, text in commands))
                    sys.exit(f"section {name}: a step never happened; the player ended at {states[-1]}"
                             f" (the commands so far are in {partial})")
                commands += [(hit["f"] + (1 if commands else 0), text) for text in texts]
                last = hit["f"]
    lines = ["# Level 1 played through; written by tools/levels/make_level1_run.py (dificulty 2, seed 1)."]
    for i, (frame, text) in enumerate(commands):
        for at, name in marks:
            if at == i:
                lines.append(f"# section {name}")
        lines.append(f"{frame} {text}")
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{OUT}: {len(commands)} commands, last at frame {commands[-1][0]}")


if __name__ == "__main__":
    main()
