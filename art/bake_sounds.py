#!/usr/bin/env python3
"""Plays every score in art/sounds and records the ones that changed.

A score's title names its sound. Its notes ("N:") give its `loudness` in dBFS at its loudest
moment, and either the `length` of an effect or the `loop` of a tune, in seconds.
"""

import argparse
import hashlib
import math
import os
import re
import shutil
import subprocess
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
TAIL_SECONDS = 6
# The tune and three effects at their peaks add up to just under full scale.
TUNE_PEAK_DB = -10.5
EFFECT_PEAK_DB = -13.5
SOFTEN_PEAKS = "compand 0.001,0.04 6:-80,-80,-16,-16,0,-11 0 -16 0.002"


def read_scores():
    for book in sorted((Path(__file__).parent / "sounds").glob("*.abc")):
        yield from re.split(r"^(?=X:)", book.read_text(), flags=re.M)[1:]


def run(folder, command):
    done = subprocess.run(command.split(), cwd=folder, capture_output=True, text=True)
    said = done.stdout + done.stderr
    # abc2midi and fluidsynth succeed even when they complain.
    if done.returncode or re.search("error|warning", said, re.I):
        raise RuntimeError(f"{command}\n{said}")
    return said


def shape_tune(folder, seconds):
    """Lays the reverb's tail over the start, where it will sound when the tune comes round."""
    run(folder, f"sox dry.wav wet.wav highpass 45 norm -6 {SOFTEN_PEAKS}"
        f" pad 0 {TAIL_SECONDS} reverb 62 55 90 100 18 -2")
    run(folder, f"sox wet.wav tail.wav trim {seconds} {TAIL_SECONDS} fade 0 -0 1")
    run(folder, f"sox -m -v 1 wet.wav -v 1 tail.wav shaped.wav trim 0 {seconds}")


def shape_effect(folder, seconds):
    run(folder, f"sox dry.wav shaped.wav remix - highpass 70 lowpass 7000 norm -3 {SOFTEN_PEAKS}"
        f" pad 0 1 reverb 25 70 40 trim 0 {seconds} fade h 0.002 -0 {seconds / 2}")


def gain_for(folder, loudness, peak):
    """The gain that brings the loudest tenth of a second to `loudness`, unless `peak` forbids."""
    run(folder, "sox shaped.wav shaped.f32")
    samples = array("f", (folder / "shaped.f32").read_bytes())
    window = RATE // 10
    starts = range(0, len(samples), window // 2)
    loudest = max(math.hypot(*samples[at:at + window]) for at in starts) / math.sqrt(window)
    highest = max(max(samples), -min(samples))
    return min(loudness - 20 * math.log10(loudest), peak - 20 * math.log10(highest))


def record(score, folder):
    notes = {name: float(value) for name, value in re.findall(r"^N:(\w+) (\S+)", score, re.M)}
    (folder / "score.abc").write_text(score)
    run(folder, "abc2midi score.abc -o score.mid")
    run(folder, f"fluidsynth -niq -R 0 -C 0 -g 0.4 -r {RATE} -O s32 -F dry.wav"
        f" {SOUND_FONT} score.mid")
    if "loop" in notes:
        shape_tune(folder, notes["loop"])
    else:
        shape_effect(folder, notes["length"])
    gain = gain_for(folder, notes["loudness"], TUNE_PEAK_DB if "loop" in notes else EFFECT_PEAK_DB)
    run(folder, f"sox -R shaped.wav -C 4 sound.ogg gain {gain}")
    return folder / "sound.ogg"


def render(score, out, cache):
    recipe = Path(__file__).read_bytes() + score.encode()
    cached = cache / f"{hashlib.sha256(recipe).hexdigest()}.ogg"
    if not cached.exists():
        with tempfile.TemporaryDirectory(dir=cache) as folder:
            record(score, Path(folder)).rename(cached)
    name = re.search(r"^T:(\w+)", score, re.M)[1]
    shutil.copyfile(cached, out / f"{name}.ogg")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="folder for the sounds")
    parser.add_argument("cache", type=Path, help="folder that keeps recordings between runs")
    args = parser.parse_args()

    shutil.rmtree(args.out, ignore_errors=True)
    for folder in (args.out, args.cache):
        folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda score: render(score, args.out, args.cache), read_scores()))


if __name__ == "__main__":
    main()
