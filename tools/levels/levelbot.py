"""The play-through bot of levels 4 and 5 (make_level4_run.py, make_level5_run.py).

A run is found, not typed: each step re-runs the game headless up to a little past where it is,
reads the trace of the player and of the objects that matter, and acts on the frame after its
condition first holds. A section is a list of (condition, commands); a condition is a function
of (player state s, traced objects w, frame l of the step before). The script is recorded at the
hardest difficulty, where the enemies take the most fireballs and one hit may kill, so that it
finishes at every difficulty.
"""
import atexit
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PLAYER_PATHS = ("Level/Actors/Players/Player_0/Player", "Player")  # leaving a platform unparents it
FPS = 60
LOOK = 900  # frames played past the last step while looking for the next


class Game:
    def __init__(self, binary, scene, traced, dificulty=3, data_root=None, carriers=()):
        """`carriers`: the objects the player may be parented to (platforms, lianas), where its
        path changes."""
        self.binary, self.scene, self.traced, self.dificulty, self.data_root = binary, scene, traced, dificulty, \
            data_root
        self.player_paths = PLAYER_PATHS + tuple(f"{c}/Player" for c in carriers)
        self.folder = tempfile.mkdtemp(prefix="levelbot_")
        atexit.register(shutil.rmtree, self.folder, True)

    def play(self, commands, frames, since=0):
        script = os.path.join(self.folder, "in.txt")
        with open(script, "w") as f:
            f.write("".join(f"{frame} {text}\n" for frame, text in commands))
        trace = os.path.join(self.folder, "trace.jsonl")
        data = os.path.join(self.folder, "data")
        subprocess.run(["rm", "-rf", data], check=False)
        args = [self.binary, "--headless", "--scene", self.scene, "--pref", f"dificulty=int:{self.dificulty}",
                "--seed", "1", "--frames", str(frames), "--input", script, "--data-dir", data,
                "--trace", trace, "--trace-objects", ",".join(self.player_paths + tuple(self.traced))]
        if self.data_root:
            args += ["--data-root", self.data_root]
        subprocess.run(args, capture_output=True, check=False)
        states = []
        with open(trace) as f:
            for i, line in enumerate(f):
                if i < since:
                    states.append((None, {}))
                    continue
                entry = json.loads(line)
                player, objects = None, {}
                for o in entry["objects"]:
                    if o["path"] in self.player_paths:
                        player = player or read_player(entry["frame"], o)
                    else:
                        objects[o["path"]] = read_object(o)
                states.append((player, objects))
        return states


def read_player(frame, o):
    fields = {c["type"]: c["fields"] for c in o["components"]}
    v = o.get("velocity", [0, 0])
    return {"f": frame, "x": o["position"][0], "y": o["position"][1], "vx": v[0], "vy": v[1],
            "hp": fields["Health"]["currentHealth"], "dead": fields["Health"]["dead"],
            "respawns": fields["PLayerRespawn"]["respawnCount"] if "PLayerRespawn" in fields else 0}


def read_object(o):
    state = {"x": o["position"][0], "y": o["position"][1], "on": o["activeInScene"], "self": o["active"],
             "rz": o["rotation"][2]}
    for c in o["components"]:
        state[c["type"]] = c["fields"]
    return state


# ---- conditions

def always(): return lambda s, w, l: True
def x_at(v): return lambda s, w, l: s["x"] >= v
def x_back(v): return lambda s, w, l: s["x"] <= v
def landed(): return lambda s, w, l: abs(s["vy"]) < 0.01 and s["f"] > l + 3
def x_landed(v): return lambda s, w, l: s["x"] >= v and abs(s["vy"]) < 0.01 and s["f"] > l + 3
def y_landed(v): return lambda s, w, l: abs(s["y"] - v) < 0.1 and abs(s["vy"]) < 0.01 and s["f"] > l + 3
def y_above(v): return lambda s, w, l: s["y"] >= v
def apex(): return lambda s, w, l: s["vy"] <= 1.0 and s["f"] > l + 2
def wait(n): return lambda s, w, l: s["f"] >= l + n
def dead(path): return lambda s, w, l: w[path]["Health"]["dead"]


def collect(wait_after=75):
    return [(wait(2), ["press collect"]), (wait(wait_after), [])]


def shoot(n, gap=30):
    return [(wait(gap) if i else wait(2), ["press attack"]) for i in range(n)]


def write_script(path, header, commands, marks):
    lines = [header]
    for i, (frame, text) in enumerate(commands):
        for at, name in marks:
            if at == i:
                lines.append(f"# section {name}")
        lines.append(f"{frame} {text}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def read_sections(path):
    """The whole sections of a script written by write_script (its last section is left out, being
    possibly cut short): (commands, marks)."""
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
        cut = marks[-1][0]
        commands, marks = commands[:cut], marks[:-1]
    return commands, marks


class Until:
    """A step repeated until `done` holds: each time `again` holds first, `texts` are sent."""

    def __init__(self, done, again, texts, limit=60):
        self.done, self.again, self.texts, self.limit = done, again, texts, limit


def record(game, sections, out, header):
    """Plays `sections` in order and writes the script to `out`; on a step that never happens it
    writes what it has to `out`.partial and stops. A step is (condition, commands) or an Until,
    which sends its commands again each time until its end holds (a fight shot out fireball by
    fireball ends the frame its enemy is gone). With LEVELBOT_RESUME=<script> in the environment (a
    development aid), the whole sections of that script are kept and the run goes on from there."""
    commands, marks, last, done = [], [], 0, set()
    if os.environ.get("LEVELBOT_RESUME"):
        commands, marks = read_sections(os.environ["LEVELBOT_RESUME"])
        done = {name for _, name in marks}
        last = commands[-1][0] - 1 if commands else 0
    for name, steps in sections:
        if name in done:
            continue
        marks.append((len(commands), name))
        for step in steps:
            repeats = step.limit if isinstance(step, Until) else 1
            for _ in range(repeats):
                states = game.play(commands, last + LOOK, since=max(0, last - 2))
                hit, finished = None, False
                for player, objects in states[last + (1 if commands else 0):]:
                    if not player:
                        continue
                    if isinstance(step, Until):
                        if step.done(player, objects, last):
                            hit, finished = player, True
                            break
                        if step.again(player, objects, last):
                            hit = player
                            break
                    elif step[0](player, objects, last):
                        hit = player
                        break
                if hit is None:
                    write_script(out + ".partial", header, commands, marks)
                    end = next((p for p, _ in reversed(states) if p), None)
                    sys.exit(f"section {name}: a step never happened; the player ended at {end} "
                             f"(the commands so far are in {out}.partial)")
                if not finished:
                    texts = step.texts if isinstance(step, Until) else step[1]
                    commands += [(hit["f"] + (1 if commands else 0), text) for text in texts]
                last = hit["f"]
                if hit["respawns"] or hit["dead"]:
                    write_script(out + ".partial", header, commands, marks)
                    sys.exit(f"section {name}: the player died at {hit}")
                if finished or not isinstance(step, Until):
                    break
        print(f"section {name}: done at frame {last}", file=sys.stderr)
    write_script(out, header, commands, marks)
    if os.path.exists(out + ".partial"):
        os.remove(out + ".partial")
    print(f"{out}: {len(commands)} commands, last at frame {commands[-1][0]}")
