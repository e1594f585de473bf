"""A show checked as the operator sees it through what they do during it: a script of numbered lines prompted
slowly in the prompter's window with its menus at hand, and after each thing done the show going on: the
title says it scrolls (neither paused nor back to editing), the lines at the top have moved on no further
than the pace takes them and never back, and Space still pauses the text."""
from harness import numbered_script
from live_correction import expect_place_kept, set_pace, talent_shown
from live_scroll import prompt_paused_in_window


class Show:
    """The script `name` on air at `pace` pixels a second; `area` is the top of its text, below the menu bar."""

    def __init__(self, j, name, pace, script, text, area):
        self.j, self.name, self.pace, self.script, self.text, self.area = j, name, pace, script, text, area

    def shown(self):
        """The lines the top of the prompter's text shows now, with when the picture was taken."""
        return talent_shown(self.j, area=self.area)

    def place(self):
        """Which line stands at the top of the text now, in lines and parts of a line, or None."""
        now = self.shown()
        pitch = now.pitch()
        return now.place(pitch) if pitch else None

    def expect_goes_on(self, before, what):
        """After `what`: still scrolling, not paused, the lines at the top moved on from `before` (a `shown`)
        within what the pace takes them, and moving still."""
        j = self.j
        j.step(f"the show goes on after {what}")
        j.wait_window(lambda t: t == f"{self.name} - Scrolling",
                      what=f"the title to say the script still scrolls, unpaused, after {what}")
        after = self.shown()
        expect_place_kept(j, before, after, self.pace)
        first = j.shot(self.area).tobytes()
        j.wait_until(lambda: j.shot(self.area).tobytes() != first, f"the text moving on after {what}", timeout=10)
        return after

    def expect_space_pauses(self):
        """Space, the keys in the prompter, pauses the text."""
        self.j.wait_keys_in(self.j.prompter, "the keys back in the prompter")
        self.j.key("space")
        self.j.wait_window(f"{self.name} - Scrolling (paused)", what="Space to pause the text")


def on_air_in_window(j, name, pace, count=150):
    """Starts with `name`, `count` numbered lines, set to scroll at `pace` pixels a second, prompted (F2),
    taken to its window (Tab) and started (Space); returns the `Show`."""
    text = numbered_script(count, f"of the {name.split('.')[0]}")
    script = j.start_script(name, text, shows="Line 001")
    set_pace(j, pace)
    prompt_paused_in_window(j, name)
    # The lines' numbers are read at their left: "Line 012" is all a reading needs.
    area = j.text_rect(480, 480)
    j.key("space")
    j.wait_window(lambda t: t == f"{name} - Scrolling", what="the script scrolling in its window")
    return Show(j, name, pace, script, text, area)
