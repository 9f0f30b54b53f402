"""Every piece of the lesson that is made from MIDI: what our bank must serve."""

import background
import effects
import instruments


def every_song():
    songs = [effects.metronome(bpm, beats) for bpm, beats in effects.METRONOMES.items()]
    songs += [effects.fork(letter) for letter in effects.FORKS]
    songs += [background.radetsky(), background.wals2(), background.cancan(),
              background.operetta()]
    songs += [build() for build, _, _ in instruments.INSTRUMENTS.values()]
    return songs
