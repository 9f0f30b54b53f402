"""A small singing-voice synthesizer.

Additive harmonics under a vowel's formant envelope, with vibrato,
portamento, onset scoops, consonants made of noise bursts and gaps,
breath noise and breaths in the rests. Writes float32 mono samples.
"""

import numpy as np

RATE = 44100
CTRL = 64  # samples per control frame

# Formants of sung vowels: frequencies (Hz), levels (dB), bandwidths (Hz).
FORMANTS = {
    "soprano": {
        "a": ((800, 1150, 2900, 3900, 4950), (0, -6, -32, -20, -50), (80, 90, 120, 130, 140)),
        "e": ((350, 2000, 2800, 3600, 4950), (0, -20, -15, -40, -56), (60, 100, 120, 150, 200)),
        "i": ((270, 2140, 2950, 3900, 4950), (0, -12, -26, -26, -44), (60, 90, 100, 120, 120)),
        "o": ((450, 800, 2830, 3800, 4950), (0, -11, -22, -22, -50), (70, 80, 100, 130, 135)),
        "u": ((325, 700, 2700, 3800, 4950), (0, -16, -35, -40, -60), (50, 60, 170, 180, 200)),
    },
    "alto": {
        "a": ((800, 1150, 2800, 3500, 4950), (0, -4, -20, -36, -60), (80, 90, 120, 130, 140)),
        "e": ((400, 1600, 2700, 3300, 4950), (0, -24, -30, -35, -60), (60, 80, 120, 150, 200)),
        "i": ((350, 1700, 2700, 3700, 4950), (0, -20, -30, -36, -60), (50, 100, 120, 150, 200)),
        "o": ((450, 800, 2830, 3500, 4950), (0, -9, -16, -28, -55), (70, 80, 100, 130, 135)),
        "u": ((325, 700, 2530, 3500, 4950), (0, -12, -30, -40, -64), (50, 60, 170, 180, 200)),
    },
    "tenor": {
        "a": ((650, 1080, 2650, 2900, 3250), (0, -6, -7, -8, -22), (80, 90, 120, 130, 140)),
        "e": ((400, 1700, 2600, 3200, 3580), (0, -14, -12, -14, -20), (70, 80, 100, 120, 120)),
        "i": ((290, 1870, 2800, 3250, 3540), (0, -15, -18, -20, -30), (40, 90, 100, 120, 120)),
        "o": ((400, 800, 2600, 2800, 3000), (0, -10, -12, -12, -26), (40, 80, 100, 120, 120)),
        "u": ((350, 600, 2700, 2900, 3300), (0, -20, -17, -14, -26), (40, 60, 100, 120, 120)),
    },
    "bass": {
        "a": ((600, 1040, 2250, 2450, 2750), (0, -7, -9, -9, -20), (60, 70, 110, 120, 130)),
        "e": ((400, 1620, 2400, 2800, 3100), (0, -12, -9, -12, -18), (40, 80, 100, 120, 120)),
        "i": ((250, 1750, 2600, 3050, 3340), (0, -30, -16, -22, -28), (60, 90, 100, 120, 120)),
        "o": ((400, 750, 2400, 2600, 2900), (0, -11, -21, -20, -40), (40, 80, 100, 120, 120)),
        "u": ((350, 600, 2400, 2675, 2950), (0, -20, -32, -28, -36), (40, 80, 100, 120, 120)),
    },
}


def _blend(a, b, w):
    out = {}
    for v in a:
        out[v] = tuple(tuple((1 - w) * x + w * y for x, y in zip(pa, pb))
                       for pa, pb in zip(a[v], b[v]))
    return out


FORMANTS["mezzo"] = _blend(FORMANTS["soprano"], FORMANTS["alto"], 0.5)
FORMANTS["baritone"] = _blend(FORMANTS["tenor"], FORMANTS["bass"], 0.5)

# nasal murmur used for m, n, l and similar
NASAL = ((260, 1300, 2500, 3400, 4200), (0, -25, -35, -45, -60), (60, 200, 250, 300, 300))

