#!/usr/bin/env python3
"""Renders the game's sound bank from synthesis parameters.

Reads sounds.json (effects) and music.json (music loops) beside this file and writes
16-bit mono clips plus the manifest assets/audio/sounds.json that maps every sound
name to its clips. Only the standard library is used; music is encoded to OGG with
oggenc when it is installed (vorbis-tools), otherwise it is written as WAV.

    python3 tools/sfxgen/sfxgen.py            # regenerate everything under assets/audio/
"""
import argparse
import io
import json
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "audio")
TWO_PI = 2.0 * math.pi
NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def NoteFrequency(name):
    """'A4' is 440 Hz; sharps with '#', flats with 'b' ('C#5', 'Bb3')."""
    step = NOTE_STEPS[name[0]]
    rest = name[1:]
    if rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((step + 12 * (octave - 4)) / 12.0)


def Frequency(value):
    return NoteFrequency(value) if isinstance(value, str) else float(value)


class Oscillator:
    """One waveform with a phase that follows a changing frequency."""

    def __init__(self, wave_name, duty, rng):
        self.wave = wave_name
        self.duty = duty
        self.rng = rng
        self.phase = 0.0
        self.held = 0.0

    def Next(self, freq, rate):
        previous = self.phase
        self.phase = (self.phase + freq / rate) % 1.0
        p = self.phase
        if self.wave == "sine":
            return math.sin(TWO_PI * p)
        if self.wave == "square":
            return 1.0 if p < self.duty else -1.0
        if self.wave == "triangle":
            return 4.0 * abs(p - 0.5) - 1.0
        if self.wave == "saw":
            return 2.0 * p - 1.0
        if self.wave == "noise":
            return self.rng.uniform(-1.0, 1.0)
        if self.wave == "crackle":  # sample-and-hold noise: a crunchy, pitched rasp
            if p < previous:
                self.held = self.rng.uniform(-1.0, 1.0)
            return self.held
        raise ValueError("unknown wave " + self.wave)


def Envelope(t, length, layer):
    attack = layer.get("a", 0.002)
    release = min(layer.get("r", 0.01), length)
    level = 1.0
    if t < attack:
        level = t / attack
    decay = layer.get("decay")
    if decay:
        level *= math.exp(-max(0.0, t - attack) / decay)
    if t > length - release:
        level *= max(0.0, (length - t) / release)
    return level


def RenderLayer(layer, rate, rng, buffer):
    """Adds one layer (a tone, a sweep or a note sequence) into buffer."""
    if "seq" in layer:
        t = layer.get("t", 0.0)
        step = layer.get("step", 0.1)
        for note in layer["seq"]:
            pitch, beats = (note, 1) if not isinstance(note, list) else note
            if pitch != ".":
                tone = dict(layer)
                del tone["seq"]
                tone.update({"t": t, "f": pitch, "d": layer.get("d", step * beats)})
                RenderLayer(tone, rate, rng, buffer)
            t += step * beats
        return
    start = int(layer.get("t", 0.0) * rate)
    length = layer["d"]
    count = int(length * rate)
    f0 = Frequency(layer.get("f", 440.0))
    f1 = Frequency(layer.get("f1", f0))
    vib_rate, vib_depth = layer.get("vib", [0.0, 0.0])
    am_rate, am_depth = layer.get("am", [0.0, 0.0])
    harmonics = layer.get("harm", [1.0])
    oscillators = [Oscillator(layer.get("wave", "sine"), layer.get("duty", 0.5), rng) for _ in harmonics]
    lowpass = layer.get("lp")
    highpass = layer.get("hp")
    lp_state = hp_state = hp_input = 0.0
    lp_alpha = 1.0 - math.exp(-TWO_PI * lowpass / rate) if lowpass else 1.0
    hp_alpha = math.exp(-TWO_PI * highpass / rate) if highpass else 0.0
    volume = layer.get("v", 0.5)
    for i in range(count):
        t = i / rate
        progress = i / max(1, count - 1)
        freq = f0 * (f1 / f0) ** progress if f0 > 0 and f1 > 0 else f0
        if vib_depth:
            freq *= 1.0 + vib_depth * math.sin(TWO_PI * vib_rate * t)
        sample = 0.0
        for n, (osc, weight) in enumerate(zip(oscillators, harmonics)):
            sample += weight * osc.Next(freq * (n + 1), rate)
        if lowpass:
            lp_state += lp_alpha * (sample - lp_state)
            sample = lp_state
        if highpass:
            hp_state = hp_alpha * (hp_state + sample - hp_input)
            hp_input = sample
            sample = hp_state
        if am_depth:
            sample *= 1.0 - am_depth * (0.5 + 0.5 * math.sin(TWO_PI * am_rate * t))
        index = start + i
        if index >= len(buffer):
            if not layer.get("wrap"):
                break
            index %= len(buffer)
        buffer[index] += sample * volume * Envelope(t, length, layer)


