"""Sung words: eSpeak NG speaks each phrase, Praat makes it sing.

Praat's built-in eSpeak NG speaks the words of a phrase and marks where every
phoneme lies. From that, and from the notes, we work out for every phoneme
how long it must last in song: onset consonants fall just before the beat,
the vowel is held for the rest of the note (its glides in and out kept at
speaking speed), closing consonants come at the note's end. Praat's
overlap-add then stretches the speech to those lengths and lays the melody
on it, with portamento and vibrato. A formant shift (the speech is read at a
higher or lower sampling rate first) gives each voice type its colour.

Score notation, one token per note:
    fleur/F4:1      a syllable, its pitch, its length in beats
    m'a-/F4:.5      a trailing '-': the word goes on in the next syllable
    _/G4:.5         the vowel held on over a new pitch
    r:1             a rest; rests divide the phrases
Syllables are spelt the way eSpeak NG should say them when sung (French mute
e's written "eu", for instance): the spelling is only ever heard.

Needs praat (its praat_nogui) and numpy.
"""

import os
import subprocess

import numpy as np

import audio

RATE = 44100
VOWEL_CHARS = set("aeiouyɛɔəøœɑɐæɪʊɜʌɒɨʉɯɤ")
TRANSITION = 0.03     # seconds at each end of a vowel kept at speaking speed
VOWEL_SHARE = 0.75    # of a syllable's time the vowel takes at least:
                      # singers sing on the vowels and keep consonants short


class ScoreError(Exception):
    pass


def parse(score):
    """Notes as dicts: syl (None for a rest), joined (word goes on), midi,
    beats, start (beats)."""
    from smf import pitch, eval_fraction
    notes, t = [], 0.0
    for tok in score.split():
        head, _, dur = tok.rpartition(":")
        beats = eval_fraction(dur)
        if head == "r":
            notes.append(dict(syl=None, midi=None, beats=beats, start=t))
        else:
            syl, _, p = head.rpartition("/")
            joined = syl.endswith("-") and syl != "-"
            notes.append(dict(syl=syl.rstrip("-") if joined else syl, joined=joined,
                              midi=pitch(p), beats=beats, start=t))
        t += beats
    return notes


def phrases(notes):
    """Runs of notes between rests: lists of indices into notes."""
    out, cur = [], []
    for i, n in enumerate(notes):
        if n["syl"] is None:
            if cur:
                out.append(cur)
            cur = []
        else:
            cur.append(i)
    if cur:
        out.append(cur)
    return out


def words_of(notes, phrase):
    """[(word text, [syllable note indices], [held note indices per syllable])]."""
    words, cur, text, last = [], [], "", None
    for i in phrase:
        n = notes[i]
        if n["syl"] == "_":
            if last is None:
                raise ScoreError("a held note must follow a syllable")
            last.append(i)
            continue
        text += n["syl"].replace("~", " ")
        last = []
        cur.append((i, last))
        if not n["joined"]:
            words.append((text, cur))
            cur, text = [], ""
    if cur:
        words.append((text, cur))
    return words


def seconds(path):
    return float(subprocess.run(["soxi", "-D", path], check=True,
                                stdout=subprocess.PIPE, text=True).stdout)


def is_vowel(ph):
    return bool(ph) and ph[0] in VOWEL_CHARS


# ---------------------------------------------------------------- Praat
def run_praat(script, tmp):
    path = os.path.join(tmp, "job.praat")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    r = subprocess.run(["praat_nogui", "--run", path], stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True)
    if r.returncode != 0:
        raise RuntimeError("praat failed:\n" + r.stdout)


def praat_string(s):
    return '"' + s.replace('"', '""') + '"'


