"""The sound checker finds the faults it is there for.

Run from this folder: python3 -m unittest -q test_check
"""

import contextlib
import io
import os
import shutil
import tempfile
import unittest
from importlib.machinery import SourceFileLoader

import numpy as np

import audio
from smf import Song

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")
check = SourceFileLoader("check", os.path.join(HERE, "check")).load_module()


def quiet(fn, *args):
    with contextlib.redirect_stdout(io.StringIO()):
        return fn(*args)


class Measuring(unittest.TestCase):
    def test_pitch_tracker_follows_a_sung_tone(self):
        # harmonics and a vibrato of 0.4 semitone, low bass to high soprano
        t = np.arange(2 * audio.RATE) / audio.RATE
        for f in (85.0, 98.0, 220.0, 880.0, 1000.0):
            with self.subTest(f=f):
                inst = f * 2 ** (0.4 / 12 * np.sin(2 * np.pi * 5.5 * t))
                ph = 2 * np.pi * np.cumsum(inst) / audio.RATE
                x = 0.3 * sum(np.sin(k * ph) / k for k in range(1, 12))
                f0 = audio.pitch_track(x)
                self.assertGreater(np.mean(~np.isnan(f0)), 0.9)
                self.assertAlmostEqual(np.nanmedian(f0) / f, 1, delta=0.01)
                lo, hi = np.nanpercentile(f0, [2, 98])
                self.assertGreater(lo, f * 2 ** (-0.5 / 12))
                self.assertLess(hi, f * 2 ** (0.5 / 12))

    def test_loudness_scale(self):
        # a full-scale 997 Hz sine on one channel reads -3.01 LUFS; the
        # gate drops the silence around it (without the gate: -9 LUFS; the
        # blocks that overlap the tone's edges cost about 0.6 dB)
        t = np.arange(2 * audio.RATE) / audio.RATE
        tone = np.sin(2 * np.pi * 997 * t)
        self.assertAlmostEqual(audio.loudness(tone), -3.01, delta=0.1)
        padded = np.concatenate([np.zeros(audio.RATE * 3), tone, np.zeros(audio.RATE * 3)])
        self.assertAlmostEqual(audio.loudness(padded), -3.6, delta=0.2)
        self.assertAlmostEqual(audio.loudness(tone * 0.1), -23.01, delta=0.1)


def clicks(bpm, n=8, program=0, channel=9, key=76, length=.25, accent=True):
    s = Song("t", bpm)
    p = s.part("p", channel, program)
    for i in range(n):
        p.note(i, length, key, 120 if accent and i % 4 == 0 else 90)
    s.end = n
    return s.bytes()


class Midi(unittest.TestCase):
    def run_check(self, name, data):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, name)
            with open(path, "wb") as f:
                f.write(data)
            try:
                check.check_midi(path, name, 2, 20)
            except check.Bad as e:
                return str(e)
        return None

    def test_faults(self):
        no_program = Song("t", 92)
        p = no_program.part("p", 0, None)
        p.note(0, 1, 60)
        no_program.end = 8
        good = clicks(92)
        cases = [
            ("metronoom92.mid", good, None),
            ("metronoom92.mid", clicks(91), "beat interval"),      # 1.1 % slow
            ("metronoom92.mid", clicks(93), "beat interval"),
            ("metronoom92.mid", clicks(92, n=6), "6 beats"),
            ("metronoom92.mid", clicks(92, accent=False), "accented"),
            ("stemvorka.mid", clicks(60, 5, 79, 0, 69, 5), None),
            ("stemvorka.mid", clicks(60, 5, 79, 0, 70, 5), "notes [70]"),
            ("stemvorka.mid", clicks(60, 5, 79, 0, 69, 1), "held"),
            ("x.mid", no_program.bytes(), "before any program change"),
            ("x.mid", good[:40], "cut short"),
            ("x.mid", b"RIFF" + good[4:], "no MIDI header"),
            ("x.mid", good[:8] + b"\x00\x02" + good[10:], "MIDI type 2"),
            ("x.mid", b"", "no MIDI header"),
        ]
        for name, data, expect in cases:
            with self.subTest(name=name, expect=expect):
                got = self.run_check(name, data)
                if expect is None:
                    self.assertIsNone(got)
                else:
                    self.assertIsNotNone(got)
                    self.assertIn(expect, got)


class SpoiledCopies(unittest.TestCase):
    """Spoil copies of the real files; the checker must name each fault."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        for folder in ("Geluid", "Geluid2"):
            os.makedirs(os.path.join(self.dir, folder))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def put(self, folder, name, source=None, data=None):
        dst = os.path.join(self.dir, folder, name)
        if source:
            shutil.copyfile(os.path.join(CONTENT, source), dst)
        else:
            with open(dst, "wb") as f:
                f.write(data)

    def test_good_files_pass(self):
        self.put("Geluid", "bas.mp3", "Geluid/bas.mp3")
        self.put("Geluid", "metronoom240.mid", "Geluid/metronoom240.mid")
        self.assertEqual(quiet(check.check, self.dir, ["bas.mp3", "metronoom240.mid"]), [])

    def test_faults(self):
        with open(os.path.join(CONTENT, "Geluid", "bas.mp3"), "rb") as f:
            bas = f.read()
        self.put("Geluid", "Cancan.mid", "Geluid/cancan.mid")       # wrong case
        self.put("Geluid", "sopraan.mp3", "Geluid/bas.mp3")         # a bass sings
        self.put("Geluid", "tenor.mp3", data=bas[:len(bas) // 8])   # cut short
        self.put("Geluid2", "vibrafoon.mp3", data=os.urandom(4000))
        self.put("Geluid2", "carillon.mp3", data=b"")
        self.put("Geluid", "metronoom92.mid", "Geluid/metronoom40.mid")
        failures = "\n".join(quiet(check.check, self.dir, [
            "cancan.mid", "sopraan.mp3", "tenor.mp3", "vibrafoon.mp3",
            "carillon.mp3", "metronoom92.mid", "bariton.mp3"]))
        for expect in ("Geluid/cancan.mid: missing",
                       "outside C4-C6",
                       "Geluid/tenor.mp3: lasts",
                       "Geluid2/vibrafoon.mp3:",
                       "Geluid2/carillon.mp3:",
                       "Geluid/metronoom92.mid: beat interval",
                       "Geluid/bariton.mp3: missing"):
            self.assertIn(expect, failures)

    def test_loud_peak_and_loudness_spread(self):
        # decode the alto 6 dB louder: its peak stays legal, but it stands
        # out from the other voices; the bass 20 times louder clips
        voices = ["sopraan.mp3", "mezzosopraan.mp3", "alt.mp3", "tenor.mp3",
                  "bariton.mp3", "bas.mp3"]
        for name in voices:
            self.put("Geluid", name, "Geluid/" + name)
        gains = {"alt.mp3": 2.0, "bas.mp3": 20.0}
        decode = audio.decode_mp3

        def spoiled(path):
            a = decode(path) * gains.get(os.path.basename(path), 1.0)
            return np.clip(a, -1, 32767 / 32768)
        check.audio.decode_mp3 = spoiled
        try:
            failures = "\n".join(quiet(check.check, self.dir, voices))
        finally:
            check.audio.decode_mp3 = decode
        self.assertIn("Geluid/bas.mp3: peak", failures)
        self.assertIn("alt.mp3: loudness", failures)
        for name in ("sopraan", "mezzosopraan", "tenor", "bariton"):
            self.assertNotIn(name, failures)


if __name__ == "__main__":
    unittest.main()