VOWELS = "aeiou"


def vowel_of(syl):
    s = syl.lower()
    for pair, v in (("ou", "u"), ("eau", "o"), ("au", "o"), ("oi", "a"), ("ai", "e")):
        if pair in s:
            return v
    for ch in s:
        if ch in "aàâ":
            return "a"
        if ch in "eéèê":
            return "e"
        if ch in "iìy":
            return "i"
        if ch in "oòó":
            return "o"
        if ch in "uù":
            return "u"
    return "a"


def onset_of(syl):
    """The consonants before the first vowel, lower case."""
    s = syl.lower().lstrip("'")
    out = ""
    for ch in s:
        if ch in "aàâeéèêiìyoòóuù":
            break
        if ch.isalpha():
            out += ch
    return out


def parse_score(text):
    """'La/F#4:0.5 -/G4:0.5 r:1' -> [(syllable or None, midi or None, beats)].

    '-' continues the previous vowel (a slur); 'r' is a rest."""
    from smf import pitch, eval_fraction
    out = []
    for tok in text.split():
        head, _, dur = tok.rpartition(":")
        beats = eval_fraction(dur)
        if head == "r":
            out.append((None, None, beats))
            continue
        syl, _, p = head.rpartition("/")
        out.append((syl, pitch(p), beats))
    return out


def _resonance(f, F, B):
    return 1.0 / np.sqrt(1.0 + ((f * f - F * F) / np.maximum(f * B, 1e-9)) ** 2)


def envelope(f, F, A, B):
    """Spectral envelope at frequencies f (any shape) for formant arrays
    F, A (linear), B whose leading axes broadcast against f[..., None]."""
    r = A * _resonance(f[..., None], F, B)
    return np.sqrt((r * r).sum(axis=-1))


