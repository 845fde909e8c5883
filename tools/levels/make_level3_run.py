#!/usr/bin/env python3
"""Plays level 3 from start to finish and writes the input script of that run to
tests/scenarios/level3_full_run.txt, which the scenario tests replay (whole or in parts).

    python3 tools/levels/make_level3_run.py BUILD/emberline [--data-root DIR]
    python3 tools/levels/make_level3_run.py BUILD/emberline --resume /tmp/level3_progress.txt --from hall

After each section the commands so far go to /tmp/level3_progress.txt; --resume with --from keeps
that file's sections before the named one and plays on from there (after a change late in the level).
The whole run takes some 15 minutes: each step re-plays the level from its first frame.

As for level 1 (make_level1_run.py) the run is found, not typed: each step waits, by re-running the
game headless and reading its trace, until the player (and, where timing matters, a traced enemy
or trap) reaches a state, then acts on the next frame. Run it again after moving anything in
make_level3.py; the tests find their moments in the trace, not by frame.
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "tests", "scenarios", "level3_full_run.txt")
PLAYER_PATHS = ("Level/Actors/Players/Player_0/Player", "Player")  # leaving the ground unparents it
# Objects whose state some step waits for.
WATCHED = {
    "ball1": "Level/Enemies/Spikeball_1",
    "bomber1": "Level/Enemies/Bomber_1/Body",
    "knight1": "Level/Enemies/Knight_1/Body",
    "core": "Level/Traps/Core_1/Core",
    "blade1": "Level/Traps/Blade_1",
    "blade2": "Level/Traps/Blade_2",
    "archer1": "Level/Enemies/Archer_1/Body",
    "saw1": "Level/Traps/Saw_1",
    "saw2": "Level/Traps/Saw_2",
    "saw3": "Level/Traps/Saw_3",
    "fire4": "Level/Traps/Firetrap_4",
    "bolt1_0": "Level/Enemies/Archer_1/Fireballs/Bolt_0",
    "bolt1_1": "Level/Enemies/Archer_1/Fireballs/Bolt_1",
    "bolt1_2": "Level/Enemies/Archer_1/Fireballs/Bolt_2",
    "bolt3_0": "Level/Enemies/Archer_3/Fireballs/Bolt_0",
    "bolt3_1": "Level/Enemies/Archer_3/Fireballs/Bolt_1",
    "bolt3_2": "Level/Enemies/Archer_3/Fireballs/Bolt_2",
    "arrow1_0": "Level/Traps/ArrowTrap_1/Arrows/Arrow_0",
    "arrow1_1": "Level/Traps/ArrowTrap_1/Arrows/Arrow_1",
    "arrow1_2": "Level/Traps/ArrowTrap_1/Arrows/Arrow_2",
    "arrow1_3": "Level/Traps/ArrowTrap_1/Arrows/Arrow_3",
    "arrow2_0": "Level/Traps/ArrowTrap_2/Arrows/Arrow_0",
    "arrow2_1": "Level/Traps/ArrowTrap_2/Arrows/Arrow_1",
    "arrow2_2": "Level/Traps/ArrowTrap_2/Arrows/Arrow_2",
    "arrow2_3": "Level/Traps/ArrowTrap_2/Arrows/Arrow_3",
    "arrow3_0": "Level/Traps/ArrowTrap_3/Arrows/Arrow_0",
    "arrow3_1": "Level/Traps/ArrowTrap_3/Arrows/Arrow_1",
    "arrow3_2": "Level/Traps/ArrowTrap_3/Arrows/Arrow_2",
    "arrow3_3": "Level/Traps/ArrowTrap_3/Arrows/Arrow_3",
    "jewel": "Level/Traps/Jewel",
    "reward": "Level/Chests/Chest3_5",
    "key": "Level/Traps/RewardKey",
    "bars": "Level/Traps/StrongroomDoor/Bars",
    "panel": "Level/Traps/StrongroomDoor/KeyPanel",
    "knight2": "Level/Enemies/Knight_2/Body",
    "bomber2": "Level/Enemies/Bomber_2/Body",
    "archer2": "Level/Enemies/Archer_2/Body",
    "ball2": "Level/Enemies/Spikeball_2",
    "ball3": "Level/Enemies/Spikeball_3",
    "knight3": "Level/Enemies/Knight_3/Body",
    "saw4": "Level/Traps/Saw_4",
    "knight4": "Level/Enemies/Knight_4/Body",
    "archer3": "Level/Enemies/Archer_3/Body",
    "bomber3": "Level/Enemies/Bomber_3/Body",
}
UNLOCK = "Level/Traps/StrongroomDoor/KeyPanel/Panel/Unlock"
WINDOW = 1200  # frames played past the last step when looking for the next


def fields_of(o):
    return {c["type"]: c["fields"] for c in o["components"]}


def play(binary, commands, frames, folder, data_root, watched=(), skip=0):
    """Runs the level with `commands` and returns one state per frame (None where the player is
    missing); frames before `skip` are not read."""
    script = os.path.join(folder, "in.txt")
    with open(script, "w") as f:
        f.write("".join(f"{frame} {text}\n" for frame, text in commands))
    trace = os.path.join(folder, "trace.jsonl")
    args = [binary, "--headless", "--scene", "3Game", "--pref", "dificulty=int:2", "--seed", "1",
            "--frames", str(frames), "--input", script, "--data-dir", os.path.join(folder, "data"),
            "--trace", trace, "--trace-objects", ",".join(PLAYER_PATHS + tuple(WATCHED[k] for k in watched))]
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
                     "g": fields["Rigidbody2D"]["gravityScale"], "dm": fields["PlayerMovement"]["doMove"],
                     "hp": fields["Health"]["currentHealth"]}
            for key in WATCHED:
                w = by_path.get(WATCHED[key])
                state[key] = None if w is None else {
                    "x": w["position"][0], "y": w["position"][1], "on": w["activeInScene"],
                    "rz": w["rotation"][2], "f": fields_of(w)}
            state["prev"] = states[-1] if states else None
            states.append(state)
    return states


# Conditions on the state s, given the frame l of the step before.
def x_at(v): return lambda s, l: s["x"] >= v
def x_left_of(v): return lambda s, l: s["x"] <= v
def x_landed(v): return lambda s, l: s["x"] >= v and abs(s["vy"]) < 0.01 and s["f"] > l + 3
def x_landed_left(v): return lambda s, l: s["x"] <= v and abs(s["vy"]) < 0.01 and s["f"] > l + 3
def landed(): return lambda s, l: abs(s["vy"]) < 0.01 and s["f"] > l + 3
def apex(): return lambda s, l: s["vy"] <= 1.0
def wait(n): return lambda s, l: s["f"] >= l + n
def cling(): return lambda s, l: s["g"] == 0 and s["dm"]
def gone(key): return lambda s, l: s[key] is None or not s[key]["on"]
def dead(key):
    return lambda s, l: gone(key)(s, l) or s[key]["f"].get("Health", {}).get("dead", False)
def both(a, b): return lambda s, l: a(s, l) and b(s, l)


def volley(n, gap=20):
    """`n` fireballs, one every `gap` frames, from the next frame on."""
    return [(i * gap, "press attack") for i in range(n)]


def shoot_until(key, n=2, gap=20, rounds=12):
    """Volleys until the watched object is gone."""
    steps = []
    for i in range(rounds):
        steps.append((lambda s, l, i=i: dead(key)(s, l) or s["f"] >= l + (n * gap if i else 1),
                      lambda s: [] if dead(key)(s, 0) else volley(n, gap)))
    return steps + [(dead(key), [])]


def ball_clear(key, px_min, px_max):
    """The spike ball is coming towards the player from the right, far enough to jump over."""
    return lambda s, l: s[key] and s[key]["f"]["Enemy"]["movingLeft"] and px_min <= s[key]["x"] - s["x"] <= px_max


def ball_coming(key, d):
    return lambda s, l: s[key] and s[key]["f"]["Enemy"]["movingLeft"] and s[key]["x"] - s["x"] <= d


def near(key, d):
    return lambda s, l: s[key] is not None and abs(s[key]["x"] - s["x"]) <= d


def take_chest(arrive, x, coins_wait=110):
    """Stops on the chest (its coins fall on the player), opens it and waits for the coins."""
    return [(arrive(x), [stop()]), (wait(8), ["press collect"]), (wait(coins_wait), [])]


def signed(angle):
    return angle - 360 if angle > 180 else angle


def blade_going_right(key, lo, hi):
    """The blade swings towards +x and is between `lo` and `hi` degrees past hanging straight."""
    def test(s, l):
        p = s["prev"]
        if not s[key] or not p or not p[key]:
            return False
        a, b = signed(s[key]["rz"]), signed(p[key]["rz"])
        return a > b and lo <= a <= hi
    return test


def saw_low(key, y0):
    """The saw is in the lower part of its travel and stays there for a jump's time."""
    def test(s, l):
        w = s[key]
        if not w:
            return False
        up = w["f"]["SawHorizontal"]["movingAbove"]
        return (not up and w["y"] <= y0 + 0.8) or (up and w["y"] <= y0 - 1.6)
    return test


