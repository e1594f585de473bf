"""A link whose file is not there says so and the show goes on: news.txt (through a symbolic link to a shared
folder, saved by the program) has an "Open Document" link to gone.txt, which is nowhere. Clicked on air in the
prompter's window and then full screen, the message is held for the operator: the title goes on saying that
news.txt scrolls and names the link, gone.txt and that it is not there, and the show still pauses and goes on
by Space. Escape brings the message up in words. The Hypertext window's Test on the same link says it at once.
news.txt stays the document throughout and no file changes."""
from linked_scripts import NEWS, SPORTS, SPORTS_WORD, WEATHER, click_word, open_news_saved, shared_scripts
from live_scroll import prompt_paused_in_window
from questions import close_message

SAID = ("A link in the script did nothing", "gone.txt", "is not there")
HYPERTEXT_NEXT = (60, 378, 78, 398)
HYPERTEXT_TEST = (166, 232, 186, 312)
HYPERTEXT_LINK_NUMBER = (62, 298, 78, 328)


def held_in_title(title):
    return title.startswith("news.txt - Scrolling (paused) - ") and all(w in title for w in SAID)


def run(j):
    news, sports, weather = shared_scripts(j, sports_target="gone.txt")
    open_news_saved(j, news)
    saved = news.read_bytes()
    files = {news: saved, sports: SPORTS, weather: WEATHER}

    for road in ("in the window", "full screen"):
        j.step(f"the show {road}")
        j.key("ctrl+Home")
        if road == "in the window":
            prompt_paused_in_window(j, "news.txt")
        else:
            j.key("F2")
            j.wait_window("news.txt - Scrolling (paused)")
        click_word(j, SPORTS_WORD, road, first=road == "in the window")
        j.wait_until(lambda: j.find_window(held_in_title), f"the message held in the title, naming gone.txt ({road})",
                      saw=lambda: f"the titles: {[w.title for w in j.shown_windows()]}")
        j.step(f"the show goes on ({road})")
        j.key("space")
        j.wait_window(lambda t: t.startswith("news.txt - Scrolling - "), what="Space to start the text")
        j.key("space")
        j.wait_window(held_in_title, what="Space to pause it again")
        j.step(f"Escape: the message comes up ({road})")
        j.key("Escape")
        close_message(j, "did nothing", names=["gone.txt"])
        j.wait_window(lambda t: t == "news.txt", what="news.txt still the document")

    j.step("the Hypertext window's Test on the same link says it at once")
    j.menu("Windows", "Hypertext")
    window = j.wait_window("Hypertext")
    j.settle()
    j.click(*window.item_center(HYPERTEXT_NEXT))
    j.wait_item_text(window, HYPERTEXT_LINK_NUMBER, "1")
    j.click(*window.item_center(HYPERTEXT_TEST))
    close_message(j, "did nothing", names=["gone.txt"])
    j.wait_window(lambda t: t == "news.txt", what="news.txt still the document")

    for path, content in files.items():
        j.expect(path.read_bytes() == content, f"{path.name} unchanged", path.read_bytes()[:120])
    j.check_running()
