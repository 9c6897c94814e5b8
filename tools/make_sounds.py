#!/usr/bin/env python3
"""Writes the game's placeholder sound effects into media/sound/.

Every file is synthesised here from tones and noise with envelopes, so the
output is the same on every run and owes nothing to anyone. Format: RIFF
WAVE, PCM, 16-bit, stereo, 22050 Hz. Sounds of one family (doors, monsters,
magic, blows, treasure, traps, the screens) share a character.

    python3 tools/make_sounds.py [output folder]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi
# Time scale of the sound being built: the short effects are written at a
# comfortable length and played faster in time (not in pitch) to stay small.
SCALE = 1.0


class Noise:
    """A small linear congruential source: the same numbers on every run."""

    def __init__(self, seed):
        self.state = seed & 0x7FFFFFFF or 1

    def next(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


class Track:
    """A stereo buffer that layers are mixed into."""

    def __init__(self, seconds):
        self.n = int(seconds * SCALE * RATE)
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def add(self, start, samples, pan=0.0):
        # Equal-power pan, -1 left to +1 right.
        angle = (pan + 1.0) * math.pi / 4.0
        gl, gr = math.cos(angle) * math.sqrt(2.0), math.sin(angle) * math.sqrt(2.0)
        i0 = int(start * SCALE * RATE)
        for i, v in enumerate(samples):
            j = i0 + i
            if j >= self.n:
                break
            self.left[j] += v * gl
            self.right[j] += v * gr

    def write(self, path, peak=0.8):
        top = max(1e-9, max(max(abs(x) for x in self.left), max(abs(x) for x in self.right)))
        scale = peak / top
        # The tail below -46 dB of the peak is cut: it would only be bytes.
        n = self.n
        floor = 0.005 * top
        while n > 1 and abs(self.left[n - 1]) < floor and abs(self.right[n - 1]) < floor:
            n -= 1
        # A 5 ms fade at both ends: no clicks.
        fade = int(0.005 * RATE)
        frames = bytearray()
        for i in range(n):
            g = scale * min(1.0, i / fade, (n - 1 - i) / fade)
            left = max(-32767, min(32767, int(round(self.left[i] * g * 32767))))
            right = max(-32767, min(32767, int(round(self.right[i] * g * 32767))))
            frames += struct.pack("<hh", left, right)
        with wave.open(path, "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(bytes(frames))


def envelope(i, n, attack, decay):
    """Linear attack, then an exponential fall that reaches ~-60 dB at the end
    when `decay` is 1 (larger falls faster, 0 holds)."""
    t = i / RATE
    a = min(1.0, t / (attack * SCALE)) if attack > 0 else 1.0
    if decay <= 0:
        d = 1.0
    else:
        d = math.exp(-6.9 * decay * i / max(1, n))
    return a * d


def tone(dur, f0, f1=None, wave_kind="sine", attack=0.005, decay=1.0, vib_rate=0.0, vib_depth=0.0,
         trem_rate=0.0, trem_depth=0.0):
    """One oscillator sweeping exponentially from f0 to f1."""
    f1 = f0 if f1 is None else f1
    n = int(dur * SCALE * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        x = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** x
        if vib_depth:
            f *= 1.0 + vib_depth * math.sin(TWO_PI * vib_rate * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if wave_kind == "sine":
            v = math.sin(TWO_PI * p)
        elif wave_kind == "square":
            v = 1.0 if p < 0.5 else -1.0
            v *= 0.5
        elif wave_kind == "saw":
            v = (2.0 * p - 1.0) * 0.6
        else:  # triangle
            v = 4.0 * abs(p - 0.5) - 1.0
        if trem_depth:
            v *= 1.0 - trem_depth * (0.5 + 0.5 * math.sin(TWO_PI * trem_rate * i / RATE))
        out.append(v * envelope(i, n, attack, decay))
    return out


def noise(dur, seed, cutoff0=3000.0, cutoff1=None, high=False, attack=0.002, decay=1.0, crackle=0.0):
    """Filtered noise; the one-pole cutoff sweeps from cutoff0 to cutoff1.
    `high` keeps what the filter removes. `crackle` gates it at random."""
    cutoff1 = cutoff0 if cutoff1 is None else cutoff1
    src = Noise(seed)
    n = int(dur * SCALE * RATE)
    out = []
    y = 0.0
    gate = 1.0
    for i in range(n):
        x = i / max(1, n - 1)
        fc = cutoff0 * (cutoff1 / cutoff0) ** x
        a = 1.0 - math.exp(-TWO_PI * fc / RATE)
        s = src.next()
        y += a * (s - y)
        v = (s - y) if high else y * 1.5
        if crackle:
            if i % 64 == 0:
                gate = 1.0 if src.next() > 1.0 - 2.0 * crackle else 0.1
            v *= gate
        out.append(v * envelope(i, n, attack, decay))
    return out


def scaled(samples, gain):
    return [v * gain for v in samples]


# Each builder returns a Track. Families first share helpers.

def door(creak_lo, creak_hi, seconds, seed, slam=False):
    t = Track(seconds)
    t.add(0.0, scaled(tone(seconds * 0.8, creak_lo, creak_hi, "saw", attack=0.04, decay=0.6, vib_rate=23,
                           vib_depth=0.06), 0.6), pan=-0.2)
    t.add(0.0, scaled(noise(seconds * 0.8, seed, 900, 1400, decay=0.8), 0.25), pan=0.2)
    if slam:
        t.add(seconds * 0.7, scaled(tone(seconds * 0.3, 110, 55, decay=1.2), 1.0))
        t.add(seconds * 0.7, scaled(noise(seconds * 0.2, seed + 1, 600, decay=1.5), 0.6))
    return t


def growl(seconds, base, seed, rise=1.0):
    t = Track(seconds)
    t.add(0.0, scaled(tone(seconds, base, base * rise, "saw", attack=0.05, decay=0.5, vib_rate=7, vib_depth=0.08,
                           trem_rate=17, trem_depth=0.6), 0.8))
    t.add(0.0, scaled(noise(seconds, seed, 500, 300, attack=0.05, decay=0.6), 0.4), pan=0.3)
    return t


def blow(seconds, low, seed, bright=2500.0):
    t = Track(seconds)
    t.add(0.0, scaled(tone(seconds, low, low * 0.5, decay=1.4), 1.0))
    t.add(0.0, scaled(noise(seconds * 0.6, seed, bright, 300, decay=1.6), 0.7))
    return t


def swish(seconds, seed, c0, c1, pan0=-0.6, pan1=0.6):
    t = Track(seconds)
    half = seconds / 2
    t.add(0.0, scaled(noise(half, seed, c0, c1, high=True, attack=half * 0.8, decay=0), 0.9), pan=pan0)
    t.add(half, scaled(noise(half, seed + 7, c1, c0, high=True, attack=0.002, decay=1.2), 0.9), pan=pan1)
    return t


def chime(notes, step, ring, seconds, wave_kind="sine", gain=0.7):
    t = Track(seconds)
    for k, f in enumerate(notes):
        t.add(k * step, scaled(tone(ring, f, wave_kind=wave_kind, decay=1.0), gain), pan=-0.4 + 0.8 * k / max(1, len(notes) - 1))
        t.add(k * step, scaled(tone(ring, f * 2.01, decay=1.6), gain * 0.3))
    return t


def zap(seconds, f0, f1, seed, buzz=0.5):
    t = Track(seconds)
    t.add(0.0, scaled(tone(seconds, f0, f1, "square", decay=0.9, vib_rate=40, vib_depth=0.05), buzz))
    t.add(0.0, scaled(noise(seconds, seed, 4000, 1500, high=True, decay=1.0, crackle=0.5), 0.35))
    return t


def steps(count, seconds, f0, f1, seed):
    t = Track(seconds)
    gap = seconds / count
    for k in range(count):
        f = f0 * (f1 / f0) ** (k / max(1, count - 1))
        t.add(k * gap, scaled(tone(gap * 0.8, f, f * 0.7, decay=1.5), 0.9), pan=-0.3 if k % 2 else 0.3)
        t.add(k * gap, scaled(noise(gap * 0.4, seed + k, 1200, decay=1.8), 0.4))
    return t


def clicks(count, seconds, seed, freq=2500.0, spread=1.0):
    t = Track(seconds)
    src = Noise(seed)
    for k in range(count):
        at = (k + 0.3 * (src.next() + 1.0) * spread) * seconds / (count + 1)
        t.add(at, scaled(noise(0.03, seed + k, freq, high=True, decay=2.0), 0.8), pan=0.5 * src.next())
        t.add(at, scaled(tone(0.04, freq * 0.4, freq * 0.3, decay=2.0), 0.3))
    return t


def laugh(seconds, count, pitch, seed):
    t = Track(seconds)
    gap = seconds / count
    for k in range(count):
        f = pitch * (1.0 - 0.04 * k)
        t.add(k * gap, scaled(tone(gap * 0.7, f * 1.2, f, "saw", attack=0.02, decay=0.9, vib_rate=6, vib_depth=0.03),
                              0.8))
        t.add(k * gap, scaled(noise(gap * 0.2, seed + k, 2500, decay=1.5), 0.4))
    return t


def at_length(build):
    """Builds a sound whose length matters to the game (a wait follows it)."""
    global SCALE
    kept, SCALE = SCALE, 1.0
    try:
        return build()
    finally:
        SCALE = kept


def playerdies():
    t = chime([392, 349, 311, 262, 196], 0.42, 0.8, 2.3, "triangle", gain=0.8)
    t.add(1.6, scaled(tone(0.7, 98, 65, "saw", attack=0.05, decay=0.8), 0.5))
    return t


def aaargh():
    t = Track(0.9)
    t.add(0.0, scaled(tone(0.9, 320, 120, "saw", attack=0.03, decay=0.6, vib_rate=6, vib_depth=0.05), 0.9))
    return t


def teleport():
    t = Track(0.8)
    t.add(0.0, scaled(tone(0.4, 300, 1600, attack=0.05, decay=0, vib_rate=18, vib_depth=0.08), 0.6), pan=-0.5)
    t.add(0.4, scaled(tone(0.4, 1600, 400, decay=1.0, vib_rate=18, vib_depth=0.08), 0.6), pan=0.5)
    t.add(0.0, scaled(noise(0.8, 44, 3000, 6000, high=True, attack=0.3, decay=1.0), 0.2))
    return t


def fall():
    t = Track(0.8)
    t.add(0.0, scaled(tone(0.8, 1500, 200, decay=0.4), 0.7))
    t.add(0.6, scaled(blow(0.2, 80, 75).left, 0.8))
    return t


def button():
    t = Track(0.12)
    t.add(0.0, scaled(tone(0.12, 1400, 900, "square", decay=1.2), 0.7))
    return t


def build_all():
    global SCALE
    SCALE = 0.65
    s = {}
    # Monsters.
    s["monster_orcish_snarl.wav"] = growl(0.45, 95, 11, rise=1.3)
    s["monster_nazgul_snarl.wav"] = growl(0.55, 70, 12, rise=0.7)
    t = Track(0.6)
    t.add(0.0, scaled(tone(0.6, 1400, 2200, "saw", attack=0.03, decay=0.7, vib_rate=11, vib_depth=0.05), 0.7))
    t.add(0.0, scaled(noise(0.6, 13, 5000, decay=0.7), 0.3))
    s["shriek.wav"] = t
    s["hahaha.wav"] = at_length(lambda: laugh(2.3, 6, 180, 14))
    s["aaargh_long.wav"] = at_length(aaargh)
    s["monster_dies.wav"] = zap(0.4, 420, 70, 15, buzz=0.8)
    s["playerdies.wav"] = at_length(playerdies)
    s["heavy_step.wav"] = blow(0.3, 60, 16, bright=800)
    # Doors, stone and chests.
    s["oldedoor_open.wav"] = door(160, 260, 0.55, 21)
    s["oldedoor_close.wav"] = door(240, 150, 0.5, 22, slam=True)
    t = door(300, 420, 0.5, 23)
    t.add(0.35, scaled(tone(0.15, 2600, decay=1.2), 0.4))
    s["open_chest.wav"] = t
    t = Track(0.55)
    t.add(0.0, scaled(noise(0.55, 24, 250, 400, attack=0.05, decay=0.5), 1.0))
    t.add(0.0, scaled(tone(0.55, 55, 65, "saw", attack=0.05, decay=0.5), 0.4))
    s["secret_door.wav"] = t
    t = Track(0.5)
    for k, at in enumerate((0.0, 0.12, 0.27)):
        t.add(at, scaled(blow(0.18, 90 - 10 * k, 25 + k).left, 0.9), pan=0.2 * k - 0.2)
    s["pounding.wav"] = t
    t = blow(0.55, 80, 26, bright=3500)
    t.add(0.08, scaled(clicks(6, 0.45, 27, 1800).left, 0.6))
    s["doorbreaks.wav"] = t
    # Blows, falls and digging.
    s["slash.wav"] = swish(0.25, 31, 1500, 6000)
    t = swish(0.3, 32, 2000, 7000)
    t.add(0.12, scaled(tone(0.18, 1900, decay=1.0), 0.5))
    s["critical.wav"] = t
    s["thud.wav"] = blow(0.3, 75, 33, bright=700)
    s["impact.wav"] = blow(0.3, 140, 34, bright=3000)
    s["rubble.wav"] = clicks(9, 0.5, 35, 1200, spread=1.5)
    t = Track(0.5)
    for k in range(3):
        t.add(k * 0.16, scaled(noise(0.12, 36 + k, 1800, 600, high=True, decay=1.2), 0.8), pan=0.3 * k - 0.3)
        t.add(k * 0.16, scaled(tone(0.08, 180, 120, decay=1.5), 0.5))
    s["digging.wav"] = t
    t = blow(0.45, 65, 37, bright=900)
    t.add(0.15, scaled(tone(0.3, 200, 150, "saw", attack=0.05, decay=0.8, vib_rate=5, vib_depth=0.05), 0.4))
    s["flatonface.wav"] = t
    t = Track(0.45)
    src = Noise(38)
    for k in range(7):
        f = 2500 + 1500 * (src.next() + 1.0)
        t.add(0.03 * k, scaled(tone(0.3, f, f * 0.98, decay=1.6), 0.35), pan=0.6 * src.next())
    t.add(0.0, scaled(noise(0.25, 39, 6000, high=True, decay=1.5), 0.5))
    s["shatter.wav"] = t
    # Magic.
    t = Track(0.35)
    t.add(0.0, scaled(tone(0.35, 600, 1800, decay=0.5, vib_rate=30, vib_depth=0.03), 0.7), pan=-0.4)
    t.add(0.0, scaled(tone(0.35, 903, 2705, "triangle", decay=0.6), 0.3), pan=0.4)
    s["magic_bolt.wav"] = t
    t = blow(0.3, 220, 41, bright=4000)
    t.add(0.0, scaled(tone(0.25, 900, 250, decay=1.0), 0.5))
    s["magic_bolt_hit.wav"] = t
    t = Track(0.4)
    for k, f in enumerate((880, 1109, 1319)):
        t.add(0.03 * k, scaled(tone(0.37, f, f * 1.5, decay=0.8), 0.4), pan=0.4 * k - 0.4)
    s["magic_bolt2.wav"] = t
    t = Track(0.45)
    t.add(0.0, scaled(noise(0.45, 42, 300, 5000, attack=0.2, decay=0.8), 1.0), pan=-0.3)
    t.add(0.0, scaled(tone(0.45, 300, 900, attack=0.2, decay=0.8), 0.3), pan=0.3)
    s["magic_spell_casting.wav"] = t
    s["fail_spell.wav"] = zap(0.4, 330, 140, 43, buzz=0.7)
    s["teleport.wav"] = at_length(teleport)
    s["detect.wav"] = chime([523, 659, 784, 1047], 0.08, 0.3, 0.6)
    t = Track(0.55)
    t.add(0.0, scaled(tone(0.55, 500, 350, "triangle", decay=0.6, vib_rate=9, vib_depth=0.25), 0.7), pan=-0.3)
    t.add(0.0, scaled(tone(0.55, 510, 700, "triangle", decay=0.6, vib_rate=7, vib_depth=0.25), 0.5), pan=0.3)
    s["confusion.wav"] = t
    t = Track(0.55)
    t.add(0.0, scaled(tone(0.55, 200, 1200, "square", decay=0.7, vib_rate=25, vib_depth=0.1), 0.5), pan=-0.5)
    t.add(0.0, scaled(tone(0.55, 1200, 200, "square", decay=0.7, vib_rate=21, vib_depth=0.1), 0.5), pan=0.5)
    s["polymorph.wav"] = t
    t = Track(0.5)
    t.add(0.0, scaled(noise(0.5, 45, 6000, 2000, high=True, decay=0.9, crackle=0.4), 1.0))
    t.add(0.0, scaled(tone(0.5, 120, 80, "square", decay=0.9), 0.4))
    s["lightningbolt.wav"] = t
    t = Track(0.45)
    t.add(0.0, scaled(noise(0.45, 46, 7000, high=True, attack=0.02, decay=0.9), 0.7))
    for k, f in enumerate((2093, 2637, 3136)):
        t.add(0.05 * k, scaled(tone(0.3, f, decay=1.2), 0.3), pan=0.5 * k - 0.5)
    s["frostbolt.wav"] = t
    t = Track(0.4)
    t.add(0.0, scaled(noise(0.4, 47, 5000, high=True, attack=0.01, decay=1.0), 0.8))
    t.add(0.0, scaled(tone(0.3, 2600, 2400, decay=1.3), 0.3))
    s["frost.wav"] = t
    t = Track(0.5)
    t.add(0.0, scaled(noise(0.5, 48, 400, 1500, attack=0.03, decay=0.7), 1.0))
    t.add(0.0, scaled(tone(0.5, 70, 50, "saw", decay=0.7), 0.4))
    s["fireball.wav"] = t
    t = Track(0.6)
    t.add(0.0, scaled(noise(0.6, 49, 1200, 150, attack=0.003, decay=0.9), 1.0))
    t.add(0.0, scaled(tone(0.6, 60, 35, decay=0.9), 0.8))
    s["explosion.wav"] = t
    s["trap_blows.wav"] = blow(0.4, 70, 50, bright=1500)
    s["zap_heavy.wav"] = zap(0.35, 160, 90, 51)
    s["zap_heavy_staff.wav"] = zap(0.45, 110, 60, 52, buzz=0.7)
    s["zap_medium_staff.wav"] = zap(0.35, 260, 180, 53)
    s["electric_death.wav"] = zap(0.5, 60, 55, 54, buzz=0.8)
    t = Track(0.35)
    t.add(0.0, scaled(noise(0.35, 55, 5000, high=True, decay=0.6, crackle=0.6), 1.0))
    s["static.wav"] = t
    t = Track(0.35)
    t.add(0.0, scaled(tone(0.35, 1760, decay=1.0), 0.8))
    t.add(0.0, scaled(tone(0.35, 3520, decay=1.6), 0.2))
    s["ping.wav"] = t
    t = Track(0.4)
    t.add(0.0, scaled(tone(0.4, 220, 110, "saw", decay=0.8, trem_rate=30, trem_depth=0.7), 0.7))
    t.add(0.0, scaled(noise(0.4, 56, 2000, 400, decay=0.8), 0.3))
    s["statattack.wav"] = t
    t = Track(0.45)
    t.add(0.0, scaled(tone(0.45, 900, 150, "triangle", decay=0.7), 0.7))
    t.add(0.0, scaled(noise(0.45, 57, 3000, 300, decay=0.7), 0.3))
    s["blind.wav"] = t
    t = Track(0.5)
    t.add(0.0, scaled(noise(0.5, 58, 1800, 2600, attack=0.05, decay=0.6), 0.7))
    t.add(0.0, scaled(tone(0.5, 180, 140, "saw", decay=0.6, vib_rate=5, vib_depth=0.1), 0.3))
    s["poison.wav"] = t
    t = Track(0.5)
    t.add(0.0, scaled(noise(0.5, 59, 6000, 4000, high=True, attack=0.02, decay=0.6, crackle=0.3), 1.0))
    s["acid.wav"] = t
    t = Track(0.55)
    t.add(0.0, scaled(noise(0.55, 60, 3500, high=True, attack=0.08, decay=0.6), 1.0))
    s["gas.wav"] = t
    t = Track(0.35)
    t.add(0.0, scaled(noise(0.35, 61, 1200, 500, attack=0.03, decay=1.0), 1.0))
    s["smoke_puff.wav"] = t
    # Treasure, food and drink.
    s["treasure.wav"] = chime([523, 659, 784], 0.07, 0.3, 0.45)
    t = Track(0.35)
    for k, at in enumerate((0.0, 0.09, 0.16)):
        f = 3100 + 350 * k
        t.add(at, scaled(tone(0.18, f, decay=1.2), 0.5), pan=0.4 * k - 0.4)
        t.add(at, scaled(tone(0.18, f * 1.41, decay=1.8), 0.25))
    s["gold.wav"] = t
    t = Track(0.18)
    t.add(0.0, scaled(tone(0.18, 500, 1000, "triangle", decay=0.8), 0.8))
    s["pickup.wav"] = t
    t = Track(0.45)
    for k in range(3):
        t.add(k * 0.14, scaled(tone(0.1, 260, 520, decay=1.0), 0.8), pan=0.2 * k - 0.2)
    s["gulp.wav"] = t
    t = Track(0.45)
    for k in range(4):
        t.add(k * 0.1, scaled(noise(0.07, 62 + k, 2500, high=True, decay=1.5), 0.9), pan=0.3 if k % 2 else -0.3)
    s["eat.wav"] = t
    t = Track(0.55)
    t.add(0.0, scaled(tone(0.55, 160, 90, "saw", attack=0.03, decay=0.6, vib_rate=13, vib_depth=0.2), 0.7))
    t.add(0.1, scaled(noise(0.45, 66, 900, 400, decay=0.8), 0.5))
    s["vomit.wav"] = t
    # Traps, searching and the stairs.
    s["pick_lock.wav"] = clicks(4, 0.4, 71, 3200, spread=0.3)
    s["search.wav"] = swish(0.4, 72, 800, 2400, pan0=0.5, pan1=-0.5)
    s["arrow.wav"] = swish(0.22, 73, 2500, 8000)
    s["dart.wav"] = swish(0.15, 74, 3500, 9000)
    s["fall_down_level.wav"] = at_length(fall)
    s["down_stairs_fast.wav"] = at_length(lambda: steps(5, 0.8, 200, 120, 76))
    s["up_stairs_slow.wav"] = at_length(lambda: steps(4, 0.9, 120, 200, 77))
    t = Track(0.4)
    t.add(0.0, scaled(tone(0.05, 1800, 1200, decay=2.0), 0.6))
    t.add(0.08, scaled(tone(0.3, 1300, 2600, decay=1.2), 0.8))
    s["water_dripping.wav"] = t
    # The screens.
    s["button.wav"] = at_length(button)
    s["rolldie.wav"] = clicks(7, 0.45, 81, 2200, spread=0.8)
    t = Track(0.35)
    t.add(0.0, scaled(tone(0.15, 196, wave_kind="square", decay=0.3), 0.6))
    t.add(0.17, scaled(tone(0.18, 147, wave_kind="square", decay=0.6), 0.6))
    s["denied.wav"] = t
    s["event_high.wav"] = chime([659, 988], 0.1, 0.3, 0.45, "triangle")
    s["event_low.wav"] = chime([392, 262], 0.1, 0.3, 0.45, "triangle")
    t = Track(0.3)
    t.add(0.0, scaled(tone(0.3, 330, 262, "saw", attack=0.02, decay=0.6, vib_rate=8, vib_depth=0.04), 0.7))
    s["pouet.wav"] = t
    s["arrival3.wav"] = at_length(lambda: chime([392, 523, 659, 784, 1047], 0.18, 0.6, 1.4, "triangle", gain=0.6))
    s["vexholm.wav"] = chime([262, 392, 523], 0.0, 0.3, 0.3, "triangle")
    return s


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "media", "sound")
    os.makedirs(out, exist_ok=True)
    sounds = build_all()
    total = 0
    for name in sorted(sounds):
        path = os.path.join(out, name)
        sounds[name].write(path)
        total += os.path.getsize(path)
    print("%d files, %d bytes in %s" % (len(sounds), total, os.path.normpath(out)))


if __name__ == "__main__":
    main()
