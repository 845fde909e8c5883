#!/usr/bin/env python3
"""Plays level 13 (the frost oracle's hall) from start to finish and writes
tests/scenarios/level13_full_run.txt, which the scenario tests replay at each difficulty.

    python3 tools/levels/make_level13_run.py BUILD/emberline [--data-root DIR] [--resume]

--resume takes the approach from the last run's /tmp/level13_approach.json and finds only the fight.

The approach as level 8's: goblins shot from 16.5 units, every chest opened on the way; each
blinking laser is waited for until it has just gone out, then run through. In the arena the player
stands on the first ice step, above the beam's reach, facing the oracle and throwing a fireball as
often as it may over the second step; the oracle's shards and darts, made at its height, fly at
the player's feet and break on the step's edge. Once the oracle is dead it
walks right, jumping wherever it is stopped: up the ledge the death brings and onto the end
zone's shelf.

The fight is found frame by frame: each pass replays the run so far and feeds the fighter the
traced state of every frame after it, up to the first frame at which the fighter acts; the act is
written one frame later and the next pass starts there. Like beastrun.py it plays at the extreme
difficulty, where one hit kills, and fails on any hit, so the script finishes at every difficulty.
"""
import copy
import json
import os
import sys
import tempfile

from beastrun import ROOT, WINDOW, dead, find_step, gone, play, right, shoot_until, stop, take_chest, write_script, x_at

SCENE = "13Game"
FIGHT = "Level/Enemies/Boss2Fight"
WATCHED = {
    "goblin1": "Level/Enemies/Goblin_1/Body",
    "goblin2": "Level/Enemies/Goblin_2/Body",
    "laser1": "Level/Traps/BlinkingLaser_1/Beam",
    "laser2": "Level/Traps/BlinkingLaser_2/Beam",
    "boss": f"{FIGHT}/Boss",
    "countdown": f"{FIGHT}/Countdown/Digits",
    "beamLeft": f"{FIGHT}/Beam",   # the beam from the left spot stands under the fight
    "beamRight": "Beam",           # the one from the right spot at the top of the scene
}
FLOOR = 6
FINISH_X = 146.5  # on the end zone's shelf
LEDGES = [(123, 126), (135, 138)]
LEDGE_TOP = FLOOR + 2
ARENA = (119.5, 145.5)
FIRE_EVERY = 19   # frames: just over the fireball cooldown of 0.3 s


def on(key):
    return lambda s, l: s[key] is not None and s[key]["on"]


def off(key):
    return lambda s, l: s[key] is not None and not s[key]["on"]


def laser_pass(key, x):
    """Stops short of the beam, waits for it to burn and go out, then runs through."""
    return [(x_at(x), [stop()]), (on(key), []), (off(key), [right()])]


def boss_dead(s):
    b = s["boss"]
    return b is None or not b["on"] or b["f"].get("Health", {}).get("dead", False)


def laser_coming(s):
    return any(s[k] is not None and s[k]["on"] for k in ("countdown", "beamLeft", "beamRight"))


class Fighter:
    """Decides the player's next commands from the traced state of one frame."""

    def __init__(self):
        self.last_fire = -100
        self.moving = 0
        self.facing = 1
        self.last_jump = -100
        self.prev_x = None
        self.stuck = 0

    def move(self, direction):
        if direction == self.moving:
            return []
        self.moving = direction
        if direction:
            self.facing = direction
        return [{1: right(), -1: "axis move -1 0", 0: stop()}[direction]]

    def to_end(self, s, x, y, grounded):
        """Right, jumping wherever something stops the player: the second step, the reward ledge,
        the shelf."""
        out = self.move(1)
        if grounded and self.stuck > 3 and s["f"] - self.last_jump > 20:
            out.append("press jump")
            self.last_jump = s["f"]
        return out

    def to_ledge(self, s, x, y, grounded):
        """Onto the nearer ledge: from under it, out to its side first; a jump from beside it; a
        stop once over its top, so the jump does not carry the player off the far side."""
        lx0, lx1 = LEDGES[0]
        centre = (lx0 + lx1) / 2
        over = lx0 + 0.6 <= x <= lx1 - 0.6
        if y >= LEDGE_TOP - 0.1 and over:
            return self.move(0)
        out = self.move(1 if centre > x else -1)
        edge = lx0 if x < centre else lx1
        if grounded and y < LEDGE_TOP - 0.5 and abs(x - edge) < 1.6 and s["f"] - self.last_jump > 20:
            out.append("press jump")
            self.last_jump = s["f"]
        return out

    def __call__(self, s):
        out = []
        x, y, grounded = s["x"], s["y"], abs(s["vy"]) < 0.01
        self.stuck = self.stuck + 1 if self.moving and self.prev_x is not None and abs(x - self.prev_x) < 1e-3 else 0
        self.prev_x = x
        if boss_dead(s):
            return self.to_end(s, x, y, grounded)
        bx = s["boss"]["x"]
        want = 1 if bx > x else -1
        lx0, lx1 = LEDGES[0]
        if not (y >= LEDGE_TOP - 0.1 and lx0 + 0.6 <= x <= lx1 - 0.6):
            out += self.to_ledge(s, x, y, grounded)
        elif self.facing != want:
            out += self.move(want)  # a step towards the oracle turns the player round
        else:
            out += self.move(0)
        if self.facing == want and s["f"] - self.last_fire >= FIRE_EVERY:
            out.append("press attack")
            self.last_fire = s["f"]
        return out


