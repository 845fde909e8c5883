"""What the play-throughs of the frozen heights (make_level9_run.py to make_level12_run.py) share,
on top of levelbot.py: running, stopping, opening a chest, shooting an enemy dead, riding a deck.

    python3 tools/levels/make_levelN_run.py BUILD/emberline [DATA_ROOT]

Each run is found at the hardest difficulty and takes no hit, so it finishes at every difficulty.
"""
import os
import sys

from levelbot import ROOT, Game, Until, always, collect, landed, record, wait, x_at, x_landed


def run(direction=1):
    return (always(), [f"axis move {direction} 0"])


def stop_at(x):
    return (x_at(x), ["axis move 0 0"])


def chest(x):
    """Runs to the chest at `x`, stops on it, opens it and waits for its coins, then runs on."""
    return [run(), stop_at(x - 0.6), *collect(), run()]


def gone(path):
    """Dead, or switched off (a beast turns to ash and its object goes)."""
    def condition(s, w, l):
        o = w.get(path)
        return o is None or not o["on"] or o.get("Health", {}).get("dead", False)
    return condition


def shoot_until(path, gap=20):
    """A fireball every `gap` frames, standing, until the object at `path` is gone."""
    return [(always(), ["axis move 0 0", "press attack"]),
            Until(gone(path), lambda s, w, l: s["f"] >= l + gap, ["press attack"]), (wait(20), [])]


def deck_between(path, lo, hi):
    return lambda s, w, l: lo <= w[path]["x"] <= hi


def ride(deck, near, far, bank):
    """Hops onto the deck at path `deck` when it is at its near end (x in `near`), stays, and hops
    off when it reaches `far`, landing past `bank`."""
    lo, hi = near
    return [(deck_between(deck, lo, hi), ["axis move 1 0", "press jump"]), (x_at(lo - 0.3), ["axis move 0 0"]),
            (landed(), []), (lambda s, w, l: w[deck]["x"] >= far, ["axis move 1 0", "press jump"]),
            (x_landed(bank), [])]


def main(level, sections, traced, carriers=()):
    binary = sys.argv[1]
    data_root = sys.argv[2] if len(sys.argv) > 2 else None
    game = Game(binary, f"{level}Game", traced, dificulty=3, data_root=data_root, carriers=carriers)
    out = os.path.join(ROOT, "tests", "scenarios", f"level{level}_full_run.txt")
    record(game, sections, out, f"# Level {level} played through; written by tools/levels/make_level{level}_run.py "
                                "(dificulty 3, seed 1); it finishes at every difficulty.")
