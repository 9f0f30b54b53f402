#!/usr/bin/env python3
"""The conductor chapter walked with the keyboard alone: no mouse moves, no clicks.

Access keys, Enter on the button that holds the focus, Tab to a picture or label and Space or
Enter to press it. Every step must bring a new screen into view (the picture changes and there is
still exactly one screen), and the sound steps must be heard: the metronome ticks, the fork
sounds, the background comes back.
"""
import hashlib
import subprocess

import numpy

from desktop import check, run_road
from road_conductor import MUSIC, SILENCE, onsets, RATE


class Walk:
    """Keys in, one screen out, and a picture that differs from the one before."""

    def __init__(self, d):
        self.d = d
        self.seen = None

    def fingerprint(self):
        raw = subprocess.run(["convert", self.d.shot("keyboard-now"), "rgb:-"],
                             env=self.d.env, capture_output=True, check=True).stdout
        return hashlib.sha1(raw).hexdigest()

    def step(self, what, *keys, tabs=0):
        if tabs:
            self.d.key(*(["Tab"] * tabs), settle=0.2)
        self.d.key(*keys)
        self.d.one_screen(what=what)
        now = self.fingerprint()
        check(now != self.seen, "%s: the screen changed" % what)
        self.seen = now


def road(d):
    d.to_start_screen()
    d.type("Noor")
    walk = Walk(d)
    walk.seen = walk.fingerprint()

    walk.step("the chapter menu", "alt+i")
    walk.step("conductor page 1", "Return")  # "1. De dirigent" holds the focus
    walk.step("the word list", "alt+w")
    walk.step("conductor page 1 again", "alt+s")
    walk.step("conductor page 2", "Return")
    walk.step("conductor page 3", "Return")
    walk.step("the score gallery", "space", tabs=3)  # past the text and the word list: the score
    for n in (2, 3, 4):
        walk.step("score %d" % n, "Return")
    walk.step("a new conductor page 3", "alt+s")
    walk.step("conductor page 4", "Return")
    walk.step("the metronome", "Return", tabs=3)  # the conductor, hat and all

    d.key("Tab", "Tab", "Tab", settle=0.2)  # "40"
    d.key("space", settle=0.0)
    ticks = onsets(d.audio.record(5.0), RATE)
    check(len(ticks) >= 3, "Space on \"40\" starts the metronome (%d ticks)" % len(ticks))
    interval = float(numpy.median(numpy.diff(ticks)))
    check(abs(interval - 1.5) <= 0.045, "at the speed of \"40\" (%.3f s)" % interval)

    walk.step("the tuning fork", "alt+v")
    d.key("Tab", "Tab", "Tab", settle=0.2)  # "A"
    d.key("Return", settle=0.2)
    level = d.audio.level(1.0)
    check(level > SILENCE, "Enter on \"A\" sounds the fork (rms %.4f)" % level)

    walk.step("a new conductor page 4", "alt+s")
    level = d.audio.level(1.5)
    check(level > MUSIC, "the background music is back (rms %.4f)" % level)
    walk.step("the chapter menu again", "alt+s")
    walk.step("the start screen", "alt+s")


if __name__ == "__main__":
    run_road(road)