def speak(texts, language, variant, tmp, wpm=110):
    """Speak each text; returns per text (wav path, words, phonemes), where
    words and phonemes are lists of (start, end, label) without pauses."""
    lines = ['Text writing preferences: "UTF-8"',
             f"synth = Create SpeechSynthesizer: {praat_string(language)}, "
             f"{praat_string(variant)}",
             f'Speech output settings: {RATE}, 0, 1.0, 1.0, {wpm}, "IPA"']
    for k, text in enumerate(texts):
        base = os.path.join(tmp, f"spoken{k}")
        lines += ["selectObject: synth",
                  f"To Sound: {praat_string(text)}, \"yes\"",
                  'tg = selected("TextGrid")',
                  'snd = selected("Sound")',
                  "selectObject: tg",
                  f"Save as text file: {praat_string(base + '.TextGrid')}",
                  "selectObject: snd",
                  f"Save as WAV file: {praat_string(base + '.wav')}",
                  "plusObject: tg",
                  "Remove"]
    run_praat("\n".join(lines) + "\n", tmp)
    out = []
    for k in range(len(texts)):
        base = os.path.join(tmp, f"spoken{k}")
        tiers = read_textgrid(base + ".TextGrid")
        out.append((base + ".wav", tiers["word"], tiers["phoneme"]))
    return out


def read_textgrid(path):
    """{tier name: [(start, end, label), ...]} of the non-empty intervals."""
    import re
    text = open(path, encoding="utf-8").read()
    tiers = {}
    for chunk in text.split("item [")[2:]:
        name = re.search(r'name = "(.*)"', chunk).group(1)
        found = re.findall(r'xmin = ([-\d.e]+)\s+xmax = ([-\d.e]+)\s+text = "(.*)"', chunk)
        tiers[name] = [(float(a), float(b), lab) for a, b, lab in found if lab.strip()]
    return tiers


# ---------------------------------------------------------------- timing
GLIDING = set("iuyɪʊ")


def syllables_of(phs, word_of, nsyl, text):
    """Split a phrase's phonemes (start, end, label) into nsyl syllables:
    per syllable a dict of onset, nucleus and coda phoneme lists. word_of
    gives each phoneme's word number."""
    nuclei = [[i] for i, p in enumerate(phs) if is_vowel(p[2])]
    while len(nuclei) > nsyl:
        # two vowels side by side sung as one (mio, gia, miei): merge where
        # one of them is an i or u first, else the leftmost pair
        pairs = [j for j in range(len(nuclei) - 1) if nuclei[j + 1][0] == nuclei[j][-1] + 1]
        if not pairs:
            break
        glide = [j for j in pairs if phs[nuclei[j][-1]][2][0] in GLIDING
                 or phs[nuclei[j + 1][0]][2][0] in GLIDING]
        j = (glide or pairs)[0]
        nuclei[j] = nuclei[j] + nuclei[j + 1]
        del nuclei[j + 1]
    if len(nuclei) != nsyl:
        raise ScoreError(f"'{text}': {nsyl} syllables written, eSpeak NG says "
                         f"{' '.join(p[2] for p in phs)}")
    sylls = [dict(nucleus=[phs[i] for i in nuc], onset=[], coda=[]) for nuc in nuclei]
    sylls[0]["onset"] = phs[:nuclei[0][0]]
    sylls[-1]["coda"] = phs[nuclei[-1][-1] + 1:]
    for j in range(nsyl - 1):
        lo, hi = nuclei[j][-1] + 1, nuclei[j + 1][0]
        between = phs[lo:hi]
        words = [word_of[i] for i in range(lo, hi)]
        if words and words[0] != words[-1]:
            # a word ends here: its consonants close it, the next word's open
            k = words.index(words[-1])
        else:
            # one consonant opens the next syllable; of a cluster the last
            # opens it, or the last two when they are a stop or f/v before r, l
            k = len(between) - 1 if between else 0
            if len(between) >= 2 and between[-1][2] in ("r", "ʁ", "l", "ɾ") and \
                    between[-2][2] in ("p", "b", "t", "d", "k", "ɡ", "g", "f", "v"):
                k = len(between) - 2
        sylls[j]["coda"] = between[:k]
        sylls[j + 1]["onset"] = between[k:]
    return sylls


