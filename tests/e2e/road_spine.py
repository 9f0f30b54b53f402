#!/usr/bin/env python3
"""The first road every child takes, with the real program in a real window.

Splash, introduction with music, start screen, name field, music off and on, stop with No,
stop with Yes, goodbye, exit 0. Screenshots of each step go to the artifacts folder.
"""
import time

from desktop import CAPTION, SPLASH_GREY, check, run_road, wait_for


def road(d):
    # Splash: on screen, grey, and deaf to clicks and keys.
    check(d.splash_painted(), "the splash screen is painted")
    d.x("xdotool", "mousemove", "400", "300", "click", "1")
    d.key("Return", "Escape", "space", settle=0.3)
    check(not d.windows(CAPTION), "clicks and keys on the splash change nothing")
    check(d.pixel(d.shot("1-splash-after-clicks"), 150, 96) == SPLASH_GREY, "the splash is still shown")

    # Introduction after three seconds, with the start-up piece already sounding.
    check(wait_for(lambda: d.windows(CAPTION), 4.5), "the introduction comes up")
    elapsed = time.time() - d.started
    check(2.8 <= elapsed <= 5.0, "after about three seconds (%.2f s)" % elapsed)
    d.start_up_piece_plays()

    # Alt+V: the start screen, the focus in the name field; the 16th character is refused.
    d.key("alt+v")
    d.one_screen(what="the start screen")
    d.type("Maximiliaantjes!")
    time.sleep(0.3)
    typed = d.focused_field_text()
    d.shot("frmStart")
    check(typed == "Maximiliaantjes", "the name field has the focus and takes 15 characters (%r)" % typed)

    # Music off and on again.
    d.key("alt+u", settle=0.6)
    silent = d.audio.level(1.2)
    d.shot("4-music-off")
    check(silent < 1e-4, "UIT silences the music (rms %.6f)" % silent)
    d.key("alt+a", settle=0.6)
    level = d.audio.level(1.5)
    d.shot("5-music-on")
    check(level > 0.005, "AAN brings the music back (rms %.4f)" % level)

    # Stop, answer No: nothing changes.
    d.key("alt+s")
    d.shot("6-stop-question")
    check(bool(d.windows("Spijtig - berichtje")), "the question box asks before stopping")
    d.key("alt+n")
    check(d.program.poll() is None and bool(d.windows(CAPTION)), "No keeps the start screen")
    check(d.focused_field_text() == "Maximiliaantjes", "the typed name is untouched")

    # Stop, answer Yes: goodbye with the name, silence, exit 0 about 3.5 s later.
    d.key("alt+s")
    d.x("xdotool", "key", "alt+j")
    goodbye = time.time()
    time.sleep(0.8)
    d.shot("frmEinde")
    quiet = d.audio.level(1.0)
    check(quiet < 1e-4, "the goodbye screen is silent (rms %.6f)" % quiet)
    status = d.wait_exit(8)
    ended = time.time() - goodbye
    check(status == 0, "the program exits with status 0 (%r)" % status)
    check(3.0 <= ended <= 5.5, "about 3.5 s after the goodbye screen (%.2f s)" % ended)


if __name__ == "__main__":
    run_road(road)
