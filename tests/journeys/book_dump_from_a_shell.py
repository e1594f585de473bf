"""The book printed from a shell: `orvalis --book-dump book.txt` prints the book of book.txt and ends, with
no copy of the program running and with one running. The running copy is handed nothing: its title still
names its own script once the dump has ended."""
import re

BOOK = b"Chapter one.\nThe first page of the book.\n"
ON_AIR = "on air.txt"


def dumps(j):
    """The book dumps printed so far by the copies started from the shell, by the script size they name."""
    printed = j.out / "second-start.txt"
    text = printed.read_text(errors="replace") if printed.is_file() else ""
    return re.findall(r"script (\d+) bytes", text)


def dump(j, what):
    again = j.start_again("--book-dump", j.home / "book.txt")
    j.wait_until(lambda: again.poll() is not None, f"the dump to end {what}", timeout=90,
                 saw=lambda: "it is still running")
    j.expect(again.returncode == 0, f"the dump to end well {what}", f"it ended with {again.returncode}")


def run(j):
    (j.home / "book.txt").write_bytes(BOOK)

    j.step("no copy running: the dump prints the book and ends")
    dump(j, "with no copy running")
    j.expect(dumps(j) == [str(len(BOOK))], "one dump of book.txt", lambda: f"the dumps name {dumps(j)}")

    j.step("a copy running with its own script: the dump prints and ends, and hands it nothing")
    j.start_script(ON_AIR, "On the air.\n", shows="On the air.")
    dump(j, "while a copy runs")
    j.expect(dumps(j) == [str(len(BOOK))] * 2, "a second dump of book.txt", lambda: f"the dumps name {dumps(j)}")
    j.settle()
    j.check_running()
    j.expect(j.find_window(ON_AIR) is not None and j.find_window("book.txt") is None,
             "the running copy to keep its script, book.txt not handed to it", j.describe)
