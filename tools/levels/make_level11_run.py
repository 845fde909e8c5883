#!/usr/bin/env python3
"""Plays level 11 (the crystal steps) from start to the end zone at the hardest difficulty and
writes tests/scenarios/level11_full_run.txt, which the scenario tests replay at each difficulty.

    python3 tools/levels/make_level11_run.py BUILD/emberline [DATA_ROOT]

The slime is shot from outside its reach; the box is pushed until it rests on the plate and the
beam is out; each spiked weight is drawn down by a jump at the end of the ledge below it before the
next ledge is climbed; the knight is shot before it walks into reach; the golem from 16 units.
See frostrun.py.
"""
from frostrun import chest, main, run, shoot_until, stop_at
from levelbot import always, apex, collect, landed, wait, x_landed, y_landed

SLIME = "Level/Enemies/Slime_1/Body"
BOX, BEAM = "Level/Traps/Box_1", "Level/Traps/LaserLever_1/Laser/Beam"
DROPS = [f"Level/Traps/SpikeHeadDrop_{n}" for n in (1, 2, 3)]
KNIGHT = "Level/Enemies/Knight_1/Body"
GOLEM = "Level/Enemies/Golem_1/Body"
TRACED = [SLIME, BOX, BEAM, KNIGHT, GOLEM] + DROPS


def hop(stop):
    """Jump and air jump at the top, moving right; stop over `stop`."""
    return [(always(), ["axis move 1 0", "press jump"]), (apex(), ["press jump"]), stop_at(stop)]


def draw_down(n, end):
    """To the ledge's right end, where a jump straight up draws weight n down past it."""
    return [run(), stop_at(end), (wait(4), ["press jump"]),
            (lambda s, w, l: w[DROPS[n - 1]]["y"] < s["y"] - 2, []), (landed(), [])]


SECTIONS = [
    ("start", [*chest(12)]),
    ("slime", [stop_at(18.5), *shoot_until(SLIME), *chest(38)]),
    ("box", [run(), (lambda s, w, l: w[BOX]["x"] >= 52.4, ["axis move 0 0"]), (lambda s, w, l: not w[BEAM]["on"], []),
             (wait(45), ["axis move 1 0", "press jump"]), (x_landed(56), []), *chest(72)]),
    ("climb", [run(), stop_at(79.4), *hop(83.0), (y_landed(7), []), *draw_down(1, 84.5),
               *hop(88.0), (y_landed(10), []), *collect(), *draw_down(2, 89.5),
               *hop(93.0), (y_landed(13), []), *draw_down(3, 94.5),
               *hop(98.2), (y_landed(16), []), *collect(), run()]),
    ("knight", [stop_at(112.8), *shoot_until(KNIGHT, gap=30), *chest(130)]),
    # Down the last step before stopping for the chest below it: collect does nothing in the air.
    ("steps", [(x_landed(144), ["axis move 0 0"]), *collect(), run(), (x_landed(150), []), *chest(152)]),
    ("golem", [stop_at(154), *shoot_until(GOLEM), *chest(180), *chest(184), *chest(188)]),
    ("finish", [stop_at(194.8), (wait(30), [])]),
]

if __name__ == "__main__":
    main(11, SECTIONS, TRACED)
