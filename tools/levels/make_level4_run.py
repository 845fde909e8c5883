#!/usr/bin/env python3
"""Plays level 4 from start to the end zone at the hardest difficulty and writes the input script
of that run to tests/scenarios/level4_full_run.txt, which the scenario tests replay (whole, in
parts, and at each difficulty).

    python3 tools/levels/make_level4_run.py BUILD/emberline [DATA_ROOT]

The bot (levelbot.py) waits for each aid: the fan's on phase, the platform at the near end, the
liana at the top of its swing, the vanishing platforms just back. Run it again after moving
anything in make_level4.py (a few minutes).
"""
import os
import sys

from levelbot import (ROOT, Game, always, apex, collect, dead, landed, record, wait, x_at, x_back, x_landed,
                      y_above, y_landed)

OUT = os.path.join(ROOT, "tests", "scenarios", "level4_full_run.txt")
FAN = "Level/Traps/Fan"
DECK = "Level/Traps/MovingPlatform/Deck"
LIANA = "Level/Traps/Liana"
VANISH = [f"Level/Traps/Vanishing_{n}" for n in range(1, 6)]
KNIGHTS = {n: f"Level/Enemies/Knight_{n}/Body" for n in (2, 3, 4)}
TRACED = [FAN, DECK, LIANA] + VANISH + [f"{v}/Deck" for v in VANISH] + list(KNIGHTS.values())


def run(direction=1):
    return (always(), [f"axis move {direction} 0"])


def stop_at(x):
    return (x_at(x), ["axis move 0 0"])


def fan_just_on():
    """The frame the fan switches on: its whole 5 s lie ahead."""
    # The off phase counts up to its 3 s and the fan switches on there; the counter runs on.
    return lambda s, w, l: w[FAN]["Fan"]["active"] and w[FAN]["Fan"]["cooldown"] < 3.05


def deck_at_near_end():
    return lambda s, w, l: w[DECK]["x"] <= 58.3 and w[DECK]["x"] >= 57.7


def deck_at_far_end():
    return lambda s, w, l: w[DECK]["x"] >= 75.9


def liana_right():
    """The swing near its right end: the player has come furthest right."""
    return lambda s, w, l: s["x"] >= 103.3


def platforms_back():
    """The vanishing platforms have just come back: 5.5 s of footing lie ahead."""
    return lambda s, w, l: all(w[f"{v}/Deck"]["on"] for v in VANISH) and \
        w[VANISH[0]]["Disappear"]["secondsCounter"] < 0.1 and s["f"] > l + 2


def kill(knight, shots=7):
    return [(wait(2), ["press attack"])] + [(wait(30), ["press attack"]) for _ in range(shots - 1)] + [
        (dead(KNIGHTS[knight]), []), (wait(30), [])]


SECTIONS = [
    ("start", [run(), stop_at(9.4), *collect(), run()]),
    ("trampolines", [(x_landed(36.5), ["axis move 0 0"]), *collect(), run()]),
    ("fan", [(x_at(39.5), ["axis move 0 0"]), (fan_just_on(), ["axis move 1 0"]),
             (y_landed(13), []), stop_at(49.4), *collect(), run()]),
    # The player rides only what it lands on: walked onto from the ledge, the deck's contact begins
    # before the ledge's ends, and that end lets go of the deck too. So it hops on.
    ("ride", [stop_at(54.6), (deck_at_near_end(), ["axis move 1 0", "press jump"]), (x_at(57.4), ["axis move 0 0"]),
              (landed(), []), (deck_at_far_end(), ["axis move 1 0", "press jump"]), (x_landed(79), [])]),
    ("knight2", [stop_at(81.5), *kill(2), run(), stop_at(89.4), *collect(), run()]),
    ("liana", [(x_at(95.3), ["press jump"]), (apex(), ["press jump"]),
               (lambda s, w, l: w[LIANA]["Liana"]["isSwinging"], ["axis move 0 0"]),
               (liana_right(), ["press jump", "axis move 1 0"]), (x_landed(108.5), []), stop_at(110.4),
               *collect(), run()]),
    ("portal", [stop_at(114.8), (lambda s, w, l: s["x"] > 125, []), (wait(30), ["axis move 1 0"]),
                stop_at(132), *collect(), run()]),
    ("knight3", [stop_at(136.5), *kill(3), run(), stop_at(137.5), *collect(), run()]),
    ("vanish", [stop_at(148.8), (platforms_back(), ["axis move 1 0"]), (x_at(149.3), ["press jump"]),
                *[(x_landed(c + 0.9), ["press jump"]) for c in (153.5, 159.5, 165.5, 171.5, 177.5)],
                (x_landed(181), ["axis move 0 0"]), run(), stop_at(184), *collect()]),
    ("knight4", [*kill(4), run(), stop_at(207.5), *collect(), run(), stop_at(213.5), *collect(), run()]),
    # Onto the trampoline from above (a side touch throws the player up beside it, and again as it
    # comes down), the bounce, an air jump at its top, and across onto the ledge.
    ("reward", [(x_at(216.4), ["press jump"]), (lambda s, w, l: s["vy"] > 21, ["axis move 0 0"]),
                (apex(), ["press jump"]), (y_above(10.4), ["axis move 1 0"]), (x_at(225.5), ["axis move 0 0"]),
                (y_landed(10), ["axis move 1 0"]), stop_at(226.5), *collect(), run()]),
    ("finish", [(x_at(234.5), ["press jump"]), (x_at(240.5), ["axis move 0 0"]), (wait(30), [])]),
]


def main():
    binary = sys.argv[1]
    data_root = sys.argv[2] if len(sys.argv) > 2 else None
    game = Game(binary, "4Game", TRACED, dificulty=3, data_root=data_root,
                carriers=[DECK, LIANA] + [f"{v}/Deck" for v in VANISH])
    record(game, SECTIONS, OUT, "# Level 4 played through; written by tools/levels/make_level4_run.py "
                                "(dificulty 3, seed 1).")


if __name__ == "__main__":
    main()
