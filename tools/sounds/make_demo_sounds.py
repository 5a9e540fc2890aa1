#!/usr/bin/env python3
"""Writes the demo sounds under assets/audio/demo/ as 16-bit mono WAV files.

The files are committed; this script is their source. Run it from anywhere:
    python3 tools/sounds/make_demo_sounds.py
Every run writes the same bytes (no randomness), so a diff shows real changes.
"""
import math
import os
import struct
import wave

RATE = 44100
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "audio", "demo")


def pop(t):
    """A soft bubble pop: a quick downward pitch sweep with a fast decay."""
    # The pitch falls from 1200 Hz to 300 Hz: 300 + 900 * exp(-18 t), integrated.
    phase = 2 * math.pi * (300.0 * t + 900.0 / 18.0 * (1.0 - math.exp(-t * 18.0)))
    return math.sin(phase) * math.exp(-t * 30.0)


def chime(t):
    """A bright two-note chime (E6 then B6), each a bell-like sine with overtones."""
    def bell(t0, f):
        if t < t0:
            return 0.0
        u = t - t0
        env = min(u / 0.004, 1.0) * math.exp(-u * 6.0)
        return env * (math.sin(2 * math.pi * f * u) + 0.35 * math.sin(2 * math.pi * f * 2.76 * u) * math.exp(-u * 10.0))
    return 0.55 * (bell(0.0, 1318.5) + bell(0.09, 1975.5))


def write(name, fn, seconds, gain):
    frames = int(RATE * seconds)
    fade = int(RATE * 0.01)
    data = bytearray()
    for i in range(frames):
        v = fn(i / RATE) * gain
        if i > frames - fade:  # end on silence, without a click
            v *= (frames - i) / fade
        data += struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))


if __name__ == "__main__":
    write("pop.wav", pop, 0.18, 0.8)
    write("chime.wav", chime, 0.8, 0.6)
