"""A runaway macro run during a show is stopped by Escape, and by Scroll > Macros > Stop Running Macros: a macro
that opens five tool windows one after another, closes them again and jumps back to its start, compiled
beforehand as the letter macro of W, is run with Ctrl+Alt+W while the script scrolls in the prompter's window.
The windows come and go; Escape, pressed the moment one has come up, ends the loop: the windows on the screen
stay as they are from then on. Run again on air, the loop leaves the menus in reach: Scroll > Macros > Stop
Running Macros, chosen from the prompter's menu bar while the windows come and go, ends it the same way."""
from live_scroll import prompt_paused_in_window
from macro_editor import compiled_macro, new_macro
from macro_loops import LOOP, escape_stops_the_loop, expect_still, wait_coming_and_going
from show_sweep import SCRIPT_NAME, script


def run_loop(j):
    """Ctrl+Alt+W in the scrolling prompter: the loop runs, its windows coming and going."""
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+alt+w")
    wait_coming_and_going(j, "the five windows to come and go on air")


def nothing_running(j):
    """The Macro Monitor, when the loop left it open, lists no macro running: its slots read empty."""
    monitor = j.find_window("Macro Monitor")
    if monitor:
        listed = j.screen_text(monitor.rect)
        j.expect("w.macro" not in listed.lower(), "the Macro Monitor listing no macro running", listed)


def run(j):
    j.step("the script, and the loop compiled as the macro of W")
    j.start_script(SCRIPT_NAME, script(), shows="Line 001")
    new_macro(j, "w.macro", "Label top")
    j.type(LOOP)
    editor = j.wait_window("Macro Editor")
    j.wait_text("GoTo top", editor.rect)
    j.menu("Scroll", "Macros", "Compile Macro")
    j.wait_file(compiled_macro(j, "w.macro"), lambda b: len(b) > 0, what="the compiled w.macro")
    # Closed, the editor asks whether to save its source: the compiled macro is all the show needs.
    j.key("ctrl+w")
    j.wait_window("Orvalis", what="the question whether to save the source")
    j.key("ctrl+d")
    j.wait_no_window("Macro Editor")

    j.step("the show in the prompter's window")
    prompt_paused_in_window(j, SCRIPT_NAME)
    j.key("space")
    j.wait_window(lambda t: t == f"{SCRIPT_NAME} - Scrolling")

    j.step("the loop run on air")
    run_loop(j)
    j.save_shot("looping")

    escape_stops_the_loop(j)
    nothing_running(j)

    j.step("run again on air: Stop Running Macros from the menu")
    # Escape also ends the show, as it does in the prompter: F2 takes the script back on air in its window.
    if not j.prompter.title.startswith(f"{SCRIPT_NAME} - Scrolling"):
        j.focus_window(j.prompter)
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("F2")
        j.wait_window(f"{SCRIPT_NAME} - Scrolling (paused)")
        j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
        j.key("space")
        j.wait_window(lambda t: t == f"{SCRIPT_NAME} - Scrolling")
    run_loop(j)
    j.menu("Scroll", "Macros", "Stop Running Macros")
    expect_still(j, "the windows to stay as they are after Stop Running Macros")
    j.save_shot("stopped-from-menu")
    nothing_running(j)
