"""Renders a music score (content/music/*.toml) to a stereo buffer.

A score names its tempo, key and step grid, defines instruments as synthesiser layers, writes patterns as one
token per step, and arranges sections that loop their patterns for a number of bars. Notes outside the key
are refused unless marked with "!", which catches slips of the pen. See docs/sound.md for the notation.
"""
import re

import numpy as np

import soundlib as sl

NOTE = re.compile(r"^([A-G])(#|b)?(-?\d)(!?)$")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
MODES = {"major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10), "dorian": (0, 2, 3, 5, 7, 9, 10),
         "mixolydian": (0, 2, 4, 5, 7, 9, 10), "phrygian": (0, 1, 3, 5, 7, 8, 10),
         "harmonic_minor": (0, 2, 3, 5, 7, 8, 11)}
ACCENT_DB = 4.0
GHOST_DB = -8.0


class ScoreError(Exception):
    """A score that cannot be played as written; the message names the pattern and the token."""


def midi(token: str) -> tuple[int, bool]:
    """(MIDI note number, marked as outside the key) of a note name such as A3, F#2 or Bb4!."""
    m = NOTE.match(token)
    if not m:
        raise ScoreError(f"not a note: {token!r}")
    letter, accidental, octave, mark = m.groups()
    shift = {"#": 1, "b": -1}.get(accidental, 0)
    return 12 * (int(octave) + 1) + SEMITONES[letter] + shift, mark == "!"


def scale_of(key: str) -> set[int]:
    parts = key.split()
    if len(parts) != 2 or parts[1] not in MODES:
        raise ScoreError(f"key {key!r} should be a tonic and one of {', '.join(MODES)}")
    tonic = midi(parts[0] + "4")[0] % 12
    return {(tonic + s) % 12 for s in MODES[parts[1]]}


def expand(tokens: list[str]) -> list[str]:
    out = []
    for token in tokens:
        if token == "|":
            continue
        body, star, count = token.rpartition("*")
        if star and count.isdigit():
            out.extend([body] * int(count))
        else:
            out.append(token)
    return out


def parse_notes(text: str, scale: set[int], where: str) -> list[tuple[int, list[int], int]]:
    """Note events (first step, MIDI notes, length in steps) and the pattern's length in steps.
    A token per step: a note or chord (A3+C4+E4) starts, "-" holds the previous one, "." rests; "|" is a bar line;
    TOKEN*n stands for n copies of the token ("-*15" holds for fifteen more steps)."""
    tokens = expand(text.split())
    events = []
    for step, token in enumerate(tokens):
        if token == "-":
            if not events:
                raise ScoreError(f"{where}: a hold with nothing to hold")
            if events[-1][0] + events[-1][2] == step:
                events[-1][2] += 1
            continue
        if token == ".":
            continue
        notes = []
        for part in token.split("+"):
            number, marked = midi(part)
            if number % 12 not in scale and not marked:
                raise ScoreError(f"{where}: {part} is outside the key (mark it {part}! if meant)")
            notes.append(number)
        events.append([step, notes, 1])
    return [tuple(e) for e in events], len(tokens)


def parse_hits(text: str, where: str) -> tuple[list[tuple[int, float]], int]:
    """Hit events (step, gain in dB) and the length: x a hit, X an accent, o a ghost note, . a rest."""
    steps = [c for c in "".join(expand(text.split())) if c != "|"]
    gains = {"x": 0.0, "X": ACCENT_DB, "o": GHOST_DB}
    events = []
    for i, c in enumerate(steps):
        if c in gains:
            events.append((i, gains[c]))
        elif c != ".":
            raise ScoreError(f"{where}: unknown hit mark {c!r} (x, X, o or .)")
    return events, len(steps)


def frequency(note: int) -> float:
    return 440.0 * 2 ** ((note - 69) / 12)


