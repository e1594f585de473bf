"""A second start with no file brings the running program forward: with a script open and another
program's window opened over it and holding the keys, the program is started again with nothing to open;
the second copy ends, and the running one's window is in front of the other program's and holds the keys."""


def run(j):
    j.start_script("first.txt", b"The running program's script.\n", shows="The running program's script.")

    j.step("another program's window opens over the prompter and takes the keys")
    j._spawn(["xmessage", "-geometry", "600x300+200+200", "Another program in front"], env=j.env)
    front = j.wait_until(lambda: next((w for w in j.shown_windows() if w.title == "xmessage"), None),
                         "the other program's window")
    j.wait_active(front, "the other program's window to be the active one")
    j.expect(j.windows()[-1].xid == front.xid, "the other program's window on top", j.describe())

    j.step("the program started again with no file")
    again = j.start_again()
    j.wait_until(lambda: again.poll() is not None, "the second start to end", timeout=60)
    j.expect(again.returncode == 0, "the second start to end normally", f"it ended with {again.returncode}")
    j.wait_active(j.prompter, "the running program's window to be the active one")
    j.wait_until(lambda: [w.xid for w in j.shown_windows()][-1] == j.prompter.xid,
                 "the running program's window on top of the other program's")
    j.wait_keys_in(j.prompter, "the keys in the running program's window")
    j.save_shot("forward")
