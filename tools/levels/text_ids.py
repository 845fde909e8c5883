"""Which string-table id a label's English text comes from, so the scripts' labels follow the
player's language without naming an id at every call.

The English table (data/locale/en.json, hand-written) is the reference: a label whose text is an
English text of the table gets that id; one that fits a template with numbers ("Level {0}",
"World {0} ▶") gets the id and the numbers as its arguments. Texts that are no text of the table
(numbers, key caps, names of libraries) stay as they are. Where one English text means two things,
OVERRIDES names the label.
"""
import json
import os
import re

from levelkit import DATA

# (label object name, English text) -> id, where the text alone would pick the wrong one.
OVERRIDES = {
    ("Gamepad", "Start"): "controls.pad_start",  # the gamepad's Start button, not the menu's
}

_exact = None
_templates = None


def _load():
    global _exact, _templates
    with open(os.path.join(DATA, "locale", "en.json"), encoding="utf-8") as f:
        table = json.load(f)
    _exact = {}
    for text_id, text in sorted(table.items()):
        _exact.setdefault(text, text_id)
    _templates = []
    for text_id, text in sorted(table.items()):
        if "{" not in text:
            continue
        pattern = "".join(r"(\d+)" if re.fullmatch(r"\{\d+\}", part) else re.escape(part)
                          for part in re.split(r"(\{\d+\})", text))
        _templates.append((re.compile(pattern + r"\Z"), text_id))


def text_id_of(name, text):
    """(id, args) for the label `name` showing English `text`, or None when it is no table text."""
    if _exact is None:
        _load()
    if (name, text) in OVERRIDES:
        return OVERRIDES[(name, text)], []
    if not text:
        return None
    if text in _exact:
        return _exact[text], []
    for pattern, text_id in _templates:
        match = pattern.match(text)
        if match:
            return text_id, list(match.groups())
    return None
