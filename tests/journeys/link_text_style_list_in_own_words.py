"""The hypertext window's link kinds and their lists, as a presenter meets them. With the word "WAVE" selected
and Windows > Hypertext open, the kind pop-up is set to Window Size and "800 600" typed as its parameter.
Choosing Text Style empties the parameter field: a window's size is no style. The Text Style list offers the
styles as the Style menu names them ("Plain Text", "Bold", "Strike-out"), never the macro language's words
("styleitem", "plaintext"), and "Plain Text" picked from it stands in the field. The kind pop-up clicked open
and clicked again at the same place keeps Text Style, twice over: the list opens with the kind chosen under
the pointer, as a pop-up menu does."""

WORD = "WAVE"
LINES = [f"Line {n:03d} of the news" for n in range(1, 21)]
LINES[1] = f"Line 002 {WORD} to camera"
SCRIPT = ("\n".join(LINES) + "\n").encode()
# Items of the hypertext window: top, left, bottom, right in its content.
KIND_POPUP = (86, 62, 106, 218)
PARAMETER = (116, 84, 132, 326)
SUGGESTIONS = (140, 84, 160, 326)


def parameter_reads(j, hypertext):
    return " ".join(j.item_text(hypertext, PARAMETER))


def run(j):
    j.start_script("news.txt", SCRIPT, shows="Line 001 of the news")
    word = j.wait_text(WORD, j.prompter.rect)
    j.click(*word.center, count=2)
    j.settle()
    j.menu("Windows", "Hypertext")
    hypertext = j.wait_window("Hypertext")
    j.settle()

    j.step("a Window Size link's parameter typed")
    popup = j.open_popup(*hypertext.item_center(KIND_POPUP), "the link kinds")
    j.choose("Window Size", popup)
    j.wait_item_text(hypertext, KIND_POPUP, "Window Size", timeout=5)
    j.click(*hypertext.item_center(PARAMETER))
    j.type("800 600")
    j.wait_until(lambda: "800 600" in parameter_reads(j, hypertext), "the parameter to read 800 600",
                 saw=lambda: f"it reads {parameter_reads(j, hypertext)!r}")

    j.step("Text Style chosen: the field is emptied")
    popup = j.open_popup(*hypertext.item_center(KIND_POPUP), "the link kinds again")
    j.choose("Text Style", popup)
    j.wait_item_text(hypertext, KIND_POPUP, "Text Style", timeout=5)
    j.settle()
    j.save_shot("text-style")
    j.expect(not any(c.isdigit() for c in parameter_reads(j, hypertext)), "the parameter field emptied",
             lambda: f"it reads {parameter_reads(j, hypertext)!r}")

    j.step("the Text Style list in the Style menu's words")
    popup = j.open_popup(*hypertext.item_center(SUGGESTIONS), "the list of styles")
    j.save_shot("styles")
    shown = j.screen_text(popup)
    for style in ("Plain Text", "Bold", "Italic", "Strike-out"):
        j.expect(j.shows_text(style, popup), f"{style!r} in the list of styles", shown)
    words = shown.lower().split()
    for internal in ("styleitem", "plaintext", "strikeout"):
        j.expect(internal not in words, f"no {internal!r} in the list", shown)
    j.choose("Plain Text", popup)
    j.wait_until(lambda: "Plain Text" in parameter_reads(j, hypertext), "Plain Text in the parameter field",
                 saw=lambda: f"it reads {parameter_reads(j, hypertext)!r}")

    j.step("the kind pop-up clicked twice at the same place keeps Text Style")
    at = hypertext.item_center(KIND_POPUP)
    for turn in ("once", "again"):
        j.open_popup(*at, f"the link kinds, {turn}")
        j.save_shot(f"kinds-{turn}")
        j.click(*at)
        j.wait_until(lambda: not j.popups(), "the click to close the list")
        j.settle()
        j.wait_item_text(hypertext, KIND_POPUP, "Text Style", timeout=5)
    j.check_running()
