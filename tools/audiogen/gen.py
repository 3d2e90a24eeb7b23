# Writes every sound of the game into <assets>/Audio/ (mono, 22050 Hz, 16-bit WAV) and the clip table
# <assets>/Audio/Clips.json. Nothing is recorded or downloaded: each clip is built from tones, noise
# and filters below, seeded by its name, so a re-run writes the same bytes.
#
#     python3 tools/audiogen/gen.py assets
import json, math, os, random, sys, wave

from dsp import (RATE, bandpass, echo, finish, highpass, lowpass, mix_into, noise, samples, scale,
                 silence, tone)

CLIPS = {}  # name -> (length in seconds, builder(rng) -> signal, peak level, loops)


def clip(name, length, peak=0.9, loops=False):
    # Lengths are whole multiples of 20 ms, so the table holds them exactly at 22050 Hz. `peak`
    # balances loudness between kinds: shots and explosions loudest, the interface and steps softer.
    assert samples(length) % 441 == 0, name
    def register(build):
        CLIPS[name] = (length, build, peak, loops)
        return build
    return register


# --- weapons -------------------------------------------------------------------------------

def gunshot(rng, crack, body_hz, body_decay, noise_decay, low_cut, tail, echo_delay=0.09, echo_gain=0.35,
            length=0.5):
    # A shot is a sharp crack (bright noise), a body (a pitched thump falling in pitch) and the
    # space answering it; the weapon types differ in how much of each.
    out = silence(length)
    burst = noise(length, rng, decay=noise_decay, attack=0.0005)
    mix_into(out, highpass(burst, low_cut), gain=crack)
    mix_into(out, lowpass(noise(length, rng, decay=noise_decay * 2.5), 1800), gain=0.8)
    mix_into(out, tone(length, body_hz, body_hz * 0.55, decay=body_decay, attack=0.001), gain=0.9)
    return echo(out, echo_delay, echo_gain, tail)


@clip("Pistol_Fire", 0.4)
def _(rng):
    return gunshot(rng, crack=0.9, body_hz=190, body_decay=0.04, noise_decay=0.03, low_cut=1200, tail=2,
                   length=0.3)


@clip("SMG_Fire", 0.26)
def _(rng):
    return gunshot(rng, crack=1.0, body_hz=260, body_decay=0.025, noise_decay=0.02, low_cut=1800, tail=1,
                   echo_delay=0.06, echo_gain=0.25, length=0.2)


@clip("Rifle_Fire", 0.5)
def _(rng):
    return gunshot(rng, crack=1.2, body_hz=130, body_decay=0.06, noise_decay=0.04, low_cut=900, tail=2,
                   echo_delay=0.11, echo_gain=0.35, length=0.28)


@clip("Shotgun_Fire", 0.8)
def _(rng):
    out = gunshot(rng, crack=0.8, body_hz=75, body_decay=0.12, noise_decay=0.08, low_cut=500, tail=2,
                  echo_delay=0.14, echo_gain=0.4, length=0.5)
    return lowpass(out, 3500)


@clip("Sniper_Fire", 1.2, peak=0.95)
def _(rng):
    return gunshot(rng, crack=1.5, body_hz=58, body_decay=0.15, noise_decay=0.05, low_cut=1500, tail=4,
                   echo_delay=0.18, echo_gain=0.45, length=0.45)


@clip("Launcher_Fire", 0.9)
def _(rng):
    out = silence(0.9)
    mix_into(out, tone(0.4, 65, 40, decay=0.12), gain=1.0)
    whoosh = noise(0.9, rng, decay=0.35, attack=0.02)
    mix_into(out, lowpass(whoosh, 3000, 400), gain=0.9)
    return out


def click(rng, hz=3200, decay=0.006, gain=1.0, q=6):
    burst = noise(0.05, rng, decay=decay, attack=0.0003)
    return scale(bandpass(burst, hz, q), gain * 3)


def slide(rng, seconds, start_hz, end_hz, gain=0.4):
    # Metal rubbing on metal: band-limited noise whose colour moves.
    n = noise(seconds, rng, decay=seconds, attack=seconds * 0.3)
    return scale(lowpass(highpass(n, 600), start_hz, end_hz), gain)


def mechanism(rng, length, events):
    # events: (time, "click" or "slide", options)
    out = silence(length)
    for at, kind, options in events:
        sound = click(rng, **options) if kind == "click" else slide(rng, **options)
        mix_into(out, sound, at=at)
    return out


