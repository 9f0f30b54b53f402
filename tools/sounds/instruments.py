"""The ten instrument sounds: two MIDI files and eight pieces rendered to MP3."""

import math

import arrange as ar
from smf import Song, DRUMS


def carillon():
    """Tower bells: 'Vader Jacob' as a round in two voices over a low bell,
    then the hour strikes."""
    tune = """
    F5 G5 A5 F5   F5 G5 A5 F5   A5 Bb5 C6:2   A5 Bb5 C6:2
    C6:.5 D6:.5 C6:.5 Bb5:.5 A5 F5   C6:.5 D6:.5 C6:.5 Bb5:.5 A5 F5
    F5 C5 F5:2   F5 C5 F5:2
    """
    s = Song("Beiaard", 132, (4, 4))
    hi = s.part("Klokken", 0, 14, volume=110, pan=50, reverb=90)
    lo = s.part("Klokken laag", 1, 14, volume=110, pan=78, reverb=90)
    bourdon = s.part("Bourdon", 2, 14, volume=115, pan=64, reverb=100)
    hi.play(0, tune, vel=100, gate=1)
    lo.play(8, tune, vel=92, gate=1, transpose=-12)
    for b in range(0, 40, 4):
        bourdon.note(b, 4, "F3" if (b // 4) % 2 == 0 else "C3", 80, gate=1)
    for i in range(2):
        bourdon.note(42 + 2.5 * i, 3, "F2", 120, gate=1)
    s.end = 48
    return s


def pianola():
    """A rag for the player piano: stride bass, a syncopated tune, and runs,
    trills and chords for more than two hands."""
    s = Song("Pianola", 138, (4, 4))
    lh = s.part("Links", 0, 0, volume=110, pan=52, reverb=35)
    rh = s.part("Rechts", 1, 0, volume=110, pan=76, reverb=35)
    extra = s.part("Derde hand", 2, 0, volume=100, pan=64, reverb=35)
    prog = ["C", "A7", "Dm", "G7", "C", "C7", "F", "Fm", "C", "A7", "D7", "G7"]
    t = 0
    for i, c in enumerate(prog):
        tones = ar.chord(c, 60)
        # stride: low bass on 1 and 3, chord on 2 and 4
        lh.note(t, .9, ar.bass_note(c, 31), 92)
        lh.note(t + 2, .9, ar.bass_note(c, 31, fifth=True), 88)
        for n in ar.chord(c, 52):
            lh.note(t + 1, .5, n, 72, gate=.8)
            lh.note(t + 3, .5, n, 72, gate=.8)
        # syncopated tune in octaves
        top = tones[-1] + 12
        mid = tones[1] + 12
        for off, n, d in ((0, mid, .5), (.5, top, .75), (1.25, mid, .25),
                          (1.5, top, 1), (2.5, tones[0] + 12, .5), (3, mid, 1)):
            rh.note(t + off, d, n, 95)
            rh.note(t + off, d, n + 12, 80)
        if i % 2 == 1:
            # a run over five octaves in one beat and a half: 24 notes
            ladder = sorted({n + 12 * k for n in ar.chord(c, 36) for k in range(5)})
            ladder = [n for n in ladder if 40 <= n <= 100][:24]
            for j, n in enumerate(ladder):
                extra.note(t + 2 + j * (1.5 / len(ladder)), .12, n, 70 + j, gate=.9)
        else:
            # a trill of a third high up, sixteen strokes a beat
            a, b = tones[1] + 24, tones[2] + 24
            for j in range(16 * 2):
                extra.note(t + 2 + j / 16, 1 / 16, a if j % 2 == 0 else b, 62, gate=.9)
        t += 4
    # the end: a glissando of every white key and a chord of twelve notes
    whites = [n for n in range(36, 104) if n % 12 in (0, 2, 4, 5, 7, 9, 11)]
    for j, n in enumerate(whites):
        extra.note(t + j * (2 / len(whites)), .1, n, 60 + j // 2, gate=1)
    # rolled upwards in a tenth of a second: thirteen notes struck at once peak
    # far above the rag
    for j, n in enumerate([24, 36, 43, 48, 52, 55, 60, 64, 67, 72, 76, 79, 84]):
        rh.note(t + 2 + j / 48, 2 - j / 48, n, 95, gate=1)
    s.end = t + 4
    return s


def draaiorgel():
    """A street organ: 'Altijd is Kortjakje ziek' with drums and oom-pah."""
    tune = """
    C5 C5 G5 G5   A5 A5 G5:2   F5 F5 E5 E5   D5 D5 C5:2
    G5 G5 F5 F5   E5 E5 D5:2   G5 G5 F5 F5   E5 E5 D5:2
    C5 C5 G5 G5   A5 A5 G5:2   F5 F5 E5 E5   D5 D5 C5:2
    """
    counter = """
    E6:.5 G6:.5 E6:.5 G6:.5   F6:.5 A6:.5 E6:1   D6:.5 F6:.5 C6:.5 E6:.5   B5:.5 D6:.5 C6:1
    """
    chords = "C F|C F|C G7|C C|G7 C|G7 C|G7 C|G7 C F|C F|C G7|C"
    s = Song("Draaiorgel", 126, (4, 4))
    lead = s.part("Melodie", 0, 82, volume=100, pan=60, reverb=30)
    reed = s.part("Tongwerk", 1, 20, volume=85, pan=70, reverb=30)
    glock = s.part("Klokjes", 2, 9, volume=85, pan=84, reverb=30)
    bass = s.part("Bas", 3, 19, volume=100, pan=64, reverb=25)
    comp = s.part("Begeleiding", 4, 21, volume=80, pan=44, reverb=25)
    dr = s.part("Slagwerk", DRUMS, None, volume=95, reverb=25)
    lead.cc(0, 1, 50)  # tremulant
    reed.cc(0, 1, 50)
    lead.play(0, tune, vel=100, gate=.8)
    reed.play(0, tune, vel=85, transpose=-12, gate=.8)
    glock.play(32, counter, vel=85)
    t = 0
    for bc in ar.bars(chords):
        for beat in range(4):
            c = ar.chord_at(bc, beat, 4)
            if beat % 2 == 0:
                bass.note(t + beat, .8, ar.bass_note(c, 36, fifth=beat == 2), 95, gate=.8)
            else:
                for n in ar.chord(c, 55):
                    comp.note(t + beat, .5, n, 75, gate=.6)
        t += 4
    ar.drums(dr, 0, 12, 4, {ar.BASSDRUM2: [(0, 1), (2, .9)],
                            ar.SNARE: [(1, .7), (3, .7), (3.5, .4)],
                            ar.WOODBLOCK: [(1.5, .5)]}, vel=90)
    dr.note(0, .1, ar.CRASH, 90, gate=1)
    dr.note(48, .1, ar.CRASH, 90, gate=1)
    for n in (48, 60, 64, 67, 72):
        comp.note(48, 2, n, 90, gate=1)
    bass.note(48, 2, 36, 100, gate=1)
    lead.note(48, 2, 72, 100, gate=1)
    s.end = 51
    return s


def speeldoos():
    """A music box: Brahms' lullaby on a comb of steel teeth, winding down."""
    tune = """
    E5:.5 E5:.5   G5:2 E5:.5 E5:.5   G5:2 E5:.5 G5:.5   C6:1 B5:1.5 A5:.5
    A5:1 G5:1 D5:.5 E5:.5   F5:1 D5:1 D5:.5 E5:.5   F5:2 D5:.5 F5:.5
    B5:.5 A5:.5 G5:1 B5:1   C6:2 C5:.5 C5:.5   C6:2 A5:.5 F5:.5
    G5:2 E5:.5 C5:.5   F5:1 G5:1 A5:1   G5:2 C5:.5 C5:.5
    C6:2 A5:.5 F5:.5   G5:2 E5:.5 C5:.5   F5:1 E5:1 D5:1   C5:3
    """
    chords = "C C F F|G7 G7 G7 G7 C F C F C F C G7 C"
    s = Song("Speeldoos", 126, (3, 4))
    box = s.part("Speeldoos", 0, 10, volume=110, pan=64, reverb=50)
    comb = s.part("Kam", 1, 10, volume=95, pan=50, reverb=50)
    box.play(0, tune, vel=100, octave=5, transpose=12, gate=1)
    t = 1  # after the up-beat
    for bc in ar.bars(chords):
        for j in range(6):
            tones = ar.chord(ar.chord_at(bc, j * .5, 3), 60)
            n = [tones[0], tones[1], tones[2], tones[1], tones[2], tones[0] + 12][j]
            comb.note(t + j * .5, .5, n + 12, 70, gate=1)
        t += 3
    comb.note(t, 3, 84, 80, gate=1)
    # the spring runs down over the last bars
    for i, bpm in enumerate((116, 106, 94, 82, 70, 58)):
        s.tempo(t - 9 + i * 1.5, bpm)
    s.end = t + 3
    return s


def draailier():
    """A hurdy-gurdy: a drone on C and G, a dance tune on the chanterelles,
    and the buzzing bridge: the player's jerks of the crank make the
    'trompette' string's bridge rattle on the beats, a rhythmic rasp
    under the tune (a short scrape on each stroke)."""
    tune = """
    G4:.5 C5:.5 C5:.5 D5:.5   E5:.5 D5:.5 C5:.5 Bb4:.5   C5:.5 D5:.5 E5:.5 F5:.5   G5:1.5 r:.5
    A5:.5 G5:.5 F5:.5 E5:.5   F5:.5 E5:.5 D5:.5 C5:.5   Bb4:.5 C5:.5 D5:.5 Bb4:.5   C5:1.5 r:.5
    E5:.5 F5:.5 G5:.5 E5:.5   F5:.5 G5:.5 A5:.5 F5:.5   G5:.5 F5:.5 E5:.5 D5:.5   C5:.5 D5:.5 E5:1
    A5:.5 G5:.5 F5:.5 E5:.5   D5:.5 E5:.5 F5:.5 D5:.5   Bb4:.5 C5:.5 D5:.5 E5:.5   C5:2
    """
    s = Song("Draailier", 126, (2, 4))
    melody = s.part("Melodie", 0, 110, volume=110, pan=60, reverb=35)
    drone = s.part("Bourdon", 1, 42, volume=95, pan=68, reverb=35)
    drone2 = s.part("Bourdon hoog", 2, 41, volume=80, pan=56, reverb=35)
    trompette = s.part("Trompette", 3, 110, volume=85, pan=64, reverb=30)
    melody.cc(0, 1, 20)
    intro = 4
    melody.play(intro, tune, vel=100, gate=.98)
    second_half = " ".join(tune.strip().splitlines()[2:])
    melody.play(intro + 32, second_half, vel=104, gate=.98)
    end = intro + 48
    drone.note(0, end + 1, "C3", 90, gate=1)
    drone.note(0, end + 1, "G3", 80, gate=1)
    drone2.note(0, end + 1, "C4", 70, gate=1)
    rasp = s.part("Brug", DRUMS, None, volume=80, pan=64, reverb=25)
    for b in range(0, end):
        trompette.note(b, .25, "C4", 80 if b % 2 == 0 else 65, gate=.7)
        trompette.note(b + .5, .15, "C4", 50, gate=.7)
        if b >= intro:
            rasp.note(b, .1, ar.SHORT_GUIRO, 75 if b % 2 == 0 else 60, gate=1)
            rasp.note(b + .5, .1, ar.SHORT_GUIRO, 45, gate=1)
    s.end = end + 1.5
    return s


def orchestrion():
    """An orchestrion: piano, pipes, xylophone, bells, violin pipes, bass
    and drums, all struck by the same pinned roll at the same strength."""
    tune = """
    G4:.5 C5:.5 E5:.5 G5:.5   C6:1 G5:1   A5:.5 G5:.5 F5:.5 E5:.5   D5:1 G4:1
    A4:.5 D5:.5 F5:.5 A5:.5   B5:1 A5:.5 G5:.5   F5:.5 E5:.5 D5:.5 F5:.5   E5:1 C5:1
    G4:.5 C5:.5 E5:.5 G5:.5   C6:1 G5:1   A5:.5 B5:.5 C6:.5 A5:.5   G5:1 E5:1
    F5:.5 E5:.5 D5:.5 C5:.5   D5:.5 G5:.5 F5:.5 D5:.5   C5:1 G4:1   C5:1 r:1
    """
    chords = "C C F G7 Dm G7 G7 C C C F C F|C G7 C|G7 C"
    s = Song("Orkestrion", 144, (2, 4))
    piano = s.part("Piano", 0, 0, volume=100, pan=50, reverb=30)
    pipes = s.part("Pijpen", 1, 73, volume=90, pan=70, reverb=30)
    violin = s.part("Vioolpijpen", 2, 40, volume=80, pan=80, reverb=30)
    xylo = s.part("Xylofoon", 3, 13, volume=95, pan=40, reverb=30)
    glock = s.part("Klokjes", 4, 9, volume=75, pan=88, reverb=30)
    bass = s.part("Baspijpen", 5, 58, volume=105, pan=64, reverb=25)
    comp = s.part("Akkoorden", 6, 0, volume=85, pan=60, reverb=25)
    dr = s.part("Slagwerk", DRUMS, None, volume=100, reverb=25)
    v = 100  # a roll knows one strength only
    for rnd in range(2):
        t = rnd * 32
        piano.play(t, tune, vel=v, gate=.7)
        pipes.play(t, tune, vel=v, gate=.9)
        violin.play(t, tune, vel=v, transpose=-12, gate=.9)
        (xylo if rnd == 0 else glock).play(t, tune, vel=v, transpose=12 if rnd else 0, gate=.5)
        if rnd == 1:
            xylo.play(t, tune, vel=v, gate=.5)
        ar.march(bass, comp, t, chords, vel=v)
        beat = {ar.BASSDRUM2: [(0, 1)], ar.SNARE: [(.5, 1), (1, .8), (1.5, 1)],
                ar.TRIANGLE: [(1, .6)]}
        if rnd:
            beat[ar.CRASH] = [(0, .6)]
        ar.drums(dr, t, 16, 2, beat, vel=90)
    s.end = 65
    return s


def synthesizer():
    """Synthesizers: an arpeggiator, a pad, a bass line, a lead that bends,
    and an electronic drum kit."""
    s = Song("Synthesizer", 120, (4, 4))
    arp = s.part("Arpeggio", 0, 81, volume=85, pan=40, reverb=40, chorus=40)
    pad = s.part("Pad", 1, 89, volume=85, pan=64, reverb=70, chorus=60)
    bass = s.part("Synthbas", 2, 38, volume=105, pan=64, reverb=20)
    lead = s.part("Lead", 3, 80, volume=90, pan=84, reverb=50, chorus=30)
    fx = s.part("Sweep", 4, 96, volume=80, pan=64, reverb=80)
    dr = s.part("Drumcomputer", DRUMS, 25, volume=100, reverb=25)
    prog = ["Am", "F", "C", "G"] * 3
    for i, c in enumerate(prog):
        t = i * 4
        tones = ar.chord(c, 57)
        seq = [tones[0], tones[1], tones[2], tones[0] + 12]
        for j in range(16):
            n = seq[j % 4] + (12 if (j // 4) % 2 else 0)
            arp.note(t + j / 4, .25, n, 70 + 20 * (j % 4 == 0), gate=.6)
        for n in ar.chord(c, 48):
            pad.note(t, 4, n, 70, gate=1)
        r = ar.bass_note(c, 33)
        for j in range(8):
            bass.note(t + j / 2, .5, r + (12 if j % 4 == 3 else 0), 100, gate=.5)
    fx.note(0, 8, "A4", 80, gate=1)
    lead_tune = """
    E5:1.5 D5:.5 C5:1 A4:1   F5:2 E5:1 C5:1   G5:1.5 E5:.5 C5:1 E5:1   D5:4
    E5:1.5 D5:.5 C5:1 A4:1   A5:2 G5:1 F5:1   E5:1 G5:1 C6:1 B5:1   B5:2 D6:2
    """
    lead.play(16, lead_tune, vel=100, gate=.95)
    # bends into the long notes
    for at in (28, 44):
        lead.bend(at, -0.5)
        for k in range(1, 9):
            lead.bend(at + k * 0.05, -0.5 + k / 16)
    for at in (30, 46):
        for k in range(24):
            lead.bend(at + k / 12, 0.15 * ((-1) ** k))
        lead.bend(at + 2, 0)
    ar.drums(dr, 0, 12, 4, {ar.KICK: [(0, 1), (1, 1), (2, 1), (3, 1)],
                            ar.CLAP: [(1, .8), (3, .8)],
                            ar.HAT: [(k / 2 + .5, .6) for k in range(0, 8, 2)],
                            ar.OPENHAT: [(k + .5, .55) for k in range(4)]}, vel=95)
    lead.note(48, 2, "A5", 100, gate=1)
    bass.note(48, 2, 33, 110, gate=1)
    for n in ar.chord("Am", 48):
        pad.note(48, 3, n, 80, gate=1)
    dr.note(48, .1, ar.CRASH, 100, gate=1)
    dr.note(48, .1, ar.KICK, 110, gate=1)
    s.end = 51
    return s


def elekgitaar():
    """An electric guitar: a power-chord riff, then a lead with bends."""
    s = Song("Elektrische gitaar", 126, (4, 4))
    rhythm = s.part("Slaggitaar", 0, 29, volume=100, pan=40, reverb=30)
    lead = s.part("Sologitaar", 1, 30, volume=105, pan=80, reverb=45)
    bass = s.part("Bas", 2, 33, volume=95, pan=64, reverb=20)
    dr = s.part("Drums", DRUMS, None, volume=95, reverb=30)
    riff = [("E2", 0, 1), ("E2", 1, .5), ("G2", 1.5, .5), ("A2", 2, 1), ("E2", 3, .5), ("D2", 3.5, .5)]
    riff2 = [("C3", 0, 1), ("C3", 1, .5), ("D3", 1.5, .5), ("E3", 2, 1.5), ("D3", 3.5, .5)]
    from smf import pitch
    for b in range(10):
        t = b * 4
        for name, off, d in (riff if b % 4 != 3 else riff2):
            root = pitch(name)
            for n in (root, root + 7, root + 12):
                rhythm.note(t + off, d, n, 100, gate=.85)
            bass.note(t + off, d, root - 12 if root >= 40 else root, 95, gate=.85)
    lead_tune = """
    B4:1 D5:.5 E5:1.5 r:1   G5:.5 E5:.5 D5:.5 E5:1.5 r:1
    B4:.5 D5:.5 E5:.5 G5:.5 A5:1 G5:.5 E5:.5   D5:1 B4:1 E5:2
    E5:.5 G5:.5 A5:.5 B5:.5 D6:1 B5:1   E6:4
    """
    lead.play(16, lead_tune, vel=110, gate=.97)
    for at in (17.5, 21.5, 34):
        lead.bend(at, -0.5)  # bent up into the note from a semitone below
        for k in range(1, 7):
            lead.bend(at + k * 0.04, -0.5 + k / 12)
    for k in range(40):  # vibrato on the last high note
        lead.bend(36 + k / 10, 0.1 * ((-1) ** k))
    lead.bend(40, 0)
    ar.drums(dr, 0, 10, 4, {ar.KICK: [(0, 1), (1.5, .8), (2, 1)],
                            ar.SNARE: [(1, 1), (3, 1)],
                            ar.HAT: [(k / 2, .6) for k in range(8)]}, vel=100)
    dr.note(0, .1, ar.CRASH, 100, gate=1)
    dr.note(16, .1, ar.CRASH, 100, gate=1)
    dr.note(40, .1, ar.CRASH, 110, gate=1)
    for n in (28, 35, 40):
        rhythm.note(40, 3, n, 110, gate=1)
    bass.note(40, 3, 28, 100, gate=1)
    dr.note(40, .1, ar.KICK, 110, gate=1)
    s.end = 44
    return s


def basgitaar():
    """A bass guitar riff in E down to the open low string, E1: an octave
    under the guitar's lowest string, with a drum kit and a muted guitar."""
    s = Song("Basgitaar", 100, (4, 4))
    bass = s.part("Basgitaar", 0, 33, volume=120, pan=64, reverb=20)
    gtr = s.part("Gitaar", 1, 28, volume=70, pan=84, reverb=30)
    dr = s.part("Drums", DRUMS, None, volume=90, reverb=25)
    riff = "E1:.75 E1:.25 r:.25 E2:.25 D2:.25 B1:.25 A1:.5 G1:.25 A1:.25 B1:.5 D2:.25 E2:.25"
    riff_b = "A1:.75 A1:.25 r:.25 A2:.25 G2:.25 E2:.25 D2:.5 C2:.25 D2:.25 E2:.5 G2:.25 B1:.25"
    end = 0
    for b in range(8):
        bass.play(b * 4, riff if b % 4 != 2 else riff_b, vel=110 if b % 2 == 0 else 100, gate=.8)
        c = "E7" if b % 4 != 2 else "A7"
        for k in (1, 3):
            for n in ar.chord(c, 64)[:3]:
                gtr.note(b * 4 + k + .5, .25, n, 70, gate=.4)
        end = b * 4 + 4
    ar.drums(dr, 0, 8, 4, {ar.KICK: [(0, 1), (1.75, .7), (2.5, .8)],
                           ar.SNARE: [(1, .9), (3, .9)],
                           ar.HAT: [(k / 4, .45 + .2 * (k % 2 == 0)) for k in range(16)]}, vel=90)
    bass.note(end, 2, "E1", 115, gate=1)
    dr.note(end, .1, ar.KICK, 100, gate=1)
    dr.note(end, .1, ar.CRASH, 90, gate=1)
    s.end = end + 3
    return s


def vibrafoon():
    """A vibraphone ballad: melody and four-mallet chords, a double bass and
    a soft ride cymbal. The motor turns the discs in the vibraphone's tubes
    only: its tremolo is on the vibraphone's own channel. The vibraphone
    leads: about 8 dB over the bass."""
    # 102 beats a minute: the rhythm (repeating every two beats, 0.85 Hz)
    # has its 6th and 7th harmonics at 5.1 and 6.0 Hz, well apart from the
    # motor's 5.5 Hz, which is then the vibraphone's alone
    s = Song("Vibrafoon", 102, (4, 4))
    vib = s.part("Vibrafoon", 0, 11, volume=127, pan=64, reverb=60)
    bass = s.part("Contrabas", 1, 32, volume=70, pan=50, reverb=35)
    dr = s.part("Bekken", DRUMS, None, volume=85, reverb=40)
    tune = """
    A5:1.5 G5:.5 F5:1 C5:1   D5:1.5 E5:.5 F5:2   G5:1.5 F5:.5 E5:1 C5:1   E5:3 r:1
    A5:1.5 Bb5:.5 C6:1 A5:1   G5:1.5 A5:.5 Bb5:1 D5:1   F5:1 E5:1 G5:1 E5:1   F5:4
    """
    vib.play(0, tune, vel=100, gate=1)
    chords = "Fmaj7 Dm7 Gm7|C7 C7 Fmaj7 Bb Gm7|C7 F"
    walk = "F2 A2 C3 D3   D2 F2 A2 C3   G2 Bb2 D3 E3   C2 E2 G2 Bb2   F2 A2 C3 A2   Bb2 D3 F3 D3   G2 Bb2 C3 E3   F2 A2 C3 E3"
    bass.play(0, walk, vel=85, gate=.9)
    for b, bc in enumerate(ar.bars(chords)):
        for half, c in enumerate(bc):
            for n in ar.chord(c, 53):
                vib.note(b * 4 + 2 * half + (.5 if len(bc) == 1 else 0), 2, n, 62, gate=1)
    ar.drums(dr, 0, 8, 4, {ar.RIDE: [(0, .7), (1, .7), (1.67, .5), (2, .7), (3, .7), (3.67, .5)],
                           ar.PEDALHAT: [(1, .5), (3, .5)]}, vel=70)
    for n in ar.chord("Fmaj7", 53):
        vib.note(32, 3, n, 70, gate=1)
    bass.note(32, 3, "F2", 85, gate=1)
    s.end = 36
    motor(vib, 0, s.end, s.tempos[0][1])
    return s


# The vibraphone's motor: the discs open and close the tubes MOTOR_HZ times a
# second, the tone swelling and fading by MOTOR_DB, through the expression
# controller (its level is about the square of the value).
MOTOR_HZ, MOTOR_DB, MOTOR_STEPS = 5.5, 6.0, 24


def motor(part, start, end, bpm):
    low = 127 * 10 ** (-MOTOR_DB / 40)
    beats_per_cycle = bpm / 60 / MOTOR_HZ
    t, i = start, 0
    while t < end:
        phase = i / MOTOR_STEPS
        part.cc(t, 11, low + (127 - low) * (0.5 + 0.5 * math.cos(2 * math.pi * phase)))
        i += 1
        t = start + i * beats_per_cycle / MOTOR_STEPS
    part.cc(end, 11, 127)


# file name: (builder, render to MP3?, sox effects after rendering)
INSTRUMENTS = {
    "carillon": (carillon, True, ["reverb", "60", "40", "100", "100", "30"]),
    "pianola": (pianola, False, []),
    "draaiorgel": (draaiorgel, True, []),
    "speeldoos": (speeldoos, False, []),
    "draailier": (draailier, True, []),
    "orchestrion": (orchestrion, True, []),
    "synthesizer": (synthesizer, True, []),
    "elekgitaar": (elekgitaar, True, []),
    "basgitaar": (basgitaar, True, []),
    "vibrafoon": (vibrafoon, True, []),
}
