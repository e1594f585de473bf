"""Text dragged from another program lands in the script where it is dropped. Another program drags UTF-8
text (an accent, curly quotes, a line ending in CR LF) onto the prompter and drops it at the start of the word
"Charlie." of the script's line "Alpha Bravo Charlie."; the prompter takes the drop, and Ctrl+Shift+S writes
the script (UTF-8 with line feeds) with the dropped text before "Charlie.", every character as dragged and
its line ending in one line feed."""
from drag_source import drop

SCRIPT = b"Alpha Bravo Charlie.\nSecond line.\n"
DRAGGED = "Delta “dropped” café\r\nEcho ".encode()


def run(j):
    j.step("start with the script")
    script = j.start_script("drops.txt", SCRIPT, shows="Second line.")
    word = j.wait_text("Charlie.", j.text_rect())

    j.step("another program drops text at the start of Charlie.")
    result = drop(j, word.x + 1, word.center[1], DRAGGED)
    j.expect(result.accepted and result.finished, "the prompter to accept the drag and take the drop",
             repr(result))
    j.settle()
    j.save_shot("dropped")

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = "Alpha Bravo Delta “dropped” café\nEcho Charlie.\nSecond line.\n".encode()
    j.wait_file(script, lambda b: b == want, what=f"the script saved as {want!r}")
    j.wait_window("drops.txt")
