"""The sound checker finds the faults it is there for.

Run from this folder: python3 -m unittest -q test_check
"""

import contextlib
import io
import math
import os
import re
import shutil
import tempfile
import unittest
from importlib.machinery import SourceFileLoader

import numpy as np

import audio
import effects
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

    def test_balance_mono_loss_and_loudest_100_ms(self):
        t = np.arange(3 * audio.RATE) / audio.RATE
        tone = 0.3 * np.sin(2 * np.pi * 997 * t)
        noise = np.random.default_rng(1).normal(0, 0.1, (len(t), 2))
        click = np.zeros(3 * audio.RATE)
        click[audio.RATE:audio.RATE + 2205] = 0.5 * np.sin(2 * np.pi * 997 * t[:2205])
        # (signal, balance R-L dB, mono loss dB)
        cases = [
            (np.stack([tone, tone], 1), 0.0, 0.0),
            (np.stack([tone, tone * 0.5], 1), -6.02, 0.51),   # right 6 dB softer
            (np.stack([tone, -tone], 1), 0.0, math.inf),      # out of phase
            (noise, 0.0, 3.01),                               # unrelated channels
        ]
        for a, balance, loss in cases:
            with self.subTest(balance=balance, loss=loss):
                m = audio.levels(a)
                self.assertAlmostEqual(m["balance"], balance, delta=0.1)
                if math.isinf(loss):
                    self.assertGreater(m["mono_loss"], 40)
                else:
                    self.assertAlmostEqual(m["mono_loss"], loss, delta=0.1)
        # a 50 ms click: its loudest 100 ms hold all of it, 400 ms blocks a quarter
        m = audio.levels(np.stack([click, click], 1))
        self.assertAlmostEqual(m["peak_loudness"] - m["momentary"], 6.02, delta=0.2)


def clicks(bpm, n=8, program=0, channel=9, key=76, length=.25, accent=True):
    s = Song("t", bpm)
    p = s.part("p", channel, program)
    for i in range(n):
        p.note(i, length, key, 120 if accent and i % 4 == 0 else 90)
    s.end = n
    return s.bytes()


def fork(key=69, held=5, ring=(101, .35)):
    s = Song("t", 60)
    p = s.part("p", 0, 79)
    p.note(0, held, key, 127, gate=1)
    if ring:
        r = s.part("r", 1, 9)
        r.note(0, ring[1], ring[0], 127, gate=1)
    s.end = 5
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
            ("metronoom92.mid", effects.metronome(92, 12).bytes(), None),   # two layers
            ("stemvorka.mid", fork(), None),
            ("stemvorka.mid", fork(key=70), "the held note is 70"),
            ("stemvorka.mid", fork(held=1), "held"),
            ("stemvorka.mid", fork(ring=None), "no metallic ring"),
            ("stemvorka.mid", fork(ring=(60, .35)), "besides the tone"),   # under it
            ("stemvorka.mid", fork(ring=(101, 2)), "besides the tone"),    # too long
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
        self.put("Geluid", "tenor.mp3", "Geluid/tenor.mp3")
        self.put("Geluid", "metronoom240.mid", "Geluid/metronoom240.mid")
        self.assertEqual(quiet(check.check, self.dir, ["tenor.mp3", "metronoom240.mid"]), [])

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
                       "sopraan.mp3: ",
                       "Geluid/tenor.mp3: lasts",
                       "Geluid2/vibrafoon.mp3:",
                       "Geluid2/carillon.mp3:",
                       "Geluid/metronoom92.mid: beat interval",
                       "Geluid/bariton.mp3: missing"):
            self.assertIn(expect, failures)

    def test_levels_as_heard(self):
        # MP3 files spoiled as they are decoded: name: (left, right, expected)
        spoil = {
            "alt.mp3": (1.5, 1.5, r"alt\.mp3: loudness -14\.\d LUFS, wanted -18 ± 1$"),
            "bas.mp3": (20.0, 20.0, r"bas\.mp3: .*loudness .*; peak 0\.00 dBFS"),
            "carillon.mp3": (1.0, -1.0, r"carillon\.mp3: loses \d+\.\d dB on one speaker"),
            "draaiorgel.mp3": (0.85, 1.15, r"draaiorgel\.mp3: 2\.\d dB louder on the right$"),
            "orchestrion.mp3": (1.0, 1.0, None),
        }
        for name in spoil:
            folder = "Geluid" if name in check.VOICES else "Geluid2"
            self.put(folder, name, folder + "/" + name)
        decode = audio.decode_mp3

        def spoiled(path):
            left, right, _ = spoil[os.path.basename(path)]
            return np.clip(decode(path) * [left, right], -1, 32767 / 32768)
        check.audio.decode_mp3 = spoiled
        try:
            failures = "\n".join(quiet(check.check, self.dir, list(spoil)))
        finally:
            check.audio.decode_mp3 = decode
        for name, (_, _, expect) in spoil.items():
            with self.subTest(name=name):
                if expect:
                    self.assertRegex(failures, re.compile(expect, re.M))
                else:
                    self.assertNotIn(name, failures)

    def test_midi_levels_as_played(self):
        # copies of the real MIDI files with their controllers spoiled
        def controller(source, number, value):
            with open(os.path.join(CONTENT, "Geluid", source), "rb") as f:
                data = f.read()
            return re.sub(bytes([0x5B, 0xB0, 0x2D, 0xBF, 0x5D, number]) + b"[\x00-\x7f]",
                          lambda m: m.group(0)[:2] + bytes([value]), data)
        self.put("Geluid", "metronoom92.mid", data=controller("metronoom92.mid", 10, 127))
        self.put("Geluid", "stemvorka.mid", data=controller("stemvorka.mid", 7, 60))
        self.put("Geluid", "wals2.mid", data=controller("wals2.mid", 10, 20))
        self.put("Geluid", "stemvorkb.mid", "Geluid/stemvorkb.mid")
        failures = "\n".join(quiet(check.check, self.dir, [
            "metronoom92.mid", "stemvorka.mid", "wals2.mid", "stemvorkb.mid"]))
        self.assertRegex(failures, r"metronoom92\.mid: .*louder on the right")
        self.assertIn("stemvorka.mid: loudest 100 ms", failures)
        self.assertRegex(failures, r"wals2\.mid: .*louder on the left")
        self.assertNotIn("stemvorkb", failures)

    def test_bass_guitar_reaches_under_e2(self):
        # the baritone sings no lower than D#3: as a bass guitar it fails
        self.put("Geluid2", "basgitaar.mp3", "Geluid/bariton.mp3")
        failures = "\n".join(quiet(check.check, self.dir, ["basgitaar.mp3"]))
        self.assertIn("basgitaar.mp3: lowest note", failures)
        self.assertIn("never under E2", failures)


