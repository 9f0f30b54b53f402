#!/usr/bin/env python3
"""Chapter 8, our voice, as a child walks it with mouse and keys.

Menu, "8. Onze stem ?" (the merry-widow piece recognised in the captured sound), Enter on
page 1 opens the word list and "Sluiten" brings the page back, pages 2 to 5, the drawing
to the voice types (background silent; the soprano's excerpt recognised and its pitch
measured in the soprano's range), "Sluiten" back to page 5 with the background, pages 6
and 7, "Sluiten" to the menu with another piece sounding. Exactly one screen in view at
every step; a screenshot of every screen, named by its type.
"""
import os
import subprocess

import numpy

from desktop import RATE, check, run_road

MUSIC = 0.003   # rms above which the background piece is taken to sound
SILENCE = 1e-4
LIGHT_GREEN = (192, 255, 192)
LIGHT_YELLOW = (255, 255, 192)
SOPRANO = (261.6, 1046.5)  # C4 to C6


def decoded(stage, relative):
    """A sound file of the stage folder as the mono sum of its channels at RATE."""
    raw = subprocess.run(["mpg123", "-q", "-s", "--stereo", "-r", str(RATE), "-e", "f32", "--",
                          os.path.join(stage, relative)], check=True, capture_output=True).stdout
    frames = numpy.frombuffer(raw[: len(raw) - len(raw) % 8], dtype=numpy.float32).reshape(-1, 2)
    return frames.sum(axis=1)


def best_match(captured, reference):
    """Where in `reference` the captured sound fits best (s), and how well (correlation, 0..1)."""
    x = numpy.asarray(captured, dtype=numpy.float64)
    n = len(x)
    # room before the start, for a capture that begins before the sound does
    reference = numpy.concatenate([numpy.zeros(n), reference])
    size = 1 << (len(reference) + n).bit_length()
    corr = numpy.fft.irfft(numpy.fft.rfft(reference, size) * numpy.conj(numpy.fft.rfft(x, size)), size)
    corr = corr[: len(reference) - n + 1]
    energy = numpy.concatenate([[0.0], numpy.cumsum(numpy.asarray(reference, dtype=numpy.float64) ** 2)])
    window = numpy.sqrt(numpy.maximum(energy[n:] - energy[:-n], 1e-12))
    score = corr / (window * numpy.sqrt(numpy.dot(x, x)) + 1e-12)
    at = int(numpy.argmax(score))
    return (at - n) / RATE, float(score[at])


def pitches(samples, rate, fmin=70.0, fmax=1400.0):
    """The fundamental per 20 ms frame of a sung line (YIN), where a pitch is clear."""
    x = numpy.asarray(samples, dtype=numpy.float64)
    tau_min, tau_max = int(rate / fmax), int(rate / fmin) + 2
    win, hop = 1024, rate // 50
    found = []
    loud = numpy.sqrt(numpy.mean(x ** 2)) * 0.3
    for start in range(0, len(x) - win - tau_max, hop):
        frame = x[start:start + win + tau_max]
        if numpy.sqrt(numpy.mean(frame[:win] ** 2)) < loud:
            continue
        d = numpy.array([numpy.sum((frame[:win] - frame[t:t + win]) ** 2) for t in range(tau_max)])
        cum = numpy.cumsum(d[1:]) / numpy.arange(1, tau_max)
        dn = numpy.ones(tau_max)
        dn[1:] = d[1:] / numpy.maximum(cum, 1e-12)
        below = numpy.flatnonzero(dn[tau_min:] < 0.15)
        if below.size == 0:
            continue
        t = int(below[0]) + tau_min
        while t + 1 < tau_max and dn[t + 1] < dn[t]:
            t += 1
        found.append(rate / t)
    return numpy.array(found)


def share_of(d, colour, left, top, width, height):
    """How much of a place of the design (in twips) shows exactly `colour`, 0..1."""
    path = d.shot("probe")
    ox, oy = d.active_origin()
    w, h = width // 15, height // 15
    raw = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, ox + left // 15, oy + top // 15),
                          "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    pixels = numpy.frombuffer(raw, dtype=numpy.uint8).reshape(-1, 3)
    return float(numpy.mean(numpy.all(pixels == numpy.array(colour, dtype=numpy.uint8), axis=1)))


