"""Choosing a settings set applies it and keeps the script: with news.txt open, a line typed and quick-saved
(Ctrl+Shift+S), the prompter's background set to yellow in Preferences and the settings saved as the set
"Evening Show" (Edit > Save Settings as a Set…), the background set back to white; the set chosen from
Edit > My Settings Sets turns the prompter yellow again, the prompter still shows news.txt's text under its
title, and a word typed at its end and a quick save write that text with the word, never an empty news.txt."""
from prompter_background import WHITE, background, is_yellow, set_background

SCRIPT = b"The weather today is mild.\n"


def run(j):
    shows = j.home / "shows"
    shows.mkdir()
    script = shows / "news.txt"
    script.write_bytes(SCRIPT)
    j.step("open the script, type a line and quick-save it")
    j.start(script, wait_title="news.txt")
    j.wait_text("The weather today is mild.", j.prompter.rect)
    j.key("ctrl+End")
    j.type("Tonight: rain.")
    j.wait_text("Tonight: rain.", j.prompter.rect)
    j.key("ctrl+shift+s")
    saved = SCRIPT + b"Tonight: rain."
    j.wait_file(script, lambda b: b == saved, what="the quick save written to news.txt")

    j.step("a yellow background, saved as a set")
    set_background(j, "Yellow")
    j.wait_until(lambda: is_yellow(background(j)), "the prompter's background yellow",
                 saw=lambda: f"it is {background(j)}")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type("Evening Show")
    j.key("Return")
    j.wait_until(lambda: not ask.viewable, "the name question to close")
    j.wait_file(j.home / ".config" / "Orvalis" / "Orvalis Preference Sets", lambda b: b"Evening Show" in b,
                what="the set stored in the preference sets file")

    j.step("the background set back to white")
    set_background(j, "White")
    j.wait_until(lambda: background(j) == WHITE, "the prompter's background white again",
                 saw=lambda: f"it is {background(j)}")

    j.step("choose the set: the background turns yellow again")
    j.menu("Edit", "My Settings Sets", "Evening Show")
    # Settings taken from a set may make the prompter anew: find it again by its title.
    j.prompter = j.wait_window("news.txt")
    j.wait_until(lambda: is_yellow(background(j)), "the set's yellow background on the prompter",
                 saw=lambda: f"it is {background(j)}")
    j.settle()
    j.save_shot("set-chosen")
    j.wait_text("The weather today is mild.", j.prompter.rect, timeout=10)
    j.wait_text("Tonight: rain.", j.prompter.rect, timeout=10)

    j.step("a word typed and the quick save write the script's text with it")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(" Later.")
    j.wait_text("Tonight: rain. Later.", j.prompter.rect)
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == saved + b" Later.", what="news.txt saved with its text and the word typed")
