"""Chords, accompaniment patterns and drum grooves for our arrangements."""

from smf import NOTE_INDEX

QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
             "maj7": (0, 4, 7, 11), "dim": (0, 3, 6, 9), "6": (0, 4, 7, 9),
             "m6": (0, 3, 7, 9), "sus": (0, 5, 7), "5": (0, 7)}

# General MIDI percussion keys
KICK, SNARE, SIDESTICK, CLAP, HAT, PEDALHAT, OPENHAT = 36, 38, 37, 39, 42, 44, 46
CRASH, RIDE, TAMB, COWBELL, TRIANGLE, HITOM, LOTOM, WOODBLOCK = 49, 51, 54, 56, 81, 48, 45, 76
BASSDRUM2 = 35
SHORT_GUIRO = 73


def root_and_quality(sym):
    r = NOTE_INDEX[sym[0]]
    q = sym[1:]
    if q[:1] in ("#", "b"):
        r += 1 if q[0] == "#" else -1
        q = q[1:]
    return r % 12, QUALITIES[q]


def chord(sym, low=55):
    """Close-position chord tones at or above midi note low."""
    r, q = root_and_quality(sym)
    out = []
    for iv in q:
        pc = (r + iv) % 12
        n = low + (pc - low) % 12
        out.append(n)
    return sorted(out)


def bass_note(sym, low=36, fifth=False):
    r, q = root_and_quality(sym)
    pc = (r + (7 if fifth else 0)) % 12
    return low + (pc - low) % 12


def bars(chords):
    """'D D A7 D|A7' -> per bar a list of chords (one or two halves)."""
    return [b.split("|") for b in chords.split()]


def chord_at(bar_chords, beat_in_bar, beats_per_bar):
    half = len(bar_chords) > 1 and beat_in_bar >= beats_per_bar / 2
    return bar_chords[1 if half else 0]


def march(bass, comp, start, chords, vel=80, low_bass=36, low_comp=55):
    """2/4: bass on 1 and 2 (root, fifth), chords on the off-beats."""
    t = start
    for bc in bars(chords):
        for beat in range(2):
            c = chord_at(bc, beat, 2)
            bass.note(t + beat, 0.9, bass_note(c, low_bass, fifth=beat == 1), vel + 5)
            for n in chord(c, low_comp):
                comp.note(t + beat + 0.5, 0.4, n, vel - 15, gate=0.7)
        t += 2
    return t


def waltz(bass, comp, start, chords, vel=75, low_bass=36, low_comp=55):
    """3/4: bass on 1 (root, then fifth in the next bar), chords on 2 and 3."""
    t = start
    for i, bc in enumerate(bars(chords)):
        c = bc[0]
        bass.note(t, 1.8, bass_note(c, low_bass, fifth=i % 2 == 1 and len(bc) == 1), vel + 5)
        for beat in (1, 2):
            c = bc[-1] if beat == 2 else bc[0]
            for n in chord(c, low_comp):
                comp.note(t + beat, 0.8, n, vel - 12 - 4 * (beat == 2), gate=0.8)
        t += 3
    return t


def drums(part, start, nbars, beats, pattern, vel=90):
    """pattern: {key: [(beat offset, velocity factor), ...]} repeated per bar."""
    t = start
    for _ in range(nbars):
        for key, hits in pattern.items():
            for off, f in hits:
                part.note(t + off, 0.1, key, vel * f, gate=1)
        t += beats
    return t
