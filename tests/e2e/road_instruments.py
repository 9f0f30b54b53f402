#!/usr/bin/env python3
"""Chapter 7, other instruments, as a child walks it with mouse and keys.

Menu, overview page, gallery, the orchestrion: its description, then its listening screen,
where the captured sound is the orchestrion alone (what is left once the instrument's own
recording is taken away is silence: the background is off). "binnenzijde" shows the inside
and the sound goes on; "MUZIEK" starts it again from its beginning; "Sluiten" brings a new
gallery and the background back. The vibraphone by keys, without "binnenzijde"; the
gallery's "Sluiten", and the menu with the cancan. Exactly one screen in view at every step;
a screenshot of every screen, named by its type.
"""
import os
import subprocess
import tempfile
import time

import numpy

from desktop import RATE, check, run_road

MUSIC = 0.003   # rms above which something is taken to sound
FONTS = ["/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
         "/usr/share/sounds/sf2/default-GM.sf2"]  # the program's order
GREEN = "srgb(0,255,0)"  # the "binnenzijde" button, just inside its left edge


def reference(stage, name):
    """An instrument's sound as the program plays it at full volume: float stereo frames."""
    raw = subprocess.run(["mpg123", "-q", "-s", "-r", str(RATE), "--stereo", os.path.join(stage, "Geluid2", name)],
                         check=True, capture_output=True).stdout
    return numpy.frombuffer(raw, dtype="<i2").astype(numpy.float32).reshape(-1, 2) / 32768.0


def rendered(stage, relative):
    """A background piece as the background player sounds it, from its beginning."""
    own = os.path.join(stage, "soundfont", "tonivers2.sf2")  # the bank beside the program comes first
    font = os.environ.get("TONIVERS_SOUNDFONT") or next(f for f in [own] + FONTS if os.path.exists(f))
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "piece.raw")
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", "0.5", "-o", "synth.chorus.active=0",
                        "-o", "audio.file.type=raw", "-o", "audio.file.format=float", "-F", out, font,
                        os.path.join(stage, relative)], check=True, capture_output=True)
        return numpy.fromfile(out, dtype="<f4").reshape(-1, 2)