def plan(notes, phrase, words, phonemes, spb, steady=None):
    """Segments (source start, source end, target start, target end) of one
    phrase, target times in seconds from the excerpt's first beat. words
    and phonemes: eSpeak NG's intervals for the phrase."""
    score_words = words_of(notes, phrase)
    sylls = [s for _, ss in score_words for s in ss]
    text = " ".join(w for w, _ in score_words)
    word_of = []
    for p in phonemes:
        mid = (p[0] + p[1]) / 2
        word_of.append(sum(1 for w in words if w[0] <= mid))
    parts = syllables_of(phonemes, word_of, len(sylls), text)
    items = [(i, part) for (i, _), part in zip(sylls, parts)]
    segs = []
    # syllable spans in target time: from its beat to the next syllable's beat
    # (or the phrase end)
    last = notes[phrase[-1]]
    phrase_end = (last["start"] + last["beats"]) * spb
    onset_squeeze = 1.0  # set by the syllable before, which made room for it
    for k, (i, part) in enumerate(items):
        t0 = notes[i]["start"] * spb
        t1 = notes[items[k + 1][0]]["start"] * spb if k + 1 < len(items) else phrase_end
        nxt_onset = items[k + 1][1]["onset"] if k + 1 < len(items) else []
        onset_len = sum(p[1] - p[0] for p in part["onset"])
        coda_len = sum(p[1] - p[0] for p in part["coda"])
        next_len = sum(p[1] - p[0] for p in nxt_onset)
        squeeze = 1.0
        room = (1 - VOWEL_SHARE) * (t1 - t0)
        if coda_len + next_len > room:
            # the consonants give way to the vowel, down to a third of their
            # spoken length
            squeeze = max(0.3, room / max(coda_len + next_len, 1e-6))
        # onset: ends on the beat
        t = t0 - onset_len * onset_squeeze
        for p in part["onset"]:
            d = (p[1] - p[0]) * onset_squeeze
            segs.append((p[0], p[1], t, t + d))
            t += d
        vowel_end = t1 - (coda_len + next_len) * squeeze
        nuc = part["nucleus"]
        a, b = nuc[0][0], nuc[-1][1]
        if len(nuc) > 1:
            # a diphthong: hold the first vowel, glide into the last at the end
            tail_src = nuc[-1][1] - nuc[-1][0]
            tail = min(tail_src * 1.5, 0.4 * (vowel_end - t0))
            mid = nuc[-1][0]
            segs += stretched(a, mid, t0, vowel_end - tail, steady)
            segs.append((mid, b, vowel_end - tail, vowel_end))
        else:
            segs += stretched(a, b, t0, vowel_end, steady)
        t = vowel_end
        for p in part["coda"]:
            d = (p[1] - p[0]) * squeeze
            segs.append((p[0], p[1], t, t + d))
            t += d
        onset_squeeze = squeeze
    return segs


def stretched(a, b, t0, t1, steady=None):
    """A vowel from source a..b onto target t0..t1. Only its steady part is
    held long (steady(a, b) gives it: where the vowel is near its full
    loudness; eSpeak NG lets a vowel fade into the consonant after it, and a
    fade held long is heard as the voice dying away); the rest keeps near
    speaking speed."""
    src, dst = b - a, t1 - t0
    edge = min(TRANSITION, src / 3)
    if dst <= src or dst < 3 * edge * 1.2:
        return [(a, b, t0, t1)]
    sa, sb = steady(a + edge, b - edge) if steady else (a + edge, b - edge)
    if sb - sa < 0.02 or (sa - a + b - sb) * 1.2 > 0.8 * dst:
        sa, sb = a + edge, b - edge
    e0, e1 = (sa - a) * 1.2, (b - sb) * 1.2
    return [(a, sa, t0, t0 + e0), (sa, sb, t0 + e0, t1 - e1), (sb, b, t1 - e1, t1)]


