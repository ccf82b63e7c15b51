#!/usr/bin/env python3
"""Synthesises the game's sound clips into data/Sounds/ as 22050 Hz mono 16-bit WAV files.

Every clip is made from a few oscillators, noise and envelopes, so the sounds can be
rebuilt and tuned here; the generated files are committed with the game. The clip name
is the file name without ".wav". Noise comes from a seeded generator, so the output is
the same on every run.

    python3 tools/gen_sounds.py [output folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


def samples(seconds):
    return int(round(seconds * RATE))


def sweep(seconds, start_hz, end_hz, shape="sine", curve=1.0):
    """An oscillator gliding from start_hz to end_hz (curve > 1 stays near the start longer)."""
    out, phase, n = [], 0.0, samples(seconds)
    for i in range(n):
        t = i / max(1, n - 1)
        hz = start_hz + (end_hz - start_hz) * (t ** curve)
        phase += hz / RATE
        out.append(wave_shape(shape, phase))
    return out


def wave_shape(shape, phase):
    p = phase % 1.0
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "saw":
        return 2.0 * p - 1.0
    if shape == "triangle":
        return 4.0 * abs(p - 0.5) - 1.0
    raise ValueError(shape)


def tone(seconds, hz, shape="sine"):
    return sweep(seconds, hz, hz, shape)


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def lowpass(signal, cutoff_hz):
    """One-pole low-pass: takes the edge off noise for thuds and rumbles."""
    a = math.exp(-TAU * cutoff_hz / RATE)
    out, y = [], 0.0
    for x in signal:
        y = (1.0 - a) * x + a * y
        out.append(y)
    return out


def highpass(signal, cutoff_hz):
    low = lowpass(signal, cutoff_hz)
    return [x - l for x, l in zip(signal, low)]


def envelope(signal, attack, release_power=1.0):
    """Linear attack over `attack` seconds, then a decay to silence at the end."""
    n, a = len(signal), max(1, samples(attack))
    out = []
    for i, x in enumerate(signal):
        rise = min(1.0, i / a)
        fall = (1.0 - i / max(1, n - 1)) ** release_power if i >= a else 1.0
        out.append(x * rise * fall)
    return out


def exp_decay(signal, half_life):
    k = math.log(2.0) / (half_life * RATE)
    return [x * math.exp(-k * i) for i, x in enumerate(signal)]


def vibrato(seconds, hz, depth_hz, rate_hz, shape="sine", glide_to=None):
    out, phase, n = [], 0.0, samples(seconds)
    end = hz if glide_to is None else glide_to
    for i in range(n):
        t = i / RATE
        base = hz + (end - hz) * (i / max(1, n - 1))
        phase += (base + depth_hz * math.sin(TAU * rate_hz * t)) / RATE
        out.append(wave_shape(shape, phase))
    return out


def mix(*layers):
    n = max(len(layer) for layer, _ in layers)
    out = [0.0] * n
    for layer, gain in layers:
        for i, x in enumerate(layer):
            out[i] += x * gain
    return out


def concat(*parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def at(signal, offset_seconds, total_seconds):
    """The signal placed `offset_seconds` into a silent clip of `total_seconds`."""
    out = [0.0] * samples(total_seconds)
    start = samples(offset_seconds)
    for i, x in enumerate(signal):
        if start + i < len(out):
            out[start + i] += x
    return out


def normalise(signal, peak=0.85):
    top = max(1e-9, max(abs(x) for x in signal))
    return [x * peak / top for x in signal]


def fade_edges(signal, seconds=0.004):
    """Short fades at both ends so no clip starts or stops with a click."""
    n, f = len(signal), max(1, samples(seconds))
    out = list(signal)
    for i in range(min(f, n)):
        out[i] *= i / f
        out[n - 1 - i] *= i / f
    return out


# ---- the clips ----

def enemy_cry(rng):
    """"st": a short falling cry of a fallen soldier."""
    voice = vibrato(0.45, 420, 18, 9, "saw", glide_to=160)
    return envelope(mix((lowpass(voice, 1400), 1.0), (lowpass(noise(0.45, rng), 900), 0.25)), 0.02, 1.5)


def wolf_howl(rng):
    """"lang": a wolf's dying howl, rising then sinking."""
    rise = vibrato(0.25, 380, 10, 6, "triangle", glide_to=620)
    fall = vibrato(0.4, 620, 14, 6, "triangle", glide_to=240)
    return envelope(mix((concat(rise, fall), 1.0), (lowpass(noise(0.65, rng), 600), 0.1)), 0.05, 1.2)


