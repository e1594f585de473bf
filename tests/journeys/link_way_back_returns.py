"""The way back from an "Open Document and Return" link: news.txt (through a symbolic link to a shared folder,
saved by the program) prompted paused at its top, a click on SPORTS opens sports.txt on
air; the title names the key back as this desktop names it, "Press Ctrl+Shift+] to return". Ctrl+Shift+] brings
news.txt back on air at the place it left, the SPORTS line again near the top, with no message held (the
title says nothing more than that news.txt scrolls, paused); out of the show the title, the prompter, the Edit
Window and a quick save agree on news.txt and sports.txt is untouched."""
from linked_scripts import (OPEN_AND_RETURN, SPORTS, SPORTS_WORD, click_word, expect_one_document,
                            open_news_saved, shared_scripts)

RETURN_HINT = " - Press Ctrl+Shift+] to return"


def run(j):
    news, sports, weather = shared_scripts(j, sports_kind=OPEN_AND_RETURN)
    open_news_saved(j, news)
    saved = news.read_bytes()

    j.step("the show, paused at news.txt's top")
    j.key("ctrl+Home")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.settle()
    left_at = j.wait_text("Line 003 SPORTS at nine", j.prompter.rect)

    click_word(j, SPORTS_WORD, "an open with a way back", first=True)
    title = f"sports.txt - Scrolling (paused){RETURN_HINT}"
    j.wait_until(lambda: j.find_window(lambda t: t == title), f"the title {title!r}",
                  saw=lambda: f"the titles: {[w.title for w in j.shown_windows()]}")
    j.wait_text("Line 001 of the sports", j.prompter.rect)

    j.step("Ctrl+Shift+] goes back to news.txt where it was left")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+bracketright")
    j.wait_until(lambda: j.find_window(lambda t: t == "news.txt - Scrolling (paused)"),
                  "news.txt back on air, paused, with no message held and no way back left",
                  saw=lambda: f"the titles: {[w.title for w in j.shown_windows()]}")
    back = j.wait_text("Line 003 SPORTS at nine", j.prompter.rect)
    j.expect(abs(back.y - left_at.y) <= 40, "the SPORTS line where it stood when the link was clicked",
             f"it stood at y={left_at.y}, it is now at y={back.y}")
    j.save_shot("back-on-air")

    j.step("Escape: one document again")
    j.key("Escape")
    expect_one_document(j, news, "Line 001 of the news", [(sports, SPORTS)])
    j.expect(news.read_bytes().startswith(saved.rstrip()[:40]), "news.txt still news.txt", news.read_bytes()[:80])
    j.check_running()
