#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesise the fight sound effects into assets/audio/.

  dao.wav  the swish of a strike: noise through a band-pass whose centre
           sweeps up as the blow comes in and falls away after it passes
  ao1.wav  a thug's pained grunt "ugh-ao": a low male voice, pitch falling,
           turning rough at the end
  ao.wav   the hero's cry "ao!": a younger, higher voice

The voices are formant synthesis: a glottal pulse train (the Rosenberg pulse
shape) with a little jitter and breath noise, sent through a cascade of
two-pole resonators tuned to the vowel's formants, the formants gliding from
one vowel to the next.

16-bit mono PCM at 22050 Hz, each faded in and out so it never clicks and
normalised to a peak of -3 dBFS.  Fixed random seeds: every run writes the
same bytes.  Standard library only.
"""

import math
import random
import struct
import wave
from pathlib import Path

OUT_DIR = Path(__file__).resolve().parent.parent.parent / "assets" / "audio"

RATE = 22050
PEAK = 10 ** (-3 / 20)
PRE_EMPHASIS = 0.9
AIR_LEVEL = 0.3


# ------------------------------------------------------------------ helpers

def glide(points, t):
    """Piecewise-linear value at time t through [(time, value or tuple)]."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0)
            if isinstance(v0, tuple):
                return tuple(a + (b - a) * k for a, b in zip(v0, v1))
            return v0 + (v1 - v0) * k
    return points[-1][1]


class Resonator:
    """Two-pole resonator with unity gain at 0 Hz, retuned every sample; a
    cascade of these gives the formants their natural relative levels."""

    def __init__(self):
        self.y1 = self.y2 = 0.0

    def __call__(self, x, freq, bandwidth):
        c = -math.exp(-2 * math.pi * bandwidth / RATE)
        b = 2 * math.exp(-math.pi * bandwidth / RATE) * math.cos(2 * math.pi * freq / RATE)
        y = (1 - b - c) * x + b * self.y1 + c * self.y2
        self.y2, self.y1 = self.y1, y
        return y


class BandPass:
    """State-variable filter (trapezoidal form), stable for any sweep speed."""

    def __init__(self):
        self.s1 = self.s2 = 0.0

    def __call__(self, x, freq, q):
        g = math.tan(math.pi * min(freq, 0.45 * RATE) / RATE)
        k = 1 / q
        a1 = 1 / (1 + g * (g + k))
        v3 = x - self.s2
        v1 = a1 * self.s1 + g * a1 * v3
        v2 = self.s2 + g * v1
        self.s1, self.s2 = 2 * v1 - self.s1, 2 * v2 - self.s2
        return k * v1   # band-pass output with unity gain at the centre


class OnePole:
    def __init__(self, cutoff):
        self.a = math.exp(-2 * math.pi * cutoff / RATE)
        self.y = 0.0

    def low(self, x):
        self.y = (1 - self.a) * x + self.a * self.y
        return self.y

    def high(self, x):
        return x - self.low(x)


def finish(samples, fade_in=0.006, fade_out=0.04):
    """Remove any DC, fade both ends with a half cosine, normalise the peak."""
    dc = OnePole(30)
    samples = [dc.high(s) for s in samples]
    n = len(samples)
    for i in range(n):
        for length, k in ((fade_in * RATE, i), (fade_out * RATE, n - 1 - i)):
            if k < length:
                samples[i] *= 0.5 - 0.5 * math.cos(math.pi * k / length)
    top = max(abs(s) for s in samples)
    return [s * PEAK / top for s in samples]


