"""Measuring sound: decoding, peak, loudness and a small pitch tracker.

Needs numpy, and mpg123 / sox as programs for decoding, fluidsynth for
hearing a MIDI file as the program plays it.
"""

import math
import os
import subprocess
import tempfile

import numpy as np

RATE = 44100

# How the program's players sound a MIDI file: the first of these SoundFonts
# that is installed, synthesizer gain 0.5, no chorus, reverb on, 128 voices
# (src/sound/sources.cpp). MIDI levels are set and checked against this.
PLAYER_SOUNDFONTS = ["/usr/share/sounds/sf2/TimGM6mb.sf2",
                     "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                     "/usr/share/sounds/sf2/default-GM.sf2"]
PLAYER_GAIN = 0.5
# Our own bank (bank.py, made by `make tonivers2.sf2`), which the program
# plays with before any of Debian's.
BANK = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                     "..", "..", "soundfont", "tonivers2.sf2"))
PLAYER_SOUNDFONTS.insert(0, BANK)

# The levels every sound is made to and checked against (see levels()).
PIECE_LUFS = -18.0       # voices and instruments: integrated loudness
BACKGROUND_LUFS = -20.0  # background pieces; their player is 2 dB softer again
PEAK_LOUDNESS = -14.0    # metronome clicks and tuning forks: their loudest 100 ms,
                         # where the pieces' loudest 100 ms lie (-10 to -16)


