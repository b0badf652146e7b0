#!/usr/bin/python3
"""Writes the game's default music and sound cues into resources/data/.

    tema.mid      background music, a calm loop in the yo scale on D
                  (koto, shakuhachi, soft strings, bass and light percussion)
    Doorchm2.wav  two-tone chime for a right answer
    Buzz03.wav    soft buzzer when the time runs out
    fanfare5.wav  brass fanfare for clearing the game

Everything is composed and synthesised here, with nothing but the standard
library, and the output is the same byte for byte on every run.

    tools/make_sounds.py            write the files
    tools/make_sounds.py --check    read the files back and describe them
"""

import math
import os
import random
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "resources", "data"))

RATE = 44100


# ---------------------------------------------------------------------------
# Standard MIDI File writer
# ---------------------------------------------------------------------------

def vlq(value):
    """Variable-length quantity as used for delta times and meta lengths."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """One MTrk chunk.  Events keep their full status byte (no running
    status), so any player reads them the same way."""

    def __init__(self, name):
        self.events = []  # (tick, order, bytes)
        self.seq = 0
        self.meta(0, 0x03, name.encode("ascii"))

    def _add(self, tick, order, data):
        self.events.append((tick, order, self.seq, bytes(data)))
        self.seq += 1

    def meta(self, tick, kind, data):
        self._add(tick, 0, bytes([0xFF, kind]) + vlq(len(data)) + data)

    def program(self, tick, ch, prog):
        self._add(tick, 1, [0xC0 | ch, prog])

    def control(self, tick, ch, cc, value):
        self._add(tick, 2, [0xB0 | ch, cc, value])

    def note(self, tick, length, ch, key, vel):
        # Note-offs sort before note-ons on the same tick, so a repeated key
        # is released before it is struck again.
        self._add(tick + length, 1, [0x80 | ch, key, 0])
        self._add(tick, 3, [0x90 | ch, key, vel])

    def chunk(self, end_tick):
        body = bytearray()
        now = 0
        for tick, _order, _seq, data in sorted(self.events):
            assert tick <= end_tick, "event after the end of the loop"
            body += vlq(tick - now) + data
            now = tick
        body += vlq(end_tick - now) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write_midi(path, tracks, division, end_tick):
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), division)
    for t in tracks:
        data += t.chunk(end_tick)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# The background tune
# ---------------------------------------------------------------------------
#
# Yo scale on D (D E G A B), 4/4 at 72 beats a minute, sixteen bars:
#
#   bars  1-4   A    koto melody, half close on A
#   bars  5-8   A'   koto melody answers and settles on D
#   bars  9-12  B    shakuhachi sings higher over rippling koto chords
#   bars 13-16  A''  koto melody returns and ends on D with a pick-up
#                    (E, G) that leads straight back into bar 1
#
# All tracks end exactly at the end of bar 16, so the player can jump back to
# tick 0 without a gap.

PPQ = 480
BAR = 4 * PPQ
E8 = PPQ // 2  # one eighth note
TEMPO_BPM = 72
BARS = 16

NOTE = {"G3": 55, "A3": 57, "B3": 59,
        "D4": 62, "E4": 64, "G4": 67, "A4": 69, "B4": 71,
        "D5": 74, "E5": 76, "G5": 79, "A5": 81}

# Melody lines: one string per bar, "NAME:eighths", "r" is a rest, a leading
# "~" gives the note a quick grace note from the scale step below.
KOTO_A = [
    "~A4:3 B4:1 A4:2 G4:1 E4:1",
    "D4:3 E4:1 G4:4",
    "A4:2 B4:1 D5:1 B4:2 A4:1 G4:1",
    "A4:6 r:2",
]
KOTO_A2 = [
    "A4:3 B4:1 ~D5:2 B4:1 A4:1",
    "G4:3 A4:1 E4:4",
    "G4:2 A4:1 G4:1 E4:2 D4:1 E4:1",
    "D4:6 r:2",
]
SHAKU_B = [
    "D5:4 E5:2 D5:2",
    "B4:6 A4:2",
    "G4:2 A4:2 B4:2 D5:2",
    "E5:6 D5:1 B4:1",
]
KOTO_A3 = [
    "~A4:3 B4:1 A4:2 G4:1 E4:1",
    "D4:3 E4:1 G4:2 A4:2",
    "B4:2 A4:1 G4:1 E4:2 G4:1 E4:1",
    "D4:4 r:2 E4:1 G4:1",
]

# Harmony, one or two chords a bar: (bass root, string voicing).
CH_D = (38, (50, 57, 64))    # D2 | D3 A3 E4
CH_G = (43, (55, 57, 62))    # G2 | G3 A3 D4
CH_EM = (40, (52, 59, 62))   # E2 | E3 B3 D4
CH_A = (45, (57, 59, 64))    # A2 | A3 B3 E4
HARMONY = [
    [CH_D], [CH_G], [CH_EM], [CH_A],
    [CH_D], [CH_EM], [CH_G, CH_A], [CH_D],
    [CH_G], [CH_EM], [CH_G, CH_A], [CH_A],
    [CH_D], [CH_G], [CH_EM, CH_A], [CH_D],
]

# Koto ripples under the shakuhachi in bars 9-12 (eight eighths a bar).
RIPPLE = [
    [55, 62, 67, 69, 67, 62, 67, 62],   # G
    [52, 59, 64, 67, 64, 59, 64, 59],   # Em
    [55, 62, 67, 62, 57, 64, 69, 64],   # G | A
    [57, 64, 69, 71, 69, 64, 69, 64],   # A
]

SCALE = [38, 40, 43, 45, 47, 50, 52, 55, 57, 59, 62, 64, 67, 69, 71,
         74, 76, 79, 81, 83, 86]

# General MIDI programs (zero-based) and channels.
KOTO, SHAKUHACHI, STRINGS, BASS = 107, 77, 49, 32
CH_KOTO, CH_SHAKU, CH_STR, CH_BASS, CH_RIPPLE, CH_DRUMS = 0, 1, 2, 3, 4, 9
LOW_FLOOR_TOM, LOW_TOM, HI_WOOD, LOW_WOOD, OPEN_TRIANGLE = 41, 45, 76, 77, 81


def parse_line(line):
    out = []
    for word in line.split():
        grace = word.startswith("~")
        name, eighths = word.lstrip("~").split(":")
        out.append((None if name == "r" else NOTE[name], int(eighths), grace))
    return out


def step_below(key):
    return SCALE[SCALE.index(key) - 1]


def setup(track, ch, prog, volume, pan, reverb, chorus=0):
    if prog is not None:
        track.program(0, ch, prog)
    track.control(0, ch, 7, volume)
    track.control(0, ch, 10, pan)
    track.control(0, ch, 11, 127)
    track.control(0, ch, 91, reverb)
    track.control(0, ch, 93, chorus)


def melody(track, ch, bars, first_bar, rng, base_vel, legato, swell=False):
    tick = first_bar * BAR
    for line in bars:
        for key, eighths, grace in parse_line(line):
            length = eighths * E8
            if key is not None:
                vel = base_vel + rng.randint(-4, 4)
                if tick % BAR == 0:
                    vel += 6  # a little weight on the downbeat
                start, rest = tick, length
                if grace:
                    g = PPQ // 8
                    track.note(start, g, ch, step_below(key), vel - 14)
                    start, rest = start + g, rest - g
                track.note(start, int(rest * legato), ch, key, min(vel, 127))
                if swell:
                    breathe(track, ch, start, rest)
            tick += length
    assert tick == (first_bar + len(bars)) * BAR, "a bar does not add up"


def breathe(track, ch, start, length):
    """Shakuhachi breath: each note swells a little and eases off."""
    steps = max(2, length // 60)
    for i in range(steps):
        x = i / (steps - 1)
        if x < 0.4:
            shape = math.sin(0.5 * math.pi * x / 0.4)
        else:
            shape = 1.0 - 0.5 * (x - 0.4) / 0.6
        value = int(round(88 + 36 * shape))
        track.control(start + i * length // steps, ch, 11, value)


def compose_tune(path):
    rng = random.Random(1729)

    conductor = Track("Kotobamazeccha")
    conductor.meta(0, 0x51, struct.pack(">I", round(60_000_000 / TEMPO_BPM))[1:])
    conductor.meta(0, 0x58, bytes([4, 2, 24, 8]))   # 4/4
    conductor.meta(0, 0x59, bytes([2, 0]))          # two sharps, tonic D

    # The parts play at the dynamics of an ordinary General MIDI file, channel
    # volumes near the top and the melody struck at about 110, so that the
    # game's one synthesizer gain suits this tune and a tune the player
    # chooses alike.  The pads and the bass sit a few dB under the koto and
    # fill the bars where it rests.
    koto = Track("Koto")
    setup(koto, CH_KOTO, KOTO, 124, 56, 60)
    melody(koto, CH_KOTO, KOTO_A, 0, rng, 110, 0.96)
    melody(koto, CH_KOTO, KOTO_A2, 4, rng, 108, 0.96)
    melody(koto, CH_KOTO, KOTO_A3, 12, rng, 110, 0.96)

    shaku = Track("Shakuhachi")
    setup(shaku, CH_SHAKU, SHAKUHACHI, 110, 72, 70)
    melody(shaku, CH_SHAKU, SHAKU_B, 8, rng, 104, 0.97, swell=True)
    shaku.control(BAR * 12, CH_SHAKU, 11, 127)

    ripple = Track("Koto chords")
    setup(ripple, CH_RIPPLE, KOTO, 95, 40, 60)
    for i, pattern in enumerate(RIPPLE):
        for j, key in enumerate(pattern):
            vel = (68 if j % 2 == 0 else 56) + rng.randint(-3, 3)
            ripple.note((8 + i) * BAR + j * E8, E8 * 2, CH_RIPPLE, key, vel)

    strings = Track("Strings")
    setup(strings, CH_STR, STRINGS, 90, 80, 80, 30)
    bass = Track("Bass")
    setup(bass, CH_BASS, BASS, 105, 64, 40)
    for bar, chords in enumerate(HARMONY):
        span = BAR // len(chords)
        for k, (root, voicing) in enumerate(chords):
            start = bar * BAR + k * span
            for key in voicing:
                strings.note(start, span, CH_STR, key, 68 + rng.randint(-2, 2))
            if len(chords) == 1:
                bass.note(start, 3 * PPQ - 20, CH_BASS, root, 92)
                fifth = root + 7
                bass.note(start + 3 * PPQ, PPQ - 20, CH_BASS, fifth, 78)
            else:
                bass.note(start, span - 20, CH_BASS, root, 90)

    drums = Track("Percussion")
    setup(drums, CH_DRUMS, None, 80, 64, 50)
    for bar in range(BARS):
        t = bar * BAR
        if bar in (0, 8):
            drums.note(t, 60, CH_DRUMS, OPEN_TRIANGLE, 42)
        if 8 <= bar < 12:
            # lighter under the shakuhachi: wood blocks only
            drums.note(t + 2 * PPQ, 60, CH_DRUMS, LOW_WOOD, 42)
            drums.note(t + 3 * PPQ + E8, 60, CH_DRUMS, HI_WOOD, 30)
            continue
        drums.note(t, 120, CH_DRUMS, LOW_FLOOR_TOM, 72)
        drums.note(t + 2 * PPQ, 60, CH_DRUMS, LOW_WOOD, 45)
        if bar in (7, 15):
            # a small taiko turn into the next section
            drums.note(t + 3 * PPQ, 120, CH_DRUMS, LOW_TOM, 50)
            drums.note(t + 3 * PPQ + E8, 120, CH_DRUMS, LOW_FLOOR_TOM, 60)
        else:
            drums.note(t + 3 * PPQ + E8, 60, CH_DRUMS, HI_WOOD, 32)

    write_midi(path, [conductor, koto, shaku, ripple, strings, bass, drums],
               PPQ, BARS * BAR)


# ---------------------------------------------------------------------------
# Sound cues
# ---------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, start_s, samples, gain=1.0):
    i0 = int(round(start_s * RATE))
    need = i0 + len(samples)
    if need > len(buf):
        buf.extend([0.0] * (need - len(buf)))
    for i, s in enumerate(samples):
        buf[i0 + i] += s * gain


def reverb(buf, wet, seconds_tail=0.6):
    """A small Schroeder room (four damped combs, two all-passes)."""
    src = buf + [0.0] * int(seconds_tail * RATE)
    out = [0.0] * len(src)
    for delay, fb in ((1557, 0.78), (1617, 0.77), (1491, 0.79), (1422, 0.80)):
        line = [0.0] * delay
        pos = 0
        low = 0.0
        for i, x in enumerate(src):
            y = line[pos]
            low = y * 0.6 + low * 0.4
            line[pos] = x + low * fb
            pos = pos + 1 if pos + 1 < delay else 0
            out[i] += y * 0.25
    for delay in (225, 556):
        line = [0.0] * delay
        pos = 0
        for i, x in enumerate(out):
            d = line[pos]
            y = d - 0.5 * x
            line[pos] = x + 0.5 * d
            pos = pos + 1 if pos + 1 < delay else 0
            out[i] = y
    return [a + wet * b for a, b in zip(src, out)]


# How loud the cues are.  The game's synthesizer plays the default tune at
# about -25.5 dBFS RMS, its loudest koto strokes reaching about -5.7 dBFS.  The
# cues sit some 5 dB above the music, loud enough to be noticed and no louder,
# and peak low enough that a cue landing on the music's loudest stroke still
# stays under full scale: the mix never clips.
CUE_RMS_DB = -20.0
CUE_PEAK_DB = -6.6


def finish(buf, fade_in=0.002, fade_out=0.03):
    """Trim the silent end, fade both ends and bring the cue to the cues'
    loudness, measured as RMS over the whole cue: a steady buzz and a
    decaying chime of the same RMS sound about as loud, where the same peak
    would make the buzz much the louder.  The peak is kept under its ceiling
    even where that leaves the cue a little quieter."""
    last = len(buf)
    while last > 0 and abs(buf[last - 1]) < 1e-5:
        last -= 1
    buf = buf[:last]
    n_in = max(1, int(fade_in * RATE))
    n_out = max(1, int(fade_out * RATE))
    for i in range(min(n_in, len(buf))):
        buf[i] *= i / n_in
    for i in range(min(n_out, len(buf))):
        buf[-1 - i] *= math.sin(0.5 * math.pi * i / n_out) ** 2
    peak = max(abs(s) for s in buf) or 1.0
    rms = math.sqrt(sum(s * s for s in buf) / len(buf)) or 1.0
    scale = min(10 ** (CUE_RMS_DB / 20.0) / rms, 10 ** (CUE_PEAK_DB / 20.0) / peak)
    return [s * scale for s in buf]


def write_wav(path, buf):
    frames = bytearray()
    for s in buf:
        v = int(round(s * 32767))
        frames += struct.pack("<h", max(-32768, min(32767, v)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def bell(freq, seconds, strike=1.0):
    """A struck bell: a few inharmonic partials, the high ones dying first."""
    partials = ((1.0, 1.0, 0.36), (2.0, 0.38, 0.24), (2.76, 0.20, 0.16),
                (4.07, 0.09, 0.09), (5.40, 0.05, 0.05), (8.93, 0.03, 0.015))
    n = int(seconds * RATE)
    attack = int(0.0015 * RATE)
    out = [0.0] * n
    for ratio, amp, tau in partials:
        w = 2 * math.pi * freq * ratio / RATE
        k = math.exp(-1.0 / (tau * RATE))
        a = amp * strike
        for i in range(n):
            out[i] += a * math.sin(w * i)
            a *= k
    for i in range(attack):
        out[i] *= i / attack
    return out


def make_chime(path):
    # A rising fourth, A5 then D6: the same key as the music.
    buf = silence(1.0)
    mix_into(buf, 0.0, bell(880.0, 1.0), 0.9)
    mix_into(buf, 0.17, bell(1174.66, 0.83), 1.0)
    buf = reverb(buf, 0.12, 0.0)[:int(1.0 * RATE)]
    write_wav(path, finish(buf, 0.001, 0.2))


def make_buzzer(path):
    # Two slightly detuned low tones, half square and half saw, with the
    # top rolled off so it grumbles instead of rasping.
    seconds = 0.55
    n = int(seconds * RATE)
    out = [0.0] * n
    for f0, gain in ((116.0, 1.0), (119.3, 0.8)):
        h = 1
        while h * f0 < 6000:
            amp = (0.55 if h % 2 else 0.0) / h + 0.45 / h
            amp /= 1.0 + (h * f0 / 1400.0) ** 2
            w = 2 * math.pi * f0 * h / RATE
            a = amp * gain
            for i in range(n):
                out[i] += a * math.sin(w * i)
            h += 1
    attack, release = int(0.02 * RATE), int(0.09 * RATE)
    for i in range(n):
        env = 1.0
        if i < attack:
            env = math.sin(0.5 * math.pi * i / attack) ** 2
        elif i > n - release:
            env = math.cos(0.5 * math.pi * (i - (n - release)) / release) ** 2
        env *= 1.0 - 0.12 * (i / n)  # sags a little
        out[i] *= env
    write_wav(path, finish(out, 0.002, 0.01))


def brass(freq, seconds, level=1.0, vibrato=False, seed=0):
    """A brass-like note: the tone brightens as it swells, with a hint of
    breath at the start and, for long notes, a gentle vibrato."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    attack, release = 0.045, min(0.12, seconds * 0.35)
    top = max(1, int(7000 / freq))
    harmonics = range(1, min(top, 16) + 1)

    def envelope(t):
        swell = 1.0
        if vibrato and t > 0.3:
            swell += 0.08 * min(1.0, (t - 0.3) / 0.8)  # long notes grow a little
        if t < attack:
            return swell * math.sin(0.5 * math.pi * t / attack)
        if t > seconds - release:
            x = (t - (seconds - release)) / release
            return swell * max(0.0, math.cos(0.5 * math.pi * x))
        return swell

    out = [0.0] * n
    phase = 0.0
    block = 32
    gains = [0.0] * (max(harmonics) + 1)
    for i0 in range(0, n, block):
        # the colour follows the loudness, updated every block
        bright = envelope((i0 + block / 2) / RATE)
        for h in harmonics:
            gains[h] = level * (h ** -1.0) * bright ** (0.45 * (h - 1))
        for i in range(i0, min(n, i0 + block)):
            tt = i / RATE
            depth = 0.0
            if vibrato and tt > 0.35:
                depth = 0.0035 * min(1.0, (tt - 0.35) / 0.6)
            f = freq * (1.0 + depth * math.sin(2 * math.pi * 5.2 * tt))
            phase += 2 * math.pi * f / RATE
            s = 0.0
            for h in harmonics:
                s += gains[h] * math.sin(h * phase)
            out[i] = s * envelope(tt)
    # breath at the tongue
    breath = int(0.03 * RATE)
    low = 0.0
    for i in range(min(breath, n)):
        low = 0.9 * low + 0.1 * (rng.random() * 2 - 1)
        out[i] += low * 0.1 * level * math.sin(math.pi * i / breath)
    return out