def music(d, where, merrywidow, expected):
    """Two seconds of what sounds: music, and the merry-widow piece or (expected False) not."""
    heard = d.audio.record(2.0)
    level = float(numpy.sqrt(numpy.mean(numpy.square(heard))))
    check(level > MUSIC, "music sounds %s (rms %.4f)" % (where, level))
    at, score = best_match(heard, merrywidow)
    if expected:
        check(score > 0.9, "it is the merry-widow piece (correlation %.2f)" % score)
    else:
        check(score < 0.5, "it is not the merry-widow piece (correlation %.2f)" % score)
    return heard, at


def road(d):
    merrywidow = decoded(d.stage, "Geluid/merrywidow.mp3")
    soprano = decoded(d.stage, "Geluid/sopraan.mp3")

    d.to_start_screen()
    d.key("alt+i")
    d.one_screen(what="the chapter menu")
    d.click_twips(8520, 4680, 3135, 1095)  # "8. Onze stem ?"
    d.one_screen(what="voice page 1")
    d.shot("frmOrkest6f")
    _, at = music(d, "on voice page 1", merrywidow, True)
    check(at < 6.0, "played from its beginning (heard %.1f s into it)" % at)

    # Enter presses the word-list button, which holds the focus on a voice page; the list
    # stands where the page has bare background below its text.
    beside_photo = (600, 5400, 1200, 1800)  # bare on a page, inside the list on the word list
    check(share_of(d, LIGHT_GREEN, *beside_photo) > 0.95, "page 1 shows its background beside the photo")
    d.key("Return")
    d.one_screen(what="the word list")
    check(share_of(d, LIGHT_YELLOW, *beside_photo) > 0.5, "Enter opened the word list")
    d.key("alt+s")
    d.one_screen(what="voice page 1 again")
    check(share_of(d, LIGHT_GREEN, *beside_photo) > 0.95, "Sluiten brought the page back")

    for name in ("frmOrkest6f2", "frmOrkest6f3", "frmOrkest6f4", "frmOrkest6f5"):
        d.key("alt+v")
        d.one_screen(what=name)
        d.shot(name)
    level = d.audio.level(1.0)
    check(level > MUSIC, "the background plays on page 5 (rms %.4f)" % level)

    d.click_twips(7080, 5160, 4455, 2895)  # the singing boy
    d.one_screen(what="the voice types")
    quiet = d.audio.level(1.0)
    check(quiet < SILENCE, "the background falls silent on the voice types (rms %.6f)" % quiet)
    d.click_twips(600, 1560, 1095, 1455, settle=0.0)  # the soprano
    sung = d.audio.record(5.0)
    d.shot("frmOrkest6f5b")
    at, score = best_match(sung, soprano)
    check(score > 0.9, "the soprano's excerpt sounds (correlation %.2f)" % score)
    f0 = pitches(sung, RATE)
    check(len(f0) > 50, "a sung line with a clear pitch (%d frames)" % len(f0))
    median = float(numpy.median(f0))
    check(SOPRANO[0] <= median <= SOPRANO[1] and numpy.mean((f0 >= SOPRANO[0]) & (f0 <= SOPRANO[1])) > 0.8,
          "sung in the soprano's range C4-C6 (median %.0f Hz)" % median)

    d.key("alt+s")
    d.one_screen(what="a new voice page 5")
    heard, _ = music(d, "again on the new page 5", merrywidow, True)
    at, score = best_match(heard, soprano)
    check(score < 0.5, "the soprano fell silent (correlation %.2f)" % score)

    for name in ("frmOrkest6f6", "frmOrkest6f7"):
        d.key("alt+v")
        d.one_screen(what=name)
        d.shot(name)

    d.key("alt+s")
    d.one_screen(what="the chapter menu again")
    music(d, "on the menu after the chapter: the waltz", merrywidow, False)
    d.key("alt+s")
    d.one_screen(what="the start screen")
    os.remove(os.path.join(d.artifacts, "probe.png"))


if __name__ == "__main__":
    run_road(road)
