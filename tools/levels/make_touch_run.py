#!/usr/bin/env python3
"""Writes tests/scenarios/level1_touch_run.txt: level 1's play-through (level1_full_run.txt) with
the fingers on the on-screen controls instead of the keys, for a run with `--platform android`.

    python3 tools/levels/make_touch_run.py

Each control has a finger of its own, so a thumb holds the stick while the other presses a
button: finger 1 on the stick (pressed at its middle and pushed past its rim the way the run
moves), 2 jump, 3 attack, 4 collect, 5 dash. A press of one frame is a finger down and up a frame
later, as a tap is; but a jump is held past its top, since a lifted finger cuts a rising jump short. The controls stand where save.json's default records put them, on a 1280 x 720
window (tools/levels/touchkit.py).
"""
import os
import shlex

from touchkit import BUTTON_SIZE, CONTROLS, DASH_POSITION, DASH_SCALE

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE = os.path.join(ROOT, "tests", "scenarios", "level1_full_run.txt")
OUT = os.path.join(ROOT, "tests", "scenarios", "level1_touch_run.txt")
WINDOW = (1280, 720)
PUSH = 80  # pixels: past the stick's rim (40 of its units, scaled 1.2)
FINGERS = {"move": 1, "jump": 2, "attack": 3, "collect": 4, "dash": 5}
KEYS = {"Space": "jump", "B": "dash"}
JUMP_HOLD = 30  # frames: longer than any jump's rise


def number(v):
    return str(int(v)) if float(v).is_integer() else repr(round(v, 3))


def button_centre(pos, scale):
    """Window pixels (y down) of a button anchored and pivoted at the lower-right corner."""
    size = BUTTON_SIZE * scale
    return WINDOW[0] + pos[0] - size / 2, WINDOW[1] - (pos[1] + size / 2)


def centres():
    out = {}
    for tag, action, _, pos, scale in CONTROLS:
        out[action] = (pos[0], WINDOW[1] - pos[1]) if tag == "Joystick" else button_centre(pos, scale)
    out["dash"] = button_centre(DASH_POSITION, DASH_SCALE)
    return out


def convert(lines):
    where = centres()
    jump_downs = sorted(int(line.split()[0]) for line in lines
                        if line.split()[1:3] in (["press", "jump"], ["key", "Space"]) and "up" not in line.split())

    def next_jump(frame):
        return next((f for f in jump_downs if f > frame), frame + 10 ** 6)

    events = []  # (frame, releases first, line order, text)
    stick_down = False

    def pointer(frame, kind, action, dx=0, dy=0, first=False):
        x, y = where[action]
        events.append((frame, 0 if first else 1, len(events),
                       f"{frame} pointer {kind} {number(x + dx)} {number(y + dy)} {FINGERS[action]}"))

    for line in lines:
        text = line.strip()
        if not text or text.startswith("#"):
            if text.startswith("# section"):
                frame = events[-1][0] if events else 0
                events.append((frame, 2, len(events), text))
            continue
        words = shlex.split(text)
        frame, command = int(words[0]), words[1]
        if command == "axis":
            x, y = float(words[3]), float(words[4])
            if (x, y) == (0, 0):
                if stick_down:
                    pointer(frame, "up", "move")
                stick_down = False
            else:
                if not stick_down:
                    pointer(frame, "down", "move")
                pointer(frame, "move", "move", x * PUSH, -y * PUSH)
                stick_down = True
        elif command == "press" and words[2] == "jump":
            # A scripted press is a whole jump; a finger lifted while the player rises cuts the jump
            # short, so the thumb stays on the button past the top of the jump (or until just
            # before the next jump).
            pointer(frame, "down", "jump")
            pointer(min(frame + JUMP_HOLD, next_jump(frame) - 1), "up", "jump", first=True)
        elif command == "press":
            pointer(frame, "down", words[2])
            pointer(frame + 1, "up", words[2], first=True)
        elif command == "key":
            action, kind = KEYS[words[2]], words[3]
            if kind == "tap":
                pointer(frame, "down", action)
                pointer(frame + 1, "up", action, first=True)
            else:
                pointer(frame, kind, action, first=kind == "up")
        else:
            events.append((frame, 1, len(events), text))
    events.sort(key=lambda e: (e[0], e[1] if e[1] < 2 else 1, e[2]))
    return [e[3] for e in events]


def main():
    with open(SOURCE, encoding="utf-8") as f:
        lines = f.readlines()
    out = ["# Level 1 played through on the touch controls alone (--platform android); written by",
           "# tools/levels/make_touch_run.py from level1_full_run.txt."] + convert(lines[1:])
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print(os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
