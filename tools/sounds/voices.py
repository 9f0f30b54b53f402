"""The six sung excerpts, one per voice type, each from a part written for
that voice in the work the voice-types screen names.

Each excerpt: the role, the language and voice eSpeak NG speaks in, its
variant, the formant shift that colours it (above 1 brighter and smaller,
below 1 darker and larger), the tempo, the vibrato (semitones), the sung
line in the notation of sung.py, and the accompaniment as chords with their
lengths in beats ('Eb:2 Bb7:2'; 'r' is silence). Beats are quarter notes.
A seed (1 unless given) picks the random breath, drift and overlap-add
noise; the overlap-add may now and then set a short vowel a little off its
pitch, and another seed sings it true.
The melodies are written down from memory of the scores; the syllables are
spelt for eSpeak NG (French mute e's sung as "eu").
"""

VOICES = {
    # Le nozze di Figaro, the Countess (soprano): "Dove sono", Act 3, the
    # closing Allegro "Ah! se almen la mia costanza". C major, 4/4.
    "sopraan.mp3": dict(
        role="the Countess, 'Dove sono' (Allegro)", language="Italian", variant="Female2",
        shift=1.1, bpm=112, vibrato=0.7, meter=4, score="""
        Ah!/G5:2 se~al-/E5:1 men/C5:1 la/F5:1.5 mi-/E5:.5 a~co-/D5:1 stan-/G5:1
        za/E5:2 r:2
        nel/C5:1 lan-/E5:1 gui-/G5:1 re~a-/A5:1 man-/G5:1.5 do~o-/F5:.5 gnor/E5:2
        r:2
        mi/D5:1 por-/F5:1 tas-/A5:1.5 se~u-/G5:.5 na/F5:1 spe-/E5:1 ran-/D5:1 za/G4:1
        di/C5:1 can-/E5:1 giar/A5:2 l'in-/G5:1 gra-/F5:1 to/E5:1 _/D5:1 cor/C5:4
        """, chords="""
        C:4 F:2 G:2 C:2 r:2 C:3 F:1 G7:2 C:2 r:2 Dm:2 F:2 F:1 C:1 G7:2 C:2 F:2 C:1 Dm:1
        C:1 G7:1 C:4"""),
    # Carmen, Carmen herself (mezzo-soprano): the Habanera, "L'amour est un
    # oiseau rebelle", Act 1; sung a tone higher than printed (E minor, 2/4),
    # as singers may, so that the mezzo stands clear of the alto.
    "mezzosopraan.mp3": dict(
        role="Carmen, Habanera 'L'amour est un oiseau rebelle'",
        language="French (France)", variant="Female2", shift=1.03, bpm=72,
        vibrato=0.7, meter=2, score="""
        L'a-/E5:.75 mour/D#5:.25 est/D5:.5 un/D5:.5 oi-/C#5:.5 seau/C5:.5 re-/B4:.5 bel-/Bb4:.5
        leu/A4:1.5 r:.5
        que/A4:.5 nul/A4:.5 ne/A4:.5 peut/G4:.5 a-/F#4:.5 ppri-/G4:.5 voi-/A4:.5 ser/G4:.25 _/F#4:.25
        _/E4:1.5 r:.5
        et/E5:.75 c'est/D#5:.25 bien/D5:.5 en/D5:.5 vain/C#5:.5 qu'on/C5:.5 l'a-/B4:.5 pel-/Bb4:.5
        leu/A4:1.5 r:.5
        s'il/A4:.5 lui/A4:.5 con-/A4:.5 vient/G4:.5 deu/F#4:.5 re-/G4:.5 fu-/A4:.5 ser/B4:.25 _/A4:.25
        _/E4:1.5
        """, chords="""
        Em:4 Am:2 Em:2 B7:2 Em:2 Em:4 Am:2 Em:2 B7:1.5 Em:2"""),
    # La Gioconda, La Cieca (contralto): "Voce di donna o d'angelo", Act 1.
    # A flat major, 4/4, Andante.
    "alt.mp3": dict(
        role="La Cieca, 'Voce di donna o d'angelo'", language="Italian",
        variant="Female1", shift=0.95, bpm=66, vibrato=0.7, meter=4, score="""
        Vo-/Eb4:1.5 ce/C4:.5 di/Db4:.5 don-/Eb4:.5 na~o/F4:.75 d'an-/Ab4:.25
        ge-/G4:.5 lo/F4:.5 _/Eb4:1 r:1
        le/Eb4:.5 mie/Ab4:.5 ca-/Bb4:.75 te-/C5:.25 ne/Bb4:.5 ha/Ab4:.5 sciol-/G4:1 to/Ab4:1 r:1
        mie/C5:.75 te-/Bb4:.25 ne-/Ab4:.5 bre/G4:.5 non/F4:.5 ve-/Eb4:.5 do-/Db4:.5 no/C4:.5 _/Bb3:1
        ma/Eb4:.5 non/Ab4:.5 è~i-/G4:.5 gno-/F4:.5 to~il/Bb4:.5 vol-/G4:.5 to/Ab4:2
        """, chords="""
        Ab:2 Db:1 Ab:1 Eb7:2 Ab:1 Ab:1 Eb7:1 Ab:1 Ab:1 Eb7:1 Ab:1 Ab:1 Eb7:1 Db:1 Ab:1 Eb7:1 Ab:1 Db:1 Eb7:1 Ab:2"""),
    # Carmen, Don José (tenor): the Flower Song, "La fleur que tu m'avais
    # jetée", Act 2, its first two lines. D flat major, 4/4, Andante moderato.
    "tenor.mp3": dict(
        role="Don José, 'La fleur que tu m'avais jetée'", language="French (France)",
        variant="Male3", shift=1.02, bpm=56, vibrato=0.7, meter=4, score="""
        La/Ab3:.5 fleur/Db4:1 que/Db4:.5 tu/Eb4:.5 m'a-/F4:.5 vais/F4:.5 je-/Gb4:.5 té-/F4:.5
        eu/Eb4:1.5 r:.5
        dans/Eb4:.5 ma/Eb4:.5 pri-/F4:.5 son/Gb4:.5 m'é-/Ab4:.5 tait/Gb4:.5 res-/F4:.5 té-/Eb4:.5
        eu/Db4:1.5 r:.5
        """, chords="""
        r:.5 Db:3 Ebm:1 Ab7:2 Ebm:1 Db:1 Gb:1 Ab7:1 Db:2"""),
    # Rigoletto, Rigoletto (baritone): "Sì, vendetta, tremenda vendetta",
    # Act 2. A flat major, 3/4, Allegro vivo.
    "bariton.mp3": dict(
        role="Rigoletto, 'Sì, vendetta, tremenda vendetta'", language="Italian",
        variant="Male3", shift=0.96, bpm=132, vibrato=0.7, meter=3, score="""
        Sì/Eb3:1 ven-/Ab3:.75 det-/Ab3:.25 ta/Ab3:1 tre-/G3:.75 men-/Ab3:.25 da/Bb3:1
        ven-/Bb3:.75 det-/Bb3:.25 ta/C4:2 r:1
        di/C4:.75 que-/C4:.25 st'a-/Db4:1 ni-/C4:.75 ma~è/Bb3:.25 so-/Ab3:1 lo/G3:.75 de-/Ab3:.25
        si-/Bb3:1 o/Eb3:2 r:1
        di/Eb3:.75 pu-/Ab3:.25 nir-/Ab3:1 ti/Ab3:.75 già/G3:.25 l'o-/Ab3:1 ra/Bb3:.75 s'af-/Bb3:.25
        fret-/C4:1 ta/Db4:2 r:1
        che/Db4:.75 fa-/C4:.25 ta-/Eb4:1 le/C4:.75 per/Ab3:.25 te/F3:1 suo-/Eb3:.75 ne-/Bb3:.25
        rà/Ab3:3
        """, chords="""
        r:1 Ab:3 Eb7:2 Ab:3 Ab:1 Db:1 Ab:2 Eb7:5 Ab:4 Eb7:1 Ab:1 Db:3 Db:1 Ab:2 Fm:1 Eb7:1 Ab:3"""),
    # Le nozze di Figaro, Figaro (bass): "Non più andrai, farfallone
    # amoroso", Act 1, its first four lines; the bugle's dotted call on every
    # line. 4/4, Vivace, taken broadly so the notes ring. Sung a fourth lower
    # than printed (G major, not C), as a deep bass may, so that the bass
    # goes down to G2 and stands well under the baritone.
    "bas.mp3": dict(
        role="Figaro, 'Non più andrai'", language="Italian", variant="Male3",
        shift=0.88, bpm=100, vibrato=0.7, meter=4, seed=3, score="""
        Non/D3:.75 più~an-/D3:.25 drai/B2:1 far-/D3:.75 fal-/D3:.25 lo-/B2:1
        ne~a-/D3:.75 mo-/D3:.25 ro-/C3:1 so/A2:1 r:1
        not-/C3:.75 te~e/C3:.25 gior-/A2:1 no/C3:.75 d'in-/C3:.25 tor-/A2:1
        no/C3:.75 gi-/C3:.25 ran-/B2:1 do/G2:1 r:1
        del-/G2:.75 le/B2:.25 bel-/D3:1 le/B2:.75 tur-/D3:.25 ban-/G3:1
        do~il/D3:.75 ri-/G3:.25 po-/B3:1 so/G3:2
        Nar-/D3:.75 ci-/G3:.25 set-/D3:1 to~A-/B2:.75 don-/D3:.25 ci-/C3:1
        no/A2:.75 d'a-/D3:.25 mor/B2:2
        """, chords="""
        r:1 G:4 D7:4 D7:4 G:4 G:4 G:4 G:2 D7:2 G:2"""),
}