def fire_out(key):
    return lambda s, l: s[key] is not None and not s[key]["f"]["Firetrap"]["triggered"]


def arrow_ahead(keys, lo, hi, leftwards=False):
    """An arrow in flight is between `lo` and `hi` units ahead of the player, coming at it."""
    def test(s, l):
        for k in keys:
            w = s[k]
            if w and w["on"] and not w["f"]["EnemyProjectile"]["hit"]:
                d = (s["x"] - w["x"]) if leftwards else (w["x"] - s["x"])
                if lo <= d <= hi:
                    return True
        return False
    return test


def ball_coming_right(key, d):
    return lambda s, l: s[key] and not s[key]["f"]["Enemy"]["movingLeft"] and 0 <= s["x"] - s[key]["x"] <= d


def ball_left_of(key, x):
    return lambda s, l: s[key] and s[key]["f"]["Enemy"]["movingLeft"] and s[key]["x"] <= x


def bolt_ahead(keys, lo, hi, leftwards=False):
    def test(s, l):
        for k in keys:
            w = s[k]
            if w and w["on"] and not w["f"]["EnemyProjectile2"]["hit"]:
                d = (s["x"] - w["x"]) if leftwards else (w["x"] - s["x"])
                if lo <= d <= hi and abs(w["y"] - (s["y"] + 0.95)) < 0.6:
                    return True
        return False
    return test


