#!/usr/bin/env python3
"""Plays level 2 from start to the end zone and writes the input script of that run to
tests/scenarios/level2_full_run.txt, which the scenario tests replay (whole or in parts).

    python3 tools/levels/make_level2_run.py BUILD/emberline [DATA_ROOT]

As for level 1 (make_level1_run.py), the run is found, not typed: each step re-runs the game
headless up to where it is, reads the trace of the player and of the traps and enemies that
matter, and acts on the frame after its condition first holds. The arrow corridor is planned:
the arrows fly on their own, so the run looks ahead in the trace for a start from which a short
hop (a tapped jump) over each low arrow and the climb into the shaft meet no arrow, and checks it
by playing it. Archers are fought between their bolts, the saw shaft crossed when the saws'
paths keep clear. Run it again after moving anything in make_level2.py (about 15 minutes;
LEVEL2_RESUME=script goes on after the whole sections of an earlier or partial script).
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "tests", "scenarios", "level2_full_run.txt")
PLAYER_PATHS = ("Level/Actors/Players/Player_0/Player", "Player")  # leaving the ground unparents it
ARROWS = [f"Level/Traps/ArrowTrap_{t}/Arrows/Arrow_{i}" for t in (1, 2) for i in range(4)]
SAWS = ["Level/Traps/Saw_1", "Level/Traps/Saw_2"]
ENEMIES = ["Knight_1", "Knight_2", "Archer_2", "Knight_3", "Archer_3", "Knight_4", "Archer_4"]
BOLTS = {e: [f"Level/Enemies/{e}/Fireballs/Bolt_{i}" for i in range(3)] for e in ENEMIES if e.startswith("Archer")}
TRACED = ARROWS + SAWS + [f"Level/Enemies/{e}/Body" for e in ENEMIES] + sum(BOLTS.values(), []) + [
    "Level/Traps/Firetrap_1", "Level/Traps/Key", "Level/Traps/LaserLever/Laser/Beam",
    "Level/Traps/PlatformLever/Platform", "Level/Traps/LockedDoor/Bars", "Level/Traps/LockedDoor/KeyPanel",
    "Level/Progress/EndZone/Dialog"]
UNLOCK = "Level/Traps/LockedDoor/KeyPanel/Panel/Unlock"
FPS = 60
LOOK = 900  # frames played past the last step while looking for the next


class Game:
    def __init__(self, binary, data_root, folder):
        self.binary, self.data_root, self.folder = binary, data_root, folder
        self.runs = 0

    def play(self, commands, frames, since=0):
        """The traced frames of a run of `frames` frames with `commands`: a list of (player, objects),
        one per frame; frames before `since` are left empty (reading them is most of the time)."""
        self.runs += 1
        script = os.path.join(self.folder, "in.txt")
        with open(script, "w") as f:
            f.write("".join(f"{frame} {text}\n" for frame, text in commands))
        trace = os.path.join(self.folder, "trace.jsonl")
        args = [self.binary, "--headless", "--scene", "2Game", "--pref", "dificulty=int:2", "--seed", "1",
                "--frames", str(frames), "--input", script, "--data-dir", os.path.join(self.folder, "data"),
                "--trace", trace, "--trace-objects", ",".join(PLAYER_PATHS + tuple(TRACED))]
        if self.data_root:
            args += ["--data-root", self.data_root]
        subprocess.run(args, capture_output=True, check=False)
        frames_seen = []
        with open(trace) as f:
            for i, line in enumerate(f):
                if i < since:
                    frames_seen.append((None, {}))
                    continue
                entry = json.loads(line)
                player, objects = None, {}
                for o in entry["objects"]:
                    if o["path"] in PLAYER_PATHS:
                        player = player or read_player(entry["frame"], o)
                    else:
                        objects[o["path"]] = read_object(o)
                frames_seen.append((player, objects))
        return frames_seen


def read_player(frame, o):
    fields = {c["type"]: c["fields"] for c in o["components"]}
    return {"f": frame, "x": o["position"][0], "y": o["position"][1], "vy": o.get("velocity", [0, 0])[1],
            "g": fields["Rigidbody2D"]["gravityScale"], "dm": fields["PlayerMovement"]["doMove"],
            "hp": fields["Health"]["currentHealth"], "dead": fields["Health"]["dead"]}


def read_object(o):
    fields = {c["type"]: c["fields"] for c in o["components"]}
    state = {"x": o["position"][0], "y": o["position"][1], "on": o["activeInScene"]}
    if "Health" in fields:
        state["dead"] = fields["Health"]["dead"]
    if "Firetrap" in fields:
        state["burning"] = fields["Firetrap"]["active"]
        state["triggered"] = fields["Firetrap"]["triggered"]
    if "SawHorizontal" in fields:
        saw = fields["SawHorizontal"]
        state.update(up=saw["movingAbove"], top=saw["AboveEdge"], bottom=saw["BelowEdge"], speed=saw["speed"])
    if "EnemyProjectile" in fields:
        state["hit"] = fields["EnemyProjectile"]["hit"]
    return state


# ---- conditions on (player s, objects w, frame of the step before l)

def x_at(v): return lambda s, w, l: s["x"] >= v
def x_back(v): return lambda s, w, l: s["x"] <= v
def landed(): return lambda s, w, l: abs(s["vy"]) < 0.01 and s["f"] > l + 3
def x_landed(v): return lambda s, w, l: s["x"] >= v and abs(s["vy"]) < 0.01 and s["f"] > l + 3
def y_landed(v): return lambda s, w, l: s["y"] >= v - 0.05 and abs(s["vy"]) < 0.01 and s["f"] > l + 3
def apex(): return lambda s, w, l: s["vy"] <= 1.0
def wait(n): return lambda s, w, l: s["f"] >= l + n
def dead(enemy): return lambda s, w, l: w[f"Level/Enemies/{enemy}/Body"]["dead"]
def gone(path): return lambda s, w, l: not w[path]["on"]


def saw_path(saw, seconds):
    """Where a saw's centre will be after `seconds`, bouncing between its edges."""
    y, up, top, bottom = saw["y"], saw["up"], saw["top"], saw["bottom"]
    travel = saw["speed"] * seconds
    while travel > 0:
        room = (top - y) if up else (y - bottom)
        step = min(room, travel)
        y += step if up else -step
        travel -= step
        if travel > 0:
            up = not up
    return y


