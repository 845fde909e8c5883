#!/usr/bin/env python3
"""Plays level 6 (the caves) from start to finish and writes tests/scenarios/level6_full_run.txt,
which the scenario tests replay at each difficulty.

    python3 tools/levels/make_level6_run.py BUILD/emberline [--data-root DIR]

Each beast is met from just outside its reach: a bat is drawn off its perch from 5.7 units and shot
as it comes (each hit stalls it), a slime from 8.5, the wraith from 10, the golem on its bridge from
12. See tools/levels/beastrun.py for how the run is found.
"""
from beastrun import dead, gone, right, run, shoot_until, stop, take_chest, x_at, x_landed

WATCHED = {
    "bat1": "Level/Enemies/Bat_1",
    "bat2": "Level/Enemies/Bat_2",
    "slime1": "Level/Enemies/Slime_1/Body",
    "slime2": "Level/Enemies/Slime_2/Body",
    "wraith": "Level/Enemies/Wraith_1",
    "golem": "Level/Enemies/Golem_1/Body",
}

SECTIONS = [
    ("start", [(lambda s, l: True, [right()]), *take_chest(15.8)]),
    ("bat1", [(x_at(20.8), [stop()]), *shoot_until("bat1"), (gone("bat1"), [right()]), *take_chest(29.8)]),
    ("slime1", [(x_at(34.5), [stop()]), *shoot_until("slime1"), (gone("slime1"), [right()]),
                (x_at(37.3), ["press jump"]), (x_landed(41.5), []), *take_chest(50.8), *take_chest(53.8)]),
    ("wraith", [(x_at(56), [stop()]), *shoot_until("wraith"), (gone("wraith"), [right()]),
                (x_at(59.3), ["press jump"]), (x_landed(63.5), []), *take_chest(67.8), *take_chest(73.8)]),
    ("bat2", [(x_at(76.8), [stop()]), *shoot_until("bat2"), (gone("bat2"), [right()]), *take_chest(87.8)]),
    ("golem", [(x_at(90), [stop()]), *shoot_until("golem"), (dead("golem"), [right()]), *take_chest(107.8)]),
    ("slime2", [(x_at(117), [stop()]), *shoot_until("slime2"), (gone("slime2"), [right()]), *take_chest(123.8),
                *take_chest(131.8), *take_chest(139.8), (x_at(142.5), [stop()])]),  # the end zone at 144 stops the game
]

if __name__ == "__main__":
    run(6, "make_level6_run.py", SECTIONS, WATCHED)