def shoot_dodging(key, bolts, leftwards=False, gap=20, rounds=40):
    """Fireballs at a standing enemy until it is dead, jumping the bolts that come at the player."""
    near = bolt_ahead(bolts, 1.3, 1.9, leftwards)
    grounded = lambda s: abs(s["vy"]) < 0.01

    def clear(s):
        # A bolt between the player and the archer takes the fireball (and flies on): shoot when
        # none is in the way.
        target = s[key]["x"] if s[key] else s["x"]
        lo, hi = sorted((s["x"], target))
        return not any(s[k] and s[k]["on"] and lo <= s[k]["x"] <= hi for k in bolts)

    def ready(s, l):
        return dead(key)(s, l) or (grounded(s) and (near(s, l) or (s["f"] >= l + gap and clear(s))))

    def act(s):
        if dead(key)(s, 0):
            return []
        return ["press jump"] if near(s, 0) else ["press attack"]
    return [(ready, act) for _ in range(rounds)] + [(dead(key), [])]


def run_dodging(target, arrows, leftwards=False, rounds=12, lo=2.0, hi=3.2):
    """Runs on to `target`, jumping each arrow that comes at the player on the way."""
    reached = x_left_of(target) if leftwards else x_at(target)
    ahead = arrow_ahead(arrows, lo, hi, leftwards)

    def ready(s, l):
        return reached(s, l) or (abs(s["vy"]) < 0.01 and s["f"] > l + 4 and ahead(s, l))
    return [(ready, lambda s: [] if reached(s, 0) else ["press jump"]) for _ in range(rounds)] + [(reached, [])]


