"""A running queue that never stops for a question: scripts changed before or during the show go on by
themselves, and the questions about them come when the operator ends the show (Escape), one a script, on the
operator's side. Shared by the queue journeys that change scripts on the way."""
import time

from harness import numbered_script
from operator_questions import words_in
from queues import on_air, queue_file, script_on_air
from questions import SAVE_QUESTION


def questions(j):
    """The program's questions on the screen: windows titled as the program, other than the prompter and the
    small window holding the menus on an operator's monitor."""
    return [w for w in j.shown_windows() if w.xid != j.prompter.xid and w.title == "Orvalis" and w.frame.h > 100]


def no_question(j):
    j.expect(not questions(j), "no question while the queue goes on",
             lambda: "a question came up: " + " ".join(j.screen_text(questions(j)[0].rect).split()) +
             f" with {j.prompter.title!r}")


def on_air_without_question(j, name, paused=None, timeout=60):
    """Waits for the script `name` on air, failing at once when a question comes up on the way."""
    def look():
        no_question(j)
        return on_air(name, paused)(j.prompter.title)
    j.wait_until(look, f"{name} on air with no question on the way", timeout=timeout,
                 saw=lambda: repr(j.prompter.title))


def show_folder(j, names, lines, **queue):
    """A folder "show" of numbered scripts ("One.txt" holds "Line 001 of script one" and on) and a queue of
    them, "show.queue" (its elements as `queue` says, see queues.queue_file); returns the folder and the
    scripts' bytes by name."""
    folder = j.home / "show"
    folder.mkdir()
    files = {}
    for name, count in zip(names, lines):
        files[name] = numbered_script(count, f"of script {name.split('.')[0].lower()}").encode()
        (folder / name).write_bytes(files[name])
    queue_file(folder / "show.queue", [folder / name for name in names], **queue)
    return folder, files


def mark_before_show(j):
    """A bookmark set on the script's third line (Alt+1) before the show: a change to the script."""
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+Home", "Down", "Down", "alt+1")


def smaller_on_air(j, times=2):
    """The type made smaller on air, a point a press (Ctrl+-)."""
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key(*["ctrl+minus"] * times)


def end_show_and_answer(j, changed, key, inside=None):
    """Escape ends the show; the save questions then come one by one, each naming one of the scripts
    `changed`, on the operator's side (`inside`, a rect, when given), none while the show runs; each is
    answered with `key`. Returns the scripts named, in order."""
    active = j.active_window()
    if active is None or active.xid != j.prompter.xid:
        # The operator's keys may be in a tool window (the Edit Window of a live correction): the prompter's
        # title bar takes them back first.
        j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("Escape")
    named = []
    ended = time.monotonic()
    while len(named) < len(changed):
        box = j.wait_until(lambda: next(iter(questions(j)), None), f"a save question for {changed[len(named):]}",
                           saw=lambda: f"the questions so far named {named}; the title is {j.prompter.title!r}")
        j.expect("Scrolling" not in j.prompter.title, "the question asked once the show is over",
                 lambda: f"it came with the title {j.prompter.title!r}")
        if inside is not None:
            j.expect(box.frame.inside(inside), "the question on the operator's side",
                     lambda: f"it is at {box.frame}, the operator's side {inside}")
        said = words_in(j, box, SAVE_QUESTION)
        name = next((n for n in changed if n in said), None)
        j.expect(name is not None and name not in named, f"each question naming one of {changed}, once",
                 f"it reads: {said} (named before: {named})")
        named.append(name)
        j.save_shot(f"question-{len(named)}")
        j.wait_keys_in(box, "the keys in the question")
        j.key(key)
        j.wait_closed(box, f"{key} to close the question about {name}")
    # Nothing more is asked of: the scripts not changed have no question.
    settled = time.monotonic()
    j.wait_until(lambda: time.monotonic() - settled > 2, "two seconds with no more questions")
    j.expect(not questions(j), "no question about a script not changed",
             lambda: " ".join(j.screen_text(questions(j)[0].rect).split()))
    j.expect(time.monotonic() - ended < 60, "the questions asked at once when the show ends", "")
    return named


def script_on_air_now(j):
    return script_on_air(j.prompter.title)