class Instrument:
    """One voice of the score: its layers, level, pan and reverb send; renders notes and caches them."""

    def __init__(self, name: str, spec: dict, seed: int):
        self.name = name
        self.layers = spec.get("layers", [])
        self.hit = spec.get("kind", "notes") == "hits"
        self.level = spec.get("level", 0.0)
        self.pan = spec.get("pan", 0.0)
        self.send = spec.get("send", 0.2)
        self.release = max((layer.get("release", 0.05) for layer in self.layers), default=0.05)
        self.rng = np.random.default_rng(seed)
        self.cache: dict = {}

    def note(self, note: int, gate: float) -> np.ndarray:
        key = (note, round(gate, 4))
        if key not in self.cache:
            pitch = frequency(note) / 440.0
            length = gate + self.release * 1.2
            out = np.zeros(1)
            for layer in self.layers:
                x = sl.render_layer(layer, self.rng, pitch, gate=gate, length=length)
                out = sl.place(out, x, int(layer.get("start", 0.0) * sl.RATE))
            self.cache[key] = out
        return self.cache[key]

    def strike(self, take: int) -> np.ndarray:
        """One of three takes of a hit, each with its own noise, so repeats do not sound copied."""
        key = ("hit", take % 3)
        if key not in self.cache:
            out = np.zeros(1)
            for layer in self.layers:
                x = sl.render_layer(layer, self.rng)
                out = sl.place(out, x, int(layer.get("start", 0.0) * sl.RATE))
            self.cache[key] = out
        return self.cache[key]


def render(doc: dict, name: str) -> np.ndarray:
    """The score as a stereo buffer (2 x samples)."""
    for field in ("tempo", "key", "instruments", "patterns", "sections"):
        if field not in doc:
            raise ScoreError(f"missing {field!r}")
    seed = sum(name.encode("utf-8"))
    step_s = 60.0 / doc["tempo"] / doc.get("steps", 4)
    bar_steps = doc.get("beats", 4) * doc.get("steps", 4)
    scale = scale_of(doc["key"])
    instruments = {k: Instrument(k, v, seed + i) for i, (k, v) in enumerate(doc["instruments"].items())}
    patterns = {}
    for pname, p in doc["patterns"].items():
        inst = instruments.get(p.get("instrument"))
        if inst is None:
            raise ScoreError(f"pattern {pname}: unknown instrument {p.get('instrument')!r}")
        where = f"pattern {pname}"
        if inst.hit:
            events, length = parse_hits(p["hits"], where)
        else:
            events, length = parse_notes(p["notes"], scale, where)
        if length == 0:
            raise ScoreError(f"{where}: empty")
        patterns[pname] = (inst, events, length, p.get("level", 0.0))

    total_steps = sum(s.get("bars", 1) * bar_steps for s in doc["sections"])
    n = int((total_steps * step_s + 4.0) * sl.RATE)
    dry = np.zeros((2, n))
    send = np.zeros((2, n))
    at_step = 0
    takes = 0
    for section in doc["sections"]:
        steps = section.get("bars", 1) * bar_steps
        section_start = at_step
        for pname in section.get("play", []):
            if pname not in patterns:
                raise ScoreError(f"section {section.get('name', '?')}: unknown pattern {pname!r}")
            inst, events, length, gain_db = patterns[pname]
            gains = np.array([np.cos((inst.pan + 1) * np.pi / 4), np.sin((inst.pan + 1) * np.pi / 4)])
            for loop_start in range(0, steps, length):
                for event in events:
                    step = loop_start + event[0]
                    if step >= steps:
                        continue
                    if inst.hit:
                        x = inst.strike(takes) * sl.db(inst.level + gain_db + event[1])
                        takes += 1
                    else:
                        held = min(event[2], steps - step)
                        x = sum(inst.note(note, held * step_s) for note in event[1])
                        x = x * sl.db(inst.level + gain_db) / max(1.0, len(event[1]) ** 0.5)
                    at = int((section_start + step) * step_s * sl.RATE)
                    x = x[: n - at]
                    dry[:, at:at + len(x)] += gains[:, None] * x
                    send[:, at:at + len(x)] += gains[:, None] * x * inst.send
        if section.get("fade"):
            a = int(section_start * step_s * sl.RATE)
            b = int((section_start + steps) * step_s * sl.RATE)
            curve = np.linspace(1.0, 0.0, b - a) ** 2
            dry[:, a:b] *= curve
            send[:, a:b] *= curve
            dry[:, b:] = 0
            send[:, b:] = 0
        at_step += steps
    r = doc.get("reverb", {"time": 1.5, "tone": 5000.0})
    wet = sl.reverb(send, r.get("time", 1.5), 1.0, r.get("tone", 5000.0), np.random.default_rng(seed), stereo=True)
    mix = np.zeros((2, wet.shape[1]))
    mix[:, :n] += dry
    mix += wet * r.get("level", 1.0)
    return sl.trim_tail(mix, -60.0)