def timpani(freq, seconds):
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, amp, tau in ((1.0, 1.0, 0.9), (1.5, 0.45, 0.5), (1.99, 0.3, 0.35),
                            (2.44, 0.15, 0.25)):
        w = 2 * math.pi * freq * ratio / RATE
        k = math.exp(-1.0 / (tau * RATE))
        a = amp
        for i in range(n):
            out[i] += a * math.sin(w * i)
            a *= k
    rng = random.Random(7)
    low = 0.0
    for i in range(int(0.02 * RATE)):
        low = 0.5 * low + 0.5 * (rng.random() * 2 - 1)
        out[i] += 0.3 * low * (1 - i / (0.02 * RATE))
    attack, tail = int(0.003 * RATE), int(0.08 * RATE)
    for i in range(attack):
        out[i] *= i / attack
    for i in range(min(tail, n)):
        out[-1 - i] *= i / tail
    return out


def make_fanfare(path):
    # D major: a triplet call on A, up through D and F sharp, then the whole
    # chord held with the top A ringing out.
    def hz(midi):
        return 440.0 * 2 ** ((midi - 69) / 12.0)

    buf = silence(3.2)
    calls = ((0.00, 69, 0.10), (0.115, 69, 0.10), (0.23, 69, 0.10),
             (0.345, 74, 0.27), (0.63, 78, 0.21))
    for k, (start, key, length) in enumerate(calls):
        mix_into(buf, start, brass(hz(key), length, 0.9, seed=k), 1.0)
    chord_start, chord_len = 0.86, 2.05
    for k, (key, level) in enumerate(((62, 0.55), (66, 0.45), (69, 0.5),
                                      (74, 0.55), (81, 0.85))):
        for cents in (-4.0, 4.0):   # two players a part
            f = hz(key) * 2 ** (cents / 1200.0)
            mix_into(buf, chord_start, brass(f, chord_len, level * 0.6,
                                             vibrato=True, seed=10 + k), 1.0)
    mix_into(buf, 0.0, timpani(hz(50), 0.8), 0.35)
    mix_into(buf, chord_start, timpani(hz(38), 1.6), 0.55)
    buf = reverb(buf, 0.22, 0.5)[:int(3.3 * RATE)]
    write_wav(path, finish(buf, 0.002, 0.25))


