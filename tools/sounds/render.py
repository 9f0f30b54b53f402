"""From MIDI (or raw samples) to a levelled, trimmed MP3.

FluidSynth renders, numpy measures, sox trims and levels (-R: repeatable),
lame encodes with fixed settings.
"""

import os
import subprocess

import numpy as np

import audio

FLUID_R3 = "/usr/share/sounds/sf2/FluidR3_GM.sf2"  # Debian fluid-soundfont-gm
RATE = 44100
PEAK_LIMIT = -1.5        # dBFS before encoding; decoded files stay under -1
MONO_LOSS = 0.5          # dB a piece may lose on one speaker before it is narrowed
LAME = ["lame", "--quiet", "--noreplaygain", "-b", "112", "-m", "j", "-q", "2",
        "--resample", "44.1"]


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)


def fluid(mid, wav, gain=0.4, chorus=False, soundfont=audio.BANK):
    """Render with our bank (cut from FluidR3), or another SoundFont. The
    chorus stays off, as in the program's player: some FluidR3 presets send
    to it on their own, and what comes back is loud and out of phase, so a
    piece all but vanishes on one speaker."""
    run(["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", str(gain),
         "-o", "synth.cpu-cores=1", "-o", "audio.file.format=float",
         "-o", "synth.reverb.active=1", "-o", f"synth.chorus.active={int(chorus)}",
         "-F", wav, "-T", "wav", soundfont, mid])


def write_float_wav(samples, wav):
    """Mono or (n, ch) float samples to a float WAV through sox."""
    a = np.asarray(samples, dtype="<f4")
    ch = 1 if a.ndim == 1 else a.shape[1]
    raw = wav + ".raw"
    a.tofile(raw)
    run(["sox", "-V1", "-R", "-t", "f32", "-r", str(RATE), "-c", str(ch), raw,
         "-e", "floating-point", "-b", "32", wav])
    os.remove(raw)


def narrowing(a):
    """How much of the difference between the channels to keep (1: all) so
    that the sound loses at most MONO_LOSS dB on one speaker. Some FluidR3
    strings are stereo recordings whose channels barely agree."""
    loss = audio.levels(a)["mono_loss"]
    if loss <= MONO_LOSS:
        return 1.0
    # the loss is 10 log10(1 + side / middle power), and narrowing scales
    # the side power by k squared; a little more, for the gating
    ratio = 10 ** (loss / 10) - 1
    return min(1.0, 0.95 * np.sqrt((10 ** (MONO_LOSS / 10) - 1) / ratio))


def finish(src_wav, mp3, lufs=audio.PIECE_LUFS, fx=(), trim=True, segment=None,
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
    effects = ["trim", f"{s0}s", f"{s1 - s0}s"]
    k = narrowing(cut)
    if k < 1:
        # each channel keeps the middle and k of its own side
        keep, cross = (1 + k) / 2, (1 - k) / 2
        effects += ["remix", f"1v{keep:.4f},2v{cross:.4f}", f"1v{cross:.4f},2v{keep:.4f}"]
        cut = cut @ np.array([[keep, cross], [cross, keep]])
    gain = lufs - audio.loudness(cut)
    peak = audio.peak_db(cut)
    if peak + gain > PEAK_LIMIT:
        gain = PEAK_LIMIT - peak
    out_wav = os.path.join(tmp, os.path.basename(mp3) + ".wav")
    effects += ["gain", f"{gain:.3f}"]
    if not segment:
        effects += ["fade", "t", "0.005", "-0", "0.05"]
    run(["sox", "-V1", "-R", "-D", work, "-b", "16", out_wav] + effects)
    os.remove(work)
    run(LAME + [out_wav, mp3])
    final = audio.read_audio(out_wav)
    os.remove(out_wav)
    return len(final) / RATE, audio.peak_db(final), audio.loudness(final)
