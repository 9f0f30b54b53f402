"""Metronome clicks and tuning-fork tones (MIDI)."""

from smf import Song, DRUMS

METRONOMES = {40: 8, 92: 12, 192: 16, 240: 16}   # beats per minute: beats
HI_WOOD_BLOCK, LOW_WOOD_BLOCK = 76, 77           # General MIDI percussion keys

FORK_PROGRAM = 79   # Ocarina: the purest of the General MIDI tones
FORKS = {"a": "A4", "b": "B4", "c": "C4", "d": "D4", "e": "E4", "f": "F4", "g": "G4"}
FORK_SECONDS = 5.0


def metronome(bpm, beats):
    s = Song(f"Metronoom {bpm}", bpm, (4, 4))
    p = s.part("Metronoom", DRUMS, None, volume=110, reverb=10)
    for i in range(beats):
        first = i % 4 == 0
        p.note(i, 0.25, HI_WOOD_BLOCK if first else LOW_WOOD_BLOCK,
               127 if first else 100, gate=1)
    s.end = beats  # the file lasts the last beat out
    return s


def fork(letter):
    """One long tone: a soft strike, then expression falls away slowly."""
    s = Song(f"Stemvork {letter.upper()}", 60, (4, 4))
    p = s.part("Stemvork", 0, FORK_PROGRAM, volume=120, reverb=20)
    length = FORK_SECONDS  # beats at 60 bpm = seconds
    p.note(0, length, FORKS[letter], 127, gate=1)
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
