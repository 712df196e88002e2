"""The synthesiser behind the game's sounds and music: oscillators, noise, envelopes, filters, formants,
reverb, levelling and MP3 encoding, all with numpy.

A sound is a list of layers. Each layer is one source (a waveform or a coloured noise) shaped by an envelope,
swept in pitch and filter cutoff, optionally repeated, and mixed in at its level. Every random choice draws
from a generator seeded by the caller, so the same recipe always gives the same samples.

Filters work on short overlapping frames in the frequency domain, which lets the cutoff move per frame without
a per-sample loop; the responses are the magnitudes of the usual two-pole shapes.
"""
import subprocess
import wave

import numpy as np

RATE = 44100
FRAME = 512
HOP = FRAME // 2
_WINDOW = np.sqrt(0.5 - 0.5 * np.cos(2 * np.pi * np.arange(FRAME) / FRAME))  # sqrt-Hann: analysis x synthesis = 1
_BINS = np.fft.rfftfreq(FRAME, 1 / RATE)

WAVES = ("sine", "triangle", "square", "saw", "noise", "pink", "brown")
FILTERS = ("lowpass", "highpass", "bandpass", "notch")


class RecipeError(Exception):
    """A recipe names something the synthesiser does not know; the message says what."""


def db(value: float) -> float:
    return 10.0 ** (value / 20.0)


# --- sources ---------------------------------------------------------------------------------------------

def sweep(start: float, end: float | None, n: int, time: float | None, curve: str = "exp") -> np.ndarray:
    """A value per sample moving from start to end over `time` seconds (the whole length by default), then held."""
    if end is None or end == start or n == 0:
        return np.full(n, float(start))
    steps = n if not time else max(1, min(n, int(time * RATE)))
    t = np.minimum(np.arange(n) / steps, 1.0)
    if curve == "exp" and start > 0 and end > 0:
        return start * (end / start) ** t
    return start + (end - start) * t


def _blep(t: np.ndarray, dt: np.ndarray) -> np.ndarray:
    """Polynomial band-limited step correction for a phase t in [0, 1) with increment dt."""
    out = np.zeros_like(t)
    lo = t < dt
    x = t[lo] / dt[lo]
    out[lo] = x + x - x * x - 1.0
    hi = t > 1.0 - dt
    x = (t[hi] - 1.0) / dt[hi]
    out[hi] = x * x + x + x + 1.0
    return out


def oscillator(wave: str, freq: np.ndarray, rng: np.random.Generator, fm: dict | None = None) -> np.ndarray:
    """One source: freq is Hz per sample (ignored by the noises)."""
    n = len(freq)
    if wave in ("noise", "pink", "brown"):
        return coloured_noise(wave, n, rng)
    dt = np.clip(freq / RATE, 1e-7, 0.5)
    phase = np.cumsum(dt) - dt[0] + rng.random()
    if fm:
        mod_phase = np.cumsum(dt * fm.get("ratio", 1.0))
        index = sweep(fm.get("index", 1.0), fm.get("index_end"), n, fm.get("time"))
        phase = phase + index * np.sin(2 * np.pi * mod_phase) / (2 * np.pi)
    t = np.mod(phase, 1.0)
    if wave == "sine":
        return np.sin(2 * np.pi * t)
    if wave == "triangle":
        return 1.0 - 4.0 * np.abs(t - 0.5)
    if wave == "saw":
        return 2.0 * t - 1.0 - _blep(t, dt)
    if wave == "square":
        t2 = np.mod(t + 0.5, 1.0)
        return np.where(t < 0.5, 1.0, -1.0) + _blep(t, dt) - _blep(t2, dt)
    raise RecipeError(f"unknown wave {wave!r} (known: {', '.join(WAVES)})")


def coloured_noise(colour: str, n: int, rng: np.random.Generator) -> np.ndarray:
    white = rng.standard_normal(max(n, 2))
    if colour == "noise":
        return white[:n] / 3.0
    spectrum = np.fft.rfft(white)
    f = np.maximum(np.fft.rfftfreq(len(white), 1 / RATE), 20.0)
    spectrum *= (1 / np.sqrt(f)) if colour == "pink" else (1 / f)
    out = np.fft.irfft(spectrum, len(white))[:n]
    return out / (np.max(np.abs(out)) + 1e-12) * 0.8


