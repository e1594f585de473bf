"""After Save… replaces an existing file the prompter has the keys again: a script typed into, Ctrl+S, Return
on the name the dialog offers (the script's own file) and Yes to replacing it, ten times over. Each time,
once the dialogs have closed, the prompter is the active window and the next typed word goes into the script,
as the file written by the next save shows."""
def run(j):
    j.step("start with the script")
    script = j.start_script("bulletin.txt", b"Good evening.\n")
    j.wait_text("Good evening.", j.text_rect(height=200))
    j.key("ctrl+End")
    want = b"Good evening.\n"
    for round in range(1, 11):
        j.step(f"round {round}: type, save over the script's own file")
        j.wait_active(j.prompter, "the prompter to have the keys", timeout=15)
        j.type(f" w{round}")
        want += f" w{round}".encode()
        j.key("ctrl+s")
        dialog = j.wait_window(lambda t: bool(t) and not t.endswith(".txt"), what="the save dialog")
        j.wait_active(dialog, "the save dialog to have the keys")
        j.wait_text("bulletin.txt", dialog.rect)
        j.key("Return")
        j.answer("Yes")
        j.wait_file(script, lambda b, w=want: b == w, what=f"the script saved as {want!r}")
        j.wait_until(lambda: [w.xid for w in j.shown_windows()] == [j.prompter.xid], "the dialogs to close")