def ClipLength(layers):
    end = 0.0
    for layer in layers:
        if "seq" in layer:
            step = layer.get("step", 0.1)
            beats = sum(1 if not isinstance(n, list) else n[1] for n in layer["seq"])
            end = max(end, layer.get("t", 0.0) + step * beats + layer.get("d", step))
        else:
            end = max(end, layer.get("t", 0.0) + layer["d"])
    return end


def RenderClip(layers, rate, seed, peak, length=None):
    rng = random.Random(seed)
    buffer = [0.0] * int((length or ClipLength(layers)) * rate + 1)
    for layer in layers:
        RenderLayer(layer, rate, rng, buffer)
    loudest = max(1e-9, max(abs(s) for s in buffer))
    return [s * peak / loudest for s in buffer]


def WavBytes(samples, rate):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    content = io.BytesIO()
    with wave.open(content, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)
    return content.getvalue()


def Seed(name, index):
    return zlib.crc32("{0}#{1}".format(name, index).encode())


def ExpandPattern(track, bars, step):
    """A music track: a list of bar patterns ('A3 . E3 - ...', one token per step) played in order."""
    layers = []
    pattern_list = track["bars"]
    for bar in range(bars):
        tokens = pattern_list[bar % len(pattern_list)].split()
        t = bar * len(tokens) * step
        i = 0
        while i < len(tokens):
            token = tokens[i]
            span = 1
            while i + span < len(tokens) and tokens[i + span] == "-":
                span += 1
            if token not in (".", "-"):
                tone = {k: v for k, v in track.items() if k not in ("bars", "gate")}
                pitch = track.get("f", 440.0) if token == "x" else token
                tone.update({"t": t + i * step, "f": pitch, "d": step * span * track.get("gate", 0.9), "wrap": True})
                layers.append(tone)
            i += span
    return layers


def RenderMusic(song, rate):
    step = 60.0 / song["bpm"] / song.get("stepsPerBeat", 2)
    steps_per_bar = len(song["tracks"][0]["bars"][0].split())
    length = song["bars"] * steps_per_bar * step
    layers = []
    for track in song["tracks"]:
        layers += ExpandPattern(track, song["bars"], step)
    return RenderClip(layers, rate, Seed(song["name"], 0), song.get("peak", 0.8), length)


def EncodeMusic(samples, rate, stem):
    wav = WavBytes(samples, rate)
    if shutil.which("oggenc") is None:
        return stem + ".wav", wav
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "in.wav")
        target = os.path.join(work, "out.ogg")
        with open(source, "wb") as out:
            out.write(wav)
        subprocess.run(["oggenc", "-Q", "-q", "1", "--serial", "1", "-o", target, source], check=True)
        with open(target, "rb") as data:
            return stem + ".ogg", data.read()


def Build():
    """Returns {relative path: bytes} and the manifest."""
    with open(os.path.join(HERE, "sounds.json")) as f:
        sounds = json.load(f)
    with open(os.path.join(HERE, "music.json")) as f:
        music = json.load(f)
    rate = sounds["sampleRate"]
    files = {}
    manifest = {"sampleRate": rate, "sounds": {}, "music": {}}
    for name, clips in sounds["sounds"].items():
        paths = []
        for index, clip in enumerate(clips):
            layers = clip["layers"] if isinstance(clip, dict) else clip
            peak = clip.get("peak", sounds.get("peak", 0.7)) if isinstance(clip, dict) else sounds.get("peak", 0.7)
            path = "sfx/{0}_{1}.wav".format(name, index)
            files[path] = WavBytes(RenderClip(layers, rate, Seed(name, index), peak), rate)
            paths.append(path)
        manifest["sounds"][name] = paths
    for song in music["music"]:
        path, data = EncodeMusic(RenderMusic(song, rate), rate, "music/" + song["name"])
        files[path] = data
        manifest["music"][song["name"]] = path
    return files, manifest


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=OUT_DIR)
    args = parser.parse_args()
    files, manifest = Build()
    for sub in ("sfx", "music"):
        folder = os.path.join(args.out, sub)
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        os.makedirs(folder)
    for path, data in files.items():
        with open(os.path.join(args.out, path), "wb") as out:
            out.write(data)
    with open(os.path.join(args.out, "sounds.json"), "w") as out:
        json.dump(manifest, out, indent=2)
        out.write("\n")
    total = sum(len(d) for d in files.values())
    print("wrote {0} files, {1} KB, to {2}".format(len(files), total // 1024, args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