# --- envelopes -------------------------------------------------------------------------------------------

def envelope(n: int, attack: float = 0.002, hold: float = 0.0, decay: float = 0.2, sustain: float = 0.0,
             release: float = 0.05, gate: float | None = None) -> np.ndarray:
    """Linear attack, hold at full, exponential decay towards `sustain` (down by 60 dB over `decay` seconds when
    the sustain is 0), and after `gate` seconds (a note's length) an exponential release."""
    t = np.arange(n) / RATE
    a = max(attack, 1e-4)
    env = np.minimum(t / a, 1.0)
    after = np.maximum(t - a - hold, 0.0)
    falling = np.exp(-6.9 * after / max(decay, 1e-4))
    env = env * (sustain + (1.0 - sustain) * falling)
    if gate is not None:
        past = np.maximum(t - gate, 0.0)
        gate_level = np.interp(gate, t, env) if n else 0.0
        env = np.where(t < gate, env, gate_level * np.exp(-6.9 * past / max(release, 1e-4)))
    return env


def envelope_length(layer: dict) -> float:
    return layer.get("attack", 0.002) + layer.get("hold", 0.0) + layer.get("decay", 0.2)


# --- filters ---------------------------------------------------------------------------------------------

def response(kind: str, cutoff: float, q: float, f: np.ndarray = _BINS) -> np.ndarray:
    """Magnitude of a two-pole filter at the frequencies f."""
    r = f / max(cutoff, 1.0)
    denom = np.sqrt((1 - r * r) ** 2 + (r / q) ** 2) + 1e-12
    if kind == "lowpass":
        return 1 / denom
    if kind == "highpass":
        return r * r / denom
    if kind == "bandpass":
        return (r / q) / denom
    if kind == "notch":
        return np.abs(1 - r * r) / denom
    raise RecipeError(f"unknown filter {kind!r} (known: {', '.join(FILTERS)})")


def framewise(x: np.ndarray, gains) -> np.ndarray:
    """Multiplies each frame's spectrum by gains(frame_centre_sample) and overlap-adds the frames."""
    n = len(x)
    if n == 0:
        return x
    padded = np.concatenate([np.zeros(HOP), x, np.zeros(FRAME)])
    count = (len(padded) - FRAME) // HOP + 1
    idx = np.arange(FRAME)[None, :] + HOP * np.arange(count)[:, None]
    spectra = np.fft.rfft(padded[idx] * _WINDOW, axis=1)
    centres = np.clip(HOP * np.arange(count), 0, n - 1)
    spectra *= np.stack([gains(int(c)) for c in centres])
    frames = np.fft.irfft(spectra, FRAME, axis=1) * _WINDOW
    out = np.zeros(len(padded))
    np.add.at(out, idx, frames)
    return out[HOP:HOP + n]


def apply_filter(x: np.ndarray, spec: dict) -> np.ndarray:
    kind = spec.get("type", "lowpass")
    q = spec.get("q", 0.707)
    cut = sweep(spec["cutoff"], spec.get("cutoff_end"), len(x), spec.get("sweep"))
    return framewise(x, lambda i: response(kind, cut[i], q))


def formant_gains(formants: list) -> np.ndarray:
    """Sum of band-passes, one per [frequency, bandwidth, gain dB] row: a vowel."""
    g = np.zeros_like(_BINS)
    for freq, width, gain in formants:
        g += db(gain) * response("bandpass", freq, max(freq / max(width, 1.0), 0.5))
    return g


def apply_formants(x: np.ndarray, start: list, end: list | None, time: float | None) -> np.ndarray:
    a = formant_gains(start)
    b = formant_gains(end) if end else a
    mix = sweep(0.0, 1.0, len(x), time, curve="linear") if end else np.zeros(len(x))
    return framewise(x, lambda i: a + (b - a) * mix[i])