def saw_away(n, low, high, start=0.2, end=0.7):
    """Saw n's box (1.6 across) keeps out of the heights low..high from `start` to `end` seconds on."""
    def test(s, w, l):
        saw = w[SAWS[n - 1]]
        for i in range(int(start * FPS), int(end * FPS) + 1):
            y = saw_path(saw, i / FPS)
            if y + 0.8 > low and y - 0.8 < high:
                return False
        return True
    return test


def cross(saws, direction, from_top, single=False):
    """From one shaft ledge to the next across the saw lane: back to the ledge's far end, wait
    until the saws keep out of the player's way, then run, jump and air jump at once (a jump
    straight up meets the ledge above). The player's box is over the lane from 0.14 to 0.42 s on,
    its feet 2.1 to 3.8 over the ledge (with the air jump 0.1 s in) or 1.5 to 2.4 (one jump).
    With `single`, one jump to a ledge at the same height."""
    far = (x_back(151.2) if direction > 0 else x_at(156.8))
    low, high = (from_top + 1.4, from_top + 4.0) if single else (from_top + 2.0, from_top + 5.4)
    clear = (lambda s, w, l: s["f"] > l + 2 and all(saw_away(n, low, high, 0.1, 0.47)(s, w, l) for n in saws))
    go = [(clear, [f"axis move {direction} 0", "press jump"])]
    if not single:
        go.append((wait(6), ["press jump"]))
    top = from_top if single else from_top + 3
    return [(wait(2), [f"axis move {-direction} 0"]), (far, ["axis move 0 0"])] + go + [
        (y_landed(top), ["axis move 0 0"])]


def shoot(n, gap=30):
    return [(wait(gap) if i else wait(2), ["press attack"]) for i in range(n)]


def collect(wait_after=75):
    return [(wait(2), ["press collect"]), (wait(wait_after), [])]


def hop(direction, stop_x=None):
    """Jump and air jump at the top; with `stop_x`, stop drifting once past it."""
    steps = [(lambda s, w, l: True, [f"axis move {direction} 0", "press jump"]), (apex(), ["press jump"])]
    if stop_x is not None:
        steps.append(((x_at(stop_x) if direction > 0 else x_back(stop_x)), ["axis move 0 0"]))
    return steps


