#!/usr/bin/env python3
"""Plays level 7 (the Warden's forge) from start to finish at each difficulty and writes
tests/scenarios/level7_full_run_<dificulty>.txt, which the scenario tests replay.

    python3 tools/levels/make_level7_run.py BUILD/emberline [--data-root DIR] [--dificulty N]

The slime is shot from 8.5 units. In the arena the player stands on the cover block and shoots the
boss as it walks up, jumps over it (jump and air jump, between volleys, so no bullet is in the air
over the boss), runs to the far side, turns and shoots again, until the boss falls; then climbs the
ledges its death brings, opens the shelf's chests and drops to the end zone. See
tools/levels/beastrun.py for how the run is found, with no hit taken. The boss's health differs by
difficulty, so the fight, and what follows it, is found once for each difficulty.
"""
import os
import sys
import tempfile

import beastrun
from beastrun import (ROOT, WINDOW, apex, dead, find_step, gone, play, right, shoot_until, stop,
                      landed, take_chest, wait, write_script, x_at, x_landed)

BOSS = "boss"
WATCHED = {
    "slime": "Level/Enemies/Slime_1/Body",
    BOSS: "Level/Boss/Boss1/Body",
    "ball": "Level/Boss/Boss1/Ball/Core",
}
NEAR = 8.0          # units between the player and the boss within which the player jumps over it
CLOSE = 4.4         # nearer than this, out of the volley's window, the player backs off
SHOT_GAP = 20       # frames between fireballs
FAR = {1: 93, -1: 62}  # where the player turns after a jump over, by its direction: room to back off


def boss_dead(s):
    return dead(BOSS)(s, 0)


def boss_gap(s, side):
    b = s[BOSS]
    return None if b is None or not b["on"] else (b["x"] - s["x"]) * side


def boss_near(s, side):
    """The boss within NEAR units on the player's `side` (+1: the boss is to the right), at a moment
    no volley is close: the last one's level bullets (6 units a second) have flown past the player
    and the next is over a second off."""
    b = s[BOSS]
    if b is None or not b["on"]:
        return False
    d = (b["x"] - s["x"]) * side
    volley = b["f"]["Boss1Attacks"]["cooldownTimerFireballRanged"]
    # A level bullet passes a standing player: it must have flown past before the player jumps.
    # One standing is safe from them, and from those of a volley after the jump has begun.
    return d <= NEAR and (d + 1.5) / 6 + 0.3 < volley < 4.2


def ball_out(s):
    return s["ball"] is not None and s["ball"]["on"]


def ball_ahead(s, side):
    """The homing ball out and in the player's way, on the side it runs to."""
    return ball_out(s) and 0 < (s["ball"]["x"] - s["x"]) * side < 7


def fight(binary, folder, data_root, commands, last):
    partial = f"/tmp/level7_partial_{beastrun.DIFFICULTY}.txt"
    """Shoots the boss from where the player stands until it comes near, jumps over it, runs on,
    turns and shoots again, until it falls. Each decision replays the level up to it."""
    side, phase = 1, "shoot"
    while True:
        states = play(binary, "7Game", commands, last + WINDOW, folder, WATCHED, data_root, last)
        move = right() if side > 0 else "axis move -1 0"
        back = "axis move -1 0" if side > 0 else right()
        for s in states[last + 1:]:
            if s is None:
                continue
            if boss_dead(s):
                return commands, s["f"]
            f = s["f"]
            act = None
            gap = boss_gap(s, side)
            if phase in ("shoot", "retreat") and boss_near(s, side):
                act, phase = [move, "press jump"], "rise"
            elif phase == "shoot" and gap is not None and gap < CLOSE:
                act, phase = [back], "retreat"
            elif phase == "retreat" and gap is not None and gap > CLOSE + 1.5:
                act, phase = [move], "face"
            elif phase == "face" and f >= last + 1:
                act, phase = [stop()], "shoot"
            elif phase == "shoot" and f >= last + SHOT_GAP:
                act = ["press attack"]
            elif phase == "rise" and apex()(s, last):
                act, phase = ["press jump"], "fly"
            elif phase == "fly" and ball_ahead(s, side) and abs(s["vy"]) < 0.01 and f > last + 3:
                act, phase = [stop(), "press attack"], "ball"
            elif phase == "ball" and not ball_out(s):
                act, phase = [move], "fly"
            elif phase == "ball" and f >= last + 15:
                act = ["press attack"]
            elif phase == "fly" and (s["x"] - FAR[side]) * side >= 0:
                act, phase = [back], "turn"
            elif phase == "turn" and f >= last + 1:
                act, phase, side = [stop()], "shoot", -side
            if act:
                commands = sorted(commands + [(f + 1, text) for text in act], key=lambda c: c[0])
                last = f
                break
        else:
            write_script(partial, 7, "make_level7_run.py", commands, [])
            end = next((s for s in reversed(states) if s), None)
            sys.exit(f"the fight stalled in phase {phase}; the player ended at "
                     f"{ {k: end[k] for k in ('f', 'x', 'y', 'hp')} if end else None}")
        if s["hp"] < 3:
            write_script(partial, 7, "make_level7_run.py", commands, [])
            sys.exit(f"the player was hit at frame {s['f']}")


