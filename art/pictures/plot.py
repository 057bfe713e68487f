"""A plot that is staked out and waits for its hut."""

from kit import nature, timber
from kit.outlines import between, project, rectangle, resampled, rounded, shaken
from kit.palette import BANNER
from kit.sketch import drawn

CORNERS = [project((*corner, 0)) for corner in rectangle(-46, -42, 46, 42)]


def levelled_earth(s):
    edge = shaken(resampled(CORNERS + CORNERS[:1], 9), s.rng, 2)
    s.line(edge + edge[:1], "#8a6840", 7, 0.5)
    s.wash(edge, s.fade("#94704a", "#ab8554"))
    s.lines([[(-38, y, 0), (38, y, 0)] for y in range(-32, 36, 9)], "#c09c66", 1.8, 0.7)


def rope(s, start, end):
    x, y = between(start, end, 0.5)
    line = [(start[0], start[1] - 20), (x, y - 8), (end[0], end[1] - 20)]
    s.rod(rounded(line, closed=False), "#fbeec4", 1.4)


def corner_stake(s):
    timber.stake(s, 32, 7, timber.PALE_WOOD)
    s.shape("3 -22 Q 9 -26 16 -21 12 -18 15 -13 Q 8 -17 3 -17", BANNER, 0.9)


def spade(s):
    s.rod("0 -10 0 -40", timber.PALE_WOOD, 2.8)
    s.rod("-5 -41 5 -41", timber.PALE_WOOD, 2.8)
    s.shape("-6 -14 6 -14 5 0 -5 0", s.bulging(timber.STEEL))


def plot(s):
    back, right, front, left = CORNERS
    with s.on_floor():
        levelled_earth(s)
    for side in (left, right):
        rope(s, back, side)
    s.put(corner_stake, back)
    s.put(spade, (40, 2), turn=12)
    s.put(nature.rock, (-42, 2), 8)
    for side in (left, right):
        rope(s, side, front)
        s.put(corner_stake, side)
    s.put(corner_stake, front)


def pictures():
    return [drawn("world/plot", plot)]
