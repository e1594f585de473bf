"""The Windows menu shows the keys of the windows that have one (Ctrl+Shift+E the edit window, Ctrl+Shift+L
the prompter, Ctrl+Shift+F the functions, Ctrl+Shift+M the scroll monitor, F5 the nonverbal cues) and lists
the nonverbal-cue window, which it opens ("Cues"). In edit mode Windows > Scroll Monitor shows the script as
the prompter lays it out, from its first line."""
import re

from harness import Rect

KEYS = {"Edit Window": "ctrl shift e", "Prompter": "ctrl shift l", "Functions": "ctrl shift f",
        "Scroll Monitor": "ctrl shift m", "Nonverbal Cues": "f5"}


def plain(text):
    return re.sub(r"[^a-z0-9]+", " ", text.lower()).strip()


def run(j):
    j.step("open a script")
    j.start_script("evening.txt", "".join(f"Line {i:03d} of the evening\n" for i in range(1, 60)),
                   shows="Line 001 of the evening")
    j.settle()

    j.step("the Windows menu's keys")
    rows = [plain(row) for row in j.menu_items("Windows")]
    missing = []
    for item, key in KEYS.items():
        name = plain(item)
        # The key stands at the item's right; a reading of the small type may put it among the item's words.
        if not any(sorted(row.split()) == sorted(f"{name} {key}".split()) for row in rows):
            missing.append(f"{item} with {key}")
    j.expect(not missing, "every window's key beside its item, and the nonverbal cues listed",
             f"missing: {missing}; the menu reads: {rows}")

    j.step("Windows > Nonverbal Cues opens the cue window")
    j.menu("Windows", "Nonverbal Cues")
    j.wait_window("Cues")

    j.step("Windows > Scroll Monitor in edit mode")
    j.menu("Windows", "Scroll Monitor")
    monitor = j.wait_window("Scroll Monitor")
    j.settle()
    r = monitor.rect
    j.wait_text("Line 001 of the evening", Rect(r.x, r.y, r.w - 16, r.h - 16))