SECTIONS = [
    ("start", [(lambda s, w, l: True, ["axis move 1 0"]), (x_at(9.4), ["axis move 0 0"]), *collect(),
               *shoot(6), (dead("Knight_1"), []), (wait(40), ["axis move 1 0"])]),
    ("moat", [(x_at(29.6), ["press jump"]), (x_landed(34.6), ["axis move 0 0"]),
              *hop(1, 38.9), (y_landed(9), []), *collect(),
              (lambda s, w, l: True, ["axis move 1 0"]), (x_at(40.6), ["press jump"]), (x_landed(45), [])]),
    ("firetraps", [(x_at(70), ["axis move 0 0"]),
                   (lambda s, w, l: w["Level/Traps/Firetrap_1"]["burning"], []),
                   (lambda s, w, l: not w["Level/Traps/Firetrap_1"]["triggered"], ["axis move 1 0"]),
                   (x_at(92.6), ["axis move 0 0"]), *collect()]),
    ("barbican", [*shoot(6), (dead("Knight_2"), []), "Archer_2",
                  (wait(2), ["axis move -1 0"]), (x_back(100.5), ["axis move 1 0"]), (x_at(101.3), []),
                  *hop(1, 107.1), (y_landed(8), []),
                  *collect(), (lambda s, w, l: True, ["axis move 1 0"]), (x_at(122.6), ["axis move 0 0"])]),
    ("corridor", "corridor"),
    ("shaft", [*cross([1], 1, 8), *cross([1], -1, 11), *cross([1, 2], 1, 14), *cross([2], -1, 17),
               *cross([2], 1, 20),
               # up to the chest ledge (x 150-153, top 26), then off it over the lane onto the rampart
               *cross([2], -1, 23), *collect(), (wait(2), ["axis move -1 0"]), (x_back(151.2), ["axis move 0 0"]),
               (wait(2), ["axis move 1 0", "press jump"]), (landed(), ["press jump"]), (x_landed(159), [])]),
    ("rampart", [(x_at(171.9), ["press jump"]), (x_landed(177.4), ["axis move 0 0"]), *shoot(6),
                 (dead("Knight_3"), []), (wait(30), ["axis move 1 0"]), (x_at(195.5), ["axis move 0 0"]),
                 *collect()]),
    ("laser", [(lambda s, w, l: True, ["axis move 1 0"]), (x_at(201.6), ["axis move 0 0"]),
                 (wait(2), ["press collect"]), (gone("Level/Traps/LaserLever/Laser/Beam"), []),
                 (wait(10), ["axis move 1 0"]), (x_at(212.5), ["axis move 0 0"]), "Archer_3",
                 (wait(20), ["axis move 1 0"])]),
    ("bridge", [(x_at(225.5), ["axis move 0 0"]), (wait(2), ["press collect"]),
                (lambda s, w, l: w["Level/Traps/PlatformLever/Platform"]["on"], []),
                (wait(10), ["axis move 1 0"]), (x_at(227.4), ["press jump"]), (apex(), ["press jump"]),
                (x_at(229.6), ["axis move 0 0"]), (y_landed(26.75), ["axis move 1 0"]),
                (x_at(230.6), ["press jump"]), (apex(), ["press jump"]), (y_landed(29), []),
                (x_at(247.4), ["axis move 0 0"]), (landed(), []), *collect()]),
    ("secret", [(lambda s, w, l: True, ["axis move 1 0"]), (x_at(254.2), ["axis move 0 0"]), *collect(),
                (lambda s, w, l: True, ["axis move 1 0"]), (gone("Level/Traps/Key"), ["axis move -1 0"]),
                (x_back(246.5), ["axis move 1 0"]), (x_at(246.9), ["press jump"]), (apex(), ["press jump"]),
                (y_landed(28), [])]),
    # The knight is shot from where its sight box ends (278.35), between the archer's bolts.
    ("ward", [(x_landed(276), []), (x_at(276.8), ["axis move 0 0"]), ("fight", "Knight_4", "Archer_4", 100),
              "Archer_4", (wait(20), ["axis move 1 0"]), (x_at(303.4), []),
              *hop(1, 306.6), (y_landed(20), []), *collect(), (lambda s, w, l: True, ["axis move 1 0"]),
              (x_at(308.2), ["press jump"]), (x_at(312.6), ["axis move 0 0"]), (landed(), []), *collect()]),
    ("gate", [(lambda s, w, l: True, ["axis move 1 0"]), (x_at(320.4), ["axis move 0 0"]),
              (wait(2), ["press collect"]), (lambda s, w, l: w["Level/Traps/LockedDoor/KeyPanel"]["on"], []),
              (wait(10), [f"click {UNLOCK}"]), (gone("Level/Traps/LockedDoor/Bars"), []),
              (wait(10), ["axis move 1 0"]), (x_at(335), ["press jump"]),
              (x_at(339.6), ["axis move 0 0"]), (landed(), []), *collect()]),
    ("finish", [(lambda s, w, l: True, ["axis move 1 0"]),
                (lambda s, w, l: w["Level/Progress/EndZone/Dialog"]["on"], ["axis move 0 0"])]),
]


