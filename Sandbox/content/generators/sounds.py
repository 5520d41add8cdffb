"""Synthesises the sample music and effects, and writes the sound list that names them."""

import array
import math
import random
import sys
import wave
from pathlib import Path

RATE = 22050
LAST_SOUND_ID = 200
C4 = 60


def frequency(note):
    return 440 * 2 ** ((note - 69) / 12)


def pluck(note, seconds, decay=5.0):
    """A soft string: two harmonics that die away."""
    step = 2 * math.pi * frequency(note) / RATE
    count = int(seconds * RATE)
    return [
        (math.sin(step * i) + 0.3 * math.sin(2 * step * i))
        * math.exp(-decay * i / RATE)
        * min(1, i / 60, (count - i) / 200)
        for i in range(count)
    ]


def noise(seconds, decay, brightness):
    """A knock or a rush: low-pass filtered noise that dies away."""
    source = random.Random(1)
    level, samples = 0.0, []
    for i in range(int(seconds * RATE)):
        level += brightness * (source.uniform(-1, 1) - level)
        samples.append(level / math.sqrt(brightness) * math.exp(-decay * i / RATE))
    return samples


def mix(parts, loop_seconds=None):
    """Adds up (start in seconds, gain, samples). With a loop length, what rings on wraps round to the start."""
    ends = (int(start * RATE) + len(samples) for start, _, samples in parts)
    track = [0.0] * (int(loop_seconds * RATE) if loop_seconds else max(ends))
    for start, gain, samples in parts:
        for i, sample in enumerate(samples, int(start * RATE)):
            track[i % len(track)] += gain * sample
    return track


def phrase(intervals, gap, ring=0.4):
    return mix([(i * gap, 1, pluck(C4 + interval, ring, 9)) for i, interval in enumerate(intervals)])


def tune(chords, beat, drums=False):
    """Four bars of broken chords over a bass note; a chord is its intervals from middle C."""
    pattern = (0, 1, 2, 1, 3, 2, 1, 2)
    parts = []
    for bar, chord in enumerate(chords):
        notes = [pluck(C4 + interval, 3 * beat) for interval in (*chord, chord[0] + 12)]
        start = bar * len(pattern) * beat
        parts.append((start, 0.8, pluck(C4 + chord[0] - 12, len(pattern) * beat, 1)))
        parts += [(start + i * beat, 0.6, notes[voice]) for i, voice in enumerate(pattern)]
        if drums:
            parts += [(start + i * beat, 1.5, noise(0.2, 25, 0.03)) for i in (0, 3, 4, 6)]
    return mix(parts, len(chords) * len(pattern) * beat)


C, D_MINOR, E, F, G, A_MINOR = (0, 4, 7), (2, 5, 9), (-8, -4, -1), (-7, -3, 0), (-5, -1, 2), (-3, 0, 4)

# name: (sound ids, samples)
MUSIC = {
    "city": ([1], tune([C, A_MINOR, F, G], 0.375)),
    "world": ([2, 4], tune([A_MINOR, F, C, G], 0.5)),
    "login": ([3], tune([F, C, D_MINOR, A_MINOR], 0.5)),
    "battle": ([5], tune([A_MINOR, A_MINOR, F, E], 0.25, drums=True)),
    "campaign": ([190, 191], tune([D_MINOR, A_MINOR, G, E], 0.3, drums=True)),
}
EFFECTS = {
    "click": ([6, 10, 15, 39, 66, 67], phrase([19], 0, 0.08)),
    "coins": ([9, 16, 74, 76, 88], phrase([28, 31, 36], 0.05, 0.25)),
    "hammer": ([18, 24, 89], mix([(start, 1, noise(0.12, 40, 0.2)) for start in (0, 0.18, 0.36)])),
    "horn": ([12, 13, 35, 70], phrase([-5, -5, 0], 0.14, 0.5)),
    "hit": ([14], noise(0.3, 14, 0.1)),
    "whoosh": ([58, 63, 64, 65], noise(0.5, 6, 0.02)),
    "rise": ([57, 62, 68, 72, 78, 80, 81, 82, 90, 96], phrase([12, 16, 19, 24], 0.07)),
    "victory": ([93], phrase([0, 4, 7, 12, 7, 12, 16], 0.13, 0.7)),
    "defeat": ([87, 182], phrase([3, 2, 0, -5], 0.22, 0.7)),
}
# Every other id up to the last plays this.
CHIME = phrase([16, 23], 0.06, 0.3)
EFFECT_GAP_MS = 60


def write_wave(path, samples, peak):
    scale = peak * 32767 / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", (int(sample * scale) for sample in samples)).tobytes())


def main():
    folder = Path(sys.argv[1]) / "sound"
    folder.mkdir(parents=True, exist_ok=True)

    write_wave(folder / "chime.wav", CHIME, 0.4)
    rows = {sound_id: ("chime", EFFECT_GAP_MS) for sound_id in range(1, LAST_SOUND_ID + 1)}
    for name, (ids, samples) in EFFECTS.items():
        write_wave(folder / f"{name}.wav", samples, 0.4)
        rows.update(dict.fromkeys(ids, (name, EFFECT_GAP_MS)))
    for name, (ids, samples) in MUSIC.items():
        write_wave(folder / f"{name}.wav", samples, 0.25)
        rows.update(dict.fromkeys(ids, (name, len(samples) // RATE)))

    lines = [f'  <Sound Id="{key}" Name="{name}.wav" TimeGap="{gap}"/>\n' for key, (name, gap) in rows.items()]
    (folder / "sound.xml").write_text(f'<Sounds Path="resource/sound/">\n{"".join(lines)}</Sounds>\n')


main()