def resample(a, tau):
    """a read at the (fractional) sample times tau, per channel."""
    n = np.arange(len(a))
    return np.stack([np.interp(tau, n, a[:, c]) for c in range(a.shape[1])], 1)


def tone(f0, seconds=2.0, rate_hz=0.0, cents=0.0, harmonics=12):
    """A sung-like tone: harmonics falling 6 dB an octave, with a vibrato."""
    t = np.arange(int(seconds * audio.RATE)) / audio.RATE
    inst = f0 * 2 ** (cents / 1200 * np.sin(2 * np.pi * rate_hz * t))
    ph = 2 * np.pi * np.cumsum(inst) / audio.RATE
    return 0.3 * sum(np.sin(k * ph) / k for k in range(1, harmonics + 1))


class Singing(unittest.TestCase):
    """The measures of singing, on tones whose answer is known."""

    def test_vibrato_and_held_notes(self):
        # (vibrato rate Hz, ± cents): measured within 0.3 Hz and 15 %
        for rate, cents in ((5.5, 60), (6.5, 85), (5.0, 40)):
            with self.subTest(rate=rate, cents=cents):
                m = audio.semitones(audio.pitch_track(tone(220, 2, rate, cents)))
                runs = audio.held_notes(m)
                self.assertEqual(len(runs), 1)          # one note, not cut by its vibrato
                got_rate, got_cents = audio.vibrato(m, runs[0])
                self.assertAlmostEqual(got_rate, rate, delta=0.3)
                self.assertAlmostEqual(got_cents, cents, delta=0.15 * cents)
        # a scale of 0.15 s notes holds nothing; of 0.5 s notes, all
        for length, held in ((0.15, 0.0), (0.5, 0.8)):
            steps = np.concatenate([tone(220 * 2 ** (k / 12), length) for k in range(8)])
            m = audio.semitones(audio.pitch_track(steps))
            share = sum(b - a for a, b in audio.held_notes(m)) / np.count_nonzero(~np.isnan(m))
            self.assertGreaterEqual(share, held) if held else self.assertEqual(share, 0)

    def test_medians_order_and_gaps(self):
        good = [76, 69, 66.5, 63, 56.5, 52]
        cases = [
            (good, []),
            ([76, 69, 68, 63, 56.5, 52], ["mezzosopraan.mp3 (median A4) only 1.0"]),
            ([68, 69, 66.5, 63, 56.5, 52], ["sopraan.mp3 (median G#4) only -1.0",
                                            "soprano only 16.0"]),
            ([70, 67.5, 65, 62.5, 60, 52], ["soprano only 18.0"]),
        ]
        for medians, expect in cases:
            with self.subTest(medians=medians):
                got = check.check_voice_order(dict(zip(check.VOICES, medians)))
                self.assertEqual(len(got), len(expect))
                for e, g in zip(expect, got):
                    self.assertIn(e, g)


