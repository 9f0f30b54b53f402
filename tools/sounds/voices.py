"""The six sung excerpts, one per voice type.

Each entry: file, voice type of the synthesizer, tempo, vibrato, score.
Syllable/pitch:beats; '-' holds the vowel over a new pitch; 'r' rests.
"""

VOICES = [
    # Le nozze di Figaro: Cherubino's "Voi che sapete", a melody of ours in
    # Mozart's manner on the aria's words. B flat major, F4-Bb5.
    ("sopraan.mp3", "soprano", 76, 5.8, 0.5, 0, """
     Voi/F4:.5 che/Bb4:.5 sa/D5:.75 pe/C5:.25 te/Bb4:.5 che/D5:.5 co/F5:.75
     sa/Eb5:.25 è/D5:.5 a/D5:.25 -/C5:.25 mor/C5:1 r:.5
     don/F5:.5 ne/G5:.5 ve/A5:.75 de/G5:.25 te/F5:.5 s'io/D5:.5 l'ho/Eb5:.5
     nel/C5:.5 cor/Bb4:1.5 r:.5
     Voi/D5:.5 che/F5:.5 sa/Bb5:1 pe/A5:.5 te/G5:.5 che/F5:.5 co/D5:.5
     sa/Eb5:.5 è/C5:.5 a/D5:.5 mor/Bb4:2
     """),
    # Carmen: the Habanera, "L'amour est un oiseau rebelle", its descending
    # chromatic line. D minor, D4-D5.
    ("mezzosopraan.mp3", "mezzo", 100, 5.6, 0.45, 0, """
     L'a/D5:1 mour/C#5:.5 est/C5:.5 un/C5:.5 oi/B4:.25 -/Bb4:.25 seau/Bb4:.5
     re/A4:.5 bel/Ab4:.5 le/G4:1 r:.5
     Que/G4:.5 nul/G4:.5 ne/G4:.5 peut/F4:.5 ap/E4:.5 pri/F4:.5 voi/G4:.5
     ser/F4:.75 -/E4:.25 -/D4:1 r:.5
     Et/D5:.5 c'est/D5:.5 bien/C#5:.5 en/C5:.5 vain/B4:.5 qu'on/Bb4:.5 l'ap/A4:.5
     pel/Ab4:.5 le/G4:1 r:.5
     S'il/G4:.5 lui/G4:.5 con/G4:.5 vient/F4:.5 de/E4:.5 re/F4:.5 fu/G4:.5
     ser/A4:.75 -/G4:.25 -/F4:.5 -/E4:.5 -/D4:1.5
     """),
    # La Gioconda: La Cieca's "Voce di donna o d'angelo", a melody of ours in
    # the manner of the aria on its words. A flat major, Ab3-Bb4.
    ("alt.mp3", "alto", 69, 5.4, 0.45, 0, """
     Vo/Eb4:1 ce/F4:.5 di/G4:.5 don/Ab4:1.5 na/G4:.5 o/F4:1 d'an/Bb4:1.5
     ge/Ab4:.5 lo/G4:1 r:1
     le/C4:1 mie/Db4:.5 ca/Eb4:.5 te/F4:1.5 ne/Eb4:.5 ha/Db4:1 sciol/C4:1.5
     -/Bb3:.5 to/Ab3:2 r:1
     """),
    # Carmen: the Toreador refrain, sung by a tenor. F major, D3-Bb4.
    ("tenor.mp3", "tenor", 112, 5.7, 0.4, 0, """
     To/C4:1 ré/D4:.75 a/C4:.25 dor/A3:1 r:.5 en/A3:.5 gar/A3:.75 -/G3:.25
     de/A3:.75 -/Bb3:.25 -/A3:1 r:1
     To/Bb3:1 ré/G3:.75 a/C4:.25 dor/A3:1.5 r:.5 To/F3:1 ré/D3:.75 a/G3:.25
     dor/E3:1.5 r:.5
     Et/C4:.5 son/C4:.5 ge/D4:.5 bien/E4:1 r:.5 oui/F4:.5 son/G4:.5 ge/A4:.75
     en/G4:.25 com/F4:.5 bat/F4:.5 tant/E4:2
     Qu'un/G4:.5 oeil/A4:.5 noir/Bb4:1 te/A4:.5 re/G4:.5 gar/F4:.75 -/E4:.25
     de/F4:2
     """),
    # Rigoletto: "La donna è mobile", sung by a baritone (a beat is an
    # eighth of the 3/8 bar). D flat major, F3-Eb4.
    ("bariton.mp3", "baritone", 150, 5.3, 0.4, -2, """
     La/Bb3:1 don/Bb3:1 na/Bb3:1 mo/Db4:1.5 bi/C4:.5 le/Ab3:1 r:2
     qual/Ab3:1 piu/Ab3:1 ma/Ab3:1 al/C4:1.5 ven/Bb3:.5 to/G3:1 r:2
     mu/Bb3:1 ta/Bb3:1 d'ac/Bb3:1 cen/Eb4:1.5 to/Db4:.5 -/C4:1 r:2
     e/C4:1 di/D4:1 pen/Eb4:1 sier/F4:3 e/Eb4:1 di/D4:1 pen/C4:1 sie/D4:1
     ro/Eb4:4
     """),
    # Le nozze di Figaro: Figaro's "Non più andrai", a melody of ours in
    # Mozart's manner on the aria's words. C major, G2-C4.
    ("bas.mp3", "bass", 126, 5.0, 0.35, 0, """
     Non/C3:1 più/E3:1 an/G3:1.5 drai/G3:.5 far/C4:1 fal/B3:.5 lo/A3:.5
     ne/G3:1 a/F3:.5 mo/E3:.5 ro/D3:.5 so/D3:.5 r:1
     not/G2:1 te/B2:1 gior/D3:1.5 no/D3:.5 d'in/F3:1 tor/E3:.5 no/D3:.5
     gi/C3:1 ran/E3:.5 do/D3:.5 -/G2:1 r:1
     Non/C3:1 più/E3:1 an/G3:1 drai/C4:1 far/C4:.5 fal/B3:.5 lo/A3:.5
     ne/G3:.5 a/F3:.5 mo/E3:.5 ro/D3:.5 so/G2:.5 -/C3:2
     """),
]

# the pitch ranges each voice must stay inside (lowest, highest MIDI note)
RANGES = {
    "sopraan.mp3": ("C4", "C6"),
    "mezzosopraan.mp3": ("A3", "A5"),
    "alt.mp3": ("F3", "F5"),
    "tenor.mp3": ("C3", "C5"),
    "bariton.mp3": ("A2", "A4"),
    "bas.mp3": ("E2", "E4"),
}


def transposed(score, semis):
    if not semis:
        return score
    from smf import pitch
    names = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
    out = []
    for tok in score.split():
        head, _, dur = tok.rpartition(":")
        if head != "r":
            syl, _, p = head.rpartition("/")
            m = pitch(p) + semis
            head = f"{syl}/{names[m % 12]}{m // 12 - 1}"
        out.append(f"{head}:{dur}")
    return " ".join(out)