def fight(game, commands, last, target, archer, reach=9.0):
    """Closes in on `target` and shoots it whenever none of `archer`'s bolts is on the way (a bolt
    bursts a fireball it meets, and flies through the other enemies; from afar there is always one
    in flight), jumping the bolts that come. Within `reach` of an archer a bolt takes less than its
    firing period to arrive, so a gap opens after each."""
    body = f"Level/Enemies/{target}/Body"
    shot, moving = -100, None
    for _ in range(120):
        states = game.play(commands, last + LOOK, since=last - 2)
        for player, objects in states[last + 1:]:
            if not player:
                continue
            f, enemy = player["f"], objects[body]
            if enemy["dead"]:
                return commands + [(f + 1, "axis move 0 0")], f + 1
            side = 1 if enemy["x"] > player["x"] else -1
            ahead = [objects[b]["x"] - player["x"] for b in BOLTS[archer]
                     if objects[b]["on"] and (objects[b]["x"] - player["x"]) * side > -0.4]
            grounded = abs(player["vy"]) < 0.01
            far = abs(enemy["x"] - player["x"]) > reach
            action = None
            if grounded and any(abs(d) <= 1.9 for d in ahead):
                action, wait_to = "press jump", f + 36
            elif far and moving != side:
                action, moving, wait_to = f"axis move {side} 0", side, f
            elif not far and moving:
                action, moving, wait_to = "axis move 0 0", 0, f
            elif grounded and not far and not ahead and f >= shot + 27:
                action, shot, wait_to = "press attack", f, f
            if action:
                commands = commands + [(f + 1, action)]
                last = wait_to
                break
        else:
            break
    write_script(commands, [], OUT + ".partial")
    sys.exit(f"{target}: the fight went nowhere; the run so far is in {OUT}.partial")


def first(states, start, condition, last):
    for player, objects in states[start:]:
        if player and condition(player, objects, last):
            return player["f"]
    return None


# ---- the arrow corridor

LOW_Y = 4.5
FLOOR_Y = 4.015
RUN = 10.0 / FPS          # units a frame at a run
# The player's feet over the floor, frame by frame from the frame its jump key goes down (read
# from the game): a tapped jump (the key up the next frame), and a jump with an air jump at its top.
HOP = [0.332, 0.637, 0.637, 0.762, 0.86, 0.93, 0.973, 0.988, 0.988, 0.976, 0.936, 0.869, 0.774, 0.652,
       0.652, 0.503, 0.325, 0.121]
CLIMB = [0.332, 0.637, 0.637, 0.915, 1.165, 1.388, 1.583, 1.751, 1.751, 1.891, 2.004, 2.089, 2.147, 2.177,
         2.177, 2.18, 2.513, 2.818, 3.095, 3.345, 3.345, 3.568, 3.763, 3.931, 4.071, 4.184, 4.184, 4.269,
         4.327, 4.358]
CLIMB_AIR_JUMP = 16       # the frame of CLIMB the air jump is pressed at
CLIMB_LEFT = 27           # the feet are over the first ledge (8) from here: step left onto it
LANE_X = 153.9            # where the climb starts, in the shaft's middle lane


def meets_arrow(objects, x, feet):
    for path in ARROWS:
        arrow = objects.get(path)
        if arrow and arrow["on"] and not arrow.get("hit") and abs(arrow["x"] - x) < 0.8 and \
                feet - 0.15 < arrow["y"] < feet + 1.65:
            return True
    return False


def corridor_plan(states, start, x0):
    """The hops (frames the jump key is tapped) and the climb's first frame of a run from `x0`
    starting at frame `start`, or None when an arrow would meet the player: a hop when a low arrow
    is 2.3-2.7 units ahead, then at the lane the climb onto the first ledge."""
    hops, f, x = [], start, x0
    while x < LANE_X:
        f += 1
        x += RUN
        if f + len(HOP) + len(CLIMB) >= len(states):
            return None
        _, objects = states[f]
        hop = f - hops[-1] if hops else len(HOP)
        feet = FLOOR_Y + (HOP[hop] if hop < len(HOP) else 0)
        if hop >= len(HOP) and any(objects.get(p) and objects[p]["on"] and abs(objects[p]["y"] - LOW_Y) < 0.3
                                   and 2.3 <= objects[p]["x"] - x <= 2.7 for p in ARROWS):
            hops.append(f + 1)
        if meets_arrow(objects, x, feet):
            return None
    # Stopped in the lane; the climb waits for the feet to be down from the last hop (a jump in the
    # air would spend the air jump).
    climb = max(f + 1, hops[-1] + len(HOP) + 1) if hops else f + 1
    for g in range(f + 1, climb):
        hop = g - hops[-1] if hops else len(HOP)
        if meets_arrow(states[g][1], x, FLOOR_Y + (HOP[hop] if hop < len(HOP) else 0)):
            return None
    for i, up in enumerate(CLIMB):
        if meets_arrow(states[climb + i][1], x, FLOOR_Y + up):
            return None
    return hops, f + 1, climb