def steadiness(wav):
    """steady(a, b) for a spoken phrase: the longest stretch of a..b where
    the sound stays within 6 dB of its loudest there (5 ms steps)."""
    y = audio.read_audio(wav)[:, 0]
    step = int(0.005 * RATE)
    n = len(y) // step
    level = 10 * np.log10(np.mean(y[:n * step].reshape(n, step) ** 2, axis=1) + 1e-12)

    def steady(a, b):
        i0, i1 = int(a / 0.005), max(int(a / 0.005) + 1, int(b / 0.005))
        seg = level[i0:i1]
        if not len(seg):
            return a, b
        ok = seg >= seg.max() - 6
        best, start, run = (0, 0), None, 0
        for k, v in enumerate(np.append(ok, False)):
            if v and start is None:
                start = k
            elif not v and start is not None:
                if k - start > best[1] - best[0]:
                    best = (start, k)
                start = None
        return a + best[0] * 0.005, min(b, a + best[1] * 0.005)
    return steady


def melody(notes, spb, total, portamento=0.07, vib_rate=5.5, vib_depth=0.5,
           seed=1):
    """Semitone (MIDI) curve at 200 points a second over the whole excerpt:
    steps smoothed into glides, vibrato growing on every held note."""
    rate = 200
    n = int(total * rate) + 1
    t = np.arange(n) / rate
    m = np.full(n, np.nan)
    vib = np.zeros(n)
    for note in notes:
        if note["syl"] is None:
            continue
        a, b = note["start"] * spb, (note["start"] + note["beats"]) * spb
        sel = (t >= a) & (t < b)
        m[sel] = note["midi"]
    # rests carry the last pitch, the start the first
    idx = np.nonzero(~np.isnan(m))[0]
    m = np.interp(np.arange(n), idx, m[idx])
    k = max(3, int(portamento * rate) | 1)
    w = np.hanning(k + 2)[1:-1]
    m = np.convolve(np.pad(m, k, mode="edge"), w / w.sum(), mode="same")[k:-k]
    # vibrato: grows over 0.25 s after the first 0.1 s of each syllable
    start = None
    for note in notes:
        if note["syl"] is None:
            start = None
            continue
        if note["syl"] != "_" or start is None:
            start = note["start"] * spb
        b = (note["start"] + note["beats"]) * spb
        sel = (t >= note["start"] * spb) & (t < b)
        vib[sel] = np.clip((t[sel] - start - 0.1) / 0.25, 0, 1)
    rng = np.random.RandomState(seed)

    def sm(x, sec):
        w = np.hanning(int(sec * rate))
        return np.convolve(x, w / w.sum(), mode="same")
    vib = sm(vib, 0.1)
    wobble = 1 + 0.05 * sm(rng.randn(n), 0.8) * 6
    phase = 2 * np.pi * np.cumsum(vib_rate * wobble) / rate
    drift = sm(rng.randn(n), 0.4) * 0.6
    return t, m + vib_depth * vib * np.sin(phase) + 0.08 * drift


