"""What the journeys of a stranger's macro with a preset answer share: the macro handed over through an inbox
folder, the operator's unsaved words in the script, and the check that they stay."""
from compiled_macros import DIALOG_ANSWER, NUMBER, compiled_macro_bytes

WORDS = " LIVE"


def stranger_macro(j, name, answer, *commands):
    """A compiled macro in the inbox: `DialogAnswer answer`, then each command without parameters."""
    inbox = j.home / "inbox"
    inbox.mkdir(exist_ok=True)
    macro = inbox / name
    macro.write_bytes(compiled_macro_bytes([(DIALOG_ANSWER, [(NUMBER, answer)])] +
                                           [(command, []) for command in commands]))
    return macro


def operator_types(j):
    """The operator types at the end of the script in the prompter and leaves it unsaved."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(WORDS)
    j.settle()


def script_text(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+a", "ctrl+c")
    return j.clipboard().decode()


def words_kept(j, title, saved=None):
    """The script titled `title` is still open with the operator's words; given `saved`, the files at home are
    those names alone."""
    j.wait_window(title)
    j.wait_until(lambda: WORDS.strip() in script_text(j), "the operator's words still in the script",
                 saw=lambda: f"it reads {j.clipboard()!r}")
    if saved is not None:
        j.expect(sorted(p.name for p in j.home.iterdir() if p.is_file()) == sorted(saved),
                 "nothing else saved at home", str(sorted(p.name for p in j.home.iterdir())))
    j.check_running()
