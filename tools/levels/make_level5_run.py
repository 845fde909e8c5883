#!/usr/bin/env python3
"""Plays level 5 from start to the end zone at the hardest difficulty and writes the input script
of that run to tests/scenarios/level5_full_run.txt, which the scenario tests replay (whole, in
parts, and at each difficulty).

    python3 tools/levels/make_level5_run.py BUILD/emberline [DATA_ROOT]

The bot (levelbot.py) pushes each box until it will slide onto its plate, runs the spike corridor
without stopping under a block, draws each dropping weight down with a jump at a platform's end
before crossing under it, and shoots the knights from outside their reach. Run it again after
moving anything in make_level5.py (a few minutes).
"""
import os
import sys

from levelbot import ROOT, Game, always, apex, collect, dead, landed, record, wait, x_at, x_landed, y_landed

OUT = os.path.join(ROOT, "tests", "scenarios", "level5_full_run.txt")
BOX1, BOX2 = "Level/Traps/Box_1", "Level/Traps/Box_2"
GATE = "Level/Traps/Gate"
BEAM = "Level/Traps/LaserLever/Laser/Beam"
DROPS = [f"Level/Traps/SpikeHeadDrop_{n}" for n in (1, 2, 3)]
KNIGHTS = {n: f"Level/Enemies/Knight_{n}/Body" for n in (3, 4)}
TRACED = [BOX1, BOX2, GATE, BEAM] + DROPS + list(KNIGHTS.values())


def run():
    return (always(), ["axis move 1 0"])


def stop_at(x):
    return (x_at(x), ["axis move 0 0"])


def box_at(box, x):
    return (lambda s, w, l: w[box]["x"] >= x, ["axis move 0 0"])


def off(path):
    return lambda s, w, l: not w[path]["on"]


def dropped(n):
    """The weight has fallen past the platform the player stands on."""
    return lambda s, w, l: w[DROPS[n - 1]]["y"] < s["y"] - 2


def hop(stop):
    """Jump and air jump at the top, moving right; stop over `stop`."""
    return [(always(), ["axis move 1 0", "press jump"]), (apex(), ["press jump"]), stop_at(stop)]


def draw_down(n, end):
    """To the platform's right end, a jump straight up there draws weight n down past it."""
    return [run(), stop_at(end), (wait(4), ["press jump"]), (dropped(n), []), (landed(), [])]


def kill(knight, shots=7):
    return [(wait(2), ["press attack"])] + [(wait(30), ["press attack"]) for _ in range(shots - 1)] + [
        (dead(KNIGHTS[knight]), []), (wait(30), [])]


SECTIONS = [
    ("start", [run(), stop_at(8.4), *collect(), run()]),
    # It slides about 1.7 units once let go: pushed to 32.4, it comes to rest on the plate (34).
    ("box1", [box_at(BOX1, 32.4), (off(GATE), []), (wait(45), ["axis move 1 0", "press jump"]),
              (x_landed(36), []), stop_at(44.4), *collect(), run()]),
    ("corridor", [stop_at(82.4), *collect()]),
    ("climb", [run(), stop_at(85.4), *hop(89.0), (y_landed(7), []), *draw_down(1, 90.5),
               *hop(94.0), (y_landed(10), []), *collect(), *draw_down(2, 95.5),
               *hop(99.0), (y_landed(13), []), *draw_down(3, 100.5),
               *hop(104.2), (y_landed(16), []), *collect(), run()]),
    # Collect is not pressed next to a box on the way: it would send the box home.
    ("box2", [box_at(BOX2, 118.4), (off(BEAM), []), (wait(45), ["axis move 1 0", "press jump"]),
              (x_landed(122), []), stop_at(134.8), *kill(3), run(), stop_at(137), *collect(), run()]),
    ("steps", [(x_landed(154), ["axis move 0 0"]), *collect(), run()]),
    ("hall", [stop_at(165.6), *collect(), *kill(4), run(), stop_at(187.5), *collect(), run(), stop_at(195.5),
              *collect(), run(), stop_at(203.5), *collect(), run()]),
    ("finish", [(x_at(210.5), ["press jump"]), (x_at(216.5), ["axis move 0 0"]), (wait(30), [])]),
]


def main():
    binary = sys.argv[1]
    data_root = sys.argv[2] if len(sys.argv) > 2 else None
    game = Game(binary, "5Game", TRACED, dificulty=3, data_root=data_root)
    record(game, SECTIONS, OUT, "# Level 5 played through; written by tools/levels/make_level5_run.py "
                                "(dificulty 3, seed 1).")


if __name__ == "__main__":
    main()
