#!/usr/bin/env python3
"""Draws every subject in art/pictures and renders the drawings that changed."""

import argparse
import hashlib
import importlib
import json
import os
import shutil
import struct
import subprocess
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def draw_all():
    for module in sorted((Path(__file__).parent / "pictures").glob("*.py")):
        yield from importlib.import_module(f"pictures.{module.stem}").pictures()


# A large picture also gets copies drawn smaller by each of the game's steps, a side of 1/sqrt(2),
# while such a copy still has this many pixels, so that the game can show it small without reading
# the whole file.
SMALLER_COPIES = 4  # as many as the game looks for beside a picture
SMALLEST_COPY = 60_000


def float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def reduced(side, steps):
    """The side of a copy, worked out as the game works it out, in single precision."""
    return max(int(float32(float32(side) * float32(2 ** (-steps / 2))) + 0.5), 1)


def rasterise(svg, cache, size=None):
    """The PNG file of the drawing at its own size, or at (width, height) pixels."""
    options = ["--width", str(size[0]), "--height", str(size[1])] if size else []
    key = hashlib.sha256(svg + repr(options).encode()).hexdigest() if size else None
    cached = cache / f"{key or hashlib.sha256(svg).hexdigest()}.png"
    if not cached.exists():
        partial = cached.with_suffix(f".{os.getpid()}.{id(options)}")
        subprocess.run(["rsvg-convert", *options, "--output", partial], input=svg, check=True)
        partial.rename(cached)
    return cached


def png_size(path):
    with open(path, "rb") as file:
        return struct.unpack(">II", file.read(24)[16:24])


def render(picture, out, cache):
    svg = picture.svg().encode()
    full = rasterise(svg, cache)
    target = out / f"{picture.name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(full, target)
    width, height = png_size(full)
    for steps in range(1, SMALLER_COPIES + 1):
        size = tuple(reduced(side, steps) for side in (width, height))
        if size[0] * size[1] < SMALLEST_COPY:
            break
        shutil.copyfile(rasterise(svg, cache, size), out / f"{picture.name}.step{steps}.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="folder for the pictures and their index")
    parser.add_argument("cache", type=Path, help="folder that keeps renderings between runs")
    args = parser.parse_args()

    pictures = list(draw_all())
    for name, count in Counter(picture.name for picture in pictures).items():
        if count > 1:
            parser.exit(1, f"{count} pictures are named {name}\n")
    shutil.rmtree(args.out, ignore_errors=True)
    for folder in (args.out, args.cache):
        folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda picture: render(picture, args.out, args.cache), pictures))
    index = {picture.name: picture.facts() for picture in pictures}
    (args.out / "index.json").write_text(json.dumps(index))


if __name__ == "__main__":
    main()