def static_filter(x: np.ndarray, kind: str, cutoff: float, q: float = 0.707) -> np.ndarray:
    """One filter over a whole buffer at once (for mix buses and reverb tails)."""
    spectrum = np.fft.rfft(x, axis=-1)
    spectrum *= response(kind, cutoff, q, np.fft.rfftfreq(x.shape[-1], 1 / RATE))
    return np.fft.irfft(spectrum, x.shape[-1], axis=-1)


# --- layers and sounds -----------------------------------------------------------------------------------

LAYER_KEYS = {"wave", "freq", "freq_end", "sweep", "curve", "fm", "start", "attack", "hold", "decay", "sustain",
              "release", "filter", "formants", "formants_end", "level", "drive", "repeat", "when", "comment"}


def render_layer(layer: dict, rng: np.random.Generator, pitch: float = 1.0, gate: float | None = None,
                 length: float | None = None) -> np.ndarray:
    """One layer as samples from its own start (the caller places it). pitch scales every frequency."""
    unknown = set(layer) - LAYER_KEYS
    if unknown:
        raise RecipeError(f"unknown layer keys {sorted(unknown)}")
    dur = length if length is not None else envelope_length(layer)
    n = max(1, int(dur * RATE))
    freq = sweep(layer.get("freq", 440.0) * pitch, layer.get("freq_end", layer.get("freq", 440.0)) * pitch, n,
                 layer.get("sweep"), layer.get("curve", "exp"))
    x = oscillator(layer.get("wave", "sine"), freq, rng, layer.get("fm"))
    if "filter" in layer:
        spec = dict(layer["filter"])
        spec["cutoff"] = spec["cutoff"] * (pitch if spec.get("track") else 1.0)
        if "cutoff_end" in spec and spec.get("track"):
            spec["cutoff_end"] *= pitch
        spec.pop("track", None)
        x = apply_filter(x, spec)
    if "formants" in layer:
        x = apply_formants(x, layer["formants"], layer.get("formants_end"), layer.get("sweep"))
    x = x * envelope(n, layer.get("attack", 0.002), layer.get("hold", 0.0), layer.get("decay", 0.2),
                     layer.get("sustain", 0.0), layer.get("release", 0.05), gate)
    if layer.get("drive"):
        k = layer["drive"]
        x = np.tanh(k * x / (np.max(np.abs(x)) + 1e-12)) / np.tanh(k)
    else:
        x = x / (np.max(np.abs(x)) + 1e-12)
    return x * db(layer.get("level", 0.0))


def place(buffer: np.ndarray, x: np.ndarray, at: int) -> np.ndarray:
    """Adds x into buffer from sample `at`, growing the buffer when needed; returns the buffer."""
    end = at + len(x)
    if end > len(buffer):
        buffer = np.concatenate([buffer, np.zeros(end - len(buffer))])
    buffer[at:end] += x
    return buffer


def reverb(x: np.ndarray, time: float, mix: float, tone: float, rng: np.random.Generator,
           stereo: bool = False) -> np.ndarray:
    """Convolution with a decaying noise tail (darkened by `tone` Hz): a room without a per-sample loop."""
    n_ir = max(int(time * RATE), int(0.1 * RATE))
    t = np.arange(n_ir) / RATE
    channels = 2 if stereo else 1
    ir = rng.standard_normal((channels, n_ir)) * np.exp(-6.9 * t / time)
    ir = static_filter(ir, "lowpass", tone)
    ir[:, : int(0.008 * RATE)] *= np.linspace(0, 1, int(0.008 * RATE))  # pre-delay ramp keeps the dry hit clear
    ir[:, -int(0.05 * RATE):] *= np.linspace(1, 0, int(0.05 * RATE))  # and a closing fade, so the tail ends unheard
    ir /= np.sqrt(np.sum(ir ** 2, axis=-1, keepdims=True)) + 1e-12
    dry = np.atleast_2d(x)
    size = dry.shape[-1] + n_ir
    nfft = 1 << (size - 1).bit_length()
    wet = np.fft.irfft(np.fft.rfft(dry, nfft) * np.fft.rfft(ir, nfft), nfft)[:, :size]
    out = np.zeros((max(channels, dry.shape[0]), size))
    out[:, : dry.shape[-1]] += dry * (1 - mix)
    out += wet * mix * 0.5
    return out if (stereo or dry.shape[0] > 1) else out[0]


