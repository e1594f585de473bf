"""A writer divides a script into chapters in the format palette's Chapters panel. With the script open and
the palette opened from the Windows menu, New Chapter makes chapter 2; its "From" field, clicked, takes the
character where line 30 begins, typed and ended with Return (the field holds the keys while it is edited:
no digit reaches the script). The chapter field then goes to chapter 1 (the prompter shows line 1 at its
top) and to chapter 2: the prompter shows chapter 2's first line, line 30, although the book has one page
for the whole script. A click into the script gives it the keys back: a word typed at its end lands there,
and the script quick-saved (Ctrl+Shift+S) is what was opened with only that word after it."""
from harness import numbered_script

SCRIPT = numbered_script(60, "of the evening news").encode()
CHAPTER_TWO = SCRIPT.index(b"Line 030")

HEADER_HEIGHT = 16   # a closed panel's header row in the palette's column
FIRST_HEADER = 16    # the first header's top, from the window's content top
CHAPTERS = 8         # the Chapters panel's place in the column
# Items of the Chapters panel, (top, left, bottom, right) from the panel header's top.
CHAPTER_FIELD = (20, 98, 36, 138)
FROM_FIELD = (39, 50, 55, 90)
NEW_CHAPTER = (77, 6, 95, 100)


def run(j):
    j.step("open the script and the format palette")
    script = j.start_script("news.txt", SCRIPT, shows="Line 001 of the evening news")
    j.settle()
    before = {w.xid for w in j.shown_windows()}
    j.menu("Windows", "Format Palette")
    palette = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                         if w.xid not in before and w.title == "Format"), None),
                           "a new window titled 'Format'")
    j.settle()
    panel_top = FIRST_HEADER + (CHAPTERS - 1) * HEADER_HEIGHT

    def at(item):
        top, left, bottom, right = item
        return palette.rect.x + (left + right) // 2, palette.rect.y + panel_top + (top + bottom) // 2

    def enter(item, text):
        """Clicks the field, selects what it holds and types text over it, then Return."""
        j.click(*at(item))
        j.wait_keys_in(palette, "the keys in the palette after a click into its field")
        j.key("ctrl+a")
        j.type(text)
        j.key("Return")
        j.settle()

    def first_line():
        numbers = j.line_numbers(j.text_rect(height=200))
        return numbers[0] if numbers else None

    j.step("open the Chapters panel and make chapter 2")
    j.click(palette.rect.x + 6, palette.rect.y + panel_top + HEADER_HEIGHT // 2)
    j.settle()
    j.click(*at(NEW_CHAPTER))
    j.settle()

    j.step("chapter 2 starts where line 30 begins")
    enter(FROM_FIELD, str(CHAPTER_TWO))
    j.save_shot("chapter-2-from")

    j.step("go to chapter 1")
    enter(CHAPTER_FIELD, "1")
    j.wait_until(lambda: first_line() == 1, "the prompter showing line 1 at its top",
                 saw=lambda: f"its first line is {first_line()}")

    j.step("go to chapter 2")
    enter(CHAPTER_FIELD, "2")
    j.save_shot("chapter-2")
    j.wait_until(lambda: first_line() == 30, "the prompter showing chapter 2's first line, line 30, at its top",
                 saw=lambda: f"its first line is {first_line()}")

    j.step("the script has the keys back after a click into it")
    j.click(j.prompter.rect.x + 300, j.prompter.rect.y + 400)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(" done")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT + b" done",
                what="the script with only the word typed into the prompter after it")
