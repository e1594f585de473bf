"""A new script written and saved: File > New, typed text, Save… into a folder of the user's; the file holds
exactly what was typed, in UTF-8 with line feeds, and the title names it."""


def run(j):
    j.step("start")
    j.start()
    j.step("new script")
    j.menu("File", "New")
    j.wait_window("Untitled")
    j.type("Good evening, and welcome.\nTonight: the news.")
    j.step("save it")
    j.key("ctrl+s")
    target = j.home / "Documents" / "evening.txt"
    target.parent.mkdir()
    j.file_dialog(target)
    j.wait_file(target, lambda b: b == "Good evening, and welcome.\nTonight: the news.".encode(),
                what="the typed text saved in UTF-8 with line feeds")
    j.wait_window("evening.txt")