def plan_corridor(game, commands, last):
    """Waits at the corridor's mouth (the arrows die out before it) for a start whose run meets
    no arrow, runs it, and climbs from the lane onto the shaft's first ledge."""
    states = game.play(commands, last + 1400, since=last - 2)
    x0, hp = states[last][0]["x"], states[last][0]["hp"]
    for start in range(last + 2, last + 1200):
        plan = corridor_plan(states, start, x0)
        if plan is None:
            continue
        hops, stop, climb = plan
        attempt = [(start + 1, "axis move 1 0")] + [(h, "key Space tap") for h in hops] + [
            (stop, "axis move 0 0"), (climb, "press jump"), (climb + CLIMB_AIR_JUMP, "press jump"),
            (climb + CLIMB_LEFT, "axis move -1 0"), (climb + CLIMB_LEFT + 10, "axis move 0 0")]
        attempt.sort(key=lambda c: c[0])
        check = game.play(commands + attempt, climb + 90, since=climb + 70)
        player = check[climb + 80][0]
        if player and player["hp"] >= hp and abs(player["y"] - 8) < 0.1:  # the heart at 124 may heal
            return attempt, climb + 80
    write_script(commands, [], OUT + ".partial")
    sys.exit(f"corridor: no start gets through the arrows; the run so far is in {OUT}.partial")


def main():
    binary = sys.argv[1]
    data_root = sys.argv[2] if len(sys.argv) > 2 else None
    commands, marks, last = [], [], 0
    done = set()
    if os.environ.get("LEVEL2_RESUME"):
        # Development aid: keep the whole sections of an earlier (partial) script and go on from there.
        commands, marks = read_script(os.environ["LEVEL2_RESUME"])
        done = {name for _, name in marks}
        last = commands[-1][0] - 1 if commands else 0
    with tempfile.TemporaryDirectory() as folder:
        game = Game(binary, data_root, folder)
        for name, steps in SECTIONS:
            if name in done:
                continue
            marks.append((len(commands), name))
            if steps == "corridor":
                added, last = plan_corridor(game, commands, last)
                commands += added
                write_script(commands, marks + [(len(commands), "(next)")], OUT + ".partial")
                continue
            for step in steps:
                if isinstance(step, str):
                    commands, last = fight(game, commands, last, step, step)
                    continue
                if step[0] == "fight":
                    commands, last = fight(game, commands, last, *step[1:])
                    continue
                condition, texts = step
                states = game.play(commands, last + LOOK, since=last - 2)
                hit = first(states, last + (1 if commands else 0), condition, last)
                if hit is None:
                    player = next((p for p, _ in reversed(states) if p), None)
                    write_script(commands, marks, OUT + ".partial")
                    sys.exit(f"section {name}: a step never happened; the player ended at {player}; "
                             f"the run so far is in {OUT}.partial")
                commands += [(hit + (1 if commands else 0), text) for text in texts]
                last = hit
            print(f"{name}: up to frame {last} ({game.runs} runs)", file=sys.stderr)
            write_script(commands, marks + [(len(commands), "(next)")], OUT + ".partial")
    write_script(commands, marks, OUT)
    if os.path.exists(OUT + ".partial"):
        os.remove(OUT + ".partial")
    print(f"{OUT}: {len(commands)} commands, last at frame {commands[-1][0]}")


def read_script(path):
    """The commands and section marks of a script, up to the last section it holds whole."""
    commands, marks = [], []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("# section "):
                marks.append((len(commands), line[len("# section "):]))
            elif line and not line.startswith("#"):
                frame, text = line.split(" ", 1)
                commands.append((int(frame), text))
    if marks:
        cut, _ = marks.pop()
        commands = commands[:cut]
    return commands, marks


def write_script(commands, marks, path):
    lines = ["# Level 2 played through; written by tools/levels/make_level2_run.py (dificulty 2, seed 1)."]
    for i, (frame, text) in enumerate(commands):
        for at, name in marks:
            if at == i:
                lines.append(f"# section {name}")
        lines.append(f"{frame} {text}")
    lines += [f"# section {name}" for at, name in marks if at == len(commands)]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