def sing(score, bpm, voice, seed=1, vib_rate=5.6, vib_depth=0.45, loud=None):
    """Render a score for a voice type; returns float mono samples."""
    rng = np.random.RandomState(seed)
    notes = parse_score(score)
    spb = 60.0 / bpm
    total = sum(n[2] for n in notes) * spb + 0.6
    nframes = int(total * RATE / CTRL) + 1
    tf = np.arange(nframes) * CTRL / RATE  # control frame times

    table = FORMANTS[voice]
    midi = np.full(nframes, np.nan)
    amp = np.zeros(nframes)
    vowel_idx = np.zeros(nframes, dtype=int)
    cons_gain = np.zeros(nframes)       # noise of a consonant
    cons_kind = np.zeros(nframes, dtype=int)  # 0 none, 1 s/sh/ch, 2 f/v, 3 t/k/p burst
    nasal = np.zeros(nframes)           # 0 vowel .. 1 nasal murmur
    breath = np.zeros(nframes)          # breathing in during rests
    onset_scoop = np.zeros(nframes)     # semitones added (negative) at phrase starts
    vib_env = np.zeros(nframes)

    t = 0.0
    prev_rest = True
    prev_vowel = 0
    events = []
    for i, (syl, m, beats) in enumerate(notes):
        dur = beats * spb
        a0, a1 = int(t * RATE / CTRL), int((t + dur) * RATE / CTRL)
        if syl is None:
            if dur > 0.35:
                b0 = a0 + int(0.1 * RATE / CTRL)
                b1 = a1 - int(0.08 * RATE / CTRL)
                if b1 > b0:
                    breath[b0:b1] = np.hanning(b1 - b0)
            prev_rest = True
        else:
            midi[a0:a1] = m
            level = 1.0 if loud is None else loud[i]
            amp[a0:a1] = level
            v = prev_vowel if syl == "-" else VOWELS.index(vowel_of(syl))
            vowel_idx[a0:a1] = v
            prev_vowel = v
            ons = "" if syl == "-" else onset_of(syl)
            events.append((a0, a1, ons, prev_rest, syl == "-"))
            if prev_rest:
                n = min(int(0.09 * RATE / CTRL), a1 - a0)
                onset_scoop[a0:a0 + n] = -0.35 * (1 - np.linspace(0, 1, n)) ** 2
            prev_rest = False
        t += dur

    # fill pitch through rests so glides have somewhere to start
    idx = np.nonzero(~np.isnan(midi))[0]
    midi = np.interp(np.arange(nframes), idx, midi[idx])
    # portamento: smooth the stepped pitch with a ~45 ms window
    k = int(0.045 * RATE / CTRL) | 1
    win = np.hanning(k + 2)[1:-1]
    win /= win.sum()
    pad = np.pad(midi, (k, k), mode="edge")
    midi = np.convolve(pad, win, mode="same")[k:-k]
    midi += onset_scoop

    # amplitude: attacks, releases, articulation of consonants
    f = lambda sec: max(1, int(sec * RATE / CTRL))
    gate = (amp > 0).astype(float)
    for (a0, a1, ons, after_rest, slur) in events:
        n = a1 - a0
        if slur:
            continue
        if ons:
            c = min(f(0.07), n // 3)
            if any(ch in ons for ch in "ptkcbdgq") and not ons.startswith(("ch", "sc")):
                # closure, then a burst
                gate[a0:a0 + c] *= np.linspace(0.05, 0.1, c)
                cons_kind[a0 + c - f(0.012):a0 + c] = 3
                cons_gain[a0 + c - f(0.012):a0 + c] = 0.04
                vib_env[a0:a0 + c] = 0
            elif any(ch in ons for ch in "sz") or ons.startswith(("ch", "sc", "g")):
                gate[a0:a0 + c] *= 0.06
                cons_kind[a0:a0 + c] = 1
                cons_gain[a0:a0 + c] = np.hanning(c + 2)[1:-1] * 0.06
            elif any(ch in ons for ch in "fv"):
                gate[a0:a0 + c] *= 0.15
                cons_kind[a0:a0 + c] = 2
                cons_gain[a0:a0 + c] = np.hanning(c + 2)[1:-1] * 0.03
            elif any(ch in ons for ch in "mnlrjh"):
                c = min(f(0.06), n // 3)
                gate[a0:a0 + c] *= 0.45
                nasal[a0:a0 + c] = 1.0
                if "r" in ons:
                    tt = np.arange(c) * CTRL / RATE
                    gate[a0:a0 + c] *= 0.6 + 0.4 * np.cos(2 * np.pi * 26 * tt)
        elif not after_rest:
            # a new vowel on the same breath: a slight dip
            c = min(f(0.05), n // 3)
            gate[a0:a0 + c] *= 1 - 0.35 * np.hanning(c + 2)[1:-1]
    # smooth gates into envelopes (attack ~35 ms, articulations ~15 ms)
    def smooth(x, sec):
        k = max(3, int(sec * RATE / CTRL) | 1)
        w = np.hanning(k + 2)[1:-1]
        return np.convolve(x, w / w.sum(), mode="same")
    env = smooth(gate * np.maximum(amp, 0), 0.03)
    nasal = smooth(nasal, 0.03)

    # vibrato: continuous, fading in on each sustained note
    for (a0, a1, ons, after_rest, slur) in events:
        n = a1 - a0
        d0 = f(0.12)
        ramp = np.clip((np.arange(n) - d0) / f(0.35), 0, 1)
        vib_env[a0:a1] = np.maximum(vib_env[a0:a1], 0.35 + 0.65 * ramp)
    vib_env = smooth(vib_env, 0.1)
    rate = vib_rate * (1 + 0.04 * smooth(rng.randn(nframes), 0.8) * 4)
    vib_phase = 2 * np.pi * np.cumsum(rate) * CTRL / RATE
    drift = smooth(rng.randn(nframes), 0.3) * 0.25  # a few cents of wander
    midi_v = midi + vib_depth * vib_env * np.sin(vib_phase) + drift * 0.2
    f0 = 440.0 * 2 ** ((midi_v - 69) / 12)

    # formant tracks (vowel changes glide over ~60 ms)
    F = np.array([table[v][0] for v in VOWELS], float)
    A = 10 ** (np.array([table[v][1] for v in VOWELS], float) / 20)
    B = np.array([table[v][2] for v in VOWELS], float)
    onehot = np.zeros((nframes, 5))
    onehot[np.arange(nframes), vowel_idx] = 1
    for j in range(5):
        onehot[:, j] = smooth(onehot[:, j], 0.06)
    Ff, Af, Bf = onehot @ F, onehot @ A, onehot @ B
    nF, nA, nB = (np.array(x, float) for x in NASAL)
    nA = 10 ** (nA / 20)
    w = nasal[:, None]
    Ff = (1 - w) * Ff + w * nF
    Af = (1 - w) * Af + w * nA
    Bf = (1 - w) * Bf + w * nB
    # high voices tune the first formant above the fundamental
    Ff[:, 0] = np.maximum(Ff[:, 0], f0 * 1.08)
    Ff[:, 1] = np.maximum(Ff[:, 1], Ff[:, 0] * 1.35)

    # harmonics
    nsamp = nframes * CTRL
    ts = np.arange(nsamp) / RATE
    f0s = np.interp(ts, tf, f0)
    phase = 2 * np.pi * np.cumsum(f0s) / RATE
    out = np.zeros(nsamp)
    kmax = int(10000 / f0.min()) + 1
    shimmer = 1 + 0.03 * smooth(rng.randn(nframes), 0.05) * 3
    for h in range(1, kmax + 1):
        fh = f0 * h
        if fh.min() > 10000:
            break
        e = envelope(fh, Ff, Af, Bf)
        # a source that falls with frequency, and a strong fundamental
        e *= h ** -0.25
        if h == 1:
            e = np.maximum(e, 0.35)
        elif h == 2:
            e = np.maximum(e, 0.2)
        e *= np.clip((10000 - fh) / 2000, 0, 1) / np.sqrt(1 + (fh / 5000) ** 4)
        # each partial wavers a little on its own
        e *= 1 + 0.08 * smooth(rng.randn(nframes), 0.15) * 4
        e *= env * shimmer
        out += np.interp(ts, tf, e) * np.sin(h * phase + 0.7 * h * h)

    # noise: breathiness under the vowels, consonants, breaths
    hop, size = 256, 1024
    noise = rng.randn(nsamp + size)
    nf = (nsamp + size - size) // hop + 1
    bins = np.fft.rfftfreq(size, 1 / RATE)
    window = np.hanning(size)
    noise_out = np.zeros(nsamp + size)
    for i in range(nf):
        s = i * hop
        c = min(nframes - 1, (s + size // 2) // CTRL)
        shape = 0.05 * env[c] * envelope(bins, Ff[c], Af[c], Bf[c]) * np.clip(bins / 1500, 0, 1)
        kind = cons_kind[c]
        if kind == 1:
            shape = shape + cons_gain[c] * np.clip((bins - 3500) / 1500, 0, 1) * np.clip((11000 - bins) / 3000, 0, 1)
        elif kind == 2:
            shape = shape + cons_gain[c] * 0.4 * np.clip((bins - 1000) / 1000, 0, 1)
        elif kind == 3:
            shape = shape + cons_gain[c] * np.clip((bins - 1500) / 1000, 0, 1)
        if breath[c] > 0:
            shape = shape + 0.02 * breath[c] * envelope(bins, F[0], A[0], B[0]) * np.clip(bins / 800, 0, 1)
        spectrum = np.fft.rfft(noise[s:s + size] * window) * shape
        noise_out[s:s + size] += np.fft.irfft(spectrum, size) * window
    noise_out = noise_out[:nsamp] * 0.6
    # breathiness pulses with the glottis
    voiced = np.interp(ts, tf, env)
    out += noise_out * (1 - 0.5 * voiced * (1 + np.cos(phase)) / 2)
    out /= np.max(np.abs(out)) * 1.05
    return out.astype(np.float32)
