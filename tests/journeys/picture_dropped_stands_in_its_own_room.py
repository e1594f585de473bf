"""A picture dragged from a file manager onto a numbered script stands in a room of its own: dropped on the
third line, it shows above that line, the lines after it make way keeping their spacing, and no line is
hidden under it. So it is while editing, in the prompter waiting full screen for the show to start, in the
Scroll Monitor beside it, and again once the show has stopped."""
from drag_source import drop_files
from harness import Rect, numbered_script
from live_scroll import prompt

RED = (230, 20, 20)
LINES = 10


def red_box(j, rect):
    """The box of the picture's red in rect of the screen (in screen coordinates), or None."""
    shot = j.shot(rect).convert("RGB")
    small = shot.resize((shot.width // 2, shot.height // 2))
    xs, ys = [], []
    for i, p in enumerate(small.getdata()):
        if all(abs(a - b) < 50 for a, b in zip(p, RED)):
            xs.append(i % small.width)
            ys.append(i // small.width)
    if len(xs) < 200:
        return None
    return Rect(rect.x + 2 * min(xs), rect.y + 2 * min(ys), 2 * (max(xs) - min(xs) + 1),
                2 * (max(ys) - min(ys) + 1))


def stands_in_its_room(j, rect, what, first=1):
    """The lines read in rect run on from `first` with none missing, the picture shows, and it stands
    between line 2 and line 3, over none of them. Returns the lines read."""
    seen = {}

    def check():
        lines = j.numbered_lines(rect)
        box = red_box(j, rect)
        seen["lines"], seen["box"] = [(n, r) for n, r in lines], box
        numbers = [n for n, _ in lines]
        if box is None or len(numbers) < 4 or numbers != list(range(first, first + len(numbers))):
            return False
        # The lines keep their spacing: only the room above line 3 is wider.
        steps = [b.y - a.y for (m, a), (n, b) in zip(lines, lines[1:]) if n != 3]
        if max(steps) - min(steps) > 8:
            return False
        above = [r for n, r in lines if n <= 2]
        below = [r for n, r in lines if n >= 3]
        return (all(r.bottom <= box.y + 2 for r in above) and all(r.y >= box.bottom - 2 for r in below)
                and not any(r.y < box.bottom - 2 and r.bottom > box.y + 2 for _, r in lines))

    j.wait_until(check, what, saw=lambda: f"lines {seen.get('lines')}, picture at {seen.get('box')}")
    return seen["lines"]


def run(j):
    picture = j.home / "stage.png"
    from PIL import Image
    Image.new("RGB", (360, 240), RED).save(picture)
    j.start_script("talk.txt", numbered_script(LINES, "of the talk"), shows="Line 001 of the talk")

    j.step("drop the picture on the third line")
    area = j.text_rect(height=900)
    third = [r for n, r in j.numbered_lines(area) if n == 3]
    j.expect(third, "line 3 shown", j.numbered_lines(area))
    result = drop_files(j, third[0].x + 40, third[0].center[1], [picture])
    j.expect(result.accepted and result.finished, "the prompter to take the drop", repr(result))
    stands_in_its_room(j, area, "the picture in its own room above line 3 while editing")
    j.save_shot("editing")

    j.step("waiting full screen for the show")
    prompt(j, "talk.txt", start=False)
    j.settle()
    on_air = Rect(0, 0, 1600, 1000)
    stands_in_its_room(j, on_air, "the picture in its own room above line 3 on air")
    j.save_shot("on-air")

    j.step("the scroll monitor shows it too")
    j.key("ctrl+shift+m")
    monitor = j.wait_window("Scroll Monitor")
    r = monitor.rect
    j.wait_until(lambda: red_box(j, Rect(r.x, r.y, r.w - 16, r.h - 4)) is not None,
                 "the picture in the scroll monitor")
    j.save_shot("monitor")
    j.key("Escape")
    j.wait_until(lambda: "Scrolling" not in j.prompter.title, "Escape to stop the show",
                 saw=lambda: j.prompter.title)

    j.step("editing again")
    j.settle()
    stands_in_its_room(j, j.text_rect(height=900), "the picture still in its room after the show")
    j.save_shot("after")