@clip("Weapon_Draw", 0.3, peak=0.6)
def _(rng):
    return mechanism(rng, 0.3, [(0.0, "slide", {"seconds": 0.18, "start_hz": 1500, "end_hz": 5000}),
                                (0.19, "click", {"hz": 2500, "decay": 0.01})])


@clip("Weapon_DryFire", 0.12, peak=0.6)
def _(rng):
    return mechanism(rng, 0.12, [(0.0, "click", {"hz": 3800, "decay": 0.004}),
                                 (0.012, "click", {"hz": 1700, "decay": 0.01, "gain": 0.6})])


@clip("Weapon_FireModeSwitch", 0.1, peak=0.5)
def _(rng):
    return mechanism(rng, 0.1, [(0.0, "click", {"hz": 4200, "decay": 0.003}),
                                (0.045, "click", {"hz": 3600, "decay": 0.004, "gain": 0.8})])


@clip("Shotgun_Pump", 0.5, peak=0.75)
def _(rng):
    return mechanism(rng, 0.5, [(0.0, "slide", {"seconds": 0.14, "start_hz": 900, "end_hz": 2500}),
                                (0.14, "click", {"hz": 1400, "decay": 0.02, "q": 3}),
                                (0.24, "slide", {"seconds": 0.12, "start_hz": 2500, "end_hz": 900}),
                                (0.36, "click", {"hz": 1100, "decay": 0.025, "q": 3, "gain": 1.2})])


@clip("Sniper_Bolt", 0.6, peak=0.75)
def _(rng):
    return mechanism(rng, 0.6, [(0.0, "click", {"hz": 2200, "decay": 0.008}),
                                (0.06, "slide", {"seconds": 0.16, "start_hz": 1200, "end_hz": 3500}),
                                (0.22, "click", {"hz": 1800, "decay": 0.012}),
                                (0.3, "slide", {"seconds": 0.14, "start_hz": 3500, "end_hz": 1200}),
                                (0.44, "click", {"hz": 1500, "decay": 0.018, "gain": 1.2})])


@clip("Reload_MagOut", 0.3, peak=0.7)
def _(rng):
    return mechanism(rng, 0.3, [(0.0, "click", {"hz": 2600, "decay": 0.006}),
                                (0.03, "slide", {"seconds": 0.16, "start_hz": 2000, "end_hz": 700})])


@clip("Reload_MagIn", 0.3, peak=0.7)
def _(rng):
    return mechanism(rng, 0.3, [(0.0, "slide", {"seconds": 0.12, "start_hz": 700, "end_hz": 2000}),
                                (0.13, "click", {"hz": 1300, "decay": 0.02, "q": 3, "gain": 1.3}),
                                (0.15, "click", {"hz": 3000, "decay": 0.005, "gain": 0.6})])


@clip("Reload_Bolt", 0.4, peak=0.7)
def _(rng):
    return mechanism(rng, 0.4, [(0.0, "slide", {"seconds": 0.12, "start_hz": 1500, "end_hz": 4000}),
                                (0.13, "click", {"hz": 2000, "decay": 0.01}),
                                (0.22, "slide", {"seconds": 0.06, "start_hz": 4000, "end_hz": 1500, "gain": 0.6}),
                                (0.28, "click", {"hz": 1500, "decay": 0.02, "gain": 1.2})])


@clip("Reload_ShellIn", 0.24, peak=0.7)
def _(rng):
    out = mechanism(rng, 0.24, [(0.0, "slide", {"seconds": 0.07, "start_hz": 1000, "end_hz": 3000, "gain": 0.3}),
                                (0.07, "click", {"hz": 1900, "decay": 0.012})])
    mix_into(out, tone(0.15, 2900, decay=0.04, partials=[(1, 0.2), (1.53, 0.1)]), at=0.07)
    return out


def whoosh(rng, seconds, low_hz, high_hz, gain=1.0):
    # Air moving past: noise through a band that rises and falls.
    n = samples(seconds)
    raw = noise(seconds, rng, decay=seconds * 0.4, attack=seconds * 0.45)
    half = n // 2
    up = lowpass(raw[:half], low_hz, high_hz)
    down = lowpass(raw[half:], high_hz, low_hz)
    return scale(highpass(up + down, 200), gain)


