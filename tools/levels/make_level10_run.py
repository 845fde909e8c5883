#!/usr/bin/env python3
"""Plays level 10 (the ice falls) from start to the end zone at the hardest difficulty and writes
tests/scenarios/level10_full_run.txt, which the scenario tests replay at each difficulty.

    python3 tools/levels/make_level10_run.py BUILD/emberline [DATA_ROOT]

The wraith is shot from 10 units, before it looses a bat; the fan is stepped into as it switches
on; the goblin is shot from 16.5 units, past its throwing range of 15; the liana is caught from a
jump and let go at the right end of its swing; the floes are hopped the moment they are back; the
fire trap is run over; the bat is drawn off its roost from 5.7 units. See frostrun.py.
"""
from frostrun import chest, main, run, shoot_until, stop_at
from levelbot import apex, wait, x_at, x_landed, y_landed

WRAITH = "Level/Enemies/Wraith_1"
GOBLIN = "Level/Enemies/Goblin_1/Body"
BAT = "Level/Enemies/Bat_1"
FAN = "Level/Traps/Fan"
LIANA = "Level/Traps/Liana"
FLOES = [f"Level/Traps/Vanishing_{n}" for n in range(1, 6)]
TRACED = [WRAITH, GOBLIN, BAT, FAN, LIANA] + FLOES + [f"{f}/Deck" for f in FLOES]


def fan_just_on():
    """The frame the fan switches on: its whole blowing phase lies ahead."""
    return lambda s, w, l: w[FAN]["Fan"]["active"] and w[FAN]["Fan"]["cooldown"] < 3.05


def floes_back():
    return lambda s, w, l: all(w[f"{f}/Deck"]["on"] for f in FLOES) and \
        w[FLOES[0]]["Disappear"]["secondsCounter"] < 0.1 and s["f"] > l + 2


SECTIONS = [
    ("start", [*chest(12)]),
    ("wraith", [stop_at(20), *shoot_until(WRAITH), *chest(34)]),
    ("fan", [stop_at(41.5), (fan_just_on(), ["axis move 1 0"]), (y_landed(13), [])]),
    ("goblin", [stop_at(47.5), *shoot_until(GOBLIN), *chest(52), *chest(58)]),
    ("liana", [(x_at(69.3), ["press jump"]), (apex(), ["press jump"]),
               (lambda s, w, l: w[LIANA]["Liana"]["isSwinging"], ["axis move 0 0"]),
               (lambda s, w, l: s["x"] >= 77.3, ["press jump", "axis move 1 0"]), (x_landed(82.5), []),
               *chest(86)]),
    ("portal", [stop_at(92.8), (lambda s, w, l: s["x"] > 103, []), (wait(30), ["axis move 1 0"]), *chest(110)]),
    ("floes", [stop_at(118.8), (floes_back(), ["axis move 1 0"]), (x_at(119.3), ["press jump"]),
               *[(x_landed(c + 0.9), ["press jump"]) for c in (123.5, 129.5, 135.5, 141.5, 147.5)],
               (x_landed(151), ["axis move 0 0"]), *chest(156)]),
    ("bat", [run(), stop_at(166.8), *shoot_until(BAT), *chest(178), *chest(182), *chest(186), *chest(190)]),
    ("finish", [stop_at(192.8), (wait(30), [])]),
]

if __name__ == "__main__":
    main(10, SECTIONS, TRACED, carriers=[LIANA] + [f"{f}/Deck" for f in FLOES])
