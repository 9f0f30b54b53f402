"""Standard MIDI file writing and a small note notation for our pieces.

Times are in beats (quarter notes); a Song turns them into ticks and writes
a type 1 file with a conductor track and one track per part.
"""

import struct

PPQ = 480
DRUMS = 9  # channel 10

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46; an int is returned unchanged."""
    if isinstance(name, int):
        return name
    n = NOTE_INDEX[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def parse(text, default_octave=4):
    """Parse 'C5:1 D5:.5 r:1 C4+E4+G4:2' into [(pitches, beats), ...].

    A pitch without octave takes the octave of the previous pitch."""
    out = []
    octave = default_octave
    for tok in text.split():
        name, _, dur = tok.partition(":")
        beats = float(eval_fraction(dur)) if dur else 1.0
        if name in ("r", "-"):
            out.append(([], beats))
            continue
        ps = []
        for part in name.split("+"):
            if part[-1].isdigit():
                octave = int(part[-1]) if part[-2] != "-" else -int(part[-1])
                ps.append(pitch(part))
            else:
                ps.append(pitch(part + str(octave)))
        out.append((ps, beats))
    return out


def eval_fraction(s):
    if "/" in s:
        a, b = s.split("/")
        return float(a) / float(b)
    return float(s)


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Part:
    """One track on one channel: program, controllers and notes."""

    def __init__(self, song, name, channel, program=None, volume=100, pan=64,
                 reverb=40, chorus=0):
        self.song, self.name, self.channel = song, name, channel
        self.events = []  # (tick, order, bytes)
        c = channel
        if program is None and channel == DRUMS:
            program = 0  # the standard drum kit
        if program is not None:
            self.raw(0, bytes([0xB0 | c, 0, 0]))          # bank 0
            self.raw(0, bytes([0xC0 | c, program]))
        self.raw(0, bytes([0xB0 | c, 7, volume]))
        self.raw(0, bytes([0xB0 | c, 10, pan]))
        self.raw(0, bytes([0xB0 | c, 91, reverb]))
        self.raw(0, bytes([0xB0 | c, 93, chorus]))
        self.raw(0, bytes([0xB0 | c, 11, 127]))

    def tick(self, beats):
        return int(round(beats * PPQ))

    def raw(self, tick, data, order=1):
        self.events.append((tick, order, data))

    def cc(self, beats, number, value):
        self.raw(self.tick(beats), bytes([0xB0 | self.channel, number,
                                          max(0, min(127, int(value)))]))

    def bend(self, beats, value):
        """value -1..1 of the bend range (2 semitones by default)."""
        v = max(0, min(16383, int(8192 + value * 8191)))
        self.raw(self.tick(beats), bytes([0xE0 | self.channel, v & 0x7F, v >> 7]))

    def note(self, beats, length, p, vel=90, gate=0.92):
        p = pitch(p)
        on = self.tick(beats)
        off = max(on + 1, self.tick(beats + length * gate) if gate < 1 else
                  self.tick(beats + length) - 1)
        vel = max(1, min(127, int(vel)))
        # note-offs sort before note-ons at the same tick
        self.raw(on, bytes([0x90 | self.channel, p, vel]), 2)
        self.raw(off, bytes([0x80 | self.channel, p, 0]), 0)

    def play(self, start, text, vel=90, gate=0.92, octave=4, transpose=0,
             accents=None):
        """Play notation text from beat start; returns the end beat."""
        t = start
        for i, (ps, beats) in enumerate(parse(text, octave)):
            v = vel
            if accents:
                v = accents(t, vel)
            for p in ps:
                self.note(t, beats, p + transpose, v, gate)
            t += beats
        return t


class Song:
    def __init__(self, name, bpm, meter=(4, 4)):
        self.name = name
        self.parts = []
        self.tempos = [(0, bpm)]
        self.meter = meter
        self.end = 0.0

    def part(self, *args, **kw):
        p = Part(self, *args, **kw)
        self.parts.append(p)
        return p

    def tempo(self, beats, bpm):
        self.tempos.append((beats, bpm))

    def bytes(self):
        tracks = []
        end_tick = int(round(self.end * PPQ))
        conductor = []
        name = self.name.encode("ascii")
        conductor.append((0, 0, b"\xff\x03" + vlq(len(name)) + name))
        num, den = self.meter
        conductor.append((0, 0, bytes([0xFF, 0x58, 4, num, den.bit_length() - 1, 24, 8])))
        for beats, bpm in self.tempos:
            us = int(round(60_000_000 / bpm))
            conductor.append((int(round(beats * PPQ)), 1,
                              b"\xff\x51\x03" + us.to_bytes(3, "big")))
        tracks.append(self.track(conductor, end_tick))
        for p in self.parts:
            nm = p.name.encode("ascii")
            evs = [(0, -1, b"\xff\x03" + vlq(len(nm)) + nm)] + p.events
            tracks.append(self.track(evs, end_tick))
        head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
        return head + b"".join(tracks)

    @staticmethod
    def track(events, end_tick):
        evs = sorted(events, key=lambda e: (e[0], e[1]))
        body = bytearray()
        last = 0
        for tick, _, data in evs:
            body += vlq(tick - last) + data
            last = tick
        body += vlq(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)

    def write(self, path):
        with open(path, "wb") as f:
            f.write(self.bytes())