@clip("Grenade_Throw", 0.4, peak=0.6)
def _(rng):
    return whoosh(rng, 0.36, 300, 1500)


@clip("Knife_Swing", 0.3, peak=0.6)
def _(rng):
    return whoosh(rng, 0.26, 800, 4500)


@clip("Knife_Hit", 0.24, peak=0.75)
def _(rng):
    out = silence(0.24)
    mix_into(out, tone(0.2, 140, 90, decay=0.04), gain=0.9)
    mix_into(out, lowpass(noise(0.2, rng, decay=0.03), 1500), gain=0.7)
    mix_into(out, highpass(noise(0.1, rng, decay=0.015), 3000), gain=0.5)
    return out


# --- world ---------------------------------------------------------------------------------

@clip("Explosion", 2.0, peak=0.95)
def _(rng):
    out = silence(2.0)
    mix_into(out, tone(1.2, 70, 28, decay=0.35, attack=0.003), gain=1.2)
    mix_into(out, lowpass(noise(2.0, rng, decay=0.5, attack=0.002), 2500, 250), gain=1.4)
    mix_into(out, highpass(noise(0.3, rng, decay=0.05, attack=0.0005), 1500), gain=0.8)
    # debris settling
    for _i in range(14):
        at = 0.25 + rng.random() * 1.3
        mix_into(out, click(rng, hz=rng.uniform(600, 2500), decay=0.01, q=3), at=at, gain=0.08)
    return echo(out, 0.23, 0.3, 2)


def impact(rng, body_hz, body_decay, noise_lp, noise_decay, ring=None, length=0.2):
    out = silence(length)
    mix_into(out, lowpass(noise(length, rng, decay=noise_decay, attack=0.0003), noise_lp), gain=1.0)
    mix_into(out, tone(length, body_hz, body_hz * 0.8, decay=body_decay), gain=0.6)
    for hz, gain, decay in ring or []:
        mix_into(out, tone(length, hz, decay=decay), gain=gain)
    return out


@clip("Impact_Concrete", 0.2, peak=0.6)
def _(rng):
    return highpass(impact(rng, 300, 0.015, 6000, 0.02), 400)


@clip("Impact_Metal", 0.4, peak=0.6)
def _(rng):
    return impact(rng, 500, 0.01, 7000, 0.008, ring=[(1230, 0.5, 0.12), (2710, 0.35, 0.08), (4150, 0.2, 0.05)],
                  length=0.4)


@clip("Impact_Wood", 0.24, peak=0.6)
def _(rng):
    out = impact(rng, 420, 0.03, 2500, 0.012, length=0.24)
    return bandpass(out, 700, 1.2)


@clip("Impact_Dirt", 0.22, peak=0.6)
def _(rng):
    return impact(rng, 110, 0.03, 900, 0.05, length=0.22)


@clip("Impact_Water", 0.36, peak=0.6)
def _(rng):
    out = silence(0.36)
    mix_into(out, highpass(noise(0.36, rng, decay=0.08, attack=0.005), 800), gain=0.7)
    for _i in range(6):
        hz = rng.uniform(500, 1400)
        mix_into(out, tone(0.08, hz, hz * 1.8, decay=0.02), at=0.02 + rng.random() * 0.2, gain=0.3)
    return out


@clip("Impact_Flesh", 0.2, peak=0.6)
def _(rng):
    return impact(rng, 120, 0.03, 1200, 0.025)


def footstep(rng, body_hz, noise_lp, decay, ring=None, length=0.18):
    out = impact(rng, body_hz, decay, noise_lp, decay, ring=ring, length=length)
    mix_into(out, lowpass(noise(0.05, rng, decay=0.01), noise_lp * 0.5), at=0.03, gain=0.4)  # the heel, then the sole
    return scale(out, 0.7)


@clip("Footstep_Concrete", 0.18, peak=0.5)
def _(rng):
    return highpass(footstep(rng, 180, 4000, 0.02), 150)


@clip("Footstep_Metal", 0.24, peak=0.5)
def _(rng):
    return footstep(rng, 240, 5000, 0.015, ring=[(880, 0.25, 0.08), (1960, 0.12, 0.05)], length=0.24)


@clip("Footstep_Wood", 0.2, peak=0.5)
def _(rng):
    return bandpass(footstep(rng, 200, 2200, 0.03, length=0.2), 500, 1.0)


