#!/usr/bin/env python3
"""The question box under a real window manager: it offers no way to lose it.

"Stoppen" asks its question. The box asks the window manager for no minimise, maximise or
close function (openbox offers minimise and close all the same); minimised, the box is back in
view and answers keys within a second; the window manager's close command (Alt+F4) leaves it
standing; Esc answers No and the start screen stays.
"""
import time

from desktop import CAPTION, check, run_road, wait_for

QUESTION = "Spijtig - berichtje"


MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 8, 16, 32


def motif_functions(d, window):
    """The window functions the program asks for, or None when it asks for all of them."""
    out = d.x("xprop", "-id", window, "_MOTIF_WM_HINTS", check_rc=False)
    values = [int(v, 16) for v in out.split("=", 1)[-1].replace(" ", "").split(",") if v.startswith("0x")]
    return values[1] if values and values[0] & 1 else None


def box_answers(d):
    return d.x("xdotool", "getactivewindow", "getwindowname", check_rc=False).strip() == QUESTION


def road(d):
    d.to_start_screen()
    d.key("alt+s")
    check(wait_for(lambda: d.windows(QUESTION), 3), "Stoppen asks its question")
    box = d.windows(QUESTION)[0]
    functions = motif_functions(d, box)
    check(functions is not None and not functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE),
          "the box asks for no minimise, maximise or close function (%r)" % functions)

    d.x("xdotool", "windowminimize", box)
    minimised = time.time()
    back = wait_for(lambda: d.windows(QUESTION) and box_answers(d), 1.0, step=0.02)
    took = time.time() - minimised
    d.shot("boxes-after-minimise")
    check(back, "the minimised box is back in view with the keyboard within a second (%.2f s)" % took)

    d.key("alt+F4", settle=0.5)
    check(d.windows(QUESTION) and box_answers(d), "the window manager's close command leaves the box standing")
    d.key("Escape", settle=0.0)
    gone = wait_for(lambda: not d.windows(QUESTION), 1.0, step=0.02)
    check(gone and d.program.poll() is None, "Esc answers No: the box is gone and the run goes on")
    d.one_screen(what="the start screen after No")

    status = d.stop_with_yes()
    check(status == 0, "Stoppen, Ja still ends the run (%r)" % status)


if __name__ == "__main__":
    run_road(road)
