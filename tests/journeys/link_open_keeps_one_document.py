"""A link that opens another script during a show leaves one document behind it, as File > Open does: news.txt,
opened through a symbolic link to a shared folder, with three links, a line typed and saved by the program and
another typed and not saved. F2 and a click on its "Open Document" link to sports.txt: the save question comes up
on air, saying that the link asks, and Save (clicked: Return gives Cancel there) saves news.txt with the second
line; the show goes on with sports.txt. Escape: the title names
sports.txt, the prompter and the Edit Window show sports.txt's text, and a letter typed and a quick save
(Ctrl+Shift+S) write sports.txt's text with the letter to sports.txt, while news.txt keeps both typed lines and
weather.txt is untouched."""
from linked_scripts import (SAVED_LINE, SPORTS_WORD, WEATHER, answer_with_save, click_word,
                            expect_one_document, open_news_saved, shared_scripts)

UNSAVED_LINE = "Typed on the way to the show."


def run(j):
    news, sports, weather = shared_scripts(j)
    open_news_saved(j, news)

    j.step("a second line typed and not saved, then the show")
    j.type(UNSAVED_LINE)
    j.key("ctrl+Home")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")

    click_word(j, SPORTS_WORD, "full screen, paused", first=True)
    answer_with_save(j)
    j.wait_window("sports.txt - Scrolling (paused)", what="the show to go on with sports.txt")
    j.wait_text("Line 001 of the sports", j.prompter.rect)
    saved = news.read_bytes()
    j.expect(SAVED_LINE.encode() in saved and UNSAVED_LINE.encode() in saved,
             "news.txt saved with both typed lines before sports.txt took its place", f"it holds {saved[-120:]!r}")
    j.save_shot("sports-on-air")

    j.step("Escape: back to editing sports.txt")
    j.key("Escape")
    expect_one_document(j, sports, "Line 001 of the sports", [(news, saved), (weather, WEATHER)])
    j.check_running()
