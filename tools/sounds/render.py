"""From MIDI (or raw samples) to a levelled, trimmed MP3.

FluidSynth renders, numpy measures, sox trims and levels (-R: repeatable),
lame encodes with fixed settings.
"""

import os
import subprocess

import numpy as np

import audio

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"  # Debian fluid-soundfont-gm
RATE = 44100
EFFECT_LUFS = -18.0     # voices and instruments
BACKGROUND_LUFS = -20.0  # background pieces sit 2 dB under the effects
PEAK_LIMIT = -1.5        # dBFS before encoding; decoded files stay under -1
LAME = ["lame", "--quiet", "--noreplaygain", "-b", "112", "-m", "j", "-q", "2",
        "--resample", "44.1"]


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)


def fluid(mid, wav, gain=0.4):
    run(["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", str(gain),
         "-o", "synth.cpu-cores=1", "-o", "audio.file.format=float",
         "-o", "synth.reverb.active=1", "-o", "synth.chorus.active=1",
         "-F", wav, "-T", "wav", SOUNDFONT, mid])


def write_float_wav(samples, wav):
    """Mono or (n, ch) float samples to a float WAV through sox."""
    a = np.asarray(samples, dtype="<f4")
    ch = 1 if a.ndim == 1 else a.shape[1]
    raw = wav + ".raw"
    a.tofile(raw)
    run(["sox", "-V1", "-R", "-t", "f32", "-r", str(RATE), "-c", str(ch), raw,
         "-e", "floating-point", "-b", "32", wav])
    os.remove(raw)


def finish(src_wav, mp3, lufs=EFFECT_LUFS, fx=(), trim=True, segment=None,
           tmp="."):
    """Apply sox effects, trim silence, level to lufs (peak-capped), encode.

    segment=(start, length) in samples cuts an exact loop instead of trimming.
    Returns (duration, peak dB, loudness) measured before encoding."""
    work = os.path.join(tmp, os.path.basename(mp3) + ".fx.wav")
    run(["sox", "-V1", "-R", src_wav, "-e", "floating-point", "-b", "32", "-r",
         str(RATE), "-c", "2", work] + list(fx))
    a = audio.read_audio(work)
    if segment:
        s0, n = segment
        s1 = s0 + n
    else:
        mono = np.abs(a).max(axis=1)
        thr = mono.max() * 10 ** (-50 / 20)
        loud = np.nonzero(mono > thr)[0]
        s0 = max(0, loud[0] - int(0.005 * RATE)) if trim else 0
        s1 = min(len(a), loud[-1] + int(0.05 * RATE)) if trim else len(a)
    cut = a[s0:s1]
    gain = lufs - audio.loudness(cut)
    peak = audio.peak_db(cut)
    if peak + gain > PEAK_LIMIT:
        gain = PEAK_LIMIT - peak
    out_wav = os.path.join(tmp, os.path.basename(mp3) + ".wav")
    effects = ["trim", f"{s0}s", f"{s1 - s0}s", "gain", f"{gain:.3f}"]
    if not segment:
        effects += ["fade", "t", "0.005", "-0", "0.05"]
    run(["sox", "-V1", "-R", "-D", work, "-b", "16", out_wav] + effects)
    os.remove(work)
    run(LAME + [out_wav, mp3])
    final = audio.read_audio(out_wav)
    os.remove(out_wav)
    return len(final) / RATE, audio.peak_db(final), audio.loudness(final)