def decode_mp3(path):
    """Decoded samples of an MP3 file as float array (frames, 2), gapless."""
    raw = subprocess.run(
        ["mpg123", "-q", "-s", "--stereo", "-r", str(RATE), "-e", "s16", "--", path],
        check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    a = np.frombuffer(raw, dtype="<i2").astype(np.float64) / 32768.0
    return a.reshape(-1, 2)


def read_audio(path):
    """Any file sox reads, as float array (frames, channels) at RATE."""
    raw = subprocess.run(
        ["sox", "-V1", "-R", "--", path, "-t", "f32", "-e", "floating-point", "-r",
         str(RATE), "-"], check=True, stdout=subprocess.PIPE).stdout
    chans = int(subprocess.run(["soxi", "-V1", "-c", "--", path], check=True,
                               stdout=subprocess.PIPE).stdout)
    return np.frombuffer(raw, dtype="<f4").astype(np.float64).reshape(-1, chans)


def player_soundfont():
    for path in PLAYER_SOUNDFONTS:
        if os.path.isfile(path):
            return path
    raise RuntimeError("no General MIDI SoundFont installed")


def play_midi(path, soundfont=None):
    """A MIDI file as the program's player sounds it, (frames, 2) at RATE."""
    fd, wav = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        subprocess.run(
            ["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", str(PLAYER_GAIN),
             "-o", "synth.cpu-cores=1", "-o", "synth.polyphony=128",
             "-o", "synth.chorus.active=0", "-o", "synth.reverb.active=1",
             "-o", "audio.file.format=float", "-F", wav, "-T", "wav",
             soundfont or player_soundfont(), path],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read_audio(wav)
    finally:
        os.remove(wav)


def mp3_sample_rate(path):
    """Sample rate from the first MPEG audio frame header, or 0."""
    with open(path, "rb") as f:
        data = f.read(65536)
    i = 0
    if data[:3] == b"ID3" and len(data) >= 10:
        size = 0
        for b in data[6:10]:
            size = (size << 7) | (b & 0x7F)
        i = 10 + size
    while i + 4 <= len(data):
        if data[i] == 0xFF and (data[i + 1] & 0xE0) == 0xE0:
            version = (data[i + 1] >> 3) & 3
            idx = (data[i + 2] >> 2) & 3
            table = {3: (44100, 48000, 32000), 2: (22050, 24000, 16000),
                     0: (11025, 12000, 8000)}
            if version in table and idx < 3:
                return table[version][idx]
        i += 1
    return 0


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def peak_db(a):
    return db(float(np.max(np.abs(a)))) if a.size else -math.inf


def _biquad_power(f, b, a):
    z = np.exp(-2j * np.pi * f / RATE)
    h = (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
    return np.abs(h) ** 2


def _k_weight_power(f):
    """Power response of the K weighting (a shelf and a high-pass)."""
    g, f0, q = 4.0, 1500.0, 1 / math.sqrt(2)  # as an RBJ shelf
    A = 10 ** (g / 40)
    w = 2 * np.pi * f0 / RATE
    al = np.sin(w) / (2 * q)
    c = np.cos(w)
    sa = 2 * np.sqrt(A) * al
    shelf = _biquad_power(
        f, (A * ((A + 1) + (A - 1) * c + sa), -2 * A * ((A - 1) + (A + 1) * c),
            A * ((A + 1) + (A - 1) * c - sa)),
        ((A + 1) - (A - 1) * c + sa, 2 * ((A - 1) - (A + 1) * c),
         (A + 1) - (A - 1) * c - sa))
    f0, q = 38.0, 0.5
    w = 2 * np.pi * f0 / RATE
    al = np.sin(w) / (2 * q)
    c = np.cos(w)
    hp = _biquad_power(f, ((1 + c) / 2, -(1 + c), (1 + c) / 2),
                       (1 + al, -2 * c, 1 - al))
    return shelf * hp


def _fast_length(n):
    """The smallest length of at least n whose only prime factors are 2, 3
    and 5: an FFT of a length with a large prime factor is slow."""
    best = 1 << (n - 1).bit_length()
    p5 = 1
    while p5 < best:
        p35 = p5
        while p35 < best:
            m = p35
            while m < n:
                m *= 2
            best = min(best, m)
            p35 *= 3
        p5 *= 5
    return best


def k_weighted(a):
    """The K-weighted signal, (frames, channels); the filter runs over the
    file followed by silence, so the end does not wrap round to the start."""
    if a.ndim == 1:
        a = a[:, None]
    n = a.shape[0]
    size = _fast_length(n + RATE // 2)
    w = np.sqrt(_k_weight_power(np.fft.rfftfreq(size, 1 / RATE)))
    return np.fft.irfft(np.fft.rfft(a, size, axis=0) * w[:, None], size, axis=0)[:n]


def _block_power(y, seconds, hop=0.1):
    """Mean square per block, summed over the channels."""
    n = y.shape[0]
    block, step = int(seconds * RATE), int(hop * RATE)
    if n < block:
        return np.array([])
    sq = np.cumsum(np.concatenate([np.zeros((1, y.shape[1])), y * y]), axis=0)
    starts = np.arange(0, n - block + 1, step)
    return ((sq[starts + block] - sq[starts]) / block).sum(axis=1)


def _gated(y):
    """Integrated loudness of a K-weighted signal: 400 ms blocks, gating."""
    ms = _block_power(y, 0.4)
    if not ms.size:
        return -math.inf
    lk = -0.691 + 10 * np.log10(np.maximum(ms, 1e-20))
    keep = lk > -70
    if not keep.any():
        return -math.inf
    rel = -0.691 + 10 * math.log10(ms[keep].mean()) - 10
    keep &= lk > rel
    return -0.691 + 10 * math.log10(ms[keep].mean())


def loudness(a):
    """Integrated loudness in LUFS (K weighting, 400 ms blocks, gating)."""
    return _gated(k_weighted(a))


def levels(a):
    """What the checker and the report give of a stereo sound: integrated
    loudness (LUFS); the loudest 400 ms (momentary maximum) and the loudest
    100 ms, about the time over which the ear sums a short sound (LUFS);
    balance (dB the right channel is louder than the left); mono loss (dB
    the sound loses when both channels are summed to one, as on one
    speaker); and the sample peak (dBFS)."""
    y = k_weighted(a)
    if y.shape[1] == 1:
        y = np.repeat(y, 2, axis=1)
    lufs = _gated(y)
    mono = (y[:, :1] + y[:, 1:]) / 2

    def loudest(seconds):
        ms = _block_power(y, seconds, 0.01)
        top = ms.max() if ms.size else 0.0
        return -0.691 + 10 * math.log10(top) if top > 0 else -math.inf
    return {
        "lufs": lufs,
        "momentary": loudest(0.4),
        "peak_loudness": loudest(0.1),
        "balance": _gated(y[:, 1:]) - _gated(y[:, :1]),
        "mono_loss": lufs - _gated(np.repeat(mono, 2, axis=1)),
        "peak": peak_db(a),
    }


def pitch_track(a, fmin=60.0, fmax=1400.0, hop=0.01, threshold=0.15):
    """Fundamental frequency per 10 ms frame (YIN); NaN where unvoiced."""
    x = a.mean(axis=1) if a.ndim == 2 else a
    tau_max = int(RATE / fmin) + 2
    tau_min = int(RATE / fmax)
    win = 1024 if fmin >= 100 else 1536
    size = win + tau_max
    h = int(hop * RATE)
    if len(x) < size:
        return np.array([])
    starts = np.arange(0, len(x) - size, h)
    frames = np.lib.stride_tricks.sliding_window_view(x, size)[starts]
    level = np.sqrt((frames[:, :win] ** 2).mean(axis=1))
    nfft = 1 << (2 * size - 1).bit_length()
    fa = np.fft.rfft(frames, nfft, axis=1)
    fb = np.fft.rfft(frames[:, :win], nfft, axis=1)
    corr = np.fft.irfft(fa * np.conj(fb), nfft, axis=1)[:, :tau_max]
    c2 = np.cumsum(np.concatenate([np.zeros((len(starts), 1)), frames ** 2], axis=1), axis=1)
    taus = np.arange(tau_max)
    e0 = c2[:, win:win + 1] - c2[:, :1]
    et = c2[:, taus + win] - c2[:, taus]
    d = e0 + et - 2 * corr
    d[:, 0] = 0
    cum = np.cumsum(d[:, 1:], axis=1) / np.arange(1, tau_max)
    dn = np.ones_like(d)
    dn[:, 1:] = d[:, 1:] / np.maximum(cum, 1e-12)
    f0 = np.full(len(starts), np.nan)
    loud = level > level.max() * 10 ** (-30 / 20)
    for i in np.nonzero(loud)[0]:
        row = dn[i]
        below = np.nonzero(row[tau_min:] < threshold)[0]
        if below.size == 0:
            continue
        t = below[0] + tau_min
        while t + 1 < tau_max and row[t + 1] < row[t]:
            t += 1
        if t + 1 >= tau_max:
            continue
        y0, y1, y2 = row[t - 1], row[t], row[t + 1]
        den = y0 - 2 * y1 + y2
        shift = 0.5 * (y0 - y2) / den if den != 0 else 0.0
        f0[i] = RATE / (t + shift)
    return f0


NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def note_name(freq):
    m = int(round(69 + 12 * math.log2(freq / 440.0)))
    return f"{NAMES[m % 12]}{m // 12 - 1}"


def freq_of(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


# ------------------------------------------------------------ singing
# Measures of a sung line, from its pitch track (10 ms frames) and its
# spectrum: what a listener hears as a held note, a vibrato, a bright or a
# dull voice.
HOP = 0.01
HELD_MIN = 0.25       # seconds of steady pitch that count as a held note
HELD_WITHIN = 0.35    # semitones either way the vibrato-free pitch may wander in one


def semitones(f0):
    """MIDI note numbers (fractional) of a pitch track; NaN stays NaN."""
    with np.errstate(invalid="ignore", divide="ignore"):
        return 69 + 12 * np.log2(np.asarray(f0, dtype=float) / 440.0)


def pitch_centre(m, hop=HOP):
    """The pitch with its vibrato taken out: halfway between the highest and
    the lowest pitch within 0.1 s either way (one cycle at 5 Hz). Unlike a
    mean, this holds at the edges of a note, where the window sees only
    part of a cycle."""
    k = int(round(0.1 / hop))
    pad = np.concatenate([np.full(k, np.nan), m, np.full(k, np.nan)])
    win = np.lib.stride_tricks.sliding_window_view(pad, 2 * k + 1)
    with np.errstate(all="ignore"):
        import warnings
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", RuntimeWarning)
            out = (np.nanmax(win, axis=1) + np.nanmin(win, axis=1)) / 2
    out[np.isnan(m)] = np.nan
    return out


def held_notes(m, hop=HOP):
    """Runs of frames (start, end) where the pitch with its vibrato taken out
    stays within HELD_WITHIN semitones either way for at least HELD_MIN
    seconds, unbroken."""
    smooth = pitch_centre(m, hop)
    runs, i, n = [], 0, len(m)
    need = int(round(HELD_MIN / hop))
    while i < n:
        if np.isnan(smooth[i]):
            i += 1
            continue
        j, lo, hi = i + 1, smooth[i], smooth[i]
        while j < n and not np.isnan(smooth[j]):
            lo2, hi2 = min(lo, smooth[j]), max(hi, smooth[j])
            if hi2 - lo2 > 2 * HELD_WITHIN:
                break
            lo, hi = lo2, hi2
            j += 1
        if j - i >= need:
            runs.append((i, j))
            i = j
        else:
            i += 1
    return runs


def vibrato(m, run, hop=HOP):
    """(rate in Hz, extent in ± cents) of the vibrato on one held note:
    the pitch less its centre, past the note's first 0.15 s (where a
    singer's vibrato sets in); rate from the zero crossings, extent from the
    RMS (a sine's peak is √2 times its RMS)."""
    a, b = run
    a += int(round(0.15 / hop))
    seg = m[a:b]
    if len(seg) < int(0.25 / hop) or np.isnan(seg).any():
        return math.nan, math.nan
    dev = seg - pitch_centre(m, hop)[a:b]
    dev = np.convolve(dev, np.ones(3) / 3, mode="same")[1:-1]  # tracker jitter
    dev -= dev.mean()
    cross = np.nonzero(np.diff(np.signbit(dev)))[0]
    if len(cross) < 2:
        return 0.0, float(100 * math.sqrt(2) * dev.std())
    rate = (len(cross) - 1) / 2 / ((cross[-1] - cross[0]) * hop)
    return float(rate), float(100 * math.sqrt(2) * dev.std())


def spectrum(a, size=4096):
    """Long-term power spectrum (Welch, Hann, half overlap) of the mono sum:
    (frequencies, power)."""
    x = a.mean(axis=1) if a.ndim == 2 else a
    if len(x) < size:
        x = np.pad(x, (0, size - len(x)))
    frames = np.lib.stride_tricks.sliding_window_view(x, size)[::size // 2]
    p = (np.abs(np.fft.rfft(frames * np.hanning(size), axis=1)) ** 2).mean(axis=0)
    return np.fft.rfftfreq(size, 1 / RATE), p


def band_levels(a, edges):
    """Power per Hz (dB) of the long-term spectrum in each band between
    consecutive edges (Hz)."""
    f, p = spectrum(a)
    return [10 * math.log10(max(p[(f >= lo) & (f < hi)].mean(), 1e-30))
            for lo, hi in zip(edges[:-1], edges[1:])]


def top_frequency(a, floor=60.0, size=2048):
    """How high the sound reaches: the highest frequency at which the mean
    spectrum of its brightest tenth of frames (in a voice: the consonants)
    is at most floor dB under the long-term spectrum's strongest band."""
    x = a.mean(axis=1) if a.ndim == 2 else a
    frames = np.lib.stride_tricks.sliding_window_view(x, size)[::size // 2]
    p = np.abs(np.fft.rfft(frames * np.hanning(size), axis=1)) ** 2
    f = np.fft.rfftfreq(size, 1 / RATE)
    high = p[:, f >= 6000].sum(axis=1)
    bright = p[high >= np.percentile(high, 90)].mean(axis=0)
    # 1/3-octave-ish smoothing so a single bin decides nothing
    bright = np.convolve(bright, np.ones(9) / 9, mode="same")
    ref = np.convolve(p.mean(axis=0), np.ones(9) / 9, mode="same").max()
    above = np.nonzero(bright >= ref * 10 ** (-floor / 10))[0]
    return float(f[above[-1]]) if len(above) else 0.0


def inharmonic(a, f0, hop=HOP, size=4096):
    """Per frame with a pitch: the level of the weakest of the components
    halfway between the harmonics, (k + ½) f0 for k = 0..2, over the mean
    of the harmonics, in dB. A voice breaking into period doubling fills
    all these places at once; a note of the accompaniment seldom does, and
    breath noise lies far under."""
    x = a.mean(axis=1) if a.ndim == 2 else a
    h = int(hop * RATE)
    out = np.full(len(f0), np.nan)
    idx = np.nonzero(~np.isnan(f0))[0]
    idx = idx[idx * h + size <= len(x)]
    if not len(idx):
        return out
    frames = np.lib.stride_tricks.sliding_window_view(x, size)[idx * h]
    p = np.abs(np.fft.rfft(frames * np.hanning(size), axis=1)) ** 2
    # the strongest bin within two of each place
    near = np.max([np.roll(p, s, axis=1) for s in range(-2, 3)], axis=0)
    rows = np.arange(len(idx))

    def at(mult):
        k = np.clip(np.round(mult * f0[idx] * size / RATE).astype(int), 0, p.shape[1] - 1)
        return near[rows, k]
    harm = np.mean([at(k) for k in range(1, 5)], axis=0)
    mid = np.min([at(k + 0.5) for k in range(0, 3)], axis=0)
    out[idx] = 10 * np.log10(np.maximum(mid, 1e-30) / np.maximum(harm, 1e-30))
    return out


def _envelope_spectrum(a, band, hop=0.01):
    """(frequencies, magnitudes) of the spectrum of a band's amplitude
    envelope (10 ms frames): how the band swells and fades."""
    x = a.mean(axis=1) if a.ndim == 2 else a
    n = len(x)
    size = 1 << (n - 1).bit_length()
    f = np.fft.rfftfreq(size, 1 / RATE)
    bins = np.fft.rfft(x, size)
    bins[(f < band[0]) | (f >= band[1])] = 0
    y = np.fft.irfft(bins, size)[:n]
    h = int(hop * RATE)
    env = np.sqrt(np.add.reduceat(y * y, np.arange(0, n - h, h)) / h)
    env = env - env.mean()
    mod = np.abs(np.fft.rfft(env * np.hanning(len(env)), 8 * len(env)))
    return np.fft.rfftfreq(8 * len(env), hop), mod


def pulse_rate(a, band, lo=3.0, hi=9.0):
    """The rate (Hz) between lo and hi at which a band pulses most."""
    fm, mod = _envelope_spectrum(a, band)
    sel = (fm >= lo) & (fm <= hi)
    return float(fm[sel][np.argmax(mod[sel])])


def pulsing(a, band, rate):
    """How strongly a band of the sound pulses at rate (Hz): the peak of the
    band's amplitude-envelope spectrum within ±0.3 Hz of rate over that
    spectrum's median between 2 and 20 Hz, in dB."""
    fm, mod = _envelope_spectrum(a, band)
    peak = mod[(fm >= rate - 0.3) & (fm <= rate + 0.3)].max()
    floor = np.median(mod[(fm >= 2) & (fm <= 20)])
    return 20 * math.log10(max(peak, 1e-30) / max(floor, 1e-30))
