"""What the play-throughs of the frozen heights (make_level9_run.py to make_level12_run.py) share,
on top of levelbot.py: running, stopping, opening a chest, shooting an enemy dead, riding a deck.

    python3 tools/levels/make_levelN_run.py BUILD/emberline [DATA_ROOT]

Each run is found at the hardest difficulty and takes no hit, so it finishes at every difficulty.
"""
import os
import sys

import levelbot
from levelbot import ROOT, Game, always, collect, landed, wait, x_at, x_landed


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


class Until:
    """A step repeated until `done` holds: each time `again` holds first, `texts` are sent."""

    def __init__(self, done, again, texts, limit=60):
        self.done, self.again, self.texts, self.limit = done, again, texts, limit


def shoot_until(path, gap=20):
    """A fireball every `gap` frames, standing, until the object at `path` is gone."""
    return [(always(), ["axis move 0 0", "press attack"]),
            Until(gone(path), lambda s, w, l: s["f"] >= l + gap, ["press attack"]), (wait(20), [])]


def record(game, sections, out, header):
    """levelbot.record with Until steps: a fight is shot out in one step per fireball and ends the
    frame its enemy is gone, without a step per fireball it might have needed. LEVELBOT_RESUME works
    as there: the whole sections of that script are kept and the run goes on from there."""
    commands, marks, last, done = [], [], 0, set()
    if os.environ.get("LEVELBOT_RESUME"):
        commands, marks = levelbot.read_sections(os.environ["LEVELBOT_RESUME"])
        done = {name for _, name in marks}
        last = commands[-1][0] - 1 if commands else 0
    for name, steps in sections:
        if name in done:
            continue
        marks.append((len(commands), name))
        for step in steps:
            repeats = step.limit if isinstance(step, Until) else 1
            for _ in range(repeats):
                states = game.play(commands, last + levelbot.LOOK, since=max(0, last - 2))
                hit, finished = None, False
                for player, objects in states[last + (1 if commands else 0):]:
                    if not player:
                        continue
                    if isinstance(step, Until):
                        if step.done(player, objects, last):
                            hit, finished = player, True
                            break
                        if step.again(player, objects, last):
                            hit = player
                            break
                    elif step[0](player, objects, last):
                        hit = player
                        break
                if hit is None:
                    levelbot.write_script(out + ".partial", header, commands, marks)
                    end = next((p for p, _ in reversed(states) if p), None)
                    sys.exit(f"section {name}: a step never happened; the player ended at {end} "
                             f"(the commands so far are in {out}.partial)")
                if not finished:
                    texts = step.texts if isinstance(step, Until) else step[1]
                    commands += [(hit["f"] + (1 if commands else 0), text) for text in texts]
                last = hit["f"]
                if hit["respawns"] or hit["dead"]:
                    levelbot.write_script(out + ".partial", header, commands, marks)
                    sys.exit(f"section {name}: the player died at {hit}")
                if finished or not isinstance(step, Until):
                    break
        print(f"section {name}: done at frame {last}", file=sys.stderr)
    levelbot.write_script(out, header, commands, marks)
    if os.path.exists(out + ".partial"):
        os.remove(out + ".partial")
    print(f"{out}: {len(commands)} commands, last at frame {commands[-1][0]}")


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