# the pitch ranges each voice must stay inside (lowest, highest note)
RANGES = {
    "sopraan.mp3": ("C4", "C6"),
    "mezzosopraan.mp3": ("A3", "A5"),
    "alt.mp3": ("F3", "F5"),
    "tenor.mp3": ("C3", "C5"),
    "bariton.mp3": ("A2", "A4"),
    "bas.mp3": ("E2", "E4"),
}


def accompaniment(name, v):
    """A quiet string ensemble under an excerpt, a Song starting on the sung
    line's first beat: each chord held in close position inside the
    voice's own range. Held, chorused strings have no attacks and hardly a
    steady period of their own, so the singer's pitch is the one a listener
    (and the checker's pitch tracker) follows."""
    import arrange as ar
    from smf import Song, eval_fraction, pitch
    low = pitch(RANGES[name][0])
    s = Song("Begeleiding", v["bpm"], (v["meter"], 4))
    strings = s.part("Strijkers", 0, 48, volume=90, pan=64, reverb=60, chorus=80)
    t = 0.0
    for tok in v["chords"].split():
        sym, _, dur = tok.partition(":")
        beats = eval_fraction(dur)
        if sym != "r":
            for n in ar.chord(sym, low + 2):
                strings.note(t, beats, n, 60, gate=1)
        t += beats
    s.end = t + 0.5
    return s
