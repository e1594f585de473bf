"""Every settings set leaves the script readable while it is edited. A script of numbered lines is made bold and
saved by the program (its styles in its side file, the letters the program's black), and started again; the
prompter's background made black in the Preferences (Use) is saved as the set "Night Show". Then each set the
Edit menu offers, the built-in ones (their names read from the program's resources: the settings at start-up,
"Large white text on black", the mirror for a glass reflector) and "Night Show", is chosen in turn: after each
the prompter still shows the script, its letters stand out from the ground (white or a colour of their own on
black, never black on black) and its numbered lines read."""
from settings_sets import SCRIPT, all_sets, choose_set, expect_readable, save_night_show, styled_script_saved
from settings_sets import text_area


def run(j):
    j.step("a styled script saved by the program, and a set of the user's own")
    styled_script_saved(j)
    save_night_show(j)
    for chosen in all_sets():
        j.step(f"{chosen[1]} chosen while editing")
        choose_set(j, chosen)
        j.save_shot(chosen[1])
        expect_readable(j, text_area(j), f"{chosen[1]} was chosen")
