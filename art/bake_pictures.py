#!/usr/bin/env python3
"""Draws every subject in art/pictures and renders the drawings that changed."""

import argparse
import hashlib
import importlib
import json
import os
import shutil
import subprocess
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def draw_all():
    for module in sorted((Path(__file__).parent / "pictures").glob("*.py")):
        yield from importlib.import_module(f"pictures.{module.stem}").pictures()


def render(picture, out, cache):
    svg = picture.svg().encode()
    cached = cache / f"{hashlib.sha256(svg).hexdigest()}.png"
    if not cached.exists():
        partial = cached.with_suffix(f".{os.getpid()}.{id(picture)}")
        subprocess.run(["rsvg-convert", "--output", partial], input=svg, check=True)
        partial.rename(cached)
    target = out / f"{picture.name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)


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