def envelope(stereo, step=RATE // 50):
    """The loudness every 20 ms: what a piece's rhythm looks like, whatever the synthesis."""
    mono = stereo.sum(axis=1)
    n = len(mono) // step
    return numpy.sqrt(numpy.mean(mono[: n * step].reshape(n, step) ** 2, axis=1))


def likeness(recorded, piece):
    """The best normalised correlation of the recording's loudness with any stretch of the piece."""
    a, b = envelope(recorded), envelope(piece)
    a = (a - a.mean()) / (a.std() or 1.0)
    best = 0.0
    for lag in range(0, len(b) - len(a)):
        part = b[lag: lag + len(a)]
        if part.std() > 0:
            best = max(best, float(numpy.mean(a * (part - part.mean()) / part.std())))
    return best


def stereo(d, seconds, start=None):
    """What plays during the next `seconds` (from `start`, a mark taken earlier), as float stereo frames."""
    start = d.audio.mark() if start is None else start
    time.sleep(seconds)
    return numpy.asarray(d.audio.samples_since(start), dtype=numpy.float32).reshape(-1, 2)


def where(needle, haystack):
    """Where `needle` lies in `haystack` (frames), by cross-correlation of the mono sums."""
    a = needle.sum(axis=1)
    b = haystack.sum(axis=1)
    n = 1 << int(numpy.ceil(numpy.log2(len(a) + len(b))))
    corr = numpy.fft.irfft(numpy.fft.rfft(b, n) * numpy.conj(numpy.fft.rfft(a, n)), n)
    return int(numpy.argmax(corr[: len(b) - len(a) + 1]))


def rms(frames):
    return float(numpy.sqrt(numpy.mean(frames ** 2))) if len(frames) else 0.0


def rest_after(recorded, ref):
    """What the recording holds besides the instrument (rms), and how far into it the recording starts."""
    at = where(recorded, ref)
    part = ref[at: at + len(recorded)]
    return rms(recorded[: len(part)] - part), at


def road(d):
    orchestrion = reference(d.stage, "orchestrion.mp3")
    d.to_start_screen()
    d.key("alt+i")
    d.one_screen(what="the chapter menu")
    d.click_twips(8520, 3120, 3135, 1095)  # "7. Nog andere instrumenten"
    d.one_screen(what="the overview page")
    d.shot("frmOrkest6d")
    level = d.audio.level(1.0)
    check(level > MUSIC, "the chapter leaves the background music playing (rms %.4f)" % level)

    d.key("alt+v")
    d.one_screen(what="the gallery")
    d.shot("frmOrkest7d")
    d.click_twips(4440, 3600, 3495, 3615)  # the orchestrion
    d.one_screen(what="the orchestrion's description")
    d.shot("frmOrkest8d")

    d.key("alt+v")
    d.one_screen(what="the orchestrion's listening screen")
    shot = d.shot("frmOrkest9d")
    ox, oy = d.active_origin()
    check(d.pixel(shot, ox + (9240 + 120) // 15, oy + (1800 + 90) // 15) == GREEN, "the orchestrion offers \"binnenzijde\"")
    recorded = stereo(d, 3.0)
    level = rms(recorded)
    check(level > MUSIC, "the orchestrion sounds (rms %.4f)" % level)
    rest, at = rest_after(recorded, orchestrion)
    check(rest < MUSIC / 3, "only the orchestrion sounds, the background is silent (rest rms %.5f at %.2f s)"
          % (rest, at / RATE))

    d.click_twips(9240, 1800, 1935, 615)  # "binnenzijde"
    d.one_screen(what="the orchestrion's inside")
    shot = d.shot("frmOrkest9d-binnenzijde")
    check(d.pixel(shot, ox + (9240 + 120) // 15, oy + (1800 + 90) // 15) != GREEN, "\"binnenzijde\" is gone")
    recorded = stereo(d, 2.0)
    rest, later = rest_after(recorded, orchestrion)
    check(later > at and rest < MUSIC / 3, "the sound goes on (%.2f s in, rest rms %.5f)" % (later / RATE, rest))

    before = d.audio.mark()  # the key clicks at once: the restart may come before the key returns
    d.key("alt+m", settle=0.0)  # "MUZIEK"
    recorded = stereo(d, 3.0, before)
    head = orchestrion[: RATE]
    restart = where(head, recorded)
    again = recorded[restart: restart + 2 * RATE]
    rest = rms(again - orchestrion[: len(again)])
    check(restart < 1.5 * RATE and len(again) > RATE and rest < MUSIC / 3,
          "\"MUZIEK\" starts the orchestrion again from its beginning (%.2f s after the key, rest rms %.5f)"
          % (restart / RATE, rest))

    d.key("alt+s")  # "Sluiten"
    d.one_screen(what="a new gallery")
    level = d.audio.level(1.5)
    check(level > MUSIC, "the background music is back (rms %.4f)" % level)

    # The vibraphone by keys: Tab from "Sluiten" through the pictures to the tenth, Space.
    d.key(*(["Tab"] * 10), "space")
    d.one_screen(what="the vibraphone's description")
    d.key("alt+v")
    d.one_screen(what="the vibraphone's listening screen")
    shot = d.shot("frmOrkest9d-vibrafoon")
    check(d.pixel(shot, ox + (9240 + 120) // 15, oy + (1800 + 90) // 15) != GREEN, "the vibraphone has no \"binnenzijde\"")
    recorded = stereo(d, 2.0)
    rest, at = rest_after(recorded, reference(d.stage, "vibrafoon.mp3"))
    check(rms(recorded) > MUSIC and rest < MUSIC / 3,
          "the vibraphone sounds, alone (rms %.4f, rest rms %.5f)" % (rms(recorded), rest))
    d.key("alt+s")
    d.one_screen(what="a new gallery again")

    d.key("alt+s")  # the gallery's "Sluiten"
    d.one_screen(what="the chapter menu again")
    recorded = stereo(d, 4.0)
    level = rms(recorded)
    check(level > MUSIC, "music plays on the menu (rms %.4f)" % level)
    cancan = likeness(recorded, rendered(d.stage, "Geluid/cancan.mid")[: RATE * 10])
    radetsky = likeness(recorded, rendered(d.stage, "Geluid/radetsky.mid"))
    check(cancan > 0.8 and cancan > radetsky + 0.1,
          "it is the cancan (likeness %.2f; the start-up piece %.2f)" % (cancan, radetsky))
    d.key("alt+s")
    d.one_screen(what="the start screen")


if __name__ == "__main__":
    run_road(road)
