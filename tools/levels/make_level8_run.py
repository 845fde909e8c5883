#!/usr/bin/env python3
"""Plays level 8 (the ravine) from start to finish and writes tests/scenarios/level8_full_run.txt,
which the scenario tests replay at each difficulty.

    python3 tools/levels/make_level8_run.py BUILD/emberline [--data-root DIR]

The goblins are shot from 16.5 units, past their throwing range of 15; the gorge is crossed pillar
by pillar under the wisps; past the door the player waits by the hall's first chest until the rhino
has found its way down through the maze, and shoots it as it charges along the hall. See
tools/levels/beastrun.py for how the run is found.
"""
from beastrun import dead, gone, right, run, shoot_until, stop, take_chest, x_at, x_landed

WATCHED = {
    "goblin1": "Level/Enemies/Goblin_1/Body",
    "goblin2": "Level/Enemies/Goblin_2/Body",
    "rhino": "Level/Enemies/Rhino_1/GFX",
}


def rhino_charging(s, l):
    r = s["rhino"]
    return r is not None and r["on"] and r["y"] < 8 and r["x"] - s["x"] < 18


SECTIONS = [
    ("start", [(lambda s, l: True, [right()]), *take_chest(15.8)]),
    ("goblin1", [(x_at(23.5), [stop()]), *shoot_until("goblin1"), (gone("goblin1"), [right()]), *take_chest(33.8),
                 *take_chest(43.8), *take_chest(51.8)]),
    ("gorge", [(x_at(59.3), ["press jump"]), (x_landed(64.2), []), (x_at(66.3), ["press jump"]), (x_landed(70.2), []),
               (x_at(72.3), ["press jump"]), (x_landed(77.2), []), (x_at(79.3), ["press jump"]), (x_landed(84.2), []),
               *take_chest(87.8)]),
    ("goblin2", [(x_at(91.5), [stop()]), *shoot_until("goblin2"), (gone("goblin2"), [right()]), *take_chest(95.8),
                 *take_chest(103.8), *take_chest(111.8)]),
    ("maze", [*take_chest(121.8)[:2], (rhino_charging, []), *shoot_until("rhino"), (dead("rhino"), [right()]),
              *take_chest(131.8), *take_chest(145.8), (x_at(148.5), [stop()])]),  # the end zone at 150 stops the game
]

if __name__ == "__main__":
    run(8, "make_level8_run.py", SECTIONS, WATCHED)
