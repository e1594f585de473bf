"""The instructions' macro example, typed as printed: the instructions installed beside the program show a
whole macro, from its start line <Orvalis Macro> to its end line <End>. Scroll > Macros > New Macro opens the
macro editor; its text is selected (Ctrl+A) and the example typed in its place. Scroll > Macros > Compile
Macro writes "Gentle start.macro" into the macros folder: read back, a compiled macro with the example's
description and its five commands in order. The editor is closed (Ctrl+W; its question answered Don't Save
with Ctrl+D), and the macro chosen from Scroll > Macros > Run Macro does what the instructions say: the
prompter goes to scroll mode (its title says so) and, once the two seconds' wait is over, the text moves up at
about 40 pixels a second."""
import struct

from macro_editor import compiled_macro
from questions import answer_save_question
from scrolling import settled_pace, uneven_script

NAME = "Gentle start"
# The command numbers of Remark, PixelsPerSecond, ScrollMode, Wait and Pause: they are stored in compiled
# macros and never change.
COMMANDS = [190, 68, 32, 49, 38]
MAGIC = 0x01311969


def example(j):
    """The lines of the instructions' example macro, from its start line to its end line."""
    manual = j.program.parent / "Orvalis Instructions.txt"
    lines = manual.read_text(encoding="utf-8").splitlines()
    j.expect("<Orvalis Macro>" in lines, "the instructions to show a macro's start line <Orvalis Macro>",
             f"{manual} has none")
    first = lines.index("<Orvalis Macro>")
    j.expect("<End>" in lines[first:], "the example to end with <End>", "it does not")
    return lines[first:lines.index("<End>", first) + 1]


def commands(data):
    """The description and the command numbers of a compiled macro's bytes, in either byte order."""
    order = "<" if struct.unpack_from("<I", data, 0)[0] == MAGIC else ">"
    if struct.unpack_from(order + "I", data, 0)[0] != MAGIC:
        return None
    word = lambda i: struct.unpack_from(order + "i", data, 4 * i)[0]
    description = data[8:264].split(b"\0")[0].decode("latin-1")
    at = word(66)  # the word where the first command starts
    found = []
    while 4 * at + 8 <= len(data):
        command, count = word(at) & 0xFFFF, word(at + 1)
        found.append(command)
        at += 2
        for _ in range(count):
            kind = word(at)
            at += 1
            if kind in (7, 11, 12, 16, 25, 26, 27, 28, 38, 44, 46):
                text_end = data.index(b"\0", 4 * at)
                at += (text_end - 4 * at) // 4 + 1
            else:
                at += 1
                if kind == 15 and command == 55:
                    at += 1
    return description, found


def run(j):
    lines = example(j)
    compiled = compiled_macro(j, NAME + ".macro")

    j.step("open a script")
    j.start_script("news.txt", uneven_script(80), shows="Line 001")

    j.step("type the example into a new macro")
    j.menu("Scroll", "Macros", "New Macro")
    editor = j.wait_window("Macro Editor")
    j.wait_text('<M "untitled.macro">', editor.rect)
    j.settle()
    j.key("ctrl+a")
    j.type("\n".join(lines) + "\n")
    j.wait_text("PixelsPerSecond 40", editor.rect)
    j.save_shot("typed")

    j.step("compile it")
    j.menu("Scroll", "Macros", "Compile Macro")
    data = j.wait_file(compiled, lambda b: len(b) > 264, what=f"{NAME}.macro in the macros folder")
    j.save_shot("compiled")
    read = commands(data)
    j.expect(read is not None and read[1] == COMMANDS, f"the example's commands {COMMANDS}",
             f"the file holds {read}")
    description = lines[2].split('"')[1]
    j.expect(read[0] == description, f"the description {description!r}", f"it is {read[0]!r}")

    j.step("close the editor without saving its text")
    j.focus_window(editor)
    j.key("ctrl+w")
    answer_save_question(j, "ctrl+d", "macro editor")
    j.wait_until(lambda: not editor.viewable, "the macro editor to close")

    j.step("run it")
    j.menu("Scroll", "Macros", "Run Macro", NAME + ".macro")
    j.wait_window(lambda t: t.endswith("Scrolling"), what="the prompter in scroll mode")
    pace = settled_pace(j, "the text to move up", ok=lambda v: v > 10)
    j.expect(25 <= pace <= 60, "about 40 pixels a second", f"{pace:.0f} pixels a second")
    j.save_shot("scrolling")
