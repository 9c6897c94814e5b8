#!/usr/bin/env python3
"""Synthesises the game's 71 sound effects into media/sound/.

Everything is made here from oscillators and noise: envelopes, pitch
sweeps, resonant filters, a small formant voice (for the screams, the
laugh, the growls), a room reverb and stereo spread. No recording is used,
and the output is the same on every run. Format: RIFF WAVE, PCM, 16-bit,
stereo, 22050 Hz. Sounds heard often are kept short; the two that a wait
follows (the player's death, the evil laugh) run about three seconds.

    python3 tools/make_sounds.py [output folder]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---- sources -----------------------------------------------------------------

class Noise:
    """Linear congruential source: the same numbers on every run."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0x7FFFFFFF or 1

    def next(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 1073741823.5 - 1.0

    def uniform(self, a, b):
        return a + (b - a) * (self.next() + 1.0) / 2.0


def n_of(seconds):
    return max(1, int(round(seconds * RATE)))


def curve(a, b, n, kind='exp'):
    """n values from a to b, exponential (for frequencies) or linear."""
    if n == 1:
        return [a]
    if kind == 'exp' and a > 0 and b > 0:
        r = (b / a) ** (1.0 / (n - 1))
        out, v = [], a
        for _ in range(n):
            out.append(v)
            v *= r
        return out
    return [a + (b - a) * i / (n - 1) for i in range(n)]


def tone(seconds, f0, f1=None, shape='sine', vib=(0.0, 0.0), glide='exp', jitter=0.0, seed=1):
    """One oscillator sweeping from f0 to f1 Hz; vib = (rate Hz, depth as a
    fraction of the pitch); jitter wobbles the pitch at random (voices)."""
    n = n_of(seconds)
    freqs = curve(f0, f1 if f1 is not None else f0, n, glide)
    vr, vd = vib
    rnd = Noise(seed)
    wob, phase, out = 0.0, 0.0, []
    for i in range(n):
        f = freqs[i]
        if vd:
            f *= 1.0 + vd * math.sin(TAU * vr * i / RATE)
        if jitter:
            wob += (rnd.next() * jitter - wob) * 0.02
            f *= 1.0 + wob
        phase = (phase + f / RATE) % 1.0
        if shape == 'sine':
            v = math.sin(TAU * phase)
        elif shape == 'tri':
            v = 4.0 * abs(phase - 0.5) - 1.0
        elif shape == 'saw':
            v = 2.0 * phase - 1.0
        elif shape == 'square':
            v = 1.0 if phase < 0.5 else -1.0
        else:  # narrow pulse, a buzzy glottal source
            v = 1.0 if phase < 0.12 else -0.14
        out.append(v)
    return out


def noise(seconds, seed, colour='white'):
    rnd = Noise(seed)
    n = n_of(seconds)
    if colour == 'white':
        return [rnd.next() for _ in range(n)]
    out, y = [], 0.0
    for _ in range(n):  # brown: integrated and leaky
        y = 0.98 * y + 0.12 * rnd.next()
        out.append(y * 2.0)
    return out


def partials(seconds, f, ratios, decays, gains=None):
    """A bell or struck metal: sine partials each with its own decay time."""
    n = n_of(seconds)
    gains = gains or [1.0 / (k + 1) for k in range(len(ratios))]
    out = [0.0] * n
    for r, d, g in zip(ratios, decays, gains):
        w = TAU * f * r / RATE
        k = math.exp(-1.0 / (d * RATE))
        a = g
        for i in range(n):
            out[i] += a * math.sin(w * i)
            a *= k
    return out


# ---- shaping -------------------------------------------------------------------

def env(sig, points):
    """Piecewise-linear gain over time: points are (seconds, level)."""
    out = list(sig)
    pts = sorted(points)
    j = 0
    for i in range(len(out)):
        t = i / RATE
        while j < len(pts) - 2 and t > pts[j + 1][0]:
            j += 1
        (t0, a), (t1, b) = pts[j], pts[min(j + 1, len(pts) - 1)]
        if t <= t0:
            g = a
        elif t >= t1:
            g = b
        else:
            g = a + (b - a) * (t - t0) / (t1 - t0)
        out[i] *= g
    return out


def decay(sig, seconds, attack=0.003):
    """Quick attack, then an exponential fall of 60 dB over `seconds`."""
    k = math.exp(-6.9 / (seconds * RATE))
    a_n = max(1, n_of(attack))
    out, g = [], 1.0
    for i, v in enumerate(sig):
        out.append(v * g * min(1.0, (i + 1) / a_n))
        g *= k
    return out


def gain(sig, g):
    return [v * g for v in sig]


def add(*sigs):
    n = max(len(s) for s in sigs)
    out = [0.0] * n
    for s in sigs:
        for i, v in enumerate(s):
            out[i] += v
    return out


def place(track, sig, at, g=1.0):
    """Mixes sig into track (a list, grown as needed) from `at` seconds."""
    i0 = n_of(at) if at > 0 else 0
    need = i0 + len(sig)
    if len(track) < need:
        track.extend([0.0] * (need - len(track)))
    for i, v in enumerate(sig):
        track[i0 + i] += v * g
    return track


def svf(sig, cutoff, q=0.7, mode='low'):
    """State-variable filter (trapezoidal, stable at any cutoff). `cutoff`
    is a number or a list (one cutoff per sample, for sweeps)."""
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = []
    sweep = isinstance(cutoff, list)
    g = math.tan(math.pi * min(cutoff, RATE * 0.45) / RATE) if not sweep else 0.0
    for i, x in enumerate(sig):
        if sweep:
            g = math.tan(math.pi * min(cutoff[min(i, len(cutoff) - 1)], RATE * 0.45) / RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        v3 = x - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == 'low':
            out.append(v2)
        elif mode == 'band':
            out.append(v1 * k)
        else:
            out.append(x - k * v1 - v2)
    return out


def sweep(f0, f1, seconds, kind='exp'):
    return curve(f0, f1, n_of(seconds), kind)


def am(sig, rate, depth, shape='sine', seed=1):
    """Amplitude wobble; shape 'random' gives a rough, irregular flutter."""
    out = []
    rnd = Noise(seed)
    level, target = 1.0, 1.0
    for i, v in enumerate(sig):
        if shape == 'sine':
            m = 1.0 - depth * (0.5 + 0.5 * math.sin(TAU * rate * i / RATE))
        else:
            if i % max(1, int(RATE / rate)) == 0:
                target = 1.0 - depth * (rnd.next() + 1.0) / 2.0
            level += (target - level) * 0.05
            m = level
        out.append(v * m)
    return out


def drive(sig, amount):
    return [math.tanh(v * amount) for v in sig]


def ring(sig, f):
    return [v * math.sin(TAU * f * i / RATE) for i, v in enumerate(sig)]


def crackle(seconds, seed, density, bright=3000.0):
    """Sparse random clicks: fire, static, gravel."""
    rnd = Noise(seed)
    n = n_of(seconds)
    out = [0.0] * n
    i = 0
    while i < n:
        i += int(RATE / density * (rnd.next() + 1.2))
        if i >= n:
            break
        a = rnd.uniform(0.3, 1.0)
        ln = int(rnd.uniform(0.001, 0.004) * RATE)
        for k in range(ln):
            if i + k < n:
                out[i + k] += a * rnd.next() * (1 - k / ln)
    return svf(out, bright, 0.7, 'high')


# ---- voices ---------------------------------------------------------------------

VOWELS = {'a': (750, 1150, 2500), 'o': (520, 850, 2450), 'u': (320, 800, 2250), 'e': (500, 1750, 2500),
          'i': (300, 2250, 3000), 'r': (480, 1250, 1650)}


def voice(seconds, f0, f1, vowels, breath=0.15, rasp=0.0, vib=(5.0, 0.02), seed=1, shape='pulse'):
    """A formant voice: a buzzy source through three resonances that move
    from vowel to vowel (vowels: list of (seconds, letter))."""
    src = tone(seconds, f0, f1, shape, vib, jitter=0.05 if rasp else 0.02, seed=seed)
    air = noise(seconds, seed + 7)
    if rasp:
        src = am(src, 40.0, rasp, 'random', seed)
    src = [s + a * breath for s, a in zip(src, air)]
    n = len(src)
    tracks = [[0.0] * n for _ in range(3)]
    pts = sorted(vowels)
    for i in range(n):
        t = i / RATE
        j = 0
        while j < len(pts) - 1 and t > pts[j + 1][0]:
            j += 1
        t0, v0 = pts[j]
        t1, v1 = pts[min(j + 1, len(pts) - 1)]
        f = 0.0 if t1 <= t0 else min(1.0, max(0.0, (t - t0) / (t1 - t0)))
        for k in range(3):
            tracks[k][i] = VOWELS[v0][k] + (VOWELS[v1][k] - VOWELS[v0][k]) * f
    out = [0.0] * n
    for k, (qf, g) in enumerate(((6.0, 1.0), (8.0, 0.6), (10.0, 0.35))):
        band = svf(src, tracks[k], qf, 'band')
        for i in range(n):
            out[i] += band[i] * g
    return out


# ---- space ------------------------------------------------------------------------

def reverb(sig, room=0.5, tail=0.6, seed=0):
    """A small Schroeder room: four combs and two all-passes, different
    per channel so the sound spreads in stereo. Returns (left, right)."""
    n = len(sig) + n_of(tail)
    x = list(sig) + [0.0] * (n - len(sig))
    out = []
    for offs in (0, 23):
        acc = [0.0] * n
        for d_ms in (29.7, 37.1, 41.1, 43.7):
            d = n_of((d_ms + offs * 0.1) / 1000.0 * (0.6 + room))
            buf = [0.0] * d
            fb = 0.55 + 0.25 * room
            p = 0
            for i in range(n):
                y = buf[p]
                buf[p] = x[i] + y * fb
                acc[i] += y
                p = (p + 1) % d
        for d_ms, g in ((5.0, 0.7), (1.7, 0.7)):
            d = n_of((d_ms + offs * 0.05) / 1000.0)
            buf = [0.0] * d
            p = 0
            for i in range(n):
                b = buf[p]
                y = -g * acc[i] + b
                buf[p] = acc[i] + g * y
                acc[i] = y
                p = (p + 1) % d
        out.append([v * 0.22 for v in acc])
    return out[0], out[1]


class Sound:
    """A stereo result: layers are placed with a pan (-1 left .. 1 right)
    and a time; `room` adds the reverb of a stone hall."""

    def __init__(self, max_seconds):
        self.max_n = n_of(max_seconds)
        self.left = [0.0] * self.max_n
        self.right = [0.0] * self.max_n

    def put(self, sig, at=0.0, g=1.0, pan=0.0, width=0.0):
        a = (pan + 1.0) * math.pi / 4.0
        gl, gr = math.cos(a) * math.sqrt(2) * g, math.sin(a) * math.sqrt(2) * g
        i0 = n_of(at) if at > 0 else 0
        lag = n_of(width / 1000.0) if width else 0
        for i, v in enumerate(sig):
            j = i0 + i
            if j < self.max_n:
                self.left[j] += v * gl
            if j + lag < self.max_n:
                self.right[j + lag] += v * gr
        return self

    def room(self, amount=0.25, size=0.5):
        mono = [(a + b) * 0.5 for a, b in zip(self.left, self.right)]
        rl, rr = reverb(mono, size, 0.0)
        for i in range(self.max_n):
            self.left[i] += rl[i] * amount
            self.right[i] += rr[i] * amount
        return self

    def write(self, path, loudness=-18.0):
        """Masters and writes the sound: rumble and offset filtered away,
        the channels balanced, a fade at each end, and the level set so the
        whole file has `loudness` dB RMS (a soft limiter keeps the peaks in)."""
        left, right = master(self.left, self.right, loudness)
        frames = bytearray()
        for a, b in zip(left, right):
            frames += struct.pack('<hh', max(-32767, min(32767, int(round(a * 32767)))),
                                  max(-32767, min(32767, int(round(b * 32767)))))
        with wave.open(path, 'wb') as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(bytes(frames))


# ---- mastering and measuring ---------------------------------------------------------
#
# The content test measures every shipped sound the same way: RMS over the
# whole file, the mean of each channel, the peak of the last 10 ms, the
# share of the energy that a 2nd-order Butterworth high-pass at 150 Hz and a
# low-pass at 40 Hz let through, and the RMS of each channel.

CEILING = 0.97


def biquad(sig, f, kind):
    """2nd-order Butterworth low- or high-pass (bilinear transform)."""
    w = math.tan(math.pi * f / RATE)
    q = math.sqrt(2.0)
    n = 1.0 / (1.0 + q * w + w * w)
    if kind == 'low':
        b0, b1, b2 = w * w * n, 2.0 * w * w * n, w * w * n
    else:
        b0, b1, b2 = n, -2.0 * n, n
    a1, a2 = 2.0 * (w * w - 1.0) * n, (1.0 - q * w + w * w) * n
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in sig:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def rms_db(*chans):
    total = sum(v * v for c in chans for v in c)
    count = sum(len(c) for c in chans)
    return 10.0 * math.log10(max(1e-12, total / max(1, count)))


def measure(left, right):
    """The numbers the content test checks, for one sound."""
    mono = [(a + b) * 0.5 for a, b in zip(left, right)]
    energy = max(1e-12, sum(v * v for v in mono))
    tail = n_of(0.010)
    return {
        'seconds': len(left) / RATE,
        'rms': rms_db(left, right),
        'mean': max(abs(sum(left)), abs(sum(right))) / max(1, len(left)),
        'tail': max(abs(v) for v in left[-tail:] + right[-tail:]),
        'above150': sum(v * v for v in biquad(mono, 150.0, 'high')) / energy,
        'below40': sum(v * v for v in biquad(mono, 40.0, 'low')) / energy,
        'balance': rms_db(left) - rms_db(right),
        'peak': max(abs(v) for v in left + right),
    }


def soft_limit(v):
    """Unity below the knee, then a smooth bend that never passes CEILING."""
    knee = 0.7
    a = abs(v)
    if a <= knee:
        return v
    room = CEILING - knee
    return math.copysign(knee + room * math.tanh((a - knee) / room), v)


def master(left, right, loudness):
    left = biquad(biquad(left, 70.0, 'high'), 70.0, 'high')
    right = biquad(biquad(right, 70.0, 'high'), 70.0, 'high')
    # the tail under -40 dB of the peak is only bytes
    top = max(1e-9, max(abs(v) for v in left + right))
    n = len(left)
    while n > 1 and abs(left[n - 1]) < 0.01 * top and abs(right[n - 1]) < 0.01 * top:
        n -= 1
    left, right = left[:n], right[:n]
    # fades: a few samples in, a raised cosine out
    fade_in, fade_out = 8, min(n // 3, n_of(0.08))
    shape = [1.0] * n
    for i in range(min(n, fade_in)):
        shape[i] = (i + 1) / (fade_in + 1.0)
    for k in range(fade_out):
        i = n - 1 - k
        shape[i] = min(shape[i], (0.5 - 0.5 * math.cos(math.pi * k / fade_out)) ** 2)
    left = [v * g for v, g in zip(left, shape)]
    right = [v * g for v, g in zip(right, shape)]
    # centred: the quieter channel sets the level of the louder one
    bal = rms_db(left) - rms_db(right)
    if abs(bal) > 1.0:
        g = 10.0 ** (-(abs(bal) - 1.0) / 20.0)
        if bal > 0:
            left = [v * g for v in left]
        else:
            right = [v * g for v in right]
    # level: scale to the loudness, limit, and again until the RMS holds
    for _ in range(6):
        g = 10.0 ** ((loudness - rms_db(left, right)) / 20.0)
        left = [soft_limit(v * g) for v in left]
        right = [soft_limit(v * g) for v in right]
        if abs(rms_db(left, right) - loudness) < 0.05:
            break
    # what offset is left goes out under the fade shape, so the ends stay at rest
    w = sum(shape)
    for chan in (left, right):
        m = sum(chan) / w
        for i in range(n):
            chan[i] -= m * shape[i]
    return left, right


# ---- building blocks ---------------------------------------------------------------

def thump(seconds, f0, f1, seed, click=0.4, body=0.6):
    """A blow on something solid: a falling low sine, the knock of the body
    struck (what small speakers still play) and a short burst."""
    low = decay(tone(seconds, f0, f1), seconds)
    box = decay(svf(noise(seconds, seed + 500), f0 * 4.0, 2.5, 'band'), seconds * 0.45, 0.001)
    hit = decay(svf(noise(seconds, seed), 1800.0, 0.8), seconds * 0.25, 0.001)
    return add(gain(low, body * 0.35), gain(box, body * 2.6), gain(hit, click))


def knock(seed, pitch=180.0):
    """Wood struck: a short resonant noise and a low body."""
    n = decay(svf(noise(0.12, seed), pitch * 5, 3.0, 'band'), 0.1, 0.001)
    b = decay(tone(0.15, pitch, pitch * 0.8), 0.12)
    return add(gain(n, 1.6), gain(b, 0.8))


def footstep(seed, pitch=90.0, scuff=0.3):
    t = thump(0.14, pitch, pitch * 0.6, seed, 0.3, 0.7)
    s = decay(svf(noise(0.12, seed + 1), 2500.0, 0.6, 'band'), 0.08, 0.01)
    return add(t, gain(s, scuff))


def swoosh(seconds, seed, f0, f1, q=1.5, level=1.0):
    n = noise(seconds, seed)
    f = svf(n, sweep(f0, f1, seconds), q, 'band')
    half = seconds * 0.5
    return gain(env(f, [(0, 0), (half, 1), (seconds, 0)]), level)


def clink(seed, f=2800.0, length=0.25):
    """Small metal struck: inharmonic partials."""
    return partials(length, f, (1.0, 2.76, 5.4, 8.9), (length * 0.6, length * 0.35, length * 0.2, 0.05),
                    (1.0, 0.5, 0.3, 0.2))


def zap(seconds, f0, f1, seed, buzz=110.0):
    """Electric: a buzzing saw ring-modulated, with crackle."""
    b = tone(seconds, f0, f1, 'saw')
    b = ring(b, buzz)
    b = svf(b, 3000.0, 0.8)
    c = crackle(seconds, seed, 180.0, 2500.0)
    return add(decay(b, seconds), gain(decay(c, seconds * 1.2), 0.9))


def chime(notes, step, ring_s, level=1.0):
    out = []
    for k, f in enumerate(notes):
        place(out, gain(partials(ring_s, f, (1.0, 2.0, 3.01, 4.2), (ring_s * 0.7, ring_s * 0.4, ring_s * 0.25,
                                                                     ring_s * 0.1)), level), k * step)
    return out


def sparkle(seconds, seed, count, lo=2500.0, hi=6000.0):
    rnd = Noise(seed)
    out = []
    for k in range(count):
        f = rnd.uniform(lo, hi)
        at = rnd.uniform(0.0, seconds * 0.8)
        place(out, gain(partials(0.15, f, (1.0, 2.3), (0.08, 0.04)), rnd.uniform(0.15, 0.4)), at)
    return out


# ---- the sounds -----------------------------------------------------------------------

def s_orc_snarl():
    v = voice(0.62, 95, 80, [(0, 'o'), (0.3, 'r'), (0.62, 'a')], breath=0.35, rasp=0.7, vib=(6, 0.04), seed=11)
    v = am(v, 28.0, 0.6)
    v = drive(gain(v, 3.0), 1.2)
    return Sound(0.7).put(env(v, [(0, 0), (0.05, 1), (0.45, 0.9), (0.62, 0)]), width=0.6).room(0.15, 0.3)


def s_nazgul():
    v = voice(0.8, 180, 140, [(0, 'i'), (0.5, 'e'), (0.8, 'a')], breath=1.6, rasp=0.5, vib=(7, 0.05), seed=12)
    h = svf(noise(0.8, 13), sweep(3000, 1500, 0.8), 2.0, 'band')
    mix_ = add(gain(v, 1.5), gain(h, 0.5))
    return Sound(0.7).put(env(mix_, [(0, 0), (0.15, 1), (0.6, 0.8), (0.8, 0)]), width=0.8).room(0.3, 0.6)


def s_treasure():
    c = chime([1047, 1319, 1568, 2093], 0.07, 0.45)
    sp = sparkle(0.5, 21, 6, 3000, 6500)
    return Sound(0.6).put(c, pan=-0.15, width=0.4).put(sp, 0.12, 0.6, pan=0.3).room(0.15, 0.3)


def creak(seconds, f0, f1, seed):
    """A hinge: stick-slip pulses through a wooden resonance."""
    rnd = Noise(seed)
    freqs = curve(f0, f1, n_of(seconds), 'exp')
    out, phase = [], 0.0
    for f in freqs:
        phase += f * (1.0 + 0.25 * rnd.next()) / RATE
        if phase >= 1.0:
            phase -= 1.0
            out.append(1.0)
        else:
            out.append(0.0)
    body = add(svf(out, 900.0, 6.0, 'band'), gain(svf(out, 1700.0, 8.0, 'band'), 0.6))
    return am(body, 9.0, 0.5, 'random', seed)


def s_door_open():
    c = env(creak(0.7, 40, 120, 31), [(0, 0), (0.08, 1), (0.55, 0.8), (0.7, 0)])
    latch = clink(32, 1900, 0.12)
    return Sound(0.8).put(gain(c, 1.5), 0.05, pan=-0.2, width=0.5).put(gain(latch, 0.5), 0, pan=0.3).room(0.2)


def s_door_close():
    c = env(creak(0.35, 110, 60, 33), [(0, 0), (0.05, 1), (0.35, 0.2)])
    bang = add(knock(34, 120), thump(0.3, 80, 45, 35, 0.6, 0.9))
    return Sound(0.7).put(gain(c, 1.2), 0, pan=-0.2).put(bang, 0.3, 1.0, width=0.4).room(0.3, 0.5)


def steps_sound(count, total, p0, p1, seed, descend):
    s = Sound(total + 0.15)
    gap = total / count
    for k in range(count):
        p = p0 * (p1 / p0) ** (k / max(1, count - 1))
        s.put(footstep(seed + k, p, 0.35), k * gap, 1.0 - (0.4 * k / count if descend else -0.1 * k / count),
              pan=0.25 if k % 2 else -0.25)
    return s.room(0.35, 0.6)


def s_digging():
    s = Sound(0.8)
    for k, at in enumerate((0.0, 0.28, 0.56)):
        s.put(gain(clink(40 + k, 2100 + 150 * k, 0.18), 0.6), at, pan=0.2 * (k - 1))
        grav = decay(svf(noise(0.2, 43 + k), 1500, 0.6), 0.18, 0.005)
        s.put(add(grav, gain(crackle(0.2, 46 + k, 300, 1200), 0.8)), at + 0.01, 0.9, pan=-0.1)
    return s.room(0.2)


def s_player_dies():
    s = Sound(2.4)
    notes = [(392, 0.0), (370, 0.4), (330, 0.8), (262, 1.2), (196, 1.6)]
    for k, (f, at) in enumerate(notes):
        t = decay(add(tone(1.2, f, f * 0.99, 'tri', (5, 0.01)), gain(tone(1.2, f * 2, shape='sine'), 0.3)),
                  1.1, 0.02)
        s.put(gain(t, 0.8), at, pan=-0.3 + 0.15 * k, width=1.0)
    low = env(tone(1.3, 98, 55, 'saw'), [(0, 0), (0.2, 0.5), (1.3, 0)])
    s.put(svf(low, 400.0), 1.3, 0.8)
    for k, at in enumerate((0.1, 0.75)):  # a slowing heartbeat
        s.put(thump(0.2, 60, 40, 50 + k, 0.1, 0.9), at, 0.6)
    return s.room(0.4, 0.8)


def s_magic_bolt():
    w = tone(0.42, 500, 1800, 'saw', (30, 0.02))
    w = svf(w, sweep(800, 5000, 0.42), 4.0, 'band')
    w = env(w, [(0, 0), (0.03, 1), (0.3, 0.7), (0.42, 0)])
    sp = sparkle(0.4, 51, 8, 3500, 7000)
    return Sound(0.45).put(w, pan=-0.5).put(gain(w, 0.6), 0.02, pan=0.5).put(sp, 0.05, 0.7).room(0.1, 0.3)


def s_magic_hit():
    b = decay(svf(noise(0.3, 52), sweep(6000, 400, 0.3), 1.2), 0.25, 0.001)
    t = decay(tone(0.3, 900, 200, 'sine'), 0.25)
    c = decay(crackle(0.3, 53, 250, 2000), 0.25)
    return Sound(0.4).put(add(b, gain(t, 0.7), gain(c, 0.8)), width=0.6).room(0.15, 0.3)


def s_pickup():
    a = decay(svf(noise(0.08, 54), 3000, 1.0, 'band'), 0.06, 0.002)
    b = env(tone(0.12, 600, 1100, 'tri'), [(0, 0), (0.01, 1), (0.12, 0)])
    return Sound(0.22).put(gain(a, 0.6), 0, pan=-0.2).put(gain(b, 0.6), 0.05, pan=0.2)


def s_slash():
    w = swoosh(0.22, 55, 800, 5000, 1.0, 1.2)
    r = decay(partials(0.2, 3300, (1.0, 2.4), (0.08, 0.04)), 0.15)
    return Sound(0.3).put(w, pan=-0.6, width=0.3).put(gain(r, 0.25), 0.12, pan=0.4)


def s_rubble():
    s = Sound(0.8)
    rnd = Noise(56)
    for k in range(18):
        at = 0.02 + (k / 18.0) ** 1.4 * 0.75 + rnd.uniform(0, 0.03)
        p = rnd.uniform(120, 320)
        s.put(gain(thump(0.12, p, p * 0.6, 60 + k, 0.8, 0.3), 1.0 - k / 24.0), at, pan=rnd.uniform(-0.6, 0.6))
    rumble = env(svf(noise(0.9, 57, 'brown'), 300.0), [(0, 0), (0.05, 1), (0.9, 0)])
    return s.put(gain(rumble, 0.8)).room(0.25, 0.5)


def s_thud():
    return Sound(0.3).put(thump(0.26, 120, 70, 58, 0.45, 1.0), width=0.3).room(0.12, 0.3)


def s_open_chest():
    c = env(creak(0.45, 70, 160, 61), [(0, 0), (0.05, 1), (0.45, 0)])
    latch = add(clink(62, 1600, 0.15), gain(knock(63, 300), 0.5))
    return Sound(0.75).put(latch, 0, 0.8, pan=-0.2).put(gain(c, 1.2), 0.1, pan=0.2, width=0.4).put(
        sparkle(0.3, 64, 4), 0.5, 0.5).room(0.2)


def s_fall_level():
    w = svf(noise(0.85, 65), sweep(3000, 200, 0.85), 2.0, 'band')
    w = env(w, [(0, 0), (0.1, 1), (0.8, 0.6), (0.85, 0)])
    t = tone(0.8, 900, 120, 'sine')
    t = env(t, [(0, 0), (0.05, 0.5), (0.8, 0.2)])
    return Sound(0.95).put(w, pan=-0.3, width=1.0).put(gain(t, 0.5)).put(thump(0.3, 70, 40, 66, 0.7, 1.2),
                                                                           0.8).room(0.3, 0.6)


def s_pick_lock():
    s = Sound(0.6)
    rnd = Noise(67)
    for k in range(6):
        at = k * 0.09 + rnd.uniform(0, 0.03)
        s.put(gain(clink(70 + k, rnd.uniform(3500, 5200), 0.06), 0.5), at, pan=rnd.uniform(-0.3, 0.3))
    s.put(gain(knock(77, 900), 0.6), 0.56)
    return s.room(0.1, 0.2)


def s_search():
    s = Sound(0.6)
    for k in range(5):
        w = swoosh(0.14, 80 + k, 900, 2600, 1.0, 0.7)
        s.put(w, k * 0.12, pan=0.4 if k % 2 else -0.4)
    return s.room(0.15)


def s_secret_door():
    g = svf(noise(0.95, 85, 'brown'), 700.0, 1.5)
    g = am(g, 14.0, 0.7, 'random', 86)
    hi = am(svf(noise(0.95, 87), 1400, 2.0, 'band'), 20.0, 0.8, 'random', 88)
    lo = tone(0.95, 96, 84, 'saw')
    mix_ = add(gain(g, 2.0), gain(hi, 0.4), gain(svf(lo, 200.0), 0.5))
    return Sound(0.8).put(env(mix_, [(0, 0), (0.1, 1), (0.8, 0.9), (0.95, 0)]), width=1.5).room(0.35, 0.7)


def s_arrow():
    w = swoosh(0.2, 90, 2000, 6000, 2.0, 0.9)
    hit = add(knock(91, 260), gain(decay(tone(0.15, 180, 140, 'tri'), 0.12), 0.3))
    return Sound(0.4).put(w, pan=-0.7).put(hit, 0.18, 1.0, pan=0.3).room(0.12)


def s_dart():
    w = swoosh(0.12, 92, 4000, 9000, 3.0, 0.8)
    tick = decay(svf(noise(0.05, 93), 4000, 2.0, 'band'), 0.04, 0.001)
    return Sound(0.25).put(w, pan=-0.6).put(gain(tick, 1.2), 0.11, pan=0.4)


def s_trap_blows():
    snap = decay(svf(noise(0.05, 94), 2500, 1.0, 'band'), 0.05, 0.0005)
    boing = decay(tone(0.45, 180, 130, 'tri', (14, 0.12)), 0.4)
    return Sound(0.55).put(gain(snap, 1.3), pan=-0.2).put(gain(boing, 0.8), 0.02, pan=0.2, width=0.5).put(
        thump(0.2, 110, 60, 95, 0.5, 0.6), 0.05).room(0.15)


def s_gulp():
    s = Sound(0.55)
    for k, at in enumerate((0.0, 0.18, 0.36)):
        b = env(tone(0.12, 420 - 30 * k, 140, 'sine'), [(0, 0), (0.01, 1), (0.12, 0)])
        w = svf(decay(noise(0.1, 96 + k), 0.08), 600, 4.0, 'band')
        s.put(add(b, gain(w, 0.5)), at, pan=0.1 * (k - 1))
    return s.room(0.1, 0.2)


def s_teleport():
    t = tone(1.0, 200, 2400, 'saw', (8, 0.03))
    t = svf(t, sweep(400, 6000, 1.0), 6.0, 'band')
    t = am(t, 16.0, 0.6)
    t = env(t, [(0, 0), (0.3, 1), (0.75, 0.8), (1.0, 0)])
    sp = sparkle(0.9, 97, 14, 3000, 8000)
    return Sound(0.95).put(t, pan=-0.4).put(gain(t, 0.7), 0.04, pan=0.4).put(sp, 0.3, 0.8).room(0.35, 0.7)


def s_detect():
    c = chime([784, 988, 1175, 1568, 1976], 0.08, 0.5, 0.8)
    return Sound(0.7).put(c, pan=-0.3, width=0.8).put(gain(c, 0.5), 0.04, pan=0.4).room(0.3, 0.6)


def s_explosion():
    n = noise(0.9, 98)
    b = svf(n, sweep(4000, 120, 0.9), 0.9)
    b = env(b, [(0, 1), (0.06, 0.9), (0.9, 0)])
    low = decay(tone(0.9, 90, 30, 'sine'), 0.8, 0.002)
    c = decay(crackle(0.9, 99, 80, 1500), 0.9)
    boom = drive(add(gain(b, 1.6), gain(low, 1.6), gain(c, 0.6)), 1.6)
    return Sound(0.85).put(boom, width=2.0).room(0.4, 0.8)


def s_confusion():
    a = tone(0.6, 520, 330, 'tri', (9, 0.22))
    b = tone(0.6, 540, 700, 'tri', (7, 0.25))
    m = env(add(a, b), [(0, 0), (0.05, 1), (0.5, 0.7), (0.6, 0)])
    return Sound(0.6).put(m, pan=-0.4).put(ring(m, 37.0), 0.03, 0.4, pan=0.4).room(0.25, 0.5)


def s_shriek():
    v = voice(0.75, 900, 1250, [(0, 'e'), (0.2, 'i'), (0.75, 'i')], breath=0.3, rasp=0.3, vib=(11, 0.04),
              seed=101)
    v = env(v, [(0, 0), (0.04, 1), (0.55, 0.9), (0.75, 0)])
    return Sound(0.7).put(gain(v, 1.5), width=0.7).room(0.35, 0.6)


def s_cast_woosh():
    w = svf(noise(0.5, 102), sweep(400, 4500, 0.5), 2.5, 'band')
    w = env(w, [(0, 0), (0.3, 1), (0.5, 0)])
    t = env(tone(0.5, 300, 900, 'sine'), [(0, 0), (0.3, 0.5), (0.5, 0)])
    return Sound(0.6).put(w, pan=-0.5).put(gain(w, 0.8), 0.03, pan=0.5).put(gain(t, 0.4)).room(0.2)


def s_ping():
    p = partials(0.5, 1760, (1.0, 2.0, 2.76, 5.4), (0.4, 0.2, 0.12, 0.05), (1.0, 0.3, 0.2, 0.1))
    return Sound(0.5).put(p, width=0.5).room(0.2, 0.4)


def s_event(high):
    notes = [660, 990] if high else [392, 262]
    c = chime(notes, 0.11, 0.3, 0.8)
    if not high:
        c = add(c, gain(decay(tone(0.4, 131, 110, 'tri'), 0.35), 0.5))
    return Sound(0.5).put(c, width=0.5).room(0.15, 0.3)


def s_monster_dies():
    v = voice(0.4, 160, 70, [(0, 'a'), (0.4, 'u')], breath=0.4, rasp=0.6, seed=103)
    v = env(v, [(0, 0), (0.03, 1), (0.4, 0)])
    return Sound(0.5).put(gain(v, 1.4), width=0.4).put(thump(0.2, 90, 50, 104, 0.4, 0.8), 0.3, 0.8).room(0.2)


def s_fail_spell():
    f = crackle(0.45, 105, 120, 1500)
    f = env(f, [(0, 1), (0.45, 0)])
    w = tone(0.45, 500, 120, 'saw')
    w = svf(w, sweep(2000, 300, 0.45), 5.0, 'band')
    w = env(w, [(0, 0), (0.02, 1), (0.45, 0)])
    return Sound(0.55).put(add(gain(f, 0.8), w), width=0.6).room(0.15)


def s_heavy_step():
    boot = add(thump(0.35, 110, 70, 106, 0.6, 1.4), gain(knock(107, 170), 1.2))
    grit = decay(svf(noise(0.15, 108), 1800.0, 0.8, 'band'), 0.1, 0.005)
    return Sound(0.45).put(add(boot, gain(grit, 0.4)), width=0.8).room(0.3, 0.6)


def s_aaargh():
    v = voice(1.0, 310, 170, [(0, 'a'), (0.6, 'a'), (1.0, 'o')], breath=0.25, rasp=0.55, vib=(6, 0.03), seed=107)
    v = env(v, [(0, 0), (0.04, 1), (0.7, 0.9), (1.0, 0)])
    return Sound(1.0).put(gain(v, 1.6), width=0.6).room(0.35, 0.7)


def s_title():
    s = Sound(1.5)
    gong = partials(1.5, 131, (1.0, 1.52, 2.0, 2.73, 3.9), (1.2, 0.9, 0.7, 0.4, 0.25), (0.6, 0.6, 0.5, 0.4, 0.3))
    s.put(gain(gong, 0.9), width=1.0)
    for k, f in enumerate((196, 247, 294, 392)):
        t = env(tone(1.3, f, f, 'tri', (5, 0.006)), [(0, 0), (0.1 + 0.1 * k, 0.4), (1.3, 0)])
        s.put(t, 0.15 * k, 0.5, pan=-0.45 + 0.3 * k)
    return s.room(0.4, 0.8)


def s_laugh():
    s = Sound(2.3)
    rnd = Noise(108)
    t = 0.0
    for k in range(6):
        long_ = k == 5
        d = 0.6 if long_ else 0.22
        p = 125 - 6 * k
        h = svf(noise(0.07, 110 + k), 1400, 1.5, 'band')
        h = env(h, [(0, 0), (0.02, 1), (0.07, 0)])
        v = voice(d, p * 1.08, p * (0.75 if long_ else 0.92), [(0, 'a'), (d, 'o' if long_ else 'a')],
                  breath=0.3, rasp=0.25, vib=(5, 0.03), seed=120 + k)
        v = env(v, [(0, 0), (0.02, 1), (d * 0.7, 0.8), (d, 0)])
        s.put(gain(h, 0.6), t)
        s.put(gain(v, 1.5), t + 0.05, pan=rnd.uniform(-0.15, 0.15), width=0.5)
        t += d + (0.05 if k < 4 else 0.14)
    return s.room(0.45, 0.9)


def s_drip():
    s = Sound(0.6)
    for k, (at, f) in enumerate(((0.0, 900), (0.33, 1100))):
        d = env(tone(0.09, f, f * 2.4, 'sine'), [(0, 0), (0.005, 1), (0.09, 0)])
        s.put(d, at, 0.8 - 0.3 * k, pan=-0.2 + 0.4 * k)
    return s.room(0.45, 0.8)


def s_smoke():
    p = svf(noise(0.35, 130), sweep(2000, 300, 0.35), 0.8)
    p = env(p, [(0, 0), (0.03, 1), (0.35, 0)])
    return Sound(0.45).put(gain(p, 1.4), width=1.2).room(0.2)


def s_electric():
    z = zap(0.5, 90, 70, 131, 60.0)
    z = drive(gain(z, 2.0), 1.5)
    return Sound(0.6).put(z, pan=-0.2, width=1.0).room(0.15)


def s_fire():
    roar = svf(noise(0.7, 132), sweep(600, 2200, 0.7), 0.7)
    roar = env(am(roar, 12.0, 0.4, 'random', 133), [(0, 0), (0.08, 1), (0.5, 0.8), (0.7, 0)])
    c = env(crackle(0.7, 134, 90, 2000), [(0, 0.5), (0.3, 1), (0.7, 0)])
    w = swoosh(0.3, 135, 300, 2500, 1.0, 0.8)
    return Sound(0.7).put(w, pan=-0.4).put(gain(roar, 1.2), 0.05, width=1.5).put(c, 0.1, 0.7, pan=0.3).room(0.2)


def s_gas():
    h = svf(noise(0.6, 136), 3800, 0.8, 'high')
    h = env(h, [(0, 0), (0.2, 1), (0.45, 0.8), (0.6, 0)])
    return Sound(0.6).put(gain(h, 1.2), pan=-0.3, width=2.0).room(0.15)


def s_eat():
    s = Sound(0.55)
    for k, at in enumerate((0.0, 0.17, 0.34)):
        c = decay(svf(noise(0.1, 140 + k), 2200, 1.2, 'band'), 0.08, 0.002)
        c = add(c, gain(decay(crackle(0.1, 144 + k, 600, 1800), 0.08), 0.8))
        s.put(c, at, 1.0 - 0.15 * k, pan=0.15 * (k - 1))
    return s.room(0.08)


def s_frost():
    h = svf(noise(0.45, 150), 5000, 0.7, 'high')
    h = env(h, [(0, 0), (0.02, 1), (0.45, 0)])
    c = crackle(0.45, 151, 160, 5000)
    sp = sparkle(0.4, 152, 8, 4000, 8000)
    return Sound(0.5).put(gain(h, 0.6), width=1.0).put(gain(c, 0.7)).put(sp, 0.03, 0.8).room(0.25, 0.5)


def s_poison():
    s = Sound(0.6)
    rnd = Noise(153)
    for k in range(9):
        f = rnd.uniform(250, 600)
        b = env(tone(0.06, f, f * 1.8, 'sine'), [(0, 0), (0.01, 1), (0.06, 0)])
        s.put(gain(b, 0.5), rnd.uniform(0, 0.5), pan=rnd.uniform(-0.5, 0.5))
    low = env(tone(0.6, 140, 100, 'saw', (4, 0.06)), [(0, 0), (0.1, 0.5), (0.6, 0)])
    return s.put(svf(low, 700.0), 0, 0.6).room(0.15)


def s_shatter():
    s = Sound(0.6)
    burst = decay(svf(noise(0.3, 154), 4500, 0.7, 'high'), 0.2, 0.001)
    s.put(gain(burst, 1.2), width=0.5)
    rnd = Noise(155)
    for k in range(10):
        f = rnd.uniform(2500, 7000)
        s.put(gain(partials(0.3, f, (1.0, 2.7, 5.1), (0.15, 0.08, 0.04)), rnd.uniform(0.2, 0.5)),
              rnd.uniform(0, 0.45), pan=rnd.uniform(-0.7, 0.7))
    return s.room(0.2, 0.4)


def s_denied():
    """Two soft, falling wooden notes: "no" without a buzz."""
    s = Sound(0.45)
    for k, (at, f) in enumerate(((0.0, 392), (0.13, 294))):
        t = add(tone(0.2, f, f * 0.98, 'tri'), gain(tone(0.2, f * 2.0, f * 1.96), 0.25))
        t = decay(svf(t, 1400.0, 0.7), 0.18, 0.004)
        s.put(add(t, gain(knock(230 + k, f), 0.35)), at, 1.0 - 0.2 * k)
    return s.room(0.1, 0.2)


def s_critical():
    w = swoosh(0.2, 156, 900, 6000, 1.0, 1.0)
    hit = thump(0.3, 130, 50, 157, 1.0, 1.0)
    r = decay(clink(158, 2400, 0.3), 0.25)
    return Sound(0.5).put(w, pan=-0.6).put(drive(gain(hit, 1.5), 1.3), 0.15).put(gain(r, 0.4), 0.15,
                                                                                   pan=0.4).room(0.2)


def s_blind():
    t = svf(tone(0.6, 700, 90, 'saw'), sweep(3000, 200, 0.6), 2.0)
    t = env(t, [(0, 0), (0.05, 1), (0.6, 0)])
    return Sound(0.6).put(t, width=2.0).room(0.4, 0.7)


def s_light():
    s = Sound(0.6)
    for k, f in enumerate((880, 1109, 1319, 1760)):
        t = env(tone(0.6, f, f * 1.01, 'sine', (6, 0.004)), [(0, 0), (0.25, 0.5), (0.6, 0)])
        s.put(t, 0.02 * k, pan=-0.5 + 0.33 * k)
    s.put(sparkle(0.5, 160, 8, 4000, 8000), 0.1, 0.6)
    return s.room(0.3, 0.5)


def s_impact():
    b = thump(0.25, 160, 60, 161, 0.9, 1.0)
    crack = decay(svf(noise(0.05, 162), 3000, 0.8, 'band'), 0.04, 0.0005)
    return Sound(0.3).put(add(b, gain(crack, 0.8)), width=0.4).room(0.1)


def s_polymorph():
    t = tone(0.7, 300, 300, 'saw', (5, 0.45))
    t = svf(t, 2500, 2.0)
    t = ring(t, 55.0)
    t = env(t, [(0, 0), (0.05, 1), (0.6, 0.8), (0.7, 0)])
    return Sound(0.6).put(t, pan=-0.3).put(gain(t, 0.7), 0.05, pan=0.3).room(0.25)


def s_lightning():
    crack = decay(svf(noise(0.08, 163), 2000, 0.7, 'high'), 0.06, 0.0005)
    sizzle = env(crackle(0.65, 164, 400, 3000), [(0, 1), (0.65, 0)])
    low = decay(tone(0.6, 120, 65, 'sine'), 0.5)
    return Sound(0.6).put(gain(crack, 1.6), width=0.3).put(sizzle, 0.02, 0.9, pan=0.2, width=1.0).put(
        gain(low, 0.9), 0.0).room(0.3, 0.6)


def s_frost_bolt():
    w = swoosh(0.4, 165, 3000, 8000, 2.0, 0.8)
    c = chime([2093, 2637, 3136], 0.05, 0.3, 0.35)
    return Sound(0.55).put(w, pan=-0.5).put(c, 0.2, 1.0, pan=0.4).put(gain(crackle(0.3, 166, 200, 5000), 0.5),
                                                                        0.2).room(0.25)


def s_pouet():
    s = Sound(0.35)
    for k, (at, f) in enumerate(((0.0, 415), (0.14, 330))):
        t = svf(tone(0.13, f, f * 0.98, 'saw', (25, 0.01)), 1800, 1.5)
        s.put(env(t, [(0, 0), (0.01, 1), (0.11, 0.9), (0.13, 0)]), at, 0.8)
    return s


def s_stat_attack():
    t = tone(0.6, 400, 110, 'saw', (5, 0.03))
    t = am(svf(t, 1500.0), 22.0, 0.8)
    t = env(t, [(0, 0), (0.05, 1), (0.6, 0)])
    return Sound(0.6).put(t, width=1.0).put(gain(svf(noise(0.6, 167), 600, 1.0), 0.3)).room(0.3)


def s_zap(depth, seed, length):
    z = zap(length, 200 * depth, 120 * depth, seed, 80 * depth)
    boom = decay(tone(length, 150 * depth, 75 * depth, 'sine'), length * 0.8)
    return Sound(length + 0.15).put(add(z, gain(boom, 0.8)), width=0.8).room(0.2)


def s_arrival():
    s = Sound(1.6)
    for k, f in enumerate((262, 330, 392, 523, 659)):
        t = env(tone(1.3, f, f * 1.003, 'tri', (5, 0.005)), [(0, 0), (0.5, 0.5), (1.0, 0.35), (1.3, 0)])
        s.put(t, 0.1 * k, 0.6, pan=-0.6 + 0.3 * k)
    s.put(env(svf(noise(1.4, 170), sweep(500, 6000, 1.4), 4.0, 'band'), [(0, 0), (0.7, 0.6), (1.4, 0)]), 0, 0.5,
          width=1.5)
    s.put(sparkle(1.0, 171, 16, 3000, 8000), 0.4, 0.7)
    return s.room(0.4, 0.9)


def s_gold():
    s = Sound(0.45)
    rnd = Noise(172)
    for k in range(5):
        f = rnd.uniform(2600, 4200)
        s.put(gain(clink(173 + k, f, 0.2), 0.5), k * 0.055 + rnd.uniform(0, 0.02), pan=rnd.uniform(-0.5, 0.5))
    return s.room(0.1)


def s_static():
    c = crackle(0.5, 180, 900, 2500)
    h = am(svf(noise(0.5, 181), 3000, 0.7, 'high'), 30.0, 0.9, 'random', 182)
    m = env(add(c, gain(h, 0.4)), [(0, 0), (0.02, 1), (0.4, 0.8), (0.5, 0)])
    return Sound(0.55).put(m, width=3.0)


def s_button():
    c = decay(svf(noise(0.03, 183), 2500, 2.0, 'band'), 0.025, 0.0005)
    t = decay(tone(0.1, 1200, 900, 'tri'), 0.1)
    return Sound(0.12).put(add(gain(c, 1.2), gain(t, 0.5)))


def s_roll_die():
    s = Sound(0.5)
    rnd = Noise(184)
    at = 0.0
    for k in range(7):
        s.put(gain(knock(185 + k, rnd.uniform(500, 900)), 0.8 - 0.08 * k), at, pan=rnd.uniform(-0.4, 0.4))
        at += 0.09 - 0.008 * k + rnd.uniform(0, 0.02)
    return s.room(0.1)


def s_door_breaks():
    s = Sound(0.75)
    s.put(drive(gain(thump(0.35, 100, 45, 186, 1.0, 1.2), 1.5), 1.2), width=0.5)
    rnd = Noise(187)
    for k in range(12):
        p = rnd.uniform(300, 900)
        s.put(gain(knock(188 + k, p), rnd.uniform(0.2, 0.5)), 0.05 + rnd.uniform(0, 0.6),
              pan=rnd.uniform(-0.7, 0.7))
    s.put(gain(crackle(0.5, 200, 200, 1500), 0.6), 0.03)
    return s.room(0.3, 0.5)


def s_pounding():
    s = Sound(0.8)
    for k, at in enumerate((0.0, 0.28, 0.56)):
        s.put(add(knock(201 + k, 110), thump(0.2, 75, 45, 204 + k, 0.4, 1.0)), at, 1.0, pan=0.1 * (k - 1))
    return s.room(0.35, 0.6)


def s_vomit():
    v = voice(0.55, 120, 90, [(0, 'e'), (0.2, 'a'), (0.55, 'u')], breath=0.5, rasp=0.9, seed=205)
    v = am(v, 18.0, 0.7, 'random', 206)
    v = env(v, [(0, 0), (0.05, 1), (0.55, 0)])
    splat = env(svf(noise(0.3, 207), 900, 0.8), [(0, 0), (0.02, 1), (0.3, 0)])
    return Sound(0.75).put(gain(v, 1.5), width=0.5).put(add(splat, gain(crackle(0.3, 208, 300, 800), 0.7)),
                                                        0.45, 0.9).room(0.15)


def s_acid():
    h = svf(noise(0.6, 210), 3000, 0.7, 'high')
    h = am(h, 40.0, 0.8, 'random', 211)
    c = crackle(0.6, 212, 350, 3500)
    m = env(add(gain(h, 0.6), c), [(0, 0), (0.05, 1), (0.4, 0.7), (0.6, 0)])
    return Sound(0.55).put(m, width=1.5).room(0.12)


def s_flat_on_face():
    w = swoosh(0.2, 213, 400, 1800, 1.0, 0.6)
    body = thump(0.3, 80, 40, 214, 0.8, 1.3)
    oof = voice(0.16, 150, 110, [(0, 'u'), (0.16, 'o')], breath=0.6, seed=215)
    oof = env(oof, [(0, 0), (0.02, 1), (0.16, 0)])
    return Sound(0.6).put(w, pan=-0.3).put(body, 0.18).put(gain(oof, 1.2), 0.24, pan=0.2).room(0.2)


def build_all():
    return {
        'monster_orcish_snarl.wav': s_orc_snarl,
        'treasure.wav': s_treasure,
        'monster_nazgul_snarl.wav': s_nazgul,
        'oldedoor_open.wav': s_door_open,
        'oldedoor_close.wav': s_door_close,
        'down_stairs_fast.wav': lambda: steps_sound(5, 0.8, 110, 80, 36, True),
        'digging.wav': s_digging,
        'playerdies.wav': s_player_dies,
        'magic_bolt.wav': s_magic_bolt,
        'magic_bolt_hit.wav': s_magic_hit,
        'pickup.wav': s_pickup,
        'slash.wav': s_slash,
        'rubble.wav': s_rubble,
        'thud.wav': s_thud,
        'open_chest.wav': s_open_chest,
        'fall_down_level.wav': s_fall_level,
        'pick_lock.wav': s_pick_lock,
        'search.wav': s_search,
        'secret_door.wav': s_secret_door,
        'arrow.wav': s_arrow,
        'dart.wav': s_dart,
        'trap_blows.wav': s_trap_blows,
        'gulp.wav': s_gulp,
        'teleport.wav': s_teleport,
        'detect.wav': s_detect,
        'explosion.wav': s_explosion,
        'confusion.wav': s_confusion,
        'shriek.wav': s_shriek,
        'magic_spell_casting.wav': s_cast_woosh,
        'ping.wav': s_ping,
        'event_high.wav': lambda: s_event(True),
        'event_low.wav': lambda: s_event(False),
        'monster_dies.wav': s_monster_dies,
        'fail_spell.wav': s_fail_spell,
        'heavy_step.wav': s_heavy_step,
        'aaargh_long.wav': s_aaargh,
        'vexholm.wav': s_title,
        'hahaha.wav': s_laugh,
        'water_dripping.wav': s_drip,
        'smoke_puff.wav': s_smoke,
        'electric_death.wav': s_electric,
        'fireball.wav': s_fire,
        'gas.wav': s_gas,
        'eat.wav': s_eat,
        'frost.wav': s_frost,
        'poison.wav': s_poison,
        'shatter.wav': s_shatter,
        'denied.wav': s_denied,
        'critical.wav': s_critical,
        'blind.wav': s_blind,
        'magic_bolt2.wav': s_light,
        'impact.wav': s_impact,
        'polymorph.wav': s_polymorph,
        'lightningbolt.wav': s_lightning,
        'frostbolt.wav': s_frost_bolt,
        'pouet.wav': s_pouet,
        'statattack.wav': s_stat_attack,
        'zap_heavy.wav': lambda: s_zap(1.0, 220, 0.45),
        'zap_heavy_staff.wav': lambda: s_zap(0.7, 221, 0.6),
        'zap_medium_staff.wav': lambda: s_zap(1.4, 222, 0.4),
        'arrival3.wav': s_arrival,
        'gold.wav': s_gold,
        'static.wav': s_static,
        'button.wav': s_button,
        'rolldie.wav': s_roll_die,
        'doorbreaks.wav': s_door_breaks,
        'pounding.wav': s_pounding,
        'vomit.wav': s_vomit,
        'acid.wav': s_acid,
        'up_stairs_slow.wav': lambda: steps_sound(4, 0.85, 80, 110, 37, False),
        'flatonface.wav': s_flat_on_face,
    }


# Loudness in dB RMS over the whole file. The sounds heard all the time
# (steps, doors, picking up, gold, blows) sit together; warnings and rare
# events a little around them, and nothing far above.
FREQUENT = ('down_stairs_fast.wav', 'up_stairs_slow.wav', 'heavy_step.wav', 'oldedoor_open.wav',
            'oldedoor_close.wav', 'pickup.wav', 'gold.wav', 'slash.wav', 'thud.wav', 'impact.wav', 'critical.wav')
LOUDNESS = {name: -17.0 for name in FREQUENT}
LOUDNESS.update({
    'button.wav': -20.0, 'water_dripping.wav': -21.0, 'denied.wav': -19.0, 'eat.wav': -19.0,
    'search.wav': -19.0, 'pick_lock.wav': -19.0, 'rolldie.wav': -19.0, 'static.wav': -19.0,
    'explosion.wav': -15.5, 'playerdies.wav': -16.0, 'hahaha.wav': -16.0, 'arrival3.wav': -17.0,
    'vexholm.wav': -17.0, 'doorbreaks.wav': -16.5, 'rubble.wav': -16.5, 'aaargh_long.wav': -16.5,
})


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    out = args[0] if args else os.path.join(here, '..', 'media', 'sound')
    os.makedirs(out, exist_ok=True)
    total = 0
    for name, make in sorted(build_all().items()):
        path = os.path.join(out, name)
        make().write(path, LOUDNESS.get(name, -18.0))
        total += os.path.getsize(path)
        if '--report' in sys.argv:
            with wave.open(path, 'rb') as w:
                raw = struct.unpack('<%dh' % (2 * w.getnframes()), w.readframes(w.getnframes()))
            m = measure([v / 32767.0 for v in raw[0::2]], [v / 32767.0 for v in raw[1::2]])
            print('%-26s %4.2fs rms %6.1f peak %5.2f mean %.4f tail %.4f >150 %.2f <40 %.3f bal %+4.1f' % (
                name, m['seconds'], m['rms'], m['peak'], m['mean'], m['tail'], m['above150'], m['below40'],
                m['balance']))
    print('%d files, %d bytes in %s' % (len(build_all()), total, os.path.normpath(out)))


if __name__ == '__main__':
    main()
