#!/usr/bin/env python3
"""The information, aims and publisher screens, as a child or teacher opens them.

Start screen with a typed name, " INFO &TOONLAND", "&DOELSTELLINGEN", "&Sluiten", "&Sluiten",
the start screen with the name still there, " INFO &KORIVEL", Alt+A, the start screen again.
Exactly one screen in view at every step, a screenshot of each screen named by its type, and
the background music sounding all the way through, since none of these screens touches it.
"""
import os
import subprocess

from desktop import CAPTION, check, run_road

INFO = "Uitleg over het programma TOONLAND - DEEL 6 - TONIVERS 2"
PUBLISHER = "KORIVEL - Uw partner in educatieve software"
MUSIC = 0.003   # rms above which the background piece is taken to sound
SILENCE = 1e-4
NAME_FIELD = (8280, 2280, 3135, 495)
TEXT = (600, 360, 10935, 6975)  # the information text's box


def road(d):
    d.to_start_screen()
    d.type("Lotte")
    start = d.audio.mark()

    def visit(keys, caption, what, shot=None):
        """A key, then exactly this screen in view, its picture, and the music going on."""
        d.key(keys)
        d.one_screen(caption, what)
        if shot:
            d.shot(shot)
        level = d.audio.level(1.0)
        check(level > MUSIC, "the background music sounds on %s (rms %.4f)" % (what, level))

    def name_kept(what):
        d.click_twips(*NAME_FIELD)
        name = d.focused_field_text()
        check(name == "Lotte", "%s keeps the typed name (%r)" % (what, name))

    def text_area(shot):
        """The pixels of the information text's box in a screenshot."""
        ox, oy = d.active_origin()
        box = "%dx%d+%d+%d" % (TEXT[2] // 15, TEXT[3] // 15, ox + TEXT[0] // 15, oy + TEXT[1] // 15)
        return subprocess.run(["convert", shot, "-crop", box, "+repage", "rgb:-"],
                              capture_output=True, check=True).stdout

    visit("alt+t", INFO, "the information screen", "frmInfo")
    at_top = text_area(os.path.join(d.artifacts, "frmInfo.png"))
    d.click_twips(*TEXT)
    d.key("Next")  # down to the tab-indented lists
    scrolled = text_area(d.shot("frmInfo-lists"))
    check(scrolled != at_top, "Page Down scrolls the information text")
    visit("alt+d", INFO, "the aims screen", "frmInfo2")
    visit("alt+s", INFO, "an information screen again", "frmInfo-again")
    check(text_area(os.path.join(d.artifacts, "frmInfo-again.png")) == at_top,
          "it is a fresh one, its text at the top")
    visit("alt+s", CAPTION, "the start screen")
    name_kept("the start screen")
    visit("alt+k", PUBLISHER, "the publisher screen", "frmGebruik")
    visit("alt+a", CAPTION, "the start screen after the agreement")
    name_kept("the start screen after the agreement")

    # Throughout: not one second of the whole road without the music.
    samples = d.audio.samples_since(start)
    second = 2 * 44100
    quietest = min(
        (sum(v * v for v in samples[i:i + second]) / second) ** 0.5
        for i in range(0, len(samples) - second + 1, second))
    check(quietest > SILENCE, "the music never stopped along the road (quietest second rms %.5f)" % quietest)


if __name__ == "__main__":
    run_road(road)
