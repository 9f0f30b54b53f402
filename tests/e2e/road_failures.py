#!/usr/bin/env python3
"""A picture missing, under a real window manager: the box is seen, on top, and the run ends
with status 1 only when the child closes it. And a screen can be neither minimised nor closed
away.

Runs a copy of the stage folder, so pictures can go missing without touching the build.
"""
import os
import shutil
import sys
import tempfile
import time

from desktop import CAPTION, Desktop, Failure, check, wait_for

STAGE = os.path.abspath(sys.argv[1])
ARTIFACTS = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "artifacts/e2e")


def stage_copy():
    """The program copied (its folder is the picture base), the content linked beside it."""
    root = tempfile.mkdtemp(prefix="tonivers-stage-")
    for name in os.listdir(STAGE):
        source = os.path.join(STAGE, name)
        if name in ("tonivers2", "Beeld"):
            (shutil.copytree if os.path.isdir(source) else shutil.copy2)(source, os.path.join(root, name))
        else:
            os.symlink(source, os.path.join(root, name))
    return root


def stacking(d):
    """The program's windows from bottom to top, by title, as the window manager stacks them."""
    out = d.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    ids = [w.strip() for w in out.split("#", 1)[-1].split(",") if w.strip()]
    return [d.x("xdotool", "getwindowname", str(int(w, 16)), check_rc=False).strip() for w in ids]


def box_on_top_then_exit_1(d, what):
    check(wait_for(lambda: d.windows("Toonland2"), 5), "%s: the box naming the file comes up" % what)
    time.sleep(0.5)
    d.shot(what.replace(" ", "-"))
    check(stacking(d)[-1:] == ["Toonland2"], "%s: the box is the topmost window (%r)" % (what, stacking(d)))
    active = d.x("xdotool", "getactivewindow", "getwindowname", check_rc=False).strip()
    check(active == "Toonland2", "%s: the box has the focus (%r)" % (what, active))
    time.sleep(4.0)  # longer than either screen's timer
    check(d.program.poll() is None and d.windows("Toonland2"), "%s: the run waits for the child" % what)
    d.key("Return", settle=0.2)
    status = d.wait_exit(5)
    check(status == 1, "%s: status 1 once the box is closed (%r)" % (what, status))


def missing_at_start():
    root = stage_copy()
    os.remove(os.path.join(root, "Beeld", "kat1.gif"))
    with Desktop(STAGE, os.path.join(ARTIFACTS, "start"), cwd=root, program=[os.path.join(root, "tonivers2")]) as d:
        box_on_top_then_exit_1(d, "missing at start-up")
    shutil.rmtree(root)


def missing_at_goodbye_and_no_control_box():
    root = stage_copy()
    with Desktop(STAGE, os.path.join(ARTIFACTS, "goodbye"), cwd=root, program=[os.path.join(root, "tonivers2")]) as d:
        d.to_start_screen()
        window = d.x("xdotool", "getactivewindow").strip()

        d.x("xdotool", "windowminimize", window)
        time.sleep(1.0)
        state = d.x("xprop", "-id", window, "_NET_WM_STATE")
        check("HIDDEN" not in state and "MAXIMIZED_VERT" in state,
              "a minimised screen comes back maximised (%s)" % state.strip())
        d.key("alt+F4")
        d.one_screen(what="Alt+F4 closes nothing")

        os.remove(os.path.join(root, "Beeld", "kat1.gif"))
        d.key("alt+s")
        d.key("alt+j", settle=0.2)
        box_on_top_then_exit_1(d, "missing at goodbye")
    shutil.rmtree(root)


if __name__ == "__main__":
    try:
        missing_at_start()
        missing_at_goodbye_and_no_control_box()
    except Failure:
        sys.exit(1)
    print("1 passed, 0 failed")