# ---------------------------------------------------------------------------
# Reading the files back
# ---------------------------------------------------------------------------

def read_vlq(data, pos):
    value = 0
    while True:
        b = data[pos]
        pos += 1
        value = (value << 7) | (b & 0x7F)
        if not b & 0x80:
            return value, pos


def check_midi(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"MThd", "not a MIDI file"
    _hlen, fmt, ntrks, division = struct.unpack(">IHHH", data[4:14])
    pos = 14
    tempos = [(0, 500000)]
    ends, notes = [], 0
    for _ in range(ntrks):
        assert data[pos:pos + 4] == b"MTrk", "missing track chunk"
        (length,) = struct.unpack(">I", data[pos + 4:pos + 8])
        p, end = pos + 8, pos + 8 + length
        tick, status, ended = 0, None, False
        while p < end:
            delta, p = read_vlq(data, p)
            tick += delta
            if data[p] & 0x80:
                status = data[p]
                p += 1
            if status == 0xFF:
                kind = data[p]
                size, p = read_vlq(data, p + 1)
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(data[p:p + 3], "big")))
                if kind == 0x2F:
                    ended = True
                p += size
            elif status in (0xF0, 0xF7):
                size, p = read_vlq(data, p)
                p += size
            else:
                if status & 0xF0 == 0x90 and data[p + 1] > 0:
                    notes += 1
                p += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
        assert ended and p == end, "track does not end cleanly"
        ends.append(tick)
        pos = end
    total = max(ends)
    tempos.sort()
    seconds, last_tick, last_tempo = 0.0, 0, 500000
    for t, tempo in tempos:
        seconds += (min(t, total) - last_tick) * last_tempo / 1e6 / division
        last_tick, last_tempo = min(t, total), tempo
    seconds += (total - last_tick) * last_tempo / 1e6 / division
    print(f"{os.path.basename(path)}: format {fmt}, {ntrks} tracks, "
          f"{division} ticks per quarter, {notes} notes, length {total} ticks "
          f"= {seconds:.2f} s, {len(data)} bytes")
    print(f"  track end ticks: {ends}")


