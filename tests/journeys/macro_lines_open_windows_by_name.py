"""Macro lines run from the command window open and close tool windows by the names macros give them:
"OpenWindow colourchart" shows the Colour Chart, "OpenWindow mediaqueue" the Media Queue beside it, and
"SizeWindow 0 0 colourchart" closes the Colour Chart again while the Media Queue stays open. Before each line the command window's title
bar is clicked, so that the line goes into its field as an operator's would."""


def run_line(j, window, line):
    """Types a line into the command window's field and runs it with Return."""
    j.type(line)
    # Typed into a small field beside its caret: the reading may take a letter for another.
    j.wait_until(lambda: j.find_text(line, window.rect, cutoff=0.85), f"the field to read {line!r}")
    j.key("Return")


def run(j):
    j.step("open the script and the command window")
    j.start_script("news.txt", b"Good evening.\n", shows="Good evening.")
    j.menu("Windows", "Command Window")
    command = j.wait_window("Command")
    j.settle()

    j.step("open the colour chart and the media queue by their names")
    run_line(j, command, "OpenWindow colourchart")
    chart = j.wait_window("Colour Chart", what="OpenWindow colourchart to show the Colour Chart")
    j.settle()
    j.focus_window(command)
    run_line(j, command, "OpenWindow mediaqueue")
    queue = j.wait_window("Media Queue", what="OpenWindow mediaqueue to show the Media Queue")
    j.settle()
    j.expect(j.find_window("Colour Chart") is not None, "the Colour Chart still shown beside the Media Queue",
             j.describe())

    j.step("close the colour chart by its name")
    j.focus_window(command)
    run_line(j, command, "SizeWindow 0 0 colourchart")
    j.wait_closed(chart, "SizeWindow 0 0 colourchart to close the Colour Chart")
    j.settle()
    j.expect(any(w.xid == queue.xid for w in j.shown_windows()), "the Media Queue still open", j.describe())
