"""The four background pieces. Each ends exactly on a bar line after its
closing chord has been let go, so ten passes in a row join without a bump.
"""

import arrange as ar
from smf import Song, DRUMS

# ---------------------------------------------------------------- the march
MARCH_A = """
D5:.75 C#5:.25 D5:.5 F#5:.5   A5:1 F#5:.5 D5:.5   E5:.75 D#5:.25 E5:.5 G5:.5
B5:1 G5:.5 E5:.5   A5:.5 G5:.5 F#5:.5 E5:.5   D5:.5 F#5:.5 A5:.5 D6:.5
C#6:.5 B5:.5 A5:.5 G5:.5   F#5:1 E5:1
D5:.75 C#5:.25 D5:.5 F#5:.5   A5:1 F#5:.5 D5:.5   E5:.75 D#5:.25 E5:.5 G5:.5
B5:1 G5:.5 E5:.5   A5:.5 B5:.5 C#6:.5 D6:.5   E6:.5 D6:.5 C#6:.5 B5:.5
A5:.5 F#5:.5 E5:.5 C#5:.5   D5:1 r:1
"""
MARCH_A_CHORDS = "D D A7 Em A7 D A7 D|A7 D D A7 Em A7 A7 A7 D"
MARCH_TRIO = """
B4:1 D5:1   G5:1.5 F#5:.5   E5:.5 D5:.5 C5:.5 E5:.5   D5:2
C5:1 E5:1   A5:1.5 G5:.5   F#5:.5 E5:.5 D5:.5 F#5:.5   G5:2
B4:1 D5:1   G5:1.5 F#5:.5   E5:.5 D5:.5 C5:.5 E5:.5   D5:2
C5:1 E5:1   A5:1.5 G5:.5   F#5:.5 E5:.5 D5:.5 C#5:.5   E5:1 A4:1
"""
MARCH_TRIO_CHORDS = "G G C G Am D7 D7 G G G C G Am D7 D|A7 A7"


def radetsky():
    s = Song("Mars", 120, (2, 4))
    tpt = s.part("Trompet", 0, 56, volume=100, pan=54, reverb=45)
    flute = s.part("Fluit", 1, 73, volume=80, pan=74, reverb=45)
    clar = s.part("Klarinet", 2, 71, volume=95, pan=64, reverb=45)
    horns = s.part("Hoorns", 3, 60, volume=85, pan=44, reverb=50)
    tuba = s.part("Tuba", 4, 58, volume=110, pan=64, reverb=30)
    glock = s.part("Klokkenspel", 5, 9, volume=70, pan=84, reverb=50)
    dr = s.part("Slagwerk", DRUMS, None, volume=100, reverb=35)
    march_beat = {ar.BASSDRUM2: [(0, 1)], ar.SNARE: [(1, .8), (1.5, .5)]}
    t = 0
    # a drum call on the dominant
    for i in range(8):
        dr.note(t + i * .5, .1, ar.SNARE, 70 + 5 * i, gate=1)
    ar.march(tuba, horns, t, "A7 A7 A7 A7", vel=70)
    t += 8
    for rnd in range(2):
        tpt.play(t, MARCH_A, vel=95 + 5 * rnd)
        flute.play(t, MARCH_A, vel=80, transpose=12 if rnd else 0)
        if rnd:
            glock.play(t, MARCH_A, vel=70)
        ar.march(tuba, horns, t, MARCH_A_CHORDS, vel=82 + 6 * rnd)
        dr.note(t, .1, ar.CRASH, 90, gate=1)
        t = ar.drums(dr, t, 16, 2, march_beat, vel=85 + 8 * rnd)
    clar.play(t, MARCH_TRIO, vel=90, gate=1)
    flute.play(t, MARCH_TRIO, vel=60, transpose=12, gate=1)
    ar.march(tuba, horns, t, MARCH_TRIO_CHORDS, vel=70)
    t = ar.drums(dr, t, 16, 2, {ar.BASSDRUM2: [(0, .8)], ar.SIDESTICK: [(1, .7)]}, vel=75)
    tpt.play(t, MARCH_A, vel=105)
    flute.play(t, MARCH_A, vel=85, transpose=12)
    glock.play(t, MARCH_A, vel=75)
    ar.march(tuba, horns, t, MARCH_A_CHORDS, vel=90)
    dr.note(t, .1, ar.CRASH, 100, gate=1)
    dr.note(t + 30, .1, ar.CRASH, 100, gate=1)
    t = ar.drums(dr, t, 16, 2, march_beat, vel=95)
    s.end = t
    return s


# ---------------------------------------------------------------- the waltz
# Johann Strauss II, An der schönen blauen Donau: the first waltz theme.
DANUBE = """
D4 D4 F#4   A4:3   r A5 A5   r F#5 F#5
D4 D4 F#4   A4:3   r A5 A5   r G5 G5
C#4 C#4 E4   B4:3   r B5 B5   r G5 G5
C#4 C#4 E4   B4:3   r B5 B5   r F#5 F#5
D4 D4 F#4   A4 D5:2   r D6 D6   r A5 A5
D4 D4 F#4   A4 D5:2   r D6 D6   r B5 B5
E4 E4 G4   B4:3   r B5 B5   r G5 G5
C#5 E5 A5   G5:2 E5   F#5:2 E5   D5:3
"""
DANUBE_CHORDS = ("D D D D D D A7 A7 A7 A7 A7 A7 A7 A7 A7 D "
                 "D D D D D D G G Em Em Em Em A7 A7 D|A7 D")