def check_wav(path):
    with wave.open(path, "rb") as w:
        ch, width, rate, frames = (w.getnchannels(), w.getsampwidth(),
                                   w.getframerate(), w.getnframes())
        raw = w.readframes(frames)
    samples = struct.unpack("<%dh" % (len(raw) // 2), raw)
    peak = max(abs(s) for s in samples) / 32768.0
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) / 32768.0
    print(f"{os.path.basename(path)}: {ch} ch, {8 * width} bit, {rate} Hz, "
          f"{frames / rate:.3f} s, peak {20 * math.log10(peak):.2f} dBFS, "
          f"RMS {20 * math.log10(rms):.2f} dBFS, "
          f"ends {samples[0]} .. {samples[-1]}, {os.path.getsize(path)} bytes")


def main(argv):
    names = ("tema.mid", "Doorchm2.wav", "Buzz03.wav", "fanfare5.wav")
    paths = [os.path.join(OUT_DIR, n) for n in names]
    if "--check" not in argv:
        os.makedirs(OUT_DIR, exist_ok=True)
        compose_tune(paths[0])
        make_chime(paths[1])
        make_buzzer(paths[2])
        make_fanfare(paths[3])
        print("wrote", ", ".join(names), "to", OUT_DIR)
    check_midi(paths[0])
    for p in paths[1:]:
        check_wav(p)


if __name__ == "__main__":
    main(sys.argv[1:])