def open_chest_on_landing(coins_wait=110):
    """The player drops onto a chest on a shelf: it opens the chest once it stands."""
    return [(landed(), []), (wait(8), ["press collect"]), (wait(coins_wait), [])]


def right(): return "axis move 1 0"
def left(): return "axis move -1 0"
def stop(): return "axis move 0 0"


SECTIONS = [
    ("start", ["ball1"], [(lambda s, l: True, [right()]), (x_at(11.5), [stop()]),
               # Wait for the ball to roll back towards the player, run at it and jump it.
               (ball_coming("ball1", 14), [right()]), (ball_coming("ball1", 3.6), ["press jump"])]),
    ("imp", ["bomber1"], [(x_at(31.0), ["press jump"]), (apex(), ["press jump"]), (x_landed(40), []),
             (x_at(46.5), [stop()]), *shoot_until("bomber1"),
             (gone("bomber1"), [right()]), *take_chest(x_at, 59.8), (wait(1), [right()])]),
    ("spikes", ["knight1", "core"], [
        (x_at(64.6), [stop()]), (wait(10), ["press collect"]),       # spikes up: the knight dies on them
        (gone("knight1"), []), (wait(20), ["press collect"]),       # and down again
        (wait(20), [right()]), (near("core", 0.3), [stop()]), (wait(5), ["press collect"]),
        (gone("core"), [right()]), *take_chest(x_at, 75.8), (wait(1), [right()])]),
    ("blades", ["blade1", "blade2"], [
        (x_at(109.5), [stop()]), (blade_going_right("blade1", 0, 15), [right()]), (x_at(111.4), ["press jump"]),
        (x_at(124.2), [stop()]), (blade_going_right("blade2", 0, 15), [right(), "press jump"]),
        (x_at(137.4), ["press jump"]), (x_landed(142), [])]),
    ("fire", ["fire4", "archer1", "bolt1_0", "bolt1_1", "bolt1_2"], [
        (x_at(166.5), [stop()]), (wait(20), []), (fire_out("fire4"), [right()]),
        (x_at(174.6), ["press jump"]), (apex(), ["press jump"]), (x_landed(176.6), []),
        *take_chest(x_at, 176.9), (wait(1), [right()]), (x_landed(180.5), []), (x_at(189.4), [stop()]),
        *shoot_dodging("archer1", ["bolt1_0", "bolt1_1", "bolt1_2"]), (gone("archer1"), [right()])]),
    ("saws", ["saw1", "saw2", "saw3"], [
        (x_at(205.1), [stop()]), (saw_low("saw1", 24), [right(), "press jump"]), (x_landed(210.3), [stop()]),
        (wait(3), [right()]), (x_at(215.1), [stop()]), (saw_low("saw2", 24), [right(), "press jump"]),
        (x_landed(220.3), [stop()]),
        (wait(3), [right()]), (x_at(225.1), [stop()]), (saw_low("saw3", 24), [right(), "press jump"]),
        (x_landed(230.3), [right()]), *take_chest(x_at, 235.8), (wait(1), [right()])]),
    ("arrows", ["arrow1_0", "arrow1_1", "arrow1_2", "arrow1_3", "arrow2_0", "arrow2_1", "arrow2_2", "arrow2_3"], [
        *run_dodging(259.4, ["arrow1_0", "arrow1_1", "arrow1_2", "arrow1_3"]), (wait(0), ["press jump"]),
        (x_landed(264.3), []),
        *run_dodging(281.4, ["arrow2_0", "arrow2_1", "arrow2_2", "arrow2_3"]), (wait(0), ["press jump"]),
        (x_landed(286.3), [])]),
    ("shaft", ["reward"], [(x_at(308), []), (landed(), [left()]), (x_left_of(300.8), [stop()]),
                           (wait(5), ["press collect"]), (wait(30), [left()])]),
    ("guards", ["knight2", "bomber2", "archer2", "jewel", "key", "bars", "panel"], [
        (x_left_of(297), [stop()]), *shoot_until("knight2"), *shoot_until("bomber2"), (gone("bomber2"), [left()]),
        (x_left_of(259.5), [stop()])] + [
        step for _ in range(6) for step in (
            (lambda s, l: dead("archer2")(s, l) or s["f"] >= l + 40, lambda s: [] if dead("archer2")(s, 0) else ["press jump"]),
            (lambda s, l: dead("archer2")(s, l) or apex()(s, l), lambda s: [] if dead("archer2")(s, 0) else ["press attack"]))] + [
        (dead("archer2"), []), (wait(40), [left()]),
        (x_left_of(257.2), ["press jump"]), (x_landed_left(255), []),
        (x_left_of(249.2), []), *take_chest(x_left_of, 248.2), (wait(1), [left()]),
        (x_left_of(246.8), ["press jump"]), (x_landed_left(244.5), []), (x_left_of(243.2), [stop()]),
        (wait(5), ["press collect"]), (gone("jewel"), [right()]),
        (x_at(248.8), ["press jump"]), (x_landed(251), []),
        (x_at(300.8), [stop()]), (wait(5), ["press collect"]),
        # The jeweler hands over the key to his strongroom: take it, unbar the room, open its chest.
        (lambda s, l: s["key"] and s["key"]["on"], [right()]), (x_at(312.2), [stop()]),
        (wait(2), ["press collect"]), (lambda s, l: s["panel"] and s["panel"]["on"], []),
        (wait(10), [f"click {UNLOCK}"]), (gone("bars"), [right()]), *take_chest(x_at, 315.2),
        (wait(1), [left()])]),
    ("pits", ["ball2", "ball3"], [
        (x_left_of(257.2), ["press jump"]), (x_landed_left(255), []), (x_left_of(247.0), ["press jump"]),
        (x_landed_left(245), []), (x_left_of(237.2), [stop()]), (ball_left_of("ball2", 225), [left()]),
        (x_left_of(236.6), ["press jump"]), (x_landed_left(232), []),
        (ball_coming_right("ball2", 3.6), ["press jump"]), (x_left_of(218.6), [stop()]),
        (ball_left_of("ball3", 207), [left(), "press jump"]), (x_landed_left(214), []),
        (ball_coming_right("ball3", 3.6), ["press jump"]), (x_left_of(200.6), ["press jump"]),
        (x_landed_left(196), []), *take_chest(x_left_of, 192.2), (wait(1), [left()])]),
    ("spikes2", ["knight3", "arrow3_0", "arrow3_1", "arrow3_2", "arrow3_3"], [
        (x_left_of(183.2), [stop()]), (wait(10), ["press collect"]), (dead("knight3"), []),
        (gone("knight3"), []), (wait(20), ["press collect"]), (wait(20), [left()]),
        *run_dodging(143.2, ["arrow3_0", "arrow3_1", "arrow3_2", "arrow3_3"], leftwards=True),
        (wait(0), ["press jump"]), (x_landed_left(141.5), [stop()]),
        (wait(3), [left(), "press jump"]), (apex(), ["press jump"]), (x_left_of(136.3), [stop()]),
        *open_chest_on_landing(), (wait(1), [left()])]),
    ("hall", ["saw4", "knight4", "archer3", "bomber3", "bolt3_0", "bolt3_1", "bolt3_2"], [
        (x_left_of(118.5), ["press jump"]), (x_landed_left(114), [stop()]), (wait(3), []),
        (wait(0), [left()]), (x_left_of(110.6), [stop()]),
        (saw_low("saw4", 5), [left(), "press jump"]), (x_landed_left(107), [stop()]),
        (wait(3), [left()]), (x_left_of(104.6), ["press jump"]), (x_landed_left(100), [stop()]),
        *shoot_until("knight4"), (gone("knight4"), [left()]), *take_chest(x_left_of, 80.1), (wait(1), [left()]),
        (x_left_of(67.6), ["press jump"]), (x_landed_left(65.5), []), *take_chest(x_left_of, 63.1),
        (wait(1), [left()]), (x_landed_left(59.4), []), (x_left_of(52.6), [stop()]),
        *shoot_dodging("archer3", ["bolt3_0", "bolt3_1", "bolt3_2"], leftwards=True), (gone("archer3"), [left()]),
        (x_left_of(48.5), [stop()]), *shoot_until("bomber3"), (gone("bomber3"), [left()]),
        (x_left_of(36.6), ["press jump"]), (apex(), ["press jump"]), (x_left_of(29.3), [stop()]),
        *open_chest_on_landing(), (wait(1), [left()]), (x_left_of(9.6), [stop()])]),
]
FRAMES = 20000