def sing(score, bpm, language, variant, shift=1.0, tmp=".", vib_depth=0.5,
         vib_rate=5.8, seed=1, wpm=110, ring=False):
    """Render a score; returns float mono samples at 44.1 kHz and the
    seconds before the first beat. ring: a singer's formant (men)."""
    notes = parse(score)
    spb = 60.0 / bpm
    ph = phrases(notes)
    total = (notes[-1]["start"] + notes[-1]["beats"]) * spb
    lead = 0.6  # room before the first beat for its consonants
    texts = [" ".join(w[0] for w in words_of(notes, p)) for p in ph]
    spoken = speak(texts, language, variant, tmp, wpm)
    t_m, m = melody(notes, spb, total + 1, vib_depth=vib_depth, vib_rate=vib_rate,
                    seed=seed)
    f0 = lambda t: 440.0 * 2 ** ((np.interp(t, t_m, m) - 69) / 12)
    lines = []
    plans = []
    # a pitch floor well under the spoken voice but above half of it: with
    # a floor too low the overlap-add now and then takes two periods for one
    # and a subharmonic sounds halfway between the harmonics
    floor, ceiling = (50, 400) if ring else (100, 800)
    for k, (p, (wav, words, phonemes)) in enumerate(zip(ph, spoken)):
        # the source is read at a shifted rate later: its own times here
        segs = plan(notes, p, words, phonemes, spb, steadiness(wav))
        # read at a shifted rate: all source times shrink by 1/shift
        segs = [(a / shift, b / shift, c, d) for a, b, c, d in segs]
        plans.append(segs)
        base = os.path.join(tmp, f"sung{k}")
        write_tiers(segs, f0, base, seconds(wav) / shift)
        # the overlap-add draws random numbers for unvoiced stretches
        lines += [f"random_initializeWithSeedUnsafelyButPredictably ({seed + k})",
                  f"s = Read from file: {praat_string(wav)}",
                  f"Override sampling frequency: {RATE * shift}",
                  f"m = To Manipulation: 0.01, {floor}, {ceiling}",
                  f"pt = Read from file: {praat_string(base + '.PitchTier')}",
                  f"dt = Read from file: {praat_string(base + '.DurationTier')}",
                  "selectObject: m", "plusObject: pt", "Replace pitch tier",
                  "selectObject: m", "plusObject: dt", "Replace duration tier",
                  "selectObject: m", "r = Get resynthesis (overlap-add)",
                  f"Resample: {RATE}, 50",
                  f"Save as WAV file: {praat_string(base + '.wav')}",
                  "plusObject: r", "plusObject: m", "plusObject: pt", "plusObject: dt",
                  "plusObject: s", "Remove"]
    run_praat("\n".join(lines) + "\n", tmp)
    out = np.zeros(int((total + lead + 1) * RATE))
    for k, segs in enumerate(plans):
        y = audio.read_audio(os.path.join(tmp, f"sung{k}.wav"))[:, 0]
        # the tiers keep the source before the first phoneme at its own
        # length, so the first phoneme sounds at its own source time
        at = int(round((segs[0][2] + lead - segs[0][0]) * RATE))
        # nothing after the last phoneme's release
        end = int(round((segs[-1][3] + lead + 0.08) * RATE)) - at
        y = y[:max(0, min(end, len(out) - at))]
        fade = min(len(y), int(0.05 * RATE))
        y[len(y) - fade:] *= np.linspace(1, 0, fade)
        out[at:at + len(y)] += y
    return air(out, ring=ring, shift=shift, seed=seed).astype(np.float32), lead


def write_tiers(segs, f0, base, xmax):
    """A DurationTier and a PitchTier over the source time of one phrase:
    every segment at its own constant stretch, the pitch of its target time."""
    eps = 1e-4
    dur, pit = [], []
    cover = [s for s in segs if s[1] - s[0] > 2 * eps]
    # gaps in the source (pauses between words) all but vanish
    full = []
    for j, (a, b, c, d) in enumerate(cover):
        if j and a > cover[j - 1][1] + eps:
            full.append((cover[j - 1][1], a, cover[j - 1][3], cover[j - 1][3] + 0.002))
        full.append((a, b, c, d))
    full = ([(0.0, full[0][0], full[0][2] - full[0][0], full[0][2])] + full
            + [(full[-1][1], xmax, full[-1][3], full[-1][3] + xmax - full[-1][1])])
    for a, b, c, d in full:
        if b - a <= 2 * eps:
            continue
        factor = max(d - c, 1e-4) / (b - a)
        dur += [(a + eps, factor), (b - eps, factor)]
        n = max(2, int((d - c) * 200))
        for j in range(n + 1):
            tt = c + (d - c) * j / n
            pit.append((a + (b - a) * j / n, float(f0(tt))))
    pit.sort()
    for name, pts in (("DurationTier", dur), ("PitchTier", pit)):
        with open(f"{base}.{name}", "w") as f:
            f.write(f'File type = "ooTextFile"\nObject class = "{name}"\n\n')
            f.write(f"0\n{xmax}\n{len(pts)}\n")
            for t, v in pts:
                f.write(f"{t:.6f}\n{v:.6f}\n")


