#!/usr/bin/env python3
"""Chapter 1, the conductor, as a child walks it with mouse and keys.

Menu, four pages, the score gallery and back, the metronome (the tick interval of "40"
measured in the captured sound), the tuning fork "A" (its pitch measured), back to page 4
with the background music sounding again, the menu, the start screen. Exactly one screen
in view at every step; a screenshot of every screen, named by its type.
"""
import math

import numpy

from desktop import CAPTION, RATE, check, run_road

MUSIC = 0.003   # rms above which the background piece is taken to sound
SILENCE = 1e-4
HELP = "Hulp bij het gebruik van : OPZOEKEN - " + CAPTION


def onsets(samples, rate):
    """The times (s) where the sound jumps up out of quiet: the metronome's ticks."""
    envelope = numpy.abs(numpy.asarray(samples))
    window = int(rate * 0.005)
    smooth = numpy.convolve(envelope, numpy.ones(window) / window, mode="same")
    threshold = smooth.max() * 0.3
    times, last = [], -1.0
    for i in numpy.flatnonzero(smooth > threshold):
        t = i / rate
        if t - last > 0.2:
            times.append(t)
        last = t
    return times


def pitch(samples, rate):
    """The strongest frequency of the sound, to a fraction of a hertz."""
    data = numpy.asarray(samples) * numpy.hanning(len(samples))
    spectrum = numpy.abs(numpy.fft.rfft(data, n=len(data) * 4))
    peak = int(numpy.argmax(spectrum[20:])) + 20
    return peak * rate / (len(data) * 4)


def road(d):
    d.to_start_screen()
    d.key("alt+i")
    d.one_screen(what="the chapter menu")
    d.shot("frmOrkest5")

    d.click_twips(8520, 1560, 3135, 1095)  # "1. De dirigent"
    d.one_screen(what="conductor page 1")
    d.shot("frmOrkest6e")

    # The word list and its help, and back to a fresh page of the same type.
    d.key("alt+w")
    d.one_screen(what="the word list")
    d.shot("frmLijst")
    d.key("alt+h")
    d.one_screen(HELP, what="the word list's help")
    d.shot("frmHelp")
    d.key("alt+s")
    d.one_screen(what="the word list again")
    d.key("alt+s")
    d.one_screen(what="conductor page 1 again")
    level = d.audio.level(1.0)
    check(level > MUSIC, "the word list left the background music alone (rms %.4f)" % level)

    d.key("Return")  # the leave button holds the focus on a conductor page
    d.one_screen(what="conductor page 2")
    d.shot("frmOrkest6e2")
    d.key("alt+v")
    d.one_screen(what="conductor page 3")
    d.shot("frmOrkest6e3")

    d.click_twips(7920, 5160, 3615, 2895)  # the score
    for name in ("frmOrkest6e7", "frmOrkest6e8", "frmOrkest6e9"):
        d.one_screen(what=name)
        d.shot(name)
        d.key("alt+v")
    d.one_screen(what="frmOrkest6e10")
    d.shot("frmOrkest6e10")
    d.key("alt+s")
    d.one_screen(what="a new conductor page 3")
    d.key("alt+v")
    d.one_screen(what="conductor page 4")
    d.shot("frmOrkest6e4")
    level = d.audio.level(1.0)
    check(level > MUSIC, "the background music plays on page 4 (rms %.4f)" % level)

    d.click_twips(7080, 5160, 4455, 2775)  # the conductor, hat and all
    d.one_screen(what="the metronome")
    d.shot("frmOrkest6e5")
    quiet = d.audio.level(1.0)
    check(quiet < SILENCE, "the background falls silent on the metronome screen (rms %.6f)" % quiet)
    d.click_twips(7920, 5400, 615, 735, settle=0.0)  # "40"
    ticks = onsets(d.audio.record(5.0), RATE)
    gaps = numpy.diff(ticks)
    check(len(gaps) >= 2, "the metronome ticks (%d ticks)" % len(ticks))
    interval = float(numpy.median(gaps))
    check(abs(interval - 1.5) <= 0.045, "\"40\" ticks every 1.5 s ± 3%% (%.3f s)" % interval)

    d.key("alt+v")
    d.one_screen(what="the tuning fork")
    quiet = d.audio.level(0.8)
    check(quiet < SILENCE, "Verder silenced the metronome (rms %.6f)" % quiet)
    d.shot("frmOrkest6e6")
    d.click_twips(7320, 5160, 495, 735, settle=0.3)  # "A"
    tone = d.audio.record(1.5)
    f = pitch(tone, RATE)
    semitones = 12 * math.log2(f / 440.0)
    check(abs(semitones - 12 * round(semitones / 12)) <= 0.17, "the fork \"A\" sounds an A ± 1%% (%.1f Hz)" % f)

    d.key("alt+s")
    d.one_screen(what="a new conductor page 4")
    level = d.audio.level(1.5)
    check(level > MUSIC, "the background music is back on page 4 (rms %.4f)" % level)
    d.key("alt+s")
    d.one_screen(what="the chapter menu again")
    d.key("alt+s")
    d.one_screen(what="the start screen")


if __name__ == "__main__":
    run_road(road)
