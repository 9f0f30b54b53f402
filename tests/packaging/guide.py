#!/usr/bin/env python3
"""The teacher's guide: its pictures are this build's, and what it says the child hears is what
the program plays.

  guide.py current GUIDE STAGE   every picture the HTML in GUIDE shows exists, is a screenshot
                                 stamped with the build in STAGE, and none lies unused
  guide.py facts SOURCE          the guide's tables of metronome tempi, tuning-fork tones and
                                 voice types, and its list of aims, against the content and
                                 the program's sources in SOURCE
"""
import html.parser
import importlib.machinery
import importlib.util
import os
import re
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FAILED = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILED.append(what)


def shots_tool():
    path = os.path.join(HERE, "..", "..", "tools", "screens", "guide")
    loader = importlib.machinery.SourceFileLoader("guide_shots", path)
    found = importlib.util.spec_from_loader("guide_shots", loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


def png(path):
    """(width, height, {text key: value}) of a PNG file, or None when it is none."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    at, size, texts = 8, None, {}
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            size = struct.unpack(">II", body[:8])
        elif kind == b"tEXt":
            key, _, value = body.partition(b"\0")
            texts[key.decode("latin-1")] = value.decode("latin-1")
        elif kind == b"zTXt":
            key, _, rest = body.partition(b"\0")
            texts[key.decode("latin-1")] = zlib.decompress(rest[1:]).decode("latin-1")
        at += 12 + length
    return size[0], size[1], texts


class Images(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.sources = []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.sources.append(dict(attrs).get("src", ""))


def current(guide, stage):
    parser = Images()
    with open(os.path.join(guide, "index.html"), encoding="utf-8") as f:
        parser.feed(f.read())
    stamp = shots_tool().stamp(stage)
    check(len(parser.sources) >= 20, "the guide shows its screenshots (%d)" % len(parser.sources))
    for source in parser.sources:
        path = os.path.join(guide, source)
        info = png(path) if os.path.isfile(path) else None
        check(info is not None, "%s is a PNG beside the guide" % source)
        if info:
            width, height, texts = info
            check((width, height) == (800, 600), "%s is a whole 800x600 screen (%dx%d)" % (source, width, height))
            check(texts.get("comment") == stamp, "%s was taken from this build (%s)" % (source, texts.get("comment")))
    shown = {os.path.normpath(s) for s in parser.sources}
    for folder, _, files in os.walk(guide):
        for name in files:
            relative = os.path.relpath(os.path.join(folder, name), guide)
            if name.endswith(".png"):
                check(relative in shown, "%s is shown in the guide" % relative)


# --- facts ---------------------------------------------------------------------------------
def midi(path):
    """(tempo in beats per minute, [(tick, channel, note)] of every note-on) of a MIDI file."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"MThd"
    at = 8 + struct.unpack(">I", data[4:8])[0]
    tempo, notes = None, []
    while at < len(data):
        length = struct.unpack(">I", data[at + 4:at + 8])[0]
        track, at = data[at + 8:at + 8 + length], at + 8 + length
        i, tick, status = 0, 0, 0
        while i < len(track):
            delta = 0
            while True:
                byte = track[i]
                i += 1
                delta = (delta << 7) | (byte & 0x7F)
                if byte < 0x80:
                    break
            tick += delta
            if track[i] >= 0x80:
                status = track[i]
                i += 1
            if status == 0xFF:
                kind, size = track[i], track[i + 1]  # our files keep meta events short
                if kind == 0x51 and tempo is None:
                    tempo = 60e6 / int.from_bytes(track[i + 2:i + 2 + size], "big")
                i += 2 + size
            elif status in (0xF0, 0xF7):
                size = track[i]
                i += 1 + size
            else:
                width = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                if status & 0xF0 == 0x90 and track[i + 1] > 0:
                    notes.append((tick, status & 0x0F, track[i]))
                i += width
    return tempo, notes


def rows(text, pattern):
    return [m.groups() for m in re.finditer(pattern, text, re.MULTILINE)]


def facts(source):
    with open(os.path.join(source, "docs", "handleiding", "handleiding.md"), encoding="utf-8") as f:
        guide = f.read()
    sounds = os.path.join(source, "content", "Geluid")

    # The metronome: the number on the screen, the tempo heard and the ticks counted.
    screen = os.path.join(source, "src", "lessons", "frmorkest6e5.cpp")
    with open(screen, encoding="utf-8") as f:
        code = f.read()
    table = rows(guide, r"^\| (\d+) \| (\d+) tikken per minuut[^|]*\| (\d+) \|$")
    check(len(table) == 4, "the guide lists four metronome numbers (%d)" % len(table))
    for shown, bpm, ticks in table:
        # The screen's table row: control, caption, box, sound.
        played = re.search(r'"%s", \{[^}]*\}, "[^"]*metronoom(\d+)\.mid"' % shown, code)
        check(bool(played), "the metronome screen shows %s and plays a metronome file" % shown)
        if not played:
            continue
        tempo, notes = midi(os.path.join(sounds, "metronoom%s.mid" % played.group(1)))
        beats = len({tick for tick, _, _ in notes})
        check(round(tempo) == int(bpm) and beats == int(ticks),
              "\"%s\" plays %s ticks a minute, %s of them (%.1f, %d)" % (shown, bpm, ticks, tempo, beats))

    # The tuning forks: the letter's tone, in vibrations per second.
    table = rows(guide, r"^\| ([A-G]) \| [^|]+ \| (\d+) \|$")
    check(sorted(l for l, _ in table) == list("ABCDEFG"), "the guide lists the seven forks A to G")
    for letter, hertz in table:
        _, notes = midi(os.path.join(sounds, "stemvork%s.mid" % letter.lower()))
        note = [n for _, channel, n in notes if channel == 0][0]  # channel 1: the strike's ring
        frequency = 440 * 2 ** ((note - 69) / 12)
        check(round(frequency) == int(hertz), "fork %s sounds %s Hz (%.1f)" % (letter, hertz, frequency))

    # The voices: the six names, where they stand, and the work shown under the photo.
    with open(os.path.join(source, "src", "lessons", "frmorkest6f5b.cpp"), encoding="utf-8") as f:
        code = f.read()
    names = re.findall(r'"(de (?:sopraan|mezzo-sopraan|alt|tenor|bariton|bas))"', code)
    works = re.findall(r'"(\'[^"]+\' van [^"]+)"', code)
    program = list(zip(names, works))
    table = rows(guide, r"^\| (de [a-z-]+) \| [^|]+ \| ([^|]+) \|$")
    check(len(program) == 6, "the program has six voices (%d)" % len(program))
    check(table == program, "the guide's voices and works are the program's, in its order\n  %r\n  %r" % (table, program))

    # The aims, quoted from the aims screen.
    with open(os.path.join(source, "resources", "texts", "frminfo2.Text1.txt"), encoding="utf-8") as f:
        aims_text = f.read().replace("\r\n", "\n")
    aims = [line for line in aims_text.splitlines() if line.startswith("- ")]
    check(len(aims) >= 3, "the aims screen lists its aims (%d)" % len(aims))
    for aim in aims:
        check(aim in guide.splitlines(), "the guide quotes the aim %r" % aim)


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    {"current": current, "facts": facts}[command](*args)
    if FAILED:
        sys.exit(1)
    print("1 passed, 0 failed")
