"""Metronome clicks and tuning-fork tones (MIDI)."""

from smf import Song, pitch

METRONOMES = {40: 8, 92: 12, 192: 16, 240: 16}   # beats per minute: beats
WOODBLOCK = 115                    # General MIDI program: a wood block, tuned
# The first beat of a bar clicks higher. Low on the block: a higher click is
# sharper, and three of them peak too high for their loudness.
ACCENT, BEAT = "C3", "G2"
# One note at full channel volume and velocity is the loudest a MIDI file can
# ask of the synthesizer; a click of 50 ms needs three, sounding together, to
# be as loud as the music around it.
CLICK_LAYERS = 3

FORK_PROGRAM = 79   # Ocarina: the purest of the General MIDI tones
RING_PROGRAM = 9    # Glockenspiel: the metal's ring at the strike
FORKS = {"a": "A4", "b": "B4", "c": "C4", "d": "D4", "e": "E4", "f": "F4", "g": "G4"}
FORK_SECONDS = 5.0
# A fork's first overtone lies about 6.3 times its tone, 32 semitones up: it
# rings at the strike, some 15 dB under the tone, and dies away within half
# a second.
RING_ABOVE, RING_SECONDS = 32, 0.35


def metronome(bpm, beats):
    s = Song(f"Metronoom {bpm}", bpm, (4, 4))
    for layer in range(CLICK_LAYERS):
        p = s.part("Metronoom", layer, WOODBLOCK, volume=127, reverb=10)
        for i in range(beats):
            first = i % 4 == 0
            p.note(i, 0.25, ACCENT if first else BEAT, 127 if first else 100, gate=1)
    s.end = beats  # the file lasts the last beat out
    return s


def fork(letter):
    """One long tone: a soft strike with a short metallic ring, then
    expression falls away slowly."""
    s = Song(f"Stemvork {letter.upper()}", 60, (4, 4))
    p = s.part("Stemvork", 0, FORK_PROGRAM, volume=120, reverb=20)
    ring = s.part("Aanslag", 1, RING_PROGRAM, volume=127, reverb=20)
    length = FORK_SECONDS  # beats at 60 bpm = seconds
    tone = pitch(FORKS[letter])
    p.note(0, length, tone, 127, gate=1)
    ring.note(0, RING_SECONDS, tone + RING_ABOVE, 127, gate=1)
    # exponential decay of the expression controller, about 30 dB in 5 s
    steps = 100
    for i in range(1, steps + 1):
        t = length * i / steps
        level = 127 * 10 ** (-(t / length) * 30 / 40)  # CC11 is ~40 log10
        if t > length - 0.3:
            level *= (length - t) / 0.3
        p.cc(t * 0.999, 11, level)
    s.end = length
    return s
