# Small signal-building helpers for the sound generator: tones, noise, envelopes, filters, mixing.
# Signals are plain lists of floats at RATE samples per second, roughly in [-1, 1].
import math

RATE = 22050
TWO_PI = 2 * math.pi


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def envelope(n, attack, decay, hold=0.0, release=0.005):
    # Linear attack, flat hold, exponential decay (seconds; decay is the time constant), and a
    # short release so a sound cut at its end does not click.
    a, h, r = max(1, samples(attack)), samples(hold), max(1, samples(release))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + h:
            v = 1.0
        else:
            v = math.exp(-(i - a - h) / (decay * RATE))
        out.append(v * min(1.0, (n - i) / r))
    return out


def tone(seconds, f0, f1=None, decay=0.1, attack=0.002, hold=0.0, shape="sine", partials=None):
    # A pitched sound gliding exponentially from f0 to f1 Hz.
    n = samples(seconds)
    f1 = f1 or f0
    env = envelope(n, attack, decay, hold)
    partials = partials or [(1.0, 1.0)]
    out, phase = [], 0.0
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / max(1, n - 1))
        phase += f / RATE
        v = 0.0
        for ratio, gain in partials:
            p = (phase * ratio) % 1.0
            if shape == "sine":
                v += gain * math.sin(TWO_PI * p)
            elif shape == "saw":
                v += gain * (2 * p - 1)
            elif shape == "square":
                v += gain * (1.0 if p < 0.5 else -1.0)
            else:  # triangle
                v += gain * (4 * abs(p - 0.5) - 1)
        out.append(v * env[i])
    return out


def noise(seconds, rng, decay=0.1, attack=0.001, hold=0.0):
    n = samples(seconds)
    env = envelope(n, attack, decay, hold)
    return [rng.uniform(-1.0, 1.0) * env[i] for i in range(n)]


def lowpass(signal, cutoff, cutoff_end=None):
    # One pole; the cutoff may glide linearly to cutoff_end over the signal.
    out, y, n = [], 0.0, len(signal)
    for i, x in enumerate(signal):
        fc = cutoff if cutoff_end is None else cutoff + (cutoff_end - cutoff) * i / max(1, n - 1)
        a = math.exp(-TWO_PI * fc / RATE)
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, centre, q):
    # Resonant two-pole band-pass (constant peak gain), for formants and ringing bodies.
    w = TWO_PI * centre / RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in signal:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def echo(signal, delay, feedback, repeats):
    # Appends fading copies, as a hall or open air gives back a shot.
    d = samples(delay)
    out = signal + [0.0] * (d * repeats)
    for r in range(1, repeats + 1):
        g = feedback ** r
        for i, x in enumerate(signal):
            out[i + d * r] += x * g
    return out


def scale(signal, gain):
    return [x * gain for x in signal]


def mix_into(target, signal, at=0.0, gain=1.0, wrap=False):
    # Adds `signal` at `at` seconds; with `wrap` what runs past the end comes in at the start, so a
    # loop joins without a click.
    start, n = samples(at), len(target)
    for i, x in enumerate(signal):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        target[j] += x * gain


def finish(signal, length, peak=0.9, fade=0.004):
    # Exactly `length` seconds, soft-limited and normalised, with short fades against clicks.
    n = samples(length)
    out = (signal + [0.0] * n)[:n]
    top = max(1e-9, max(abs(x) for x in out))
    out = [math.tanh(1.2 * x / top) / math.tanh(1.2) * peak for x in out]
    f = samples(fade)
    for i in range(min(f, n)):
        out[n - 1 - i] *= i / f
    return out
