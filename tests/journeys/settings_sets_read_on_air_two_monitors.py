"""Every settings set chosen on air on two monitors leaves the talent's text readable, the show going on and the
operator's windows open. The operator's monitor is at the left, the talent's at the right. A script of numbered
lines made bold and saved by the program is started again, the set "Night Show" (the background black, the
letters the program's black) saved, "Use the scroll monitor window" ticked, and the script prompted full screen
on the talent's monitor: the Scroll Monitor opens on the operator's, its title saying "Paused: press Space to
scroll", and no note stands on the talent's screen. The text started (Space), each set the Edit menu offers (the
built-in ones named in the program's resources, and "Night Show") is chosen in turn from the menus' own window:
after each the talent's text still scrolls and its letters stand out from their ground and read, and
the Scroll Monitor and the menus' window are still open."""
from settings_sets import SCRIPT, all_sets, choose_set, expect_readable, save_night_show, styled_script_saved
from settings_sets import show_goes_on
from harness import Rect
from two_monitors import MONITORS, TALENT, full_screen_on_talent, menus_window, stacking  # noqa: F401
from two_monitors import USE_SCROLL_MONITOR

# The paused note's box.
NOTE_AMBER = (255, 208, 64)
# The Preferences' first pane's tab: top, left, bottom, right in its content area.
FIRST_PANE = (10, 12, 32, 116)

# The talent's text, clear of the scroll bar at the right.
AREA = Rect(TALENT.x, TALENT.y + 20, TALENT.w - 16, 300)


def monitor(j):
    return next((w for w in j.shown_windows() if w.title.startswith("Scroll Monitor")), None)


def use_scroll_monitor_now(j):
    """Ticks "Use the scroll monitor window" on the Preferences' first pane and takes it with Return."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(FIRST_PANE))
    j.wait_text("Use the scroll monitor window", dialog.rect)
    j.click(*dialog.item_center(USE_SCROLL_MONITOR))
    j.settle()
    j.key("Return")
    j.wait_no_window("Preferences")


def run(j):
    j.step("a styled script saved by the program, and a set of the user's own")
    styled_script_saved(j)
    save_night_show(j)
    use_scroll_monitor_now(j)
    j.step("the script full screen on the talent's monitor, the Scroll Monitor on the operator's")
    full_screen_on_talent(j, SCRIPT)
    j.wait_until(lambda: monitor(j), "the Scroll Monitor open", saw=lambda: stacking(j))
    j.step("the paused note on the operator's side, none on the talent's screen")
    j.wait_until(lambda: monitor(j).title.endswith("Paused: press Space to scroll"),
                 "the Scroll Monitor's title to say the text waits paused", saw=lambda: stacking(j))
    amber = j.display_shot(TALENT).convert("RGB").getcolors(1 << 24)
    amber = sum(n for n, c in amber or [] if c == NOTE_AMBER)
    j.expect(amber == 0, "no note on the talent's screen", f"{amber} pixels of the note's amber box there")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    show_goes_on(j, AREA, "the start")
    for chosen in all_sets():
        j.step(f"{chosen[1]} chosen on air")
        menus = j.wait_until(lambda: menus_window(j), "the menus' window on the operator's monitor",
                             saw=lambda: stacking(j))
        choose_set(j, chosen, window=menus)
        show_goes_on(j, AREA, f"{chosen[1]} was chosen")
        j.expect(monitor(j) is not None, f"the Scroll Monitor still open after {chosen[1]}", stacking(j))
        j.expect(menus_window(j) is not None, f"the menus' window still open after {chosen[1]}", stacking(j))
        j.expect(j.prompter.rect == TALENT, f"the prompter still full screen on the talent's after {chosen[1]}",
                 str(j.prompter.rect))
        expect_readable(j, AREA, f"{chosen[1]} was chosen on air")
