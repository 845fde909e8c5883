#!/usr/bin/env python3
"""Plays level 13 (the frost oracle's hall) from start to finish and writes
tests/scenarios/level13_full_run.txt, which the scenario tests replay at each difficulty.

    python3 tools/levels/make_level13_run.py BUILD/emberline [--data-root DIR]

The approach as level 8's: goblins shot from 16.5 units, every chest opened on the way; each
blinking laser is waited for until it has just gone out, then run through. In the arena the player
keeps 7 units from the oracle on the floor, facing it and throwing a fireball as often as it may
(they burst the oracle's shards and darts on their way); while the laser's countdown shows, or a
beam burns, it stands on the nearer ice ledge, above the beam's reach. Once the oracle is dead it
walks into the end zone. See tools/levels/beastrun.py for how the run is found.
"""
from beastrun import dead, gone, right, run, shoot_until, stop, take_chest, wait, x_at

FIGHT = "Level/Enemies/Boss2Fight"
WATCHED = {
    "goblin1": "Level/Enemies/Goblin_1/Body",
    "goblin2": "Level/Enemies/Goblin_2/Body",
    "laser1": "Level/Traps/BlinkingLaser_1/Beam",
    "laser2": "Level/Traps/BlinkingLaser_2/Beam",
    "boss": f"{FIGHT}/Boss",
    "countdown": f"{FIGHT}/Countdown/Rune/Digits",
    "beamLeft": f"{FIGHT}/Beam",   # the beam from the left spot stands under the fight
    "beamRight": "Beam",           # the one from the right spot at the top of the scene
}
FLOOR = 6
LEDGES = [(123, 127), (134, 138)]
ARENA = (119.5, 145.5)
KEEP = 7          # units kept from the oracle
STEP = 6          # frames between two decisions in the fight
FIRE_EVERY = 19   # frames: just over the fireball cooldown of 0.3 s


def on(key):
    return lambda s, l: s[key] is not None and s[key]["on"]


def off(key):
    return lambda s, l: s[key] is not None and not s[key]["on"]


def laser_pass(key, x):
    """Stops short of the beam, waits for it to burn and go out, then runs through."""
    return [(x_at(x), [stop()]), (on(key), []), (off(key), [right()])]


def boss_dead(s):
    b = s["boss"]
    return b is None or not b["on"] or b["f"].get("Health", {}).get("dead", False)


def laser_coming(s):
    return any(s[k] is not None and s[k]["on"] for k in ("countdown", "beamLeft", "beamRight"))


class Fighter:
    """Decides the player's next commands from the traced state, every STEP frames."""

    def __init__(self):
        self.last_fire = -100
        self.moving = 0
        self.facing = 1

    def move(self, direction):
        if direction == self.moving:
            return []
        self.moving = direction
        if direction:
            self.facing = direction
        return [{1: right(), -1: "axis move -1 0", 0: stop()}[direction]]

    def __call__(self, s):
        out = []
        x, y, grounded = s["x"], s["y"], abs(s["vy"]) < 0.01
        if boss_dead(s):
            return self.move(1)
        bx = s["boss"]["x"]
        if laser_coming(s):
            lx0, lx1 = min(LEDGES, key=lambda e: abs((e[0] + e[1]) / 2 - x))
            centre = (lx0 + lx1) / 2
            up = y >= FLOOR + 2.9
            if up and abs(x - centre) < 1.2:
                out += self.move(0)
            else:
                out += self.move(1 if centre > x else -1)
                if grounded and not up and abs(x - centre) < 3.2:
                    out.append("press jump")
        else:
            side = 1 if x >= bx else -1
            target = min(max(bx + side * KEEP, ARENA[0]), ARENA[1])
            if abs(target - x) > 0.6:
                out += self.move(1 if target > x else -1)
            else:
                out += self.move(0)
                want = 1 if bx > x else -1
                if self.facing != want:
                    # A tap towards the oracle turns the player round without walking away.
                    out += [("axis move 1 0" if want > 0 else "axis move -1 0")]
                    self.moving = want
                    self.facing = want
        if s["f"] - self.last_fire >= FIRE_EVERY:
            out.append("press attack")
            self.last_fire = s["f"]
        return out


def fight_steps(decisions=900):
    fighter = Fighter()
    steps = [(x_at(ARENA[0]), lambda s: fighter(s))]
    for _ in range(decisions):
        steps.append((lambda s, l: s["f"] >= l + STEP or (boss_dead(s) and s["f"] > l), lambda s: fighter(s)))
        steps.append((lambda s, l: True, []))
    return steps


SECTIONS = [
    ("start", [(lambda s, l: True, [right()]), *take_chest(9.8), *take_chest(19.8)]),
    ("goblin1", [(x_at(23.5), [stop()]), *shoot_until("goblin1"), (gone("goblin1"), [right()]), *take_chest(33.8)]),
    ("hall", [*take_chest(47.8), *laser_pass("laser1", 52.5), *take_chest(59.8), *laser_pass("laser2", 63.5),
              *take_chest(71.8), *take_chest(79.8)]),
    ("goblin2", [(x_at(83.5), [stop()]), *shoot_until("goblin2"), (dead("goblin2"), [right()]), *take_chest(85.8),
                 *take_chest(93.8), *take_chest(99.8), *take_chest(107.8)]),
    ("arena", fight_steps()),
]

if __name__ == "__main__":
    run(13, "make_level13_run.py", SECTIONS, WATCHED, frames_limit=30000)
