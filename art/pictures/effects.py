"""The small things that move over the settlement."""

import math

from kit import figures, nature
from kit.outlines import oval, puff, shares, star
from kit.palette import BANNER, GOLD, TIMBER_DARK
from kit.sketch import drawn, dusky

PENNANT_FRAMES = 4
WINGS = (
    "0 0 Q 6 -15 13 -13 25 -15 Q 15 -7 11 -5 Q 6 3 0 3",
    "0 0 Q 8 -6 14 -2 23 8 Q 14 3 11 3 Q 6 2 0 4",
)


def square(half):
    return -half, -half, half, half


def cloud(s, light, dark):
    s.haze(0, 0, 31, 31, light, 0.45)
    s.wash(puff(s.rng, 0, 0, 20, 18, 8), dark, 0.85)
    s.wash(puff(s.rng, -3, -3.5, 16, 14, 7), light, 0.9)


def dust(s):
    cloud(s, "#f3e2ba", "#cdb07c")
    s.dots(nature.scatter(s.rng, 7, 28, 26), "#b08f5a", 2.6)


def glow(s):
    s.haze(0, 0, 48, 48, "#ff9d33", 0.7)
    s.haze(0, 0, 26, 26, "#ffeaa0", 0.9)


def twinkle(s, colour):
    s.haze(0, 0, 12, 12, colour, 0.6)
    s.wash(star(3, 15, 4), colour)
    s.wash(star(1.6, 8, 4), "#ffffff")


def glint(s):
    s.lines(["-19 1 19 1", "-10 6 3 6"], "#e6f8f6", 1.6, 0.7)
    s.put(twinkle, (0, 0), "#f2fdff", scale=0.65)


def hit(s):
    s.shape(star(10, 23, 7), "#f58a2e")
    s.wash(star(7, 16, 7), "#ffdc5e")
    s.wash(oval(0, 0, 5), "#fffbe6")


def gull(s, wing):
    for mirrored in (True, False):
        with s.at((0, 0), mirrored=mirrored):
            s.shape(wing, s.fade("#ffffff", "#d5dee6"), 0.3)
    s.shape("-9 6 -4 0 Q 3 -3 7 -2 Q 10 0 8 3 Q 2 7 -3 5", "#ffffff", 0.3)
    s.wash("8 -1 14 1.5 8 2.5", GOLD)
    s.dots([(6, 0)], TIMBER_DARK, 1.4)


def pennant(s, frame):
    def edge(side):
        for t in shares(12):
            wave = 5 * t * math.sin(math.tau * (t * 1.2 - frame / PENNANT_FRAMES))
            yield 1 + 40 * t, -33 + wave + side * 9 * (1 - t)

    cloth = s.fade(BANNER, "#d9583c", dusky(BANNER, 0.1), across=True)
    s.shape([*edge(-1), *reversed([*edge(1)])], cloth, 1)
    s.line([*edge(0)][:8], GOLD, 2.4)
    s.rod("0 0 0 -44", TIMBER_DARK, 2.4)
    s.shape(oval(0, -46, 2.8), GOLD, 1)


def pictures():
    yield drawn("fx/smoke", cloud, "#fbf8f2", "#cfd0d6", frame=square(32))
    yield drawn("fx/dust", dust, frame=square(32))
    yield drawn("fx/glow", glow, frame=square(48))
    yield drawn("fx/spark", twinkle, "#ffd75e", frame=square(16))
    yield drawn("fx/glint", glint, frame=(-22, -12, 22, 12))
    yield drawn("fx/arrow", figures.arrow, frame=(-26, -7, 26, 7))
    yield drawn("fx/hit", hit, frame=square(26))
    for i, wing in enumerate(WINGS):
        yield drawn(f"fx/gull_{i}", gull, wing, frame=(-28, -18, 28, 18))
    for frame in range(PENNANT_FRAMES):
        yield drawn(f"fx/pennant_{frame}", pennant, frame, frame=(-6, -52, 46, 4))