@clip("Footstep_Dirt", 0.2, peak=0.5)
def _(rng):
    return footstep(rng, 90, 1500, 0.04, length=0.2)


# --- voices --------------------------------------------------------------------------------

def voice(rng, seconds, f0, f1, formants, decay, breath=0.15):
    # A short vocal sound: a buzzing source shaped by vowel formants.
    source = tone(seconds, f0, f1, decay=decay, attack=0.02, shape="saw")
    out = silence(seconds)
    for hz, q, gain in formants:
        mix_into(out, bandpass(source, hz, q), gain=gain)
    mix_into(out, bandpass(noise(seconds, rng, decay=decay, attack=0.02), 1500, 1.5), gain=breath)
    return out


AH = [(700, 5, 1.0), (1200, 6, 0.5), (2600, 8, 0.2)]
UH = [(450, 5, 1.0), (900, 6, 0.5), (2400, 8, 0.15)]


@clip("Player_Hurt", 0.4, peak=0.75)
def _(rng):
    return voice(rng, 0.36, 150, 115, AH, 0.12)


@clip("Player_Death", 1.0, peak=0.8)
def _(rng):
    return voice(rng, 0.95, 140, 75, UH, 0.35)


@clip("Bot_Hit", 0.3, peak=0.7)
def _(rng):
    out = voice(rng, 0.26, 118, 95, UH, 0.08)
    mix_into(out, impact(rng, 120, 0.03, 1200, 0.02), gain=0.6)
    return out


@clip("Bot_Death", 0.9, peak=0.75)
def _(rng):
    return voice(rng, 0.85, 120, 62, AH, 0.3)


@clip("Player_Jump", 0.24, peak=0.5)
def _(rng):
    out = silence(0.24)
    mix_into(out, bandpass(noise(0.2, rng, decay=0.06, attack=0.03), 1200, 1.0), gain=0.5)  # breath
    mix_into(out, lowpass(noise(0.08, rng, decay=0.015), 2500), gain=0.6)  # push off
    return out


@clip("Player_Land", 0.3, peak=0.6)
def _(rng):
    out = impact(rng, 85, 0.06, 1000, 0.05, length=0.3)
    mix_into(out, lowpass(noise(0.1, rng, decay=0.02), 3000), at=0.02, gain=0.3)
    return out


# --- interface -----------------------------------------------------------------------------

def note(name):
    # "A4" -> Hz
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if "#" in name else -1 if name[1] == "b" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def chime(notes, step, length, decay=0.18, shape="sine"):
    out = silence(length)
    for i, n in enumerate(notes):
        hz = note(n)
        mix_into(out, tone(length - i * step, hz, decay=decay, partials=[(1, 1.0), (2, 0.3), (3, 0.1)], shape=shape),
                 at=i * step, gain=0.6)
    return out


@clip("HitMarker", 0.08, peak=0.6)
def _(rng):
    return tone(0.08, 2200, 1900, decay=0.015, attack=0.0005)


@clip("HeadshotMarker", 0.2, peak=0.7)
def _(rng):
    out = silence(0.2)
    mix_into(out, tone(0.08, 2400, decay=0.02, attack=0.0005))
    mix_into(out, tone(0.14, 3600, decay=0.04, attack=0.0005), at=0.05)
    return out


@clip("UI_Click", 0.06, peak=0.5)
def _(rng):
    return click(rng, hz=2500, decay=0.004)


@clip("UI_Purchase", 0.5, peak=0.6)
def _(rng):
    return chime(["E6", "B6", "E7"], 0.07, 0.5, decay=0.12)


@clip("UI_Reward", 0.8, peak=0.6)
def _(rng):
    out = chime(["C5", "E5", "G5", "C6", "E6"], 0.09, 0.8, decay=0.25)
    mix_into(out, highpass(noise(0.5, rng, decay=0.15, attack=0.2), 5000), at=0.3, gain=0.15)  # sparkle
    return out


@clip("UI_Error", 0.3, peak=0.45)
def _(rng):
    out = silence(0.3)
    mix_into(out, lowpass(tone(0.12, 220, decay=0.06, hold=0.04, shape="square"), 1200), gain=0.5)
    mix_into(out, lowpass(tone(0.16, 165, decay=0.06, hold=0.05, shape="square"), 1200), at=0.13, gain=0.5)
    return out


# --- music ---------------------------------------------------------------------------------

BEAT = 0.5  # 120 beats a minute; 16 beats make an 8 s bar-perfect loop


