"""What every art script shares: where files go, and writers for sheets and animator controllers.

Output paths: data/sprites/<name>.png + <name>.sheet.json, data/animations/<name>.controller.json.
Paths written inside the JSON are relative to the data root, as the loaders require.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

ROOT = os.path.dirname(os.path.dirname(HERE))
DATA = os.environ.get("EMBER_ART_DATA", os.path.join(ROOT, "data"))
SPRITES = os.path.join(DATA, "sprites")
ANIMATIONS = os.path.join(DATA, "animations")

PIXELS_PER_UNIT = 16
FEET = [0.5, 0.0]
CENTRE = [0.5, 0.5]


def to_json(value, indent=0, width=100):
    """JSON with short objects and lists on one line, so the files stay readable in review."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {to_json(v, indent + 2, width)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + to_json(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(to_json(value) + "\n")
    print(os.path.relpath(path, ROOT))


def sheet_path(name):
    return f"sprites/{name}.sheet.json"


def save_sheet(name, canvas, frame_w=None, frame_h=None, count=None, pivot=CENTRE, frames=None,
               ppu=PIXELS_PER_UNIT):
    """Writes sprites/<name>.png and its sheet: a grid of frame_w x frame_h cells (first `count`
    of them), or an explicit `frames` list of (x, y, w, h[, pivot])."""
    png = os.path.join(SPRITES, name + ".png")
    canvas.save(png)
    print(os.path.relpath(png, ROOT))
    sheet = {"image": f"sprites/{name}.png", "pixelsPerUnit": ppu, "pivot": pivot}
    if frames is None:
        frame_w = frame_w or canvas.w
        frame_h = frame_h or canvas.h
        sheet["frameWidth"], sheet["frameHeight"] = frame_w, frame_h
        if count is not None:
            sheet["frameCount"] = count
    else:
        sheet["frames"] = []
        for f in frames:
            entry = {"x": f[0], "y": f[1], "width": f[2], "height": f[3]}
            if len(f) > 4:
                entry["pivot"] = f[4]
            sheet["frames"].append(entry)
    write_json(os.path.join(SPRITES, name + ".sheet.json"), sheet)
    return sheet_path(name)


def clip(name, sheet, frames, rate=12, loop=False, events=None):
    out = {"name": name, "sheet": sheet, "frames": list(frames), "frameRate": rate, "loop": loop}
    if events:
        out["events"] = [{"time": round(t, 4), "method": m} for t, m in events]
    return out


def end_of(count, rate):
    """Clip time of the end of a clip of `count` frames, rounded down so it never lies past the end."""
    return math.floor(count / rate * 10000) / 10000


def when(condition_list=None, src=None, dst=None, exit_time=None):
    out = {"from": src, "to": dst}
    if condition_list:
        out["conditions"] = condition_list
    if exit_time is not None:
        out["exitTime"] = exit_time
    return out


def trig(name):
    return {"parameter": name}


def is_(name, value):
    return {"parameter": name, "equals": value}


def param(name, kind, default=None):
    out = {"name": name, "type": kind}
    if default is not None:
        out["default"] = default
    return out


def save_controller(name, parameters, clips, states, transitions, default=None):
    doc = {"parameters": parameters, "clips": clips, "states": states}
    if default:
        doc["defaultState"] = default
    doc["transitions"] = transitions
    write_json(os.path.join(ANIMATIONS, name + ".controller.json"), doc)