def write_wav(name, samples):
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    frames = struct.pack(f"<{len(samples)}h",
                         *(max(-32768, min(32767, round(s * 32767))) for s in samples))
    with wave.open(str(OUT_DIR / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print(f"wrote {name}: {len(samples) / RATE:.2f} s")


# -------------------------------------------------------------------- swish

def swish(seconds=0.3, seed=1):
    rng = random.Random(seed)
    filters = (BandPass(), BandPass())
    body = OnePole(900)
    passing = 0.42          # fraction of the sound where the blade is closest
    out = []
    n = int(seconds * RATE)
    for i in range(n):
        t = i / n
        if t < passing:
            u = t / passing
            centre = 600 * (4200 / 600) ** u          # exponential: heard as an even rise
            level = u * u * (3 - 2 * u)
        else:
            u = (t - passing) / (1 - passing)
            centre = 4200 * (1600 / 4200) ** u
            level = (1 - u) ** 2.5
        # Separate noises for the whistle and the body, so they cannot cancel.
        airy = filters[1](filters[0](rng.uniform(-1, 1), centre, 1.6), centre, 1.6)
        out.append(level * (airy + 0.4 * body.low(rng.uniform(-1, 1))))
    return finish(out, fade_in=0.004, fade_out=0.03)


# ------------------------------------------------------------------- voices

def glottal_flow(phase, opening=0.38, closing=0.12):
    """Rosenberg pulse: slow opening, quicker closing, then closed.  A short
    closing phase is a pressed, strained voice with more bright harmonics."""
    if phase < opening:
        return 0.5 * (1 - math.cos(math.pi * phase / opening))
    if phase < opening + closing:
        return math.cos(0.5 * math.pi * (phase - opening) / closing)
    return 0.0


def voice(seconds, pitch, vowels, loudness, seed, formant_scale=1.0,
          breath=0.04, rough_after=None):
    """pitch: [(s, Hz)]; vowels: [(s, (F1, F2, F3, F4))]; loudness: [(s, 0..1)].
    From `rough_after` seconds on, every other glottal pulse is weaker and
    the timing wobbles more: the strained, creaky end of a grunt."""
    rng = random.Random(seed)
    tract = [Resonator() for _ in range(5)]
    bandwidths = (90, 110, 170, 250, 350)
    air = BandPass()
    phase, previous_flow, jitter, pulse_gain, pulse = 0.0, 0.0, 1.0, 1.0, 0
    previous_source = 0.0
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        rough = rough_after is not None and t > rough_after
        phase += glide(pitch, t) * jitter / RATE
        if phase >= 1:
            phase -= 1
            pulse += 1
            jitter = 1 + rng.gauss(0, 0.03 if rough else 0.008)
            pulse_gain = rng.gauss(1, 0.04) * (0.55 if rough and pulse % 2 else 1.0)
        flow = glottal_flow(phase)
        # The flow's slope is what the lips radiate; breath noise rides on the open glottis.
        turbulence = (0.3 + flow) * rng.uniform(-1, 1)
        source = (flow - previous_flow) * 40 * pulse_gain + breath * turbulence
        previous_flow = flow
        # Pre-emphasis lifts the upper formants, which a cascade alone leaves
        # sounding muffled, as if heard through a wall.
        source, previous_source = source - PRE_EMPHASIS * previous_source, source
        # A fifth formant stands in for the tract's higher resonances, so
        # the spectrum above the fourth does not simply stop.
        formants = glide(vowels, t) + (4300,)
        for resonator, freq, bandwidth in zip(tract, formants, bandwidths):
            source = resonator(source, freq * formant_scale, bandwidth)
        # Breath that escapes the tract's filtering: the hiss of a forced cry.
        hiss = AIR_LEVEL * breath * air(turbulence, 4000 * formant_scale, 0.7)
        out.append(glide(loudness, t) * (source + hiss))
    return finish(out)


# Formant frequencies (Hz) of an adult male voice.
UH = (600, 1170, 2400, 3300)    # the "u" of "ugh"
AH = (780, 1250, 2450, 3350)    # open "a"
OH = (520, 880, 2400, 3300)     # rounded "o", where "ao" glides to
OO = (430, 780, 2350, 3300)


def thug_grunt():
    return voice(
        0.4,
        pitch=[(0, 118), (0.04, 138), (0.12, 122), (0.4, 76)],
        vowels=[(0, UH), (0.07, UH), (0.16, AH), (0.30, OH), (0.4, OO)],
        loudness=[(0, 0), (0.02, 1), (0.12, 0.85), (0.28, 0.5), (0.4, 0.15)],
        formant_scale=0.95,     # a big man: a longer vocal tract
        breath=0.05,
        rough_after=0.24,
        seed=2,
    )


def hero_cry():
    return voice(
        0.4,
        pitch=[(0, 235), (0.05, 300), (0.15, 272), (0.4, 185)],
        vowels=[(0, AH), (0.13, AH), (0.28, OH), (0.4, OO)],
        loudness=[(0, 0), (0.015, 1), (0.14, 0.9), (0.3, 0.45), (0.4, 0.1)],
        formant_scale=1.12,     # a younger man: a shorter vocal tract
        breath=0.06,
        seed=3,
    )


if __name__ == "__main__":
    write_wav("dao.wav", swish())
    write_wav("ao1.wav", thug_grunt())
    write_wav("ao.wav", hero_cry())