def climb(x, over_x):
    """A jump at `x` with the air jump near its top, letting go of the stick once over the ledge at
    `over_x`, so the player drops on to it rather than past it."""
    return [(x_at(x), ["press jump"]), (wait(15), ["press jump"]), (x_at(over_x), [stop()]), (landed(), []),
            (wait(6), [right()])]


SECTIONS = [
    ("start", [(lambda s, l: True, [right()]), *take_chest(13.8), *take_chest(16.8)]),
    ("slime", [(x_at(19.5), [stop()]), *shoot_until("slime"), (gone("slime"), [right()]), *take_chest(23.8),
               *take_chest(31.8), *take_chest(35.8), *take_chest(40.8), *take_chest(43.8), *take_chest(46.8)]),
    ("cover", [(x_at(53.2), ["press jump"]), (x_landed(55.6), [stop()]), (wait(10), [])]),
    ("boss", fight),
    ("rewards", [(wait(90), lambda s: ["axis move -1 0"] if s["x"] > 84 else [right()]),
                 (lambda s, l: abs(s["x"] - 84) < 0.6, [stop()]), (wait(20), [right()]),
                 *climb(87.6, 90.6), *climb(92.2, 97.0), *climb(98.7, 100.8),
                 *take_chest(101.3, 90), *take_chest(102.8, 90), *take_chest(104.3, 90),
                 (x_at(108.5), [stop()])]),  # the end zone at 110 stops the game
]

def main():
    binary = sys.argv[1]
    if "--dificulty" in sys.argv:
        beastrun.DIFFICULTY = int(sys.argv[sys.argv.index("--dificulty") + 1])
    partial = f"/tmp/level7_partial_{beastrun.DIFFICULTY}.txt"
    data_root = sys.argv[sys.argv.index("--data-root") + 1] if "--data-root" in sys.argv else None
    out = os.path.join(ROOT, "tests", "scenarios", f"level7_full_run_{beastrun.DIFFICULTY}.txt")
    commands, marks, last = [], [], 0
    with tempfile.TemporaryDirectory() as folder:
        for name, steps in SECTIONS:
            marks.append((len(commands), name))
            if callable(steps):
                commands, last = steps(binary, folder, data_root, commands, last)
            for condition, texts in ([] if callable(steps) else steps):
                states = play(binary, "7Game", commands, last + WINDOW, folder, WATCHED, data_root, last)
                hit = find_step(states, last + (1 if commands else 0), condition, last)
                if hit is None:
                    write_script(partial, 7, "make_level7_run.py", commands, marks)
                    end = next((s for s in reversed(states) if s), None)
                    sys.exit(f"section {name}: a step never happened; the player ended at "
                             f"{ {k: end[k] for k in ('f', 'x', 'y', 'hp')} if end else None}")
                if callable(texts):
                    texts = texts(hit)
                commands = sorted(commands + [(hit["f"] + 1, text) for text in texts], key=lambda c: c[0])
                last = hit["f"]
            print(f"section {name}: done at frame {last}", file=sys.stderr)
    write_script(out, 7, "make_level7_run.py", commands, marks)
    with open(out) as f:
        text = f.read().replace("; it finishes at every difficulty.", "; it finishes at that difficulty.", 1)
    with open(out, "w") as f:
        f.write(text)
    print(f"{out}: {len(commands)} commands, last at frame {commands[-1][0]}")


if __name__ == "__main__":
    main()
