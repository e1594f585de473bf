"""Every settings set chosen on air, the script prompted in the prompter's window, leaves it readable and the
show going on. A script of numbered lines made bold and saved by the program is started again, the set "Night
Show" (the background black, the letters the program's black) saved beside the built-in ones, and the script
prompted (F2, Tab to its window, Space). Each set the Edit menu offers (the built-in ones named in the program's
resources, and "Night Show") is chosen in turn from the prompter's menu bar: after each the title still says the
script scrolls, the text moves on, and its letters stand out from their ground and read (turned back when the set
mirrors them)."""
from live_scroll import prompt_paused_in_window
from settings_sets import SCRIPT, all_sets, choose_set, expect_readable, save_night_show, styled_script_saved
from settings_sets import show_goes_on, text_area


def run(j):
    j.step("a styled script saved by the program, and a set of the user's own")
    styled_script_saved(j)
    save_night_show(j)
    j.step("the script on air in its window")
    prompt_paused_in_window(j, SCRIPT)
    j.key("space")
    area = text_area(j)
    show_goes_on(j, area, "the start")
    for chosen in all_sets():
        j.step(f"{chosen[1]} chosen on air")
        choose_set(j, chosen)
        show_goes_on(j, area, f"{chosen[1]} was chosen")
        j.save_shot(chosen[1])
        expect_readable(j, area, f"{chosen[1]} was chosen on air")
