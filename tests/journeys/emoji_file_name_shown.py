"""A script whose name holds a character outside the script's own character set (an emoji) is named as the
desktop names it: its title reads the name whole, and after a restart File > Open Recent lists it and opens
it."""

NAME = "\U0001F3A4 talk.txt"
TEXT = "Thank you all for coming."


def run(j):
    j.step("open the script")
    j.start_script(NAME, (TEXT + "\n").encode(), shows=TEXT)
    j.wait_window(NAME, what=f"the title to read {NAME!r}")

    j.step("quit and open it again from Open Recent")
    j.key("ctrl+q")
    j.wait_exit()
    j.start()
    j.menu("File", "Open Recent", "talk.txt")
    j.wait_window(NAME, what=f"the script reopened, its title {NAME!r}")
    j.wait_text(TEXT, j.prompter.rect)
