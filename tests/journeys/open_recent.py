"""Open Recent remembers scripts across a restart: two scripts opened one after the other, the program quit
and started again, and the first chosen from File > Open Recent opens it."""


def run(j):
    second = j.home / "tuesday.txt"
    second.write_bytes(b"Tuesday's script.\n")
    j.step("open both")
    j.start_script("monday.txt", b"Monday's script.\n")
    j.key("ctrl+o")
    j.file_dialog(second)
    j.wait_window("tuesday.txt")
    j.step("quit")
    j.key("ctrl+q")
    j.wait_exit()
    j.step("start again and open the first from Open Recent")
    j.start()
    j.menu("File", "Open Recent", "monday.txt")
    j.wait_window("monday.txt")
    j.wait_text("Monday's script.", j.prompter.rect)