class SpoiledVoices(unittest.TestCase):
    """A good sung excerpt spoiled one way at a time: each fault is named."""

    @classmethod
    def setUpClass(cls):
        cls.tenor = audio.decode_mp3(os.path.join(CONTENT, "Geluid", "tenor.mp3"))
        cls.alt = audio.decode_mp3(os.path.join(CONTENT, "Geluid", "alt.mp3"))

    def fault(self, a, name="tenor.mp3"):
        try:
            check.check_voice(a, name, {})
        except check.Bad as e:
            return str(e)
        return None

    def test_each_fault_is_found(self):
        a = self.tenor
        n = len(a)
        t = np.arange(n) / audio.RATE
        f = np.fft.rfftfreq(n, 1 / audio.RATE)

        def eq(gain):
            return np.fft.irfft(np.fft.rfft(a, axis=0) * gain(f)[:, None], n, axis=0)

        # a period doubling: the pitch an octave down, a third as loud
        f0 = np.nan_to_num(audio.pitch_track(a, threshold=check.VOICE_TRACKING))
        half = np.interp(t, np.arange(len(f0)) * audio.HOP, f0) / 2
        ph = 2 * np.pi * np.cumsum(half) / audio.RATE
        level = np.sqrt(np.convolve(a[:, 0] ** 2, np.ones(441) / 441, mode="same"))
        sub = level * sum(np.sin(k * ph) for k in (1, 3, 5)) * 0.6 * (half > 0)
        # a second, quicker vibrato laid over the whole: ±90 cents at 9 Hz
        wobble = np.cumsum(2 ** (90 / 1200 * np.sin(2 * np.pi * 9 * t)))
        # cut into 0.12 s pieces: no note is held
        chopped = a * (np.floor(t / 0.12) % 2 == 0)[:, None]
        cases = [
            ("as sung", a, "tenor.mp3", None),
            ("another voice's line", self.alt, "tenor.mp3", "notes off the score"),
            ("sung a tone high", resample(a, np.arange(n) * 2 ** (2 / 12))[:n // 2],
             "tenor.mp3", "notes off the score"),
            ("a band at 6.5-8 kHz", eq(lambda f: np.where((f > 6500) & (f < 8000), 6, 1)),
             "tenor.mp3", "kHz lies"),
            ("nothing above 10 kHz", eq(lambda f: (f < 10000).astype(float)),
             "tenor.mp3", "nothing above"),
            ("a subharmonic", a + sub[:, None], "tenor.mp3", "halfway between the harmonics"),
            ("too wide a vibrato", resample(a, wobble[wobble < n - 1]), "tenor.mp3", "vibrato"),
            ("no held notes", chopped, "tenor.mp3", "held notes"),
        ]
        for what, spoiled, name, expect in cases:
            with self.subTest(what):
                got = self.fault(spoiled, name)
                if expect is None:
                    self.assertIsNone(got)
                else:
                    self.assertIsNotNone(got)
                    self.assertIn(expect, got)

    def test_reaches_and_ranges(self):
        # the tenor's line read as the soprano's table: not its notes, nor A5
        got = self.fault(self.tenor, "sopraan.mp3")
        self.assertIn("notes off the score", got)
        self.assertIn("reaches", got)


class Pulsing(unittest.TestCase):
    def test_only_the_vibraphone_pulses(self):
        # a vibraphone-like tone with its motor's 5.5 Hz tremolo over the
        # bass guitar, whose bands stay steady at that rate; the tremolo laid
        # on the whole mix makes the bands of the double bass and the cymbal
        # pulse too
        bas = audio.decode_mp3(os.path.join(CONTENT, "Geluid2", "basgitaar.mp3"))
        t = np.arange(len(bas)) / audio.RATE
        motor = 1 + 0.8 * np.sin(2 * np.pi * 5.5 * t)
        vib = (0.1 * np.sin(2 * np.pi * 880 * t) * motor)[:, None]
        cases = (("in its own band", bas + vib, None),
                 ("on the whole mix", (bas + vib) * motor[:, None], "40-160 Hz pulses"))
        for what, a, expect in cases:
            with self.subTest(what):
                info = {}
                try:
                    check.check_pulsing(a, "vibrafoon.mp3", info)
                    got = None
                except check.Bad as e:
                    got = str(e)
                if expect is None:
                    self.assertIsNone(got, info)
                else:
                    self.assertIsNotNone(got, info)
                    self.assertIn(expect, got)


if __name__ == "__main__":
    unittest.main()