def snake_hiss(rng):
    """"She": a snake's last hiss."""
    hiss = highpass(noise(0.5, rng), 3000)
    return envelope(mix((hiss, 1.0), (sweep(0.5, 300, 120, "saw"), 0.08)), 0.03, 2.0)


def body_burst(rng):
    """"bf": a creature bursting: a low thud under a puff of noise."""
    thud = sweep(0.35, 140, 45, "sine", curve=0.5)
    puff = lowpass(noise(0.35, rng), 1800)
    return exp_decay(mix((thud, 1.0), (puff, 0.5)), 0.08)


def coin_chime(_rng):
    """"Coin": two bright bell notes, B5 then E6."""
    first = exp_decay(mix((tone(0.3, 988), 1.0), (tone(0.3, 1976), 0.3)), 0.05)
    second = exp_decay(mix((tone(0.22, 1319), 1.0), (tone(0.22, 2638), 0.3)), 0.06)
    return mix((at(first, 0.0, 0.3), 1.0), (at(second, 0.07, 0.3), 1.0))


def launch(low_hz, high_hz, seconds, rng, body=0.6):
    """A shell leaving the barrel: a pop that whooshes upward."""
    pop = exp_decay(lowpass(noise(seconds, rng), 2500), 0.02)
    whoosh = envelope(sweep(seconds, low_hz, high_hz, "triangle"), 0.005, 2.0)
    return mix((pop, 1.0), (whoosh, body))


def impact(low_hz, seconds, rng, crunch=0.6):
    """A shell landing: a falling thump and a short crunch."""
    thump = sweep(seconds, low_hz * 2, low_hz, "sine", curve=0.4)
    crunch_noise = lowpass(noise(seconds, rng), 1200)
    return exp_decay(mix((thump, 1.0), (crunch_noise, crunch)), seconds / 5)


def explosion(seconds, rng):
    rumble = lowpass(noise(seconds, rng), 500)
    boom = sweep(seconds, 90, 35, "sine", curve=0.5)
    return exp_decay(mix((rumble, 1.0), (boom, 0.8)), seconds / 4)


def frost_launch(rng):
    """"t3-1": a slowing shell: a cold whistle."""
    whistle = envelope(sweep(0.28, 900, 1700, "sine"), 0.01, 1.5)
    return mix((whistle, 0.8), (exp_decay(highpass(noise(0.28, rng), 4000), 0.03), 0.4))


def frost_hit(rng):
    """"t3-2": ice cracking over the target."""
    tinkles = [exp_decay(tone(0.2, hz), 0.03) for hz in (2200, 2750, 3300)]
    crack = exp_decay(highpass(noise(0.3, rng), 2500), 0.03)
    return mix((crack, 0.7), *[(at(t, 0.04 * i, 0.3), 0.5) for i, t in enumerate(tinkles)])


def zap(rng):
    """"t4-1": an electric charge building and firing."""
    buzz = sweep(0.3, 110, 440, "square", curve=2.0)
    crackle = [x if rng.random() < 0.15 else 0.0 for x in noise(0.3, rng)]
    return envelope(mix((lowpass(buzz, 3000), 0.6), (crackle, 0.8)), 0.01, 1.0)


def thunder(rng):
    """"t4-2": a lightning strike: a sharp crack rolling into thunder."""
    crack = exp_decay(highpass(noise(0.45, rng), 1500), 0.015)
    roll = exp_decay(lowpass(noise(0.45, rng), 300), 0.12)
    return mix((crack, 1.0), (roll, 1.2))


def button_tick(rng):
    """"Btn": a crisp interface tick."""
    click = exp_decay(tone(0.06, 1800, "square"), 0.006)
    return mix((lowpass(click, 5000), 1.0), (exp_decay(noise(0.06, rng), 0.003), 0.3))


def power_up(rng):
    """"Xl": the damage boost: a rising, widening whoosh."""
    tones = [envelope(sweep(0.6, hz, hz * 2.5, "saw", curve=1.5), 0.05, 1.0) for hz in (180, 270, 360)]
    air = envelope(highpass(noise(0.6, rng), 2000), 0.3, 1.0)
    return mix(*[(lowpass(t, 2500), 0.4) for t in tones], (air, 0.3))


def heal_chord(_rng):
    """"ZY": the heal: a soft rising C major arpeggio."""
    notes = [523.25, 659.25, 783.99, 1046.5]
    total = 0.65
    layers = [(at(envelope(tone(total - 0.09 * i, hz, "triangle"), 0.02, 1.5), 0.09 * i, total), 0.5)
              for i, hz in enumerate(notes)]
    return mix(*layers)


