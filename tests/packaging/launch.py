#!/usr/bin/env python3
"""The installed program started as the menu starts it: through its launcher, from `/`.

The launcher must find the program folder from its own place and make it the working directory,
so the start-up piece sounds (sounds are found under the working directory) and the pictures come
up (they are found beside the program file). Splash, introduction with music, start screen, and
the run ended through Stoppen.

Usage: launch.py PREFIX ARTIFACTS    (PREFIX holds bin/tonivers2, as installed or unpacked)
"""
import configparser
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import CAPTION, Desktop, Failure, check, wait_for  # noqa: E402

PREFIX = os.path.abspath(sys.argv[1])
ARTIFACTS = os.path.abspath(sys.argv[2])
PROGRAM_DIR = os.path.realpath(os.path.join(PREFIX, "lib", "tonivers2"))


def window_class(d):
    window = d.windows(CAPTION)[0]
    out = d.x("xprop", "-id", window, "WM_CLASS")
    return [part.strip().strip('"') for part in out.split("=", 1)[-1].split(",")]


def road(d):
    check(d.splash_painted(), "the splash screen is painted")
    exe = os.readlink("/proc/%d/exe" % d.program.pid)
    cwd = os.readlink("/proc/%d/cwd" % d.program.pid)
    check(exe == os.path.join(PROGRAM_DIR, "tonivers2"), "the launcher started the installed program (%s)" % exe)
    check(cwd == PROGRAM_DIR, "with the program folder as working directory (%s)" % cwd)

    check(wait_for(lambda: d.windows(CAPTION), 6), "the introduction comes up")
    d.start_up_piece_plays()

    d.key("alt+v")
    d.one_screen(what="the start screen")
    d.shot("frmStart")
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(PREFIX, "share", "applications", "tonivers2.desktop"), encoding="utf-8")
    wm_class = entry["Desktop Entry"].get("StartupWMClass")
    check(wm_class in window_class(d), "the menu entry's window class %r is the window's (%r)" % (wm_class, window_class(d)))

    status = d.stop_with_yes()
    check(status == 0, "Stoppen, Ja: the run ends with status 0 (%r)" % status)


if __name__ == "__main__":
    try:
        with Desktop(None, ARTIFACTS, cwd="/", program=[os.path.join(PREFIX, "bin", "tonivers2")]) as desktop:
            road(desktop)
    except Failure:
        sys.exit(1)
    print("1 passed, 0 failed")