WALTZ_B = """
B4:2 C5   D5:2 G5   F#5:2 E5   D5:3
C5:2 D5   E5:2 A5   G5:2 F#5   E5:3
B4:2 C5   D5:2 G5   F#5:2 E5   D5:3
E5 G5 E5   D5 B4 G4   E5 C#5 A4   A4:3
"""
WALTZ_B_CHORDS = "G G D7 G C C G C G G D7 G C G A7 A7"


def wals2():
    s = Song("Wals", 168, (3, 4))
    vln = s.part("Violen", 0, 40, volume=105, pan=50, reverb=60)
    strings = s.part("Strijkers", 1, 48, volume=80, pan=78, reverb=60)
    flute = s.part("Fluit", 2, 73, volume=80, pan=70, reverb=55)
    horns = s.part("Hoorns", 3, 60, volume=72, pan=40, reverb=55)
    bass = s.part("Contrabas", 4, 45, volume=110, pan=64, reverb=40)
    dr = s.part("Slagwerk", DRUMS, None, volume=85, reverb=40)
    beat = {ar.BASSDRUM2: [(0, .8)], ar.PEDALHAT: [(1, .5), (2, .45)]}
    t = 0
    ar.waltz(bass, horns, t, "D D A7 A7", vel=70)
    flute.play(t, "A5:3 F#5:3 E5:3 C#5:3", vel=70)
    dr.note(t, .1, ar.TRIANGLE, 70, gate=1)
    t = ar.drums(dr, t, 4, 3, beat, vel=70)
    for rnd in range(2):
        vln.play(t, DANUBE, vel=92 + 6 * rnd, gate=.85)
        if rnd:
            flute.play(t, DANUBE, vel=75, transpose=12, gate=.8)
        strings.play(t, DANUBE, vel=60, transpose=-12, gate=.9)
        ar.waltz(bass, horns, t, DANUBE_CHORDS, vel=74)
        dr.note(t, .1, ar.TRIANGLE, 80, gate=1)
        t = ar.drums(dr, t, 32, 3, beat, vel=72 + 6 * rnd)
        if rnd == 0:
            flute.play(t, WALTZ_B, vel=88, gate=.9)
            strings.play(t, WALTZ_B, vel=70, transpose=-12, gate=1)
            ar.waltz(bass, horns, t, WALTZ_B_CHORDS, vel=68)
            t = ar.drums(dr, t, 16, 3, beat, vel=65)
    s.end = t
    return s


# ---------------------------------------------------------------- the galop
# Jacques Offenbach, Orphée aux enfers: the galop.
GALOP_A = """
C5:1 C5:.5 D5:.5   F5:.5 E5:.5 D5:.5 G5:.5   G5:1 G5:.5 A5:.5   E5:.5 F5:.5 D5:1
D5:1 D5:.5 F5:.5   E5:.5 D5:.5 C5:.5 C6:.5   B5:.5 A5:.5 G5:.5 F5:.5   E5:.5 D5:.5 C5:.5 G4:.5
C5:1 C5:.5 D5:.5   F5:.5 E5:.5 D5:.5 G5:.5   G5:1 G5:.5 A5:.5   E5:.5 F5:.5 D5:1
D5:1 D5:.5 F5:.5   E5:.5 D5:.5 C5:.5 C6:.5   B5:.5 A5:.5 G5:.5 D5:.5   C5:1 r:1
"""
GALOP_A_CHORDS = "C G7 G7 G7 G7 C G7 C C G7 G7 G7 G7 C G7 C"
GALOP_B = """
C6:.5 G5:.5 C6:.5 G5:.5   C6:.5 D6:.5 E6:.5 C6:.5   B5:.5 G5:.5 B5:.5 G5:.5
B5:.5 C6:.5 D6:.5 B5:.5   A5:.5 F5:.5 A5:.5 C6:.5   G5:.5 E5:.5 G5:.5 C6:.5
F5:.5 A5:.5 G5:.5 B5:.5   C6:1 r:1
C6:.5 G5:.5 C6:.5 G5:.5   C6:.5 D6:.5 E6:.5 C6:.5   B5:.5 G5:.5 B5:.5 G5:.5
B5:.5 C6:.5 D6:.5 B5:.5   A5:.5 F5:.5 A5:.5 C6:.5   G5:.5 E5:.5 G5:.5 C6:.5
D6:.5 B5:.5 G5:.5 B5:.5   C6:1 G4:1
"""
GALOP_B_CHORDS = "C C G7 G7 F C G7 C C C G7 G7 F C G7 C|G7"