def fight(binary, commands, last, folder, data_root, limit=30000, window=240):
    """Runs the fighter from frame `last` until the player stands in the end zone (the game stops)."""
    fighter = Fighter()
    passes = 0
    while last < limit:
        passes += 1
        states = play(binary, SCENE, commands, last + window, folder, WATCHED, data_root, last)
        live = [st for st in states[last + 1:] if st]
        if not live:
            sys.exit(f"the fight: no player after frame {last}")
        trial = copy.deepcopy(fighter)
        decided = None
        for st in live:
            if st["hp"] < 3 - 1e-6:
                write_script("/tmp/level13_partial.txt", 13, "make_level13_run.py", commands, [])
                sys.exit(f"the fight: hit at frame {st['f']} at {st['x']:.2f}, {st['y']:.2f}")
            texts = trial(st)
            if texts:
                decided = (st, texts)
                break
        fighter = trial
        if decided is None:
            end = live[-1]
            # In the end zone the result stops the game: the player stands still from then on.
            if boss_dead(end) and live[-40]["x"] == end["x"]:
                if end["x"] >= FINISH_X:
                    return commands, end["f"]
                write_script("/tmp/level13_partial.txt", 13, "make_level13_run.py", commands, [])
                sys.exit(f"the fight: the oracle is dead but the player stands at {end['x']:.2f}, {end['y']:.2f}")
            last = end["f"]
            continue
        st, texts = decided
        commands = sorted(commands + [(st["f"] + 1, t) for t in texts], key=lambda c: c[0])
        last = st["f"]
        if passes % 25 == 0:
            boss = st["boss"]
            print(f"fight: frame {last}, player {st['x']:.1f}, {st['y']:.1f}"
                  + (f", oracle {boss['x']:.1f}, {boss['y']:.1f} health {boss['f'].get('Health', {}).get('currentHealth')}"
                     if boss else ""), file=sys.stderr)
    sys.exit("the fight did not end")


SECTIONS = [
    ("start", [(lambda s, l: True, [right()]), *take_chest(9.8), *take_chest(19.8)]),
    ("goblin1", [(x_at(23.5), [stop()]), *shoot_until("goblin1"), (gone("goblin1"), [right()]), *take_chest(33.8)]),
    ("hall", [*take_chest(47.8), *laser_pass("laser1", 52.5), *take_chest(59.8), *laser_pass("laser2", 63.5),
              *take_chest(71.8), *take_chest(79.8)]),
    ("goblin2", [(x_at(83.5), [stop()]), *shoot_until("goblin2"), (dead("goblin2"), [right()]), *take_chest(85.8),
                 *take_chest(93.8), *take_chest(99.8), *take_chest(107.8)]),
    ("arena", [(x_at(ARENA[0]), [])]),
]


def main():
    binary = sys.argv[1]
    data_root = sys.argv[sys.argv.index("--data-root") + 1] if "--data-root" in sys.argv else None
    out = os.path.join(ROOT, "tests", "scenarios", "level13_full_run.txt")
    commands, marks, last = [], [], 0
    cache = "/tmp/level13_approach.json"
    resume = "--resume" in sys.argv and os.path.exists(cache)
    if resume:
        with open(cache) as f:
            saved = json.load(f)
        commands, marks, last = [tuple(c) for c in saved["commands"]], [tuple(m) for m in saved["marks"]], saved["last"]
    with tempfile.TemporaryDirectory() as folder:
        for name, steps in ([] if resume else SECTIONS):
            marks.append((len(commands), name))
            for condition, texts in steps:
                states = play(binary, SCENE, commands, last + WINDOW, folder, WATCHED, data_root, last)
                hit = find_step(states, last + (1 if commands else 0), condition, last)
                if hit is None:
                    end = next((st for st in reversed(states) if st), None)
                    write_script("/tmp/level13_partial.txt", 13, "make_level13_run.py", commands, marks)
                    sys.exit(f"section {name}: a step never happened; the player ended at "
                             f"{ {k: end[k] for k in ('f', 'x', 'y', 'hp')} if end else None}")
                if callable(texts):
                    texts = texts(hit)
                commands = sorted(commands + [(hit["f"] + 1, t) for t in texts], key=lambda c: c[0])
                last = hit["f"]
            print(f"section {name}: done at frame {last}", file=sys.stderr)
        if not resume:
            with open(cache, "w") as f:
                json.dump({"commands": commands, "marks": marks, "last": last}, f)
        commands, last = fight(binary, commands, last, folder, data_root)
        print(f"the fight: done at frame {last}", file=sys.stderr)
    write_script(out, 13, "make_level13_run.py", commands, marks)
    print(f"{out}: {len(commands)} commands, last at frame {commands[-1][0]}")


if __name__ == "__main__":
    main()
