#!/usr/bin/env python3
"""The question box under a real window manager: it offers no way to lose it.

"Stoppen" asks its question; minimised by the window manager, the box is back in view and
answers keys within a second; Esc answers No and the start screen stays. The window manager
allows neither minimising, maximising nor closing it.
"""
import time

from desktop import CAPTION, check, run_road, wait_for

QUESTION = "Spijtig - berichtje"


def allowed_actions(d, window):
    return d.x("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS", check_rc=False)


def road(d):
    d.to_start_screen()
    d.key("alt+s")
    check(wait_for(lambda: d.windows(QUESTION), 3), "Stoppen asks its question")
    box = d.windows(QUESTION)[0]
    actions = allowed_actions(d, box)
    for action in ("MINIMIZE", "MAXIMIZE", "CLOSE"):
        check("_NET_WM_ACTION_" + action not in actions, "the box cannot be %s by the window manager" % action.lower())

    d.x("xdotool", "windowminimize", box)
    minimised = time.time()
    back = wait_for(lambda: d.windows(QUESTION) and d.x("xdotool", "getactivewindow", "getwindowname",
                                                         check_rc=False).strip() == QUESTION, 1.0, step=0.02)
    d.shot("boxes-after-minimise")
    check(back, "the minimised box is back in view with the keyboard within a second (%.2f s)" % (time.time() - minimised))
    d.key("Escape", settle=0.0)
    gone = wait_for(lambda: not d.windows(QUESTION), 1.0, step=0.02)
    check(gone and d.program.poll() is None, "Esc answers No: the box is gone and the run goes on")
    d.one_screen(what="the start screen after No")

    status = d.stop_with_yes()
    check(status == 0, "Stoppen, Ja still ends the run (%r)" % status)


if __name__ == "__main__":
    run_road(road)
