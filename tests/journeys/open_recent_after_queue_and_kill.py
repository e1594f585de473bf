"""Open Recent after the program was killed opens each script. The operator opens four scripts one by one
(each goes to the recent files), then a queue of them, brings the second on air with Ctrl+], types a letter
and quick saves it (Ctrl+Shift+S). The program is then killed (SIGKILL) and started again: File > Open
Recent lists the four scripts and the queue, and each script chosen there opens as the script it is, its
name in the title and its words on the screen, with no message about a queue; the queue opens as the queue."""
import os
import signal

from harness import numbered_script
from queues import on_air, queue_file

NAMES = ("s1_intro", "s2_news", "s3_sport", "s4_long")


def run(j):
    folder = j.home / "show"
    folder.mkdir()
    scripts = []
    for number, name in enumerate(NAMES, 1):
        path = folder / f"{name}.txt"
        path.write_text(numbered_script(6 + number * 4, f"of script {name}"))
        scripts.append(path)
    queue_file(folder / "show.queue", scripts)

    j.step("the four scripts opened one by one")
    j.start(scripts[0], wait_title=f"{NAMES[0]}.txt")
    for path in scripts[1:]:
        j.menu("File", "Open")
        j.file_dialog(path)
        j.wait_window(path.name)

    j.step("the queue opened, the second script brought on air, edited and quick saved")
    j.menu("File", "Open")
    j.file_dialog(folder / "show.queue")
    j.wait_window(on_air(f"{NAMES[0]}.txt"))
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+bracketright")
    j.wait_window(on_air(f"{NAMES[1]}.txt"))
    j.wait_text(f"Line 001 of script {NAMES[1]}", j.prompter.rect)
    j.key("ctrl+Home")
    j.type("X")
    j.key("ctrl+shift+s")
    saved = "X" + numbered_script(14, f"of script {NAMES[1]}")
    j.wait_file(scripts[1], lambda b: b == saved.encode())
    j.settle()

    j.step("killed, and started again")
    os.kill(j.app.pid, signal.SIGKILL)
    j.quit_expected = True
    j.wait_until(lambda: j.app.poll() is not None, "the killed program to end")
    j.start()
    j.settle()

    j.step("each script from Open Recent")
    for path in reversed(scripts):
        j.menu("File", "Open Recent", path.name)
        j.wait_window(lambda t, name=path.name: t.startswith(name),
                      what=f"Open Recent to open {path.name}")
        j.wait_text(f"Line 002 of script {path.stem}", j.prompter.rect)
        j.save_shot(f"recent-{path.stem}")

    j.step("the queue from Open Recent")
    j.menu("File", "Open Recent", "show.queue")
    j.wait_window(on_air(f"{NAMES[0]}.txt"), what="the queue to open on its first script")
    j.wait_text(f"Line 001 of script {NAMES[0]}", j.prompter.rect)