def find_step(states, start, condition, last):
    for s in states[start:]:
        if s and condition(s, last):
            return s
    return None


def main():
    binary = sys.argv[1]
    data_root = sys.argv[sys.argv.index("--data-root") + 1] if "--data-root" in sys.argv else None
    until = sys.argv[sys.argv.index("--until") + 1] if "--until" in sys.argv else None
    commands, marks, last, done = [], [], 0, []
    # --resume FILE --from NAME: keep FILE's commands (a progress file of an earlier run) for the
    # sections before NAME and play on from there.
    start = sys.argv[sys.argv.index("--from") + 1] if "--from" in sys.argv else None
    if start:
        commands, marks, done = read_progress(sys.argv[sys.argv.index("--resume") + 1], start)
        last = done[-1][1]
    with tempfile.TemporaryDirectory() as folder:
        names = [name for name, _, _ in SECTIONS]
        for name, watched, steps in SECTIONS[names.index(start) if start else 0:]:
            if name == until:
                break
            marks.append((len(commands), name))
            for condition, texts in steps:
                states = play(binary, commands, min(FRAMES, last + WINDOW), folder, data_root, watched, last)
                hit = find_step(states, last + (1 if commands else 0), condition, last)
                if hit is None:
                    end = next((s for s in reversed(states) if s), None)
                    with open("/tmp/level3_partial.txt", "w") as f:
                        f.write("".join(f"{frame} {text}\n" for frame, text in commands))
                    sys.exit(f"section {name}: a step never happened; the player ended at "
                             f"{ {k: end[k] for k in ('f', 'x', 'y', 'hp')} if end else None}")
                if callable(texts):
                    texts = texts(hit)
                at = hit["f"] + (1 if commands else 0)
                for text in texts:
                    offset, text = text if isinstance(text, tuple) else (0, text)
                    commands.append((at + offset, text))
                commands.sort(key=lambda c: c[0])
                last = hit["f"]
            done.append((name, last))
            write_script(PROGRESS, commands, marks, done)
            end = play(binary, commands, last + 2, folder, data_root, (), last)[-1]
            print(f"section {name}: done at frame {last}, player at {end and (round(end['x'], 2), round(end['y'], 2))}"
                  f" health {end and end['hp']}", file=sys.stderr)
    write_script(OUT, commands, marks)
    print(f"{OUT}: {len(commands)} commands, last at frame {commands[-1][0]}")


PROGRESS = "/tmp/level3_progress.txt"


def write_script(path, commands, marks, done=()):
    lines = ["# Level 3 played through; written by tools/levels/make_level3_run.py (dificulty 2, seed 1)."]
    for i, (frame, text) in enumerate(commands):
        for at, name in marks:
            if at == i:
                lines.append(f"# section {name}")
        lines.append(f"{frame} {text}")
    lines += [f"# done {name} {frame}" for name, frame in done]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def read_progress(path, start):
    """The commands, section marks and last step frame of a progress file, up to section `start`."""
    commands, marks, done, section = [], [], {}, None
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("# section "):
                section = line[len("# section "):]
                if section == start:
                    break
                marks.append((len(commands), section))
            elif line.startswith("# done "):
                _, _, name, frame = line.split()
                done[name] = int(frame)
            elif line and not line.startswith("#"):
                frame, text = line.split(" ", 1)
                commands.append((int(frame), text))
    with open(path) as f:
        for line in f:
            if line.startswith("# done "):
                _, _, name, frame = line.split()
                done[name] = int(frame)
    return commands, marks, [(name, done[name]) for _, name in marks]


if __name__ == "__main__":
    main()
