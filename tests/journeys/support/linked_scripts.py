"""Scripts whose links open other scripts, as a presenter keeps them: news.txt, sports.txt and weather.txt in a
shared folder that the home folder reaches through a symbolic link (shows/ -> shared/), news.txt with several
links written beside it. The program is started on shows/news.txt, a line typed and saved by the program, its
links allowed when first clicked; then checks that the title, the prompter, the Edit Window and a quick save
agree on one document."""
from harness import numbered_script
from link_files import link_list, side_file
from questions import answer_link_save_question

OPEN_AND_RETURN = 13
OPEN_DOCUMENT = 14
POPUP_MESSAGE = 3

# The words that carry the links, one on a line of its own near the top.
SPORTS_WORD, WEATHER_WORD, MESSAGE_WORD = "SPORTS", "WEATHER", "SMILE"
NEWS_LINES = [f"Line {n:03d} of the news" for n in range(1, 61)]
NEWS_LINES[2] = f"Line 003 {SPORTS_WORD} at nine"
NEWS_LINES[4] = f"Line 005 {WEATHER_WORD} at ten"
NEWS_LINES[6] = f"Line 007 {MESSAGE_WORD} for the camera"
NEWS = ("\n".join(NEWS_LINES) + "\n").encode()
SPORTS = numbered_script(60, "of the sports").encode()
WEATHER = numbered_script(60, "of the weather").encode()
SAVED_LINE = "Typed and saved before the show."


def word_range(word):
    first = NEWS.index(word.encode())
    return first, first + len(word) - 1


def shared_scripts(j, sports_kind=OPEN_DOCUMENT, sports_target="sports.txt"):
    """Writes the shared folder and its link, news.txt's links (`sports_kind` to `sports_target` on SPORTS,
    an open to weather.txt on WEATHER, a message on SMILE, all fired by a click) and returns the scripts'
    paths as reached through shows/: (news, sports, weather)."""
    shared = j.home / "shared"
    shared.mkdir()
    shows = j.home / "shows"
    shows.symlink_to(shared, target_is_directory=True)
    (shared / "news.txt").write_bytes(NEWS)
    (shared / "sports.txt").write_bytes(SPORTS)
    (shared / "weather.txt").write_bytes(WEATHER)
    links = [(sports_kind, *word_range(SPORTS_WORD)), (OPEN_DOCUMENT, *word_range(WEATHER_WORD)),
             (POPUP_MESSAGE, *word_range(MESSAGE_WORD))]
    texts = [sports_target.encode(), b"weather.txt", b"Smile now"]
    (shared / "news.txt.rsrc").write_bytes(side_file(
        [(b"HyTx", 128, link_list(links, activation=0, styled=True))] +
        [(b"HyDt", 128 + k, text) for k, text in enumerate(texts)]))
    return shows / "news.txt", shows / "sports.txt", shows / "weather.txt"


def open_news_saved(j, news):
    """Starts on news.txt through the symbolic link, types a line at its end and saves it with the quick save:
    the script is then one the program wrote (its links, a stranger's, are asked about when first clicked)."""
    j.start(news, wait_title="news.txt")
    j.wait_text("Line 001 of the news", j.prompter.rect)
    j.step("a line typed at the end of news.txt and saved by the program")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(SAVED_LINE + "\n")
    stamp = j.file_stamp(news)
    j.key("ctrl+shift+s")
    j.wait_file_written(news, stamp, lambda b: SAVED_LINE.encode() in b, what="the quick save of news.txt")


def click_word(j, word, what, first=False):
    """Clicks the middle of `word` in the prompter; the `first` click on a link lets the links run (the
    operator's Allow, a deliberate click)."""
    j.step(f"click {word} on air ({what})")
    found = j.wait_text(word, j.prompter.rect)
    j.click(*found.center)
    if first:
        j.question("not made with this copy")
        j.answer("Allow")


def expect_one_document(j, path, shows, unchanged, letter="Q"):
    """Out of the show: the title names the script at `path`, the prompter shows `shows` (its first line), the
    Edit Window shows it too, and a letter typed at its end and a quick save write that text to `path`; none of
    the `unchanged` (path, bytes) changes."""
    name = path.name
    j.step(f"the title, the prompter, the Edit Window and a quick save agree on {name}")
    j.wait_window(lambda t: t == name, what=f"the title to name {name} alone, out of the show")
    j.wait_text(shows, j.prompter.rect)
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+e")
    editor = j.wait_window("Edit Window")
    j.wait_text(shows, editor.rect)
    j.key("ctrl+w")
    j.wait_no_window("Edit Window")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(letter)
    stamp = j.file_stamp(path)
    j.key("ctrl+shift+s")
    j.wait_file_written(path, stamp, what=f"the quick save to write {name}")
    written = path.read_bytes()
    j.expect(shows.encode() in written and written.rstrip().endswith(letter.encode()),
             f"{name} written with its own text ({shows!r}) and the letter typed at its end",
             f"it holds: {written[:160]!r} ... {written[-60:]!r}")
    for other, content in unchanged:
        j.expect(other.read_bytes() == content, f"{other.name} left as it was",
                 f"it now holds: {other.read_bytes()[:160]!r}")


def answer_with_save(j):
    """The save question a link brings up on air, answered Save (clicked: Return gives Cancel there)."""
    answer_link_save_question(j)