def trim_tail(x: np.ndarray, floor_db: float = -70.0) -> np.ndarray:
    """Cuts what lies below floor_db of the peak at the end, with a short fade so the cut is silent."""
    mono = np.max(np.abs(np.atleast_2d(x)), axis=0)
    loud = np.nonzero(mono > np.max(mono) * db(floor_db))[0]
    end = int(loud[-1]) + 1 if len(loud) else 1
    out = np.atleast_2d(x)[:, :end].copy()
    fade = min(end, int(0.01 * RATE))
    out[:, end - fade:] *= np.linspace(1, 0, fade)
    return out if x.ndim > 1 else out[0]


def short_term_level(x: np.ndarray, window: float = 0.05) -> float:
    """The loudest RMS over any window of the given length, in dBFS: how loud the sound feels at its peak."""
    mono = np.mean(np.atleast_2d(x), axis=0)
    w = max(1, min(len(mono), int(window * RATE)))
    energy = np.concatenate([[0.0], np.cumsum(mono ** 2)])
    rms = np.sqrt(np.max(energy[w:] - energy[:-w]) / w)
    return 20 * np.log10(rms + 1e-12)


def level(x: np.ndarray, loudness: float, ceiling: float, window: float = 0.05, squash: float = 0.0) -> np.ndarray:
    """Scales to the loudness target (the loudest RMS over `window` seconds), never letting the peak pass the
    ceiling (dBFS). A peak that would pass it is first rounded off by a soft saturation of up to `squash` dB,
    as a hot recording would be, so a spiky transient does not leave its sound quieter than its family."""
    gain = db(loudness - short_term_level(x, window))
    y = x * gain
    peak = np.max(np.abs(y)) + 1e-12
    over = 20 * np.log10(peak / db(ceiling))
    if over > 0 and squash > 0:
        target = peak / db(min(over, squash))
        lo, hi = 1e-6, peak * 1e3  # c * tanh(peak / c) rises with c from 0 to peak: find where it meets target
        for _ in range(60):
            c = 0.5 * (lo + hi)
            lo, hi = (c, hi) if c * np.tanh(peak / c) < target else (lo, c)
        y = c * np.tanh(y / c)
        peak = np.max(np.abs(y)) + 1e-12
    return y * min(1.0, db(ceiling) / peak)


def decode_mp3(path) -> np.ndarray:
    """The samples of an MP3 file as lame decodes it (channels x samples), as floats in [-1, 1]."""
    wav = path.with_name(path.name + ".dec.wav")
    try:
        subprocess.run(["lame", "--quiet", "--decode", str(path), str(wav)], check=True)
        with wave.open(str(wav), "rb") as w:
            data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
            channels = w.getnchannels()
    finally:
        wav.unlink(missing_ok=True)
    return data.reshape(-1, channels).T / 32768.0


def encode_mp3(x: np.ndarray, path, bitrate: int, ceiling: float) -> None:
    """Writes x (mono, or channels x samples) as an MP3 through lame. The encoder can overshoot sharp
    transients, so the file is decoded again and, while its peak passes the ceiling (dBFS), encoded quieter."""
    stereo = x.ndim > 1
    path.parent.mkdir(parents=True, exist_ok=True)
    wav = path.with_name(path.name + ".wav")
    tmp = path.with_name(path.name + ".tmp")
    gain = 1.0
    try:
        for _ in range(4):
            pcm = np.clip(np.round((x.T if stereo else x) * gain * 32767), -32767, 32767).astype("<i2")
            with wave.open(str(wav), "wb") as w:
                w.setnchannels(2 if stereo else 1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(pcm.tobytes())
            subprocess.run(["lame", "--quiet", "-m", "j" if stereo else "m", "-b", str(bitrate), "-q", "2",
                            str(wav), str(tmp)], check=True)
            peak = np.max(np.abs(decode_mp3(tmp)))
            if peak <= db(ceiling):
                break
            gain *= db(ceiling) / peak * 0.97
    finally:
        wav.unlink(missing_ok=True)
    tmp.replace(path)
