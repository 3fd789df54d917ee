#!/usr/bin/env python3
"""The background music: a cheerful tune of 16 bars in C major at 140 beats a minute,
written note by note to a mono WAV (the file named on the command line).

Melody on a soft keyboard voice, plucked chords on the off-beats, a round bass and a quiet
shaker. The piece loops: whatever rings on past its last bar (note tails, the last
chord's decay) is folded onto its start, so the end runs into the beginning seamlessly.
"""

import math
import random
import struct
import sys
import wave

RATE = 44100
BEAT = RATE * 60 // 140  # 18900 samples, a whole number so every bar starts on a sample
EIGHTH = BEAT // 2
BAR = 4 * BEAT
BARS = 16
LENGTH = BARS * BAR
TAIL = 2 * RATE  # room for the last notes to ring out before they are folded back

# (MIDI note or None for a rest, length in eighths); eight eighths a bar.
MELODY = [
    [(76, 1), (79, 1), (84, 2), (79, 1), (81, 1), (79, 1), (76, 1)],
    [(72, 1), (76, 1), (81, 2), (79, 2), (76, 2)],
    [(77, 1), (81, 1), (84, 2), (81, 1), (77, 1), (74, 2)],
    [(79, 2), (83, 1), (81, 1), (79, 4)],
    [(76, 1), (79, 1), (84, 2), (86, 1), (84, 1), (79, 2)],
    [(81, 1), (84, 1), (88, 2), (86, 1), (84, 1), (81, 2)],
    [(77, 1), (81, 1), (84, 1), (81, 1), (79, 2), (77, 2)],
    [(74, 1), (76, 1), (79, 2), (72, 3), (None, 1)],
    [(81, 2), (81, 1), (79, 1), (77, 2), (81, 2)],
    [(79, 2), (79, 1), (77, 1), (74, 2), (79, 2)],
    [(76, 1), (79, 1), (83, 2), (79, 1), (76, 1), (71, 2)],
    [(81, 1), (79, 1), (76, 1), (72, 1), (76, 4)],
    [(77, 1), (81, 1), (84, 2), (86, 2), (84, 2)],
    [(83, 1), (84, 1), (86, 2), (83, 2), (79, 2)],
    [(84, 1), (79, 1), (76, 1), (79, 1), (84, 2), (88, 2)],
    [(86, 2), (83, 1), (79, 1), (77, 1), (74, 1), (71, 2)],
]

CHORDS = {
    "C": (48, [60, 64, 67]), "Am": (45, [57, 60, 64]), "F": (41, [57, 60, 65]),
    "G": (43, [55, 59, 62]), "Em": (40, [55, 59, 64]), "G7": (43, [55, 59, 62, 65]),
}
# One chord a half bar.
HARMONY = [
    ("C", "C"), ("Am", "Am"), ("F", "F"), ("G", "G"),
    ("C", "C"), ("Am", "Am"), ("F", "F"), ("G", "C"),
    ("F", "F"), ("G", "G"), ("Em", "Em"), ("Am", "Am"),
    ("F", "F"), ("G", "G"), ("C", "C"), ("G7", "G7"),
]


def frequency(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def add(buffer, start, samples, gain):
    for i, value in enumerate(samples):
        buffer[start + i] += gain * value


def keyboard(note, length):
    """A soft bell-like keyboard: three harmonics, quick attack, gentle decay, late vibrato."""
    f = frequency(note)
    ring = length + RATE // 4
    out = []
    phase = 0.0
    for i in range(ring):
        t = i / RATE
        vibrato = 1 + 0.004 * math.sin(2 * math.pi * 5.5 * t) * min(1.0, max(0.0, t - 0.15) * 4)
        phase += 2 * math.pi * f * vibrato / RATE
        tone = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.12 * math.sin(3 * phase)
        envelope = min(1.0, t / 0.008) * math.exp(-t / 0.45)
        if i > length:  # released: a short fade
            envelope *= math.exp(-(i - length) / (0.05 * RATE))
        out.append(tone * envelope)
    return out


def bass(note, length):
    f = frequency(note)
    out = []
    for i in range(length):
        t = i / RATE
        tone = math.sin(2 * math.pi * f * t) + 0.25 * math.sin(4 * math.pi * f * t)
        envelope = min(1.0, t / 0.005) * math.exp(-t / 0.3) * min(1.0, (length - i) / 400)
        out.append(tone * envelope)
    return out


def pluck(note, length, rng):
    """A plucked string: a burst of noise fed round a delay line that damps it."""
    period = max(2, round(RATE / frequency(note)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(length):
        value = line[i % period]
        nxt = line[(i + 1) % period]
        line[i % period] = 0.996 * 0.5 * (value + nxt)
        out.append(value * min(1.0, (length - i) / 400))
    return out


def shaker(length, rng):
    out, previous = [], 0.0
    for i in range(length):
        noise = rng.uniform(-1, 1)
        out.append((noise - previous) * math.exp(-i / (0.018 * RATE)))
        previous = noise
    return out


def compose():
    rng = random.Random(20261224)
    buffer = [0.0] * (LENGTH + TAIL)
    for bar, notes in enumerate(MELODY):
        position = bar * BAR
        for note, eighths in notes:
            if note is not None:
                add(buffer, position, keyboard(note, eighths * EIGHTH - 600), 0.32)
            position += eighths * EIGHTH
        assert position == (bar + 1) * BAR, f"bar {bar + 1} is not eight eighths"
    for bar, halves in enumerate(HARMONY):
        for half, name in enumerate(halves):
            root, chord = CHORDS[name]
            start = bar * BAR + half * 2 * BEAT
            add(buffer, start, bass(root, BEAT), 0.5)
            add(buffer, start + BEAT + EIGHTH, bass(root + 12, EIGHTH), 0.22)
            for k, note in enumerate(chord):  # a quick strum on the off-beat
                add(buffer, start + BEAT + 90 * k, pluck(note, BEAT, rng), 0.16)
    for eighth in range(BARS * 8):
        accent = 0.07 if eighth % 2 else 0.035
        add(buffer, eighth * EIGHTH, shaker(EIGHTH // 2, rng), accent)
    for i in range(TAIL):  # fold the ring-out past the end onto the start
        buffer[i] += buffer[LENGTH + i]
    return buffer[:LENGTH]


def write(path, samples):
    peak = max(abs(s) for s in samples)
    scale = 0.5 / peak
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(s * scale * 32767)) for s in samples))


if __name__ == "__main__":
    write(sys.argv[1], compose())
