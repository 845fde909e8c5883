"""The credits' licence pages: every entry of data/licenses/licenses.json with what it covers, its
licence and where its full text ships, a few entries a page, with Previous, Next and Back.

A page is shown and hidden by the UIManager objects of the menu's Pages (as the menu's other pages
are): "Pages/Licences_<n>" swaps page n for the credits, "Pages/LicencesNext_<n>" page n for n + 1.
"""
import json
import os

from levelkit import DATA, arrow_navigator, comp, label, menu_button, obj, rect, stretch

PER_PAGE = 4


def licences():
    with open(os.path.join(DATA, "licenses", "licenses.json"), encoding="utf-8") as f:
        return json.load(f)["licenses"]


def covers(entry):
    """What a licence covers, in a line: (English text, text id, its arguments)."""
    if not entry["files"]:
        if entry["name"] == "Emberline":
            return "Covers: the program itself", "licences.covers_program", None
        return "Covers: a library the game runs with", "licences.covers_library", None
    if len(entry["files"]) == 1:
        return "Covers: " + entry["files"][0], "licences.covers_files", [entry["files"][0]]
    folders = ", ".join(sorted({pattern.split("/")[0] for pattern in entry["files"]}))
    return "Covers: everything in " + folders, "licences.covers_folders", [folders]


def pages():
    entries = licences()
    return [entries[i:i + PER_PAGE] for i in range(0, len(entries), PER_PAGE)]


def page_name(n):
    return f"Licences_{n}"


def licence_entry(i, entry):
    texts = ", ".join("licenses/" + t for t in entry["texts"])
    covered, covered_id, covered_args = covers(entry)
    return obj(f"Licence_{i}", [rect(pos=(0, 180 - 124 * i), size=(1040, 112)),
                                comp("Image", color="#35203a", pointerTarget=False)], [
        label("Name", f"{entry['name']} · {entry['license']}", font=20, color="#fff2b0", pos=(0, 34),
              size=(1000, 26)),
        label("Role", entry["role"], font=16, color="#d8c8b4", pos=(0, 8), size=(1000, 22)),
        label("Covers", covered, font=16 if len(covered) < 100 else 14, color="#d8c8b4", pos=(0, -16),
              size=(1000, 22), text_id=covered_id, text_args=covered_args),
        label("Text", "Full text: " + texts, font=16, color="#f08a30", pos=(0, -40), size=(1000, 22),
              text_id="licences.full_text", text_args=[texts]),
    ])


def licence_page(n, count, entries):
    base = f"Canvas/{page_name(n)}"
    buttons = []
    if n > 0:
        buttons.append(("Previous", "Previous", f"Pages/LicencesNext_{n - 1}", "resume"))
    if n + 1 < count:
        buttons.append(("Next", "Next", f"Pages/LicencesNext_{n}", "pause"))
    buttons.append(("Back", "Back", f"Pages/{page_name(n)}", "resume"))
    xs = {1: [0], 2: [-110, 110], 3: [-230, 0, 230]}[len(buttons)]
    widgets = [menu_button(name, text, f"{base}/{name}",
                           [{"target": target, "component": "UIManager", "method": method}], "Canvas",
                           pos=(x, -300), size=(192, 64))
               for (name, text, target, method), x in zip(buttons, xs)]
    arrow = arrow_navigator("Arrow", [f"{base}/{b[0]}" for b in buttons], "Canvas", x=xs[0] - 150, first_y=-300)
    return obj(page_name(n), [stretch(), comp("Image", color=[0.08, 0.05, 0.10, 0.94], pointerTarget=True)],
               [label("Heading", f"Licences ({n + 1} of {count})", font=40, anchor=(0.5, 1), pos=(0, -40),
                      size=(700, 56))] +
               [licence_entry(i, e) for i, e in enumerate(entries)] + widgets + [arrow], active=False)


def licence_pages():
    """The pages, for the menu canvas."""
    all_pages = pages()
    return [licence_page(n, len(all_pages), entries) for n, entries in enumerate(all_pages)]


def licence_page_switches():
    """The UIManager objects for the menu's Pages."""
    count = len(pages())
    switches = [obj(page_name(n), [comp("UIManager", buttomPause="Canvas/Credits",
                                        menuPause=f"Canvas/{page_name(n)}")]) for n in range(count)]
    switches += [obj(f"LicencesNext_{n}", [comp("UIManager", buttomPause=f"Canvas/{page_name(n)}",
                                                 menuPause=f"Canvas/{page_name(n + 1)}")]) for n in range(count - 1)]
    return switches


def page_names():
    return [page_name(n) for n in range(len(pages()))]
