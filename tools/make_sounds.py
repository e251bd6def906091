#!/usr/bin/env python3
"""Synthesises the game's sounds into art/sounds/.

  bgSound  a soft 12 s arpeggio over C - Am - F - G that loops without a seam
  button   a short soft click for arrows and menu buttons
  object   a two-note bell chime for an object taken into the inventory
  refuse   a soft low double knock for an object that a target does not take

The sounds are made with the standard library only, as 22050 Hz mono 16-bit.
When sox is on the PATH each one is written as OGG Vorbis, otherwise as WAV.
Run it from anywhere: python3 tools/make_sounds.py [NAME ...]   (only the named sounds, if any)
"""

import array
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 22050
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art", "sounds")


def note_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def add_tone(buf, start_s, hz, length_s, gain, decay_s, partials=((1, 1.0),), attack_s=0.01, wrap=False):
    """Adds a decaying tone made of (multiple, weight) partials; with `wrap` its tail continues at the buffer start."""
    first = int(start_s * RATE)
    count = int(length_s * RATE)
    size = len(buf)
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / attack_s) * math.exp(-t / decay_s)
        value = sum(w * math.sin(2 * math.pi * hz * m * t) for m, w in partials)
        index = first + i
        if index >= size:
            if not wrap:
                break
            index %= size
        buf[index] += gain * envelope * value


def background_loop():
    """Eighth-note arpeggios over a soft pad, 3 s per chord, 12 s in all."""
    seconds_per_chord = 3.0
    step = seconds_per_chord / 8
    chords = [
        (48, [60, 64, 67, 72]),  # C
        (45, [57, 60, 64, 69]),  # Am
        (41, [57, 60, 65, 69]),  # F
        (43, [55, 59, 62, 67]),  # G
    ]
    pattern = [0, 1, 2, 3, 2, 1, 2, 1]
    buf = [0.0] * int(seconds_per_chord * len(chords) * RATE)
    soft = ((1, 1.0), (2, 0.25), (3, 0.08))
    for c, (bass, notes) in enumerate(chords):
        start = c * seconds_per_chord
        add_tone(buf, start, note_hz(bass), seconds_per_chord + 1.0, 0.16, 1.6, soft, 0.08, wrap=True)
        add_tone(buf, start, note_hz(bass + 12), seconds_per_chord, 0.06, 2.0, soft, 0.4, wrap=True)
        for k, n in enumerate(pattern):
            add_tone(buf, start + k * step, note_hz(notes[n]), 1.2, 0.11, 0.35, soft, 0.008, wrap=True)
    return buf


def button_click():
    buf = [0.0] * int(0.08 * RATE)
    add_tone(buf, 0, 1320, 0.08, 0.45, 0.018, ((1, 1.0), (2, 0.3)), 0.002)
    add_tone(buf, 0, 660, 0.08, 0.25, 0.025, ((1, 1.0),), 0.002)
    return buf


def object_chime():
    buf = [0.0] * int(0.9 * RATE)
    bell = ((1, 1.0), (2.76, 0.25), (5.4, 0.08))
    add_tone(buf, 0.0, note_hz(84), 0.9, 0.3, 0.22, bell, 0.004)
    add_tone(buf, 0.09, note_hz(91), 0.81, 0.3, 0.3, bell, 0.004)
    return buf


def refuse_knock():
    """Two muffled low knocks, the second lower: soft enough to repeat on every wrong try."""
    buf = [0.0] * int(0.26 * RATE)
    wood = ((1, 1.0), (2.1, 0.18))
    add_tone(buf, 0.0, note_hz(55), 0.14, 0.5, 0.035, wood, 0.004)
    add_tone(buf, 0.11, note_hz(50), 0.15, 0.45, 0.04, wood, 0.004)
    return buf


def to_pcm16(buf, peak=0.7):
    """Normalises to `peak` of full scale and converts to 16-bit samples."""
    top = max(abs(v) for v in buf) or 1.0
    scale = peak * 32767 / top
    return array.array("h", (int(round(v * scale)) for v in buf))


def write_wav(path, samples):
    """WAV data is little-endian whatever the machine."""
    if sys.byteorder == "big":
        samples = array.array("h", samples)
        samples.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def write_sound(name, buf, sox):
    samples = to_pcm16(buf)
    for ext in ("ogg", "wav"):
        stale = os.path.join(OUT_DIR, f"{name}.{ext}")
        if os.path.exists(stale):
            os.remove(stale)
    if not sox:
        path = os.path.join(OUT_DIR, f"{name}.wav")
        write_wav(path, samples)
        return path
    path = os.path.join(OUT_DIR, f"{name}.ogg")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, f"{name}.wav")
        write_wav(wav, samples)
        subprocess.run([sox, wav, "-C", "4", path], check=True)
    return path


SOUNDS = {"bgSound": background_loop, "button": button_click, "object": object_chime, "refuse": refuse_knock}


def main(names):
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        sys.exit(f"make_sounds.py: no sound named {', '.join(unknown)} (there are {', '.join(SOUNDS)})")
    os.makedirs(OUT_DIR, exist_ok=True)
    sox = shutil.which("sox")
    for name in names or SOUNDS:
        buf = SOUNDS[name]()
        path = write_sound(name, buf, sox)
        print(f"{os.path.relpath(path)}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