def cancan():
    s = Song("Galop", 152, (2, 4))
    picc = s.part("Piccolo", 0, 72, volume=85, pan=74, reverb=40)
    vln = s.part("Violen", 1, 40, volume=100, pan=54, reverb=45)
    tpt = s.part("Trompet", 2, 56, volume=90, pan=44, reverb=40)
    brass = s.part("Koper", 3, 61, volume=78, pan=64, reverb=40)
    tuba = s.part("Tuba", 4, 58, volume=110, pan=64, reverb=30)
    xylo = s.part("Xylofoon", 5, 13, volume=80, pan=84, reverb=40)
    dr = s.part("Slagwerk", DRUMS, None, volume=100, reverb=30)
    beat = {ar.BASSDRUM2: [(0, 1), (1, .8)], ar.SNARE: [(.5, .6), (1.5, .7)]}
    t = 0
    for i in range(8):
        dr.note(t + i * .5, .1, ar.SNARE, 60 + 7 * i, gate=1)
    ar.march(tuba, brass, t, "G7 G7 G7 G7", vel=70)
    t += 8
    for rnd in range(3):
        vln.play(t, GALOP_A, vel=95, gate=.8)
        picc.play(t, GALOP_A, vel=70 + 8 * rnd, gate=.7)
        if rnd == 2:
            tpt.play(t, GALOP_A, vel=90, gate=.7)
        ar.march(tuba, brass, t, GALOP_A_CHORDS, vel=80 + 4 * rnd)
        dr.note(t, .1, ar.CRASH, 90, gate=1)
        t = ar.drums(dr, t, 16, 2, beat, vel=85)
        if rnd < 2:
            lead = xylo if rnd == 0 else tpt
            lead.play(t, GALOP_B, vel=95, gate=.6)
            vln.play(t, GALOP_B, vel=70, transpose=-12, gate=.7)
            ar.march(tuba, brass, t, GALOP_B_CHORDS, vel=78)
            dr.note(t, .1, ar.CRASH, 80, gate=1)
            t = ar.drums(dr, t, 16, 2, beat, vel=80)
    s.end = t
    return s


# ------------------------------------------------------- the operetta waltz
# Our own waltz in the manner of a Viennese operetta.
OPERETTA_A = """
C5:3   A4:2 C5   F5:3   E5:2 D5
D5:3   Bb4:2 D5   G5:3   F5:2 E5
E5:3   C5:2 E5   Bb5:3   A5:2 G5
F5:2 A5   G5:2 D5   C5 D5 E5   F5:3
"""
OPERETTA_A_CHORDS = "F F F C7 Gm Gm C7 C7 C7 C7 C7 F Dm Gm C7 F"
OPERETTA_B = """
D5:2 C5   Bb4:2 D5   F5:3   F5:2 Eb5
C5:2 Bb4   A4:2 C5   Eb5:3   D5:3
G5:2 F5   Eb5:2 D5   C5:3   F5:2 Eb5
D5:2 F5   Bb5:3   A5:2 G5   E5:3
"""
OPERETTA_B_CHORDS = "Bb Bb Bb F7 F7 F7 F7 Bb Eb Eb Cm F7 Bb Gm F|C7 C7"


def operetta():
    s = Song("Operettewals", 138, (3, 4))
    vln = s.part("Violen", 0, 40, volume=105, pan=52, reverb=70)
    strings = s.part("Strijkers", 1, 48, volume=85, pan=76, reverb=70)
    harp = s.part("Harp", 2, 46, volume=80, pan=84, reverb=65)
    horns = s.part("Hoorns", 3, 60, volume=75, pan=40, reverb=60)
    bass = s.part("Contrabas", 4, 45, volume=110, pan=64, reverb=45)
    oboe = s.part("Hobo", 5, 68, volume=80, pan=30, reverb=60)
    dr = s.part("Slagwerk", DRUMS, None, volume=75, reverb=50)
    beat = {ar.BASSDRUM2: [(0, .7)], ar.PEDALHAT: [(1, .4), (2, .35)]}
    t = 0
    # introduction: the harp rolls up over the dominant
    for b, c in enumerate(["C7", "C7", "C7", "C7"]):
        for i, n in enumerate(ar.chord(c, 53) + ar.chord(c, 65)):
            harp.note(t + b * 3 + i * 0.375, 3 - i * 0.375, n, 60 + 4 * i)
    ar.waltz(bass, horns, t, "C7 C7 C7 C7", vel=62)
    t += 12
    for part, chords, lead in ((OPERETTA_A, OPERETTA_A_CHORDS, vln),
                               (OPERETTA_B, OPERETTA_B_CHORDS, oboe),
                               (OPERETTA_A, OPERETTA_A_CHORDS, vln)):
        lead.play(t, part, vel=96, gate=.95)
        strings.play(t, part, vel=62, transpose=-12, gate=1)
        ar.waltz(bass, horns, t, chords, vel=70)
        for b, bar in enumerate(ar.bars(chords)):
            notes = ar.chord(bar[0], 60)
            for i, n in enumerate(notes[:3]):
                harp.note(t + b * 3 + i, 1, n + 12, 55, gate=1)
        dr.note(t, .1, ar.TRIANGLE, 60, gate=1)
        t = ar.drums(dr, t, 16, 3, beat, vel=70)
    s.end = t
    return s
