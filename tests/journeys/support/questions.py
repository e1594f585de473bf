"""The program's questions answered by keyboard, as a user who knows them answers: the save question ("…
changes that are not saved…") takes Return for its default, Save, Escape for Cancel and Ctrl+D for Don't
Save; a message closes with Return on its OK."""

SAVE_QUESTION = "changes that are not saved"


def save_question(j, *words):
    """Waits for the save question in front (titled as the program, over any tool window), reading `words` too,
    with the keys; returns it."""
    return j.question(SAVE_QUESTION, *words, title=lambda t: t == "Orvalis")


def answer_save_question(j, key, *words):
    """Answers the save question with `key` ("Return" saves, "Escape" cancels, "ctrl+d" does not save) and
    waits for it to close."""
    box = save_question(j, *words)
    j.key(key)
    j.wait_closed(box, f"{key} to close the save question")


def answer_link_save_question(j):
    """Answers Save, clicked, to the save question a document's link brings up: it says that the link asks,
    and Return there gives its default, Cancel, the answer that changes nothing."""
    box = save_question(j, "A link in the document asks this")
    j.answer("Save")
    j.wait_closed(box, "Save to close the save question a link brought up")


def close_message(j, *words, names=(), title=None):
    """Waits for the message in front (by default titled as the program) to read each of `words` and to name
    each of `names` (a file's name, read as the screen shows it, within quotes), closes it with Return and
    waits for it to go."""
    box = j.question(*words, title=title or (lambda t: t == "Orvalis"))
    said = " ".join(j.screen_text(box.rect).split()) if names else ""
    for name in names:
        j.expect(name in said, f"the message to name {name}", f"it reads: {said}")
    j.key("Return")
    j.wait_closed(box, "Return to close the message")


def without_question(j, done, what):
    """Waits for `done` (a test of the screen) and fails at once when a question titled as the program comes
    up on the way: an action that changes nothing asks nothing."""
    def look():
        asked = [w for w in j.shown_windows() if w.title == "Orvalis"]
        j.expect(not asked, f"no question on the way to {what}",
                 lambda: "a question came up: " + " ".join(j.screen_text(asked[0].rect).split()))
        return done()
    j.wait_until(look, what)
