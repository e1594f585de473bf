"""Windows opened and fields typed into are not changes to the script: with a queue of four short scripts
open, the operator opens the format palette and types a type size into its Size field without applying it,
opens the Hypertext window and the Mandala Editor, and closes them again. F2 and Space then run the queue:
each script goes on to the next, the second, the third and the fourth each coming on air in its turn, none
left out, with no question about saving on the way, and no script file is rewritten."""
from harness import SCREEN, numbered_script
from queues import on_air, queue_file, read_in_turn
from format_palette import header_top
from tool_windows import open_tool_window, tool_window

NAMES = ("One", "Two", "Three", "Four")


def run(j):
    folder = j.home / "show"
    folder.mkdir()
    texts = {}
    for name in NAMES:
        texts[name] = numbered_script(2, f"of script {name.lower()}").encode()
        (folder / f"{name}.txt").write_bytes(texts[name])
    queue_file(folder / "four.queue", [folder / f"{name}.txt" for name in NAMES])

    j.start(folder / "four.queue", wait_title=on_air("One.txt"))
    j.wait_text("Line 001 of script one", j.prompter.rect)

    j.step("a size typed into the format palette and not applied")
    palette = open_tool_window(j, tool_window("Format"))
    j.save_shot("palette")
    j.click(palette.rect.x + 60, palette.rect.y + header_top(1) + 8)
    label = j.wait_until(lambda: j.find_text("Size:", palette.rect), "the Characters panel's Size field")
    j.click(label.right + 25, label.center[1])
    j.key("End", *["BackSpace"] * 4)
    j.type("40")
    j.settle()
    j.save_shot("size-typed")

    j.step("the Hypertext window and the Mandala Editor opened")
    open_tool_window(j, tool_window("Hypertext"))
    open_tool_window(j, tool_window("Mandalas"))
    j.save_shot("tool-windows")

    j.step("the queue read to its end with no question")
    j.click(j.prompter.rect.x + 300, j.prompter.rect.y + 400)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_window(on_air("One.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space")
    read_in_turn(j, [f"{name}.txt" for name in NAMES], timeout=90)
    j.save_shot("fourth")
    j.expect(not any(w.title == "Orvalis" for w in j.shown_windows()), "no question on the screen",
             f"the windows are {[w.title for w in j.shown_windows()]}")
    for name in NAMES:
        j.expect_bytes(folder / f"{name}.txt", texts[name])
