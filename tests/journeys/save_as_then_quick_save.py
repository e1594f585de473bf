"""Save As moves the script to its new name: after saving a.txt as b.txt, the title names b.txt and the quick
save (Ctrl+Shift+S) writes b.txt, leaving a.txt as it was."""


def run(j):
    first = j.start_script("a.txt", b"Opening words.\n")
    second = j.home / "b.txt"
    j.step("save as b.txt")
    j.key("ctrl+End")
    j.type("Second take.")
    j.key("ctrl+s")
    j.file_dialog(second)
    j.wait_file(second, lambda b: b == b"Opening words.\nSecond take.", what="b.txt written by Save As")
    j.wait_window("b.txt")
    j.step("type more and quick save")
    j.type(" Third.")
    j.key("ctrl+shift+s")
    j.wait_file(second, lambda b: b == b"Opening words.\nSecond take. Third.", what="the quick save written to b.txt")
    j.expect_bytes(first, b"Opening words.\n", "a.txt left as it was")
    j.expect(j.find_window("b.txt") is not None, "the title still naming b.txt", j.describe)
