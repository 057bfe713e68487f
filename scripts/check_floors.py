#!/usr/bin/env python3
"""Checks that the includes under src/ point down, as docs/architecture.md lays them out."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# The floors that each may include, beside itself.
BELOW = {
    "engine": set(),
    "platform": {"engine"},
    "plugins": {"engine"},
    "settlement": {"screens", "plugins", "engine"},
    "screens": {"settlement", "plugins", "engine"},
    "scenes": {"settlement", "screens", "plugins", "engine"},
    "main.cpp": {"scenes", "platform", "engine"},
}
PLATFORM_HEADER = re.compile(r"SDL|curl/|imgui|backends/|jni\.h|CLI/")
MODEL_OR_RULE = re.compile(
    r"settlement/(balance/"
    r"|persistence/(?!game_scene_manager)"
    r"|.*(_model|_dictionary|_calculator|_parser|/player)\.)"
)
VISUALS = ("screens/", "engine/ui/")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](.+?)[>"]', re.MULTILINE)


def floor_of(file):
    return file.split("/")[0]


def reached_from(file, includes):
    """Maps every header that the file includes, however indirectly, to one that includes it."""
    includers = {}
    waiting = [file]
    while waiting:
        includer = waiting.pop()
        for header in includes.get(includer, []):
            if header not in includers:
                includers[header] = includer
                waiting.append(header)
    return includers


def faults_of(file, includes):
    floor = floor_of(file)
    if floor not in BELOW:
        yield "stands on no known floor"
        return
    for header in includes[file]:
        if header.startswith("."):
            yield f"includes {header} by a relative path"
        elif header in includes and floor_of(header) not in BELOW[floor] | {floor}:
            yield f"includes {header}, which is not below it"
        elif PLATFORM_HEADER.match(header) and floor != "platform":
            yield f"includes {header}, which only the platform may"
    if MODEL_OR_RULE.match(file):
        for header, includer in reached_from(file, includes).items():
            if header.startswith(VISUALS) and not includer.startswith(VISUALS):
                yield f"is a model or a rule, yet reaches {header} through {includer}"


def main():
    includes = {
        path.relative_to(SOURCES).as_posix(): INCLUDE.findall(path.read_text(encoding="utf-8"))
        for path in sorted(SOURCES.rglob("*"))
        if path.suffix in (".h", ".cpp")
    }
    faults = [f"src/{file} {fault}" for file in includes for fault in faults_of(file, includes)]
    print("\n".join(faults) or f"The includes of {len(includes)} files point down.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
