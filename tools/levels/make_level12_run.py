#!/usr/bin/env python3
"""Plays level 12 (the last ridge) from start to the end zone at the hardest difficulty and writes
tests/scenarios/level12_full_run.txt, which the scenario tests replay at each difficulty.

    python3 tools/levels/make_level12_run.py BUILD/emberline [DATA_ROOT]

The goblin is shot from 16.5 units, past its throwing range; the gorge is crossed pillar by pillar
under the wisps; the box is pushed onto its plate and the knight beyond the gate shot before it
walks into reach; the platform is boarded at its near end; the fire trap is run over; the wraith is
shot from 10 units and the slime from outside its reach. See frostrun.py.
"""
from frostrun import chest, main, ride, run, shoot_until, stop_at
from levelbot import wait, x_at, x_landed

GOBLIN = "Level/Enemies/Goblin_1/Body"
BOX, GATE = "Level/Traps/Box_1", "Level/Traps/Gate_1"
KNIGHT = "Level/Enemies/Knight_1/Body"
DECK = "Level/Traps/MovingPlatform/Deck"
WRAITH = "Level/Enemies/Wraith_1"
SLIME = "Level/Enemies/Slime_1/Body"
TRACED = [GOBLIN, BOX, GATE, KNIGHT, DECK, WRAITH, SLIME]

SECTIONS = [
    ("start", [*chest(16)]),
    ("goblin", [stop_at(23.5), *shoot_until(GOBLIN), *chest(34), *chest(44), *chest(52)]),
    ("gorge", [run(), (x_at(59.3), ["press jump"]), (x_landed(64.2), []), (x_at(66.3), ["press jump"]),
               (x_landed(70.2), []), (x_at(72.3), ["press jump"]), (x_landed(77.2), []), (x_at(79.3), ["press jump"]),
               (x_landed(84.2), []), *chest(88)]),
    ("gate", [run(), (lambda s, w, l: w[BOX]["x"] >= 100.4, ["axis move 0 0"]),
              (lambda s, w, l: not w[GATE]["on"], []), (wait(45), ["axis move 1 0", "press jump"]),
              (x_landed(104), [])]),
    ("knight", [run(), stop_at(112.8), *shoot_until(KNIGHT, gap=30), *chest(128)]),
    ("ride", [stop_at(130.6), *ride(DECK, (133.7, 134.3), 151.9, 155), *chest(158)]),
    ("wraith", [run(), stop_at(172), *shoot_until(WRAITH), *chest(186), *chest(190)]),
    ("slime", [stop_at(194.5), *shoot_until(SLIME), *chest(198), *chest(202)]),
    ("finish", [stop_at(212.8), (wait(30), [])]),
]

if __name__ == "__main__":
    main(12, SECTIONS, TRACED, carriers=[DECK])
