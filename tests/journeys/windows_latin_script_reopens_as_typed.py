"""A Windows Latin script reopens as it was typed: cafe.txt reads "Café is open—now—here." in Windows Latin
(code page 1252). Two dashes typed inside "Café" and a quick save (Ctrl+Shift+S) write them in Windows
Latin; after Quit, started again on the same file, the text is read the same way, not taken for another
encoding: " Olé." typed at its end and saved comes out as Windows Latin again, whole, with no message in
between."""

TYPED = "C\u2014a\u2014f\u00e9 is open\u2014now\u2014here."


def run(j):
    script = j.home / "cafe.txt"
    script.write_bytes("Café is open—now—here.".encode("cp1252"))

    j.step("open the script and type two dashes inside its first word")
    j.start(script, wait_title="cafe.txt")
    j.wait_text("Café is open—now—here.", j.text_rect(width=1400))
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home", "Right")
    j.type("\u2014")
    j.key("Right")
    j.type("\u2014")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == TYPED.encode("cp1252"), what="the dashes saved in Windows Latin")

    j.step("quit and start again on the same file")
    j.key("ctrl+q")
    j.wait_exit()
    j.start(script, wait_title="cafe.txt")
    j.settle()
    j.save_shot("reopened")

    j.step("typed at its end and saved, the whole text is Windows Latin as typed")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(" Ol\u00e9.")
    j.key("ctrl+shift+s")
    want = (TYPED + " Olé.").encode("cp1252")
    j.wait_file(script, lambda b: b == want, what="the text saved as typed, in Windows Latin")
    j.check_running()
