"""Our General MIDI bank: the instruments and keys our MIDI files play, cut
from a larger SoundFont 2 bank.

A whole well-made bank costs over 100 MB of memory in the program; ours keeps
only the presets our songs select, in each only the zones that sound the keys
and velocities the songs play, and of every sample only what a note can
reach: up to its loop's end for a looped sample; for one that plays through,
as long as the longest note held on it plus its release (then faded).

    SoundFont(path)              read a bank
    usage(songs)                 {(bank, program): {(key, velocity), ...}}
    trimmed(font, used)          a new SoundFont with what the songs use
    font.write(path)             write it, byte for byte the same every run
"""

import struct

import numpy as np

from smf import DRUMS

DRUM_BANK = 128

# generator numbers (SoundFont 2.01, section 8.1.2)
G_START, G_END, G_STARTLOOP, G_ENDLOOP = 0, 1, 2, 3
G_START_COARSE, G_END_COARSE = 4, 12
G_INSTRUMENT, G_KEYRANGE, G_VELRANGE = 41, 43, 44
G_STARTLOOP_COARSE, G_ENDLOOP_COARSE = 45, 50
G_SAMPLEID, G_SAMPLEMODES = 53, 54
G_RELEASE, G_ROOTKEY, G_COARSETUNE, G_PAN = 38, 58, 51, 17

MAX_RELEASE = 3.0   # seconds of release a sample keeps sounding at most
# A stereo pair shorter than this stays a pair: mixed to one channel, a strike
# (a wood block, a drum) peaks 0.5 dB higher against its loudness.
KEEP_STEREO_UNDER = 1.0   # seconds
# The release falls 100 dB in its time; we keep the first 60 dB of it.
RELEASE_HEARD = 0.6

FADE = 0.1          # seconds of the fade where a sample is cut
TAIL = 46           # zero samples after each sample, as the format asks


def _records(data, size):
    return [data[i:i + size] for i in range(0, len(data) - size + 1, size)]


def _name(raw):
    return raw.split(b"\0", 1)[0].decode("latin-1")


class Zone:
    """One bag: its generators [(oper, raw u16)] and modulators (raw bytes)."""

    def __init__(self, gens, mods):
        self.gens, self.mods = gens, mods

    def get(self, oper, default=None):
        for o, v in self.gens:
            if o == oper:
                return v
        return default

    def range(self, oper):
        v = self.get(oper)
        return (0, 127) if v is None else (v & 0xFF, v >> 8)

    def set_range(self, oper, lo, hi):
        """Set a range generator; a new one goes first, as the format asks
        (key range before velocity range, both before all others)."""
        v = lo | hi << 8
        for n, (o, _) in enumerate(self.gens):
            if o == oper:
                self.gens[n] = (o, v)
                return
        at = 1 if self.gens and self.gens[0][0] == G_KEYRANGE else 0
        self.gens.insert(at, (oper, v))

    def signed(self, oper):
        v = self.get(oper, 0)
        return v - 0x10000 if v >= 0x8000 else v


