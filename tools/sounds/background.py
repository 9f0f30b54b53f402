"""The four background pieces. Each ends exactly on a bar line after its
closing chord has been let go, so ten passes in a row join without a bump.
"""

import arrange as ar
from smf import Song, DRUMS

# ---------------------------------------------------------------- the march
# Johann Strauss I, Radetzky-Marsch op. 228 (1848), in its key of D major: the
# call of the introduction (three anapaests and an iamb) and the main theme,
# played softly and then loud, as the Viennese audience claps it.
MARCH_CALL = "A4:.25 A4:.25 A4:.5 A4:.25 A4:.25 A4:.5 A4:.25 A4:.25 A4:.5 A4:.5 A4:.5"
MARCH_CALL_CHORDS = "A7 A7"
MARCH_A = """
A4:.75 A4:.25 A4:.5 A4:.5   A4:1 F#5:1   E5:.75 D5:.25 C#5:.5 D5:.5   E5:1 C#5:1
E5:.75 E5:.25 E5:.5 E5:.5   E5:1 G5:1    F#5:.75 E5:.25 D5:.5 E5:.5   F#5:1 D5:1
A4:.75 A4:.25 A4:.5 A4:.5   A4:1 F#5:1   E5:.75 D5:.25 C#5:.5 D5:.5   E5:1 C#5:1
E5:.75 E5:.25 E5:.5 F#5:.5   G5:.75 F#5:.25 E5:.5 C#5:.5   D5:1 r:1   r:2
"""
MARCH_A_CHORDS = "D D A7 A7 A7 A7 D D D D A7 A7 A7 G|A7 D D"


def radetsky():
    s = Song("Radetzky-Marsch", 116, (2, 4))
    tpt = s.part("Trompet", 0, 56, volume=100, pan=54, reverb=45)
    flute = s.part("Fluit", 1, 73, volume=80, pan=74, reverb=45)
    vln = s.part("Violen", 2, 40, volume=100, pan=60, reverb=50)
    horns = s.part("Hoorns", 3, 60, volume=85, pan=44, reverb=50)
    tuba = s.part("Tuba", 4, 58, volume=110, pan=64, reverb=30)
    glock = s.part("Klokkenspel", 5, 9, volume=70, pan=84, reverb=50)
    clar = s.part("Klarinet", 6, 71, volume=90, pan=68, reverb=45)
    dr = s.part("Slagwerk", DRUMS, None, volume=100, reverb=35)
    march_beat = {ar.BASSDRUM2: [(0, 1)], ar.SNARE: [(1, .8), (1.5, .5)]}
    t = 0
    # the call, twice: the whole band in octaves on the dominant, the snare with it
    for _ in range(2):
        for part, shift, vel in ((tpt, 0, 100), (horns, -12, 90), (clar, 12, 85), (tuba, -24, 95)):
            part.play(t, MARCH_CALL, vel=vel, transpose=shift, gate=.8)
        dr.play(t, MARCH_CALL.replace("A4", "D2"), vel=80, gate=1)
        t += 4
    # the theme four times: softly (strings and flute), loud (brass), softly
    # again (clarinet), and with everything
    for rnd, leads in enumerate((((vln, 0), (flute, 12)), ((tpt, 0), (vln, 12)),
                                        ((clar, 0), (flute, 12)),
                                        ((tpt, 0), (vln, 12), (flute, 12), (glock, 12)))):
        loud = rnd % 2 == 1
        for part, shift in leads:
            part.play(t, MARCH_A, vel=(100 if loud else 82) - (10 if part is glock else 0),
                      transpose=shift)
        ar.march(tuba, horns, t, MARCH_A_CHORDS, vel=88 if loud else 68)
        if loud:
            dr.note(t, .1, ar.CRASH, 95, gate=1)
        t = ar.drums(dr, t, 16, 2, march_beat, vel=92 if loud else 62)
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
# Franz Lehár, Die lustige Witwe (1905): the waltz "Lippen schweigen", its
# first strain, here in D major.
WIDOW_PICKUP = "A4:1"
WIDOW = """
A4:2 F#4   A4:2 B4   A4:3   r:2 A4
A4:2 F#4   A4:2 D5   C#5:3   r E5 D5
C#5:2 B4   C#5:2 B4   G4:3   r C#5 B4
B4:2 A4   B4:2 A4   D4:3   r:3
"""
WIDOW_CHORDS = "D D6 D D D D A A A7 A7 A7 A7 A7 A7 D D"


def operetta():
    s = Song("Lippen schweigen", 132, (3, 4))
    vln = s.part("Violen", 0, 40, volume=105, pan=52, reverb=70)
    strings = s.part("Strijkers", 1, 48, volume=85, pan=76, reverb=70)
    harp = s.part("Harp", 2, 46, volume=80, pan=84, reverb=65)
    horns = s.part("Hoorns", 3, 60, volume=75, pan=40, reverb=60)
    bass = s.part("Contrabas", 4, 45, volume=110, pan=64, reverb=45)
    flute = s.part("Fluit", 5, 73, volume=80, pan=30, reverb=60)
    dr = s.part("Slagwerk", DRUMS, None, volume=75, reverb=50)
    beat = {ar.BASSDRUM2: [(0, .7)], ar.PEDALHAT: [(1, .4), (2, .35)]}
    t = 0
    # introduction: the harp rolls up over the dominant; the last beat is the
    # strain's upbeat
    for b in range(4):
        for i, n in enumerate(ar.chord("A7", 45) + ar.chord("A7", 57)):
            harp.note(t + b * 3 + i * 0.375, 3 - i * 0.375, n, 60 + 4 * i)
    ar.waltz(bass, horns, t, "A7 A7 A7 A7|A7", vel=62)
    t += 12
    for rnd, leads in enumerate((((vln, 0),), ((flute, 12), (vln, 0)), ((vln, 12), (strings, 0)))):
        for part, shift in leads:
            part.play(t - 1, WIDOW_PICKUP, vel=90, transpose=shift)
            part.play(t, WIDOW, vel=96 - 6 * (part is strings), gate=.95, transpose=shift)
        strings.play(t, WIDOW, vel=62, transpose=-12, gate=1)
        ar.waltz(bass, horns, t, WIDOW_CHORDS, vel=70 + 4 * (rnd == 2))
        for b, bar in enumerate(ar.bars(WIDOW_CHORDS)):
            notes = ar.chord(bar[0], 62)
            for i, n in enumerate(notes[:3]):
                harp.note(t + b * 3 + i, 1, n + 12, 55, gate=1)
        dr.note(t, .1, ar.TRIANGLE, 60, gate=1)
        t = ar.drums(dr, t, 16, 3, beat, vel=70)
    s.end = t
    return s
