"""Far scenery for the pictures that look out to the horizon."""

from kit import nature
from kit.outlines import between, moved, oval, puff, rectangle, resampled, shaken, shares
from kit.palette import lit, mix
from kit.sketch import dusky

SNOW_LINE = [share - 0.5 for share in shares(15)]
FAR_PINE = [(-3, 0), (-1, -4), (-2, -4), (0, -10), (2, -4), (1, -4), (3, 0)]


def sky(s, width, horizon, colours):
    s.wash(rectangle(0, 0, width, horizon), s.fade(*colours))


def sun(s, radius):
    s.haze(0, 0, radius * 11, radius * 7, "#ffdf94", 0.75)
    s.haze(0, 0, radius * 3, radius * 3, "#fff3c4", 0.9)
    s.wash(oval(0, 0, radius), "#fffbe4")


def cloud(s, length, light, dark):
    lumps = [((share - 0.5) * length, 1 - abs(2 * share - 0.9) ** 1.5 * 0.7) for share in shares(6)]
    with s.clipped(rectangle(-length, -length, length, 0)):
        for (dx, dy), colour in (((0, 0), light), ((length / 26, length / 16), dark)):
            for x, size in lumps:
                radius = length * size / 5
                s.wash(puff(s.rng, x + dx, dy, radius * 1.2, radius * 0.9, 11), colour)
    s.wash(oval(0, 0, length * 0.78, length / 40), dark)
    s.wash(oval(length * 0.3, length / 14, length * 0.4, length / 80), light, 0.6)


def mountain(s, half, height, colour, mist, snowy=False):
    """Stands on the origin, its foot lost in `mist`."""
    peak = (s.rng.uniform(-0.12, 0.12) * half, -height)

    def ridge(foot):
        line = resampled([peak, (foot * 0.36, -height * 0.56), (foot, 0)], height / 7)
        return [peak, *shaken(line[1:], s.rng, height / 16), (foot, 0)]

    west, spine, east = ridge(-half), ridge(half * 0.16), ridge(half)
    outline = west[::-1] + east
    s.wash(outline, s.fade(lit(colour, 0.2), colour, mist))
    with s.clipped(outline):
        if snowy:
            hem = [(x * half, height * (i % 2 * 0.1 - 0.72)) for i, x in enumerate(SNOW_LINE)]
            s.wash([*shaken(hem, s.rng, height / 18), (half, -height), (-half, -height)], "#fff4e4")
        s.wash(spine + east[::-1], dusky(colour, 0.45), 0.42)
        for start in spine[2:-2:2]:
            x, y = between(start, (-half * 0.7, 0), 0.5)
            s.wash([start, (x, y), (x + half * 0.16, y - height * 0.02)], dusky(colour), 0.22)


def far_forest(s, line, height, colour):
    """A wooded shore in silhouette, standing on `line`."""
    foot = max(y for _, y in line) + 2
    s.wash([*line, (line[-1][0], foot), (line[0][0], foot)], colour)
    for x, y in resampled(line, height / 3.4):
        size = height * s.rng.uniform(0.6, 1.2) / 10
        tree = [(dx * size, dy * size) for dx, dy in FAR_PINE]
        s.wash(moved(tree, x, y + 2), mix(colour, nature.SUNLIT_LEAF, s.rng.uniform(0, 0.07)))