class SoundFont:
    def __init__(self, path=None):
        self.info = []        # [(id, bytes)]
        self.presets = []     # [{name, program, bank, zones, library, genre, morphology}]
        self.instruments = []  # [{name, zones}]
        self.samples = []     # [{name, data (int16), loop (s, e), rate, key, correction, link, type}]
        if path:
            self._read(path)

    # ------------------------------------------------------------ reading
    def _read(self, path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:4] != b"RIFF" or data[8:12] != b"sfbk":
            raise ValueError(f"{path}: not a SoundFont 2 bank")
        chunks = {}
        pos = 12
        while pos + 8 <= len(data):
            cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
            body = data[pos + 8:pos + 8 + size]
            if cid == b"LIST":
                kind, sub, p = body[:4], {}, 4
                while p + 8 <= len(body):
                    sid, ssize = body[p:p + 4], struct.unpack("<I", body[p + 4:p + 8])[0]
                    sub[sid] = body[p + 8:p + 8 + ssize]
                    if kind == b"INFO":
                        self.info.append((sid, sub[sid]))
                    p += 8 + ssize + (ssize & 1)
                chunks[kind] = sub
            pos += 8 + size + (size & 1)
        smpl = np.frombuffer(chunks[b"sdta"][b"smpl"], dtype="<i2")
        pd = chunks[b"pdta"]

        def bags(bag_raw, gen_raw, mod_raw):
            bag = [struct.unpack("<HH", r) for r in _records(bag_raw, 4)]
            gen = [struct.unpack("<HH", r) for r in _records(gen_raw, 4)]
            mod = _records(mod_raw, 10)
            return bag, gen, mod

        def zones(first, last, bag, gen, mod):
            out = []
            for b in range(first, last):
                g0, m0 = bag[b]
                g1, m1 = bag[b + 1]
                out.append(Zone(list(gen[g0:g1]), list(mod[m0:m1])))
            return out

        bag, gen, mod = bags(pd[b"pbag"], pd[b"pgen"], pd[b"pmod"])
        phdr = _records(pd[b"phdr"], 38)
        for i in range(len(phdr) - 1):
            name, prog, bank, b0, lib, genre, morph = struct.unpack("<20sHHHIII", phdr[i])
            b1 = struct.unpack("<20sHHHIII", phdr[i + 1])[3]
            self.presets.append(dict(name=_name(name), program=prog, bank=bank,
                                     zones=zones(b0, b1, bag, gen, mod),
                                     library=lib, genre=genre, morphology=morph))
        bag, gen, mod = bags(pd[b"ibag"], pd[b"igen"], pd[b"imod"])
        inst = _records(pd[b"inst"], 22)
        for i in range(len(inst) - 1):
            name, b0 = struct.unpack("<20sH", inst[i])
            b1 = struct.unpack("<20sH", inst[i + 1])[1]
            self.instruments.append(dict(name=_name(name), zones=zones(b0, b1, bag, gen, mod)))
        shdr = _records(pd[b"shdr"], 46)
        for r in shdr[:-1]:
            name, s, e, ls, le, rate, key, corr, link, kind = struct.unpack("<20sIIIIIBbHH", r)
            self.samples.append(dict(name=_name(name), data=smpl[s:e].copy(),
                                     loop=(ls - s, le - s), rate=rate, key=key,
                                     correction=corr, link=link, type=kind))

    # ------------------------------------------------------------ writing
    def bytes(self):
        smpl = bytearray()
        shdr = bytearray()
        for sm in self.samples:
            start = len(smpl) // 2
            smpl += sm["data"].astype("<i2").tobytes() + bytes(2 * TAIL)
            end = start + len(sm["data"])
            ls, le = sm["loop"]
            shdr += struct.pack("<20sIIIIIBbHH", sm["name"].encode("latin-1")[:20], start, end,
                                start + ls, start + le, sm["rate"], sm["key"],
                                sm["correction"], sm["link"], sm["type"])
        shdr += struct.pack("<20sIIIIIBbHH", b"EOS", 0, 0, 0, 0, 0, 0, 0, 0, 0)

        def lists(items, head):
            hdr, bag, gen, mod = bytearray(), bytearray(), bytearray(), bytearray()
            for it in items:
                hdr += head(it, len(bag) // 4)
                for z in it["zones"]:
                    bag += struct.pack("<HH", len(gen) // 4, len(mod) // 10)
                    for o, v in z.gens:
                        gen += struct.pack("<HH", o, v)
                    for m in z.mods:
                        mod += m
            return hdr, bag, gen, mod

        def terminate(hdr_end, bag, gen, mod):
            bag += struct.pack("<HH", len(gen) // 4, len(mod) // 10)
            gen += bytes(4)
            mod += bytes(10)
            return hdr_end, bag, gen, mod

        ph, pb, pg, pm = lists(self.presets, lambda p, b: struct.pack(
            "<20sHHHIII", p["name"].encode("latin-1")[:20], p["program"], p["bank"], b,
            p["library"], p["genre"], p["morphology"]))
        ph += struct.pack("<20sHHHIII", b"EOP", 0, 0, len(pb) // 4, 0, 0, 0)
        ph, pb, pg, pm = terminate(ph, pb, pg, pm)
        ih, ib, ig, im = lists(self.instruments, lambda i, b: struct.pack(
            "<20sH", i["name"].encode("latin-1")[:20], b))
        ih += struct.pack("<20sH", b"EOI", len(ib) // 4)
        ih, ib, ig, im = terminate(ih, ib, ig, im)

        def chunk(cid, body):
            body = bytes(body)
            return cid + struct.pack("<I", len(body)) + body + (b"\0" if len(body) & 1 else b"")

        def lst(kind, parts):
            return chunk(b"LIST", kind + b"".join(parts))

        info = lst(b"INFO", [chunk(cid, body) for cid, body in self.info])
        sdta = lst(b"sdta", [chunk(b"smpl", smpl)])
        pdta = lst(b"pdta", [chunk(b"phdr", ph), chunk(b"pbag", pb), chunk(b"pmod", pm),
                             chunk(b"pgen", pg), chunk(b"inst", ih), chunk(b"ibag", ib),
                             chunk(b"imod", im), chunk(b"igen", ig), chunk(b"shdr", shdr)])
        return chunk(b"RIFF", b"sfbk" + info + sdta + pdta)

    def write(self, path):
        with open(path, "wb") as f:
            f.write(self.bytes())


def _text(s):
    """An INFO string: zero-terminated, even length."""
    b = s.encode("latin-1") + b"\0"
    return b + (b"\0" if len(b) & 1 else b"")


# ------------------------------------------------------------------ usage
def usage(midi_blobs):
    """What a set of standard MIDI files play: {(bank, program): {(key, velocity):
    longest hold in seconds}}. The drum channel plays from bank 128, whatever
    bank it selects."""
    used = {}
    for blob in midi_blobs:
        for bank, program, key, vel, held in _notes(blob):
            notes = used.setdefault((bank, program), {})
            notes[(key, vel)] = max(notes.get((key, vel), 0.0), held)
    return used


def _events(trk):
    """(tick, status, data) of one track; meta events as (tick, 0xFF, (type, body))."""
    p, tick, status = 0, 0, 0
    while p < len(trk):
        delta = 0
        while True:
            delta = (delta << 7) | (trk[p] & 0x7F)
            p += 1
            if not trk[p - 1] & 0x80:
                break
        tick += delta
        if trk[p] == 0xFF:
            kind, ln, q = trk[p + 1], 0, p + 2
            while trk[q] & 0x80:
                ln = (ln << 7) | (trk[q] & 0x7F)
                q += 1
            ln = (ln << 7) | trk[q]
            yield tick, 0xFF, (kind, trk[q + 1:q + 1 + ln])
            p = q + 1 + ln
            continue
        if trk[p] & 0x80:
            status, p = trk[p], p + 1
        n = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
        yield tick, status, trk[p:p + n]
        p += n


def _notes(blob):
    """(bank, program, key, velocity, seconds held) of every note of a file."""
    ntracks, ppq = struct.unpack(">HH", blob[10:14])
    tracks, pos = [], 14
    for _ in range(ntracks):
        size = struct.unpack(">I", blob[pos + 4:pos + 8])[0]
        tracks.append(list(_events(blob[pos + 8:pos + 8 + size])))
        pos += 8 + size
    tempos = sorted((t, int.from_bytes(d[1], "big")) for trk in tracks
                    for t, st, d in trk if st == 0xFF and d[0] == 0x51)

    def seconds(tick):
        secs, last, us = 0.0, 0, 500000
        for t, u in tempos:
            if t >= tick:
                break
            secs += (t - last) * us / ppq / 1e6
            last, us = t, u
        return secs + (tick - last) * us / ppq / 1e6

    for trk in tracks:
        bank, program, sounding = [0] * 16, [0] * 16, {}
        for tick, status, d in trk:
            kind, ch = status & 0xF0, status & 0x0F
            if status == 0xFF:
                continue
            if kind == 0xB0 and d[0] == 0:
                bank[ch] = d[1]
            elif kind == 0xC0:
                program[ch] = d[0]
            elif kind == 0x90 and d[1] > 0:
                b = DRUM_BANK if ch == DRUMS else bank[ch]
                sounding[(ch, d[0])] = (b, program[ch], d[1], tick)
            elif kind in (0x80, 0x90) and (ch, d[0]) in sounding:
                b, prog, vel, on = sounding.pop((ch, d[0]))
                yield b, prog, d[0], vel, seconds(tick) - seconds(on)


# --------------------------------------------------------------- trimming
def _overlaps(rng, keys):
    return any(rng[0] <= k <= rng[1] for k in keys)


def _kept_zones(zones, notes, link_oper):
    """The zones that sound one of the notes (with the global zone, if any).
    Where layers were left out, the kept ones on the same keys widen to take
    every velocity: a piece made louder or softer still finds its notes."""
    out = []
    for i, z in enumerate(zones):
        if z.get(link_oper) is None:
            if i == 0:
                out.append(Zone(list(z.gens), list(z.mods)))   # global zone
            continue
        kr, vr = z.range(G_KEYRANGE), z.range(G_VELRANGE)
        if any(kr[0] <= k <= kr[1] and vr[0] <= v <= vr[1] for k, v in notes):
            out.append(Zone(list(z.gens), list(z.mods)))
    layers = {}
    for z in out:
        if z.get(link_oper) is not None:
            layers.setdefault(z.range(G_KEYRANGE), []).append(z)
    for same_keys in layers.values():
        same_keys.sort(key=lambda z: z.range(G_VELRANGE))
        lo = 0
        for n, z in enumerate(same_keys):
            vr = z.range(G_VELRANGE)
            hi = 127 if n == len(same_keys) - 1 else max(vr[1], same_keys[n + 1].range(G_VELRANGE)[0] - 1)
            lo = min(lo, vr[0])
            if z.get(G_VELRANGE) is not None or (lo, hi) != (0, 127):
                z.set_range(G_VELRANGE, lo, hi)
            lo = hi + 1
    return out


def _side(sample):
    """"L" or "R" for one sample of a stereo pair (by its type, or else by the
    last letter of its name), else ""."""
    if sample["type"] in (2, 4):
        return "L" if sample["type"] == 4 else "R"
    name = sample["name"].rstrip(")").rstrip()
    return name[-1] if name[-1:] in ("L", "R") else ""


def k_up(z, sm, kr):
    """How far above its root the zone plays its sample at most, in semitones:
    a sample played higher runs through faster."""
    root = z.get(G_ROOTKEY, sm["key"])
    root = sm["key"] if root is None or root > 127 else root
    return kr[1] - root + z.signed(G_COARSETUNE)


def _offset(z, fine, coarse):
    return z.signed(fine) + 32768 * z.signed(coarse)


def trimmed(font, used, info, retune=None):
    """A new SoundFont with the presets in used, cut to the notes they play.
    info: [(chunk id, text)] for the INFO list; retune: {sample name: cents}
    for samples the source bank has out of tune."""
    out = SoundFont()
    out.info = [(b"ifil", struct.pack("<HH", 2, 1)), (b"isng", _text("EMU8000"))] + \
        [(cid, _text(text)) for cid, text in info]
    inst_map, sample_need, partner = {}, {}, {}
    for key in sorted(used):
        bank, program = key
        p = next((p for p in font.presets if (p["bank"], p["program"]) == key), None)
        if p is None:
            raise KeyError(f"the bank has no preset {bank}:{program}")
        notes = used[key]
        pzones = _kept_zones(p["zones"], notes, G_INSTRUMENT)
        pglob = pzones[0] if pzones and pzones[0].get(G_INSTRUMENT) is None else None
        for z in pzones:
            ii = z.get(G_INSTRUMENT)
            if ii is None:
                continue
            kr, vr = z.range(G_KEYRANGE), z.range(G_VELRANGE)
            release = z.signed(G_RELEASE) if z.get(G_RELEASE) is not None else \
                (pglob.signed(G_RELEASE) if pglob else 0)
            inner = inst_map.setdefault(ii, {})
            for (k, v), held in notes.items():
                if kr[0] <= k <= kr[1] and vr[0] <= v <= vr[1]:
                    inner[(k, v, release)] = max(inner.get((k, v, release), 0.0), held)
        out.presets.append(dict(p, zones=pzones))
    # instruments, in the order of the source bank
    new_inst = {}
    for ii in sorted(inst_map):
        src = font.instruments[ii]
        plays = inst_map[ii]
        izones = _kept_zones(src["zones"], {(k, v) for k, v, _ in plays}, G_SAMPLEID)
        # a stereo pair becomes one centred sample, the two channels mixed: half
        # the memory and half the voices, and the pieces are mixed to the middle
        # anyway
        # (the source bank does not link its pairs: a pair is a left and a right
        # sample on the same keys)
        by_keys = {}
        for z in izones:
            if z.get(G_SAMPLEID) is not None:
                by_keys.setdefault((z.range(G_KEYRANGE), z.range(G_VELRANGE)), []).append(z)
        for pair in by_keys.values():
            if len(pair) != 2:
                continue
            sides = {_side(font.samples[z.get(G_SAMPLEID)]): z for z in pair}
            if set(sides) != {"L", "R"}:
                continue
            left, right = sides["L"].get(G_SAMPLEID), sides["R"].get(G_SAMPLEID)
            a, b = font.samples[left], font.samples[right]
            if len(a["data"]) < KEEP_STEREO_UNDER * a["rate"]:
                continue   # a strike: its two sides peak apart, and cost little
            # recorded together: mixed; two takes with loops of their own: the left
            if len(a["data"]) == len(b["data"]) and a["loop"] == b["loop"]:
                partner[left] = right
            izones.remove(sides["R"])
            sides["L"].gens = [(o, v) for o, v in sides["L"].gens if o != G_PAN]
        glob = izones[0] if izones and izones[0].get(G_SAMPLEID) is None else None

        def gen(z, oper, default):
            if z.get(oper) is not None:
                return z.signed(oper)
            return glob.signed(oper) if glob and glob.get(oper) is not None else default
        for z in izones:
            si = z.get(G_SAMPLEID)
            if si is None:
                continue
            sm = font.samples[si]
            # a note sounds while its key is held and during its release:
            # what lies beyond is never heard
            kr, vr = z.range(G_KEYRANGE), z.range(G_VELRANGE)
            secs = max(held + RELEASE_HEARD * min(MAX_RELEASE, 2 ** ((gen(z, G_RELEASE, -12000) + rel) / 1200))
                       for (k, v, rel), held in plays.items()
                       if kr[0] <= k <= kr[1] and vr[0] <= v <= vr[1])
            reach = int(secs * sm["rate"] * 2 ** (max(0, k_up(z, sm, kr)) / 12))
            mode = gen(z, G_SAMPLEMODES, 0) & 3
            ls, le = sm["loop"]
            end = len(sm["data"]) + _offset(z, G_END, G_END_COARSE)
            if mode in (1, 3) and reach >= ls + _offset(z, G_STARTLOOP, G_STARTLOOP_COARSE):
                le += _offset(z, G_ENDLOOP, G_ENDLOOP_COARSE)
                reach = end if mode == 3 else max(reach, le)
            reach = min(reach, end)
            sample_need[si] = max(sample_need.get(si, 0), reach)
        new_inst[ii] = len(out.instruments)
        out.instruments.append(dict(name=src["name"], zones=izones))
    for p in out.presets:
        for z in p["zones"]:
            z.gens = [(o, new_inst[v] if o == G_INSTRUMENT else v) for o, v in z.gens]
    # samples, in the order of the source bank
    new_sample = {si: n for n, si in enumerate(sorted(sample_need))}
    for si in sorted(sample_need):
        sm = dict(font.samples[si])
        data = sm["data"]
        if si in partner:
            both = data.astype(np.float64) + font.samples[partner[si]]["data"]
            data = np.round(both * min(0.85, 32767 / max(1.0, np.abs(both).max()))).astype(np.int16)
        fade = int(FADE * sm["rate"])
        ls, le = sm["loop"]
        keep = sample_need[si] + fade
        if keep < len(data):
            # cut where no note reaches, faded
            data = data[:keep].astype(np.float64)
            data[-fade:] *= np.linspace(1, 0, fade)
            data = np.round(data).astype(np.int16)
            if le > keep:
                # no note reaches the loop: a loop in the silence after the fade
                data = np.concatenate([data, np.zeros(32, dtype=np.int16)])
                ls, le = keep + 8, keep + 24
        sm["data"] = np.asarray(data, dtype=np.int16)
        sm["loop"] = (ls, le)
        sm["correction"] = max(-99, min(99, sm["correction"] + (retune or {}).get(sm["name"], 0)))
        if sm["type"] in (2, 4, 8):
            sm["type"], sm["link"] = 1, 0
        out.samples.append(sm)
    for inst in out.instruments:
        for z in inst["zones"]:
            z.gens = [(o, new_sample[v] if o == G_SAMPLEID else v) for o, v in z.gens]
    return out


def describe(font):
    """Per preset: its name, sample count, sample rates, seconds of sample."""
    rows = []
    for p in font.presets:
        samples = set()
        for z in p["zones"]:
            ii = z.get(G_INSTRUMENT)
            if ii is None:
                continue
            for iz in font.instruments[ii]["zones"]:
                si = iz.get(G_SAMPLEID)
                if si is not None:
                    samples.add(si)
        rates = sorted({font.samples[s]["rate"] for s in samples})
        secs = sum(len(font.samples[s]["data"]) / font.samples[s]["rate"] for s in samples)
        rows.append((p["bank"], p["program"], p["name"], len(samples), rates, secs))
    return rows
