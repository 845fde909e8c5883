#!/usr/bin/env python3
"""Plays level 9 (the snowfields) from start to the end zone at the hardest difficulty and writes
tests/scenarios/level9_full_run.txt, which the scenario tests replay at each difficulty.

    python3 tools/levels/make_level9_run.py BUILD/emberline [DATA_ROOT]

The bat is drawn off its roost from 5.7 units and shot as it comes; the trampolines are walked
onto; the box is pushed until it rests on its plate; the slime is shot from 9 units, outside its
reach; the platform is boarded at its near end; the spike heads are run under without a stop.
See frostrun.py and levelbot.py for how the run is found.
"""
from frostrun import chest, main, ride, run, shoot_until, stop_at
from levelbot import wait, x_landed

BAT = "Level/Enemies/Bat_1"
SLIME = "Level/Enemies/Slime_1/Body"
BOX, GATE = "Level/Traps/Box_1", "Level/Traps/Gate_1"
DECK = "Level/Traps/MovingPlatform/Deck"
TRACED = [BAT, SLIME, BOX, GATE, DECK]

SECTIONS = [
    ("start", [*chest(18)]),
    ("bat", [stop_at(22.8), *shoot_until(BAT), *chest(35)]),
    ("trampolines", [(x_landed(56.5), ["axis move 0 0"]), *chest(59), *chest(63)]),
    # Pushed to 78.4 the box slides on onto the plate at 80; the player hops over both.
    ("box", [run(), (lambda s, w, l: w[BOX]["x"] >= 78.4, ["axis move 0 0"]),
             (lambda s, w, l: not w[GATE]["on"], []), (wait(45), ["axis move 1 0", "press jump"]),
             (x_landed(82), [])]),
    ("slime", [run(), stop_at(92.1), (wait(2), ["press collect"]), (wait(75), []), *shoot_until(SLIME),
               *chest(110)]),
    ("ride", [stop_at(114.6), *ride(DECK, (117.7, 118.3), 135.9, 139), *chest(143)]),
    ("corridor", [*chest(174), *chest(178), *chest(182), *chest(186)]),
    ("finish", [stop_at(188.8), (wait(30), [])]),
]

if __name__ == "__main__":
    main(9, SECTIONS, TRACED, carriers=[DECK])