# ---------------------------------------------------------------- colour
TILT_BANDS = list(range(3000, 11000, 1000))   # Hz: 3-4 kHz ... 9-10 kHz
BREATH = -17.0        # dB of breath noise under the voice's spectral envelope
SPOKEN_TOP = 11025.0  # Hz: eSpeak NG speaks at 22.05 kHz; above, breath only


def air(y, ring=False, shift=1.0, seed=1, size=2048):
    """Make synthetic singing sound breathed: breath noise shaped by the
    voice's own spectral envelope fills the clean gaps between its harmonics
    and carries the consonants on to 12 kHz and beyond; the long-term
    spectrum between 3 and 10 kHz is made to fall band by band (speech
    synthesis leaves a loud band near 7 kHz that sounds buzzy); ring adds
    the singer's formant near 3 kHz that lets a man's voice carry."""
    hop = size // 4
    n = len(y)
    x = np.pad(y.astype(np.float64), (size, size + hop))
    w = np.hanning(size + 1)[:-1]
    starts = np.arange(0, len(x) - size, hop)
    X = np.fft.rfft(np.lib.stride_tricks.sliding_window_view(x, size)[starts] * w, axis=1)
    f = np.fft.rfftfreq(size, 1 / RATE)
    mag = np.abs(X)
    # the envelope: power averaged over about 400 Hz, wider than the
    # harmonic spacing of every voice, so the gaps are bridged
    k = np.hanning(2 * int(400 * size / RATE) + 1)
    env = np.sqrt(np.apply_along_axis(
        lambda r: np.convolve(r, k / k.sum(), mode="same"), 1, mag ** 2))
    # above what the synthesizer gave (less when the speech was read at a
    # lower rate) there is nothing: carry the level just under it on,
    # falling 6 dB an octave, so fricatives reach 12 kHz and more
    edge = 0.8 * SPOKEN_TOP * min(shift, 1.0)
    band = (f >= edge - 2000) & (f < edge)
    top = np.sqrt((env[:, band] ** 2).mean(axis=1))[:, None]
    above = f >= edge
    env[:, above] = np.maximum(env[:, above], top * (f[above] / (edge - 1000)) ** -1.0)
    # breath: less in the low harmonics, where the voice is strongest; above
    # the edge the carried-on level stands for the consonants themselves
    shape = 10 ** ((BREATH - 10 * np.clip((1500 - f) / 1500, 0, 1)) / 20)
    shape[above] = 1.0
    rng = np.random.RandomState(seed)
    phase = np.exp(2j * np.pi * rng.rand(*X.shape))
    Y = X + env * shape * phase
    # a static equaliser, from the long-term spectrum of what we have
    gain_db = np.zeros_like(f)
    if ring:
        gain_db += 5.0 * np.exp(-0.5 * ((f - 2900) / 350) ** 2)
    p = (np.abs(Y) ** 2).mean(axis=0) * 10 ** (gain_db / 10)
    lev = [10 * np.log10(p[(f >= lo) & (f < hi)].mean() + 1e-30)
           for lo, hi in zip(TILT_BANDS[:-1], TILT_BANDS[1:])]
    # each band at least 3 dB under the one below it (the reverb and the
    # strings added later lift the upper bands a little)
    want, cut = [], []
    for i, l in enumerate(lev):
        w_i = l if i == 0 else min(l, want[-1] - 3.0)
        want.append(w_i)
        cut.append(w_i - l)
    centres = [(lo + hi) / 2 for lo, hi in zip(TILT_BANDS[:-1], TILT_BANDS[1:])]
    # cuts hold across each band, ramping only over the edges between them
    edges = [TILT_BANDS[0]]
    vals = [0.0]
    for c, d in zip(centres, cut):
        edges += [c - 400, c + 400]
        vals += [d, d]
    edges.append(f[-1])
    vals.append(cut[-1])
    gain_db += np.interp(f, edges, vals)
    Y *= 10 ** (gain_db / 20)
    frames = np.fft.irfft(Y, size, axis=1) * w
    out = np.zeros(len(x))
    for i, s in enumerate(starts):
        out[s:s + size] += frames[i]
    out /= (w ** 2).sum() / hop
    return out[size:size + n]
