"""How much of a part of the display the letters cover, to tell from the screen that text grew or shrank."""


def ink(j, rect):
    """How many pixels of `rect` (taken two by two) stand apart from its most common colour, the
    background: the more and the larger the letters, the more."""
    picture = j.display_shot(rect).convert("L").resize((rect.w // 2, rect.h // 2))
    counts = picture.histogram()
    background = counts.index(max(counts))
    return sum(n for level, n in enumerate(counts) if abs(level - background) > 60)


def letters_change(j, rect, act, what, larger):
    """`act` makes the letters in `rect` larger (or smaller) by a good part: a quarter more or less ink."""
    j.step(what)
    j.settle()
    before = ink(j, rect)
    act()
    j.wait_until(lambda: (ink(j, rect) > before * 1.25) if larger else (ink(j, rect) < before * 0.8),
                 f"the letters {'larger' if larger else 'smaller'} after {what} (ink {before} before)",
                 saw=lambda: f"ink {ink(j, rect)}")


def styled_script(count, size=24):
    """An RTF script of `count` numbered lines at `size` points: a script whose text keeps its own styles."""
    lines = [f"Line {n:02d} of the styled script." for n in range(1, count + 1)]
    return ("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs" + str(size * 2) + " " +
            "\\par\n".join(lines) + "}\n").encode()