def meteor(rng):
    """"YS": a meteor falling out of the sky and striking."""
    fall = envelope(lowpass(noise(0.5, rng), 1500), 0.35, 0.5)
    whistle = envelope(sweep(0.5, 1400, 300, "sine"), 0.3, 0.5)
    return concat(mix((fall, 0.6), (whistle, 0.3)), explosion(0.45, rng))


def frost_strike(rng):
    """"Bing": the frost spell: glassy chimes over a cold wind."""
    chimes = [at(exp_decay(mix((tone(0.4, hz), 1.0), (tone(0.4, hz * 2.01), 0.3)), 0.08), 0.06 * i, 0.6)
              for i, hz in enumerate((1568, 2093, 2637, 3136))]
    wind = envelope(highpass(noise(0.6, rng), 3500), 0.05, 1.0)
    return mix(*[(c, 0.4) for c in chimes], (wind, 0.25))


def score_jingle(_rng):
    """"ScoreMedium_SFX": a short three-note reward jingle."""
    notes = [(784, 0.0), (988, 0.1), (1175, 0.2)]
    return mix(*[(at(exp_decay(tone(0.3, hz, "square"), 0.06), start, 0.5), 0.3) for hz, start in notes])


def warrior_shout(rng):
    """"VOC_Warrior_Combo_001": a warrior's "hah!" from a buzzing voice through two formants."""
    voice = vibrato(0.38, 150, 6, 5, "saw", glide_to=120)
    formants = mix((band(voice, 700), 1.0), (band(voice, 1200), 0.6))
    breath = lowpass(noise(0.38, rng), 2000)
    return envelope(mix((formants, 1.0), (breath, 0.15)), 0.015, 1.5)


def band(signal, centre_hz):
    """A crude band-pass: low-pass above the centre minus low-pass below it."""
    return [a - b for a, b in zip(lowpass(signal, centre_hz * 1.3), lowpass(signal, centre_hz / 1.3))]


def background_music(_rng):
    """"BGM": a loop of four bars: a marching bass and a simple melody in A minor."""
    beat = 0.4
    bass_notes = [110.0, 110.0, 87.31, 87.31, 98.0, 98.0, 82.41, 82.41]
    melody = [440, 523.25, 587.33, 523.25, 349.23, 440, 523.25, 440,
              392, 493.88, 587.33, 493.88, 329.63, 415.3, 493.88, 415.3]
    total = beat * len(melody)
    layers = []
    for i, hz in enumerate(bass_notes):
        note = exp_decay(tone(beat * 2, hz, "triangle"), 0.3)
        layers.append((at(note, i * beat * 2, total), 0.5))
    for i, hz in enumerate(melody):
        note = envelope(tone(beat * 0.9, hz, "square"), 0.01, 1.5)
        layers.append((at(lowpass(note, 2200), i * beat, total), 0.18))
    return mix(*layers)


CLIPS = {
    "st": enemy_cry,
    "lang": wolf_howl,
    "She": snake_hiss,
    "bf": body_burst,
    "Coin": coin_chime,
    "t1-1": lambda rng: launch(300, 900, 0.18, rng),
    "t1-2": lambda rng: impact(90, 0.2, rng),
    "t2-1": lambda rng: launch(150, 500, 0.25, rng, body=0.8),
    "t2-2": lambda rng: explosion(0.4, rng),
    "t3-1": frost_launch,
    "t3-2": frost_hit,
    "t4-1": zap,
    "t4-2": thunder,
    "Btn": button_tick,
    "Xl": power_up,
    "ZY": heal_chord,
    "YS": meteor,
    "Bing": frost_strike,
    "ScoreMedium_SFX": score_jingle,
    "VOC_Warrior_Combo_001": warrior_shout,
    "BGM": background_music,
}


def write_wav(path, signal):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in signal)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "Sounds")
    os.makedirs(folder, exist_ok=True)
    total = 0
    for index, (name, make) in enumerate(CLIPS.items()):
        rng = random.Random(1000 + index)
        signal = fade_edges(normalise(make(rng), 0.6 if name == "BGM" else 0.85))
        path = os.path.join(folder, name + ".wav")
        write_wav(path, signal)
        total += os.path.getsize(path)
        print(f"{name:24s} {len(signal) / RATE:5.2f} s")
    print(f"{len(CLIPS)} clips, {total / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
