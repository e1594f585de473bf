"""A second start hands its files to the running program: with a script open and typed into, the program is
started again from another folder with a file named relative to that folder; the second process ends soon,
the running one asks about the unsaved typing, Save writes it into the first script, and the handed file
opens (its title and its text). A folder handed over the same way is refused with a message and the script
stays open."""
from questions import answer_save_question, close_message

def run(j):
    shows = j.home / "Shows"
    shows.mkdir()
    second = shows / "second.txt"
    second.write_bytes(b"Second script from the shows folder.\n")
    j.step("start with the first script and type")
    first = j.start_script("first.txt", b"First script.\n")
    text = j.text_rect(width=1200)
    j.key("ctrl+End")
    j.type("More.")
    j.wait_text("More.", text)

    j.step("start again from the shows folder with second.txt")
    other = j.start_again("second.txt", cwd=shows)
    j.wait_until(lambda: other.poll() is not None, "the second start to end", timeout=60)
    j.expect(other.returncode == 0, "the second start to end normally", f"it ended with {other.returncode}")
    answer_save_question(j, "Return", "first.txt")
    j.wait_file(first, lambda b: b == b"First script.\nMore.", what="the typing saved into first.txt")
    j.wait_until(lambda: [w.title for w in j.shown_windows()] == ["second.txt"],
                 "the running program's one window to show second.txt")
    j.wait_text("Second script from the shows folder.", text)

    j.step("hand a folder over")
    again = j.start_again(shows)
    j.wait_until(lambda: again.poll() is not None, "the third start to end", timeout=60)
    close_message(j, "is a folder, not a script")
    j.wait_until(lambda: [w.title for w in j.shown_windows()] == ["second.txt"], "the script still open")
    j.wait_text("Second script from the shows folder.", text)