def kick(rng):
    return tone(0.3, 110, 45, decay=0.08, attack=0.001)


def hat(rng):
    return scale(highpass(noise(0.06, rng, decay=0.012), 6000), 0.5)


def pad(chord, seconds):
    out = silence(seconds)
    for n in chord:
        hz = note(n)
        for detune in (0.997, 1.003):
            mix_into(out, tone(seconds, hz * detune, decay=seconds, attack=0.4, hold=seconds * 0.5, shape="triangle"),
                     gain=0.25)
    return lowpass(out, 2000)


@clip("Music_Menu", 8.0, peak=0.6, loops=True)
def _(rng):
    out = silence(8.0)
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C3", "E4", "G4"], ["G3", "B3", "D4"]]
    for bar, chord in enumerate(chords):
        mix_into(out, pad(chord, 4 * BEAT + 0.6), at=bar * 4 * BEAT, gain=0.7, wrap=True)
        mix_into(out, tone(4 * BEAT, note(chord[0]) / 2, decay=1.0, attack=0.05, shape="sine"), at=bar * 4 * BEAT,
                 gain=0.5, wrap=True)
        arpeggio = chord + [chord[1]]
        for i in range(8):
            hz = note(arpeggio[i % 4]) * 2
            mix_into(out, tone(0.4, hz, decay=0.15, partials=[(1, 1.0), (2, 0.2)]),
                     at=bar * 4 * BEAT + i * BEAT / 2, gain=0.18, wrap=True)
    for beat in range(16):
        if beat % 4 == 0:
            mix_into(out, kick(rng), at=beat * BEAT, gain=0.4, wrap=True)
    return out


@clip("Music_Match", 8.0, peak=0.6, loops=True)
def _(rng):
    out = silence(8.0)
    roots = ["D2", "Bb1", "C2", "A1"]
    for bar, root in enumerate(roots):
        base = note(root)
        for i in range(8):  # driving eighth-note bass
            hz = base * (2 if i % 4 == 3 else 1)
            bass = lowpass(tone(BEAT / 2, hz, decay=0.12, attack=0.003, shape="saw"), 700)
            mix_into(out, bass, at=bar * 4 * BEAT + i * BEAT / 2, gain=0.55, wrap=True)
        stab = [base * 4, base * 4 * 2 ** (3 / 12), base * 4 * 2 ** (7 / 12)]
        for at in (0.0, 1.5 * BEAT, 3 * BEAT):
            for hz in stab:
                mix_into(out, lowpass(tone(0.3, hz, decay=0.08, shape="square"), 2500),
                         at=bar * 4 * BEAT + at, gain=0.08, wrap=True)
    for beat in range(16):
        mix_into(out, kick(rng), at=beat * BEAT, gain=0.6, wrap=True)
        if beat % 2 == 1:  # snare on the off-beats
            snare = lowpass(noise(0.2, rng, decay=0.05), 5000)
            mix_into(out, snare, at=beat * BEAT, gain=0.35, wrap=True)
            mix_into(out, tone(0.1, 190, 160, decay=0.03), at=beat * BEAT, gain=0.3, wrap=True)
        for half in range(2):
            mix_into(out, hat(rng), at=beat * BEAT + half * BEAT / 2, gain=0.5 if half else 0.3, wrap=True)
    return out


# --- output --------------------------------------------------------------------------------

def write_wav(path, signal):
    frames = bytearray()
    for x in signal:
        v = max(-32767, min(32767, int(round(x * 32767))))
        frames += v.to_bytes(2, "little", signed=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main(assets):
    folder = os.path.join(assets, "Audio")
    os.makedirs(folder, exist_ok=True)
    table = []
    for name, (length, build, peak, loops) in CLIPS.items():
        rng = random.Random(name)
        signal = finish(build(rng), length, peak=peak, fade=0.0 if loops else 0.004)
        write_wav(os.path.join(folder, name + ".wav"), signal)
        table.append({"name": name, "length": round(len(signal) / RATE, 6), "file": "Audio/%s.wav" % name,
                      "frequency": RATE, "channels": 1})
    with open(os.path.join(folder, "Clips.json"), "w") as f:
        f.write("{\"clips\": [\n")
        f.write(",\n".join("  " + json.dumps(entry) for entry in table))
        f.write("\n]}\n")
    print("wrote %d clips to %s" % (len(table), folder))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")
