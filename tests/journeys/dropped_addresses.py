"""Addresses a file manager drops are read strictly: a dropped address whose escaped null character would
cut the name short (".../secret.txt%00.jpg", which would open secret.txt as a picture) is refused in words
and nothing opens; an address of "localhost" is this machine's and its script opens; and two names that
were never there are said not to be found, not to be there no more."""
from urllib.parse import quote

from drag_source import FILE_TYPES, drop
from questions import close_message

FIRST = "First script on the prompter.\n"


def drop_addresses(j, *addresses):
    spot = j.text_rect(width=600, height=200).center
    data = "".join(a + "\r\n" for a in addresses).encode()
    result = drop(j, *spot, data, FILE_TYPES)
    j.expect(result.accepted and result.finished, "the prompter to accept the addresses and take the drop",
             repr(result))


def run(j):
    (j.home / "secret.txt").write_bytes(b"Secret words.\n")
    (j.home / "x.txt").write_bytes(b"The script named x.\n")
    first = j.start_script("first.txt", FIRST, shows="First script on the prompter.")
    home = quote(str(j.home))

    j.step("an escaped null character in a dropped address")
    drop_addresses(j, f"file://{home}/secret.txt%00.jpg")
    close_message(j, "escaped", "null", "character", names=["secret.txt"])
    j.settle()
    j.expect(j.prompter.title == "first.txt", "first.txt still open", j.prompter.title)
    j.wait_text("First script on the prompter.", j.text_rect())
    j.save_shot("null-refused")

    j.step("a dropped address of localhost")
    drop_addresses(j, f"file://localhost{home}/x.txt")
    j.wait_until(lambda: j.prompter.title == "x.txt", "x.txt opened", saw=lambda: j.prompter.title)
    j.wait_text("The script named x.", j.text_rect())
    j.save_shot("localhost-opened")

    j.step("two names never there")
    drop_addresses(j, f"file://{home}/never%20one.txt", f"file://{home}/never%20two.txt")
    close_message(j, "cannot be found", names=["never one.txt", "never two.txt"])
    j.expect(j.prompter.title == "x.txt", "x.txt still open", j.prompter.title)
    j.save_shot("not-found")
    j.expect_bytes(first, FIRST.encode())
